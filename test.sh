#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the format check and all tests. Needs no display or sound.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")"

scripts/install_packages.sh
find art playtest src tests \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 40 -P "$(nproc)" clang-format --dry-run --Werror
scripts/build.sh release all
ctest --preset release --parallel "$(nproc)" "$@"
