#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running need (not the test tools), builds the program alone
# (the app preset, in build/app) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-deps.sh
cmake --preset app >/dev/null
cmake --build --preset app
exec build/app/bin/tavrel
