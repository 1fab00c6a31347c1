#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The built desktop entry and metainfo speak every language of po/: the entry's four texts and
# the metainfo's summary and both paragraphs of its description in each.
#   check-data.sh DESKTOP_ENTRY METAINFO LANGUAGE...
set -eu
entry=$1
metainfo=$2
shift 2
status=0
for language in "$@"; do
    for key in Name GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$entry" || { echo "$entry: no $key[$language]"; status=1; }
    done
    grep -q "<summary xml:lang=\"$language\">" "$metainfo" || { echo "$metainfo: no summary in $language"; status=1; }
    paragraphs=$(grep -c "<p xml:lang=\"$language\">" "$metainfo" || true)
    # The two paragraphs of the description and the release's one.
    [ "$paragraphs" -eq 3 ] || { echo "$metainfo: $paragraphs paragraphs in $language, not 3"; status=1; }
done
exit $status
