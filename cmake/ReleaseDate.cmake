# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later

# morvex_release_date(VAR CHANGELOG): the date of the changelog's newest entry as YYYY-MM-DD, the
# release's date for the manual page and the metainfo. It is read from the entry's trailer line
# (" -- NAME <ADDRESS>  Wed, 16 Dec 2026 12:00:00 +0000"). A file of its own, so that a test can
# run it in script mode on changelogs of its own.
function(morvex_release_date var changelog)
  file(STRINGS ${changelog} trailer REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    message(FATAL_ERROR "${changelog}: no date in the newest entry's trailer: '${trailer}'")
  endif()
  set(day ${CMAKE_MATCH_1})
  set(year ${CMAKE_MATCH_3})
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${CMAKE_MATCH_2} month)
  if(month LESS 0)
    message(FATAL_ERROR "${changelog}: no such month in the newest entry's date: '${CMAKE_MATCH_2}'")
  endif()
  math(EXPR month "${month} + 1")
  string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
  string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
  set(${var} ${year}-${month}-${day} PARENT_SCOPE)
endfunction()
