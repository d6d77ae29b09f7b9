#!/usr/bin/env bash
# Installs what is needed, builds the installation image and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh build
exec build/install-image/ZORVAK/DATEN/ZORVAK
