#!/usr/bin/env bash
# The main frame and its screen stack, headless on the sample disc, through
# the test build: a launcher screen pushes the template screen, which goes
# back when clicked; F4 switches to a window and back; quitting writes the
# frame's state. Usage: frame_test.sh religion_testbed disc outdir
set -u
testbed=$1
disc=$2
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
run() { # profile script
    "$testbed" --headless --content "$disc" --profile "$1" --desktop 1024x768 \
        --first-screen CTestbedLauncher --script "$2" 2>"$out/err"
}

cat >"$out/stack.script" <<SCRIPT
expect-screen CTestbedLauncher
state
screenshot $out/launcher.png
click 512 384
expect-screen CContextTemplate
state
screenshot $out/template.png
key F4
state
screenshot $out/windowed.png
key F4
# Outside the template: nothing happens.
click 100 100
expect-screen CContextTemplate
click 512 384
expect-screen CTestbedLauncher
state
screenshot $out/back.png
quit
SCRIPT
lines=$(run "$out/full.ini" "$out/stack.script")
status=$?
[ $status -eq 0 ] || fail "stack: exit status $status: $(cat "$out/err")"
line() { echo "$lines" | sed -n "$1p"; }
line 1 | grep -q '"stack":\["CTestbedLauncher"\],"modal":null' || fail "stack: first $(line 1)"
line 2 | grep -q '"stack":\["CTestbedLauncher","CContextTemplate"\]' || fail "stack: pushed $(line 2)"
line 3 | grep -q '"stack":\["CTestbedLauncher","CContextTemplate"\]' || fail "stack: windowed $(line 3)"
line 4 | grep -q '"stack":\["CTestbedLauncher"\],' || fail "stack: back $(line 4)"
cmp -s "$out/launcher.png" "$out/back.png" || fail "stack: the launcher looks different after going back"
cmp -s "$out/template.png" "$out/windowed.png" && fail "stack: F4 changed nothing on screen"
grep -qx 'Full Screen=1' "$out/full.ini" || fail "stack: settings $(cat "$out/full.ini")"
# Written when going full screen: the default window, long form.
grep -qx 'Position=125,75,899,675,0,0' "$out/full.ini" || fail "stack: settings $(cat "$out/full.ini")"

# Quitting in a window writes the short form.
printf 'key F4\nquit\n' >"$out/windowed.script"
run "$out/windowed.ini" "$out/windowed.script" >/dev/null
status=$?
[ $status -eq 0 ] || fail "windowed: exit status $status: $(cat "$out/err")"
grep -qx 'Full Screen=0' "$out/windowed.ini" || fail "windowed: settings $(cat "$out/windowed.ini")"
grep -qx 'Position=125,75,899,675,0' "$out/windowed.ini" || fail "windowed: settings $(cat "$out/windowed.ini")"

finish "frame"
