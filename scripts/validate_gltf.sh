#!/usr/bin/env bash
# validate_gltf.sh [PRESET]: checks every model that the workshop wrote with the reference glTF validator, which it
# installs with npm into build/gltf-validator at the version that packages.txt names.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

package=$(sed -n 's/^npm://p' packages.txt | head -n 1)
folder=build/gltf-validator
if [ "$(cat "$folder/installed" 2>/dev/null)" != "$package" ]; then
  mkdir -p "$folder"
  npm install --prefix "$folder" --no-audit --no-fund --no-save --silent "$package"
  echo "$package" > "$folder/installed"
fi
node scripts/validate_gltf.mjs "$PWD/$folder" "build/$preset/assets"
