#!/usr/bin/env bash
# The intro and the main menu, headless on the sample disc with the virtual
# clock: when the intro leaves (5000 ms, a click on it or on the video, the
# release of a press, Escape), the intro without its video, each menu button,
# EXIT and the settings it writes, the frame's system menu (Alt+Space) with
# the about box and its credits, and a tour of screenshots (the intro, the
# menu, each button's hover look).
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

# The frame's system menu: Alt+Space opens it, full screen as in a window,
# with the items greyed by the frame's state; About... opens the about box with
# the credits, and OK closes it; Escape or a press outside closes the menu
# with nothing done; Close ends the program as EXIT does.
full_items='"items":[{"text":"Restore","enabled":false},{"text":"Move","enabled":false},{"text":"Size","enabled":false},{"text":"Minimize","enabled":true},{"text":"Maximize","enabled":false},{"separator":true},{"text":"Close","enabled":true},{"separator":true},{"text":"About...","enabled":true}],"highlighted":"Minimize"'
window_items='"items":[{"text":"Restore","enabled":false},{"text":"Move","enabled":true},{"text":"Size","enabled":true},{"text":"Minimize","enabled":true},{"text":"Maximize","enabled":true},{"separator":true},{"text":"Close","enabled":true},{"separator":true},{"text":"About...","enabled":true}],"highlighted":"Move"'
cat >"$out/sysmenu.script" <<SCRIPT
key Escape
state
key Alt+Space
state
screenshot $out/sysmenu_open.png
press About...
state
screenshot $out/sysmenu_about.png
press OK
state
key Alt+Space
key Escape
state
screenshot $out/sysmenu_closed.png
key Alt+Space
click 600 400
state
key Alt+Space
key Up
state
key Enter
state
key Escape
state
key Alt+Space
key Down
key Down
key Down
key Down
key Enter
state
SCRIPT
run sysmenu
[ $status -eq 0 ] || fail "system menu: status $status $(cat "$out/sysmenu.err")"
line sysmenu 1 | grep -qF "\"stack\":$menu,\"modal\":null" || fail "system menu: before $(line sysmenu 1)"
line sysmenu 2 | grep -qF "\"stack\":$menu,\"modal\":{\"kind\":\"menu\",\"title\":\"\",\"text\":\"Restore\\nMove\\nSize\\nMinimize\\nMaximize\\nClose\\nAbout...\",$full_items}" ||
    fail "system menu: full screen items $(line sysmenu 2)"
credits_first=$("$reltool" rtf text "$disc/text/credits.ind" | head -1)
[ -n "$credits_first" ] || fail "about: reltool read no credits"
line sysmenu 3 | grep -qF "\"modal\":{\"kind\":\"about\",\"title\":\"About Religion\",\"text\":\"$credits_first\\n" ||
    fail "about: $(line sysmenu 3)"
line sysmenu 4 | grep -qF "\"stack\":$menu,\"modal\":null" || fail "about: still open $(line sysmenu 4)"
# Escape: the menu gone and nothing else changed, on the state line and on screen.
line sysmenu 5 | grep -qF "\"stack\":$menu,\"modal\":null" || fail "escape: $(line sysmenu 5)"
[ "$(line sysmenu 5 | sed 's/"t":[0-9]*,//; s/,"process".*//')" = \
    "$(line sysmenu 1 | sed 's/"t":[0-9]*,//; s/,"process".*//')" ] ||
    fail "escape: the state changed: $(line sysmenu 1) / $(line sysmenu 5)"
cmp -s "$out/sysmenu_open.png" "$out/sysmenu_closed.png" && fail "escape: the menu still shows"
line sysmenu 6 | grep -qF "\"stack\":$menu,\"modal\":null" || fail "press outside: $(line sysmenu 6)"
# Up from the first item goes round to the last; Enter chooses it; Escape
# closes the about box.
line sysmenu 7 | grep -qF '"highlighted":"About..."' || fail "up: $(line sysmenu 7)"
line sysmenu 8 | grep -qF '"modal":{"kind":"about"' || fail "enter: $(line sysmenu 8)"
line sysmenu 9 | grep -qF '"modal":null' || fail "escape on the about box: $(line sysmenu 9)"
# Down passes the greyed items and the separators: from Minimize, four times
# round to Close, which ends the run as EXIT does.
[ "$(wc -l <"$out/sysmenu.out")" -eq 9 ] || fail "close: the run went on after Close: $(tail -1 "$out/sysmenu.out")"
grep -qx 'Full Screen=1' "$out/sysmenu.ini" || fail "close: settings $(cat "$out/sysmenu.ini")"

# Over the intro video, before the main menu: About, then the intro goes on.
printf 'wait 1000\nkey Alt+Space\npress About...\nstate\npress OK\nwait 4000\nstate\n' >"$out/sysmenu_intro.script"
run sysmenu_intro
line sysmenu_intro 1 | grep -qF "\"stack\":$intro,\"modal\":{\"kind\":\"about\"" || fail "over the intro: $(line sysmenu_intro 1)"
line sysmenu_intro 2 | grep -qF "\"stack\":$menu,\"modal\":null" || fail "after the intro: $(line sysmenu_intro 2)"

# In a window: Move, Size and Maximize can be chosen; Move takes the arrow
# keys, and the place it leaves is the one saved; Alt+F4 closes.
cat >"$out/sysmenu_window.script" <<SCRIPT
key Escape
key F4
key Alt+Space
state
screenshot $out/sysmenu_window.png
press Move
state
key Right
key Right
key Down
key Enter
state
key Alt+F4
state
SCRIPT
run sysmenu_window --desktop 1024x768
[ $status -eq 0 ] || fail "window: status $status $(cat "$out/sysmenu_window.err")"
line sysmenu_window 1 | grep -qF "$window_items" || fail "window: items $(line sysmenu_window 1)"
line sysmenu_window 2 | grep -qF '"modal":{"kind":"move"' || fail "window: move $(line sysmenu_window 2)"
line sysmenu_window 3 | grep -qF '"modal":null' || fail "window: moved $(line sysmenu_window 3)"
[ "$(wc -l <"$out/sysmenu_window.out")" -eq 3 ] || fail "window: Alt+F4 did not close"
grep -qx 'Full Screen=0' "$out/sysmenu_window.ini" || fail "window: $(cat "$out/sysmenu_window.ini")"
# The default window (125,75)-(899,675), 16 to the right and 8 down.
grep -qx 'Position=141,83,915,683,0' "$out/sysmenu_window.ini" ||
    fail "window: position $(cat "$out/sysmenu_window.ini")"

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
