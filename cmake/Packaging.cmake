# A Debian package of the installed tree: `cpack -G DEB` in the build folder.
set(CPACK_PACKAGE_NAME graphen)
set(CPACK_PACKAGE_VENDOR "Graphen")
set(CPACK_PACKAGE_CONTACT "Graphen <graphen@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lehrprogramm zur Graphentheorie")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The dependencies are worked out from the libraries the programs link: the Qt libraries, among
# them Qt SVG, whose package also brings the plugin that draws the window's icon.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's font and Qt's German texts: the program runs without them, but looks as meant with them.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, qt6-translations-l10n")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_GENERATOR DEB)
include(CPack)
