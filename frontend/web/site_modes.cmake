# Gives the site folder the modes a host publishes it with, the same from every build: each file
# rw-r--r-- and each folder rwxr-xr-x, whatever the umask of the build and whatever mode a tool
# gave its output (the linker makes melorin.wasm executable).
#   cmake -DSITE=<folder> -P site_modes.cmake
file(CHMOD_RECURSE ${SITE}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ
     DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                           WORLD_READ WORLD_EXECUTE)
