#!/usr/bin/env bash
# The manuals render without a warning and describe exactly what the programs
# list: every option of `religion --help` and every command of `reltool help`,
# with its arguments as written there.
# Usage: man_test.sh RELIGION RELTOOL MANDIR
set -u
religion=$1 reltool=$2 man=$3
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for page in "$man/religion.1" "$man/reltool.1"; do
    warnings=$(groff -man -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "$page: groff warns: $warnings"
    warnings=$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: man warns: $warnings"
done

# The entries of one section of a page: the first word (religion) or the
# quoted text (reltool) of the line after each .TP, with roff's \- as -.
entries() { # FILE SECTION
    sed 's/\\-/-/g' "$1" | awk -v want="$2" '
        /^\.SH / { on = ($0 == ".SH " want); next }
        on && prev == ".TP" { sub(/^\.B[IR]? /, ""); print }
        { prev = $0 }'
}

help_options=$("$religion" --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
man_options=$(entries "$man/religion.1" OPTIONS | awk '{print $1}' | sort -u)
[ -n "$help_options" ] || fail "religion --help lists no option"
[ "$help_options" = "$man_options" ] ||
    fail "religion options differ (< --help, > manual):"$'\n'"$(diff <(echo "$help_options") <(echo "$man_options"))"

help_commands=$("$reltool" help | grep -E '^  [a-z]' | sed -E 's/^  //; s/ {2,}.*//' | sort)
man_commands=$(entries "$man/reltool.1" COMMANDS | sed -E 's/^"(.*)"$/\1/' | sort)
[ "$(echo "$help_commands" | wc -l)" -gt 10 ] || fail "reltool help lists too few commands: $help_commands"
[ "$help_commands" = "$man_commands" ] ||
    fail "reltool commands differ (< help, > manual):"$'\n'"$(diff <(echo "$help_commands") <(echo "$man_commands"))"

exit $((failures > 0))
