#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzzers for longer than CI runs them (default one hour), on the corpus the
# earlier runs grew in the fuzz build directory.
#
#   bash scripts/fuzz-long.sh [seconds]
set -euo pipefail
exec bash "$(dirname "$0")/fuzz.sh" "${1:-3600}"
