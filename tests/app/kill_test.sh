#!/usr/bin/env bash
# kill_test.sh BUILD [KILLS]
# Kills the game at random moments. Each launch must start, and find the level and the cash that the
# one before had stored. The trace tells what it had stored: all of it but the last frame's has reached the disk.
source "$(dirname "$0")/common.sh"
kills=${2:-5}

stored() { sed -n "s/^ *\"$1\": \([0-9]*\),\?$/\1/p" "$scratch/data/settings.json" 2>/dev/null || true; }
# The values that the trace gives for a key, each after the time of its frame.
traced() { sed -n "s/^{\"time\": \([0-9.]*\), \"kind\": \"store\", \"text\": \"$1=\([0-9]*\)\"}$/\1 \2/p" "$scratch/trace"; }

declare -A known=([GameLevelNumber]="" [Cash]="")
for ((round = 1; round <= kills; ++round)); do
  : >"$scratch/trace"
  "$build/playtest" play --customers 1000 --seed $round --data-dir "$scratch/data" --trace "$scratch/trace" \
    >/dev/null 2>"$scratch/log" &
  game=$!
  # Somewhere in the first customers, counted in trace lines so that the machine's speed does not matter.
  lines=$((1 + RANDOM % 900))
  while [ "$(wc -l <"$scratch/trace")" -lt $lines ]; do
    kill -0 $game 2>/dev/null || fail "launch $round ended by itself: $(cat "$scratch/log")"
    sleep 0.02
  done
  { kill -9 $game && wait $game; } 2>/dev/null || true

  [ ! -e "$scratch/data/settings.json.damaged" ] || fail "kill $round left damaged settings"
  last_frame=$(sed -n 's/^{"time": \([0-9.]*\),.*/\1/p' "$scratch/trace" | tail -n 1)
  for key in "${!known[@]}"; do
    sure=$(traced $key | awk -v last="$last_frame" '$1 != last { value = $2 } END { print value }')
    perhaps=$(traced $key | tail -n 1 | cut -d' ' -f2)
    found=$(stored $key)
    [[ $found == "${sure:-${known[$key]}}" || (-n $perhaps && $found == "$perhaps") ]] ||
      fail "after kill $round $key is \"$found\", not \"${sure:-${known[$key]}}\""
    known[$key]=$found
  done
done
echo "$kills kills, up to level ${known[GameLevelNumber]:-1}"
