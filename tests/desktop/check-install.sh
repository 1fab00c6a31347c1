#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix, stripped as make install does, and checks that every
# file is where a desktop (and man, and a packager) finds it: the layout of the Debian package.
set -eu
build=$1
id=$2
shift 2  # the rest: the icon's sizes in pixels
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" --strip >/dev/null

fail=0
need() {
    if [ ! -f "$prefix/$1" ]; then echo "missing: $1"; fail=1; fi
}
need games/morvex3d
[ -x "$prefix/games/morvex3d" ] || { echo "games/morvex3d is not executable"; fail=1; }
file -L "$prefix/games/morvex3d" | grep -q ', stripped' || { echo "games/morvex3d is not stripped"; fail=1; }
need share/man/man6/morvex3d.6
need share/doc/morvex3d/copyright
need share/doc/morvex3d/changelog
need "share/applications/$id.desktop"
need "share/metainfo/$id.metainfo.xml"
need "share/icons/hicolor/scalable/apps/$id.svg"
for size in "$@"; do
    icon="share/icons/hicolor/${size}x${size}/apps/$id.png"
    need "$icon"
    if [ -f "$prefix/$icon" ]; then
        # A PNG keeps its width and height as big-endian words at bytes 16 and 20.
        dims=$(od -An -tu1 -j16 -N8 "$prefix/$icon" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}')
        [ "$dims" = "${size}x${size}" ] || { echo "$icon is $dims"; fail=1; }
    fi
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail=1
grep -q "^Icon=$id\$" "$prefix/share/applications/$id.desktop" || { echo "the entry names another icon"; fail=1; }
grep -q "^Exec=morvex3d\$" "$prefix/share/applications/$id.desktop" || { echo "the entry starts another program"; fail=1; }
exit $fail
