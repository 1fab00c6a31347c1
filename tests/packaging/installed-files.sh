# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the install check and the package check expect, read by both: written here rather than
# taken from the build's install rules, so that a wrong rule fails them.

# installed_files ID SIZE...: every file an installation holds, one a line, below its prefix (/usr
# in the package); ID is the application id, the SIZEs the icon's sizes in pixels.
installed_files() (
    id=$1
    shift
    echo games/morvex3d
    echo share/man/man6/morvex3d.6
    echo share/doc/morvex3d/copyright
    echo share/doc/morvex3d/changelog
    echo "share/applications/$id.desktop"
    echo "share/metainfo/$id.metainfo.xml"
    echo "share/icons/hicolor/scalable/apps/$id.svg"
    for size in "$@"; do echo "share/icons/hicolor/${size}x${size}/apps/$id.png"; done
)

# same_files WHAT EXPECTED ACTUAL: whether two sorted lists of files are the same; what differs is
# printed when they are not.
same_files() (
    difference=$(diff "$2" "$3") && exit 0
    printf '%s differ from the expected ones:\n%s\n' "$1" "$difference"
    exit 1
)
