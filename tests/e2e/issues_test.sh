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
# GOD waits for a sub-theme: the issue, its mark and the slide stay
check god-panel 3 '"issue":0,' '"markedIssue":0' '"disabled":"[CHRISTIANITY,WAR]"' \
    '"subThemePanel":{"issue":5,"at":[360,200]}' '"currentSlideName":"CICHWP01"'
# the sub-theme re-marks by pictures (no button stays disabled)
check sub-theme 4 '"issue":8,' '"slide":1,' '"subThemePanel":null' '"currentSlideName":"CICHGS01"' \
    '"pviewEnabled":false' '"markedIssue":5' '"disabled":"[CHRISTIANITY]"'
check right 5 '"slide":2,' '"currentSlideName":"CICHGS02"' '"currentSlideNumber":2,' '"select":"2 από 2"'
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
# CHOOSE1 and CHOOSE2 have nothing to do here: they are disabled
check choose-inert 12 '"stack":["CIssuesMatrix"],"modal":null' '"religion":2,' '"issue":1,' \
    '"choose1Enabled":false' '"choose2Enabled":false'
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

# Pulls the tool box open past a button that holds the pointer, and presses BACK.
back2='move 60 460
move 61 460
wait 700
press BACK'

# --- back from the comparison: the matrix shows its own slide again
cat >"$out/back_slide.script" <<SCRIPT
press CHRISTIANITY
press SLIDERIGHT
press COMPARE
press ISSUE
press CRIME
wait 10
press RIGHT1
press RIGHT1
state
$back2
expect-screen CIssuesMatrix
state
quit
SCRIPT
lines=$(run "$disc" CIssuesMatrix "$out/back_slide.script")
[ $? -eq 0 ] || fail "back-slide: exit status: $(cat "$out/err")"
check paged-past-the-matrix 1 '"issue":1,' '"slide":3,' '"choose":"3 από 3"'
check back-keeps-slide 2 '"stack":["CIssuesMatrix"]' '"issue":0,' '"slide":2,' '"select":"2 από 2"' \
    '"currentSlideName":"CICHWP02"' '"currentSlideNumber":2,' '"picture":"180x180"'

# --- a comparison opened again on a shorter series starts each side anew
cat >"$out/compare_again.script" <<SCRIPT
press CHRISTIANITY
press CRIME
press COMPARE
press RELIGION2
press CHRISTIANITY2
wait 10
press RIGHT2
press RIGHT2
state
$back2
expect-screen CIssuesMatrix
press WAR
press COMPARE
expect-screen CIssueCompare
state
quit
SCRIPT
lines=$(run "$disc" CIssuesMatrix "$out/compare_again.script")
[ $? -eq 0 ] || fail "compare-again: exit status: $(cat "$out/err")"
check side2-paged 1 '"religion2":1,' '"slide2":3' '"choose":"3 από 3"'
check compare-again 2 '"issue":0,' '"religion2":1,' '"slide":1,"slide2":1' \
    '"slideCount":2,"choose":"1 από 2"},{"showText":true,"paneExists":true,"panesMade":1,"refreshes":1,"slideCount":2,"choose":"1 από 2"}'

# --- an issue with sub-themes waits for one: until then the slide on view,
# its caption and the mark stay, a click on the panel's background changes
# nothing, and the sub-theme chosen re-marks.
# issue button, a point on its panel's background, issue, first sub-theme, its slide
while read -r button x y issue first name; do
    cat >"$out/wait_$button.script" <<SCRIPT
press CHRISTIANITY
press SLIDERIGHT
press $button
state
click $x $y
state
press SLIDELEFT
state
press $button
press BUT1
wait 10
state
quit
SCRIPT
    lines=$(run "$disc" CIssuesMatrix "$out/wait_$button.script")
    [ $? -eq 0 ] || fail "$button: exit status: $(cat "$out/err")"
    check "$button-open" 1 '"issue":0,' '"slide":2,' '"select":"2 από 2"' '"markedIssue":0,' \
        '"disabled":"[CHRISTIANITY,WAR]"' "\"subThemePanel\":{\"issue\":$issue," \
        '"currentSlideName":"CICHWP02"'
    check "$button-closed" 2 '"subThemePanel":null' '"issue":0,' '"slide":2,' '"select":"2 από 2"' \
        '"markedIssue":0,' '"currentSlideName":"CICHWP02"'
    check "$button-left" 3 '"slide":1,' '"select":"1 από 2"' '"currentSlideName":"CICHWP01"'
    check "$button-chosen" 4 "\"issue\":$first," '"slide":1,' "\"markedIssue\":$issue," \
        '"disabled":"[CHRISTIANITY]"' "\"currentSlideName\":\"$name\""
done <<'TABLE'
GOD 362 202 5 7 CICHGN01
PREJUDICE 352 212 3 16 CICHPC01
SANCTITY 352 212 4 19 CICHSA01
LIFESTYLE 302 212 6 11 CICHLS01
TABLE

# --- a slide past the first goes into the trail under its own title
cat >"$out/trail.script" <<SCRIPT
press CHRISTIANITY
press SLIDERIGHT
state
move 60 460
move 61 460
wait 2000
press TRAILSAVE
expect-screen CTrailSaveEdit
press ADD
state
quit
SCRIPT
lines=$(run "$disc" CIssuesMatrix "$out/trail.script")
[ $? -eq 0 ] || fail "trail: exit status: $(cat "$out/err")"
check slide-2-published 1 '"currentSlideName":"CICHWP02"' '"currentSlideNumber":2,'
check slide-2-title 2 '"trail":[{"slide":"CICHWP02","title":"Πόλεμος και ειρήνη: Χριστιανισμός 2"}]'

# --- the tool box: a narrower tab and a wider strip on this screen
cat >"$out/toolbox.script" <<SCRIPT
state
move 120 460
move 121 460
wait 1200
state
move 60 460
move 61 460
wait 700
state
quit
SCRIPT
lines=$(run "$disc" CIssuesMatrix "$out/toolbox.script")
[ $? -eq 0 ] || fail "toolbox: exit status: $(cat "$out/err")"
check tab 1 '"toolbox":{"open":false' '"toolBoxRect":[2,445,110,476]'
check past-the-tab 2 '"toolbox":{"open":false' '"toolBoxRect":[2,445,110,476]'
check strip 3 '"toolbox":{"open":true' '"toolBoxRect":[2,445,641,476]'

# --- the comparison: a sub-theme panel left alone goes with the next move
cat >"$out/sub_theme_alone.script" <<SCRIPT
press CHRISTIANITY
press COMPARE
press ISSUE
press GOD
state
click 462 39
state
move 320 430
move 322 432
state
quit
SCRIPT
lines=$(run "$disc" CIssuesMatrix "$out/sub_theme_alone.script")
[ $? -eq 0 ] || fail "sub-theme-alone: exit status: $(cat "$out/err")"
check both-panels 1 '"issuePanel":true,"subThemePanel":true'
check issue-panel-closed 2 '"issuePanel":false,"subThemePanel":true'
check move-closes-sub-themes 3 '"issuePanel":false,"subThemePanel":false'

finish issues
