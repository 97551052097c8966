#!/usr/bin/env bash
# Fails when a C++ source of the repository differs from what clang-format
# makes of it with the repository's .clang-format (`make format` mends it).
# Usage: check_format.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "check_format: clang-format is missing"; exit 1; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files '*.cpp' '*.h')
else
    mapfile -t files < <(find src tools tests fuzz bench installer -name '*.cpp' -o -name '*.h' | sort)
fi
[ "${#files[@]}" -gt 0 ] || { echo "check_format: no sources found in $1"; exit 1; }
if ! out=$(clang-format --dry-run -Werror "${files[@]}" 2>&1); then
    echo "$out" | grep -E "^[^ ].*: error:" | cut -d: -f1 | sort -u | sed 's/^/not formatted: /'
    echo "check_format: run 'make format'"
    exit 1
fi
echo "check_format: ${#files[@]} files as clang-format writes them"
