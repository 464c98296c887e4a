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

run_suite() {
  local build="$1"; shift
  bash "$ROOT/scripts/build.sh" "$build" -DQUELM_WARNINGS_AS_ERRORS="$WERROR" "$@"
  (cd "$build" && ctest --output-on-failure --parallel "$JOBS" --timeout 300)
}

# ctest runs every test in a process of its own; here each test program runs
# once whole, its tests in an order drawn from the seed, so that a test that
# leans on what an earlier one left (or did not leave) fails. The seed is
# printed (QUELM_SHUFFLE_SEED chooses it) to replay a failure:
#   cd build/tests && ./test_xxx --gtest_shuffle --gtest_random_seed=SEED
shuffled_program() {
  local program="$1" seed="$2" logs="$3"
  if timeout 600 "./$program" --gtest_shuffle --gtest_random_seed="$seed" --gtest_brief=1 \
      > "$logs/$program.log" 2>&1; then
    echo "$program: passed"
  else
    echo "$program: FAILED"
  fi
}
export -f shuffled_program

run_shuffled() {
  local build="$1" start=$SECONDS logs failed
  local seed="${QUELM_SHUFFLE_SEED:-$(( (RANDOM * 32768 + RANDOM) % 99999 + 1 ))}"
  logs="$(mktemp -d)"
  echo "== each test program whole, shuffled with seed $seed"
  (cd "$build/tests" && find . -maxdepth 1 -name 'test_*' -type f -executable -printf '%f\n' | sort |
    xargs -P "$JOBS" -I{} bash -c 'shuffled_program "$@"' _ {} "$seed" "$logs") | sort > "$logs/summary"
  failed="$(sed -n 's/: FAILED$//p' "$logs/summary" | xargs)"
  for program in $failed; do
    echo "-- $program --gtest_shuffle --gtest_random_seed=$seed"
    cat "$logs/$program.log"
  done
  echo "$(wc -l < "$logs/summary") test programs run shuffled with seed $seed in $((SECONDS - start)) s;" \
    "failed: ${failed:-none}"
  rm -rf "$logs"
  [ -z "$failed" ]
}

echo "== build and test (optimized, without debug information)"
run_suite "$ROOT/build"
run_shuffled "$ROOT/build"

# A per-user or per-service temporary folder is private (0700); the tests
# that share a folder with another user must hold there too.
echo "== the SQL layer's tests in a private temporary folder"
private_tmp="$(mktemp -d)"
chmod 0700 "$private_tmp"
(cd "$ROOT/build/tests" && TMPDIR="$private_tmp" ./test_platform_sql --gtest_brief=1)
rm -rf "$private_tmp"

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
