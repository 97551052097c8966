#!/usr/bin/env bash
# The missing-file sweep: the headless tours of tests/sweep/tours run on copies
# of the sample disc in which one file at a time is removed, made unreadable or
# cut to half its size. Every run must end without a crash or a hang, and each
# screen must fail as the title promises: a screen without its layout or its
# required data refuses to open with the low-resources message, a missing
# picture, page, clip or sound leaves the screens as they were.
#
# Usage: sweep.sh RELIGION DISC OUTDIR [--sample FILE] [--modes "m..."]
#                 [--controls N] [--timeout S]
#   Without --sample, the baseline tours run once under strace to learn which
#   disc files each tour touches; every such file is swept with the tours that
#   touch it, and N files no tour reads are swept with every tour as a control.
#   --sample FILE names "path tour..." lines to sweep instead (no strace).
#   Modes: removed, unreadable (chmod 000; as root, where that does not stop
#   reading, the file is replaced by a directory of its name), half.
# Writes OUTDIR/results.tsv and prints a summary; exits 1 on any failure.
set -u
here=$(cd "$(dirname "$0")" && pwd)
religion=$(realpath "$1")
disc=$(realpath "$2")
out=$3
shift 3
sample="" modes="removed unreadable half" controls=3 limit=60
tours="$here/../tests/sweep/tours"
while [ $# -gt 0 ]; do
    case $1 in
    --sample) sample=$(realpath "$2"); shift 2 ;;
    --modes) modes=$2; shift 2 ;;
    --controls) controls=$2; shift 2 ;;
    --timeout) limit=$2; shift 2 ;;
    *) echo "sweep: unknown option $1" >&2; exit 2 ;;
    esac
done
rm -rf "$out"
mkdir -p "$out/base" "$out/runs"
out=$(realpath "$out")
# Beside the output, so that the disc's copy can be hard links.
work=$(mktemp -d "$out/work.XXXXXX")
trap 'chmod -R u+rwx "$work" 2>/dev/null; rm -rf "$work"' EXIT
low_resources='The program has failed to create or allocate memory'
started=$(date +%s)

# run DISC TOUR OUTPREFIX [wrapper...]: one headless tour; its status is the result.
run() {
    local d=$1 tour=$2 o=$3
    shift 3
    "$@" timeout -k 5 "$limit" "$religion" --headless --content "$d" \
        --profile "$work/profile.ini" --seed 1 --script "$tours/$tour.script" \
        >"$o.out" 2>"$o.err"
    local status=$?
    rm -f "$work/profile.ini"
    return $status
}
# screens FILE: each state line's stack and modal, one a line. Only a message
# box's text counts: other dialogs' texts describe their panes' contents.
screens() {
    grep -o '"stack":\[[^]]*\],"modal":\(null\|{[^}]*}\)' "$1" |
        sed -E '/"kind":"message"/! s/,"text":"([^"\\]|\\.)*"\}/}/'
}

# --- the baseline: every tour must pass; learn what each one touches
all_tours=$(cd "$tours" && ls *.script | sed 's/\.script$//')
: >"$work/touched"
for t in $all_tours; do
    if [ -z "$sample" ]; then
        # LeakSanitizer cannot work under ptrace; the swept runs still check leaks.
        run "$disc" "$t" "$out/base/$t" env "ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
            strace -f -qq -e trace=%file -o "$work/trace"
    else
        run "$disc" "$t" "$out/base/$t"
    fi
    status=$?
    if [ $status -ne 0 ]; then
        echo "sweep: the baseline tour $t failed ($status): $(head -c 300 "$out/base/$t.err")" >&2
        exit 1
    fi
    screens "$out/base/$t.out" >"$out/base/$t.screens"
    [ -z "$sample" ] || continue
    grep -o "\"$disc/[^\"]*\"" "$work/trace" | tr -d '"' | sort -u | while read -r p; do
        [ -f "$p" ] && printf '%s\t%s\n' "${p#"$disc"/}" "$t"
    done >>"$work/touched"
done

# --- what to sweep: "path<TAB>tour tour..." lines
if [ -n "$sample" ]; then
    grep -v '^\s*\(#\|$\)' "$sample" | awk '{ p = $1; $1 = ""; sub(/^ /, ""); print p "\t" $0 }' \
        >"$work/plan"
else
    sort -u "$work/touched" | awk -F'\t' '{ t[$1] = t[$1] (t[$1] ? " " : "") $2 }
        END { for (p in t) print p "\t" t[p] }' | sort >"$work/plan"
    (cd "$disc" && find . -type f | sed 's|^\./||' | sort) >"$work/all"
    cut -f1 "$work/plan" | sort >"$work/read"
    comm -23 "$work/all" "$work/read" >"$out/not_read.txt"
    n=$(wc -l <"$out/not_read.txt")
    # Controls spread evenly over the files no tour reads, swept with every tour.
    if [ "$n" -gt 0 ] && [ "$controls" -gt 0 ]; then
        awk -v n="$n" -v c="$controls" -v all="$(echo $all_tours)" \
            'NR % int(n / c + 1) == 1 { print $0 "\t" all " control" }' "$out/not_read.txt" \
            >>"$work/plan"
    fi
fi
cp "$work/plan" "$out/plan.tsv"

kind() {
    case ${1,,} in
    *.cui) echo layout ;;
    *.txt | *.ind | *.dat) echo data ;;
    *.bmp | *.ful) echo picture ;;
    *.html | *.htm) echo page ;;
    *.avi) echo clip ;;
    *.wav) echo sound ;;
    *) echo other ;;
    esac
}
# Running as root, chmod 000 does not stop reading.
unreadable_as=chmod
if [ "$(id -u)" -eq 0 ]; then unreadable_as=directory; fi

# spoil FILE MODE: replace one file of the working copy (never writing
# through its hard link to the real disc).
spoil() {
    local f="$work/disc/$1"
    rm -f "$f"
    case $2 in
    removed) ;;
    unreadable)
        if [ $unreadable_as = directory ]; then mkdir "$f"; else cp "$disc/$1" "$f" && chmod 000 "$f"; fi ;;
    half) head -c $(($(stat -c %s "$disc/$1") / 2)) "$disc/$1" >"$f" ;;
    esac
}
restore() {
    local f="$work/disc/$1"
    chmod u+rwx "$f" 2>/dev/null
    rm -rf "$f"
    ln "$disc/$1" "$f"
}

# The file whose absence tells start-up that the content is elsewhere.
test_file=$(sed -n 's/^[Tt]est [Ff]ile=\([^\r]*\).*/\1/p' "$(dirname "$religion")/path.inf" 2>/dev/null | head -n1)

# classify TOUR OUTPREFIX STATUS FILENAME: prints "outcome<TAB>detail".
#   same          the screens as in the baseline
#   refused       a push refused with the low-resources message, the screens
#                 as in the baseline until then (the script may stop after it)
#   not-offered   a screen the baseline opened was not offered (its button
#                 disabled), without a message
#   missing-control  the script stopped at a control not on view, no message
#   asks-location the map's test file is gone: start-up asks where the content is
#   crash, hang, differs  failures
classify() {
    local t=$1 o=$2 status=$3
    if grep -q 'Sanitizer\|runtime error:' "$o.err"; then
        printf 'crash\t%s\n' "$(grep -m1 'Sanitizer\|runtime error:' "$o.err")"
        return
    fi
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then printf 'hang\tno end within %s s\n' "$limit"; return; fi
    if [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
        printf 'crash\tstatus %s: %s\n' "$status" "$(tail -n1 "$o.err")"
        return
    fi
    screens "$o.out" >"$o.screens"
    if [ "$status" -eq 0 ] && cmp -s "$o.screens" "$out/base/$t.screens"; then
        printf 'same\t\n'
        return
    fi
    # The first line that differs from the baseline.
    local n
    n=$(cmp "$o.screens" "$out/base/$t.screens" 2>/dev/null | sed -n 's/.* line \([0-9]*\).*/\1/p')
    [ -n "$n" ] || n=$(($(wc -l <"$o.screens") + 1))
    local line prev="" base
    line=$(sed -n "${n}p" "$o.screens")
    [ "$n" -gt 1 ] && prev=$(sed -n "$((n - 1))p" "$o.screens")
    base=$(sed -n "${n}p" "$out/base/$t.screens")
    if [ -n "$line" ] && echo "$line" | grep -qF "$low_resources" &&
        [ "${line%%,\"modal\"*}" = "${prev%%,\"modal\"*}" ]; then
        printf 'refused\t%s\n' "$(echo "${base%%,\"modal\"*}" | sed 's/.*,"\([A-Za-z]*\)"\]$/\1/')"
        return
    fi
    # The map's test file missing: the content is not found, so start-up asks
    # for its folder (and the script cannot go on).
    if [ "$n" -eq 1 ] && echo "$line" | grep -qF '"stack":[],"modal":{"kind":"folder"' &&
        [ "${4,,}" = "${test_file,,}" ]; then
        printf 'asks-location\t\n'
        return
    fi
    # Nothing opened where the baseline opened a screen, and nothing said: the
    # button that leads on is disabled for want of what it would show.
    local stack=${line%%\],\"modal\"*} base_stack=${base%%\],\"modal\"*}
    if [ -n "$line" ] && [ "$line" = "$prev" ] && [[ $line == *'"modal":null' ]] &&
        [[ $base_stack == "$stack",* ]]; then
        printf 'not-offered\t%s\n' "$(echo "$base_stack" | sed 's/.*,"\([A-Za-z]*\)"$/\1/')"
        return
    fi
    if [ -z "$line" ] && [ "$status" -eq 1 ] && grep -q 'not on view' "$o.err"; then
        printf 'missing-control\t%s\n' "$(head -n1 "$o.err" | sed 's|^[^:]*/||')"
        return
    fi
    printf 'differs\tstate %s: %s (baseline %s) %s\n' "$n" "${line:-none}" "${base:-none}" "$(head -n1 "$o.err" | sed 's|^[^:]*/||')"
}

# expected KIND OUTCOME: whether the outcome keeps the title's promise.
expected() {
    case $2 in
    same) return 0 ;;
    refused | not-offered | missing-control | asks-location) [ "$1" = layout ] || [ "$1" = data ] ;;
    *) return 1 ;;
    esac
}

# --- the sweep
cp -al "$disc" "$work/disc" 2>/dev/null || { rm -rf "$work/disc"; cp -a "$disc" "$work/disc"; }
printf 'file\tkind\tmode\ttour\toutcome\tverdict\tdetail\n' >"$out/results.tsv"
files=0 runs=0 failures=0
while IFS=$'\t' read -r path list; do
    files=$((files + 1))
    k=$(kind "$path")
    control=0
    case " $list " in *" control "*) control=1; list=${list% control} ;; esac
    [ $control -eq 1 ] && k="$k(control)"
    for m in $modes; do
        spoil "$path" "$m"
        for t in $list; do
            runs=$((runs + 1))
            o="$out/runs/$(echo "$path" | tr '/' '_').$m.$t"
            run "$work/disc" "$t" "$o"
            IFS=$'\t' read -r outcome detail < <(classify "$t" "$o" $? "$(basename "$path")")
            if { [ $control -eq 1 ] && [ "$outcome" = same ]; } ||
                { [ $control -eq 0 ] && expected "$k" "$outcome"; }; then
                verdict=ok
                rm -f "$o".*
            else
                verdict=FAIL
                failures=$((failures + 1))
            fi
            printf '%s\t%s\t%s\t%s\t%s\t%s\t%s\n' "$path" "$k" "$m" "$t" "$outcome" "$verdict" "$detail" \
                >>"$out/results.tsv"
        done
        restore "$path"
    done
done <"$work/plan"

# --- the summary
echo "sweep: $files files, $runs runs, $(($(date +%s) - started)) s"
if [ -z "$sample" ]; then
    echo "sweep: $(wc -l <"$out/not_read.txt") of $(wc -l <"$work/all") disc files not read by the tours" \
        "(listed in $out/not_read.txt): $(sed 's/.*\.//' "$out/not_read.txt" | tr 'A-Z' 'a-z' |
            sort | uniq -c | sort -rn | awk '{ printf "%s%s %s", (NR > 1 ? ", " : ""), $1, $2 }')"
fi
[ $unreadable_as = directory ] &&
    echo "sweep: running as root, where chmod 000 does not stop reading: 'unreadable' replaces the file by a directory"
echo
awk -F'\t' -v dir="$unreadable_as" 'NR > 1 {
        m = $3; if (m == "unreadable" && dir == "directory") m = "unreadable(dir)"
        key = $2 "\t" m; keys[key] = 1; n[key, $5]++; outcomes[$5] = 1 }
    END {
        split("same refused not-offered missing-control asks-location differs hang crash", order, " ")
        printf "%-18s %-16s", "kind", "mode"
        for (i = 1; i <= 8; i++) printf " %15s", order[i]
        printf "\n"
        c = 0; for (k in keys) sorted[++c] = k
        for (i = 1; i <= c; i++) for (j = i + 1; j <= c; j++) if (sorted[j] < sorted[i]) { t = sorted[i]; sorted[i] = sorted[j]; sorted[j] = t }
        for (i = 1; i <= c; i++) {
            split(sorted[i], km, "\t"); printf "%-18s %-16s", km[1], km[2]
            for (o = 1; o <= 8; o++) printf " %15d", n[sorted[i], order[o]]
            printf "\n" } }' "$out/results.tsv"
echo
# What each file did when it was not simply absent from the screens on view.
awk -F'\t' 'NR > 1 && $5 != "same" && $6 == "ok" { k = $1 ": " $5 " " $7; if (!(k in seen)) { seen[k] = 1; print "  " k } }' \
    "$out/results.tsv" | sort >"$work/explained"
if [ -s "$work/explained" ]; then
    echo "sweep: screens that failed as they should (by file, outcome, where):"
    cat "$work/explained"
    echo
fi
if [ $failures -gt 0 ]; then
    echo "sweep: $failures failures (outputs kept in $out/runs):"
    awk -F'\t' '$6 == "FAIL" { print "  " $1 " " $3 " " $4 ": " $5 " " $7 }' "$out/results.tsv"
    exit 1
fi
echo "sweep: no failures"
