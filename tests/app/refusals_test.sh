#!/usr/bin/env bash
# What keeps the game from starting is said in one line.
source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER

refuses "display" "$build/salon" --data-dir "$scratch/data"
refuses "--size" "$build/salon" --size 540

echo '{"ads": {"baner": true}}' >"$scratch/config.json"
refuses "baner" "$build/salon" --config "$scratch/config.json"

cp "$build/salon" "$scratch/salon"
refuses "assets" "$scratch/salon"
