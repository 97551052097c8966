#!/usr/bin/env bash
# Renders religion.svg at the hicolor sizes into hicolor/NxN/religion.png.
# The PNGs are committed; run this again after changing the SVG.
set -euo pipefail
cd "$(dirname "$0")"
for n in 16 22 24 32 48 64 128 256; do
  mkdir -p "hicolor/${n}x${n}"
  rsvg-convert -w "$n" -h "$n" religion.svg -o "hicolor/${n}x${n}/religion.png"
done
