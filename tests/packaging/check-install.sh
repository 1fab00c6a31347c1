#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, stripped as make install does, and checks that it holds
# every file where a desktop (and man, and a packager) finds it, and nothing else: the layout of
# the Debian package.
set -eu
build=$1
id=$2
shift 2  # the rest: the icon's sizes in pixels
. "$(dirname "$0")/installed-files.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

fail=0
installed_files "$id" "$@" | sort >"$work/expected"
(cd "$prefix" && find . ! -type d | sed 's|^\./||' | sort) >"$work/installed"
same_files "the installed files" "$work/expected" "$work/installed" || fail=1
[ -x "$prefix/games/morvex3d" ] || { echo "games/morvex3d is not executable"; fail=1; }
file -L "$prefix/games/morvex3d" | grep -q ', stripped' || { echo "games/morvex3d is not stripped"; fail=1; }
for icon in $(grep '^share/icons/hicolor/[0-9]*x[0-9]*/' "$work/expected"); do
    size=${icon#share/icons/hicolor/}
    size=${size%%/*}
    [ -f "$prefix/$icon" ] || continue
    # A PNG keeps its width and height as big-endian words at bytes 16 and 20.
    dims=$(od -An -tu1 -j16 -N8 "$prefix/$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
    [ "$dims" = "$size" ] || { echo "$icon is $dims"; fail=1; }
done
entry="$prefix/share/applications/$id.desktop"
if [ -f "$entry" ]; then
    desktop-file-validate "$entry" || fail=1
    grep -q "^Icon=$id\$" "$entry" || { echo "the entry names another icon"; fail=1; }
    grep -q "^Exec=morvex3d\$" "$entry" || { echo "the entry starts another program"; fail=1; }
fi
exit $fail
