#!/usr/bin/env bash
# The intro and the main menu, headless on the sample disc with the virtual
# clock: when the intro leaves (5000 ms, a click on it or on the video, the
# release of a press, Escape), the intro without its video, each menu button,
# EXIT and the settings it writes, the about box with the credits, and a tour
# of screenshots (the intro, the menu, each button's hover look).
# Usage: intro_menu_test.sh religion religion_testbed reltool disc outdir
set -u
religion=$1
testbed=$2
reltool=$3
disc=$4
source "$(dirname "$0")/lib.sh"
fresh_out "$5"
# run NAME [program options...]: runs $out/NAME.script; state lines in
# $out/NAME.out, the exit status in $status.
run() {
    local name=$1
    shift
    "$religion" --headless --content "$disc" --profile "$out/$name.ini" \
        --script "$out/$name.script" "$@" >"$out/$name.out" 2>"$out/$name.err"
    status=$?
}
line() { sed -n "$2p" "$out/$1.out"; }
stack_is() { # name line-number expected-stack-json
    line "$1" "$2" | grep -qF "\"stack\":$3," || fail "$1: line $2 wanted stack $3: $(line "$1" "$2")"
}
intro='["CIntroVideo"]'
menu='["CIntroVideo","CMainMenu"]'

# No click: the menu after 5000 ms of virtual time, not before; the video plays.
cat >"$out/timing.script" <<SCRIPT
state
wait 4999
state
wait 1
state
SCRIPT
run timing
stack_is timing 1 "$intro"
line timing 1 | grep -q '"media":\[{"file":"[^"]*video/logo.avi","mode":"playing"' ||
    fail "timing: the video is not playing: $(line timing 1)"
stack_is timing 2 "$intro"
stack_is timing 3 "$menu"
line timing 3 | grep -q '"t":5000,' || fail "timing: $(line timing 3)"
line timing 3 | grep -q '"media":\[\]' || fail "timing: the covered intro kept its video: $(line timing 3)"

# A press without a release stays; the release leaves.
cat >"$out/press.script" <<SCRIPT
wait 100
down 600 440
wait 1000
state
up 600 440
state
SCRIPT
run press
stack_is press 1 "$intro"
stack_is press 2 "$menu"
line press 2 | grep -q '"t":1100,' || fail "press: $(line press 2)"

# A click on the video (its window lies at the intro's top left).
printf 'wait 200\nclick 100 100\nstate\n' >"$out/video.script"
run video
stack_is video 1 "$menu"

# Escape.
printf 'wait 200\nkey Escape\nstate\nkey Escape\nstate\n' >"$out/escape.script"
run escape
stack_is escape 1 "$menu"
stack_is escape 2 "$menu"

# Without logo.avi: nothing plays and the menu still follows at 5000 ms.
mkdir -p "$out/nologo"
cp -rs "$(cd "$disc" && pwd)/." "$out/nologo/"
find "$out/nologo" -iname logo.avi -delete
printf 'state\nwait 4999\nstate\nwait 1\nstate\n' >"$out/nologo.script"
"$religion" --headless --content "$out/nologo" --profile "$out/nologo.ini" \
    --script "$out/nologo.script" >"$out/nologo.out" 2>"$out/nologo.err"
line nologo 1 | grep -q '"media":\[\]' || fail "nologo: $(line nologo 1)"
stack_is nologo 2 "$intro"
stack_is nologo 3 "$menu"

# Each area's button: its screen, or the low-resources message while that
# screen is not part of the program.
low='"modal":{"kind":"message","title":"Religion","text":"The program has failed to create or allocate memory'
for pair in ASPECTS:CAspectsMenu CONTEMP:CIssuesMatrix VISIT:CVisitMenu QUIZ:CQuizMenu \
    TUTORIAL:CTutorial INDEX:CIndexContext; do
    name=${pair%%:*}
    class=${pair#*:}
    printf 'key Escape\npress %s\nstate\n' "$name" >"$out/button_$name.script"
    run "button_$name"
    got=$(line "button_$name" 1)
    if echo "$got" | grep -qF "\"stack\":[\"CIntroVideo\",\"CMainMenu\",\"$class\"]"; then
        :
    elif echo "$got" | grep -qF "\"stack\":$menu,$low"; then
        :
    else
        fail "$name: neither $class nor the low-resources message: $got"
    fi
done

# EXIT ends the run and writes the frame's state, full screen or not.
printf 'key Escape\npress EXIT\nstate\n' >"$out/exit.script"
run exit
[ $status -eq 0 ] || fail "exit: status $status $(cat "$out/exit.err")"
[ ! -s "$out/exit.out" ] || fail "exit: the run went on: $(cat "$out/exit.out")"
grep -qx 'Full Screen=1' "$out/exit.ini" || fail "exit: settings $(cat "$out/exit.ini")"
# (A desktop on which the window shows the whole menu.)
printf 'key Escape\nkey F4\npress EXIT\nstate\n' >"$out/exit_windowed.script"
run exit_windowed --desktop 1024x768
[ $status -eq 0 ] || fail "exit windowed: status $status"
[ ! -s "$out/exit_windowed.out" ] || fail "exit windowed: the run went on"
grep -qx 'Full Screen=0' "$out/exit_windowed.ini" || fail "exit windowed: $(cat "$out/exit_windowed.ini")"
grep -q '^Position=' "$out/exit_windowed.ini" || fail "exit windowed: no position"

# The about box shows the credits; OK closes it.
printf 'key a\nstate\nscreenshot %s\npress OK\nstate\n' "$out/about.png" >"$out/about.script"
"$testbed" --headless --content "$disc" --profile "$out/about.ini" --first-screen CTestbedSystemMenu \
    --script "$out/about.script" >"$out/about.out" 2>"$out/about.err"
[ $? -eq 0 ] || fail "about: $(cat "$out/about.err")"
credits_first=$("$reltool" rtf text "$disc/text/credits.ind" | head -1)
[ -n "$credits_first" ] || fail "about: reltool read no credits"
line about 1 | grep -qF "\"modal\":{\"kind\":\"about\",\"title\":\"About Religion\",\"text\":\"$credits_first\\n" ||
    fail "about: $(line about 1)"
line about 2 | grep -q '"modal":null' || fail "about: still open: $(line about 2)"

# The tour: the intro, the menu, and the menu with each button's hover look.
{
    echo "wait 1000"
    echo "screenshot $out/tour_intro.png"
    echo "wait 4000"
    echo "expect-screen CMainMenu"
    echo "move 5 5"
    echo "screenshot $out/tour_menu.png"
    for b in ASPECTS:180,130 CONTEMP:460,130 VISIT:180,195 QUIZ:460,195 TUTORIAL:180,260 \
        INDEX:460,260 EXIT:320,409; do
        xy=${b#*:}
        # The button left holds the pointer until the next move.
        echo "move ${xy%,*} ${xy#*,}"
        echo "move $((${xy%,*} + 1)) ${xy#*,}"
        echo "screenshot $out/tour_hover_${b%%:*}.png"
    done
    echo "move 5 5"
    echo "screenshot $out/tour_menu_again.png"
} >"$out/tour.script"
run tour
[ $status -eq 0 ] || fail "tour: $(cat "$out/tour.err")"
for f in intro menu hover_ASPECTS hover_CONTEMP hover_VISIT hover_QUIZ hover_TUTORIAL hover_INDEX \
    hover_EXIT; do
    [ -s "$out/tour_$f.png" ] || fail "tour: no $f screenshot"
done
for f in "$out"/tour_hover_*.png; do
    cmp -s "$f" "$out/tour_menu.png" && fail "tour: no hover look in $(basename "$f")"
done
cmp -s "$out/tour_menu.png" "$out/tour_menu_again.png" || fail "tour: the menu changed after the hovers"
cmp -s "$out/tour_intro.png" "$out/tour_menu.png" && fail "tour: the intro looks like the menu"

finish "intro and menu"
