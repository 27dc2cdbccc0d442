#!/usr/bin/env bash
# Installs the Debian packages the program and its tests need, when missing.
set -euo pipefail
# xdg-utils: the desktop's opener, through which the program opens the PDF and
# spreadsheet files it writes. fonts-liberation, not fonts-liberation2: only
# the first has Liberation Sans Narrow, the face of the documents' IBAN.
pkgs=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev libgtest-dev libbenchmark-dev
      fonts-liberation fonts-dejavu-core qt6-translations-l10n xdg-utils)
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
da_root() {
  echo "Missing Debian packages; as root run: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
  exit 1
}
if [ "$(id -u)" -eq 0 ]; then
  como=(env DEBIAN_FRONTEND=noninteractive)
elif command -v sudo >/dev/null 2>&1; then
  # A user who may not use sudo (or gives no password) gets the same line as
  # on a machine without it, not just sudo's own refusal.
  sudo true || da_root
  como=(sudo env DEBIAN_FRONTEND=noninteractive)
else
  da_root
fi
echo "Installing: ${missing[*]}"
"${como[@]}" apt-get update -qq
"${como[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
