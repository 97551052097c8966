#!/usr/bin/env bash
# reltool cui and pal: a layout packed from a description dumps every item,
# finds and renders its rectangles; refused files give one line on standard
# error and exit status 1.
set -euo pipefail
reltool=$1
palette=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert=/usr/bin/convert # by full path: another convert may come first
if [ ! -x "$convert" ]; then echo "skipped: no $convert"; exit 0; fi
fail() { echo "FAIL $*"; exit 1; }

# A 24-bit picture: the left half (48, 96, 144), the right half (204, 51, 0).
printf 'BM' > "$work/pic.bmp"
python3 - "$work/pic.bmp" <<'PY'
import struct, sys
w, h = 8, 4
row = b''.join(bytes((144, 96, 48)) if x < 4 else bytes((0, 51, 204)) for x in range(w))
bits = row * h
hdr = struct.pack('<IiiHHIIiiII', 40, w, h, 1, 24, 0, len(bits), 0, 0, 0, 0)
with open(sys.argv[1], 'ab') as f:
    f.write(struct.pack('<IHHI', 14 + 40 + len(bits), 0, 0, 54) + hdr + bits)
PY
cat > "$work/layout.txt" <<'DESC'
# a test layout
picture pic.bmp

rect backdrop 0 0 8 4
rect RIGHT 4 0 8 4
item rect RIGHT 0 0 4 4
item number options -7
item string list_font "Arial" 12pixels bold
item string ΤΙΤΛΟΣ Θρησκείες
DESC
"$reltool" cui pack "$work/a.cui" "$work/layout.txt"
expected=$(printf 'picture 8 4 24\nstring\tΤΙΤΛΟΣ\tΘρησκείες\nstring\tlist_font\t"Arial" 12pixels bold\nnumber\toptions\t-7\nrect\tRIGHT\t0, 0: 4 x 4\nrect\tRIGHT\t4, 0: 4 x 4\nrect\tbackdrop\t0, 0: 8 x 4')
[ "$("$reltool" cui dump "$work/a.cui")" = "$expected" ] || fail "dump: $("$reltool" cui dump "$work/a.cui")"
[ "$("$reltool" cui find "$work/a.cui" RIGHT)" = "0 0 4 4" ] || fail "find RIGHT"
[ "$("$reltool" cui find "$work/a.cui" backdrop)" = "0 0 8 4" ] || fail "find backdrop"
echo "ok pack, dump and find"

"$reltool" cui png "$work/a.cui" "$work/all.png"
"$reltool" cui png "$work/a.cui" "$work/right.png" RIGHT
rgb() { "$convert" "$1" -depth 8 rgb:- | od -An -tu1 -v | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
left="48 96 144" right="204 51 0"
[ "$("$convert" "$work/all.png" -format '%w %h' info:)" = "8 4" ] || fail "png size"
[ "$(rgb "$work/all.png" | cut -d' ' -f1-3,22-24)" = "$left $right" ] || fail "png pixels: $(rgb "$work/all.png")"
[ "$("$convert" "$work/right.png" -format '%w %h' info:)" = "4 4" ] || fail "region size"
[ "$(rgb "$work/right.png" | cut -d' ' -f1-3)" = "$left" ] || fail "the ilst RIGHT shadows the rlst one"
echo "ok png"

# A PNG picture is quantised to the program palette; see-through pixels become magenta.
python3 - "$work/pic.png" <<'PY'
import struct, sys, zlib
def chunk(kind, body):
    return struct.pack('>I', len(body)) + kind + body + struct.pack('>I', zlib.crc32(kind + body))
rows = b''.join(b'\0' + bytes((0, 0, 0, 0)) + bytes((51, 102, 153, 255)) for _ in range(2))
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 2, 2, 8, 6, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')
open(sys.argv[1], 'wb').write(png)
PY
printf 'picture %s\nrect all 0 0 2 2\n' "$work/pic.png" > "$work/png.txt"
"$reltool" cui pack "$work/b.cui" "$work/png.txt"
[ "$("$reltool" cui dump "$work/b.cui" | head -1)" = "picture 2 2 8" ] || fail "png picture"
"$reltool" cui png "$work/b.cui" "$work/b.png"
[ "$(rgb "$work/b.png" | cut -d' ' -f1-6)" = "255 0 255 51 102 153" ] || fail "quantised: $(rgb "$work/b.png")"
echo "ok png quantised"

check_refused() { # what, command...
  local what=$1; shift
  set +e; "$@" >"$work/out" 2>"$work/err"; local status=$?; set -e
  [ $status -eq 1 ] || fail "$what: status $status"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$what: wrote to standard output"
}
head -c 100 "$work/a.cui" > "$work/cut.cui"
check_refused "file cut inside its picture" "$reltool" cui dump "$work/cut.cui"
grep -q "cut.cui: the picture chunk is cut short" "$work/err" || fail "cut file reason: $(cat "$work/err")"
# Cut after its picture, a layout keeps what it holds, as the layout rules do.
head -c 300 "$work/a.cui" > "$work/cut_late.cui"
"$reltool" cui dump "$work/cut_late.cui" > "$work/out" 2> "$work/err" || fail "file cut after its picture: $(cat "$work/err")"
[ "$(head -1 "$work/out")" = "picture 8 4 24" ] || fail "file cut after its picture: $(head -1 "$work/out")"
grep -q "backdrop" "$work/out" || fail "file cut after its picture lost its first rectangle: $(cat "$work/out")"
check_refused "missing file" "$reltool" cui dump "$work/missing.cui"
check_refused "missing name" "$reltool" cui find "$work/a.cui" nothing
check_refused "missing region" "$reltool" cui png "$work/a.cui" "$work/x.png" nothing
[ ! -e "$work/x.png" ] || fail "png written for a missing region"
printf 'picture pic.bmp\nrect bad 0 0 70000 1\n' > "$work/bad.txt"
check_refused "bad description" "$reltool" cui pack "$work/c.cui" "$work/bad.txt"
grep -q "bad.txt:2: rect needs" "$work/err" || fail "description reason: $(cat "$work/err")"
[ ! -e "$work/c.cui" ] || fail "layout written from a bad description"
echo "ok refused"

info=$("$reltool" pal info "$palette")
[ "$(echo "$info" | head -1)" = "entries 256 distinct 241" ] || fail "pal info header"
[ "$(echo "$info" | sed -n 241,242p | tr '\n' '|')" = "239 255 255 255 0|240 255 0 255 0|" ] || fail "pal entries"
[ "$(echo "$info" | wc -l)" -eq 257 ] || fail "pal lines"
check_refused "not a palette" "$reltool" pal info "$work/a.cui"
echo "ok pal info"
