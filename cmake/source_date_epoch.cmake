# The time the Windows packages carry, so that the same sources make the same bytes at any time:
# SOURCE_DATE_EPOCH from the environment, as every reproducible build takes it, or else the date
# of the newest entry of debian/changelog, which is what dpkg-buildpackage exports for the .deb.
# Read once, when the build is configured.
set(changelog ${PROJECT_SOURCE_DIR}/debian/changelog)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(MELORIN_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  # The entry's trailer: " -- Name <address>  Fri, 18 Dec 2026 12:00:00 +0000".
  file(STRINGS ${changelog} trailer REGEX "^ -- .*>  " LIMIT_COUNT 1)
  if(NOT trailer)
    message(FATAL_ERROR "${changelog} has no entry whose date the packages could carry")
  endif()
  string(REGEX REPLACE "^ -- .*>  " "" date "${trailer}")
  execute_process(COMMAND date -u -d "${date}" +%s OUTPUT_VARIABLE MELORIN_SOURCE_DATE_EPOCH
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
endif()
if(NOT MELORIN_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"${MELORIN_SOURCE_DATE_EPOCH}\", not seconds since 1970")
endif()
