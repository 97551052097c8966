#!/usr/bin/env bash
# The rules of the random runs, each seen to break: the test build's screens
# that break one rule a second after they come on view, under the monkey. The
# run must stop with status 1 and say the seed, the event, the rule and the
# state lines before and after; the same seed must stop it at the same event;
# and the rules that need to know the disc stay quiet when the run is not told.
# Usage: rules_test.sh religion_testbed reltool disc outdir
set -u
testbed=$(realpath "$1")
reltool=$(realpath "$2")
disc=$(cd "$3" && pwd)
source "$(dirname "$0")/../e2e/lib.sh"
fresh_out "$4"

# The tool box's buttons and its strip are left alone, so that the run stays
# on the screen under test and the pointer has time to rest away from it.
avoid="EXIT BACK MENU GLOSSARY TRAILSAVE INDEX EXPORT TOOLBOX"

# breaks NAME SCREEN EXTRA-OPTIONS...: runs 400 events on SCREEN; $status and
# the files $out/NAME.err hold the outcome.
breaks() {
    local name=$1 screen=$2
    shift 2
    mkdir -p "$out/$name"
    echo "monkey 400 7 avoid $avoid" >"$out/$name.script"
    (cd "$out/$name" && HOME="$out/$name" "$testbed" --headless --content "$disc" \
        --profile "$out/$name.ini" --first-screen "$screen" "$@" \
        --script "$out/$name.script" >"$out/$name.out" 2>"$out/$name.err")
    status=$?
}

# expect_broken NAME RULE: the run NAME stopped on RULE, with what replays it.
expect_broken() {
    local err="$out/$1.err"
    [ "$status" -eq 1 ] || fail "$1: exit status $status, not 1: $(head -c 400 "$err")"
    sed -n 1p "$err" | grep -Eq \
        "^$out/$1.script:1: monkey seed 7, event [0-9]+ \([0-9]+ in the run\): rule $2 broken: " ||
        fail "$1: the first line does not name rule $2: $(sed -n 1p "$err")"
    sed -n 2p "$err" | grep -q '^before: {"t":' || fail "$1: no state line before: $(sed -n 2p "$err")"
    sed -n 3p "$err" | grep -q '^after: {"t":' || fail "$1: no state line after: $(sed -n 3p "$err")"
    grep -q '"process"' "$err" && fail "$1: the rule's state lines carry the process figures"
    echo "$1: $(sed -n 1p "$err" | sed 's/^[^ ]* //')"
}

cases=(
    "caption CBreaksCaption caption-range"
    "published CBreaksPublished published-file --complete-disc"
    "trail_editor CBreaksTrailEditor trail-editor"
    "stack CBreaksStack screen-on-view"
    "modal CBreaksModal one-modal"
    "tool_box CBreaksToolBox tool-box"
    "error_page CBreaksErrorPage error-page --complete-disc"
)
for c in "${cases[@]}"; do
    read -r name screen rule options <<<"$c"
    # shellcheck disable=SC2086
    breaks "$name" "$screen" $options
    expect_broken "$name" "$rule"
done

# The same run again stops at the same event, with the same lines.
cp "$out/tool_box.err" "$out/tool_box.first.err"
breaks tool_box CBreaksToolBox
cmp -s "$out/tool_box.first.err" "$out/tool_box.err" ||
    fail "the same seed stopped elsewhere: $(diff "$out/tool_box.first.err" "$out/tool_box.err" | head -n 4)"

# Not told that the disc is complete, an error page is no fault; told which
# files were taken away, a page among them is none either.
breaks error_page_unknown_disc CBreaksErrorPage
[ "$status" -eq 0 ] || fail "an error page broke a rule on a disc not said to be complete: $(head -n 1 "$out/error_page_unknown_disc.err")"
"$reltool" resolve --map "$disc/path.inf" --base "$disc/" ASCHGE99.html >"$out/resolved" ||
    fail "reltool resolve failed"
sed "s|^$disc/||" "$out/resolved" >"$out/gone.txt"
breaks published_gone CBreaksPublished --missing-files "$out/gone.txt"
[ "$status" -eq 0 ] || fail "a page taken away on purpose broke a rule: $(head -n 1 "$out/published_gone.err")"
: >"$out/none.txt"
breaks published_unlisted CBreaksPublished --missing-files "$out/none.txt"
expect_broken published_unlisted published-file

finish rules
