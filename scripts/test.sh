#!/usr/bin/env bash
# Installs the dependencies, builds and runs the whole test suite.
# With QUELM_SANITIZE_RUN=1 (the default under CI) it also builds a second
# tree with AddressSanitizer and UndefinedBehaviorSanitizer and runs the suite there.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/install-deps.sh"

JOBS="${QUELM_JOBS:-$(nproc)}"
export QUELM_JOBS="$JOBS"
# Under CI (or with QUELM_WARNINGS_AS_ERRORS=1) a compiler warning fails the build.
WERROR="${QUELM_WARNINGS_AS_ERRORS:-${CI:-0}}"
case "$WERROR" in 0|false|OFF|off|"") WERROR=OFF ;; *) WERROR=ON ;; esac

# The seeds of the shuffled runs: QUELM_SHUFFLE_SEED when given (one or
# more, separated by spaces or commas), else three drawn from the tree under
# test, so that one tree always runs under the same seeds (a failure can be
# replayed) and every change gets new ones. The tree is the work tree as it
# is, uncommitted changes included; outside a git checkout the seeds are
# drawn at random.
shuffle_seeds() {
  if [ -n "${QUELM_SHUFFLE_SEED:-}" ]; then
    echo "${QUELM_SHUFFLE_SEED//,/ }"
    return
  fi
  local scratch tree at seeds=()
  scratch="$(mktemp -d)"
  if tree="$(cd "$ROOT" && export GIT_INDEX_FILE="$scratch/index" &&
      git read-tree HEAD 2>/dev/null && git add -A . && git write-tree)"; then
    rm -rf "$scratch"
    for at in 0 8 16; do seeds+=("$(( 0x${tree:at:8} % 99999 + 1 ))"); done
    echo "${seeds[*]}"
  else
    rm -rf "$scratch"
    echo "$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 )) $(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))"
  fi
}

# ctest runs every test in a process of its own; the shuffled runs run each
# test program whole, once for each seed (scripts/shuffled-tests.sh). Both
# run in a private temporary folder and a fresh home.
run_suite() {
  local build="$1" private home status=0; shift
  bash "$ROOT/scripts/build.sh" "$build" -DQUELM_WARNINGS_AS_ERRORS="$WERROR" "$@"
  private="$(mktemp -d)" && home="$(mktemp -d)"
  chmod 0700 "$private" "$home"
  (cd "$build" && env -u QUELM_CONFIG -u QUELM_REGISTRY -u QUELM_MODULE -u XDG_CONFIG_HOME \
      TMPDIR="$private" HOME="$home" ctest --output-on-failure --parallel "$JOBS" --timeout 300) || status=$?
  rm -rf "$private" "$home"
  return "$status"
}

echo "== build and test (optimized, without debug information)"
run_suite "$ROOT/build"
seeds="$(shuffle_seeds)"
echo "== each test program whole, shuffled with seeds $seeds"
# shellcheck disable=SC2086
bash "$ROOT/scripts/shuffled-tests.sh" "$ROOT/build" $seeds

if [ "${QUELM_SANITIZE_RUN:-${CI:-0}}" != "0" ] && [ "${QUELM_SANITIZE_RUN:-${CI:-0}}" != "false" ]; then
  echo "== build and test (AddressSanitizer + UndefinedBehaviorSanitizer)"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  run_suite "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQUELM_SANITIZE=ON -DQUELM_BENCH=OFF
fi

if [ "${QUELM_FUZZ_RUN:-${CI:-0}}" != "0" ] && [ "${QUELM_FUZZ_RUN:-${CI:-0}}" != "false" ] && command -v clang++ >/dev/null; then
  echo "== fuzz the SQL front end briefly (clang, libFuzzer)"
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$ROOT/build-fuzz" -G Ninja -DQUELM_BENCH=OFF \
    -DQUELM_WARNINGS_AS_ERRORS="$WERROR" >/dev/null
  cmake --build "$ROOT/build-fuzz" --target sql_parser_fuzzer --parallel "$JOBS"
  (cd "$ROOT/build-fuzz" && ctest -R sql_parser_fuzz --output-on-failure)
fi
