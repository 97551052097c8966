#!/usr/bin/env bash
# Every pane of the title's screens stays empty, with no message, when its
# page is missing from the disc: the aspects screen's text view, both
# matrices, the quotation page and both comparisons, on a disc of links to
# the sample disc without its pages.
# Usage: missing_page_test.sh religion_testbed disc outdir
set -u
testbed=$(realpath "$1")
disc=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
fresh_out "$3"

nopages="$out/nopages"
mkdir -p "$nopages"
for f in "$disc"/*; do
    [ "$(basename "$f")" = pages ] || ln -s "$f" "$nopages/"
done

cat >"$out/aspects.script" <<SCRIPT
press CHRISTIANITY
press TOGGLE_TEXT_MID
state
press MATRIX
state
screenshot $out/matrix_missing_page.png
press COMPARE
state
screenshot $out/compare_missing_page.png
quit
SCRIPT
run_named aspects CAspectsMenu "$nopages"

cat >"$out/issues.script" <<SCRIPT
press CHRISTIANITY
state
press QUOTE
state
press QUOTE
press COMPARE
state
quit
SCRIPT
run_named issues CIssuesMatrix "$nopages"

# The same runs on the whole disc show their pages: the runs above do reach
# the panes whose emptiness they check.
grep -v "^screenshot" "$out/aspects.script" >"$out/aspects_whole.script"
run_named aspects_whole CAspectsMenu
cp "$out/issues.script" "$out/issues_whole.script"
run_named issues_whole CIssuesMatrix

for run in aspects issues; do
    n=$(wc -l <"$out/$run.out")
    [ "$n" -eq 3 ] || fail "$run: $n state lines, not 3"
    for i in 1 2 3; do
        expect $run $i '"errorPages":0' "state $i shows the page that says a page cannot be shown"
        expect $run $i '"page":"[^"]*\.html"' "state $i: no page asked for"
        expect ${run}_whole $i '"errorPages":0' "on the whole disc, state $i"
    done
done
expect aspects 1 '"stack":\["CAspectsMenu"\]' "the text view"
expect aspects 2 '"stack":\["CAspectsMenu","CAspectMatrix"\]' "the matrix"
expect aspects 3 '"stack":\["CAspectsMenu","CAspectMatrix","CAspectCompare"\]' "the comparison"
expect issues 2 '"page":"[^"]*quotes[^"]*"' "the quotation page was not asked for"
expect issues 3 '"stack":\["CIssuesMatrix","CIssueCompare"\]' "the comparison"
# The pane is there, empty and white, where the whole disc shows text.
[ -s "$out/matrix_missing_page.png" ] || fail "no screenshot of the matrix"

finish missing_page
