#!/usr/bin/env bash
# reltool bmp against bitmaps written by ImageMagick: `png` must give the
# pixels ImageMagick decodes from each file, `info` the header's facts, and a
# refused file one line on standard error with exit status 1.
set -euo pipefail
reltool=$1
convert=/usr/bin/convert # by full path: another convert may come first
if [ ! -x "$convert" ]; then echo "skipped: no $convert"; exit 0; fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$convert" -size 41x29 xc: -sparse-color Bilinear '0,0 red 40,0 blue 0,28 green 40,28 yellow' "$work/src.png"
check() { # name, options, expected info line
  "$convert" "$work/src.png" $2 "BMP3:$work/$1.bmp"
  "$reltool" bmp png "$work/$1.bmp" "$work/$1.png"
  if ! cmp -s <("$convert" "$work/$1.bmp" -depth 8 rgb:-) <("$convert" "$work/$1.png" -depth 8 rgb:-); then
    echo "FAIL $1: rendered pixels differ from ImageMagick's decoding"; exit 1
  fi
  info=$("$reltool" bmp info "$work/$1.bmp")
  if [ "$info" != "$3" ]; then echo "FAIL $1: info '$info', expected '$3'"; exit 1; fi
  echo "ok $1"
}
check one "-monochrome -compress None" "41 29 1 2 rgb"
check four "-colors 12 -compress None" "41 29 4 16 rgb"
check eight "-colors 200 -type Palette -compress None" "41 29 8 256 rgb"
check rle8 "-colors 200 -type Palette -compress RLE" "41 29 8 256 rle8"
check rgb24 "-type TrueColor -compress None" "41 29 24 0 rgb"

head -c 100 /dev/urandom > "$work/bad.bmp"
printf 'BM' | cat - "$work/bad.bmp" > "$work/bad2.bmp"
for f in "$work/bad.bmp" "$work/bad2.bmp" "$work/missing.bmp"; do
  set +e
  "$reltool" bmp png "$f" "$work/bad.png" 2>"$work/err"
  status=$?
  set -e
  lines=$(wc -l <"$work/err")
  if [ $status -ne 1 ] || [ "$lines" -ne 1 ] || [ -e "$work/bad.png" ]; then
    echo "FAIL refused $f: status $status, $lines lines: $(cat "$work/err")"; exit 1
  fi
done
echo "ok refused files"
