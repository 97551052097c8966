#!/usr/bin/env bash
# The room check on small trees: a sound tree passes, and each kind of fault
# planted in it fails the check with a message that names the fault.
# Usage: check_rooms_test.sh CHECK_ROOMS_PY
set -u
check=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree of three rooms, a nested one, and includes of every kind that is
# allowed: as written, relative to the file, of the room itself, of a system
# header and of a header that is not in the tree.
sound_tree() {
    rm -rf "$work/src"
    mkdir -p "$work/src/base" "$work/src/mid" "$work/src/top/inner"
    cat >"$work/src/rooms.txt" <<'EOF'
# comment lines and blank lines are fine

base:
mid: base   # a trailing comment too
top: mid base
top/inner: base
EOF
    printf '#pragma once\n' >"$work/src/base/b.h"
    printf '#include "base/b.h"\n#include <vector>\n#include "litehtml.h"\n' >"$work/src/base/b.cpp"
    printf '#include "base/b.h"\n#include "m.h"\n' >"$work/src/mid/m.cpp"
    printf '#pragma once\n#include "../base/b.h"\n' >"$work/src/mid/m.h"
    printf '#include "mid/m.h"\n// #include "top/inner/i.h" is only a comment\n' >"$work/src/top/t.cpp"
    printf '#pragma once\n' >"$work/src/top/t.h"
    printf '#include "base/b.h"\n' >"$work/src/top/inner/i.cpp"
}

# Runs the check; expects exit status $1 and, when given, a line of its output
# matching $3. $2 names the case.
expect() {
    local status=$1 name=$2 pattern=${3:-}
    local out
    out=$(python3 "$check" "$work/src" 2>&1)
    local got=$?
    if [ "$got" -ne "$status" ]; then
        echo "FAIL $name: exit $got, wanted $status"
        echo "$out" | sed 's/^/    /'
        failures=$((failures + 1))
    elif [ -n "$pattern" ] && ! grep -qE -- "$pattern" <<<"$out"; then
        echo "FAIL $name: no line matches: $pattern"
        echo "$out" | sed 's/^/    /'
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
}

sound_tree
expect 0 "a sound tree passes" "4 rooms, 7 files, 4 includes between rooms"

# A lower room includes a higher one.
sound_tree
printf '#include "base/b.h"\n#include "top/t.h"\n' >"$work/src/mid/m.cpp"
expect 1 "an include of an undeclared room" "^rooms: mid/m.cpp:2: mid may not include top \(top/t.h\)$"

# The same, spelled relative to the including file.
sound_tree
printf '#pragma once\n#include "../top/t.h"\n' >"$work/src/mid/m.h"
expect 1 "a relative include of an undeclared room" "mid/m.h:2: mid may not include top \(../top/t.h\)"

# A nested room is a room of its own: it may not use what its parent may.
sound_tree
printf '#include "mid/m.h"\n' >"$work/src/top/inner/i.cpp"
expect 1 "a nested room keeps to its own line" "top/inner/i.cpp:1: top/inner may not include mid"

# Angle brackets do not hide a room.
sound_tree
printf '#include <top/t.h>\n' >"$work/src/base/b.cpp"
expect 1 "an include in angle brackets" "base/b.cpp:1: base may not include top"

# A file in a folder that no line declares.
sound_tree
mkdir -p "$work/src/stray"
printf 'int x;\n' >"$work/src/stray/s.cpp"
expect 1 "a file in no room" "stray/s.cpp: in no declared room"

# A cycle in the declarations, even with no include along it.
sound_tree
sed -i 's/^base:$/base: top/' "$work/src/rooms.txt"
expect 1 "a cycle of declarations" "cycle: (base -> top -> base|top -> base -> top|base -> top -> mid -> base|top -> mid -> base -> top|mid -> base -> top -> mid)"

# Declarations that name no room, or that cannot be read.
sound_tree
printf 'mid: base nowhere\n' >>"$work/src/rooms.txt"
expect 1 "a room declared twice" "rooms.txt:7: mid is declared twice"
sound_tree
sed -i 's/^mid: base /mid: base nowhere /' "$work/src/rooms.txt"
expect 1 "an unknown room" "mid may include nowhere, which is no declared room"
sound_tree
printf 'gone: base\n' >>"$work/src/rooms.txt"
expect 1 "a room without a folder" "gone has no folder"
sound_tree
printf 'top mid base\n' >>"$work/src/rooms.txt"
expect 1 "a line without its colon" "rooms.txt:7: not 'room: rooms it may include'"
sound_tree
rm "$work/src/rooms.txt"
expect 1 "no declarations" "cannot read the rooms"

[ "$failures" -eq 0 ] || { echo "$failures case(s) failed"; exit 1; }
