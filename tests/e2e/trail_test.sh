#!/usr/bin/env bash
# The trail editor and the trail viewer, headless on the sample disc, through
# the test build's screen that publishes slides as the matrices do.
# Usage: trail_test.sh religion_testbed reltool disc outdir
set -u
testbed=$(realpath "$1")
reltool=$(realpath "$2")
disc=$(realpath "$3")
source "$(dirname "$0")/lib.sh"
fresh_out "$4"
run() { run_named "$1" CTrailTestbed; }

A='"slide":"ASHIGE02","title":"Γενικά: Ινδουισμός 2"'
Q='"slide":"QOBUCP","title":"Παράθεμα: Έγκλημα και τιμωρία: Βουδισμός (Quote)"'
AL='"Γενικά: Ινδουισμός 2"'
QL='"Παράθεμα: Έγκλημα και τιμωρία: Βουδισμός (Quote)"'

# The testbed's bands: y 40 publishes an aspect slide, 120 a quotation,
# 200 nothing, 280 opens the editor. The list's first line is at y 64.
cat >"$out/edit.script" <<SCRIPT
click 320 40
click 320 280
expect-screen CTrailSaveEdit
press ADD
press ADD
state
screenshot $out/edit_two.png
press OK
expect-screen CTrailTestbed
click 320 120
click 320 280
state
press ADD
state
press REPOSITIONDOWN
state
press REPOSITION
state
click 100 64
press REPOSITION
state
press REPOSITIONDOWN
state
press SAVE
state
type saved.tsi
key Enter
state
press CLEAR
state
press LOAD
type saved.tsi
key Enter
state
press LOAD
key Escape
state
press LOAD
type truncated.tsi
key Enter
state
screenshot $out/edit_truncated.png
press OK
state
press REMOVE
press REMOVE
state
press REMOVE
state
press REMOVE
state
quit
SCRIPT
mkdir -p "$out/edit"
"$reltool" tsi make "$out/edit/truncated.tsi" "ASHIGE01=α" "ASHIGE03=β" || fail "reltool tsi make"
truncate -s 12 "$out/edit/truncated.tsi"
run edit
expect edit 1 "\"trail\":\[{$A},{$A}\]" "ADD twice"
expect edit 1 "\"screen\":{\"lines\":\[$AL,$AL\],\"selected\":1}" "ADD twice: lines"
# A new editor lists the trail with line 0 selected.
expect edit 2 "\"screen\":{\"lines\":\[$AL,$AL\],\"selected\":0}" "reopened"
expect edit 3 "\"trail\":\[{$A},{$A},{$Q}\]" "ADD on a quotation"
expect edit 3 "\"lines\":\[$AL,$AL,$QL\],\"selected\":2" "ADD on a quotation: lines"
expect edit 4 "\"trail\":\[{$A},{$A},{$Q}\].*\"lines\":\[$AL,$AL,$QL\],\"selected\":2" "down on the last line"
expect edit 5 "\"trail\":\[{$A},{$Q},{$A}\].*\"lines\":\[$AL,$QL,$AL\],\"selected\":1" "up"
expect edit 6 "\"trail\":\[{$A},{$Q},{$A}\].*\"lines\":\[$AL,$QL,$AL\],\"selected\":0" "up on the first line"
expect edit 7 "\"trail\":\[{$Q},{$A},{$A}\].*\"lines\":\[$QL,$AL,$AL\],\"selected\":1" "down"
expect edit 8 '"modal":{"kind":"save"' "no save dialog"
expect edit 9 '"modal":null' "save dialog stays"
"$reltool" tsi make "$out/expected.tsi" "QOBUCP=Παράθεμα: Έγκλημα και τιμωρία: Βουδισμός (Quote)" "ASHIGE02=Γενικά: Ινδουισμός 2" "ASHIGE02=Γενικά: Ινδουισμός 2"
cmp -s "$out/edit/saved.tsi" "$out/expected.tsi" ||
    fail "saved file: $(od -An -tx1 "$out/edit/saved.tsi" | head -3)"
expect edit 10 '"trail":\[\].*"lines":\[\],"selected":-1' "clear"
expect edit 11 "\"trail\":\[{$Q},{$A},{$A}\].*\"lines\":\[$QL,$AL,$AL\],\"selected\":0" "load"
expect edit 12 "\"modal\":null.*\"trail\":\[{$Q},{$A},{$A}\].*\"lines\":\[$QL,$AL,$AL\],\"selected\":0" "load cancelled"
expect edit 13 '"modal":{"kind":"message","title":"Religion","text":"Το αρχείο «[^"]*truncated.tsi»' "truncated: message"
expect edit 13 "\"trail\":\[{$Q},{$A},{$A}\].*\"lines\":\[$QL,$AL,$AL\],\"selected\":0" "truncated: changed"
expect edit 14 "\"modal\":null.*\"trail\":\[{$Q},{$A},{$A}\]" "truncated: after the message"
expect edit 15 "\"trail\":\[{$A}\].*\"lines\":\[$AL\],\"selected\":0" "remove twice"
expect edit 16 '"trail":\[\].*"lines":\[\],"selected":-1' "remove the one line"
expect edit 17 '"modal":null.*"trail":\[\].*"lines":\[\],"selected":-1' "remove on an empty list"

# The viewer over a loaded trail: a square picture, a quotation without a
# picture, a 4:3 picture.
"$reltool" tsi make "$out/show.tsi" "ASHIAR01=Αρχή" "QOBUCP=Παράθεμα" "ASHIGE02=Τέλος" ||
    fail "reltool tsi make"
cat >"$out/view.script" <<SCRIPT
click 320 280
press LOAD
type $out/show.tsi
key Enter
press VIEW
expect-screen CTrailSaveView
state
screenshot $out/view_first.png
press LEFT_MID
state
click 470 200
key End
# The page's link to the overview, scrolled into view.
click 520 400
state
press RIGHT_MID
state
screenshot $out/view_quote.png
press RIGHT_MID
press RIGHT_MID
state
press SELECT
key Home
key Enter
state
press SELECT
key End
press CANCEL_MID
state
# An editor over the viewer: the viewer published nothing, and the trail
# shrinks under the viewer.
click 50 460
wait 1200
press TRAILSAVE
expect-screen CTrailSaveEdit
press ADD
state
press OK
press REMOVE
press REMOVE
click 50 460
wait 1200
press BACK
expect-screen CTrailSaveView
state
press RIGHT_MID
state
# The viewer's strip is still open from before.
press BACK
expect-screen CTrailSaveEdit
press ADD
state
quit
SCRIPT
run view
page='"page":"[^"]*pages/aspects/ashiar01.html"'
expect view 1 "\"published\":{\"currentSlideName\":\"blank\",\"currentSlideNumber\":1,\"currentPageName\":\"\"" "the viewer publishes nothing"
# A 180 x 180 picture in the 310 x 234 frame at (20, 56): the full height, centred.
expect view 1 "\"screen\":{\"index\":0,\"total\":3,\"info\":\"1 από 3\",\"picture\":\[58,56,292,290\],$page,\"refused\":0}" "first of three"
expect view 2 '"index":0,"total":3,"info":"1 από 3"' "LEFT on the first"
expect view 3 "$page,\"refused\":1" "a link in the page"
expect view 4 '"index":1,"total":3,"info":"2 από 3","picture":\[0,0,0,0\],"page":"[^"]*qobucp.html"' "RIGHT to the quotation"
expect view 5 '"index":2,"total":3,"info":"3 από 3","picture":\[20,57,330,289\]' "RIGHT on the last"
expect view 6 '"modal":null.*"index":0,"total":3' "select the first"
expect view 7 '"modal":null.*"index":0,"total":3' "select cancelled"
expect view 8 '"modal":{"kind":"message","title":"Religion","text":"Στην αποθήκευση ίχνους αποθηκεύονται μόνο' "ADD over the viewer"
expect view 9 '"trail":\[{"slide":"ASHIGE02","title":"Τέλος"}\].*"index":0,"total":3,"info":"1 από 3"' "the total from creation"
expect view 10 '"index":0,"total":3' "RIGHT follows the present count"
expect view 11 '"stack":\["CTrailTestbed","CTrailSaveEdit"\],"modal":{"kind":"message","title":"Religion","text":"Στην αποθήκευση ίχνους' "ADD after the viewer"

# The help: the text of "trailsave.ind" in a modal with an OK button.
cat >"$out/help.script" <<SCRIPT
click 320 280
press HELP
state
screenshot $out/help.png
press OK
state
quit
SCRIPT
run help
expect help 1 '"modal":{"kind":"help","title":"Βοήθεια για την Αποθήκευση Ίχνους "' "no help"
expect help 2 '"modal":null' "help stays"

# A save that fails is reported, naming the file; the trail stays.
cat >"$out/savefail.script" <<SCRIPT
click 320 40
click 320 280
press ADD
press SAVE
type /proc/trail.tsi
key Enter
state
quit
SCRIPT
run savefail
expect savefail 1 "\"modal\":{\"kind\":\"message\",\"title\":\"Religion\",\"text\":\"Το ίχνος δεν αποθηκεύτηκε στο αρχείο «/proc/trail.tsi».*\"trail\":\[{$A}\]" "failed save"

finish trails
