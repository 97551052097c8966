#!/usr/bin/env bash
# The monkey soak: the real program on the sample disc, headless, under EVENTS
# seeded random pointer and key events in virtual time. It must end alive
# (status 0, no sanitizer report), with no rule of the state on view broken
# after any event (the program checks them and stops at the first one broken),
# its resident memory at the end may be at most 5 % above the figure after the
# warm-up, its open files no more, and the monkey must have seen at least
# MIN_SCREENS screen classes.
# Usage: soak.sh religion disc outdir events warmup seed min_screens [shots [tenth]]
# WARMUP 0 leaves memory and open files uncompared: a short run still meets
# screens for the first time at its end, and their first use fills caches.
# SHOTS > 0 takes a screenshot every SHOTS events into outdir, and the state
# line every SHOTS events shows how memory moves. TENTH, when given, runs on a
# copy of the disc made of links with a tenth of its content taken away, chosen
# by that seed: pages, pictures, texts, sounds and videos; the layouts stay, so
# that every screen can still be reached (make sweep takes them away one by
# one), and so do path.inf and the file it tests the disc by. The program is
# told which files went. Without TENTH the disc is taken as complete. Under
# AddressSanitizer (SOAK_SANITIZED=1) freed memory is held back on purpose, so
# resident memory says nothing there; the leak check at exit stands for it.
set -u
religion=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
disc=$(cd "$2" && pwd)
mkdir -p "$3"
out=$(cd "$3" && pwd)
events=$4
warmup=$5
seed=$6
min_screens=$7
shots=${8:-0}
tenth=${9:-}
[ "$warmup" -lt "$events" ] || { echo "soak: the warm-up must be shorter than the run"; exit 2; }

# A home and a working folder of its own: the monkey exports pages, saves
# trails and makes folders through the file dialogs.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
rm -f "$out"/monkey_*.png "$out"/missing.txt

# The disc as the program gets it, and what it is told of it.
told=(--complete-disc)
if [ -n "$tenth" ]; then
    cp -as "$disc" "$work/disc"
    keep=$(sed -n 's/^Test File=\(.*\)$/\1/p' "$disc/path.inf" | tr -d '\r' | tr A-Z a-z)
    # A Park-Miller draw of a tenth of the files, in sorted order: the same
    # files on every machine for the same seed.
    (cd "$disc" && find . -type f | sed 's|^\./||' | LC_ALL=C sort) |
        awk -v seed="$tenth" -v keep="$keep" '
            { n = tolower($0); sub(/.*\//, "", n) }
            n != "path.inf" && n != keep && n !~ /\.cui$/ { f[k++] = $0 }
            END {
                s = seed % 2147483647; if (s <= 0) s += 2147483646
                for (i = 0; i < int(k / 10); i++) {
                    s = (s * 16807) % 2147483647
                    j = i + int(s / 2147483647 * (k - i))
                    t = f[i]; f[i] = f[j]; f[j] = t
                    print f[i]
                }
            }' >"$out/missing.txt"
    while IFS= read -r f; do rm -f "$work/disc/$f"; done <"$out/missing.txt"
    disc="$work/disc"
    told=(--missing-files "$out/missing.txt")
    echo "soak: $(wc -l <"$out/missing.txt") files taken away (seed $tenth), listed in $out/missing.txt"
fi

# The run in chunks, each from its own seed, with a state line after each
# chunk, the warm-up and the end. EXIT on the main menu ends the program.
chunk=${shots:-0}
[ "$chunk" -gt 0 ] || chunk=$events
script="$out/soak.script"
: >"$script"
done_events=0
n=0
emit() { # count
    echo "monkey $1 $((seed + n)) avoid EXIT" >>"$script"
    n=$((n + 1))
    done_events=$((done_events + $1))
    if [ "$shots" -gt 0 ]; then echo "screenshot $out/monkey_$(printf %06d $done_events).png" >>"$script"; fi
    # Measured on the main menu, where the screens above it are gone: the
    # figures then compare the same screens, not a deeper stack of them.
    printf 'key Escape\nkey Escape\nkey Escape\nwait 500\nhome\nwait 1000\nstate\n' >>"$script"
}
for limit in "$warmup" "$events"; do
    while [ $done_events -lt "$limit" ]; do
        left=$((limit - done_events))
        emit $((left < chunk ? left : chunk))
    done
done

start=$(date +%s)
(cd "$work/home" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    "$religion" --headless --content "$disc" --profile "$work/profile.ini" --seed "$seed" \
    "${told[@]}" --script "$script" >"$out/states" 2>"$out/stderr")
status=$?
wall=$(($(date +%s) - start))

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
[ $status -eq 0 ] || fail "the program ended with status $status"
if grep -q '^[^ ]*: monkey seed .* broken: ' "$out/stderr"; then
    fail "a rule broke:"
    grep -A2 '^[^ ]*: monkey seed .* broken: ' "$out/stderr" | cut -c1-4000
    echo "soak: to replay it, run soak.sh again with the same arguments (the script is $out/soak.script)"
fi
if grep -q "Sanitizer\|runtime error" "$out/stderr"; then
    fail "a sanitizer report:"
    head -n 30 "$out/stderr"
fi

field() { # line name: the number after "name":
    sed -n "s/.*\"$2\":\([0-9]*\).*/\1/p" <<<"$1"
}
warm=$(grep "\"monkey\":{\"events\":$warmup," "$out/states")
last=$(grep '"monkey"' "$out/states" | tail -n 1)
if [ -z "$last" ] || { [ "$warmup" -gt 0 ] && [ -z "$warm" ]; }; then
    fail "the state lines are missing (the program ended early?)"
    grep -q '^[^ ]*: monkey seed .* broken: ' "$out/stderr" || tail -n 5 "$out/stderr"
    exit 1
fi
# Open media hold their files; those are not counted as grown.
media() { grep -o '"media":\[[^]]*\]' <<<"$1" | grep -o '"file":' | wc -l; }
made=$(field "$last" events)
rss_warm=$(field "$warm" resident_kib)
rss_last=$(field "$last" resident_kib)
media_warm=$(media "$warm")
media_last=$(media "$last")
files_warm=$(($(field "$warm" open_files) - media_warm))
files_last=$(($(field "$last" open_files) - media_last))
[ "$warmup" -gt 0 ] || rss_warm= files_warm=
# The screens object: "CLASS":turns pairs.
screens=$(sed -n 's/.*"screens":{\([^}]*\)}.*/\1/p' <<<"$last" | tr ',' '\n' | sed 's/"//g')
distinct=$(grep -c . <<<"$screens")

echo "soak: $made events in $wall s (seed $seed)"
if [ "$warmup" -gt 0 ]; then
    echo "soak: resident memory $rss_warm KiB after $warmup events, $rss_last KiB at the end"
    echo "soak: open files $files_warm after $warmup events, $files_last at the end" \
        "(besides $media_warm and $media_last open media)"
else
    echo "soak: no warm-up: memory and open files not compared"
fi
echo "soak: resident memory (KiB) after each chunk: $(grep -o '"resident_kib":[0-9]*' "$out/states" | cut -d: -f2 | tr '\n' ' ')"
echo "soak: $distinct screen classes (events on each):"
sed 's/^/  /; s/:/: /' <<<"$screens"

[ "$made" = "$events" ] || fail "the monkey made $made events of $events"
[ "$made" = "$events" ] && echo "soak: the rules of the state on view held after every event"
[ "$warmup" -eq 0 ] || { [ -n "$rss_warm" ] && [ -n "$rss_last" ]; } || fail "no resident memory figures"
if [ "${SOAK_SANITIZED:-0}" = 1 ]; then
    echo "soak: resident memory not compared under the sanitizers"
elif [ -n "$rss_warm" ] && [ -n "$rss_last" ] && [ $((rss_last * 100)) -gt $((rss_warm * 105)) ]; then
    fail "resident memory grew from $rss_warm KiB to $rss_last KiB (more than 5 %)"
fi
if [ -n "$files_warm" ] && [ -n "$files_last" ] && [ "$files_last" -gt "$files_warm" ]; then
    fail "open files grew from $files_warm to $files_last"
fi
[ "$distinct" -ge "$min_screens" ] || fail "only $distinct screen classes, fewer than $min_screens"
[ $failures -eq 0 ] && echo "soak: ok"
exit $((failures > 0))
