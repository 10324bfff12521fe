#!/usr/bin/env bash
# Installs what is missing, builds Graphen with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings as errors), runs every test, then lets each fuzz target search for 30 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh --tests
# Every source file as .clang-format lays it out.
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
cmake --preset test
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
# LeakSanitizer runs with AddressSanitizer on every test, the window suites included, with no suppression.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
protokoll=$(mktemp)
trap 'rm -f "$protokoll"' EXIT
ctest --test-dir build/test --output-on-failure --no-tests=error -j "$(nproc)" | tee "$protokoll"
bash scripts/fuzzen.sh "${GRAPHEN_FUZZ_SEKUNDEN:-30}"
# Reached only when everything passed: the tests of ctest and the fuzz targets that fuzzen.sh runs.
tests=$(grep -oE 'tests passed, 0 tests failed out of [0-9]+' "$protokoll" | grep -oE '[0-9]+$' | tail -n 1)
ziele=$(sed -n 's/^ziele=(\(.*\))$/\1/p' scripts/fuzzen.sh | wc -w)
echo "Tests: $((tests + ziele)) passed, 0 failed"
