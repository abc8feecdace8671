#!/usr/bin/env bash
# The runs that are too long for every commit: the whole campaign, ten game hours of monkey, and 200 kills.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."
scripts/build.sh release playtest
scripts/build.sh sanitize playtest

runs() {
  # 100 levels, 13 VIPs and ten levels of the repeat; a careless player sends some VIPs away.
  echo release/playtest play --customers 123
  echo release/playtest play --customers 123 --careless --seed 2
  echo release/playtest play --level 10000 --customers 3
  for seed in $(seq 60); do
    preset=$([ $((seed % 6)) -eq 0 ] && echo sanitize || echo release)
    echo "$preset/playtest monkey --minutes 10 --seed $seed --level $((1 + (seed - 1) * 37 % 110))"
  done
}

runs | xargs -P "$(nproc)" -I RUN sh -c 'build/RUN >/dev/null && echo "passed: RUN" || { echo "FAILED: RUN"; exit 1; }'
tests/app/kill_test.sh "$PWD/build/release" 200
