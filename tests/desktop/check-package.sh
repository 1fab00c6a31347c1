#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks its contents and the libraries it declares.
set -eu
build=$1
id=$2
shift 2  # the rest: the icon's sizes in pixels
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"

fail=0
icons=""
for size in "$@"; do icons="$icons ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"; done
for file in ./usr/bin/morvex3d "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
            $icons "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    echo "$contents" | grep -q " $file\$" || { echo "the package lacks $file"; fail=1; }
done
for library in libqt6widgets6 libqt6openglwidgets6 libqt6gui6 libopengl0; do
    echo "$depends" | grep -q "$library" || { echo "the package does not declare $library"; fail=1; }
done
[ "$(dpkg-deb -f "$deb" Package)" = morvex3d ] || { echo "wrong package name"; fail=1; }
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$(dirname "$0")/../../data/$id.metainfo.xml")
[ "$(dpkg-deb -f "$deb" Version)" = "$release" ] || { echo "the package's version is not the release $release"; fail=1; }
exit $fail
