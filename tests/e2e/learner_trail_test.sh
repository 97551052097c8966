#!/usr/bin/env bash
# A learner's way through the real program on the sample disc: the intro, the
# main menu, the aspects screen and its matrix; the tool box opens the trail
# editor, which collects the slide on view; the viewer shows it.
# Usage: learner_trail_test.sh religion disc outdir
set -u
religion=$1
disc=$(cd "$2" && pwd)
source "$(dirname "$0")/lib.sh"
fresh_out "$3"

# A pointer leaving a button it hovers first ends the button's hold on it, so
# the tool box sees only the second move.
cat >"$out/learner.script" <<SCRIPT
wait 5000
expect-screen CMainMenu
press ASPECTS
expect-screen CAspectsMenu
press MATRIX
expect-screen CAspectMatrix
press SLIDERIGHT
state
move 60 460
move 61 460
wait 2000
press TRAILSAVE
expect-screen CTrailSaveEdit
press ADD
state
screenshot $out/editor.png
press VIEW
expect-screen CTrailSaveView
state
screenshot $out/viewer.png
quit
SCRIPT
lines=$("$religion" --headless --content "$disc" --profile "$out/profile.ini" \
    --script "$out/learner.script" 2>"$out/err")
status=$?
[ $status -eq 0 ] || fail "exit status $status: $(cat "$out/err")"
l() { echo "$lines" | sed -n "$1p"; }
slide=$(l 1 | grep -o '"currentSlideName":"[^"]*"' | cut -d'"' -f4)
[ -n "$slide" ] && [ "$slide" != blank ] || fail "the matrix published no slide: $(l 1)"
l 2 | grep -q "\"trail\":\[{\"slide\":\"$slide\",\"title\":\"[^\"]\+\"}\]" ||
    fail "ADD did not collect $slide: $(l 2)"
l 3 | grep -q '"stack":\["CIntroVideo","CMainMenu","CAspectsMenu","CAspectMatrix","CTrailSaveEdit","CTrailSaveView"\]' ||
    fail "VIEW: $(l 3)"
l 3 | grep -q '"info":"1 από 1"' || fail "the viewer's position line: $(l 3)"
finish "learner trail"
