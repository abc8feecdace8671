# Shared by the program's tests, whose argument is the build folder.
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap '{ kill -9 $(jobs -p) && wait; } 2>/dev/null || true; rm -rf "$scratch"' EXIT
export ALSOFT_DRIVERS=null

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# refuses WORDS COMMAND...: the command must end in one line that holds those words, and a non-zero exit.
refuses() {
  local words=$1 said
  shift
  if said=$("$@" 2>&1); then fail "did not refuse: $*"; fi
  [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "expected one line with \"$words\", got: $said"
}
