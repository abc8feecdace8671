#!/usr/bin/env bash
# Runs clang-tidy on the sources whose paths match the arguments; on all of them without any. Build `release` first.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

# clang can read neither g++'s precompiled headers nor all of its warning switches.
mkdir -p build/tidy
sed -E 's/ -include [^ ]*cmake_pch\.hxx//; s/ -W[a-z-]+//g' build/release/compile_commands.json \
  >build/tidy/compile_commands.json
run-clang-tidy -p build/tidy -quiet -j "${JOBS:-$(nproc)}" "${@:-$PWD/(art|playtest|src|tests)/}"
