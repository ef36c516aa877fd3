#!/usr/bin/env bash
# Installs what is missing, builds the main program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target vendora
exec build/src/apps/vendora "$@"
