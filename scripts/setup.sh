#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when missing.
set -euo pipefail
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libgtest-dev libbenchmark-dev
      fonts-liberation fonts-dejavu-core qt6-translations-l10n)
# The tests check PDFs with qpdf and poppler and exports with LibreOffice; the
# start-up benchmark runs under a virtual display (xvfb-run needs xauth).
if [ "${1:-}" = "--tests" ]; then
  pkgs+=(qpdf poppler-utils xvfb xauth libreoffice-calc-nogui)
fi
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  como=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1; then
  como=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  echo "Missing Debian packages; as root run: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${como[@]}" apt-get update -qq
"${como[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
