# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts where a Linux desktop looks for it, and the Debian package of it.
include(GNUInstallDirs)

set(MORVEX_APP_ID org.morvex3d.Morvex3D)

install(TARGETS morvex3d RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${MORVEX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${MORVEX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${MORVEX_ICON_SIZES})
  install(FILES ${MORVEX_ICON_DIR}/morvex3d-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${MORVEX_APP_ID}.png)
endforeach()
install(FILES src/app/icons/morvex3d.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MORVEX_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME morvex3d)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})  # the release the metainfo names
set(CPACK_PACKAGE_VENDOR "The Morvex 3D developers")
set(CPACK_PACKAGE_CONTACT "The Morvex 3D developers <developers@morvex3d.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Three-dimensional noughts and crosses against the computer")
set(CPACK_PACKAGE_DESCRIPTION "Noughts and crosses on a 4 x 4 x 4 lattice of 76 lines, played against the computer in a 3-D view that turns with the mouse.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://www.morvex3d.example/)
# Dependencies come from the libraries the program links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The drawing itself comes from a driver loaded at run time: Mesa's, unless the machine has another.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_STRIP_FILES ON)
include(CPack)
