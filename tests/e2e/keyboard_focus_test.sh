#!/usr/bin/env bash
# Keyboard focus on the sample disc: Tab through the main menu and a matrix in
# reading order, the arrows inside a row of choices, Enter pressing the
# focused button, a chooser panel and the quiz by keys, a slide's picture
# opened in full, Enter in the trail editor's list, and the ring gone without
# a trace once the pointer moves.
# Usage: keyboard_focus_test.sh religion disc outdir
set -u
religion=$1
disc=$2
source "$(dirname "$0")/lib.sh"
fresh_out "$3"

run() { # name: runs $out/NAME.script, state lines to $out/NAME.out
    "$religion" --headless --seed 1 --content "$disc" --profile "$out/$1.ini" \
        --script "$out/$1.script" >"$out/$1.out" 2>"$out/$1.err"
    local status=$?
    [ $status -eq 0 ] || fail "$1: exit status $status: $(cat "$out/$1.err")"
}
focus_of() { grep -o '"focus":"[^"]*"' | cut -d'"' -f4; }
# focus_at NAME N: the focus named on state line N of the run NAME.
focus_at() { line "$1" "$2" | focus_of; }
# expect_focus NAME N FOCUS
expect_focus() {
    [ "$(focus_at "$1" "$2")" = "$3" ] || fail "$1: line $2: focus \"$(focus_at "$1" "$2")\", not $3"
}

# The main menu: reading order, wrapping both ways; Enter opens the area.
{
    echo "key Escape"
    echo "expect-screen CMainMenu"
    for i in $(seq 1 8); do printf 'key Tab\nstate\n'; done
    printf 'key Shift+Tab\nstate\n'
    echo "key Tab"
    echo "key Enter"
    echo "expect-screen CAspectsMenu"
    echo "quit"
} >"$out/menu.script"
run menu
order=$(focus_of <"$out/menu.out" | paste -sd' ')
[ "$order" = "ASPECTS CONTEMP VISIT QUIZ TUTORIAL INDEX EXIT ASPECTS EXIT" ] ||
    fail "menu: Tab order $order"

# The aspect matrix: Shift+Tab from nowhere reaches the last control; Enter
# pages. The religions are one group: Down moves in it, Right leaves nothing.
{
    echo "key Escape"
    printf 'key Tab\nkey Enter\nwait 500\n'
    for i in $(seq 1 11); do echo "key Tab"; done
    echo "key Enter"
    echo "wait 300"
    echo "expect-screen CAspectMatrix"
    printf 'key Shift+Tab\nstate\n'
    printf 'key Enter\nwait 300\nstate\n'
    for i in $(seq 1 5); do echo "key Tab"; done
    echo "state"
    printf 'key Right\nstate\n'
    printf 'key Down\nstate\n'
    echo "screenshot $out/matrix.png"
    printf 'key Enter\nwait 300\nstate\n'
    echo "quit"
} >"$out/matrix.script"
run matrix
expect_focus matrix 1 SLIDERIGHT
expect matrix 2 '"currentSlideNumber":2' "Enter on SLIDERIGHT pages"
expect_focus matrix 3 CHRISTIANITY
expect_focus matrix 4 CHRISTIANITY
expect_focus matrix 5 JUDAISM
expect matrix 6 '"selection":{"religion":2,' "Enter on JUDAISM chooses it"

# A chooser panel: Enter opens it with the focus on its first choice, the
# arrows go through it, Enter chooses and the focus returns to its opener.
{
    echo "key Escape"
    printf 'key Tab\nkey Enter\nwait 500\n'
    for i in $(seq 1 11); do echo "key Tab"; done
    echo "key Enter"
    echo "wait 300"
    for i in $(seq 1 4); do echo "key Shift+Tab"; done
    echo "state"
    echo "key Enter"
    echo "wait 300"
    echo "expect-screen CAspectCompare"
    printf 'key Tab\nkey Enter\nwait 200\nstate\n'
    printf 'key Down\nkey Down\nstate\n'
    echo "screenshot $out/chooser.png"
    printf 'key Enter\nwait 200\nstate\n'
    echo "quit"
} >"$out/chooser.script"
run chooser
expect_focus chooser 1 COMPARE
expect_focus chooser 2 WORLD
expect_focus chooser 3 JUDAISM
expect chooser 4 '"selection":{"religion":2,' "Enter in the panel chooses Judaism"
expect_focus chooser 4 RELIGION1

# The quiz: Tab reaches the answers, Down stays among them, Enter answers;
# the feedback dialog keeps the focus inside it and Enter closes it.
{
    echo "key Escape"
    for i in 1 2 3 4; do echo "key Tab"; done
    printf 'key Enter\nwait 300\n'
    echo "expect-screen CQuizMenu"
    printf 'key Tab\nkey Tab\nkey Enter\nkey Tab\nkey Enter\nwait 300\n'
    echo "expect-screen CQuizQuest"
    printf 'key Tab\nstate\n'
    printf 'key Down\nstate\n'
    printf 'key Down\nkey Down\nstate\n'
    echo "screenshot $out/quiz.png"
    printf 'key Enter\nstate\n'
    printf 'key Tab\nkey Tab\nstate\n'
    printf 'key Enter\nstate\n'
    echo "quit"
} >"$out/quiz.script"
run quiz
expect_focus quiz 1 A_POS
expect_focus quiz 2 B_POS
expect_focus quiz 3 C_POS
expect quiz 4 '"modal":{"kind":"quiz-feedback"' "Enter on an answer answers"
expect_focus quiz 5 OK
expect quiz 6 '"modal":null' "Enter on OK closes the feedback"

# The trail editor: Enter in its list views the selected item.
{
    echo "key Escape"
    printf 'key Tab\nkey Enter\nwait 500\n'
    for i in $(seq 1 11); do echo "key Tab"; done
    printf 'key Enter\nwait 300\n'
    printf 'move 5 5\nmove 60 460\nmove 61 460\nwait 2000\n'
    echo "press TRAILSAVE"
    echo "expect-screen CTrailSaveEdit"
    echo "press ADD"
    printf 'key Tab\nstate\n'
    printf 'key Enter\nwait 300\n'
    echo "expect-screen CTrailSaveView"
    echo "quit"
} >"$out/trail.script"
run trail
expect_focus trail 1 list

# A picture that opens in full when clicked: Tab reaches it on the aspect
# matrix and on a comparison side showing its picture, the ring frames it,
# Enter opens it in full and Escape comes back.
{
    echo "key Escape"
    printf 'key Tab\nkey Enter\nwait 500\n'
    for i in $(seq 1 11); do echo "key Tab"; done
    printf 'key Enter\nwait 300\n'
    echo "expect-screen CAspectMatrix"
    for i in $(seq 1 11); do echo "key Tab"; done
    echo "state"
    echo "screenshot $out/picture_ring.png"
    printf 'key Enter\nwait 300\nstate\n'
    printf 'key Escape\nwait 300\nstate\n'
    # The comparison: its first side turned to its picture, then Shift+Tab
    # back to that picture from the page that follows it.
    for i in 1 2 3 4; do echo "key Shift+Tab"; done
    printf 'key Enter\nwait 300\n'
    echo "expect-screen CAspectCompare"
    for i in $(seq 1 9); do echo "key Tab"; done
    printf 'key Enter\nwait 300\n'
    for i in $(seq 1 5); do echo "key Tab"; done
    printf 'key Shift+Tab\nstate\n'
    echo "screenshot $out/compare_picture_ring.png"
    printf 'key Enter\nwait 300\nstate\n'
    printf 'key Escape\nwait 300\nstate\n'
    echo "quit"
} >"$out/picture.script"
"$religion" --headless --seed 1 --content "$disc" --profile "$out/picture.ini" --speech \
    --script "$out/picture.script" >"$out/picture.out" 2>"$out/picture.err" ||
    fail "picture: exit status $?: $(cat "$out/picture.err")"
expect_focus picture 1 picture
expect picture 1 '"spoken":\[[^]]*"Εικόνα, [^"]' "the picture is named with its caption"
expect picture 2 '"stack":\[[^]]*"CAspectMatrix","CFullPic"\]' "Enter opens the matrix's picture"
expect picture 3 '"stack":\[[^]]*"CAspectMatrix"\]' "Escape comes back to the matrix"
expect_focus picture 4 picture
expect picture 4 '"sides":\[{"showText":false' "the first side shows its picture"
expect picture 5 '"stack":\[[^]]*"CAspectCompare","CFullPic"\]' "Enter opens the side's picture"
expect picture 6 '"stack":\[[^]]*"CAspectCompare"\]' "Escape comes back to the comparison"

# Without its picture file the slide has nothing to open: Tab passes from
# the last religion to the page.
cp -rs "$(realpath "$disc")" "$out/nopicture_disc"
rm "$out/nopicture_disc/pics/aspects/w/aswoge01.bmp"
{
    echo "key Escape"
    printf 'key Tab\nkey Enter\nwait 500\n'
    for i in $(seq 1 11); do echo "key Tab"; done
    printf 'key Enter\nwait 300\n'
    echo "expect-screen CAspectMatrix"
    for i in $(seq 1 11); do echo "key Tab"; done
    echo "state"
    echo "quit"
} >"$out/nopicture.script"
"$religion" --headless --seed 1 --content "$out/nopicture_disc" --profile "$out/nopicture.ini" \
    --script "$out/nopicture.script" >"$out/nopicture.out" 2>"$out/nopicture.err" ||
    fail "nopicture: exit status $?: $(cat "$out/nopicture.err")"
expect nopicture 1 '"picture":"0x0"' "the slide's picture is missing"
expect_focus nopicture 1 page

# With the pointer moved, the screen is what it was before any key.
{
    echo "key Escape"
    echo "move 5 5"
    echo "screenshot $out/mouse_before.png"
    printf 'key Tab\nkey Tab\n'
    echo "screenshot $out/ring.png"
    echo "move 6 6"
    echo "state"
    echo "screenshot $out/mouse_after.png"
    echo "quit"
} >"$out/mouse.script"
run mouse
cmp -s "$out/mouse_before.png" "$out/ring.png" && fail "mouse: no ring after Tab"
cmp -s "$out/mouse_before.png" "$out/mouse_after.png" || fail "mouse: the ring left a trace"
line mouse 1 | grep -q '"focus"' && fail "mouse: the state names a focus with the ring hidden"

finish "keyboard focus"
