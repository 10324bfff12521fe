#!/usr/bin/env bash
# Installs what is missing, builds Graphen with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings as errors), runs every test, then lets each fuzz target search for 30 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh --tests
# Every source file as .clang-format lays it out.
git ls-files -z -- '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

# The fuzz build needs nothing of the test build: it runs beside the test build and the tests at
# idle priority, so that it takes only the cores they leave free (while the window tests link, while
# the browser test runs alone) and never their time. In a process group of its own, so that it ends
# with this script, but in this session: a session of its own would be a scheduling group of its
# own, with an equal share of the cores whatever its priority.
if chrt --idle 0 true 2>/dev/null; then
  leise=(chrt --idle 0)
else
  leise=(nice -n 19)
fi
fuzzbau_protokoll=$(mktemp)
set -m
"${leise[@]}" bash scripts/fuzzen.sh --bauen >"$fuzzbau_protokoll" 2>&1 &
fuzzbau=$!
set +m
protokoll=$(mktemp)
trap '[ -z "$fuzzbau" ] || kill -- -"$fuzzbau" 2>/dev/null || true; rm -f "$protokoll" "$fuzzbau_protokoll"' EXIT

cmake --preset test
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
# LeakSanitizer runs with AddressSanitizer on every test, the window suites included, with no suppression.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure --no-tests=error -j "$(nproc)" | tee "$protokoll"

# The fuzz targets search only once every test has passed, each on a core of its own.
status=0
wait "$fuzzbau" || status=$?
fuzzbau=
if [ "$status" -ne 0 ]; then
  cat "$fuzzbau_protokoll"
  echo "Der Bau der Fuzz-Ziele ist gescheitert (Exit-Status $status)." >&2
  exit 1
fi
bash scripts/fuzzen.sh "${GRAPHEN_FUZZ_SEKUNDEN:-30}"
# Reached only when everything passed: the tests of ctest and the fuzz targets that fuzzen.sh runs.
tests=$(grep -oE 'tests passed, 0 tests failed out of [0-9]+' "$protokoll" | grep -oE '[0-9]+$' | tail -n 1)
ziele=$(sed -n 's/^ziele=(\(.*\))$/\1/p' scripts/fuzzen.sh | wc -w)
echo "Tests: $((tests + ziele)) passed, 0 failed"
