#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
# make qa's verdict on the hardening of the package's build (tools/check-hardening), on a small
# build log as dpkg-buildpackage writes one (a compile and a link with every flag of
# hardening=+all) and a package holding one program: it passes those, and fails the log with any
# one flag taken from its calls, the log of a build that hides its calls, and a program that is
# not a PIE.
#   check-hardening.sh SOURCE_DIR
set -eu
check=$1/tools/check-hardening
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

flags="-g -O2 -ffile-prefix-map=/build/morvex3d=. -fstack-protector-strong -fstack-clash-protection -Wformat \
-Werror=format-security -fcf-protection -Wdate-time -D_FORTIFY_SOURCE=2"
cat >"$work/hardened.build" <<EOF
dpkg-buildpackage: info: source package morvex3d
dpkg-buildpackage: info: source version 1.0.0
dpkg-buildpackage: info: host architecture amd64
 debian/rules binary
dh binary --buildsystem=cmake
   dh_auto_build
	cd obj-x86_64-linux-gnu && make -j8 "INSTALL=install --strip-program=true" VERBOSE=1
[ 50%] Building CXX object src/game/CMakeFiles/morvex_game.dir/Game.cpp.o
cd /build/morvex3d/obj-x86_64-linux-gnu/src/game && /usr/bin/c++ -DQT_CORE_LIB -I/build/morvex3d/src $flags -std=gnu++20 -o CMakeFiles/morvex_game.dir/Game.cpp.o -c /build/morvex3d/src/game/Game.cpp
[100%] Linking CXX executable morvex3d
cd /build/morvex3d/obj-x86_64-linux-gnu/src && /usr/bin/c++ $flags -Wl,-z,relro -Wl,-z,now CMakeFiles/morvex3d.dir/main.cpp.o -o morvex3d game/libmorvex_game.a -lGL -lGLU
EOF
grep -v '^cd ' "$work/hardened.build" >"$work/quiet.build"

# package NAME CFLAGS...: a package holding one program, NAME, compiled with CFLAGS.
package() {
    name=$1
    shift
    mkdir -p "$work/$name/DEBIAN" "$work/$name/usr/games"
    printf '%s\n' "Package: $name" "Version: 1" "Architecture: all" "Maintainer: Nobody <nobody@localhost>" \
        "Description: a program" >"$work/$name/DEBIAN/control"
    echo 'int main(void) { return 0; }' | cc "$@" -x c -o "$work/$name/usr/games/$name" -
    dpkg-deb --root-owner-group --build "$work/$name" "$work/$name.deb" >/dev/null
}
package pie -fPIE -pie
package nopie -fno-PIE -no-pie

status=0
# verdict pass|fail WHAT LOG DEB
verdict() {
    if "$check" "$3" "$4" >"$work/output" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
        printf 'check-hardening on %s: expected %s, got %s:\n' "$2" "$1" "$got"
        cat "$work/output"
        status=1
    fi
}
verdict pass "every flag and a PIE" "$work/hardened.build" "$work/pie.deb"
# -Wl,-z,now is missing from the only link: blhc sees it only when told to check every flag.
for flag in -fstack-protector-strong -Wformat -Werror=format-security -D_FORTIFY_SOURCE=2 -Wl,-z,relro -Wl,-z,now; do
    sed "s/ $flag / /" "$work/hardened.build" >"$work/without.build"
    if cmp -s "$work/hardened.build" "$work/without.build"; then
        echo "check-hardening.sh: the log has no $flag to take"
        exit 1
    fi
    verdict fail "the calls without $flag" "$work/without.build" "$work/pie.deb"
done
verdict fail "a build that hides its calls" "$work/quiet.build" "$work/pie.deb"
verdict fail "a program that is not a PIE" "$work/hardened.build" "$work/nopie.deb"
exit $status
