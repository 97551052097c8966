#!/usr/bin/env bash
# The headless tour: the real program on the sample disc, in virtual time,
# through every screen, with a screenshot of each into OUTDIR. The test build
# shows the personal view, which the program opens only from the issues matrix
# (visited too, with its comparison, once the program has them).
# The disc is a folder or a disc image (.iso, .cue, .nrg).
# Usage: tour.sh religion religion_testbed disc outdir
set -u
# The pictures show the windows' own texts in English on every machine.
export LANGUAGE=en
religion=$1
testbed=$2
if [ -f "$3" ]; then
    disc=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
else
    disc=$(cd "$3" && pwd)
fi
mkdir -p "$4"
out=$(cd "$4" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run PROGRAM SCRIPT [options...]: a headless run; stops the tour on failure.
run() {
    local program=$1 script=$2
    shift 2
    if ! "$program" --headless --content "$disc" --profile "$work/profile.ini" \
        --script "$script" "$@" >"$work/out" 2>"$work/err"; then
        echo "tour: $(basename "$script") failed: $(cat "$work/err")" >&2
        exit 1
    fi
}

# The tool box slides up when the pointer rests at the bottom of the screen;
# a button the pointer left holds it until the next move.
toolbox() {
    echo "move 5 5"
    echo "move 60 460"
    echo "move 61 460"
    echo "wait 2000"
}
menu() {
    toolbox
    echo "press MENU"
    echo "expect-screen CMainMenu"
    echo "move 5 5"
}

# Whether a path of presses from the main menu reaches a screen: the issues
# matrix and its comparison may still be missing (the menu then refuses with a
# message), and the personal view is reached from the issues matrix.
reaches() { # screen button...
    local screen=$1
    shift
    { echo "key Escape"; printf 'press %s\n' "$@"; echo "state"; } >"$work/probe.script"
    "$religion" --headless --content "$disc" --profile "$work/probe.ini" \
        --script "$work/probe.script" >"$work/probe.out" 2>/dev/null &&
        grep -qF "\"$screen\"],\"modal\":null" "$work/probe.out"
}
issues=0 issue_compare=0 issue_pview=0
if reaches CIssuesMatrix CONTEMP; then
    issues=1
    reaches CIssueCompare CONTEMP COMPARE && issue_compare=1
    reaches CPView CONTEMP PVIEW && issue_pview=1
fi

{
    echo "wait 1000"
    echo "screenshot $out/intro.png"
    echo "wait 4000"
    echo "expect-screen CMainMenu"
    echo "move 5 5"
    echo "screenshot $out/main_menu.png"

    # The aspects screen in both views, its matrix, a comparison, a full
    # picture, the glossary and the tool box over the matrix, the trail.
    echo "press ASPECTS"
    echo "expect-screen CAspectsMenu"
    echo "press CHRISTIANITY"
    echo "wait 500"
    echo "screenshot $out/aspects_video.png"
    echo "press TOGGLE_TEXT_MID"
    echo "wait 500"
    echo "screenshot $out/aspects_text.png"
    echo "press TOGGLE_VIDEO_MID"
    echo "press MATRIX"
    echo "expect-screen CAspectMatrix"
    echo "press SLIDERIGHT"
    echo "move 5 5"
    echo "screenshot $out/aspect_matrix.png"
    echo "press COMPARE"
    echo "expect-screen CAspectCompare"
    echo "press RELIGION1"
    echo "wait 200"
    echo "screenshot $out/comparison.png"
    echo "press ISLAM"
    echo "wait 200"
    toolbox
    echo "press BACK"
    echo "expect-screen CAspectMatrix"
    echo "click 240 200"
    echo "expect-screen CFullPic"
    echo "screenshot $out/full_picture.png"
    echo "click 320 240"
    echo "expect-screen CAspectMatrix"
    toolbox
    echo "screenshot $out/toolbox.png"
    echo "press GLOSSARY"
    echo "wait 200"
    echo "screenshot $out/glossary.png"
    echo "press OK"
    toolbox
    echo "press TRAILSAVE"
    echo "expect-screen CTrailSaveEdit"
    echo "press ADD"
    echo "screenshot $out/trail_editor.png"
    echo "press VIEW"
    echo "expect-screen CTrailSaveView"
    echo "wait 500"
    echo "screenshot $out/trail_viewer.png"
    menu

    if [ $issues -eq 1 ]; then
        echo "press CONTEMP"
        echo "expect-screen CIssuesMatrix"
        echo "wait 500"
        echo "screenshot $out/issues_matrix.png"
        if [ $issue_pview -eq 1 ]; then
            echo "press PVIEW"
            echo "expect-screen CPView"
            echo "wait 1000"
            echo "screenshot $out/issue_personal_view.png"
            toolbox
            echo "press BACK"
            echo "expect-screen CIssuesMatrix"
        fi
        if [ $issue_compare -eq 1 ]; then
            echo "press COMPARE"
            echo "expect-screen CIssueCompare"
            echo "wait 500"
            echo "screenshot $out/issue_compare.png"
        fi
        menu
    fi

    echo "press VISIT"
    echo "expect-screen CVisitMenu"
    echo "screenshot $out/visits_menu.png"
    echo "press ISLAM"
    echo "expect-screen CVisit"
    echo "wait 1000"
    echo "screenshot $out/visit.png"
    menu

    echo "press QUIZ"
    echo "expect-screen CQuizMenu"
    echo "screenshot $out/quiz_menu.png"
    echo "press QUIZ"
    echo "press 30"
    echo "expect-screen CQuizQuest"
    echo "screenshot $out/quiz_question.png"
    echo "press B_POS"
    echo "screenshot $out/quiz_feedback.png"
    echo "press OK"
    menu

    echo "press INDEX"
    echo "expect-screen CIndexContext"
    # An entry chosen in each list: its topics, then where a topic leads.
    echo "click 100 61"
    echo "click 400 61"
    echo "move 5 5"
    echo "screenshot $out/index.png"
    menu

    echo "press TUTORIAL"
    echo "expect-screen CTutorial"
    echo "wait 3000"
    echo "screenshot $out/tutorial.png"
    echo "quit"
} >"$work/tour.script"
# A fixed seed: the same questions, so the pictures change only with the program.
run "$religion" "$work/tour.script" --seed 1

# The personal view, on the first issue, its recording playing.
printf '%s\n' "click 320 30" "expect-screen CPView" "click 250 408" "wait 1000" \
    "screenshot $out/personal_view.png" "quit" >"$work/pview.script"
run "$testbed" "$work/pview.script" --first-screen CPViewTestbed

# The frame's system menu over the main menu (Alt+Space), and the about box
# that its last item opens.
printf '%s\n' "key Escape" "expect-screen CMainMenu" "move 5 5" "key Alt+Space" \
    "screenshot $out/system_menu.png" "press About..." "screenshot $out/about.png" "press OK" \
    "quit" >"$work/about.script"
run "$religion" "$work/about.script"

echo "tour: $(ls "$out"/*.png | wc -l) screenshots in $out"
