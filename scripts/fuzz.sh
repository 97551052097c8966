#!/usr/bin/env bash
# Runs the fuzz targets of a fuzz build, each from its seed corpus, until it
# has made RUNS executions or spent SECONDS, JOBS targets at a time. The corpus
# each run grows is kept in WORK, so a later run goes on from it; an input that
# crashes a target is kept in WORK/artifacts/<target>. A target's own flags,
# one a line, are in fuzz/options/<target> (for instance the longest input
# worth trying). Prints one line a target (executions, seconds, executions a
# second, corpus size) and fails when any target found a crash.
# Usage: fuzz.sh [--seconds S] [--runs N] [--jobs J] [--work DIR] [--bin DIR] [target...]
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=20 runs=0 jobs=1 work="" bin="$here/build/fuzz/fuzz"
while [ $# -gt 0 ]; do
    case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --work) work=$2; shift 2 ;;
    --bin) bin=$2; shift 2 ;;
    -*) echo "fuzz: unknown option $1" >&2; exit 2 ;;
    *) break ;;
    esac
done
keep=$work
if [ -z "$work" ]; then
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
fi
mkdir -p "$work"
work=$(cd "$work" && pwd)

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for f in "$bin"/fuzz_*; do [ -x "$f" ] && targets+=("$(basename "$f")"); done
fi
if [ ${#targets[@]} -eq 0 ]; then
    echo "fuzz: no fuzz targets in $bin (build the fuzz preset first)" >&2
    exit 2
fi

# one TARGET: runs it and writes WORK/TARGET.result
one() {
    local name=$1 exe="$bin/$1"
    local corpus="$work/corpus/$name" artifacts="$work/artifacts/$name"
    mkdir -p "$corpus" "$artifacts"
    [ -d "$here/fuzz/corpus/$name" ] && cp -rn "$here/fuzz/corpus/$name/." "$corpus/"
    # A copy, so that rebuilding the fuzz tree does not disturb a long run.
    local copy="$work/bin/$name"
    mkdir -p "$work/bin" && cp "$exe" "$copy"
    local limit=()
    [ "$runs" -gt 0 ] && limit=(-runs="$runs")
    local own="$here/fuzz/options/$name"
    [ -f "$own" ] && while read -r flag; do
        case $flag in -*) limit+=("$flag") ;; esac
    done <"$own"
    local start end status
    start=$(date +%s)
    "$copy" -max_total_time="$seconds" "${limit[@]}" -rss_limit_mb=4096 -timeout=30 \
        -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus" >"$work/$name.log" 2>&1
    status=$?
    end=$(date +%s)
    local execs
    execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$name.log" | awk '{print $2}' | tail -1)
    local found
    # A slow unit is only reported: on a busy machine any input can take long.
    found=$(find "$artifacts" -type f ! -name 'slow-unit-*' | head -1)
    local verdict=ok
    if [ $status -ne 0 ] || [ -n "$found" ]; then verdict="FOUND ${found:-exit $status}"; fi
    local elapsed=$((end - start))
    [ $elapsed -gt 0 ] || elapsed=1
    printf '%s\t%s\t%s\t%s\t%s\t%s\n' "$name" "${execs:-0}" "$elapsed" \
        "$(( ${execs:-0} / elapsed ))" "$(find "$corpus" -type f | wc -l)" "$verdict" >"$work/$name.result"
}

running=0
for t in "${targets[@]}"; do
    [ -x "$bin/$t" ] || { echo "fuzz: no target $t" >&2; exit 2; }
    echo "fuzz: $t" >&2
    one "$t" &
    running=$((running + 1))
    if [ $running -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done
wait

{
    printf 'target\texecutions\tseconds\texec/s\tcorpus\tresult\n'
    for t in "${targets[@]}"; do cat "$work/$t.result"; done
} | column -t -s "$(printf '\t')"
failed=0
for t in "${targets[@]}"; do
    if ! grep -q $'\tok$' "$work/$t.result"; then
        echo "== $t" >&2
        if [ -z "$keep" ]; then # the work folder goes: keep what was found
            mkdir -p "$here/build/fuzz/findings/$t"
            cp "$work/artifacts/$t"/* "$here/build/fuzz/findings/$t/" 2>/dev/null &&
                echo "fuzz: the input is kept in build/fuzz/findings/$t" >&2
        fi
        grep -A30 -m1 'ERROR\|deadly signal\|Timeout\|out-of-memory' "$work/$t.log" >&2 || tail -n 30 "$work/$t.log" >&2
        failed=1
    fi
done
exit $failed
