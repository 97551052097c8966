#!/usr/bin/env bash
# Screens closed from inside their own handlers, headless on the sample disc:
# the full picture's click, the tool box's BACK (a layout button's command to
# the strip), the trail editor's OK, the index's BACK and the quiz's end after
# its score. Each pops the screen whose handler is running; under the
# sanitizers any use of it afterwards ends the run.
# Usage: handler_deletion_test.sh religion_testbed disc outdir
set -u
testbed=$(realpath "$1")
disc=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
fresh_out "$3"

# A click on the tool box's tab opens it (and a second one closes it).
open_strip='click 50 460
wait 1200'

cat >"$out/toolbox.script" <<SCRIPT
click 320 40
expect-screen CFullPic
click 320 20
state
click 320 420
expect-screen CToolBoxTestbed
$open_strip
press BACK
state
$open_strip
press TRAILSAVE
expect-screen CTrailSaveEdit
press OK
state
press INDEX
expect-screen CIndexContext
click 70 352
state
quit
SCRIPT
run_named toolbox CToolBoxTestbed
only='"stack":\["CToolBoxTestbed"\],"modal":null'
expect toolbox 1 "$only" "full picture's click"
expect toolbox 2 "$only" "tool box BACK"
expect toolbox 3 "$only" "trail editor's OK"
expect toolbox 4 "$only" "index BACK"

{
    echo "press QUIZ"
    echo "press 10"
    echo "expect-screen CQuizQuest"
    for i in $(seq 1 10); do
        echo "press A_POS"
        echo "press OK"
    done
    echo "key Enter"
    echo "state"
    echo "quit"
} >"$out/quiz.script"
run_named quiz CQuizMenu
expect quiz 1 '"stack":\["CQuizMenu"\],"modal":null' "quiz's end"

finish handler_deletion
