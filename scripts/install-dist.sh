#!/usr/bin/env bash
# Copies the built program into the program folder. The executable, artwork and
# manual are replaced; data files are placed only when absent.
set -euo pipefail
build=$1
dist=$2
mkdir -p "$dist"
install -m 755 "$build/dist/zozuzoz" "$dist/zozuzoz"
# Files the program only reads (manual, artwork) follow every update.
for f in "$build"/dist/Guida.pdf; do
  [ -e "$f" ] && install -m 644 "$f" "$dist/"
done
# The user guide for installing and starting the program.
install -m 644 assets/LEGGIMI.txt "$dist/LEGGIMI.txt"
# The first-access password: placed only when absent, never overwritten.
if [ ! -e "$dist/unins000.dll" ]; then
  install -m 644 assets/unins000.dll "$dist/unins000.dll"
fi
