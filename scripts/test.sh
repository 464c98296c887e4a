#!/usr/bin/env bash
# Installs the dependencies, builds and runs the whole test suite.
# With QUELM_SANITIZE_RUN=1 (the default under CI) it also builds a second
# tree with AddressSanitizer and UndefinedBehaviorSanitizer and runs the suite there.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
bash "$ROOT/scripts/install-deps.sh"

JOBS="${QUELM_JOBS:-$(nproc)}"
export QUELM_JOBS="$JOBS"

run_suite() {
  local build="$1"; shift
  bash "$ROOT/scripts/build.sh" "$build" "$@"
  (cd "$build" && ctest --output-on-failure --parallel "$JOBS" --timeout 300)
}

echo "== build and test (release with debug info)"
run_suite "$ROOT/build"

if [ "${QUELM_SANITIZE_RUN:-${CI:-0}}" != "0" ] && [ "${QUELM_SANITIZE_RUN:-${CI:-0}}" != "false" ]; then
  echo "== build and test (AddressSanitizer + UndefinedBehaviorSanitizer)"
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
  export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan-suppressions.txt:print_suppressions=0"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  run_suite "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQUELM_SANITIZE=ON -DQUELM_BENCH=OFF
fi

if [ "${QUELM_FUZZ_RUN:-${CI:-0}}" != "0" ] && [ "${QUELM_FUZZ_RUN:-${CI:-0}}" != "false" ] && command -v clang++ >/dev/null; then
  echo "== fuzz the SQL front end briefly (clang, libFuzzer)"
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$ROOT/build-fuzz" -G Ninja -DQUELM_BENCH=OFF >/dev/null
  cmake --build "$ROOT/build-fuzz" --target sql_parser_fuzzer --parallel "$JOBS"
  (cd "$ROOT/build-fuzz" && ctest -R sql_parser_fuzz --output-on-failure)
fi
