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
# The desktop entry and the metainfo in every language of po/: CMake writes the English ones, and
# gettext's msgfmt adds each language's texts from its .po (the metainfo's through the rules
# AppStream ships for it).
find_program(MORVEX_MSGFMT msgfmt)
if(NOT MORVEX_MSGFMT)
  message(FATAL_ERROR "msgfmt (package gettext) is needed for the desktop entry's and the metainfo's translations")
endif()
set(po_files)
foreach(language ${MORVEX_LANGUAGES})
  list(APPEND po_files ${PROJECT_SOURCE_DIR}/po/${language}.po)
endforeach()
# morvex_translate_data(MODE IN OUT): the file configured from data/IN, with po/'s languages, as OUT.
function(morvex_translate_data mode in out)
  get_filename_component(name ${out} NAME)
  set(english ${PROJECT_BINARY_DIR}/data/english/${name})
  configure_file(data/${in} ${english} @ONLY)
  add_custom_command(OUTPUT ${out}
                     COMMAND ${MORVEX_MSGFMT} ${mode} --template=${english} -d ${PROJECT_SOURCE_DIR}/po -o ${out}
                     DEPENDS ${english} ${po_files} ${PROJECT_SOURCE_DIR}/po/LINGUAS VERBATIM)
endfunction()
# The desktop entry names the icon by the application id.
set(MORVEX_DESKTOP_ENTRY ${PROJECT_BINARY_DIR}/data/${MORVEX_APP_ID}.desktop)
morvex_translate_data(--desktop ${MORVEX_APP_ID}.desktop.in ${MORVEX_DESKTOP_ENTRY})
install(FILES ${MORVEX_DESKTOP_ENTRY} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The metainfo's homepage is the address the window's caption names.
get_target_property(MORVEX_HOMEPAGE morvex_window_caption HOMEPAGE)
set(MORVEX_METAINFO ${PROJECT_BINARY_DIR}/data/${MORVEX_APP_ID}.metainfo.xml)
morvex_translate_data(--xml ${MORVEX_APP_ID}.metainfo.xml.in ${MORVEX_METAINFO})
install(FILES ${MORVEX_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
add_custom_target(morvex_data ALL DEPENDS ${MORVEX_DESKTOP_ENTRY} ${MORVEX_METAINFO})
# make install builds the program alone, and installs these with it.
add_dependencies(morvex3d morvex_data)
foreach(size ${MORVEX_ICON_SIZES})
  install(FILES ${MORVEX_ICON_DIR}/morvex3d-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${MORVEX_APP_ID}.png)
endforeach()
install(FILES src/app/icons/morvex3d.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${MORVEX_APP_ID}.svg)
