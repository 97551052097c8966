# What the end-to-end scripts share; sourced after `set -u`. A script sets
# $testbed and $disc before it runs anything.

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# fresh_out DIR: DIR emptied and made again; $out is its absolute path.
fresh_out() {
    rm -rf "$1"
    mkdir -p "$1"
    out=$(realpath "$1")
}

# run_named NAME FIRST-SCREEN [CONTENT]: runs the script $out/NAME.script on
# the test build with its own profile, in the folder $out/NAME (where the file
# dialogs start); the state lines go to $out/NAME.out.
run_named() {
    mkdir -p "$out/$1"
    (cd "$out/$1" && "$testbed" --headless --content "${3:-$disc}" --profile "$out/$1.ini" \
        --first-screen "$2" --script "$out/$1.script" >"$out/$1.out" 2>"$out/$1.err")
    local status=$?
    [ $status -eq 0 ] || fail "$1: exit status $status: $(cat "$out/$1.err")"
}

# disc_without_layout FILE DIR: DIR becomes the disc through links, with the
# layout FILE (its name in lower case) left out.
disc_without_layout() {
    mkdir -p "$2/layouts"
    local f
    for f in "$disc"/*; do
        [ "$(basename "$f")" = layouts ] || ln -s "$f" "$2/"
    done
    for f in "$disc"/layouts/*; do
        [ "$(basename "$f" | tr A-Z a-z)" = "$1" ] || ln -s "$f" "$2/layouts/"
    done
}

# line NAME N: state line N of the run NAME.
line() { sed -n "$2p" "$out/$1.out"; }
# expect NAME N PATTERN WHAT: line N of the run NAME matches PATTERN.
expect() { line "$1" "$2" | grep -q -- "$3" || fail "$1: $4: $(line "$1" "$2")"; }

# check NAME N TEXT...: line N of $lines holds every TEXT.
check() {
    local name=$1 n=$2 l
    shift 2
    l=$(echo "$lines" | sed -n "${n}p")
    for p in "$@"; do
        echo "$l" | grep -qF -- "$p" || fail "$name: line $n lacks $p: $l"
    done
}
# check_not NAME N TEXT: line N of $lines does not hold TEXT.
check_not() {
    local l
    l=$(echo "$lines" | sed -n "${2}p")
    echo "$l" | grep -qF -- "$3" && fail "$1: line $2 has $3: $l"
}

# finish WHAT: says how the checks went and ends the script with it.
finish() {
    if [ $failures -eq 0 ]; then
        echo "$1: all checks passed"
        exit 0
    fi
    echo "$1: $failures failed"
    exit 1
}
