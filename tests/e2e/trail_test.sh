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
expect edit 13 '"modal":{"kind":"message","title":"Religion","text":"The file \\"[^"]*truncated.tsi\\" is not a complete trail file; the trail was left as it was.\\nThe file ends too early' "truncated: message"
# Where the reading stopped is for the log, not for the learner.
line edit 13 | grep -q 'offset' && fail "truncated: the message names the offset: $(line edit 13)"
expect edit 13 "\"trail\":\[{$Q},{$A},{$A}\].*\"lines\":\[$QL,$AL,$AL\],\"selected\":0" "truncated: changed"
expect edit 14 "\"modal\":null.*\"trail\":\[{$Q},{$A},{$A}\]" "truncated: after the message"
expect edit 15 "\"trail\":\[{$A}\].*\"lines\":\[$AL\],\"selected\":0" "remove twice"
expect edit 16 '"trail":\[\].*"lines":\[\],"selected":-1' "remove the one line"
expect edit 17 '"modal":null.*"trail":\[\].*"lines":\[\],"selected":-1' "remove on an empty list"

# The viewer over a loaded trail: a square picture, a quotation without a
# picture, a 4:3 picture. The sample disc's pages carry no link, so the first
# item's page is given links of its own, across the whole pane.
linked=$out/linked_disc
mkdir -p "$linked/pages/aspects"
for f in "$disc"/*; do [ "$(basename "$f")" = pages ] || ln -s "$f" "$linked/"; done
for f in "$disc"/pages/*; do [ "$(basename "$f")" = aspects ] || ln -s "$f" "$linked/pages/"; done
for f in "$disc"/pages/aspects/*; do
    [ "$(basename "$f")" = ashiar01.html ] || ln -s "$f" "$linked/pages/aspects/"
done
{
    echo '<html><body>'
    for i in $(seq 30); do echo '<h1><a href="ashige02.html">ashige02 ashige02 ashige02</a></h1>'; done
    echo '</body></html>'
} >"$linked/pages/aspects/ashiar01.html"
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
# A link of the page.
click 470 200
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
# shrinks under the viewer, which then shows what is left.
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
run_named view CTrailTestbed "$linked"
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
# Back on view, the viewer counts the trail as it is now and shows the item
# its line names.
expect view 9 '"trail":\[{"slide":"ASHIGE02","title":"Τέλος"}\].*"index":0,"total":1,"info":"1 από 1","picture":\[20,57,330,289\],"page":"[^"]*ashige02.html"' "the trail as it is now"
expect view 10 '"index":0,"total":1' "RIGHT past the end"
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
expect savefail 1 "\"modal\":{\"kind\":\"message\",\"title\":\"Religion\",\"text\":\"The trail was not saved to the file \\\\\"/proc/trail.tsi\\\\\".\\\\nCheck that the folder exists.*\"trail\":\[{$A}\]" "failed save"

# Without dialog.cui the slide-selection dialog has standard buttons,
# captioned in Greek.
nodialog=$out/no_dialog_disc
disc_without_layout dialog.cui "$nodialog"
cat >"$out/nodialog.script" <<SCRIPT
click 320 280
press LOAD
type $out/show.tsi
key Enter
press VIEW
press SELECT
state
press Άκυρο
state
press SELECT
key End
press Εντάξει
state
quit
SCRIPT
run_named nodialog CTrailTestbed "$nodialog"
expect nodialog 1 '"modal":{"kind":"select","title":"Επιλογή Διαφάνειας"' "no selection dialog"
expect nodialog 2 '"modal":null.*"index":0,"total":3' "Άκυρο"
expect nodialog 3 '"modal":null.*"index":2,"total":3' "Εντάξει"

# An editor opened over another editor, or over the viewer, changes the trail;
# the screen below comes back on view showing the trail as it is now (line n
# is item n, the selection kept when it still exists), acts on the items it
# shows, and its SAVE writes exactly its lines.
declare -A slide=([A]=ASHIAR01 [P]=QOBUCP [T]=ASHIGE02 [X]=ASHIGE01 [Y]=ASHIGE03)
declare -A title=([A]=Αρχή [P]=Παράθεμα [T]=Τέλος [X]=Άλλο [Y]=Τρίτο)
"$reltool" tsi make "$out/three.tsi" "ASHIAR01=Αρχή" "QOBUCP=Παράθεμα" "ASHIGE02=Τέλος" &&
    "$reltool" tsi make "$out/two.tsi" "ASHIGE01=Άλλο" "ASHIGE03=Τρίτο" || fail "reltool tsi make"
# Lines of the list: the first at y 64, one every 16 pixels.
row() { echo $((64 + 16 * $1)); }
# The trail [A, P, T] is loaded; the editor above starts on line 0.
# case | the editor above does | the trail after | an editor below, on line 2,
# then selects | the viewer below, on item 1, then shows (index total page) |
# the editor below the viewer, on line 1, then selects
stale_cases="
clear|press CLEAR|-|-1|0 0 -|-1
load|press LOAD;type $out/two.tsi;key Enter|X Y|0|1 2 ashige03|1
remove|press REMOVE|P T|0|1 2 ashige02|1
reposition|click 100 $(row 1);press REPOSITION|P A T|2|1 3 ashiar01|1
repositiondown|press REPOSITIONDOWN|P A T|2|1 3 ashiar01|1"
# The list's lines and the trail as the state line gives them, for keys.
lines_of() {
    local k sep= l=
    for k in $1; do [ "$k" = - ] || { l+="$sep\"${title[$k]}\""; sep=,; }; done
    echo "\"lines\":\[$l\]"
}
trail_of() {
    local k sep= l=
    for k in $1; do [ "$k" = - ] || { l+="$sep{\"slide\":\"${slide[$k]}\",\"title\":\"${title[$k]}\"}"; sep=,; }; done
    echo "\"trail\":\[$l\]"
}
# expect_saved NAME KEYS: the file NAME/saved.tsi holds exactly the items.
expect_saved() {
    local k items=()
    for k in $2; do [ "$k" = - ] || items+=("${slide[$k]}=${title[$k]}"); done
    "$reltool" tsi make "$out/$1.expected.tsi" "${items[@]}" || fail "reltool tsi make"
    cmp -s "$out/$1/saved.tsi" "$out/$1.expected.tsi" ||
        fail "$1: saved $(od -An -tx1 "$out/$1/saved.tsi" | head -2), not [$2]"
}
tool_box="click 50 460
wait 1200
press TRAILSAVE
expect-screen CTrailSaveEdit"
while IFS='|' read -r name action after editor_sel view editor2_sel; do
    [ -n "$name" ] || continue
    cat >"$out/over_editor_$name.script" <<SCRIPT
click 320 280
press LOAD
type $out/three.tsi
key Enter
click 100 $(row 2)
state
$tool_box
$(echo "$action" | tr ';' '\n')
state
press OK
expect-screen CTrailSaveEdit
state
press SAVE
type saved.tsi
key Enter
quit
SCRIPT
    run "over_editor_$name"
    r=over_editor_$name
    expect $r 1 "$(lines_of "A P T"),\"selected\":2" "the editor below before"
    expect $r 2 "$(trail_of "$after").*$(lines_of "$after")" "the editor above"
    expect $r 3 "\"stack\":\[\"CTrailTestbed\",\"CTrailSaveEdit\"\].*$(trail_of "$after").*$(lines_of "$after"),\"selected\":$editor_sel}" "the editor below, back on view"
    expect_saved $r "$after"

    read -r index total page <<<"$view"
    if [ "$page" = - ]; then info= page='"page":""'; else
        info="$((index + 1)) από $total" page="\"page\":\"[^\"]*pages/aspects/$page.html\""
    fi
    cat >"$out/over_viewer_$name.script" <<SCRIPT
click 320 280
press LOAD
type $out/three.tsi
key Enter
click 100 $(row 1)
press VIEW
expect-screen CTrailSaveView
state
$tool_box
$(echo "$action" | tr ';' '\n')
press OK
expect-screen CTrailSaveView
state
screenshot $out/over_viewer_$name.png
press RIGHT_MID
press LEFT_MID
press LEFT_MID
press RIGHT_MID
state
press BACK
expect-screen CTrailSaveEdit
state
press SAVE
type saved.tsi
key Enter
quit
SCRIPT
    run "over_viewer_$name"
    r=over_viewer_$name
    expect $r 1 '"index":1,"total":3,"info":"2 από 3"' "the viewer before"
    expect $r 2 "$(trail_of "$after").*\"index\":$index,\"total\":$total,\"info\":\"$info\",.*$page" "the viewer, back on view"
    expect $r 2 '"currentSlideName":"blank","currentSlideNumber":1,"currentPageName":""' "the viewer publishes nothing"
    # Stepping away and back lands on the same item: the arrows keep to the trail.
    expect $r 3 "\"index\":$index,\"total\":$total,\"info\":\"$info\",.*$page" "the arrows"
    expect $r 4 "$(trail_of "$after").*$(lines_of "$after"),\"selected\":$editor2_sel}" "the editor below the viewer"
    expect_saved $r "$after"
done <<<"$stale_cases"

finish trails
