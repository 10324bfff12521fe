#!/usr/bin/env bash
# Measures the time from starting the window to its first frame (offscreen), for Graphen and for a
# minimal Qt Widgets program with one window, alternating in one run, and prints the medians and
# their ratio. Usage: scripts/startzeit.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
laeufe=${1:-30}
cmake --preset bench >/dev/null
cmake --build build/bench --target startzeit >/dev/null
export QT_QPA_PLATFORM=offscreen
programm=build/bench/bench/startzeit

# One run: its time in microseconds, measured from the outside around the whole process, and
# the peak resident memory in KiB that the program reports.
speicher=$(mktemp)
trap 'rm -f "$speicher"' EXIT
messe() {
  local anfang ende
  anfang=$(date +%s%N)
  "$programm" "$1" >"$speicher" 2>/dev/null
  ende=$(date +%s%N)
  echo "$(( (ende - anfang) / 1000 )) $(tail -n 1 "$speicher")"
}

"$programm" minimal >/dev/null 2>&1 # warm the file cache for both
"$programm" graphen >/dev/null 2>&1
minimal=()
graphen=()
minimalRss=()
graphenRss=()
for _ in $(seq "$laeufe"); do
  read -r zeit rss < <(messe minimal)
  minimal+=("$zeit"); minimalRss+=("$rss")
  read -r zeit rss < <(messe graphen)
  graphen+=("$zeit"); graphenRss+=("$rss")
done

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
m=$(median "${minimal[@]}")
g=$(median "${graphen[@]}")
mr=$(median "${minimalRss[@]}")
gr=$(median "${graphenRss[@]}")
echo "Läufe: $laeufe je Programm"
awk -v g="$g" -v m="$m" -v gr="$gr" -v mr="$mr" 'BEGIN {
  printf "minimales Qt-Programm: Median %.1f ms, Speicherspitze %.1f MiB\n", m / 1000, mr / 1024
  printf "Graphen:               Median %.1f ms, Speicherspitze %.1f MiB\n", g / 1000, gr / 1024
  printf "Verhältnis Graphen / minimal: Zeit %.2f, Speicher %.2f\n", g / m, gr / mr
}'
