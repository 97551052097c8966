#!/usr/bin/env bash
# reltool disc ls / extract on images of the sample disc, made as a preserver
# would make them: genisoimage with Joliet and Rock Ridge, with Rock Ridge
# alone, plain level 1, and a BIN/CUE (MODE1/2352) of the level-1 image.
set -euo pipefail
reltool=$1 disc=$2 tobincue=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL $*"; exit 1; }

# Long names as given: the extracted tree is the disc.
for kind in "-J -R" "-R"; do
  rm -rf "$work/out"
  # shellcheck disable=SC2086
  genisoimage -quiet $kind -o "$work/disc.iso" "$disc"
  "$reltool" disc extract "$work/disc.iso" "$work/out" > "$work/log" || fail "extract ($kind): $(cat "$work/log")"
  diff -r "$disc" "$work/out" || fail "tree ($kind)"
  echo "ok extract, genisoimage $kind: $(cat "$work/log")"
done
"$reltool" disc ls "$work/disc.iso" LAYOUTS | grep -q "	quizmenu.cui$" || fail "ls LAYOUTS"
"$reltool" disc ls "$work/disc.iso" Layouts/QuizMenu.CUI | grep -q "quizmenu.cui$" || fail "ls a file"
! "$reltool" disc ls "$work/disc.iso" layouts/none.cui 2> "$work/err" || fail "ls a missing file"
grep -q "disc.iso: layouts/none.cui: no such file in the image" "$work/err" || fail "message: $(cat "$work/err")"
echo "ok ls"

# Level 1: the names the ISO gives (upper case, 8.3, without ";1" and a
# trailing '.'), as isoinfo lists them; every file's bytes as isoinfo reads them.
genisoimage -quiet -o "$work/plain.iso" "$disc"
"$reltool" disc extract "$work/plain.iso" "$work/plain" > "$work/log" || fail "extract level 1: $(cat "$work/log")"
grep -q "(ISO 9660 names)" "$work/log" || fail "name source: $(cat "$work/log")"
isoinfo -f -i "$work/plain.iso" | sed 's/;[0-9]*$//; s/\.$//; s|^/||' | sort > "$work/names.iso"
(cd "$work/plain" && find . -mindepth 1 | sed 's|^\./||' | sort) > "$work/names.out"
diff "$work/names.iso" "$work/names.out" || fail "level-1 names"
[ "$(wc -l < "$work/names.out")" = "$(cd "$disc" && find . -mindepth 1 | wc -l)" ] || fail "level-1 count"
renamed=0
while IFS= read -r f; do
  lower=$(printf '%s' "$f" | tr 'A-Z' 'a-z')
  if [ -f "$disc/$lower" ]; then
    cmp -s "$disc/$lower" "$work/plain/$f" || fail "bytes of $f"
  else
    isoinfo -i "$work/plain.iso" -x "/$f;1" | cmp -s - "$work/plain/$f" || fail "bytes of $f (isoinfo)"
    renamed=$((renamed + 1))
  fi
done < <(cd "$work/plain" && find . -type f | sed 's|^\./||')
echo "ok extract level 1 ($renamed names shortened by genisoimage)"

# The same image as raw sectors with a CUE sheet reads the same.
python3 "$tobincue" "$work/plain.iso" "$work/plain.bin" "$work/plain.cue"
"$reltool" disc extract "$work/plain.cue" "$work/cue" > "$work/log" || fail "extract BIN/CUE: $(cat "$work/log")"
diff -r "$work/plain" "$work/cue" || fail "BIN/CUE tree"
echo "ok extract BIN/CUE: $(cat "$work/log")"

# A truncated image: what is there comes out, what is cut off is named, exit 1.
head -c 4000000 "$work/plain.iso" > "$work/cut.iso"
if "$reltool" disc extract "$work/cut.iso" "$work/cut" > "$work/log" 2> "$work/err"; then fail "truncated image extracted"; fi
grep -q "cut.iso: .* lies past the end of the truncated image" "$work/err" || fail "truncated: $(head -3 "$work/err")"
grep -q "files extracted, [0-9]* failed" "$work/log" || fail "truncated summary: $(cat "$work/log")"
echo "ok truncated: $(cat "$work/log")"
