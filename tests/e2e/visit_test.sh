#!/usr/bin/env bash
# The visits, headless on the sample disc: the menu's TESTREL door opens
# nothing; another religion's door opens its page and sets the selection's
# religion; the tool box goes back to the menu. Nothing either screen shows
# can be taken into a trail.
# Usage: visit_test.sh religion_testbed disc outdir
set -u
testbed=$(realpath "$1")
disc=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
back() { printf 'click 50 460\nwait 1200\npress BACK\n'; }

{
    echo "state"
    echo "screenshot $out/menu.png"
    echo "press TESTREL"
    echo "wait 100"
    echo "expect-screen CVisitMenu"
    echo "state"
    echo "press ISLAM"
    echo "expect-screen CVisit"
    echo "state"
    echo "screenshot $out/islam.png"
    back
    echo "expect-screen CVisitMenu"
    echo "state"
    echo "press CHRISTIANITY"
    echo "expect-screen CVisit"
    echo "state"
    echo "screenshot $out/christianity.png"
    echo "quit"
} >"$out/visits.script"
run_named visits CVisitMenu
blank='"published":{"currentSlideName":"blank","currentSlideNumber":1,"currentPageName":""'
expect visits 1 '"stack":\["CVisitMenu"\],.*"religion":0,.*'"$blank" "menu"
expect visits 2 '"stack":\["CVisitMenu"\],.*"religion":0,' "TESTREL opened something"
expect visits 3 '"stack":\["CVisitMenu","CVisit"\],.*"religion":8,.*'"$blank" "Islam"
expect visits 3 "\"page\":\"$disc/pages/visits/viis.html\"" "Islam's page"
expect visits 4 '"stack":\["CVisitMenu"\],.*"religion":8,' "back to the menu"
expect visits 5 '"stack":\["CVisitMenu","CVisit"\],.*"religion":1,' "Christianity"
expect visits 5 "\"page\":\"$disc/pages/visits/vich.html\"" "Christianity's page"
cmp -s "$out/islam.png" "$out/christianity.png" && fail "visits: two religions look the same"

# Without its layouts neither screen can be made: the push fails with the
# low-resources message and the screen below stays.
# The disc through links, with the visit's layout left out.
disc_without_layout visit.cui "$out/bare"
printf 'press JUDAISM\nstate\nquit\n' >"$out/nolayout.script"
run_named nolayout CVisitMenu "$out/bare"
expect nolayout 1 '"stack":\["CVisitMenu"\],"modal":{"kind":"message","title":"Religion","text":"The program has failed to create' "a visit without its layout"
finish visit
