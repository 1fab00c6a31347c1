# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts where a Linux desktop looks for it, laid out as Debian lays out a
# game: the program under games/, its manual page in section 6, the licence and the changelog
# under share/doc/morvex3d. The Debian package (debian/) installs exactly this under /usr.
include(GNUInstallDirs)
set(MORVEX_INSTALL_GAMESDIR games CACHE PATH "Games (games)")
# Named after the package, as Debian names it, not after the CMake project.
set(MORVEX_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/morvex3d)

install(TARGETS morvex3d RUNTIME DESTINATION ${MORVEX_INSTALL_GAMESDIR})
# The release's date, that of the changelog's newest entry; CMake runs again when it changes.
include(${CMAKE_CURRENT_LIST_DIR}/ReleaseDate.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/changelog)
morvex_release_date(MORVEX_RELEASE_DATE ${PROJECT_SOURCE_DIR}/debian/changelog)
# The manual page names the project's version and the release's date, which CMake writes into it.
configure_file(data/morvex3d.6.in ${PROJECT_BINARY_DIR}/data/morvex3d.6 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/data/morvex3d.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# The project is its own upstream: the package's copyright and changelog are the project's.
install(FILES debian/copyright debian/changelog DESTINATION ${MORVEX_INSTALL_DOCDIR})
# The desktop entry names the icon by the application id.
set(MORVEX_DESKTOP_ENTRY ${PROJECT_BINARY_DIR}/data/${MORVEX_APP_ID}.desktop)
configure_file(data/${MORVEX_APP_ID}.desktop.in ${MORVEX_DESKTOP_ENTRY} @ONLY)
install(FILES ${MORVEX_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo's homepage is the address the window's caption names.
get_target_property(MORVEX_HOMEPAGE morvex_window_caption HOMEPAGE)
set(MORVEX_METAINFO ${PROJECT_BINARY_DIR}/data/${MORVEX_APP_ID}.metainfo.xml)
configure_file(data/${MORVEX_APP_ID}.metainfo.xml.in ${MORVEX_METAINFO} @ONLY)
install(FILES ${MORVEX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${MORVEX_ICON_SIZES})
  install(FILES ${MORVEX_ICON_DIR}/morvex3d-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${MORVEX_APP_ID}.png)
endforeach()
install(FILES src/app/icons/morvex3d.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MORVEX_APP_ID}.svg)
