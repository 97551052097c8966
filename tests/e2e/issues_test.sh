#!/usr/bin/env bash
# The contemporary issues headless on the sample disc: the issues matrix with
# its sub-theme panels, quotation page and personal view, and the issue
# comparison.
# Usage: issues_test.sh religion_testbed disc outdir
set -u
testbed=$1
disc=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
run() { # content first-screen script
    "$testbed" --headless --content "$1" --profile "$out/profile.ini" \
        --first-screen "$2" --script "$3" 2>"$out/err"
}
# Pulls the tool box open and presses BACK.
back='move 60 460
wait 700
press BACK'
pages="$disc/pages"

# --- the matrix: religions, issues, sub-themes, paging
cat >"$out/matrix.script" <<SCRIPT
expect-screen CIssuesMatrix
state
press CHRISTIANITY
state
press GOD
state
screenshot $out/god_panel.png
press BUT2
wait 10
state
screenshot $out/matrix.png
press SLIDERIGHT
state
press SLIDERIGHT
state
press WAR
press JUDAISM
state
press SLIDERIGHT
state
press SLIDERIGHT
state
press WAR_MID
state
press LIFESTYLE
press CRIME
state
press CHOOSE1
press CHOOSE2
state
press WAR
press SLIDERIGHT
press SELECT
state
dblclick 200 163
state
click 240 200
expect-screen CFullPic
state
quit
SCRIPT
lines=$(run "$disc" CIssuesMatrix "$out/matrix.script")
[ $? -eq 0 ] || fail "matrix: exit status: $(cat "$out/err")"
# the first picture always lays the screen out
check opening 1 '"stack":["CIssuesMatrix"]' '"panes":2' '"disabled":"[WORLD,WAR]"' \
    '"currentPageName":"CIWOWP.html"' '"select":"1 από 2"'
check religion 2 '"religion":1,' '"markedReligion":3' '"disabled":"[CHRISTIANITY,WAR]"' \
    '"currentSlideName":"CICHWP01"' '"viewAvailable":true' '"viewText":"viewWP"' \
    '"pviewEnabled":true' '"quoteEnabled":true'
# GOD re-marks by pictures (no button stays disabled) and waits for a sub-theme
check god-panel 3 '"issue":0,' '"markedIssue":5' '"disabled":"[CHRISTIANITY]"' \
    '"subThemePanel":{"issue":5,"at":[360,200]}' '"currentSlideName":"CICHWP01"'
check sub-theme 4 '"issue":8,' '"slide":1,' '"subThemePanel":null' '"currentSlideName":"CICHGS01"' \
    '"pviewEnabled":false'
check right 5 '"slide":2,' '"currentSlideName":"CICHGS02"' '"currentSlideNumber":1,' '"select":"2 από 2"'
check right-on-last 6 '"slide":2,' '"currentSlideName":"CICHGS02"'
# Judaism: one page whatever the slide, the count still pages
check judaism 7 '"religion":2,' '"issue":0,' '"slide":1,' '"currentSlideName":"CIJUWP"' \
    '"markedReligion":6' '"slideCount":2'
check judaism-paged 8 '"slide":2,' '"currentSlideName":"CIJUWP"' '"select":"2 από 2"'
check judaism-last 9 '"slide":2,' '"currentSlideName":"CIJUWP"'
# the marked button goes by the name of its picture
check war-again 10 '"issue":0,' '"slide":1,' '"markedIssue":0' '"currentSlideName":"CIJUWP"' \
    '"subThemePanel":null'
# another issue closes an open sub-theme panel
check crime-closes 11 '"issue":1,' '"markedIssue":1' '"subThemePanel":null' '"currentSlideName":"CIJUCP"'
check choose-inert 12 '"stack":["CIssuesMatrix"],"modal":null' '"religion":2,' '"issue":1,'
check slide-list 13 '"kind":"slides"' '"title":"Επιλογή Διαφάνειας"' '"text":"entry 1\n' '"slide":2,'
check slide-chosen 14 '"modal":null' '"slide":1,' '"select":"1 από 2"'
check full-picture 15 '"stack":["CIssuesMatrix","CFullPic"]'

# --- the quotation page and the personal view
cat >"$out/quote.script" <<SCRIPT
press CHRISTIANITY
press QUOTE
state
screenshot $out/quote.png
press QUOTE
state
press QUOTE
press SLIDERIGHT
state
press SLIDELEFT
press PVIEW
expect-screen CPView
state
screenshot $out/pview.png
$back
expect-screen CIssuesMatrix
state
quit
SCRIPT
lines=$(run "$disc" CIssuesMatrix "$out/quote.script")
[ $? -eq 0 ] || fail "quote: exit status: $(cat "$out/err")"
check quote-on 1 '"quoteShown":true' '"slideAvailable":0' '"quoteSlideName":"CICHWP01"' \
    '"currentSlideName":"QOCHWP"' "\"currentPageName\":\"$pages/quotes/qochwp.html\"" \
    "\"page\":\"$pages/quotes/qochwp.html\""
check quote-off 2 '"quoteShown":false' '"slideAvailable":1' '"currentSlideName":"CICHWP01"' \
    "\"currentPageName\":\"$pages/issues/cichwp01.html\"" \
    "\"page\":\"$pages/issues/cichwp01.html\""
check right-clears 3 '"quoteShown":false' '"slide":2,' '"slideAvailable":1' \
    '"currentSlideName":"CICHWP02"'
check pview 4 '"stack":["CIssuesMatrix","CPView"]' '"slideAvailable":0' '"view":"viewWP"' \
    "\"portrait\":\"$disc/data/personal/CHRISTIAN/CHRISTIAN.bmp\""
check back-from-pview 5 '"stack":["CIssuesMatrix"]' '"religion":1,' '"issue":0,' \
    '"currentSlideName":"CICHWP01"'

# --- created on a sub-theme: the index's GO to a slide of LIFESTYLE's third
fixture="$out/content"
cp -rs "$disc" "$fixture"
rm -f "$fixture/text/index.ind"
iconv -f utf-8 -t cp1253 >"$fixture/text/index.ind" <<'IND'
[index]
entries=1
[entry_1]
title="Τρόπος ζωής"
items=2
item1=ciCHLG_1,"Τρόπος ζωής"
item2=ciCHWP_2,"Πόλεμος 2"
IND
cat >"$out/index.script" <<SCRIPT
click 100 61
click 400 61
press GO
expect-screen CIssuesMatrix
state
quit
SCRIPT
lines=$(run "$fixture" CIndexContext "$out/index.script")
[ $? -eq 0 ] || fail "index: exit status: $(cat "$out/err")"
check created-on-sub-theme 1 '"stack":["CIndexContext","CIssuesMatrix"]' '"issue":13,' \
    '"markedIssue":6' '"disabled":"[CHRISTIANITY,LIFESTYLE]"' '"currentSlideName":"CICHLG01"'

# --- the comparison
cat >"$out/compare.script" <<SCRIPT
press CHRISTIANITY
press COMPARE
expect-screen CIssueCompare
state
press PIC2
press ISSUE
state
key Enter
state
press PIC1
press TEXT2
press RIGHT1
press RIGHT2
press ISSUE
state
screenshot $out/compare_issues.png
press GOD
state
screenshot $out/compare_sub_themes.png
press BUT2
wait 10
state
press ISSUE
press ISSUE
state
press RELIGION2
press JUDAISM2
wait 10
press PIC2
click 480 200
expect-screen CFullPic
state
click 300 300
expect-screen CIssueCompare
press RIGHT2
click 480 200
expect-screen CFullPic
state
click 300 300
expect-screen CIssueCompare
state
move 60 460
wait 600
wait 1300
press INDEX
expect-screen CIndexContext
click 100 61
click 400 80
press GO
expect-screen CIssuesMatrix
$back
expect-screen CIndexContext
click 70 352
expect-screen CIssueCompare
state
quit
SCRIPT
lines=$(run "$fixture" CIssuesMatrix "$out/compare.script")
[ $? -eq 0 ] || fail "compare: exit status: $(cat "$out/err")"
blank='"currentSlideName":"blank","currentSlideNumber":1,"currentPageName":""'
check compare-opens 1 '"stack":["CIssuesMatrix","CIssueCompare"]' '"religion":1,' "$blank" \
    '"issuePanel":false'
check message 2 '"modal":{"kind":"message"' 'Για να γίνει αλλαγή θέματος πρέπει να βρισκόμαστε σε προβολή κειμένου.' \
    '"issuePanel":false'
check message-closed 3 '"modal":null' '"issuePanel":false'
check panel-opens 4 '"issuePanel":true' '"subThemePanel":false' '"slide":2,"slide2":2'
check sub-themes 5 '"issuePanel":true' '"subThemePanel":true' '"issue":0,'
check sub-theme-chosen 6 '"issue":8,' '"slide":1,"slide2":1' '"issuePanel":false' '"subThemePanel":false'
check toggled-twice 7 '"issuePanel":false'
check full-picture 8 '"stack":["CIssuesMatrix","CIssueCompare","CFullPic"]'
check full-picture-paged 9 '"stack":["CIssuesMatrix","CIssueCompare","CFullPic"]'
check back 10 '"stack":["CIssuesMatrix","CIssueCompare"]' '"religion":1,"religion2":2,' '"issue":8,'
# the index's GO set the slide while the comparison was covered: it is kept,
# while the religions and the issue come back
check slides-kept 11 '"stack":["CIssuesMatrix","CIssueCompare"]' '"religion":1,"religion2":2,' \
    '"issue":8,' '"slide":2,"slide2":1' '"choose":"2 από 2"'

finish issues
