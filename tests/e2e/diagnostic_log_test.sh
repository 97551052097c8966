#!/usr/bin/env bash
# The diagnostic log names the file that failed to load and why: a screen
# whose layout is missing from the disc fails with the low-resources message,
# and the log says which layout it was (and which page and video were
# missing on the way there); channels filter the lines, to a file
# (--log) or to standard error (RELIGION_LOG); without the log nothing is said.
# Usage: diagnostic_log_test.sh religion_testbed disc outdir
set -u
testbed=$(realpath "$1")
disc=$(realpath "$2")
source "$(dirname "$0")/lib.sh"
fresh_out "$3"

# The disc through links, without the matrix's layout, the pages and the videos.
disc_without_layout aspectmatrix.cui "$out/nomatrix"
for folder in pages video; do
    rm "$out/nomatrix/$folder" && mkdir "$out/nomatrix/$folder"
done
cat >"$out/matrix.script" <<SCRIPT
press CHRISTIANITY
press TOGGLE_TEXT_MID
press TOGGLE_VIDEO_MID
press MATRIX
state
quit
SCRIPT

# run NAME [OPTION...]: the matrix script on the disc without its layout.
run() {
    local name=$1
    shift
    "$testbed" --headless --content "$out/nomatrix" --profile "$out/$name.ini" \
        --first-screen CAspectsMenu --script "$out/matrix.script" "$@" \
        >"$out/$name.out" 2>"$out/$name.err"
    local status=$?
    [ $status -eq 0 ] || fail "$name: exit status $status: $(cat "$out/$name.err")"
}

# --- every channel into a file
run all --log "$out/all.log"
expect all 1 '"stack":\["CAspectsMenu"\],"modal":{"kind":"message","title":"Religion","text":"The program has failed to create' "the matrix fails to open"
grep -qxF "[layout] $out/nomatrix/layouts/aspectmatrix.cui: no such file" "$out/all.log" ||
    fail "all: the log does not name the missing layout: $(cat "$out/all.log")"
grep -qxF "[content] the screen CAspectMatrix could not be opened (its files are named above)" \
    "$out/all.log" || fail "all: the log does not name the screen: $(cat "$out/all.log")"
grep -qxF "[web] $out/nomatrix/pages/aspects/aschover.html: no such file" "$out/all.log" ||
    fail "all: the log does not name the missing page: $(cat "$out/all.log")"
grep -qxF "[media] $out/nomatrix/video/aschover.avi: no such file" "$out/all.log" ||
    fail "all: the log does not name the missing video: $(cat "$out/all.log")"
grep -qF "[startup] content map: " "$out/all.log" || fail "all: no start-up line: $(cat "$out/all.log")"
grep -qF "[startup] content found: $out/nomatrix/" "$out/all.log" ||
    fail "all: the log does not say where the content is: $(cat "$out/all.log")"
grep -q '^\[' "$out/all.err" && fail "all: log lines on standard error: $(cat "$out/all.err")"

# --- one channel, to standard error through the environment; a layout that
# is there is not named
RELIGION_LOG=layout run env
[ "$(grep -c '^\[' "$out/env.err")" -eq 1 ] || fail "env: not one log line: $(cat "$out/env.err")"
grep -qxF "[layout] $out/nomatrix/layouts/aspectmatrix.cui: no such file" "$out/env.err" ||
    fail "env: the layout line is missing: $(cat "$out/env.err")"

# --- --log-channels narrows what RELIGION_LOG asks for; "-" is standard error
RELIGION_LOG=1 run narrowed --log - --log-channels startup
grep -q '^\[layout\]' "$out/narrowed.err" && fail "narrowed: a layout line: $(cat "$out/narrowed.err")"
grep -q '^\[startup\]' "$out/narrowed.err" || fail "narrowed: no start-up line: $(cat "$out/narrowed.err")"

# --- without the log the same failure says nothing on standard error
run quiet
[ -s "$out/quiet.err" ] && fail "quiet: standard error is not empty: $(cat "$out/quiet.err")"

# --- a channel that does not exist is a command line error
for args in "--log-channels layouts" "--log-channels=content,nothing"; do
    # shellcheck disable=SC2086
    "$testbed" --headless $args --version >/dev/null 2>"$out/bad.err"
    status=$?
    [ $status -eq 2 ] || fail "$args: exit status $status"
    grep -q "is not one of startup,content,media,web,layout,speech" "$out/bad.err" ||
        fail "$args: $(cat "$out/bad.err")"
done
RELIGION_LOG=pages "$testbed" --headless --content "$out/nomatrix" --script "$out/matrix.script" \
    >/dev/null 2>"$out/badenv.err"
status=$?
[ $status -eq 2 ] || fail "RELIGION_LOG=pages: exit status $status"
grep -q "RELIGION_LOG: 'pages' is not one of" "$out/badenv.err" || fail "RELIGION_LOG=pages: $(cat "$out/badenv.err")"
# A log file that cannot be written stops the run before it starts.
"$testbed" --headless --content "$out/nomatrix" --script "$out/matrix.script" \
    --log "$out/no/such/folder/x.log" >/dev/null 2>"$out/badfile.err"
status=$?
[ $status -eq 2 ] || fail "unwritable log: exit status $status"
grep -qF "cannot write the log $out/no/such/folder/x.log" "$out/badfile.err" ||
    fail "unwritable log: $(cat "$out/badfile.err")"

finish diagnostic_log
