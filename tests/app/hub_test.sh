#!/usr/bin/env bash
# The settings, the consent screen, the level list, the tool shelf and the VIP banner are reached and left by taps.
source "$(dirname "$0")/common.sh"

seen=$("$build/playtest" --data-dir "$scratch/data" --level 3 script "$(dirname "$0")/scripts/hub_by_taps.txt")
shown() { grep -qE "$1" <<<"$seen" || fail "$2"; }
shown "^button +Music .* ON$" "the settings did not open"
shown "^button +AcceptConsent " "the drawer's privacy button did not open the consent screen"
shown "^button +2 " "level 2 cannot be played again"
(($(grep -c "^level 2 " <<<"$seen") == 2)) || fail "level 2 was not replayed once, step by step"
shown "^button +CloseTools " "the tool shelf did not open"
shown "^button +SkipVip .* NOPE!$" "the VIP cannot be sent away"
shown "^text +Label .* LEVEL 4$" "the hub did not come back after the VIP"
grep -q '"GameLevelNumber": 4' "$scratch/data/settings.json" || fail "the replay or the VIP moved the level on wrongly"
