#!/usr/bin/env bash
# A learner's way through the real program on the sample disc: the intro, the
# main menu, the aspects screen and its matrix; the tool box opens the trail
# editor, which collects the slide on view; the viewer shows it, and shows the
# trail as it is after an editor opened over it clears it.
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
move 60 460
move 61 460
wait 2000
press TRAILSAVE
expect-screen CTrailSaveEdit
press CLEAR
press OK
expect-screen CTrailSaveView
state
press BACK
expect-screen CTrailSaveEdit
state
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
# The trail cleared in an editor opened over the viewer: the viewer, then the
# editor below it, show the empty trail.
l 4 | grep -q '"trail":\[\].*"page":null.*"screen":{"index":0,"total":0,"info":"","picture":\[0,0,0,0\],"page":""' ||
    fail "the viewer after CLEAR over it: $(l 4)"
l 5 | grep -q '"trail":\[\].*"screen":{"lines":\[\],"selected":-1}' || fail "the editor below: $(l 5)"
finish "learner trail"
