#!/usr/bin/env bash
# Installs what is missing, builds Graphen with AddressSanitizer and UndefinedBehaviorSanitizer
# (warnings as errors) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DGRAPHEN_SANITIZE=ON -DGRAPHEN_WARNINGS_AS_ERRORS=ON
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
# LeakSanitizer runs with AddressSanitizer on every test, the window suites included, with no suppression.
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/test --output-on-failure --no-tests=error -j "$(nproc)"
