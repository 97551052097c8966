#!/usr/bin/env bash
# The quiz screens headless on the sample disc with a fixed seed: a quiz of 30
# questions over all religions answered through its feedback dialogs up to
# the score, clicks while a dialog is open, and the pools of the tests on
# religions 3, 4 and 9. Usage: quiz_test.sh religion_testbed disc outdir
set -u
testbed=$1
disc=$2
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
run() { # script
    "$testbed" --headless --content "$disc" --profile "$out/profile.ini" --seed 11 \
        --first-screen CQuizMenu --script "$1" 2>"$out/err"
}
field() { # name line: a number or a quoted text of the line's quiz
    echo "$2" | grep -o "\"quiz\":{.*" | grep -o "\"$1\":\(-\?[0-9]*\|[a-z]*\|\"[^\"]*\"\)" | head -1 | cut -d: -f2- | tr -d '"'
}
list() { # line: the quiz's question list, one number a line
    echo "$1" | grep -o '"list":\[[0-9,]*\]' | grep -o '[0-9][0-9]*'
}
# The tool box's BACK: rest on the tab until the strip is open.
back() { printf 'move 60 460\nwait 600\nwait 1300\npress BACK\n'; }

# A quiz of 30: answer A every time; the first answer also tries B while
# its dialog is open.
{
    echo "expect-screen CQuizMenu"
    echo "screenshot $out/menu.png"
    echo "press QUIZ"
    echo "press 30"
    echo "expect-screen CQuizQuest"
    echo "screenshot $out/question.png"
    for i in $(seq 1 30); do
        echo "state"
        echo "press A_POS"
        if [ "$i" -eq 1 ]; then
            echo "screenshot $out/feedback.png"
            echo "click 462 225"
            echo "click 462 290"
            echo "state"
        fi
        echo "press OK"
    done
    echo "state"
    echo "screenshot $out/result.png"
    echo "key Enter"
    echo "expect-screen CQuizMenu"
    echo "state"
    echo "quit"
} >"$out/quiz30.script"
lines=$(run "$out/quiz30.script")
status=$?
[ $status -eq 0 ] || fail "quiz30: exit status $status: $(cat "$out/err")"
first=$(echo "$lines" | sed -n 1p)
[ "$(field number "$first")" = "1/30" ] || fail "quiz30: first number $(field number "$first")"
[ "$(field score_text "$first")" = "0/0" ] || fail "quiz30: first score $(field score_text "$first")"
[ "$(list "$first" | wc -l)" -eq 30 ] || fail "quiz30: list $(list "$first" | tr '\n' ' ')"
[ "$(list "$first" | sort -n | uniq | wc -l)" -eq 30 ] || fail "quiz30: repeats in $(list "$first" | tr '\n' ' ')"
[ "$(list "$first" | sort -n | tail -1)" -le 40 ] || fail "quiz30: beyond the pool"
busy=$(echo "$lines" | sed -n 2p)
echo "$busy" | grep -q '"modal":{"kind":"quiz-feedback"' || fail "quiz30: no feedback dialog: $busy"
[ "$(field busy "$busy")" = "true" ] || fail "quiz30: not busy under the dialog"
[ "$(field current "$busy")" = "1" ] || fail "quiz30: a click under the dialog moved on"
[ "$(field score_text "$busy")" = "0/0" ] || fail "quiz30: a click under the dialog counted"
# Each question: its number, religion and where the right answer stood.
score=0
asked=""
n=0
while IFS= read -r line; do
    echo "$line" | grep -q '"quiz":' || continue
    [ "$(field busy "$line")" = "false" ] || continue
    [ "$(field current "$line")" -le 30 ] || continue
    n=$((n + 1))
    q=$(field question "$line")
    r=$(field questionReligion "$line")
    [ "$(field current "$line")" = "$n" ] || fail "quiz30: question $n shows $(field number "$line")"
    [ "$(field score_text "$line")" = "$score/$((n - 1))" ] || fail "quiz30: score at $n: $(field score_text "$line")"
    if [ "$r" -eq 9 ] && [ "$q" -gt 25 ]; then fail "quiz30: question $q from religion 9"; fi
    [ "$r" -ge 1 ] && [ "$r" -le 9 ] || fail "quiz30: religion $r"
    [ "$(field correct "$line")" = "0" ] && score=$((score + 1))
    asked="$asked $q"
done <<<"$lines"
[ "$n" -eq 30 ] || fail "quiz30: $n questions seen"
[ "$(echo $asked | tr ' ' '\n' | sort -n | uniq | wc -l)" -eq 30 ] || fail "quiz30: asked $asked"
end=$(echo "$lines" | grep '"kind":"message"' | head -1)
echo "$end" | grep -q "\"text\":\"Η βαθμολογία σας είναι $score σωστά από 30\"" ||
    fail "quiz30: result for $score: $end"
echo "$lines" | tail -1 | grep -q '"stack":\["CQuizMenu"\],"modal":null' || fail "quiz30: not back on the menu"

# Tests on one religion draw 20 of its own questions from its pool.
{
    echo "press TEST"
    echo "screenshot $out/religions.png"
    for name in SIKHISM BUDDHISM TESTREL CHRISTIANITY; do
        echo "press $name"
        echo "expect-screen CQuizQuest"
        echo "state"
        back
        echo "expect-screen CQuizMenu"
    done
    echo "quit"
} >"$out/tests.script"
lines=$(run "$out/tests.script")
status=$?
[ $status -eq 0 ] || fail "tests: exit status $status: $(cat "$out/err")"
i=0
for expect in "3 50" "4 39" "9 25" "1 40"; do
    i=$((i + 1))
    set -- $expect
    line=$(echo "$lines" | sed -n "${i}p")
    [ "$(field mode "$line")" = "1" ] && [ "$(field religion "$line")" = "$1" ] ||
        fail "test $1: set-up $(echo "$line" | grep -o '"quiz":{[^[]*')"
    [ "$(field questionReligion "$line")" = "$1" ] || fail "test $1: asked from $(field file "$line")"
    [ "$(field number "$line")" = "1/20" ] || fail "test $1: number $(field number "$line")"
    numbers=$(list "$line")
    [ "$(echo "$numbers" | sort -n | uniq | wc -l)" -eq 20 ] || fail "test $1: list $numbers"
    top=$(echo "$numbers" | sort -n | tail -1)
    [ "$top" -le "$2" ] || fail "test $1: question $top beyond the pool of $2"
    # 20 of 50 all at or below 40 would be most unlikely: the pool is 50.
    if [ "$1" -eq 3 ] && [ "$top" -le 40 ]; then fail "test 3: nothing above 40 in $numbers"; fi
done

finish "quiz"
