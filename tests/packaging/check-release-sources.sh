#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The apt sources of make release-test's and make qa's chroots (tools/release-sources), read from
# the apt sources of a machine made up here, deb822 or one-line: the release, its -updates from the
# machine's Debian archive and its -security from the machine's security archive, whatever else
# the machine's sources hold (another vendor's archive, another release's, source entries, entries
# disabled or commented out, options); without a security archive, no -security suite and a note
# that says so; without a Debian archive, a failure.
#   check-release-sources.sh SOURCE_DIR
set -eu
release_sources=$1/tools/release-sources
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# machine CODENAME: a machine of that Debian release whose apt sources are what is written to
# $work/machine/etc/apt next.
machine() {
    rm -rf "$work/machine"
    mkdir -p "$work/machine/etc/apt/sources.list.d"
    echo "VERSION_CODENAME=$1" >"$work/machine/etc/os-release"
}

# expect RELEASE [NOTE]: the chroot's sources for RELEASE are stdin's lines, and stderr holds NOTE.
expect() {
    cat >"$work/expected"
    if ! "$release_sources" "$1" "$work/machine" >"$work/sources" 2>"$work/stderr"; then
        echo "release-sources $1 failed:"
        cat "$work/stderr"
        status=1
    elif ! diff -u "$work/expected" "$work/sources"; then
        echo "release-sources $1: not the sources above (- expected, + written)"
        status=1
    elif [ -n "${2:-}" ] && ! grep -qF "$2" "$work/stderr"; then
        echo "release-sources $1 does not say \"$2\""
        status=1
    fi
}

machine bookworm
# Ahead of the Debian archive: another vendor's, one disabled, one commented out, source
# packages alone, and the security archive.
cat >"$work/machine/etc/apt/sources.list.d/vendor.sources" <<'EOF'
Types: deb
URIs: https://vendor.example/apt
Suites: nodistro
Components: main
Signed-By: /usr/share/keyrings/vendor.gpg
EOF
cat >"$work/machine/etc/apt/sources.list.d/debian.sources" <<'EOF'
Types: deb
URIs: http://old-mirror.example/debian
Suites: bookworm bookworm-updates
Components: main
Enabled: no

# Types: deb
# URIs: http://commented.example/debian
# Suites: bookworm

Types: deb-src
URIs: http://sources.example/debian
Suites: bookworm

Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb deb-src
# the mirror of the machine's own network
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main contrib
Architectures: amd64
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
expect trixie <<'EOF'
deb http://mirror.example/debian trixie main
deb http://mirror.example/debian trixie-updates main
deb http://mirror.example/debian-security trixie-security main
EOF
expect sid <<'EOF'
deb http://mirror.example/debian sid main
EOF

machine bookworm
cat >"$work/machine/etc/apt/sources.list" <<'EOF'
# deb http://commented.example/debian bookworm main
deb [signed-by=/usr/share/keyrings/vendor.gpg] https://vendor.example/apt nodistro main
deb http://old-release.example/debian bullseye main
deb-src http://sources.example/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://mirror.example/debian bookworm main
deb http://mirror.example/debian bookworm-updates main # the updates too
EOF
cat >"$work/machine/etc/apt/sources.list.d/security.list" <<'EOF'
deb [ arch=amd64 ] http://security-proxy.example:3142/debian-security bookworm-security main
EOF
expect bookworm <<'EOF'
deb http://mirror.example/debian bookworm main
deb http://mirror.example/debian bookworm-updates main
deb http://security-proxy.example:3142/debian-security bookworm-security main
EOF

# The suites named by their aliases, as a machine that follows stable does.
machine trixie
printf '%s\n' "deb http://mirror.example/debian stable main" "deb http://mirror.example/debian stable-updates main" \
    >"$work/machine/etc/apt/sources.list"
expect bookworm "no security archive" <<'EOF'
deb http://mirror.example/debian bookworm main
deb http://mirror.example/debian bookworm-updates main
EOF

machine trixie
printf '%s\n' "deb https://vendor.example/apt nodistro main" "# deb http://mirror.example/debian trixie main" \
    >"$work/machine/etc/apt/sources.list"
if "$release_sources" trixie "$work/machine" >"$work/sources" 2>"$work/stderr" || [ -s "$work/sources" ]; then
    echo "release-sources on a machine with no Debian archive: no failure, or sources all the same:"
    cat "$work/sources"
    status=1
fi
exit $status
