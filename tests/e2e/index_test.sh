#!/usr/bin/env bash
# The index screen headless: on the sample disc (a list that scrolls, its
# arrows and back button), on a small index of its own (entries that fit,
# GO and the slide references, an entry without items, blank titles) and
# without index.ind. Usage: index_test.sh religion_testbed disc outdir
set -u
testbed=$1
disc=$(cd "$2" && pwd)
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
run() { # content first-screen script
    "$testbed" --headless --content "$1" --profile "$out/profile.ini" --first-screen "$2" \
        --script "$3" 2>"$out/err"
}
# A value of the index's state: "entry", "entries.max", "items.blocks" ...
value() { # path line
    local obj=index key=$1
    if [[ $1 == *.* ]]; then obj=${1%%.*} key=${1#*.}; fi
    echo "$2" | grep -o '"index":{.*' | sed 's/"\(entries\|items\)":{[^}]*}/"\1":null/g' |
        if [ "$obj" = index ]; then cat; else echo "$2" | grep -o "\"$obj\":{[^}]*"; fi | head -1 |
        grep -o "\"$key\":\(-\?[0-9]*\|[a-z]*\|\"[^\"]*\"\)" | head -1 | cut -d: -f2- | tr -d '"'
}
selection() { echo "$1" | grep -o '"selection":{[^}]*}'; }
# Rows of the lists: blocks of 19 pixels from y 52; entries at x 100, items at x 400.
row() { echo $((52 + 19 * ($1 - 1) + 9)); }

# The sample disc: 26 entries scroll in steps of 19 with their arrows.
cat >"$out/sample.script" <<SCRIPT
state
screenshot $out/sample.png
move 298 320
screenshot $out/sample_arrow_hover.png
click 298 320
state
screenshot $out/sample_down.png
click 298 62
state
move 100 $(row 2)
screenshot $out/sample_hover.png
state
quit
SCRIPT
lines=$(run "$disc" CIndexContext "$out/sample.script")
status=$?
[ $status -eq 0 ] || fail "sample: exit status $status: $(cat "$out/err")"
l1=$(echo "$lines" | sed -n 1p)
content=$(value entries.content "$l1")
window=$(value entries.window "$l1")
[ "$(value entries.scroll "$l1")" = "true" ] || fail "sample: no scroll bar: $l1"
[ "$(value entries.max "$l1")" = "$(((content + 19 - window) / 19))" ] ||
    fail "sample: range 0 to $(value entries.max "$l1") for $content in $window"
[ "$(value title "$l1")" = "Δεν έχει γίνει επιλογή" ] || fail "sample: title $(value title "$l1")"
echo "$l1" | grep -q '"currentSlideName":"blank","currentSlideNumber":1,"currentPageName":""' ||
    fail "sample: published $l1"
cmp -s "$out/sample.png" "$out/sample_arrow_hover.png" && fail "sample: the arrow shows no hover look"
l2=$(echo "$lines" | sed -n 2p)
max=$(value entries.max "$l1")
want=$((window - content))
[ "$(value entries.pos "$l2")" = "$((15 < max ? 15 : max))" ] || fail "sample: thumb after down $(value entries.pos "$l2")"
[ "$(value entries.offset "$l2")" = "$((-window < want ? want : -window))" ] ||
    fail "sample: offset after down $(value entries.offset "$l2")"
l3=$(echo "$lines" | sed -n 3p)
[ "$(value entries.pos "$l3")" = "0" ] && [ "$(value entries.offset "$l3")" = "0" ] ||
    fail "sample: up did not go back to the top: $l3"
l4=$(echo "$lines" | sed -n 4p)
[ "$(value entries.hovered "$l4")" = "1" ] || fail "sample: hover $(value entries.hovered "$l4")"

# A small index: entries that fit, every kind of reference, an entry without
# items and titles of a single blank.
fixture="$out/content"
cp -rs "$disc" "$fixture"
rm -f "$fixture/text/index.ind"
iconv -f utf-8 -t cp1253 >"$fixture/text/index.ind" <<'IND'
[index]
entries=4
[entry_1]
title="Πρώτο"
items=3
item1=asCHWO_12,"Λατρεία 12"
item2=ciISWP_3,"Πόλεμος 3"
item3=ASCHWO_7,"Κεφαλαία 7"
[entry_2]
title="Χωρίς"
items=0
[entry_3]
title=" "
items=0
[entry_4]
title="Άλλο"
items=2
item1=xxCHWO_1,"Άλλο είδος"
item2=asCHWO_2," "
IND
# Back from a matrix through its tool box; a refused push is dismissed instead.
back='move 60 460
wait 800
press BACK
expect-screen CIndexContext'
cat >"$out/fixture.script" <<SCRIPT
state
screenshot $out/fixture.png
move 298 62
state
screenshot $out/fixture_arrow_hover.png
click 100 $(row 1)
click 400 $(row 1)
state
press GO
state
$back
click 400 $(row 2)
press GO
state
$back
click 400 $(row 3)
press GO
state
$back
click 100 $(row 2)
state
screenshot $out/fixture_empty.png
press GO
state
$back
click 100 $(row 3)
state
click 100 $(row 4)
click 400 $(row 2)
state
click 400 $(row 1)
press GO
state
quit
SCRIPT
lines=$(run "$fixture" CIndexContext "$out/fixture.script")
status=$?
[ $status -eq 0 ] || fail "fixture: exit status $status: $(cat "$out/err")"
l() { echo "$lines" | sed -n "$1p"; }
[ "$(value entries.blocks "$(l 1)")" = "4" ] && [ "$(value entries.scroll "$(l 1)")" = "false" ] ||
    fail "fixture: entries $(l 1)"
[ "$(value hot "$(l 2)")" = "1" ] || fail "fixture: not over the up arrow: $(l 2)"
cmp -s "$out/fixture.png" "$out/fixture_arrow_hover.png" ||
    fail "fixture: the arrows of a list that fits changed their look"
[ "$(value entry "$(l 3)")" = "1" ] && [ "$(value item "$(l 3)")" = "1" ] &&
    [ "$(value title "$(l 3)")" = "Λατρεία 12" ] || fail "fixture: pick $(l 3)"
check_go() { # line religion subject-key subject slide screen
    local sel
    sel=$(selection "$1")
    echo "$sel" | grep -q "\"religion\":$2," || fail "go $6: $sel"
    echo "$sel" | grep -q "\"$3\":$4," || fail "go $6: $sel"
    echo "$sel" | grep -q "\"slide\":$5," || fail "go $6: $sel"
    if echo "$1" | grep -q '"modal":{"kind":"message","title":"Religion","text":"The program has failed'; then
        # A screen this build does not have yet: the push fails as any failed push does.
        [ "$(value request "$1")" = "$6" ] || fail "go: asked for $(value request "$1"), not $6"
    else
        echo "$1" | grep -q "\"stack\":\[\"CIndexContext\",\"$6\"\],\"modal\":null" ||
            fail "go $6: not on view: $1"
    fi
}
check_go "$(l 4)" 1 theme 1 12 CAspectMatrix
# Islam's war series has two slides: an item past its end opens the first.
check_go "$(l 5)" 8 issue 0 1 CIssuesMatrix
check_go "$(l 6)" 1 theme 1 7 CAspectMatrix
# The entry without items: an empty list, and GO still goes to item 3 of entry 1.
[ "$(value currentEntry "$(l 7)")" = "2" ] && [ "$(value items.blocks "$(l 7)")" = "0" ] ||
    fail "fixture: empty entry $(l 7)"
[ "$(value entry "$(l 7)")" = "1" ] && [ "$(value item "$(l 7)")" = "3" ] &&
    [ "$(value title "$(l 7)")" = "Κεφαλαία 7" ] || fail "fixture: the picked item was lost: $(l 7)"
check_go "$(l 8)" 1 theme 1 7 CAspectMatrix
# A blank entry can't be picked.
[ "$(value currentEntry "$(l 9)")" = "2" ] && [ "$(value entries.hovered "$(l 9)")" = "-1" ] ||
    fail "fixture: blank entry picked: $(l 9)"
# Nor a blank item.
[ "$(value currentEntry "$(l 10)")" = "4" ] && [ "$(value item "$(l 10)")" = "3" ] ||
    fail "fixture: blank item picked: $(l 10)"
# A reference of another kind: GO does nothing.
last=$(l 11)
[ "$(value entry "$last")" = "4" ] && [ "$(value item "$last")" = "1" ] || fail "fixture: $last"
echo "$last" | grep -q '"stack":\["CIndexContext"\],"modal":null' || fail "fixture: other kind: $last"
[ "$(value request "$last")" = "CAspectMatrix" ] || fail "fixture: other kind asked for a screen"
echo "$(selection "$last")" | grep -q '"slide":7,' || fail "fixture: other kind: $(selection "$last")"

# The tool box opens the index over the quiz menu; its back button returns.
open_index() { printf 'move 60 460\nwait 600\nwait 1300\npress INDEX\n'; }
{
    open_index
    echo "expect-screen CIndexContext"
    echo "click 70 352"
    echo "expect-screen CQuizMenu"
    echo "state"
    echo "quit"
} >"$out/back.script"
lines=$(run "$disc" CQuizMenu "$out/back.script")
status=$?
[ $status -eq 0 ] || fail "back: exit status $status: $(cat "$out/err")"
echo "$lines" | grep -q '"stack":\["CQuizMenu"\],"modal":null' || fail "back: $lines"

# Without index.ind the screen is not made.
rm -f "$fixture/text/index.ind"
{
    open_index
    echo "state"
    echo "key Enter"
    echo "expect-screen CQuizMenu"
    echo "quit"
} >"$out/missing.script"
lines=$(run "$fixture" CQuizMenu "$out/missing.script")
status=$?
[ $status -eq 0 ] || fail "missing: exit status $status: $(cat "$out/err")"
echo "$lines" | grep -q '"stack":\["CQuizMenu"\],"modal":{"kind":"message","title":"Religion","text":"The program has failed' ||
    fail "missing: $lines"

# The screens that show no page publish none when made and whenever they come
# back on view, so that the tool box's EXPORT never offers the page of a
# matrix left in between (reached here through the index's GO).
# case | first screen | steps to the screen | the screen
nopage_cases="
index|CIndexContext||CIndexContext
quiz_menu|CQuizMenu||CQuizMenu
quiz_question|CQuizMenu|press QUIZ;press 10|CQuizQuest
tutorial|CTutorial||CTutorial
visit_menu|CVisitMenu||CVisitMenu
visit|CVisitMenu|press CHRISTIANITY|CVisit
trail_editor|CTrailTestbed|click 320 280|CTrailSaveEdit
trail_viewer|CTrailTestbed|click 320 40;click 320 280;press ADD;press VIEW|CTrailSaveView"
tool_back='move 60 460
wait 800
press BACK'
while IFS='|' read -r name first steps screen; do
    [ -n "$name" ] || continue
    {
        echo "$steps" | tr ';' '\n'
        echo "expect-screen $screen"
        [ "$screen" = CIndexContext ] || { open_index; echo "expect-screen CIndexContext"; }
        printf 'click 100 %s\nclick 400 %s\npress GO\nexpect-screen CIssuesMatrix\nstate\n' "$(row 1)" "$(row 1)"
        echo "$tool_back"
        [ "$screen" = CIndexContext ] || { echo "expect-screen CIndexContext"; echo "$tool_back"; }
        echo "expect-screen $screen"
        echo "state"
        echo "quit"
    } >"$out/nopage_$name.script"
    lines=$(run "$disc" "$first" "$out/nopage_$name.script")
    status=$?
    [ $status -eq 0 ] || fail "nopage $name: exit status $status: $(cat "$out/err")"
    echo "$lines" | sed -n 1p | grep -q '"currentPageName":"[^"]\+"' ||
        fail "nopage $name: the matrix published no page: $(echo "$lines" | sed -n 1p)"
    echo "$lines" | sed -n 2p | grep -q "\"stack\":\[[^]]*\"$screen\"\].*\"currentPageName\":\"\"" ||
        fail "nopage $name: back on view: $(echo "$lines" | sed -n 2p)"
done <<<"$nopage_cases"

finish "index"
