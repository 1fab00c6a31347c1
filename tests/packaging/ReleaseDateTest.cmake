# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The release's date as the manual page and the metainfo carry it, against the changelog's newest
# entry as dpkg reads it; and the date CMake takes from a changelog, for changelogs written here
# with the months and days a single release date would not show.
#   cmake -DSOURCE_DIR=... -DMANUAL=... -DMETAINFO=... -DWORK_DIR=... -P ReleaseDateTest.cmake
set(failures 0)
macro(expect_date what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(SEND_ERROR "${what}: '${actual}', the changelog's date is ${expected}")
    math(EXPR failures "${failures} + 1")
  endif()
endmacro()

# dpkg's reading of the newest entry's date, in that entry's own time zone, as YYYY-MM-DD.
execute_process(COMMAND dpkg-parsechangelog -l ${SOURCE_DIR}/debian/changelog -S Date
                OUTPUT_VARIABLE stamp OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "^[A-Za-z]+, +([0-9]+ [A-Za-z]+ [0-9]+) .*" "\\1" day ${stamp})
execute_process(COMMAND date -d ${day} +%F
                OUTPUT_VARIABLE expected OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)

file(STRINGS ${MANUAL} heading REGEX "^\\.TH ")
string(REGEX REPLACE "^\\.TH [^ ]+ [^ ]+ \"?([^ \"]*).*" "\\1" manual_date "${heading}")
expect_date("the manual page's date (${heading})" "${manual_date}" ${expected})
file(STRINGS ${METAINFO} release REGEX "<release ")
string(REGEX REPLACE ".* date=\"([^\"]*)\".*" "\\1" metainfo_date "${release}")
expect_date("the metainfo's release date (${release})" "${metainfo_date}" ${expected})

include(${SOURCE_DIR}/cmake/ReleaseDate.cmake)
set(entry "morvex3d (1.0) unstable; urgency=medium\n\n  * A release.\n\n")
set(by " -- The Morvex 3D developers <developers@morvex3d.example>  ")
# (the newest entry's date; the date expected), each pair once
set(cases
    "Mon, 04 Jan 2027 09:00:00 +0100" 2027-01-04
    "Sun, 31 Jan 2027 23:59:59 -1100" 2027-01-31
    "Mon, 1 Feb 2027 12:00:00 +0000" 2027-02-01
    "Fri, 31 Dec 2027 12:00:00 +0000" 2027-12-31)
list(LENGTH cases count)
math(EXPR last "${count} - 1")
foreach(i RANGE 0 ${last} 2)
  math(EXPR j "${i} + 1")
  list(GET cases ${i} date)
  list(GET cases ${j} wanted)
  # An older entry below, in another month: the newest alone counts.
  file(WRITE ${WORK_DIR}/changelog "${entry}${by}${date}\n\n${entry}${by}Wed, 16 Jun 2026 12:00:00 +0000\n")
  morvex_release_date(got ${WORK_DIR}/changelog)
  expect_date("the date taken from a changelog of ${date}" "${got}" ${wanted})
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} dates differ from the changelog's")
endif()
