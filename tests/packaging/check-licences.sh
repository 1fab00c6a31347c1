#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Morvex 3D developers
# SPDX-License-Identifier: GPL-3.0-or-later
# reuse lint on the files git tracks, as they stand in the working tree, and on nothing else: in
# the checkout itself it would also judge whatever git does not track and does not ignore, such
# as a build folder made under another name (cmake -B b).
#   check-licences.sh SOURCE_DIR
set -eu
src=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
# A tracked file deleted in the working tree is left out, as it is gone from the tree too.
cd "$src"
git ls-files -z | xargs -0 -r sh -c '
    for f; do
        if [ -e "$f" ] || [ -L "$f" ]; then cp -P --parents -t "$0" "$f" || exit 255; fi
    done' "$copy"
cd "$copy"
reuse lint
