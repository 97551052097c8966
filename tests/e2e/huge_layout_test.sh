#!/usr/bin/env bash
# Layout rectangles of huge extent: on a copy of the sample disc whose aspects
# menu gives its position bar the area (180, 398)-(65535, 65535), and whose
# index gives both scroll bars such an area, the screens open and work with
# bounded memory, since nothing drawn off-screen is larger than the screen.
# Usage: huge_layout_test.sh religion_testbed disc outdir
set -u
testbed=$1
disc=$(cd "$2" && pwd)
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
# A generous bound on the largest resident size: the run takes well under
# 200 MB on the sample disc; the fault it guards against took gigabytes.
max_kb=$((400 * 1024))

# set_rect FILE NAME LEFT TOP RIGHT BOTTOM: the named rectangle of a layout
# file (a "rect" chunk or a CCUIRect item) given a new value in place.
set_rect() {
    python3 - "$@" <<'PY'
import struct, sys
path, name = sys.argv[1], sys.argv[2].encode()
value = struct.pack('<4H', *map(int, sys.argv[3:7]))
data = bytearray(open(path, 'rb').read())
counted = struct.pack('<H', len(name)) + name + b'\0'
done = 0
at = data.find(counted)
while at >= 0:
    if data[at - 16:at - 12] == b'rect':      # rectangle, then its name
        data[at - 8:at] = value
        done += 1
    elif b'class CCUIRect\0' == data[at - 15:at]:  # class, name, then the value
        end = at + len(counted)
        data[end:end + 8] = value
        done += 1
    at = data.find(counted, at + 1)
if not done:
    sys.exit('no rectangle ' + sys.argv[2])
open(path, 'wb').write(data)
PY
}

# copy_layout FILE DIR: DIR becomes the disc through links, with its own copy
# of the layout FILE.
copy_layout() {
    disc_without_layout "$1" "$2"
    cp "$disc/layouts/$1" "$2/layouts/$1"
}

# run_measured NAME CONTENT FIRST-SCREEN: runs $out/NAME.script and checks the
# run's largest resident size.
run_measured() {
    /usr/bin/time -v -o "$out/$1.time" "$testbed" --headless --content "$2" \
        --profile "$out/$1.ini" --first-screen "$3" --script "$out/$1.script" \
        >"$out/$1.out" 2>"$out/$1.err"
    local status=$?
    [ $status -eq 0 ] || fail "$1: exit status $status: $(tail -3 "$out/$1.err")"
    local kb
    kb=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$out/$1.time")
    [ -n "$kb" ] || fail "$1: no resident size measured"
    [ -n "$kb" ] && [ "$kb" -lt $max_kb ] || fail "$1: largest resident size $kb kB"
    echo "$1: largest resident size ${kb:-?} kB"
}

# --- the aspects menu with a position bar that runs off the screen
copy_layout aspectsmenu.cui "$out/aspects_disc"
set_rect "$out/aspects_disc/layouts/aspectsmenu.cui" SLIDEBACK_AREA 180 398 65535 65535 ||
    fail "aspects: layout not patched"
cat >"$out/aspects.script" <<SCRIPT
expect-screen CAspectsMenu
state
screenshot $out/aspects.png
click 400 410
press CHRISTIANITY
state
press TOGGLE_TEXT_MID
press TOGGLE_VIDEO_MID
state
press MATRIX
expect-screen CAspectMatrix
move 60 460
wait 700
press BACK
expect-screen CAspectsMenu
click 400 410
state
screenshot $out/aspects_again.png
quit
SCRIPT
run_measured aspects "$out/aspects_disc" CAspectsMenu
lines=$(cat "$out/aspects.out")
check aspects-open 1 '"stack":["CAspectsMenu"]' '"video":true' '"bar":true'
check aspects-religion 2 '"religion":1,' 'aschover.avi'
check aspects-toggled 3 '"textView":false' '"video":true' '"bar":true'
check aspects-back 4 '"stack":["CAspectsMenu"]' '"video":true' '"bar":true' '"religion":1,'
[ -s "$out/aspects.png" ] || fail "aspects: no screenshot"

# --- the index with both scroll bars running off the screen
copy_layout index.cui "$out/index_disc"
for bar in scroll1bg scroll2bg; do
    set_rect "$out/index_disc/layouts/index.cui" $bar 290 72 65535 65535 ||
        fail "index: layout not patched"
done
cat >"$out/index.script" <<SCRIPT
expect-screen CIndexContext
state
screenshot $out/index.png
click 298 320
click 100 61
state
screenshot $out/index_again.png
quit
SCRIPT
run_measured index "$out/index_disc" CIndexContext
lines=$(cat "$out/index.out")
check index-open 1 '"stack":["CIndexContext"]'
check index-picked 2 '"stack":["CIndexContext"]' '"currentEntry":1' '"secondList":true'
[ -s "$out/index.png" ] || fail "index: no screenshot"

finish huge_layout
