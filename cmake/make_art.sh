#!/usr/bin/env bash
# make_art.sh CACHE ASSET_DIR PROGRAM [INPUT...]
# The same recipes give the same bytes, so a subject's files are kept under a hash of its program and inputs.
set -euo pipefail
cache=$1 assets=$2 program=$3
shift 3

subject=$cache/$(basename "$program")
key=$({ printf '%s\n' "${@#"$PWD"/}"; cat "$program" "$@"; } | sha1sum | cut -c1-20)
made=$subject/$key
mkdir -p "$subject" "$assets"

exec 9>"$made.lock"
flock 9
if [ ! -d "$made" ]; then
  rm -rf "$made.partial"
  mkdir "$made.partial"
  "$program" "$made.partial"
  mv "$made.partial" "$made"
fi
touch "$made"
cp -r "$made/." "$assets"

# Keep the dozen versions used last.
ls -dt "$subject"/*/ | tail -n +13 | while read -r old; do rm -rf "$old" "${old%/}.lock"; done
