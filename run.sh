#!/usr/bin/env bash
# Installs what is missing, builds the main program and starts it on the demo
# installation (made on the first run in $VJ_HOME, by default build/demo-home).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --parallel "$(nproc)" --target vendora
export VJ_HOME=${VJ_HOME:-$PWD/build/demo-home}
exec build/src/apps/vendora --make-demo "$@"
