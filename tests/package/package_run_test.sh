#!/usr/bin/env bash
# The package unpacked (dpkg-deb -x) into a fresh root, nothing installed: its
# program, with no --content and no saved "Base", opens the package's sample
# disc and reaches the main menu.
# Usage: package_run_test.sh PACKAGE_DIR
set -u
deb=$(ls "$1"/religion_*.deb)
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

[ $failures -eq 0 ] && echo "package.unpacked_run: all checks passed"
exit $((failures > 0))
