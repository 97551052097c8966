#!/usr/bin/env bash
# F4 on a 640 x 480 desktop: the main window, smaller than the screens it
# shows, scrolls them, and its border and scroll bars are painted in full over
# whatever full screen left there, on the main menu and on the screen after it;
# F4 again gives back the full-screen picture as it was.
# Usage: windowed_test.sh religion disc outdir
set -u
religion=$(realpath "$1")
disc=$(cd "$2" && pwd)
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
pixels="python3 $(dirname "$0")/../support/png_pixels.py"

cat >"$out/windowed.script" <<SCRIPT
wait 5000
expect-screen CMainMenu
screenshot $out/full.png
key F4
screenshot $out/menu.png
key F4
screenshot $out/full_again.png
key F4
press ASPECTS
expect-screen CAspectsMenu
screenshot $out/aspects.png
quit
SCRIPT
mkdir -p "$out/run"
(cd "$out/run" && "$religion" --headless --content "$disc" --profile "$out/windowed.ini" \
    --desktop 640x480 --script "$out/windowed.script" >"$out/windowed.out" 2>"$out/windowed.err")
status=$?
[ $status -eq 0 ] || fail "exit status $status: $(cat "$out/windowed.err")"
grep -qx 'Position=77,39,563,423,0' "$out/windowed.ini" ||
    fail "the window is not where the points below expect it: $(grep Position "$out/windowed.ini")"

# The window's default place: client area (80, 60)-(544, 404), the vertical
# bar to its right, the horizontal one below, then the border.
points="552,380 500,412 552,412 562,250 300,422"
want="e0e0e0 e0e0e0 c0c0c0 404040 404040"
for shot in menu aspects; do
    got=$($pixels "$out/$shot.png" $points | tr '\n' ' ')
    [ "$got" = "$want " ] || fail "$shot: the bars and border at $points are $got, not $want"
done
cmp -s "$out/full.png" "$out/full_again.png" || fail "full screen looks different after a window"

finish "windowed"
