#!/usr/bin/env bash
# Installs what is missing, builds the code and the art, and opens the game. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

"$root/scripts/install_packages.sh"
"$root/scripts/build.sh" release salon
exec "$root/build/release/salon" "$@"
