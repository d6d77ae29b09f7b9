#!/usr/bin/env bash
# Whether a change leaves every scripted game as it was: builds the installation image of BASE (a git
# revision, default main) beside this working tree's, plays the maps of maps.txt with both and compares
# the saves, screenshots and traces byte for byte.
#   tests/same_runs/compare.sh [BASE] [BUILD]
# BUILD is this tree's build folder (default build), built first. Exits 1 when anything differs.
set -euo pipefail
root=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
base=${1:-main}
build=${2:-build}
cd "$root"
here=tests/same_runs
work=$(mktemp -d)
trap 'git worktree remove --force "$work/base" >/dev/null 2>&1 || true; rm -rf "$work"' EXIT

git worktree add --detach "$work/base" "$base" >/dev/null
cmake -S "$work/base" -B "$work/base/build" -G Ninja >/dev/null
cmake --build "$work/base/build" -j "$(nproc)" --target installer_package >/dev/null
scripts/build.sh "$build" >/dev/null

"$here/run_maps.sh" "$work/base/build/install-image/ZORVAK" "$work/before"
"$here/run_maps.sh" "$build/install-image/ZORVAK" "$work/after"

if diff -r "$work/before" "$work/after" >"$work/diff.txt"; then
  echo "same: $(find "$work/after" -type f | wc -l) files of $(ls "$work/after" | wc -l) runs"
else
  cat "$work/diff.txt"
  exit 1
fi
