#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as make package does (without its tests), checks what it holds and
# the libraries it declares, and that lintian finds no error and no warning in it.
set -eu
id=$1
version=$2
shift 2  # the rest: the icon's sizes in pixels
source=$(cd "$(dirname "$0")/../.." && pwd)
. "$source/tests/packaging/installed-files.sh"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck "$source/tools/build-package" "$out" >"$out/build.log" 2>&1 ||
    { tail -n 40 "$out/build.log"; exit 1; }
deb=$(ls "$out"/morvex3d_*.deb)
contents=$(dpkg-deb -c "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"

fail=0
# The files below /usr, the manual page and the changelog compressed as dh_compress leaves them.
installed_files "$id" "$@" | sed -e 's|^|./usr/|' -e 's|/man6/.*\.6$|&.gz|' -e 's|/changelog$|&.gz|' | sort >"$out/expected"
echo "$contents" | awk '$1 !~ /^d/ {print $6}' | sort >"$out/files"
same_files "the package's files" "$out/expected" "$out/files" || fail=1
for library in libqt6widgets6 libqt6openglwidgets6 libqt6gui6 libopengl0; do
    echo "$depends" | grep -q "$library" || { echo "the package does not declare $library"; fail=1; }
done
[ "$(dpkg-deb -f "$deb" Package)" = morvex3d ] || { echo "wrong package name"; fail=1; }
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "the package's version is not the project's $version"; fail=1; }
# debian/control cannot read the address from CMake, so its Homepage is held to the metainfo's.
homepage=$(dpkg-deb --fsys-tarfile "$deb" | tar -xOf - "./usr/share/metainfo/$id.metainfo.xml" |
    sed -n 's|.*<url type="homepage">\([^<]*\)</url>.*|\1|p')
[ -n "$homepage" ] && [ "$(dpkg-deb -f "$deb" Homepage)" = "$homepage" ] ||
    { echo "the package's Homepage ($(dpkg-deb -f "$deb" Homepage)) is not the metainfo's ($homepage)"; fail=1; }
ls "$out"/morvex3d-dbgsym_*.deb >/dev/null 2>&1 || { echo "no -dbgsym package"; fail=1; }
lintian --fail-on error,warning "$out"/morvex3d_*.changes || { echo "lintian found errors or warnings"; fail=1; }
exit $fail
