#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build/fuzz and runs each of them for SEKUNDEN seconds,
# starting from a copy of its seed inputs in fuzz/korpus/<target>/ (the seeds stay unchanged).
# Prints one line per target with its executions and coverage. Exits non-zero when any target
# finds a fault: a crash or violated check, a hang (one input running over 1 s), a leak, or more
# than 2 GB of memory. The inputs that caused it are kept in build/fuzz/befunde/.
#
#   bash scripts/fuzzen.sh 30
#   bash scripts/fuzzen.sh --bauen     (only builds the targets, as testen.sh does beside its tests)
#   build/fuzz/fuzz/fuzz_listen build/fuzz/befunde/fuzz_listen-crash-...   (replays one finding)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

if [ $# -ne 1 ] || ! [[ $1 =~ ^([1-9][0-9]*|--bauen)$ ]]; then
  echo "Aufruf: bash scripts/fuzzen.sh SEKUNDEN | --bauen" >&2
  exit 2
fi
sekunden=$1
bau=build/fuzz
ziele=(fuzz_listen fuzz_datei fuzz_umwandlung fuzz_antwort fuzz_aufgabe fuzz_zeichnen)

for werkzeug in clang clang++; do
  if ! command -v "$werkzeug" >/dev/null; then
    echo "$werkzeug fehlt: bash scripts/einrichten.sh installiert es" >&2
    exit 2
  fi
done

# A build folder set up with another compiler cannot be switched to clang; start it afresh.
if [ -f "$bau/CMakeCache.txt" ] && ! grep -Eq '^CMAKE_CXX_COMPILER:[A-Z]+=.*clang\+\+' "$bau/CMakeCache.txt"; then
  rm -rf "$bau"
fi
# The preset builds RelWithDebInfo without NDEBUG: optimised, with line numbers, and with the
# assertions that report programming errors left in.
cmake --preset fuzz >/dev/null
# As many compilers as there are cores, at most 6 on a shared machine: more only cost memory.
kerne=$(nproc)
cmake --build "$bau" --parallel "$((kerne < 6 ? kerne : 6))" --target "${ziele[@]}"
[ "$sekunden" != --bauen ] || exit 0

arbeit=$(mktemp -d)
trap 'rm -rf "$arbeit"' EXIT
befunde="$PWD/$bau/befunde"
rm -rf "$befunde"
mkdir -p "$befunde"

export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}${UBSAN_OPTIONS:+:}print_stacktrace=1:halt_on_error=1"

# One target's run; its exit status and its log stay in its own folder for the report below.
lauf() {
  local ziel=$1
  local korpus="$arbeit/$ziel/korpus"
  mkdir -p "$korpus" "$arbeit/$ziel/artefakte"
  if [ -d "fuzz/korpus/$ziel" ]; then
    cp -R "fuzz/korpus/$ziel/." "$korpus/"
  fi
  local status=0
  "$bau/fuzz/$ziel" -max_total_time="$sekunden" -timeout=1 -rss_limit_mb=2048 -detect_leaks=1 \
    -print_final_stats=1 -artifact_prefix="$arbeit/$ziel/artefakte/" "$korpus" \
    >"$arbeit/$ziel/protokoll.txt" 2>&1 || status=$?
  echo "$status" >"$arbeit/$ziel/status"
}

# Each target searches on one core: as many run side by side as there are cores, so that the
# search takes SEKUNDEN per round of targets, not per target.
for ziel in "${ziele[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$kerne" ]; do
    wait -n || true
  done
  lauf "$ziel" &
done
wait

gefunden=0
for ziel in "${ziele[@]}"; do
  korpus="$arbeit/$ziel/korpus"
  artefakte="$arbeit/$ziel/artefakte"
  protokoll="$arbeit/$ziel/protokoll.txt"
  status=$(cat "$arbeit/$ziel/status" 2>/dev/null || echo "?")

  ausfuehrungen=$(sed -n 's/^stat::number_of_executed_units: *//p' "$protokoll" | tail -n 1)
  abdeckung=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$protokoll" | tail -n 1 || true)
  eingaben=$(find "$korpus" -type f | wc -l)
  if [ "$status" = 0 ] && [ -z "$(ls -A "$artefakte")" ]; then
    ergebnis="ok"
  else
    ergebnis="BEFUND (Exit-Status $status)"
    gefunden=1
  fi
  echo "$ziel: ${ausfuehrungen:-?} Ausführungen, ${abdeckung:-cov: ?}, Korpus $eingaben Eingaben: $ergebnis"

  if [ "$ergebnis" != "ok" ]; then
    for datei in "$artefakte"/*; do
      [ -e "$datei" ] || continue
      cp "$datei" "$befunde/$ziel-$(basename "$datei")"
      echo "  Eingabe: $befunde/$ziel-$(basename "$datei")"
    done
    cp "$protokoll" "$befunde/$ziel-protokoll.txt"
    echo "  Bericht ($befunde/$ziel-protokoll.txt), Ende:"
    grep -vE '^#[0-9]+|^INFO:|^(stat|MS):' "$protokoll" | tail -n 40 | sed 's/^/    /'
  fi
done

exit "$gefunden"
