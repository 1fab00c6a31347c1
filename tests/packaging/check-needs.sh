#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What tools/install-missing asks apt for, set by set (run, package, test as the Makefile gives
# it): apt must resolve each from this release's package lists, as it would on a machine that
# lacks all of it (apt-get -s: nothing is installed, no network is used). A machine that has
# everything never asks apt, so a name this release does not have would go unseen there.
# And what `make run` installs names no package that only the tests use: those marked
# <!nocheck> in Build-Depends and the Makefile's TEST_PACKAGES, unless the game's package itself
# depends on it or recommends it (Mesa's drivers).
#   check-needs.sh SOURCE_DIR
set -eu
src=$1
install_missing=$src/tools/install-missing
control=$src/debian/control

test_packages=$(make --no-print-directory -s -C "$src" \
    --eval 'morvex-print-test-packages: ; @printf "%s\n" "$(TEST_PACKAGES)"' morvex-print-test-packages)

# names: the package names of a dependency string, one a line (alternatives, versions and
# profiles left out).
names() {
    tr ',|' '\n\n' | sed 's/[[(<].*//; s/^[[:space:]]*//; s/[[:space:]]*$//' | sed '/^$/d' | sort -u
}

# stanza_field FIELD: the field's value in debian/control's stanzas, lines joined.
stanza_field() {
    awk -v name="$1" '
        /^#/ { next }
        /^[^ \t]/ { inside = (tolower($0) ~ "^" tolower(name) ":"); if (inside) { sub(/^[^:]*:/, ""); printf "%s,", $0 }; next }
        inside { printf " %s", $0 }
    ' "$control"
}

status=0
for need in run package test; do
    if [ "$need" = test ]; then
        depends=$("$install_missing" --print test "$test_packages")
    else
        depends=$("$install_missing" --print "$need")
    fi
    if ! answer=$(apt-get -s satisfy "$depends" 2>&1); then
        printf 'apt cannot resolve what "%s" needs on this release: %s\n%s\n' "$need" "$depends" \
            "$(printf '%s\n' "$answer" | grep -v '^\(Reading\|Building\|NOTE\| \{5\}\)')"
        status=1
    fi
done

player=$( { stanza_field Depends; stanza_field Recommends; } | names)
test_only=$( { stanza_field Build-Depends | tr ',' '\n' | grep '<!nocheck>'; printf '%s\n' "$test_packages"; } | names)
run=$("$install_missing" --print run | names)
for name in $(printf '%s\n' "$test_only" | grep -vxF -e "$player" || true); do
    if printf '%s\n' "$run" | grep -qxF "$name"; then
        echo "tools/install-missing run installs $name, which only the tests use"
        status=1
    fi
done
exit $status
