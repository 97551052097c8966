#!/usr/bin/env bash
# The tool box, the glossary and the full picture, headless on the sample
# disc, through the test build's screens that own a tool box.
# Usage: toolbox_test.sh religion_testbed disc outdir
set -u
testbed=$(realpath "$1")
disc=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
fresh_out "$3"

# The reveal in virtual time: the pointer rests 500 ms on the closed tab, the
# strip opens, BACK shows 200 ms later and INDEX 1 s after BACK. Leaving
# closes it within 500 ms; a click on its empty part opens and closes it.
cat >"$out/timeline.script" <<SCRIPT
state
move 50 460
wait 499
state
wait 1
state
wait 199
state
wait 1
state
wait 799
state
wait 1
state
wait 199
state
wait 1
state
screenshot $out/open.png
move 60 460
wait 100
move 300 200
state
wait 400
state
screenshot $out/closed.png
click 50 460
state
wait 1200
state
click 50 460
state
quit
SCRIPT
run_named timeline CToolBoxTestbed
closed='"toolbox":{"open":false,"step":0,"shown":\[\]}'
expect timeline 1 "$closed" "closed at first"
expect timeline 2 '"t":499,.*'"$closed" "opened before 500 ms"
expect timeline 3 '"t":500,.*"toolbox":{"open":true,"step":0,"shown":\[\]}' "open at 500 ms, nothing shown"
expect timeline 4 '"t":699,.*"shown":\[\]' "a button before 200 ms"
expect timeline 5 '"t":700,.*"shown":\["BACK"\]' "BACK first"
expect timeline 6 '"t":1499,.*"step":4,"shown":\["EXPORT","BACK","MENU","GLOSSARY"\]' "order"
expect timeline 7 '"t":1500,.*"step":5,"shown":\["EXPORT","BACK","MENU","GLOSSARY","TRAILSAVE"\]' "fifth"
expect timeline 8 '"t":1699,.*"step":5,' "INDEX early"
expect timeline 9 '"t":1700,.*"step":6,"shown":\["EXPORT","BACK","MENU","GLOSSARY","TRAILSAVE","INDEX"\]' "INDEX last, 1 s after BACK"
expect timeline 10 '"toolbox":{"open":true' "closed at once on leaving"
expect timeline 11 "$closed" "still open 400 ms after leaving"
expect timeline 12 '"toolbox":{"open":true,"step":0' "click did not open"
expect timeline 13 '"toolbox":{"open":true,"step":6' "click-opened strip did not reveal"
expect timeline 14 "$closed" "second click did not close"
cmp -s "$out/open.png" "$out/closed.png" && fail "timeline: the open strip looks closed"

# Export with nothing on view: the message, no file dialog.
cat >"$out/empty.script" <<SCRIPT
click 50 460
wait 1200
press EXPORT
state
press OK
state
quit
SCRIPT
run_named empty CToolBoxTestbedEmpty
expect empty 1 '"modal":{"kind":"message","title":"Religion","text":"Δεν είναι δυνατή η εξαγωγή."}' "no message"
expect empty 2 '"modal":null' "message stays"
[ -z "$(ls "$out/empty")" ] || fail "empty: wrote $(ls "$out/empty")"

# Export of a page stored compressed: the save dialog proposes its name and
# the expanded page is written.
cat >"$out/export.script" <<SCRIPT
click 50 460
wait 1200
press EXPORT
state
screenshot $out/save_dialog.png
press Save
state
press EXPORT
press Save
state
press No
state
quit
SCRIPT
run_named export CToolBoxTestbed
expect export 1 '"modal":{"kind":"save"' "no save dialog"
expect export 2 '"modal":null' "dialog stays"
# Saving over the file asks first.
expect export 3 '"modal":{"kind":"message",' "no overwrite prompt"
expect export 4 '"modal":{"kind":"save"' "refusing to overwrite left the dialog"
src=$(find "$disc" -iname qochwp.html | head -1)
dst="$out/export/QOCHWP.html"
if [ ! -f "$dst" ]; then
    fail "export: nothing written: $(ls "$out/export")"
else
    [ "$(head -c 4 "$src")" = SZDD ] || fail "export: the sample page is not compressed"
    # The expanded length the compressed file's header states.
    stated=$(od -An -tu4 -j10 -N4 "$src" | tr -d ' ')
    [ "$(stat -c %s "$dst")" = "$stated" ] || fail "export: $(stat -c %s "$dst") bytes, header says $stated"
    head -c 6 "$dst" | grep -q '<html>' || fail "export: not a page: $(head -c 20 "$dst" | od -c | head -2)"
    grep -q '</html>' "$dst" || fail "export: page cut short"
fi

# Cancelling writes nothing; a page that can't be read is reported, naming
# the file, and leaves nothing behind.
cat >"$out/cancel.script" <<SCRIPT
click 50 460
wait 1200
press EXPORT
press Cancel
state
quit
SCRIPT
run_named cancel CToolBoxTestbed
expect cancel 1 '"modal":null' "dialog stays"
[ -z "$(ls -A "$out/cancel")" ] || fail "cancel: wrote $(ls -A "$out/cancel")"
# The save dialog is modal over the frame: EXPORT pressed again under it does
# nothing, so one Cancel closes the only dialog.
cat >"$out/twice.script" <<SCRIPT
click 50 460
wait 1200
press EXPORT
click 237 458
wait 100
press Cancel
state
quit
SCRIPT
run_named twice CToolBoxTestbed
expect twice 1 '"modal":null' "a second save dialog opened under the first"
cat >"$out/missing.script" <<SCRIPT
click 50 460
wait 1200
press EXPORT
press Save
state
press OK
quit
SCRIPT
run_named missing CToolBoxTestbedMissing
expect missing 1 '"modal":{"kind":"message","title":"Religion","text":"The page was not exported to the file \\"'"$out"'/missing/NOSUCH.html\\".\\nThe page could not be read from the disc."}' "no failure message"
[ -z "$(ls -A "$out/missing")" ] || fail "missing: left $(ls -A "$out/missing")"

# The glossary: over the screen, a link of the letters frame loads its
# definitions frame, OK closes it, and it starts again at frames.html.
cat >"$out/glossary.script" <<SCRIPT
click 50 460
wait 1200
press GLOSSARY
state
screenshot $out/glossary.png
click 27 333
wait 100
state
screenshot $out/glossary_link.png
press OK
state
press GLOSSARY
state
press OK
quit
SCRIPT
run_named glossary CToolBoxTestbed
first='"modal":{"kind":"glossary","title":"Γλωσσάριο","text":"frames.html letters=letters.html defs=defs.html"}'
expect glossary 1 '"stack":\["CToolBoxTestbed"\],'"$first" "not opened at frames.html"
expect glossary 2 '"text":"frames.html letters=letters.html defs=defs.html#t[0-9]*"' "link not followed into defs"
expect glossary 3 '"stack":\["CToolBoxTestbed"\],"modal":null' "OK did not close"
expect glossary 4 "$first" "not started again at frames.html"
cmp -s "$out/glossary.png" "$out/glossary_link.png" && fail "glossary: the link changed nothing on screen"

# The other commands: BACK pops the screen that owns the strip; TRAILSAVE
# and INDEX push the trail editor and the index.
cat >"$out/commands.script" <<SCRIPT
click 320 420
expect-screen CToolBoxTestbed
state
click 50 460
wait 1200
press BACK
state
click 50 460
wait 1200
press TRAILSAVE
state
press OK
press INDEX
state
quit
SCRIPT
run_named commands CToolBoxTestbed
expect commands 1 '"stack":\["CToolBoxTestbed","CToolBoxTestbed"\]' "not pushed"
expect commands 2 '"stack":\["CToolBoxTestbed"\],"modal":null' "BACK"
expect commands 3 '"stack":\["CToolBoxTestbed","CTrailSaveEdit"\],"modal":null' "TRAILSAVE"
expect commands 4 '"stack":\["CToolBoxTestbed","CIndexContext"\],"modal":null' "INDEX"

# The full picture: caption, a caption too wide, none, a missing picture;
# a click anywhere returns.
cat >"$out/fullpic.script" <<SCRIPT
click 320 40
expect-screen CFullPic
state
screenshot $out/fullpic.png
click 320 20
expect-screen CToolBoxTestbed
click 320 120
screenshot $out/fullpic_wide.png
click 600 450
click 320 200
screenshot $out/fullpic_nocaption.png
click 5 5
click 320 280
expect-screen CFullPic
screenshot $out/fullpic_missing.png
click 320 300
state
quit
SCRIPT
run_named fullpic CToolBoxTestbed
expect fullpic 1 '"stack":\["CToolBoxTestbed","CFullPic"\]' "not pushed"
expect fullpic 2 '"stack":\["CToolBoxTestbed"\],"modal":null' "click did not return"
for f in fullpic fullpic_wide fullpic_nocaption fullpic_missing; do
    [ -s "$out/$f.png" ] || fail "fullpic: no $f.png"
done
cmp -s "$out/fullpic.png" "$out/fullpic_nocaption.png" && fail "fullpic: the caption drew nothing"
cmp -s "$out/fullpic.png" "$out/fullpic_missing.png" && fail "fullpic: the missing picture drew one"

# Without its layout the strip still exists and toggles, with no buttons at
# all: a disc of links to the sample disc, without toolbox.cui.
shadow="$out/shadow"
disc_without_layout toolbox.cui "$shadow"
cat >"$out/nolayout.script" <<SCRIPT
click 50 460
wait 1200
state
screenshot $out/nolayout_open.png
click 50 460
state
click 50 460
wait 1400
press INDEX
quit
SCRIPT
(cd "$out" && "$testbed" --headless --content "$shadow" --profile "$out/nolayout.ini" \
    --first-screen CToolBoxTestbed --script "$out/nolayout.script" >"$out/nolayout.out" 2>"$out/nolayout.err")
[ $? -eq 1 ] || fail "nolayout: the run did not stop at INDEX"
expect nolayout 1 '"toolbox":{"open":true,"step":[0-6],"shown":\[\]}' "empty strip did not open"
expect nolayout 2 "$closed" "empty strip did not close"
grep -q 'INDEX.*not on view' "$out/nolayout.err" || fail "nolayout: a button INDEX without the layout: $(cat "$out/nolayout.err")"

# The strip opens under a pointer that has already left the tab (the hover
# started on the tab, the pointer went on in the same motion, and no move
# reaches the open strip): it still closes within about 500 ms of opening.
cat >"$out/leave.script" <<SCRIPT
move 50 460
wait 100
move 300 200
wait 400
state
wait 499
state
wait 1
state
quit
SCRIPT
run_named leave CToolBoxTestbed
expect leave 1 '"t":500,.*"toolbox":{"open":true' "the strip did not open"
expect leave 2 '"t":999,.*"toolbox":{"open":true' "closed before its leave check"
expect leave 3 '"t":1000,.*'"$closed" "open for good after the pointer left"

finish toolbox
