#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a tracked C++ file is not in the house clang-format style.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${files[@]}"; then
    echo "clang-format would change the files above: run clang-format -i on them" >&2
    exit 1
fi
echo "clang-format: ${#files[@]} files clean"
