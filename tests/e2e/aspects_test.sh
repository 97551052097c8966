#!/usr/bin/env bash
# The aspects screens headless on the sample disc: the aspects screen, the
# matrix with its slide list and full picture, the comparison with its
# panels, and the chooser panels of the issues screens on a test screen.
# Usage: aspects_test.sh religion_testbed disc outdir
set -u
testbed=$1
disc=$2
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
run() { # first-screen script
    "$testbed" --headless --content "$disc" --profile "$out/profile.ini" \
        --first-screen "$1" --script "$2" 2>"$out/err"
}
# Pulls the tool box open and presses BACK.
back='move 60 460
wait 700
press BACK'

# --- the aspects screen
cat >"$out/menu.script" <<SCRIPT
expect-screen CAspectsMenu
state
screenshot $out/menu_video.png
press CHRISTIANITY
state
press CHRISTIANITY
state
press GENERAL
state
press TOGGLE_TEXT_MID
state
screenshot $out/menu_text.png
press TOGGLE_VIDEO_MID
state
press CHRISTIANITY
press MATRIX
expect-screen CAspectMatrix
press ISLAM
state
$back
expect-screen CAspectsMenu
state
quit
SCRIPT
lines=$(run CAspectsMenu "$out/menu.script")
[ $? -eq 0 ] || fail "menu: exit status: $(cat "$out/err")"
# opens in the video view, the overview standing still, the page published
check opening 1 '"textView":false' '"video":true' '"bar":true' '"playing":false' \
    '"currentPageName":"ASWOover.html"' 'aswoover.avi","mode":"stopped"' '"disabled":[0]'
# the video view publishes the page of the religion on view
check religion 2 '"religion":1,' '"loads":3' 'aschover.avi' '"disabled":[1]' \
    '"currentPageName":"ASCHover.html"'
check same-religion 3 '"religion":1,' '"loads":3' '"disabled":[1]' '"currentPageName":"ASCHover.html"'
check general 4 '"religion":0,' '"loads":4' 'aswoover.avi' '"disabled":[0]' \
    '"currentPageName":"ASWOover.html"'
check text-view 5 '"textView":true' '"page":true' '"video":false' '"bar":false' \
    '"currentPageName":"ASWOover.html"'
check toggled-twice 6 '"textView":false' '"video":true' '"bar":true' 'aswoover.avi'
check matrix-changed 7 '"stack":["CAspectsMenu","CAspectMatrix"]' '"religion":8,'
check back 8 '"stack":["CAspectsMenu"]' '"religion":1,' '"currentPageName":"ASCHover.html"' \
    'aschover.avi' '"disabled":[1]' '"textView":false' '"bar":true'

# --- the matrix
cat >"$out/matrix.script" <<SCRIPT
press CHRISTIANITY
press MATRIX
state
screenshot $out/matrix_upright.png
press SLIDELEFT
state
press SLIDERIGHT
press SLIDERIGHT
state
screenshot $out/matrix_landscape.png
press SLIDERIGHT
state
press WORSHIP
state
press SLIDERIGHT
press JUDAISM
state
press SLIDERIGHT
press SELECT
state
screenshot $out/matrix_list.png
key Escape
state
press SELECT
dblclick 200 163
state
press COMPARE
expect-screen CAspectCompare
press RELIGION1
press ISLAM
press THEME
press FESTIVALS
wait 10
$back
expect-screen CAspectMatrix
state
click 240 200
expect-screen CFullPic
screenshot $out/full_picture.png
state
quit
SCRIPT
lines=$(run CAspectsMenu "$out/matrix.script")
[ $? -eq 0 ] || fail "matrix: exit status: $(cat "$out/err")"
# slide 1 of Christianity's general theme is square: the upright rectangles
check square 1 '"slide":1,' '"shows":1' '"landscape":false' '"imageRect":[145,115,335,345]' \
    '"currentSlideName":"ASCHGE01"' '"currentPageName":"ASCHGE01.html"' '"select":"1 από 3"'
check left-on-first 2 '"slide":1,' '"shows":1'
check right 3 '"slide":3,' '"shows":3' '"currentSlideNumber":3'
check right-on-last 4 '"slide":3,' '"shows":3'
check theme-restarts 5 '"theme":1,' '"slide":1,' '"shows":4' '"slideCount":12' \
    '"currentSlideName":"ASCHWO01"'
check religion-restarts 6 '"religion":2,' '"slide":1,' '"currentSlideName":"ASJUWO01"'
check list 7 '"kind":"slides"' '"title":"Επιλογή Διαφάνειας"' '"text":"entry 1\n' '"slide":2,'
check cancel 8 '"modal":null' '"slide":2,' '"currentSlideNumber":2'
check double-click 9 '"modal":null' '"slide":1,' '"shows":8' '"currentSlideName":"ASJUWO01"'
check compare-closed 10 '"stack":["CAspectsMenu","CAspectMatrix"]' '"religion":2,"religion2":0,"theme":1,' \
    '"slide":1,' '"currentSlideName":"ASJUWO01"'
check full-picture 11 '"stack":["CAspectsMenu","CAspectMatrix","CFullPic"]'

# --- the comparison
cat >"$out/compare.script" <<SCRIPT
press CHRISTIANITY
press MATRIX
press WORSHIP
press COMPARE
expect-screen CAspectCompare
state
press RIGHT1
press RIGHT2
state
press RELIGION2
press ISLAM2
wait 10
state
press RIGHT2
press THEME
state
screenshot $out/compare_theme.png
press FESTIVALS
wait 10
state
press PIC1
state
screenshot $out/compare_picture.png
press TEXT1
state
click 100 200
state
press RELIGION2
press RELIGION1
state
press THEME
# the first move leaves the THEME button, which tracked the pointer
move 320 430
move 322 432
state
press PIC2
click 480 200
expect-screen CFullPic
quit
SCRIPT
lines=$(run CAspectsMenu "$out/compare.script")
[ $? -eq 0 ] || fail "compare: exit status: $(cat "$out/err")"
blank='"currentSlideName":"blank","currentSlideNumber":1,"currentPageName":""'
check compare-opens 1 '"religion":1,"religion2":0,"theme":1,' "$blank" '"panesMade":1' \
    '"choose":"1 από 12"'
check paged 2 '"slide":2,"slide2":2' "$blank" '"choose":"2 από 12"'
check religion-choice 3 '"religion2":8,' '"slide":2,"slide2":1' '"religionPanel":null' "$blank"
check panel-open 4 '"themePanel":true'
check theme-choice 5 '"theme":3,' '"slide":1,"slide2":1' '"themePanel":false' "$blank"
check to-picture 6 '{"showText":false,"paneExists":false,"panesMade":1' \
    '{"showText":true,"paneExists":true,"panesMade":1'
check to-text 7 '{"showText":true,"paneExists":true,"panesMade":2' \
    '{"showText":true,"paneExists":true,"panesMade":1' "$blank"
check click-on-text 8 '"stack":["CAspectsMenu","CAspectMatrix","CAspectCompare"]'
check religion1-closes 9 '"religionPanel":null'
check move-closes 10 '"themePanel":false'

# --- the issue, sub-theme and issue-form religion panels, and the issue slide list
cat >"$out/choosers.script" <<SCRIPT
click 50 50
press GOD
state
screenshot $out/subthemes.png
press BUT2
wait 10
state
click 50 50
press LIFESTYLE
press WAR
state
click 50 150
press JUDAISM2
wait 10
state
click 50 250
state
press OK_MID
state
quit
SCRIPT
lines=$(run CChooserTestbed "$out/choosers.script")
[ $? -eq 0 ] || fail "choosers: exit status: $(cat "$out/err")"
check god 1 '"issuePanel":true' '"subThemePanel":true' '"subThemeAt":[300,50]'
check but2 2 '"reports":[[1127,8]]' '"subThemePanel":false'
check war 3 '"reports":[[1127,8],[1127,0]]' '"subThemePanel":false' '"subThemeAt":[250,50]'
check judaism2 4 '[1125,2]]' '"religionPanel":false'
check issue-list 5 '"kind":"slides"' '"text":"entry 0\n'
check issue-list-ok 6 '"modal":null' '"slideList":1' '"chosenEntry":0'

# --- without Christianity's slide texts: no slides, an empty list whose OK keeps the slide
rm -rf "$out/disc"
cp -al "$disc" "$out/disc" 2>/dev/null || cp -r "$disc" "$out/disc"
rm -f "$out/disc/text/asch.txt"
cat >"$out/empty.script" <<SCRIPT
press CHRISTIANITY
press MATRIX
state
press SLIDERIGHT
press SELECT
state
press OK_MID
state
quit
SCRIPT
lines=$("$testbed" --headless --content "$out/disc" --profile "$out/profile.ini" \
    --first-screen CAspectsMenu --script "$out/empty.script" 2>"$out/err")
[ $? -eq 0 ] || fail "empty: exit status: $(cat "$out/err")"
check no-slides 1 '"slide":1,' '"slideCount":0' '"select":"1 από 0"' '"shows":1'
check empty-list 2 '"kind":"slides"' '"text":"entry -1"' '"shows":1'
check empty-ok 3 '"modal":null' '"slide":1,' '"shows":1'
rm -rf "$out/disc"

# --- a comparison opened again on a shorter series starts side 2 anew
cat >"$out/compare_again.script" <<SCRIPT
press CHRISTIANITY
press MATRIX
press WORSHIP
press COMPARE
press RELIGION2
press CHRISTIANITY2
wait 10
press RIGHT2
press RIGHT2
press RIGHT2
press RIGHT2
press RIGHT2
press RIGHT2
state
move 60 460
move 61 460
wait 700
press BACK
expect-screen CAspectMatrix
press BELIEF
press COMPARE
expect-screen CAspectCompare
state
quit
SCRIPT
lines=$(run CAspectsMenu "$out/compare_again.script")
[ $? -eq 0 ] || fail "compare-again: exit status: $(cat "$out/err")"
check side2-paged 1 '"religion2":1,' '"slide2":7' '"choose":"7 από 12"'
check compare-again 2 '"theme":2,' '"religion2":1,' '"slide":1,"slide2":1' \
    '"slideCount":2,"choose":"1 από 2"},{"showText":true,"paneExists":true,"panesMade":1,"refreshes":1,"slideCount":2,"choose":"1 από 2"}'

# --- the slide lists: without "dialog.cui" their stand-in buttons speak
# Greek; with an absurd "slides" count they list only the titles there are.
# (a disc of links: the slide texts of Christianity are copies, changed)
rm -rf "$out/odd"
disc_without_layout dialog.cui "$out/odd"
rm "$out/odd/text"
mkdir "$out/odd/text"
for f in "$disc"/text/*; do ln -s "$f" "$out/odd/text/"; done
for f in asch.txt cich.txt; do
    rm "$out/odd/text/$f"
    sed -e 's/^slides=[0-9]*/slides=2000000000/' "$disc/text/$f" >"$out/odd/text/$f"
done
# first screen, the steps to the list's button, the button, the titles listed
while IFS='|' read -r name first steps button titles; do
    printf '%s\n' "$steps" | tr '/' '\n' | sed 's/^ *//; s/ *$//' >"$out/$name.script"
    cat >>"$out/$name.script" <<SCRIPT
press $button
state
press Άκυρο
state
press $button
press Εντάξει
state
quit
SCRIPT
    lines=$(timeout 120 "$testbed" --headless --content "$out/odd" --profile "$out/profile.ini" \
        --first-screen "$first" --script "$out/$name.script" 2>"$out/err")
    [ $? -eq 0 ] || fail "$name: exit status: $(cat "$out/err")"
    listed=$(echo "$lines" | sed -n 1p | grep -o '"text":"[^"]*"' | sed 's/\\n/\n/g' | tail -n +2 | wc -l)
    [ "$listed" = "$titles" ] || fail "$name: $listed titles listed, not $titles: $(echo "$lines" | sed -n 1p)"
    check "$name-list" 1 '"kind":"slides"' '"text":"entry 0\n' '"slideCount":2000000000' \
        '2000000000"' 
    check "$name-cancel" 2 '"modal":null'
    check "$name-ok" 3 '"modal":null' '"slide":1,'
done <<'TABLE'
aspect-list|CAspectsMenu|press CHRISTIANITY / press MATRIX|SELECT|3
issue-list|CIssuesMatrix|press CHRISTIANITY|SELECT|2
issue-compare-list|CIssuesMatrix|press CHRISTIANITY / press COMPARE|CHOOSE1|2
TABLE
# kept for a look at the list: $out/odd

finish aspects
