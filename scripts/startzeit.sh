#!/usr/bin/env bash
# Measures the time from starting the window to its first frame (offscreen), for Graphen and for a
# minimal Qt Widgets program with one window, alternating in one run, and prints the medians and
# their ratio. Usage: scripts/startzeit.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
laeufe=${1:-30}
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DGRAPHEN_BUILD_BENCHMARKS=ON >/dev/null
cmake --build build/bench --target startzeit >/dev/null
export QT_QPA_PLATFORM=offscreen
programm=build/bench/bench/startzeit

# One run in milliseconds, measured from the outside around the whole process.
messe() {
  local anfang ende
  anfang=$(date +%s%N)
  "$programm" "$1" >/dev/null 2>&1
  ende=$(date +%s%N)
  echo $(( (ende - anfang) / 1000 ))
}

"$programm" minimal >/dev/null 2>&1 # warm the file cache for both
"$programm" graphen >/dev/null 2>&1
minimal=()
graphen=()
for _ in $(seq "$laeufe"); do
  minimal+=("$(messe minimal)")
  graphen+=("$(messe graphen)")
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
m=$(median "${minimal[@]}")
g=$(median "${graphen[@]}")
echo "Läufe: $laeufe je Programm"
awk -v g="$g" -v m="$m" 'BEGIN {
  printf "minimales Qt-Programm: Median %.1f ms\n", m / 1000
  printf "Graphen:               Median %.1f ms\n", g / 1000
  printf "Verhältnis Graphen / minimal: %.2f\n", g / m
}'
