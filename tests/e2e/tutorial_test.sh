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

# The buttons beyond the rotation's five shows are disabled: "7" neither
# highlights nor stops show 1, and the rotation goes on to show 2.
cat >"$out/beyond.script" <<SCRIPT
wait 1000
press but7
state
screenshot $out/beyond.png
wait 16000
state
quit
SCRIPT
run_named beyond CTutorial
expect beyond 1 '"show":1,.*"playing":true,"playerShow":1,.*"highlighted":\[1\],"disabled":\[6,7,8,9,10,11\]' "button 7 took effect"
expect beyond 1 '"media":\[{"file":"[^"]*tuts1.wav","mode":"playing"' "narration 1 stopped"
expect beyond 2 '"show":2,.*"playerShow":2,.*"highlighted":\[2\]' "the rotation stalled"

# A picture that can't be read leaves the picture of this show on view (or
# none, for its first), never one of the show before, whether show 2 came
# with the rotation or its button.
# case | file removed | steps (";" between) | the tutorial's state then
missing_cases="
rotation|tu2p2.bmp|wait 22000|\"playerShow\":2,\"picture\":2,.*\"file\":\"tu2p1.bmp\"
button|tu2p2.bmp|wait 7000;press but2;wait 6000|\"playerShow\":2,\"picture\":2,.*\"file\":\"tu2p1.bmp\"
first|tu2p1.bmp|wait 7000;press but2;wait 2000|\"playerShow\":2,\"picture\":1,.*\"file\":\"\"
first_then_second|tu2p1.bmp|wait 7000;press but2;wait 6000|\"playerShow\":2,\"picture\":2,.*\"file\":\"tu2p2.bmp\""
while IFS='|' read -r name removed steps want; do
    [ -n "$name" ] || continue
    copy="$out/disc_$name"
    cp -rs "$disc/." "$copy/"
    rm "$copy/pics/tutorial/$removed"
    cat >"$out/missing_$name.script" <<SCRIPT
$(echo "$steps" | tr ';' '\n')
state
screenshot $out/missing_$name.png
quit
SCRIPT
    run_named "missing_$name" CTutorial "$copy"
    expect "missing_$name" 1 "$want" "without $removed"
done <<<"$missing_cases"

finish tutorial
