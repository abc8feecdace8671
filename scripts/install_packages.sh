#!/usr/bin/env bash
# Installs those Debian packages of packages.txt that are missing; scripts/validate_gltf.sh fetches the npm ones.
set -euo pipefail

if ! command -v dpkg-query >/dev/null; then
  echo "This is not Debian: install the equivalents of packages.txt yourself." >&2
  exit 0
fi

missing=()
while read -r package; do
  # Some builds of node bring their own npm.
  [ "$package" != npm ] || ! command -v npm >/dev/null || continue
  dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
    missing+=("$package")
done < <(grep -vE '^(#|$|npm:)' "$(dirname "$0")/../packages.txt")
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}"
