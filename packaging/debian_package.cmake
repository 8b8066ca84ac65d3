# `cpack -G DEB` in the build folder makes melorin_<version>_<arch>.deb installing under /usr.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME melorin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Melorin developers <maintainers@users.noreply.c-seed-2a3cd4ff.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory game of pairs for one player")
# Each line becomes one of the control file's, after a leading space: within 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "Thirty-six cards, eighteen pairs of pictures, lie face down on a board of six\n"
       "by six cells. Turn them over two at a time and find every pair with as few\n"
       "openings as you can.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links; it cannot see the window-system plugins
# Qt loads at run time, without which the program cannot open a window.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# Only a Wayland desktop without an X server needs Qt's Wayland plugin: every other desktop shows
# the window through X.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")

include(CPack)
