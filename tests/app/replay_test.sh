#!/usr/bin/env bash
# The same seed gives the same run, whether or not it is drawn; another seed gives another.
source "$(dirname "$0")/common.sh"

play() { "$build/playtest" play --level 2 --customers 2 --careless "$@" >/dev/null; }
play --seed 7 --trace "$scratch/undrawn"
play --seed 7 --trace "$scratch/drawn" --shots "$scratch/shots"
play --seed 8 --trace "$scratch/other"

diff "$scratch/undrawn" "$scratch/drawn" || fail "the same seed gave two runs"
! cmp -s "$scratch/undrawn" "$scratch/other" || fail "the seed makes no difference"
