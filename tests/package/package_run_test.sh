#!/usr/bin/env bash
# The package unpacked (dpkg-deb -x) into a fresh root, nothing installed: its
# program, with no --content and no saved "Base", opens the package's sample
# disc and reaches the main menu; in each language of po/ it finds its own
# catalogue (the folder dialog, for a folder that lacks the content, is titled
# in that language).
# Usage: package_run_test.sh PACKAGE_DIR SOURCE_DIR
set -u
deb=$(ls "$1"/religion_*.deb)
src=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program finds its folder through /proc/self/exe, symbolic links resolved.
root=$(cd "$work" && pwd -P)/root
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x $deb"; exit 1; }
disc=$root/usr/share/religion/disc/

cat >"$work/menu.script" <<SCRIPT
state
wait 5000
expect-screen CMainMenu
state
screenshot $work/menu.png
quit
SCRIPT
out=$(env HOME="$work/home" XDG_CONFIG_HOME="$work/config" "$root/usr/bin/religion" --headless \
    --profile "$work/religion.ini" --script "$work/menu.script" 2>"$work/run.err")
status=$?
[ $status -eq 0 ] || fail "unpacked run: exit status $status: $(cat "$work/run.err")"
first=$(echo "$out" | sed -n 1p)
second=$(echo "$out" | sed -n 2p)
echo "$first" | grep -qF "\"content\":{\"base\":\"$disc\",\"map\":\"${disc}path.inf\"}" ||
    fail "unpacked run: the content is not the package's disc: $first"
echo "$first" | grep -q '"init":{"status":"Initialisation Complete."' ||
    fail "unpacked run: start-up did not complete: $first"
echo "$second" | grep -q '"stack":\[[^]]*"CMainMenu"\],"modal":null' ||
    fail "unpacked run: no main menu: $second"
# A PNG of the 640 x 480 screen: width and height are the words at bytes 16 and 20.
size=$(od -An -tu1 -j16 -N8 "$work/menu.png" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
[ "$size" = "640x480" ] || fail "unpacked run: the screenshot is $size"
if grep -qi '^Base=' "$work/religion.ini" 2>/dev/null; then
    fail "unpacked run: Base was saved: $(cat "$work/religion.ini")"
fi

# reltool from the package checks the package's disc.
"$root/usr/bin/reltool" disc check "$disc" >"$work/check.log" 2>&1 ||
    fail "unpacked reltool disc check: $(head -5 "$work/check.log")"

mkdir -p "$work/empty"
printf '[Info]\r\nTest File=Lotus.BMP\r\n' >"$work/empty/path.inf"
printf 'state\nkey Escape\nkey Enter\n' >"$work/folder.script"
for po in "$src"/po/*.po; do
    [ -e "$po" ] || continue
    lang=$(basename "$po" .po)
    mo=$root/usr/share/locale/$lang/LC_MESSAGES/religion.mo
    title=$(msgunfmt "$mo" 2>/dev/null | sed -n '/^msgid "Browse for Folder"$/{n;s/^msgstr "\(.*\)"$/\1/p}')
    [ -n "$title" ] || { fail "$lang: the catalogue does not translate \"Browse for Folder\""; continue; }
    # LANGUAGE counts only beside a locale other than C, as for gettext itself.
    out=$(env HOME="$work/home" XDG_CONFIG_HOME="$work/config" LC_ALL=C.UTF-8 LANGUAGE="$lang" \
        "$root/usr/bin/religion" --headless --content "$work/empty" --profile "$work/$lang.ini" \
        --script "$work/folder.script" 2>"$work/$lang.err" | head -1)
    echo "$out" | grep -qF "\"modal\":{\"kind\":\"folder\",\"title\":\"$title\"" ||
        fail "$lang: the folder dialog is not titled \"$title\": $out"
done

[ $failures -eq 0 ] && echo "package.unpacked_run: all checks passed"
exit $((failures > 0))
