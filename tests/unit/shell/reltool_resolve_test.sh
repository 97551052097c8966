#!/usr/bin/env bash
# The exact output and exit status of `reltool resolve`, which scripts rely on.
# Usage: reltool_resolve_test.sh RELTOOL
set -u
reltool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '[Info]\r\nTest File=Lotus.BMP\r\n[root]\r\n.bmp=pics\r\nas=aspects\r\n[root.pics]\r\na-m=am\r\n' >path.inf
mkdir -p disc/pics/l fast/pics/l
touch disc/pics/l/lotus.bmp fast/pics/l/lotus.bmp

failures=0
check() { # expected-status expected-output command...
    local status=$1 expected=$2
    shift 2
    local out rc
    out=$("$reltool" "$@" 2>/dev/null)
    rc=$?
    if [ "$rc" != "$status" ] || [ "$out" != "$expected" ]; then
        echo "FAIL: reltool $*"
        echo "  expected (exit $status): $(printf '%q' "$expected")"
        echo "  got      (exit $rc): $(printf '%q' "$out")"
        failures=$((failures + 1))
    fi
}

check 0 "./pics/l/lotus.bmp
./pics/zebra.bmp
./aspects/aschwo1.txt" resolve --map path.inf Lotus.BMP zebra.bmp ASCHWO1.TXT
check 0 "disc/pics/l/lotus.bmp" resolve --map path.inf --base disc Lotus.bmp
check 0 "fast/pics/l/lotus.bmp" resolve --map path.inf --base disc --rapid fast Lotus.bmp
check 0 "disc/pics/l/lotus.bmp" resolve --map path.inf --base disc --rapid fast --no-rapid Lotus.bmp
check 0 "present" resolve --map path.inf --base disc --test
check 1 "absent" resolve --map path.inf --base fast/pics --test
check 1 "absent" resolve --map path.inf --test
check 1 "" resolve --map missing.inf x.bmp
check 2 "" resolve --map path.inf --colour x.bmp
check 2 "" resolve --map path.inf
check 2 "" resolve x.bmp
check 2 "" resolve --map path.inf --test x.bmp
check 2 "" resolve --map

exit $((failures > 0))
