#!/usr/bin/env bash
# Installs what is missing, builds, lays out the program folder dist/ and starts the program.
# Data already in dist/ (archives, INI files, logo, attachments, password) is never overwritten.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target zozuzoz
cmake --build build -j"$(nproc)" --target dist_extras
./scripts/install-dist.sh build dist
exec ./dist/zozuzoz "$@"
