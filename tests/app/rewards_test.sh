#!/usr/bin/env bash
# A player wins gifts, buys, hires, keeps and photographs by taps alone; after a relaunch it is all still there.
source "$(dirname "$0")/common.sh"
scripts=$(dirname "$0")/scripts

cat >"$scratch/config.json" <<'END'
{"remote": {"ab_skin_unlock_enabled": "1", "interstitial_delay": -1}, "customer": {"hasAccessory": "1"}}
END
play() { "$build/playtest" --data-dir "$scratch/data" --config "$scratch/config.json" "$@"; }
stored() { grep -q "\"$1\": $2" "$scratch/data/settings.json" || fail "$1 is not stored as $2"; }
shown() { grep -qE "$1" <<<"$seen" || fail "$2"; }

play --level 6 script "$scripts/rewards_by_taps.txt" >/dev/null
for skin in UnlockSkin_0_1 UnlockSkin_10_1 UnlockSkin_12_1; do stored "$skin" 1; done
stored Sofa_Cloud 3
stored Rug_Meadow 3
stored InfluncerUnlocked_0 1
stored Scrubber/Strawberry 1
photos=$(find "$scratch/data" -name 'CameraScreenshot*.png' | wc -l)
((photos >= 2)) || fail "the gallery holds $photos photos"
grep -c '"Sofa_\|"Rug_' "$scratch/data/settings.json" | grep -qx 2 || fail "a second look was bought"

seen=$(play script "$scripts/after_relaunch.txt")
shown "CloseGallery" "the gallery did not open"
(($(grep -cE '^text +Label .* [0-9]{2},[0-9]{3}$' <<<"$seen") >= 2)) || fail "the gallery shows no photos"
shown "HIRED" "the influencer is no longer hired"
shown "PieceCard.* Flower Pot" "the decor menu did not open"
! grep -qE "PieceCard.* (Sofa|Rug)$" <<<"$seen" || fail "a bought piece is offered again"
