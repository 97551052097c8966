#!/usr/bin/env bash
# The AppStream metainfo: the installed file (built without a screenshot
# address) and the source with one both validate; its screenshots are exactly
# the README's pictures, at their sizes, each with an English and a Greek
# caption; its desktop entry and icon are the ones installed.
# Usage: package_metainfo_test.sh SOURCE_DIR BUILT_METAINFO
set -u
src=$1 built=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
template=$(ls "$src"/packaging/*.metainfo.xml.in)
id=$(basename "$template" .metainfo.xml.in)

appstreamcli validate --no-net "$built" >"$work/built.log" 2>&1 ||
    fail "appstreamcli validate $built: $(cat "$work/built.log")"
grep -qE '@[A-Z_]+@' "$built" && fail "$built keeps a placeholder: $(grep -E '@[A-Z_]+@' "$built")"
grep -q '<screenshots>' "$built" && fail "$built names screenshots without an address for them"
grep -q "<id>$id</id>" "$built" || fail "$built's id is not $id, its file name"

sed 's#@RELIGION_SCREENSHOT_URL@#https://religion.invalid/tour#' "$template" >"$work/$id.metainfo.xml"
appstreamcli validate --no-net "$work/$id.metainfo.xml" >"$work/url.log" 2>&1 ||
    fail "appstreamcli validate with screenshots: $(cat "$work/url.log")"

# The README's pictures, in its order, against the screenshots'.
readme=$(grep -oE '!\[[^]]*\]\(docs/tour/[a-z_]+\.png\)' "$src/README.md" | sed -E 's#.*docs/tour/##; s#\)$##')
shots=$(grep -oE '@RELIGION_SCREENSHOT_URL@/[a-z_]+\.png' "$template" | sed 's#.*/##')
[ -n "$readme" ] && [ "$readme" = "$shots" ] ||
    fail "the screenshots ($(echo $shots)) are not the README's pictures ($(echo $readme))"
python3 - "$template" "$src/docs/tour" >"$work/shots.log" <<'PY' || fail "screenshots: $(cat "$work/shots.log")"
import struct, sys, xml.etree.ElementTree as ET
LANG = '{http://www.w3.org/XML/1998/namespace}lang'
bad = []
for shot in ET.parse(sys.argv[1]).getroot().iter('screenshot'):
    langs = sorted(c.get(LANG, 'en') for c in shot.findall('caption'))
    image = shot.find('image')
    name = image.text.rsplit('/', 1)[1]
    if langs != ['el', 'en']:
        bad.append(f'{name}: captions in {langs}')
    with open(f'{sys.argv[2]}/{name}', 'rb') as f:
        w, h = struct.unpack('>II', f.read(24)[16:24])
    if (image.get('width'), image.get('height')) != (str(w), str(h)):
        bad.append(f'{name} is {w}x{h}, said {image.get("width")}x{image.get("height")}')
print('\n'.join(bad))
sys.exit(1 if bad else 0)
PY

# The desktop entry it launches and its icon are the installed ones.
desktop=$(sed -n 's#.*<launchable type="desktop-id">\(.*\)</launchable>.*#\1#p' "$template")
[ -f "$src/packaging/$desktop" ] || fail "launchable $desktop is not packaging/$desktop"
icon=$(sed -n 's#.*<icon type="stock">\(.*\)</icon>.*#\1#p' "$template")
grep -qx "Icon=$icon" "$src/packaging/$desktop" || fail "icon $icon is not $desktop's"
for c in $(sed -n 's#.*<category>\(.*\)</category>.*#\1#p' "$template"); do
    grep -q "^Categories=.*\b$c;" "$src/packaging/$desktop" || fail "category $c is not $desktop's"
done

[ $failures -eq 0 ] && echo "package.metainfo: all checks passed"
exit $((failures > 0))
