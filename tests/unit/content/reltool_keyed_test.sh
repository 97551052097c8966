#!/usr/bin/env bash
# The exact output and exit status of `reltool keyed` and `reltool vocab`,
# which scripts rely on. Usage: reltool_keyed_test.sh RELTOOL
set -u
reltool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
printf '[Main]\r\nKey = value ; kept\r\nq="x, y", 42\r\nzero=0\r\nempty=\r\nlist=a,,b\r\n' >sample.txt
printf '[Old]\nz=1\n[old]\ny=2\n[Greek]\nname=\xe1\xe2\n[ ]\nblank=1\n' >>sample.txt
printf '[ok]\na=1\n[broken\n' >broken.txt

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

check 0 "value ; kept" keyed get sample.txt main KEY
check 0 "" keyed get sample.txt main empty
check 1 "" keyed get sample.txt main nothing
check 1 "" keyed get sample.txt Old z
check 0 "2" keyed get sample.txt OLD y
check 0 "αβ" keyed get sample.txt greek name
check 2 "" keyed get missing.txt main key
check 2 "" keyed get broken.txt ok a
check 0 "1 42" keyed int sample.txt main q 2
check 0 "0 0" keyed int sample.txt main q 1
check 0 "1 0" keyed int sample.txt main zero 1
check 0 "0 -12345" keyed int sample.txt main empty 1
check 0 "0 -12345" keyed int sample.txt main q 3
check 0 "0 0" keyed int sample.txt main list 2
check 0 '1 "x, y"' keyed string sample.txt main q 1
check 0 "0 " keyed string sample.txt main list 2
check 0 "0 <unset>" keyed string sample.txt main empty 1
check 0 "1 x, y" keyed quoted sample.txt main q 1
check 0 "0 <unset>" keyed quoted sample.txt main q 2
check 0 $'[Main]\n[old]\n[Greek]\n[ ]' keyed sections sample.txt
check 0 $'Key=value ; kept\nq="x, y", 42\nzero=0\nempty=\nlist=a,,b' keyed lines sample.txt MAIN
check 1 "" keyed lines sample.txt nowhere
check 2 "" keyed int sample.txt main q one
check 2 "" keyed sections

check 0 "SM" vocab code issue 22
check 0 "error" vocab code issue 23
check 0 "error" vocab code religion 10
check 0 "error" vocab code theme -1
check 0 "WO" vocab code theme 1
check 0 "6" vocab index issue ls
check 0 "15" vocab index issue LR
check 0 "-1" vocab index issue XX
check 0 "0" vocab index religion wo
check 0 "ASCHWO09" vocab name aspect 1 1 9
check 0 "ASCHWO10" vocab name aspect 1 1 10
check 0 "CIJUWP" vocab name issue 2 0 7
check 0 "CISICP03" vocab name issue 3 1 3
check 2 "" vocab name picture 1 1 1
check 2 "" vocab code religion one

[ "$failures" -eq 0 ] && echo "all reltool keyed/vocab checks passed"
exit $((failures > 0))
