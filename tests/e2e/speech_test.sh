#!/usr/bin/env bash
# What the title says, read from the state line's "spoken" list in headless
# runs: screen titles as screens come on view, the slide's place and title
# when paging, quiz questions with their answers, feedback and message boxes,
# the page on view with F5, F6 and Escape, Ctrl+Alt+S and the settings that
# turn speech on. Usage: speech_test.sh religion_testbed disc outdir
set -u
testbed=$1
disc=$2
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
run() { # first-screen script [options...]
    local first=$1 script=$2
    shift 2
    "$testbed" --headless --content "$disc" --profile "$out/profile.ini" --seed 11 \
        --first-screen "$first" --script "$script" "$@" 2>"$out/err"
}
# spoken N: the "spoken" list of state line N of $lines.
spoken() { echo "$lines" | sed -n "${1}p" | grep -o '"spoken":\[.*\]' ; }
# last N: the newest utterance of state line N, as JSON text.
last() { spoken "$1" | sed 's/.*,"\(.*\)"\]$/\1/; s/^"spoken":\["\(.*\)"\]$/\1/'; }
expect_last() { # what N text
    [ "$(last "$2")" = "$3" ] || fail "$1: line $2 said last «$(last "$2")», not «$3»"
}

# The menus, a matrix paged, its page read with F5, F6, speech turned off and
# on again with Ctrl+Alt+S.
cat >"$out/matrix.script" <<SCRIPT
state
press ASPECTS
expect-screen CAspectsMenu
state
press CHRISTIANITY
press MATRIX
expect-screen CAspectMatrix
state
press SLIDERIGHT
state
key F5
state
key F6
state
key Ctrl+Alt+S
state
press SLIDERIGHT
key F5
state
key Ctrl+Alt+S
state
key Escape
state
quit
SCRIPT
lines=$(run CMainMenu "$out/matrix.script" --speech)
[ $? -eq 0 ] || fail "matrix: exit status: $(cat "$out/err")"
expect_last menu 1 'Οι θρησκείες του κόσμου'
expect_last aspects 2 'Όψεις των θρησκειών'
expect_last matrix 3 'Θρησκείες και θέματα\n1 από 3, Γενικά: Χριστιανισμός 1'
expect_last paged 4 '2 από 3, Γενικά: Χριστιανισμός 2'
# The slide's page: its heading, then its paragraphs, in order.
check f5-page 5 '"Γενικά: Χριστιανισμός 2\nΜια πρώτη γνωριμία με τις βασικές ιδέες' \
    'Ιησού. Γεννήθηκε στη Μέση Ανατολή' 'Ιερό κείμενο\nη Βίβλος'
check f5-still-on 5 '"speech":{"on":true,"stops":0}'
check f6-stops 6 '"speech":{"on":true,"stops":1}'
expect_last toggled-off 7 'Ομιλία ανενεργή'
check toggled-off 7 '"speech":{"on":false,"stops":2}'
# Off: neither paging nor F5 says anything.
[ "$(spoken 8)" = "$(spoken 7)" ] || fail "off: said $(spoken 8)"
expect_last toggled-on 9 'Ομιλία ενεργή'
check toggled-on 9 '"on":true'
# Escape stops the voice and still does its own job: with no panel open on the
# matrix, it goes back, and the screen it comes back to is named.
check escape-stops 10 '"speech":{"on":true,"stops":3}' '"stack":["CMainMenu","CAspectsMenu"],'
expect_last escape-stops 10 'Όψεις των θρησκειών'

# A quiz: the question with its three answers as the screen comes on view,
# the feedback, the next question, and the score's message box.
{
    echo "press QUIZ"
    echo "press 10"
    echo "state"
    echo "press A_POS"
    echo "state"
    echo "press OK"
    echo "state"
    for i in $(seq 2 10); do
        echo "press A_POS"
        echo "press OK"
    done
    echo "state"
    echo "key Enter"
    echo "state"
    echo "quit"
} >"$out/quiz.script"
lines=$(run CQuizMenu "$out/quiz.script" --speech)
[ $? -eq 0 ] || fail "quiz: exit status: $(cat "$out/err")"
expect_last question 1 'Ερώτηση\nΠοιος είναι ο τόπος λατρείας της δοκιμαστικής θρησκείας;\nΑ: η αίθουσα δοκιμών\nΒ: η εκκλησία\nΓ: το τζαμί'
check feedback 2 '"kind":"quiz-feedback"'
expect_last feedback 2 'Σωστό !'
expect_last next-question 3 'Ποια είναι μια σημαντική γιορτή του Σιχισμού;\nΑ: τα γενέθλια του Κομφούκιου\nΒ: το Βεσάκ\nΓ: το Βαϊσάκι'
check score 4 '"kind":"message"' '"text":"Η βαθμολογία σας είναι 5 σωστά από 10"'
expect_last score 4 'Η βαθμολογία σας είναι 5 σωστά από 10'
expect_last back-to-menu 5 'Κουίζ'

# On and off by the settings: off by default, [Access] Speech=yes turns it
# on, --no-speech wins over it.
printf 'state\nquit\n' >"$out/one.script"
lines=$(run CMainMenu "$out/one.script")
check default-off 1 '"spoken":[]' '"on":false'
printf '[Access]\nSpeech=yes\n' >"$out/profile.ini"
lines=$(run CMainMenu "$out/one.script")
check profile-on 1 '"spoken":["Οι θρησκείες του κόσμου"]' '"on":true'
lines=$(run CMainMenu "$out/one.script" --no-speech)
check option-wins 1 '"spoken":[]' '"on":false'
printf '[Access]\nSpeech=maybe\n' >"$out/profile.ini"
lines=$(run CMainMenu "$out/one.script")
check bad-setting 1 '"spoken":[]'
grep -qF '[Access] Speech=maybe is not yes or no; ignored' "$out/err" ||
    fail "bad-setting: no warning: $(cat "$out/err")"

finish speech
