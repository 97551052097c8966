#!/usr/bin/env bash
# The tour behind the README's pictures still runs to the end: every screen it
# visits leaves a 640 x 480 PNG (the pixels are not compared).
# Usage: tour_test.sh tour.sh religion religion_testbed disc outdir
set -u
tour=$1
out=$5
rm -rf "$out"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

bash "$tour" "$2" "$3" "$4" "$out"
status=$?
[ $status -eq 0 ] || fail "the tour ended with status $status"

expected="intro main_menu aspects_video aspects_text aspect_matrix comparison full_picture
    toolbox glossary trail_editor trail_viewer visits_menu visit quiz_menu quiz_question
    quiz_feedback index tutorial personal_view system_menu about issues_matrix issue_compare"
# A png's header: the signature, then the IHDR chunk with width and height.
png_640x480='89504e470d0a1a0a0000000d4948445200000280000001e0'
for name in $expected; do
    f="$out/$name.png"
    if [ ! -s "$f" ]; then
        fail "$name.png was not written"
    elif [ "$(head -c 24 "$f" | od -An -tx1 | tr -d ' \n')" != "$png_640x480" ]; then
        fail "$name.png is not a 640 x 480 PNG"
    fi
done
[ $failures -eq 0 ] && echo "tour: ok"
exit $((failures > 0))
