#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: every file lands where a Linux
# desktop looks for it, the desktop entry and icons are valid, and the
# installed program, run with no --content and no saved "Base", opens the
# installed sample disc.
# Usage: install_test.sh BUILD_DIR
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program finds its folder through /proc/self/exe, symbolic links resolved.
prefix=$(cd "$work" && pwd -P)/prefix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if ! cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1; then
    cat "$work/install.log"
    echo "FAIL: cmake --install"
    exit 1
fi

for f in bin/religion bin/reltool; do
    [ -x "$prefix/$f" ] || fail "$f is not an installed program"
done
for f in share/applications/religion.desktop share/icons/hicolor/scalable/apps/religion.svg \
    share/man/man1/religion.1.gz share/man/man1/reltool.1.gz share/religion/disc/path.inf \
    share/metainfo/io.github.religion_title.Religion.metainfo.xml share/doc/religion/copyright; do
    [ -s "$prefix/$f" ] || fail "$f is missing"
done
for n in 16 22 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${n}x${n}/apps/religion.png
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    size=$(od -An -tu1 -j16 -N8 "$png" 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$size" = "${n}x${n}" ] || fail "icon ${n}x${n} is $size"
done
diff -rq "$build/disc" "$prefix/share/religion/disc" >"$work/disc.diff" ||
    fail "the installed disc differs from the built one: $(head -5 "$work/disc.diff")"

desktop=$prefix/share/applications/religion.desktop
desktop-file-validate "$desktop" >"$work/desktop.log" 2>&1 ||
    fail "desktop-file-validate: $(cat "$work/desktop.log")"
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_name" ] || fail "Exec=$exec_name is not an installed program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -s "$prefix/share/icons/hicolor/48x48/apps/$icon.png" ] || fail "Icon=$icon is not installed"

# The help names the installed disc as this machine sees it.
"$prefix/bin/religion" --help | grep -qF "$prefix/share/religion/disc" ||
    fail "religion --help does not name $prefix/share/religion/disc"

# No --content, a profile without "Base", no settings folder: the sample disc.
disc=$prefix/share/religion/disc/
printf 'state\nquit\n' >"$work/quit.script"
out=$(env HOME="$work/home" XDG_CONFIG_HOME="$work/config" "$prefix/bin/religion" --headless \
    --profile "$work/religion.ini" --script "$work/quit.script" 2>"$work/run.err")
status=$?
# Until the first screen exists start-up ends with the low-resources message (1).
[ $status -le 1 ] || fail "installed run: exit status $status: $(cat "$work/run.err")"
echo "$out" | grep -qF "\"content\":{\"base\":\"$disc\",\"map\":\"${disc}path.inf\"}" ||
    fail "installed run: the content is not the installed disc: $out"
echo "$out" | grep -q '"init":{"status":"Initialisation Complete."' ||
    fail "installed run: start-up did not complete: $out"
if echo "$out" | grep -q '"kind":"folder"'; then fail "installed run: the location dialog opened"; fi
if grep -qi '^Base=' "$work/religion.ini" 2>/dev/null; then
    fail "installed run: Base was saved: $(cat "$work/religion.ini")"
fi

# reltool, installed, checks the installed disc.
"$prefix/bin/reltool" disc check "$disc" >"$work/check.log" 2>&1 ||
    fail "reltool disc check on the installed disc: $(head -5 "$work/check.log")"

exit $((failures > 0))
