#!/usr/bin/env bash
# Runs every test program of a build whole, its tests in an order drawn from
# each seed, so that a test that leans on what an earlier one left (or did
# not leave) fails. Each run has a fresh private (0700) temporary folder and
# a fresh home of its own, as on a machine where TMPDIR is per user; the
# programs run side by side. On a failure it prints the program, its seed,
# its output and the command that replays it.
#
# Usage: scripts/shuffled-tests.sh BUILD_DIR SEED [SEED...]
#   QUELM_JOBS       how many programs run at once (default: all cores)
#   QUELM_PROGRAMS   only these programs (names, separated by spaces)
set -euo pipefail
BUILD="$(cd "$1" && pwd)"
shift
(($#)) || { echo "usage: $0 BUILD_DIR SEED [SEED...]" >&2; exit 2; }
JOBS="${QUELM_JOBS:-$(nproc)}"

# One program under one seed: "<program> <seed> passed|FAILED".
one_run() {
  local tests="$1" logs="$2" program="$3" seed="$4" private home status=passed
  private="$(mktemp -d)" && home="$(mktemp -d)"
  chmod 0700 "$private" "$home"
  if ! (cd "$tests" && env -u QUELM_CONFIG -u QUELM_REGISTRY -u QUELM_MODULE -u XDG_CONFIG_HOME \
      TMPDIR="$private" HOME="$home" timeout 600 \
      "./$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1) \
      > "$logs/$program.$seed.log" 2>&1; then
    status=FAILED
  fi
  # What a program leaves in its temporary folder is a fault of its own.
  if [ -n "$(ls -A "$private")" ]; then
    { echo "left behind in its temporary folder:"; (cd "$private" && find . -mindepth 1 | head -20); } \
      >> "$logs/$program.$seed.log"
    status=FAILED
  fi
  rm -rf "$private" "$home"
  echo "$program $seed $status"
}
export -f one_run

start=$SECONDS
logs="$(mktemp -d)"
trap 'rm -rf "$logs"' EXIT
programs="${QUELM_PROGRAMS:-$(cd "$BUILD/tests" && find . -maxdepth 1 -name 'test_*' -type f -executable -printf '%f\n' | sort)}"
for seed in "$@"; do
  for program in $programs; do echo "$program $seed"; done
done | xargs -P "$JOBS" -L 1 bash -c 'one_run "$@"' _ "$BUILD/tests" "$logs" | sort > "$logs/summary"

failed=0
while read -r program seed status; do
  [ "$status" = FAILED ] || continue
  failed=$((failed + 1))
  echo "-- $program FAILED with seed $seed; to replay:"
  echo "   cd $BUILD/tests && TMPDIR=\$(mktemp -d) HOME=\$(mktemp -d) ./$program --gtest_shuffle --gtest_random_seed=$seed"
  echo "   (or QUELM_SHUFFLE_SEED=$seed bash scripts/test.sh)"
  cat "$logs/$program.$seed.log"
done < "$logs/summary"
echo "$(wc -l < "$logs/summary") runs of $(echo "$programs" | wc -w) test programs with seeds $*" \
  "in $((SECONDS - start)) s; failed: $failed"
((failed == 0))
