# Writes service-worker.js into the page's folder: the list of what the game loads and a cache
# name made of their contents, so that every change makes a new cache.
#   cmake -DPAGE_DIR=<folder> -DTEMPLATE=<service-worker.js.in> "-DFILES=<a;b;...>" -P service_worker.cmake
set(hashes "")
foreach(file IN LISTS FILES)
  if(NOT file STREQUAL "./")
    file(SHA256 ${PAGE_DIR}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
  endif()
endforeach()
string(SHA256 MELORIN_BUILD_HASH "${hashes}")
string(SUBSTRING ${MELORIN_BUILD_HASH} 0 16 MELORIN_BUILD_HASH)
list(TRANSFORM FILES PREPEND "'")
list(TRANSFORM FILES APPEND "'")
list(JOIN FILES ", " MELORIN_OFFLINE_FILES)
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)
