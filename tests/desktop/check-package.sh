#!/bin/sh
# Builds the Debian package and checks its contents and the libraries it declares.
set -eu
build=$1
id=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(ls "$out"/*.deb)
contents=$(dpkg-deb -c "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"

fail=0
for file in ./usr/bin/morvex3d "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
            "./usr/share/icons/hicolor/48x48/apps/$id.png" "./usr/share/icons/hicolor/scalable/apps/$id.svg"; do
    echo "$contents" | grep -q " $file\$" || { echo "the package lacks $file"; fail=1; }
done
for library in libqt6widgets6 libqt6openglwidgets6 libqt6gui6 libopengl0; do
    echo "$depends" | grep -q "$library" || { echo "the package does not declare $library"; fail=1; }
done
[ "$(dpkg-deb -f "$deb" Package)" = morvex3d ] || { echo "wrong package name"; fail=1; }
exit $fail
