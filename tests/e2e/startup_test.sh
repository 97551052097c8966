#!/usr/bin/env bash
# Start-up of the religion program, headless: a content folder that holds the
# content reaches the end of the initialisation sequence and makes the main
# frame with the intro, whose menu this bare folder lacks; a folder that
# lacks the content opens the location dialog, and cancelling it ends the run
# with the failure.
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program reads the path.inf of its own folder before the content's; the
# build puts the sample disc's there, so run a copy from a folder that has none.
mkdir -p "$work/bin"
cp "$1" "$work/bin/religion"
religion=$work/bin/religion
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

mkdir -p "$work/disc/pics" "$work/empty"
printf '[Info]\r\nTest File=Lotus.BMP\r\n[root]\r\n.bmp=pics\r\n' >"$work/disc/path.inf"
printf 'BM' >"$work/disc/pics/lotus.bmp"
cp "$work/disc/path.inf" "$work/empty/path.inf"

# Present content: the sequence ends, the setting is left alone, the frame
# opens the intro (this folder has no logo.avi, so nothing plays); five
# seconds on, the menu can't find its layout, so the push fails with the
# low-resources message and the intro stays; quitting writes the frame's state.
printf 'state\nscreenshot %s\nwait 5000\nstate\npress OK\nstate\nquit\n' "$work/shot.png" >"$work/ok.script"
out=$("$religion" --headless --content "$work/disc" --profile "$work/ok.ini" \
    --script "$work/ok.script" 2>"$work/ok.err")
status=$?
[ $status -eq 0 ] || fail "present content: exit status $status $(cat "$work/ok.err")"
[ "$(echo "$out" | wc -l)" -eq 3 ] || fail "present content: state lines $out"
first=$(echo "$out" | sed -n 1p)
second=$(echo "$out" | sed -n 2p)
third=$(echo "$out" | sed -n 3p)
echo "$first" | grep -q '"init":{"status":"Initialisation Complete.","done":3,"total":3' ||
    fail "present content: state line $first"
echo "$first" | grep -q '"selection":{"religion":0,"religion2":0,"theme":0,"issue":0,"slide":1,"slide2":1}' ||
    fail "present content: selection in $first"
echo "$first" | grep -q '"stack":\["CIntroVideo"\],"modal":null' || fail "present content: $first"
echo "$first" | grep -q '"media":\[\]' || fail "present content: something plays: $first"
low='"modal":{"kind":"message","title":"Religion","text":"The program has failed to create or allocate memory for a required resource.\nThis may be due to low system resources.\nTry closing all open applications and restarting this program."}'
echo "$second" | grep -qF "\"stack\":[\"CIntroVideo\"],$low" ||
    fail "present content: no low-resources message over the intro in $second"
echo "$third" | grep -q '"stack":\["CIntroVideo"\],"modal":null' || fail "present content: $third"
[ -s "$work/shot.png" ] || fail "present content: no screenshot"
! grep -q Base "$work/ok.ini" || fail "present content: Base was written"
grep -q '^Full Screen=1' "$work/ok.ini" || fail "present content: the frame's state was not written"

# Missing content: the dialog asks, the learner cancels, the failure shows.
cat >"$work/cancel.script" <<'SCRIPT'
state
press Cancel
state
press OK
SCRIPT
out=$("$religion" --headless --content "$work/empty" --profile "$work/cancel.ini" \
    --script "$work/cancel.script" 2>"$work/cancel.err")
status=$?
[ $status -eq 1 ] || fail "cancelled: exit status $status"
first=$(echo "$out" | sed -n 1p)
second=$(echo "$out" | sed -n 2p)
echo "$first" | grep -q '"kind":"folder"' || fail "cancelled: no folder dialog in $first"
echo "$first" | grep -q '"status":"Αρχικοποιώντας : Βάση Δεδομένων","done":1,"total":3' ||
    fail "cancelled: progress while asking in $first"
expected='"text":"Initialisation failed for the following reason:\n\nΑποτυχία στον εντοπισμό του CD-ROM.\n\nPlease contact technical support for assistance."'
echo "$second" | grep -qF "$expected" || fail "cancelled: failure message in $second"
if grep -q 'not built yet' "$work/cancel.err"; then fail "cancelled: start-up said it was complete"; fi

exit $((failures > 0))
