#!/usr/bin/env bash
# reltool tsi: make writes the original byte layout, dump lists it back; a
# malformed file lists the items read so far, then one error line and exit 1.
set -euo pipefail
reltool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL $*"; exit 1; }
bytes() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# An empty argument list writes an empty trail.
"$reltool" tsi make "$work/empty.tsi"
[ "$(bytes "$work/empty.tsi")" = "00 00 00 00" ] || fail "empty: $(bytes "$work/empty.tsi")"
[ "$("$reltool" tsi dump "$work/empty.tsi")" = "items 0" ] || fail "dump empty"

"$reltool" tsi make "$work/abc.tsi" abc=
[ "$(bytes "$work/abc.tsi")" = "01 00 00 00 03 61 62 63 00" ] || fail "abc: $(bytes "$work/abc.tsi")"
echo "ok byte layout"

# Greek titles go to disc in Windows-1253 and come back as UTF-8; '=' may
# stand in a title.
"$reltool" tsi make "$work/t.tsi" "ASCHCO=Ο ναός" "CICHCO=Θέμα (Quote)" "ISBUPO=a=b"
expected=$(printf 'items 3\nASCHCO\tΟ ναός\nCICHCO\tΘέμα (Quote)\nISBUPO\ta=b')
[ "$("$reltool" tsi dump "$work/t.tsi")" = "$expected" ] || fail "dump: $("$reltool" tsi dump "$work/t.tsi")"
[ "$(head -c 18 "$work/t.tsi" | tail -c 7 | od -An -tx1 | tr -s ' \n' ' ')" = " 06 cf 20 ed e1 fc f2 " ] \
  || fail "title bytes: $(bytes "$work/t.tsi")"
echo "ok Greek titles"

# A file cut inside the third item: the first two, then the reason.
head -c -2 "$work/t.tsi" > "$work/cut.tsi"
set +e
"$reltool" tsi dump "$work/cut.tsi" >"$work/out" 2>"$work/err"
status=$?
set -e
[ $status -eq 1 ] || fail "cut: status $status"
[ "$(cat "$work/out")" = "$(printf 'items 3\nASCHCO\tΟ ναός\nCICHCO\tΘέμα (Quote)')" ] || fail "cut out: $(cat "$work/out")"
[ "$(cat "$work/err")" = "error: $work/cut.tsi: the file ends inside item 3's title (3 bytes needed, 1 left at offset 46)" ] \
  || fail "cut err: $(cat "$work/err")"

# A count the file can't hold is refused before any item.
printf '\377\377\377\377\000\000' > "$work/huge.tsi"
set +e
"$reltool" tsi dump "$work/huge.tsi" >"$work/out" 2>"$work/err"
status=$?
set -e
[ $status -eq 1 ] || fail "huge: status $status"
[ "$(cat "$work/out")" = "items 4294967295" ] || fail "huge out: $(cat "$work/out")"
grep -q '^error: .*huge.tsi: the item count 4294967295 is more than' "$work/err" || fail "huge err: $(cat "$work/err")"

# A missing file, a file that can't be written, bad usage.
set +e
"$reltool" tsi dump "$work/missing.tsi" >"$work/out" 2>"$work/err"; s1=$?
"$reltool" tsi make "$work/no/folder.tsi" a=b 2>"$work/err2"; s2=$?
"$reltool" tsi make "$work/x.tsi" no-equals-sign 2>/dev/null; s3=$?
"$reltool" tsi dump 2>/dev/null; s4=$?
set -e
[ $s1 -eq 1 ] && [ ! -s "$work/out" ] || fail "missing: status $s1"
[ "$(cat "$work/err")" = "error: $work/missing.tsi: no such file" ] || fail "missing err: $(cat "$work/err")"
[ $s2 -eq 1 ] || fail "unwritable: status $s2"
grep -q "^error: cannot save the trail to $work/no/folder.tsi" "$work/err2" || fail "unwritable err: $(cat "$work/err2")"
[ ! -e "$work/x.tsi" ] || fail "a bad argument wrote a file"
[ $s3 -eq 2 ] && [ $s4 -eq 2 ] || fail "usage: $s3 $s4"
echo "ok errors"
