#!/usr/bin/env bash
# The installed game opens a real window, and a click on its start button starts a level.
[ -n "${UNDER_XVFB:-}" ] || UNDER_XVFB=1 exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" "$@"
source "$(dirname "$0")/common.sh"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

cmake --install "$build" --prefix "$scratch/installed" >/dev/null
cd /
export XDG_DATA_HOME=$scratch/data XDG_CACHE_HOME=$scratch/cache
salon=$scratch/installed/bin/salon

# Wider than the game, so the click has to find its way through the letterbox.
"$salon" --size 600x640 2>"$scratch/log" &
game=$!
window=$(xdotool search --sync --onlyvisible --pid $game | tail -n 1)

until grep -qs 'level_started' "$XDG_DATA_HOME/salon/analytics.jsonl"; do
  kill -0 $game 2>/dev/null || fail "the game ended: $(cat "$scratch/log")"
  xdotool mousemove --window "$window" 300 549 click 1 sleep 0.5
done

refuses "already running" "$salon"
! grep '^fault' "$scratch/log" || fail "the game logged a fault"
