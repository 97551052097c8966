#!/usr/bin/env bash
# The message catalogues of the platform's own texts.
#   messages.sh extract FILE   the texts of the sources (tr, trFormat, trNoop) as a template
#   messages.sh update         rewrites religion.pot from the sources and merges it into
#                              every LANG.po (then translate what msgmerge marks)
#   messages.sh check-template fails when religion.pot differs from the sources' texts
#   messages.sh check LANG     fails when LANG.po lacks a translation, holds a fuzzy one,
#                              loses a {name} or a menu's '&', or does not match religion.pot
set -euo pipefail

po=$(cd "$(dirname "$0")" && pwd)
root=$(dirname "$po")
export LC_ALL=C

extract() {
    # Every source, so that a new file with a text needs no list of its own.
    (cd "$root" && find src -name '*.cpp' -o -name '*.h' | sort |
        xgettext --files-from=- --language=C++ --from-code=UTF-8 --keyword \
            --keyword=tr --keyword=trFormat --keyword=trNoop --add-comments=TRANSLATORS: \
            --add-location=file --sort-by-file --package-name=religion --no-wrap \
            --output=- | sed 's/charset=CHARSET/charset=UTF-8/' >"$1")
}

# The template without its creation date, the one line that changes every run.
dateless() { grep -v '^"POT-Creation-Date:' "$1"; }

case "${1:-}" in
extract)
    extract "$2"
    ;;
update)
    extract "$po/religion.pot.new"
    if [ -f "$po/religion.pot" ] && diff -q <(dateless "$po/religion.pot") \
        <(dateless "$po/religion.pot.new") >/dev/null; then
        rm "$po/religion.pot.new"
    else
        mv "$po/religion.pot.new" "$po/religion.pot"
    fi
    for f in "$po"/*.po; do
        msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-wrap \
            --add-location=file "$f" "$po/religion.pot"
        msgattrib --no-obsolete --no-wrap --output-file="$f" "$f"
    done
    ;;
check-template)
    tmp=$(mktemp)
    trap 'rm -f "$tmp"' EXIT
    extract "$tmp"
    if ! diff -u <(dateless "$po/religion.pot") <(dateless "$tmp"); then
        echo "po/religion.pot is not what the sources hold: run 'make messages' (po/messages.sh update)"
        exit 1
    fi
    echo "po/religion.pot matches the sources"
    ;;
check)
    f="$po/$2.po"
    stats=$(msgfmt --check --statistics --output-file=/dev/null "$f" 2>&1)
    echo "$2: $stats"
    case "$stats" in
    *untranslated* | *fuzzy*)
        echo "$f: every message needs a translation, none fuzzy"
        exit 1
        ;;
    esac
    python3 "$po/check_placeholders.py" "$f"
    # The same messages as the template, none left over.
    msgcmp "$f" "$po/religion.pot"
    if grep -q '^#~' "$f"; then
        echo "$f holds obsolete messages: run 'make messages'"
        exit 1
    fi
    ;;
*)
    echo "usage: $0 extract FILE | update | check-template | check LANG" >&2
    exit 2
    ;;
esac
