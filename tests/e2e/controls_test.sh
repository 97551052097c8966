#!/usr/bin/env bash
# Every kind of layout-drawn control on the sample disc's layouts, through the
# test build's controls screen: hover, press, release, a press taken back by
# leaving, a toggle, an act-on-press button, a disabled button, the position
# bar over a video, the slider and the tracker. The screen prints each
# notification; screenshots show each button state as the layout draws it.
# Usage: controls_test.sh religion_testbed disc outdir
set -u
testbed=$1
disc=$2
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
shot() { echo "screenshot $out/$1.png"; }
same() { cmp -s "$out/$1.png" "$out/$2.png" || fail "$1 and $2 differ"; }
differ() { cmp -s "$out/$1.png" "$out/$2.png" && fail "$1 and $2 look the same"; }

# ASPECTS: normal, with hover; CONTEMP: toggle; VISIT: acts on press;
# QUIZ: disabled by key d; the bar at y 305-329, the slider at y 360-384, the
# tracker at x 580-596.
{
    echo "expect-screen CTestbedControls"
    echo "move 5 440"
    shot normal
    echo "move 180 130"
    shot hover
    echo "down 180 130"
    shot pressed
    # Leaving while held shows the normal look; releasing there sends nothing.
    echo "move 5 440"
    echo "move 6 440"
    shot left
    echo "up 6 440"
    shot cancelled
    echo "click 180 130"
    echo "move 5 440"
    echo "move 6 440"
    shot clicked
    echo "press CONTEMP"
    shot toggled
    echo "press CONTEMP"
    shot untoggled
    echo "down 180 195"
    echo "state"
    shot on_press
    echo "up 180 195"
    echo "key d"
    echo "move 5 440"
    shot disabled
    echo "click 460 195"
    echo "move 460 196"
    shot disabled_clicked
    echo "key d"
    echo "press QUIZ"
    echo "state"
    echo "click 100 317"
    echo "wait 1000"
    echo "state"
    shot bar_playing
    # On the thumb (frame 10 of 40): a click, which stops it.
    echo "click 178 317"
    echo "wait 500"
    echo "state"
    echo "click 300 372"
    shot slider
    echo "down 588 110"
    echo "move 588 200"
    shot tracker_held
    echo "up 588 200"
    shot tracker_released
} >"$out/controls.script"
"$testbed" --headless --content "$disc" --profile "$out/p.ini" --first-screen CTestbedControls \
    --script "$out/controls.script" >"$out/out" 2>"$out/err"
status=$?
[ $status -eq 0 ] || fail "exit status $status: $(cat "$out/err")"

# The notifications, in order, with the state lines between them.
events=$(grep -v '^{' "$out/out" | tr '\n' '|')
expected='command 1 code 0|command 2 code 0|command 2 code 0|command 3 code 0|QUIZ disabled|QUIZ enabled|command 4 code 0|'
case "$events" in
"$expected"hscroll\ bar\ code\ 5*) ;;
*) fail "notifications: $events" ;;
esac
echo "$events" | grep -q '|hscroll slider code 5 pos 5[0-9]|' || fail "slider: $events"
echo "$events" | grep -q 'tracker code 101 pos 0|.*tracker code 5 pos [1-9][0-9]*|.*tracker code 4 pos [1-9]' ||
    fail "tracker: $events"
# The act-on-press button spoke before its release.
awk '/^command 3 /{c=NR} /^\{/{if(!j)j=NR} END{exit !(c && c<j)}' "$out/out" ||
    fail "act on press: $(head -5 "$out/out")"
# A click on the bar plays the video; a click on its thumb stops it.
playing=$(grep '^{' "$out/out" | sed -n 3p)
paused=$(grep '^{' "$out/out" | sed -n 4p)
echo "$playing" | grep -q '"mode":"playing","position":[1-9]' || fail "bar: $playing"
echo "$paused" | grep -q '"mode":"stopped","position":1000' || fail "bar: $paused"

differ normal hover
differ hover pressed
differ normal pressed
same normal left
same normal cancelled
differ normal clicked # the foot shows the command
differ toggled untoggled
differ untoggled disabled
same disabled disabled_clicked
differ tracker_held tracker_released

finish "controls"
