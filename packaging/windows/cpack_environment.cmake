# Read by cpack before it makes each package (CPACK_PROJECT_CONFIG_FILE): the time and the time
# zone that the packages carry, whenever and wherever they are made. strip stamps the program's
# PE header with SOURCE_DATE_EPOCH, as the linker did, and the zip gives it to every entry, in DOS
# time, which is local time: the same zone everywhere.
set(ENV{SOURCE_DATE_EPOCH} ${CPACK_MELORIN_SOURCE_DATE_EPOCH})
set(ENV{TZ} UTC)
