#!/usr/bin/env bash
# The tutorial on the sample disc, headless in virtual time: the first show
# 200 ms after the screen comes up, a show button, the rotation from the last
# show back to the first; leaving and coming back are
# tested on a frame of their own (unit_explore_tutorial).
# Usage: tutorial_test.sh religion_testbed disc outdir
set -u
testbed=$(realpath "$1")
disc=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
fresh_out "$3"

# Each narration of the sample disc lasts about 15 s; the script waits long
# enough for shows 3, 4 and 5 to end.
cat >"$out/tutorial.script" <<SCRIPT
state
wait 199
state
wait 1
state
screenshot $out/show1.png
press but3
state
wait 50000
state
screenshot $out/rotated.png
quit
SCRIPT
run_named tutorial CTutorial

expect tutorial 1 '"tutorial":{"show":1,"options":5,"pending":true,"playing":false' "not waiting to start"
expect tutorial 1 '"media":\[\]' "sound before the start"
expect tutorial 2 '"pending":true' "started before 200 ms"
expect tutorial 3 '"pending":false,"playing":true,"playerShow":1,"picture":1,"pictures":3,"visible":true,"highlighted":\[1\]' "show 1 did not start"
expect tutorial 3 '"media":\[{"file":"[^"]*tuts1.wav","mode":"playing"' "narration 1 not playing"
expect tutorial 3 '"published":{"currentSlideName":"blank","currentSlideNumber":1' "not published as blank"
expect tutorial 4 '"show":3,.*"playerShow":3,"picture":1,.*"highlighted":\[3\]' "button 3 did not switch"
expect tutorial 4 '"media":\[{"file":"[^"]*tuts3.wav"' "narration 3 not playing"
expect tutorial 5 '"show":1,.*"playerShow":1,.*"highlighted":\[1\]' "no return to show 1 after show 5"
expect tutorial 5 '"media":\[{"file":"[^"]*tuts1.wav","mode":"playing"' "narration 1 not playing again"

finish tutorial
