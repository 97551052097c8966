#!/usr/bin/env bash
# lintian on the Debian package: no error, and no warning but those accepted
# below, each with the reason it stays. Informational tags are printed only.
# Usage: package_lintian_test.sh PACKAGE_DIR
set -u
deb=$(ls "$1"/religion_*.deb)
# initial-upload-closes-no-bugs: the package is made for installing by file,
#   not uploaded to Debian, so there is no ITP bug for its first changelog
#   entry to close.
accepted='initial-upload-closes-no-bugs'

out=$(lintian --info --display-info --pedantic --tag-display-limit 0 "$deb" 2>&1 |
    grep -v 'running with root privileges')
echo "$out" | grep -E '^[EWIPX]: ' | sed -E 's/^(.: [^ ]+ [^ ]+).*/\1/' | sort | uniq -c
failures=0
while read -r line; do
    [ -n "$line" ] || continue
    echo "FAIL: $line"
    failures=$((failures + 1))
done < <(echo "$out" | grep -E '^E: ')
while read -r line; do
    [ -n "$line" ] || continue
    tag=$(echo "$line" | awk '{print $3}')
    echo " $accepted " | tr '|' ' ' | grep -qF " $tag " && continue
    echo "FAIL: a new warning: $line"
    failures=$((failures + 1))
done < <(echo "$out" | grep -E '^W: ')
[ $failures -eq 0 ] && echo "package.lintian: no errors, only the accepted warnings"
exit $((failures > 0))
