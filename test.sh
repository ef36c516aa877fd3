#!/usr/bin/env bash
# Installs what is missing, builds everything (the benchmarks too, which no
# test runs) and runs every test.  VJ_JOBS: parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps
jobs=${VJ_JOBS:-$(nproc)}
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$jobs"
cd build
ctest --output-on-failure -j "$jobs" "$@"
