#!/usr/bin/env bash
# The glossary as a period disc drew it: a frameset whose letter bar is one
# picture with an image map. Over a linked area the pointer is a hand; a
# click on it loads the terms frame; a linkless area does nothing.
# Usage: glossary_map_test.sh religion_testbed disc fixtures outdir
set -u
testbed=$(realpath "$1")
disc=$(realpath "$2")
period=$(realpath "$3")/html/period
source "$(dirname "$0")/lib.sh"
fresh_out "$4"

# The sample disc through links, with the period glossary in its place.
mapdisc="$out/disc"
mkdir -p "$mapdisc/data/glossary"
for f in "$disc"/*; do
    [ "$(basename "$f")" = data ] || ln -s "$f" "$mapdisc/"
done
for f in "$disc"/data/*; do
    [ "$(basename "$f")" = glossary ] || ln -s "$f" "$mapdisc/data/"
done
cp "$period/glossary.htm" "$mapdisc/data/glossary/frames.html"
cp "$period/bar.htm" "$period/terms.htm" "$period/terms2.htm" "$period/letters.gif" \
    "$mapdisc/data/glossary/"

# The letter bar's picture starts 10 pixels into its frame, which starts at
# the pane's left; the pane is at (12, 80) on the screen. Ε is the area at
# rows 160-199 of the picture, Ζ (no link) at rows 200-239.
cat >"$out/map.script" <<SCRIPT
click 50 460
wait 1200
press GLOSSARY
state
screenshot $out/map.png
move 60 270
state
click 60 270
wait 100
state
screenshot $out/map_clicked.png
move 60 310
state
click 60 310
wait 100
state
press OK
quit
SCRIPT
run_named map CToolBoxTestbed "$mapdisc"
expect map 1 '"text":"frames.html bar=bar.htm main=terms.htm"' "not opened at the period glossary"
expect map 2 '"cursor":"hand"' "no hand over a linked area"
expect map 3 '"text":"frames.html bar=bar.htm main=terms2.htm"' "the area did not load its page into main"
line map 4 | grep -q '"cursor"' && fail "map: the pointer over a linkless area is not the arrow: $(line map 4)"
expect map 5 '"text":"frames.html bar=bar.htm main=terms2.htm"' "the linkless area went somewhere"
cmp -s "$out/map.png" "$out/map_clicked.png" && fail "map: the click changed nothing on screen"

finish "glossary image map"
