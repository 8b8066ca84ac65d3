# Runs at install time: writes the desktop entry for the prefix being installed to and installs it.
if(IS_ABSOLUTE "${MELORIN_DATADIR}")
  set(datadir "${MELORIN_DATADIR}")
else()
  set(datadir "${CMAKE_INSTALL_PREFIX}/${MELORIN_DATADIR}")
endif()
set(MELORIN_DATA_DIR "${datadir}/melorin")
# One generated copy per destination, so that installs to different places may run at once.
string(MD5 destination "$ENV{DESTDIR}${datadir}")
set(entry "${MELORIN_DESKTOP_DIR}/${destination}/${MELORIN_APP_ID}.desktop")
configure_file("${MELORIN_DESKTOP_IN}" "${entry}" @ONLY)
file(INSTALL "${entry}" DESTINATION "${datadir}/applications")
