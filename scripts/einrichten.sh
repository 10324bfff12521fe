#!/usr/bin/env bash
# Installs the Debian packages that building and running Graphen need, and only those that are
# missing; with --tests also those that only the tests need, with --web only those of the web
# edition. Uses sudo when not run as root.
set -euo pipefail

pakete=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation
  qt6-translations-l10n desktop-file-utils appstream dpkg-dev
  clang libclang-rt-14-dev
  libboost-graph-dev
)
# The web edition (scripts/web.sh): Debian's emscripten with the acorn it runs on, and Python for
# the static server.
web_pakete=(
  cmake ninja-build libboost-graph-dev
  emscripten node-acorn python3
)
# Only the tests need these: the format check, lld (links the test and fuzz builds in a fraction
# of the time), pdflatex, Graphviz and pdftotext for the TikZ, Graphviz and PDF files that the
# program writes, and the web edition with a headless browser and its driver.
test_pakete=(
  clang-format lld
  texlive-latex-base texlive-pictures graphviz poppler-utils
  "${web_pakete[@]}" chromium chromium-driver python3-selenium
)
if [ "${1:-}" = "--tests" ]; then
  pakete+=("${test_pakete[@]}")
elif [ "${1:-}" = "--web" ]; then
  pakete=("${web_pakete[@]}")
fi

fehlend=()
for paket in "${pakete[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$paket" 2>/dev/null | grep -q 'install ok installed'; then
    fehlend+=("$paket")
  fi
done

if [ ${#fehlend[@]} -gt 0 ]; then
  echo "Installiere: ${fehlend[*]}"
  als_root=()
  if [ "$(id -u)" -ne 0 ]; then
    als_root=(sudo)
  fi
  "${als_root[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${als_root[@]}" apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
fi
