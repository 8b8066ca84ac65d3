# Writes service-worker.js into the page's folder: the list of what the game loads (the page's
# files and the pictures the game names), the list of what a browser fetches to install it, and a
# cache name made of their contents, so that every change makes a new cache.
#   cmake -DPAGE_DIR=<folder> -DTEMPLATE=<service-worker.js.in> "-DFILES=<a;b;...>"
#         "-DINSTALL_FILES=<c;d;...>" "-DFACTS_COMMAND=<node;page_facts.js>" -P service_worker.cmake
include(${CMAKE_CURRENT_LIST_DIR}/page_facts.cmake)
page_facts(pictures PICTURES)
list(APPEND FILES ${PICTURES})
set(hashes "")
foreach(file IN LISTS FILES INSTALL_FILES)
  if(NOT file STREQUAL "./")
    file(SHA256 ${PAGE_DIR}/${file} hash)
    string(APPEND hashes "${file} ${hash}\n")
  endif()
endforeach()
string(SHA256 MELORIN_BUILD_HASH "${hashes}")
string(SUBSTRING ${MELORIN_BUILD_HASH} 0 16 MELORIN_BUILD_HASH)
function(quoted_list list out)
  list(TRANSFORM ${list} PREPEND "'")
  list(TRANSFORM ${list} APPEND "'")
  list(JOIN ${list} ", " joined)
  set(${out} "${joined}" PARENT_SCOPE)
endfunction()
quoted_list(FILES MELORIN_OFFLINE_FILES)
quoted_list(PICTURES MELORIN_PICTURE_FILES)
quoted_list(INSTALL_FILES MELORIN_INSTALL_FILES)
configure_file(${TEMPLATE} ${PAGE_DIR}/service-worker.js @ONLY)
