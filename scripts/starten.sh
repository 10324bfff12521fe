#!/usr/bin/env bash
# Installs what is missing, builds Graphen (Release) and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/einrichten.sh
cmake --preset release
cmake --build build/release --target graphen graphen-cli
exec ./build/release/ui/graphen
