#!/usr/bin/env bash
# The keys on the title's screens, headless on the sample disc: Escape and
# Backspace going back or closing the open panel, F10 and the tool box, the
# glossary's pane and links, the quiz's letters, a page pane's scrolling, a
# video's position bar and Enter in the trail editor.
# Usage: keys_test.sh religion religion_testbed disc outdir
set -u
religion=$(realpath "$1")
testbed=$(realpath "$2")
disc=$(realpath "$3")
source "$(dirname "$0")/lib.sh"
fresh_out "$4"
# run NAME [FIRST-SCREEN]: the script $out/NAME.script, on the test build at
# FIRST-SCREEN, or on the program itself from its intro; $lines holds the
# state lines.
run() {
    local status
    if [ -n "${2:-}" ]; then
        lines=$("$testbed" --headless --content "$disc" --profile "$out/$1.ini" --seed 11 \
            --first-screen "$2" --script "$out/$1.script" 2>"$out/$1.err")
    else
        lines=$("$religion" --headless --content "$disc" --profile "$out/$1.ini" \
            --script "$out/$1.script" 2>"$out/$1.err")
    fi
    status=$?
    [ $status -eq 0 ] || fail "$1: exit status $status: $(cat "$out/$1.err")"
}
differ() { # A B WHAT
    cmp -s "$out/$1" "$out/$2" && fail "$3: $1 and $2 are the same picture"
}

# --- Escape and Backspace from the intro through the main menu's areas, and
# F10: the strip opens at once, Escape folds it and gives the keys back.
cat >"$out/back.script" <<SCRIPT
key Escape
expect-screen CMainMenu
key Escape
key Backspace
state
press ASPECTS
expect-screen CAspectsMenu
key Escape
state
press QUIZ
expect-screen CQuizMenu
key Backspace
state
press INDEX
expect-screen CIndexContext
screenshot $out/index.png
key F10
state
screenshot $out/index_f10.png
key Escape
state
screenshot $out/index_closed.png
key Escape
state
press VISIT
key Menu
press TRAILSAVE
expect-screen CTrailSaveEdit
key Escape
state
quit
SCRIPT
run back
menu='"stack":["CIntroVideo","CMainMenu"]'
check menu-stays 1 "$menu"
check escape-back 2 "$menu"
check backspace-back 3 "$menu"
check f10 4 '"stack":["CIntroVideo","CMainMenu","CIndexContext"]' \
    '"toolbox":{"open":true,"step":6,"shown":["EXPORT","BACK","MENU","GLOSSARY","TRAILSAVE","INDEX"]}'
check f10-escape 5 '"stack":["CIntroVideo","CMainMenu","CIndexContext"]' \
    '"toolbox":{"open":false,"step":0,"shown":[]}'
check keys-given-back 6 "$menu"
check menu-key 7 '"stack":["CIntroVideo","CMainMenu","CVisitMenu"]' \
    '"toolbox":{"open":false'
differ index.png index_f10.png "f10"
cmp -s "$out/index.png" "$out/index_closed.png" || fail "f10-escape: the screen is not as it was"

# --- the panels: a chooser, the full picture, the sub-theme panel
cat >"$out/panels.script" <<SCRIPT
press CHRISTIANITY
press MATRIX
press WORSHIP
press COMPARE
expect-screen CAspectCompare
press RELIGION2
state
key Escape
state
press THEME
state
key Escape
state
key Escape
expect-screen CAspectMatrix
click 240 200
expect-screen CFullPic
key Escape
state
key Backspace
state
quit
SCRIPT
run panels CAspectsMenu
compare='"stack":["CAspectsMenu","CAspectMatrix","CAspectCompare"]'
check religion-panel 1 "$compare" '"religionPanel":2'
check religion-panel-closed 2 "$compare" '"religionPanel":null'
check theme-panel 3 '"themePanel":true'
check theme-panel-closed 4 "$compare" '"themePanel":false'
check full-picture-closed 5 '"stack":["CAspectsMenu","CAspectMatrix"]'
check matrix-back 6 '"stack":["CAspectsMenu"]'

cat >"$out/subtheme.script" <<SCRIPT
press GOD
state
key Escape
state
quit
SCRIPT
run subtheme CIssuesMatrix
check sub-theme-open 1 '"subThemePanel":{"issue":5'
check sub-theme-closed 2 '"stack":["CIssuesMatrix"]' '"subThemePanel":null'

# --- the glossary: its pane has the keys; Tab marks a link, Enter follows
# it into the definitions, Escape closes.
cat >"$out/glossary.script" <<SCRIPT
key F10
press GLOSSARY
state
screenshot $out/glossary.png
key PageDown
screenshot $out/glossary_down.png
key Home
key Tab
screenshot $out/glossary_tab.png
key Tab
screenshot $out/glossary_tab2.png
key Enter
state
key Shift+Tab
key Shift+Tab
key Shift+Tab
state
key Escape
state
quit
SCRIPT
run glossary CAspectsMenu
check glossary-open 1 '"modal":{"kind":"glossary","title":"Γλωσσάριο","text":"frames.html letters=letters.html defs=defs.html"}'
second=$(echo "$lines" | sed -n 2p | grep -o 'defs=defs.html#t[0-9]*')
[ -n "$second" ] && [ "$second" != "defs=defs.html#t1" ] ||
    fail "enter: not the second letter's terms: $(echo "$lines" | sed -n 2p)"
check shift-tab-to-ok 3 '"kind":"glossary"'
check glossary-closed 4 '"modal":null' '"stack":["CAspectsMenu"]'
differ glossary.png glossary_down.png "page-down"
differ glossary.png glossary_tab.png "tab"
differ glossary_tab.png glossary_tab2.png "second tab"

# --- the quiz: Latin and Greek letters, by key and typed, answer as the
# buttons do, each followed by its feedback.
cat >"$out/quiz.script" <<SCRIPT
press QUIZ
press 30
expect-screen CQuizQuest
state
key A
state
key Enter
state
type β
state
key Escape
state
key Γ
state
key Enter
type c
state
key Enter
state
quit
SCRIPT
run quiz CQuizMenu
field() { # NAME N: the quiz's field NAME in state line N
    echo "$lines" | sed -n "$2p" | grep -o "\"quiz\":{.*" | grep -o "\"$1\":\(-\?[0-9]*\|\"[^\"]*\"\)" |
        head -1 | cut -d: -f2- | tr -d '"'
}
feedback='"modal":{"kind":"quiz-feedback"'
check quiz-first 1 '"modal":null'
[ "$(field number 1)" = "1/30" ] || fail "quiz: first $(field number 1)"
check key-a 2 "$feedback"
[ "$(field number 3)" = "2/30" ] || fail "quiz: after A $(field number 3)"
check type-beta 4 "$feedback"
[ "$(field number 5)" = "3/30" ] || fail "quiz: after β $(field number 5)"
check key-gamma 6 "$feedback"
check type-c 7 "$feedback"
[ "$(field number 8)" = "5/30" ] || fail "quiz: after c $(field number 8)"
answered=$(field score_text 8)
[ "${answered#*/}" = "4" ] || fail "quiz: four letters answered $answered"
# Each feedback is the one its letter earns ("correct" counts from 0).
for step in 2:0 4:1 6:2 7:2; do
    n=${step%%:*}
    chosen=${step#*:}
    if [ "$(field correct "$n")" = "$chosen" ]; then want='"text":"Σωστό ! "'; else want='"text":"Λάθος!     "'; fi
    check "feedback-$n" "$n" "$want"
done

# --- the strip opened by F10 looks as the pointer leaves it open, but for the
# focus ring round its first button
cat >"$out/f10.script" <<SCRIPT
key F10
state
screenshot $out/f10.png
quit
SCRIPT
run f10 CAspectsMenu
check f10-focus 1 '"focus":"BACK"'
cat >"$out/hover.script" <<SCRIPT
move 50 460
wait 1800
screenshot $out/hover.png
quit
SCRIPT
run hover CAspectsMenu
# The two may differ only inside one button of the strip (the ring), and must.
box=$(python3 "$(dirname "$0")/../support/png_diff_box.py" "$out/f10.png" "$out/hover.png")
read -r x0 y0 x1 y1 <<<"$box"
if [ "$box" = none ] || [ "$y0" -lt 430 ] || [ $((x1 - x0)) -gt 100 ] || [ $((y1 - y0)) -gt 40 ]; then
    fail "f10: the strip differs from the pointer's other than by the ring round one button ($box)"
fi

# --- a page pane takes the keys once clicked, and a video's position bar
cat >"$out/pane.script" <<SCRIPT
press TOGGLE_TEXT_MID
click 400 200
state
key Down
state
screenshot $out/pane_down.png
key PageDown
state
key Home
state
screenshot $out/pane_home.png
press TOGGLE_VIDEO_MID
click 191 410
wait 1000
state
key Space
state
key Right
state
key Left
state
key Space
wait 500
state
quit
SCRIPT
run pane CAspectsMenu
check pane-top 1 '"pageScroll":{"x":0,"y":0}'
check pane-line 2 '"pageScroll":{"x":0,"y":20}'
check pane-page 3 '"pageScroll":{"x":0,"y":174}'
check pane-home 4 '"pageScroll":{"x":0,"y":0}'
differ pane_down.png pane_home.png "pane"
# The overview is two seconds long: the seeks stop at its ends.
check bar-playing 5 '"playing":true' 'aswoover.avi","mode":"playing","position":1000'
check bar-space 6 '"playing":false' 'aswoover.avi","mode":"stopped","position":1000'
check bar-right 7 '"playing":false' 'aswoover.avi","mode":"stopped","position":2000'
check bar-left 8 '"playing":false' 'aswoover.avi","mode":"stopped","position":0'
check bar-space-again 9 '"playing":true' 'aswoover.avi","mode":"playing","position":500'

# --- Enter in the trail editor views the selected item (none: nothing)
cat >"$out/trail.script" <<SCRIPT
press CHRISTIANITY
press MATRIX
press SLIDERIGHT
key F10
press TRAILSAVE
expect-screen CTrailSaveEdit
key Enter
state
press ADD
key Enter
state
key Escape
state
quit
SCRIPT
run trail CAspectsMenu
editor='"stack":["CAspectsMenu","CAspectMatrix","CTrailSaveEdit"]'
check empty-enter 1 "$editor" '"trail":[]'
check enter-views 2 '"stack":["CAspectsMenu","CAspectMatrix","CTrailSaveEdit","CTrailSaveView"]' \
    '"trail":[{"slide":"ASCHGE02"'
check viewer-escape 3 "$editor"
# --- a dialog gives the keyboard back where it was, and says so: the
# glossary opened from the F10 strip, the trail editor's help.
cat >"$out/dialog_focus.script" <<SCRIPT
press CHRISTIANITY
press MATRIX
key F10
key Tab
key Tab
key Tab
key Enter
state
key Escape
state
key Tab
key Enter
expect-screen CTrailSaveEdit
key Tab
key Tab
key Enter
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Tab
key Enter
state
key Escape
state
quit
SCRIPT
lines=$("$testbed" --headless --content "$disc" --profile "$out/dialog_focus.ini" --speech \
    --first-screen CAspectsMenu --script "$out/dialog_focus.script" 2>"$out/dialog_focus.err") ||
    fail "dialog_focus: $(cat "$out/dialog_focus.err")"
check glossary-open 1 '"modal":{"kind":"glossary"'
check glossary-closed 2 '"modal":null' '"focus":"GLOSSARY"' '"Γλωσσάριο"]'
check help-open 3 '"modal":{"kind":"help"'
check help-closed 4 '"modal":null' '"focus":"HELP"' '"Βοήθεια"]'
finish "keys"
