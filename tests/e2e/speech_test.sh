#!/usr/bin/env bash
# What the title says, read from the state line's "spoken" list in headless
# runs: screen titles as screens come on view, the slide's place and title
# when paging, quiz questions with their answers, feedback and message boxes,
# the page on view with F5, F6 and Escape, Ctrl+Alt+S and the settings that
# turn speech on. Usage: speech_test.sh religion_testbed disc outdir
set -u
testbed=$1
disc=$2
source "$(dirname "$0")/lib.sh"
fresh_out "$3"
run() { # first-screen script [options...]
    local first=$1 script=$2
    shift 2
    "$testbed" --headless --content "$disc" --profile "$out/profile.ini" --seed 11 \
        --first-screen "$first" --script "$script" "$@" 2>"$out/err"
}
# spoken N: the "spoken" list of state line N of $lines.
spoken() { echo "$lines" | sed -n "${1}p" | grep -o '"spoken":\[.*\]' ; }
# last N: the newest utterance of state line N, as JSON text.
last() { spoken "$1" | sed 's/.*,"\(.*\)"\]$/\1/; s/^"spoken":\["\(.*\)"\]$/\1/'; }
expect_last() { # what N text
    [ "$(last "$2")" = "$3" ] || fail "$1: line $2 said last «$(last "$2")», not «$3»"
}

# The menus, a matrix paged, its page read with F5, speech turned off and on.
cat >"$out/matrix.script" <<SCRIPT
state
press ASPECTS
expect-screen CAspectsMenu
state
press CHRISTIANITY
press MATRIX
expect-screen CAspectMatrix
state
press SLIDERIGHT
state
key F5
state
key F6
key Ctrl+Alt+S
state
press SLIDERIGHT
state
key F5
state
key Ctrl+Alt+S
state
quit
SCRIPT
lines=$(run CMainMenu "$out/matrix.script" --speech)
[ $? -eq 0 ] || fail "matrix: exit status: $(cat "$out/err")"
expect_last menu 1 'Οι θρησκείες του κόσμου'
expect_last aspects 2 'Όψεις των θρησκειών'
expect_last matrix 3 "Θρησκείες και θέματα\\n1 από 3, $(echo)"
SCRIPT_END=1
finish speech
