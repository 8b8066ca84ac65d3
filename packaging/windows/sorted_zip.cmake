# Run by cpack after it makes each package (CPACK_POST_BUILD_SCRIPTS). CPack's zip holds the staged
# files in the order the file system lists them, which differs from one file system to another:
# the zip is written again, its files sorted by name (the folders in their names).
if(NOT CPACK_GENERATOR STREQUAL "ZIP")
  return()
endif()
file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${CPACK_TEMPORARY_DIRECTORY}
     ${CPACK_TEMPORARY_DIRECTORY}/*)
# CMake 4.3's CPack writes the zip into the staged folder itself, 3.31's beside it: what it made is
# no file of the package.
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  file(RELATIVE_PATH made ${CPACK_TEMPORARY_DIRECTORY} ${zip})
  list(REMOVE_ITEM files ${made})
endforeach()
list(SORT files)
foreach(zip IN LISTS CPACK_PACKAGE_FILES)
  file(REMOVE ${zip})
  execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip -- ${files}
                  WORKING_DIRECTORY ${CPACK_TEMPORARY_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
