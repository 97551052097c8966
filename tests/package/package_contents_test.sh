#!/usr/bin/env bash
# What the Debian package holds and says of itself: the fields Debian asks for,
# Depends that cover every library the programs load, the changelog and
# copyright in Debian's forms, stripped programs, root-owned files with the
# usual modes, the build's disc, the desktop files (validated together), the
# manuals and the message catalogues of po/.
# Usage: package_contents_test.sh PACKAGE_DIR BUILD_DIR SOURCE_DIR
set -u
deb=$(ls "$1"/religion_*.deb)
build=$2 src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
field() { dpkg-deb -f "$deb" "$1"; }

dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x $deb"; exit 1; }

# The control fields.
[ "$(field Package)" = religion ] || fail "Package: $(field Package)"
[ "$(field Section)" = education ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
description=$(field Description)
summary=$(echo "$description" | head -1)
[ -n "$summary" ] && [ ${#summary} -le 80 ] || fail "Description's summary: '$summary'"
[ "$(echo "$description" | sed 1d | grep -c .)" -ge 5 ] || fail "no long description: $description"
echo "$description" | grep -q '&[a-z]*;' && fail "Description holds XML escapes: $description"
echo "$description" | awk 'length > 80 {exit 1}' || fail "Description has lines over 80 characters"

# Depends: every library the programs link with comes from a package it
# names (the libraries those load are their packages' own dependencies).
depends=$(field Depends)
depends_names=$(echo "$depends" | tr ',|' '\n\n' | sed 's/(.*//' | xargs -n1)
for program in religion reltool; do
    needed=$(readelf -dW "$root/usr/bin/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
    [ -n "$needed" ] || fail "$program links with no library"
    for soname in $needed; do
        lib=$(ldd "$root/usr/bin/$program" | awk -v n="$soname" '$1 == n && $3 ~ /^\// {print $3}')
        [ -n "$lib" ] || { fail "$program: $soname is not found"; continue; }
        owner=$(dpkg -S "$(realpath "$lib")" 2>/dev/null | head -1 | cut -d: -f1)
        [ -n "$owner" ] || owner=$(dpkg -S "$lib" 2>/dev/null | head -1 | cut -d: -f1)
        [ -n "$owner" ] || { fail "$program loads $lib, which no package holds"; continue; }
        echo "$depends_names" | grep -qxF "$owner" || fail "$program loads $lib of $owner, not in Depends: $depends"
    done
done

# The version is the changelog's newest, and the changelog and copyright are
# where and as Debian wants them.
doc=$root/usr/share/doc/religion
changelog=$doc/changelog.Debian.gz
# gzip's header: no file name (flag 0x08 clear), no time stamp, best compression (2).
header=$(od -An -tu1 -N9 "$changelog" | xargs)
set -- $header
[ "$1 $2 $3" = "31 139 8" ] && [ $(($4 & 8)) -eq 0 ] && [ "$5 $6 $7 $8" = "0 0 0 0" ] && [ "$9" = 2 ] ||
    fail "changelog.Debian.gz is not gzip -9n: $header"
gunzip -c "$changelog" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1)" = "$(field Version)" ] ||
    fail "changelog's version $(dpkg-parsechangelog -l "$work/changelog" -S Version 2>&1) is not $(field Version)"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Source)" = religion ] || fail "changelog names another package"
head -1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not in the machine-readable format: $(head -1 "$doc/copyright")"
grep -q '^Files: \*$' "$doc/copyright" && grep -q '^Copyright: ' "$doc/copyright" && grep -q '^License: ' "$doc/copyright" ||
    fail "copyright lacks Files, Copyright or License"

# Owners and modes, as dpkg-deb lists them; the programs stripped.
dpkg-deb -c "$deb" >"$work/list"
awk '$2 != "root/root" {print "owner: " $0}
    /^d/ && $1 != "drwxr-xr-x" {print "mode: " $0}
    /^-/ && $1 != "-rw-r--r--" && $6 !~ /^\.\/usr\/bin\// {print "mode: " $0}
    /^-/ && $1 != "-rwxr-xr-x" && $6 ~ /^\.\/usr\/bin\// {print "mode: " $0}' "$work/list" >"$work/bad"
[ -s "$work/bad" ] && fail "files with another owner or mode: $(head -5 "$work/bad")"
for program in religion reltool; do
    sections=$(readelf -SW "$root/usr/bin/$program" | awk '{print $2}')
    echo "$sections" | grep -qE '^\.(symtab|debug_[a-z]+|comment)$' &&
        fail "usr/bin/$program is not stripped: $(echo "$sections" | grep -E '^\.(symtab|debug|comment)' | xargs)"
done

for f in usr/share/applications/religion.desktop usr/share/metainfo/io.github.religion_title.Religion.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/religion.svg usr/share/icons/hicolor/48x48/apps/religion.png \
    usr/share/man/man1/religion.1.gz usr/share/man/man1/reltool.1.gz usr/share/doc/religion/README.md; do
    [ -s "$root/$f" ] || fail "$f is missing"
done
diff -rq "$build/disc" "$root/usr/share/religion/disc" >"$work/disc.diff" ||
    fail "the package's disc differs from the built one: $(head -5 "$work/disc.diff")"
# Nothing from the build's own folders, and nothing outside /usr.
grep -vE ' \./(usr/.*)?$' "$work/list" | grep -q . && fail "files outside /usr: $(grep -vE ' \./(usr/.*)?$' "$work/list" | head -3)"

# The metainfo, its desktop entry and icon, as a software centre reads them.
appstreamcli validate-tree --no-net "$root" >"$work/tree.log" 2>&1 ||
    fail "appstreamcli validate-tree: $(cat "$work/tree.log")"

# Every catalogue of po/ under the locale folder.
for po in "$src"/po/*.po; do
    [ -e "$po" ] || continue
    lang=$(basename "$po" .po)
    mo=$root/usr/share/locale/$lang/LC_MESSAGES/religion.mo
    [ -s "$mo" ] || fail "no catalogue usr/share/locale/$lang/LC_MESSAGES/religion.mo"
    [ -s "$mo" ] && ! msgunfmt "$mo" >/dev/null 2>&1 && fail "$lang's catalogue does not read"
done

[ $failures -eq 0 ] && echo "package.contents: all checks passed"
exit $((failures > 0))
