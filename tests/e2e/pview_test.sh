#!/usr/bin/env bash
# The personal view, headless on the sample disc, opened through the test
# build's screen that pushes it as the issues matrix does: portrait, page,
# recording and caption by religion; the position bar plays and pauses the
# recording in virtual time; the view is published as not for trails.
# Usage: pview_test.sh religion_testbed disc outdir
set -u
testbed=$(realpath "$1")
disc=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
run() { run_named "$1" CPViewTestbed; }
# The bands of the testbed screen, 60 pixels each.
band() { echo $(($1 * 60 + 30)); }
personal="$disc/data/personal"

# Christianity's view of the first issue; the bar in the middle of its strip.
cat >"$out/play.script" <<SCRIPT
state
click 320 $(band 0)
expect-screen CPView
state
screenshot $out/christianity.png
click 250 408
state
wait 1000
state
screenshot $out/playing.png
click 250 408
state
wait 700
state
click 250 408
wait 300
state
wait 20000
state
quit
SCRIPT
run play
expect play 1 '"currentPageName":"CICHWP01.html","slideAvailable":1' "the testbed's slide is not published"
expect play 2 '"stack":\["CPViewTestbed","CPView"\]' "not pushed"
expect play 2 '"selection":{"religion":1,' "religion"
expect play 2 "\"published\":{\"currentSlideName\":\"blank\",\"currentSlideNumber\":1,\"currentPageName\":\"$personal/CHRISTIAN/viewWP.html\",\"slideAvailable\":0," "published"
expect play 2 "\"page\":\"$personal/CHRISTIAN/viewWP.html\"" "the page pane"
expect play 2 "\"portrait\":\"$personal/CHRISTIAN/CHRISTIAN.bmp\"" "portrait"
expect play 2 "\"recording\":\"$personal/CHRISTIAN/viewWP.wav\",\"bar\":true,\"playing\":false" "recording"
expect play 2 '"caption":"Απόψεις της Ελένης, χριστιανής","captionHeight":16' "caption"
expect play 2 "\"media\":\[{\"file\":\"$personal/CHRISTIAN/viewWP.wav\",\"mode\":\"stopped\",\"position\":0}\]" "the recording plays before it is asked to"
expect play 3 '"playing":true},"media":\[{"file":"[^"]*viewWP.wav","mode":"playing","position":0}' "the bar did not play"
expect play 4 '"t":1000,.*"mode":"playing","position":1000}' "virtual time"
expect play 5 '"playing":false},"media":\[{"file":"[^"]*viewWP.wav","mode":"stopped","position":1000}' "the bar did not pause"
expect play 6 '"t":1700,.*"mode":"stopped","position":1000}' "paused recording moved"
expect play 7 '"playing":true},.*"mode":"playing","position":1300}' "play again goes on from the pause"
expect play 8 '"playing":false},.*"mode":"stopped","position":[1-9][0-9]*}' "the bar did not stop at the end"
cmp -s "$out/playing.png" "$out/christianity.png" && fail "play: the bar looks the same playing"

# The caption by religion; the portrait and recording of each; Shinto has no
# personal view on the disc, and no caption.
: >"$out/religions.script"
for b in 1 2 3 4 5; do
    cat >>"$out/religions.script" <<SCRIPT
click 320 $(band $b)
expect-screen CPView
state
screenshot $out/band$b.png
click 50 460
wait 1200
press BACK
expect-screen CPViewTestbed
state
SCRIPT
done
echo quit >>"$out/religions.script"
run religions
expect religions 1 "\"religion\":2,.*\"portrait\":\"$personal/JUDAISM/JUDAISM.bmp\",\"recording\":\"$personal/JUDAISM/viewCP.wav\"" "Judaism"
expect religions 1 '"caption":"Απόψεις του Νίκου, Εβραίου"' "Judaism's caption"
expect religions 3 "\"religion\":3,.*\"view\":\"viewDW\",\"caption\":\"  \",.*\"recording\":\"$personal/SIKHISM/viewDW.wav\"" "Sikhism: two spaces"
expect religions 5 "\"religion\":4,.*\"caption\":\"Απόψεις έφηβης βουδίστριας\",.*\"portrait\":\"$personal/BUDDHISM/BUDDHISM.bmp\"" "Buddhism"
expect religions 7 "\"religion\":8,.*\"caption\":\"Απόψεις της Σοφίας, μουσουλμάνας\",.*\"recording\":\"$personal/ISLAM/viewWP.wav\"" "Islam"
expect religions 9 "\"religion\":5,.*\"currentPageName\":\"$personal/SHINTO/viewWP.html\",.*\"page\":\"\",.*\"screen\":{\"view\":\"viewWP\",\"caption\":\"\",\"captionHeight\":16,\"portrait\":\"\",\"recording\":\"\",\"bar\":true,\"playing\":false},\"media\":\[\]" "Shinto: nothing on the disc"
expect religions 9 '"slideAvailable":0' "Shinto published"
# Back on the testbed: the recording is closed with the view.
for n in 2 4 6 8 10; do
    expect religions $n '"stack":\["CPViewTestbed"\],.*"slideAvailable":1,.*"media":\[\]' "back"
done

# Without a view: the layout, an empty pane and the position bar, which plays
# nothing; what was published stays.
cat >"$out/none.script" <<SCRIPT
click 320 $(band 6)
expect-screen CPView
state
click 250 408
wait 500
state
screenshot $out/none.png
quit
SCRIPT
run none
expect none 1 '"currentPageName":"CICHWP01.html","slideAvailable":1,.*"page":"",.*"screen":{"view":"","caption":"","captionHeight":16,"portrait":"","recording":"","bar":true,"playing":false},"media":\[\]' "no view"
expect none 2 '"playing":false},"media":\[\]' "played without a recording"
cmp -s "$out/none.png" "$out/christianity.png" && fail "none: looks like a loaded view"

# Covered by another screen while it plays, the recording pauses; on view
# again the view is published again, whatever the screen above published.
cat >"$out/cover.script" <<SCRIPT
click 320 450
click 250 408
wait 1000
state
wait 1000
expect-screen CContextTemplate
state
wait 1000
state
click 320 240
expect-screen CPView
state
quit
SCRIPT
run cover
expect cover 1 '"mode":"playing","position":1000}' "not playing"
expect cover 2 '"currentSlideName":"CICHWP01",.*"slideAvailable":1,.*"mode":"stopped","position":2000}' "covered"
expect cover 3 '"t":3000,.*"mode":"stopped","position":2000}' "plays while covered"
expect cover 4 "\"stack\":\[\"CPViewTestbed\",\"CPView\"\],.*\"currentSlideName\":\"blank\",\"currentSlideNumber\":1,\"currentPageName\":\"$personal/CHRISTIAN/viewWP.html\",\"slideAvailable\":0,.*\"playing\":false},\"media\":\[{[^]]*\"position\":2000}" "published again"

# Without its layout the view still opens, white: its rectangles are empty,
# so nothing of the view shows, and with no position bar the recording
# stays silent.
disc_without_layout pview.cui "$out/bare"
cat >"$out/nolayout.script" <<SCRIPT
click 320 $(band 0)
expect-screen CPView
state
screenshot $out/nolayout.png
quit
SCRIPT
run_named nolayout CPViewTestbed "$out/bare"
expect nolayout 1 '"stack":\["CPViewTestbed","CPView"\],"modal":null,.*"slideAvailable":0,.*"bar":false,"playing":false},"media":\[{"file":"[^"]*viewWP.wav","mode":"stopped","position":0}\]' "no layout"

finish pview
