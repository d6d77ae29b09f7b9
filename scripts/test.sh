#!/usr/bin/env bash
# Installs what is needed, builds and runs every test: the normal build, then the same tests under
# AddressSanitizer and UBSan, then every fuzz target for 30 seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
jobs=$(nproc)

scripts/build.sh build
ctest --test-dir build --output-on-failure --timeout 600 -j "$jobs"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
scripts/build.sh build-asan -DZORVAK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build-asan --output-on-failure --timeout 900 -j "$jobs"

# Seeds also come from the image the normal build made.
scripts/fuzz.sh 30
