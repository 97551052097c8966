#!/usr/bin/env bash
# Screens closed from inside their own handlers, headless on the sample disc:
# the full picture's click, the tool box's BACK (a layout button's command to
# the strip), the trail editor's OK, the index's BACK and the quiz's end after
# its score. Each pops the screen whose handler is running; under the
# sanitizers any use of it afterwards ends the run. Then windows let go while
# their screen stays or with it: the intro's video pane, closed from the
# intro's own timer, a press on the video and Escape as the menu covers it,
# and the comparison's chooser panels, open as the tool box's BACK pops them.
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

printf 'wait 5000\nstate\nquit\n' >"$out/intro_timer.script"
printf 'wait 200\nclick 100 100\nstate\nquit\n' >"$out/intro_video.script"
printf 'wait 200\nkey Escape\nstate\nquit\n' >"$out/intro_escape.script"
for how in timer video escape; do
    run_named "intro_$how" CIntroVideo
    expect "intro_$how" 1 '"stack":\["CIntroVideo","CMainMenu"\],"modal":null' "intro's $how"
    expect "intro_$how" 1 '"media":\[\]' "intro's $how leaves the video open"
done

cat >"$out/panels.script" <<SCRIPT
press CHRISTIANITY
press COMPARE
expect-screen CIssueCompare
press PIC2
press PIC1
press TEXT2
press ISSUE
press GOD
state
$open_strip
press BACK
state
quit
SCRIPT
run_named panels CIssuesMatrix
expect panels 1 '"issuePanel":true' "the issue panel did not open"
expect panels 1 '"subThemePanel":true' "the sub-theme panel did not open"
expect panels 2 '"stack":\["CIssuesMatrix"\],"modal":null' "BACK over open panels"

finish handler_deletion
