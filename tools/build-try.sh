#!/usr/bin/env bash
# Builds only the monitor and the simulated switcher (no tests, benchmarks or
# fuzz targets), to try the monitor without a switcher.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build/try -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_BUILD_BENCH=OFF >/dev/null
cmake --build build/try --target quellmark fake-switcher
cat <<'TEXT'

Built build/try/src/quellmark and build/try/tests/fake-switcher.
Terminal 1:  build/try/tests/fake-switcher
Terminal 2:  cp tests/support/example/zalconfig.ini build/try/src/
             build/try/src/quellmark
TEXT
