# Run by CPack while it stages the older version for the upgrade test: a file that only that
# version installs, which the upgrade must take away.
file(WRITE "${CMAKE_INSTALL_PREFIX}/NEWS.txt" "What changed in the older version.\r\n")
