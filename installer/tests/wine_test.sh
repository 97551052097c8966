#!/usr/bin/env bash
# Runs the real VTPluginInstaller.exe under Wine, case by case, in one fresh 64-bit prefix
# (WoW64: the 32-bit installer sees the 32-bit registry view and SysWOW64, as on 64-bit
# Windows). Each case starts from a clean state and checks files, registry values, the
# log and the exit status. Headless and offline; every Wine call is bounded in time.
#   wine_test.sh --installer EXE --carried MODULE --carried-kind stand-in|other
#                --test-installer EXE --controls DIR --helper EXE --work DIR [CASE...]
# The test installer carries a stand-in of version 6.4.0.0; DIR holds stand-ins of
# versions 5.0.0.0, 6.4.0.0 and 7.0.0.0. Naming cases runs only those.
set -uo pipefail

while [ $# -gt 0 ]; do
    case $1 in
    --installer) installer=$(realpath "$2") ;;
    --carried) carried=$(realpath "$2") ;;
    --carried-kind) carried_kind=$2 ;;
    --test-installer) test_installer=$(realpath "$2") ;;
    --controls) controls=$(realpath "$2") ;;
    --helper) helper=$(realpath "$2") ;;
    --work) work=$2 ;;
    *) break ;;
    esac
    shift 2
done
only=("$@")

if ! command -v wine >/dev/null 2>&1; then
    echo "SKIPPED: wine is not installed (scripts/setup installs it)"
    exit 77
fi

started=$(date +%s%N)
elapsed_ms() { echo $((($(date +%s%N) - started) / 1000000)); }

export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko installer dialogs, no menu entries in the real home, no crash dialog.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
unset DISPLAY WAYLAND_DISPLAY
mkdir -p "$work"
work=$(realpath "$work")
export WINEPREFIX=$work/prefix
rm -rf "$WINEPREFIX"

helper_pids=()
cleanup() {
    for pid in "${helper_pids[@]}"; do kill "$pid" 2>/dev/null; done
    timeout 30 wineserver -k >/dev/null 2>&1
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

# wine, bounded, quiet, with Windows line ends taken out of its output. The output goes
# through a file, never a pipe: a Wine service started by the call would inherit the pipe
# and hold it open for as long as the wineserver lives.
out=$work/wine.out
w() {
    timeout 120 wine "$@" >"$out" 2>/dev/null </dev/null
    local result=$?
    tr -d '\r' <"$out"
    return $result
}

echo "creating a fresh prefix in $WINEPREFIX"
timeout 300 wine wineboot -i >/dev/null 2>&1 || {
    echo "FAIL: wineboot could not create the prefix" >&2
    exit 1
}
timeout 60 wineserver -w
# One wineserver for the whole run, and so one set of sharing rules and named events.
timeout 10 wineserver -p >/dev/null 2>&1
timeout 120 wine cmd /c exit >/dev/null 2>&1 </dev/null
prefix_ms=$(elapsed_ms)

# Wine runs 32-bit programs only with its 32-bit half (Debian's wine32).
timeout 60 wine "$helper" probe >"$out" 2>&1 </dev/null
probe=$(tr -d '\r' <"$out")
if [ "$probe" != "32-bit" ]; then
    # Debian's wine says "wine32 is missing"; a Wine built without its 32-bit half
    # reports a bad format or a loader it cannot start. Anything else is a failure.
    if grep -Eqi 'wine32|bad exe format|could not (exec|load)' <<<"$probe"; then
        echo "SKIPPED: this Wine cannot run 32-bit programs: $probe"
        exit 77
    fi
    echo "FAIL: the 32-bit helper did not run: $probe" >&2
    exit 1
fi

drive=$WINEPREFIX/drive_c
syswow64=$drive/windows/syswow64
system32=$drive/windows/system32
class_id='{8C4D2E6A-3B1F-4A57-9E08-5D7C1B2A9F36}'
player_key='HKLM\Software\Norvane Computer, Inc.\Veltro'
record_key="$player_key\\Installed Files\\VTPlugin.ocx"
temp=$(timeout 60 winepath -u "$(w cmd /c 'echo %TEMP%')" 2>/dev/null)
[ -d "$temp" ] || {
    echo "FAIL: no temporary folder" >&2
    exit 1
}
control_5=$controls/VTPlugin-5.0.0.0.ocx
control_64=$controls/VTPlugin-6.4.0.0.ocx
control_7=$controls/VTPlugin-7.0.0.0.ocx

# ---- the state of the prefix ---------------------------------------------------------

# The data of one value ("" for the default) in a view (32 or 64), or nothing.
reg_get() {
    local key=$1 value=$2 view=$3 query
    if [ -z "$value" ]; then
        query=$(w reg query "$key" /ve "/reg:$view")
    else
        query=$(w reg query "$key" /v "$value" "/reg:$view")
    fi
    sed -n 's/^ *[^ ].*  *REG_[A-Z_]*  *//p' <<<"$query" | head -n 1
}
reg_set() { w reg add "$1" /v "$2" /d "$3" /f "/reg:$4" >/dev/null; }

# Everything a case may leave behind goes, in both registry views.
reset_state() {
    # One batch file, one Wine call (Wine would quote a command line given to cmd /c).
    local key view
    for key in 'HKCR\Veltro.Veltro' "HKCR\\CLSID\\$class_id" "$player_key"; do
        for view in 32 64; do printf 'reg delete "%s" /f /reg:%s >nul 2>nul\r\n' "$key" "$view"; done
    done >"$drive/reset.bat"
    w cmd /c 'C:\reset.bat' >/dev/null
    [ -z "$(reg_get "$player_key" InstallDir 32)$(reg_get 'HKCR\Veltro.Veltro\CLSID' '' 32)" ] ||
        note "the registry of the case before is still there"
    chmod -R u+w "$drive/Old" 2>/dev/null
    rm -rf "$drive/Old" "$drive/New" "$drive/Player" "$drive/Tray" "$drive/Program Files/Veltro" \
        "$drive/Program Files (x86)/Veltro" "$drive"/*.ready "$drive"/*.signalled
    rm -f "$syswow64/VTPlugin.ocx" "$syswow64/vttask.exe" "$system32/VTPlugin.ocx" \
        "$system32/vttask.exe" "$temp"/VTPluginInstaller_*.log "$temp"/vtp*.tmp
    # Logging on, as the launcher asks for it, unless a case says otherwise.
    touch "$temp/VTInstallerLauncher.log"
}

# Copies a control to C:\Old\VTPlugin.ocx and registers it there with its own entry point.
install_old_control() {
    mkdir -p "$drive/Old"
    cp "$1" "$drive/Old/VTPlugin.ocx"
    timeout 60 wine "$helper" register 'C:\Old\VTPlugin.ocx' >/dev/null 2>&1 ||
        note "could not register the old control"
}

# A helper process in the background; returns once it says it is ready.
start_helper() {
    local ready=$1
    shift
    timeout 90 wine "$helper" "$@" >/dev/null 2>&1 </dev/null &
    helper_pids+=($!)
    for _ in $(seq 200); do
        [ -e "$drive/$ready" ] && return 0
        sleep 0.1
    done
    note "helper '$*' never became ready"
}
stop_helpers() {
    timeout 60 wine "$helper" release >/dev/null 2>&1
    for pid in "${helper_pids[@]}"; do wait "$pid" 2>/dev/null; done
    helper_pids=()
}

# Runs an installer; sets status, errors (standard error) and log (the messages of the
# log, one a line, prefixes taken off; raw_log keeps them).
run() {
    local exe=$1
    shift
    rm -f "$temp"/VTPluginInstaller_*.log
    day_before=$(date -u +%m/%d/%Y)
    timeout 120 wine "$exe" "$@" 2>"$work/stderr" >/dev/null </dev/null
    status=$?
    errors=$(tr -d '\r' <"$work/stderr")
    day_after=$(date -u +%m/%d/%Y)
    log_files=("$temp"/VTPluginInstaller_*.log)
    [ -e "${log_files[0]}" ] || log_files=()
    raw_log=$(cat "${log_files[@]}" 2>/dev/null | tr -d '\r')
    log=$(sed 's/^\[[^]]*\] VTPluginInstaller: //' <<<"$raw_log")
}

# ---- checks --------------------------------------------------------------------------

case_notes=()
note() { case_notes+=("$*"); }
expect_file() { [ -f "$drive/$1" ] || note "missing: C:/$1"; }
expect_no_file() { [ ! -e "$drive/$1" ] || note "still there: C:/$1"; }
expect_same() { cmp -s "$1" "$drive/$2" || note "C:/$2 is not $(basename "$1")"; }
expect_exit_0() { [ "$status" -eq 0 ] || note "exit status $status"; }
expect_log() {
    local expected
    expected=$(printf '%s\n' "$@")
    [ "$log" = "$expected" ] || note "log: $(tr '\n' '|' <<<"$log") expected $(tr '\n' '|' <<<"$expected")"
}
# The control registered in the 32-bit view, and nothing in the 64-bit one.
expect_registered() {
    local module=$1 got
    [ "$(reg_get 'HKCR\Veltro.Veltro\CLSID' '' 32)" = "$class_id" ] ||
        note "Veltro.Veltro\\CLSID is not $class_id"
    got=$(reg_get "HKCR\\CLSID\\$class_id\\InprocServer32" '' 32)
    [ "$got" = "$module" ] || note "InprocServer32 is '$got', expected '$module'"
    # Class identifiers have a view each; program identifiers are shared by both.
    [ -z "$(reg_get "HKCR\\CLSID\\$class_id\\InprocServer32" '' 64)" ] ||
        note "registered in the 64-bit view"
}
expect_record() {
    local got
    got=$(reg_get "$record_key" 'Full Path' 32)
    [ "$got" = "$1" ] || note "Full Path is '$got', expected '$1'"
    got=$(reg_get "$record_key" 'Uninstall Action' 32)
    [ "$got" = "0x776f6378" ] || note "Uninstall Action is '$got'"
    [ -z "$(reg_get "$record_key" 'Full Path' 64)" ] || note "recorded in the 64-bit view"
}
# The copy of the carried module that its version was read from is gone.
expect_no_temporary_copy() {
    [ -z "$(find "$temp" -maxdepth 1 -iname 'vtp*.tmp')" ] || note "a temporary copy was left"
}
expect_no_record() {
    [ -z "$(reg_get "$record_key" 'Full Path' 32)" ] || note "an installed file was recorded"
}
# Milliseconds between the log lines of two messages.
log_gap_ms() {
    local first second
    first=$(grep -F "] VTPluginInstaller: $1" <<<"$raw_log" | head -n 1 | cut -c13-24)
    second=$(grep -F "] VTPluginInstaller: $2" <<<"$raw_log" | head -n 1 | cut -c13-24)
    [ -n "$first" ] && [ -n "$second" ] || return 1
    echo $(($(ms_of_day "$second") - $(ms_of_day "$first")))
}
ms_of_day() {
    local h=${1:0:2} m=${1:3:2} s=${1:6:2} ms=${1:9:3}
    echo $(((10#$h * 3600 + 10#$m * 60 + 10#$s) * 1000 + 10#$ms))
}

installed_run=(Enter 'Trying to delete the old activex control and task'
    'Successfully deleted old activex control and task' 'Trying to create new activex control'
    'Register the new activex control' Exit)
replacing_run=(Enter 'Unregistering the old activex control' 'Unregistering succeeded'
    "${installed_run[@]:1}")
kept_run=(Enter 'Running system tray task' Exit)
locked_run=(Enter 'Old activex control is locked' Exit)
reregistered_run=(Enter 'Unregistering the old activex control' 'Unregistering succeeded'
    'Trying to delete the old activex control and task'
    'Fail to delete old task and activex control' 'Re-register old activex control' Exit)

# The four delete tries and their 500 ms sleeps lie between these two lines.
expect_four_tries() {
    local gap
    gap=$(log_gap_ms 'Trying to delete' 'Fail to delete') || {
        note "no delete tries in the log"
        return
    }
    [ "$gap" -ge 2000 ] && [ "$gap" -lt 4000 ] || note "the delete tries took $gap ms"
}

# ---- the cases -----------------------------------------------------------------------

case_fresh_install() {
    # Nothing registered: leftovers in the 32-bit system folder go, the 64-bit one's stay.
    for f in VTPlugin.ocx vttask.exe; do
        echo stale >"$syswow64/$f"
        echo stale >"$system32/$f"
    done
    mkdir -p "$drive/Program Files (x86)/Veltro"
    run "$installer" -path 'C:\Program Files (x86)\Veltro\VTPlugin.ocx'
    expect_exit_0
    [ ! -e "$syswow64/VTPlugin.ocx" ] && [ ! -e "$syswow64/vttask.exe" ] ||
        note "SysWOW64 was not cleaned"
    [ -e "$system32/VTPlugin.ocx" ] && [ -e "$system32/vttask.exe" ] ||
        note "the 64-bit system folder was touched"
    expect_same "$carried" 'Program Files (x86)/Veltro/VTPlugin.ocx'
    if [ "$carried_kind" = stand-in ]; then
        expect_log "${installed_run[@]}"
        expect_registered 'C:\Program Files (x86)\Veltro\VTPlugin.ocx'
        expect_record 'C:\Program Files (x86)\Veltro\VTPlugin.ocx'
    fi
    # Every line has the time prefix, dated today (UTC).
    local prefix='^\[[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}\] VTPluginInstaller: '
    [ "$(grep -Evc "$prefix" <<<"$raw_log")" -eq 0 ] || note "a log line without its prefix"
    local day
    day=$(head -n 1 <<<"$raw_log" | cut -c2-11)
    [ "$day" = "$day_before" ] || [ "$day" = "$day_after" ] || note "log dated $day"
    [ "${#log_files[@]}" -eq 1 ] || note "${#log_files[@]} log files"
}

case_second_run_same_version() {
    # The tray task is started through the shell when its window is missing.
    mkdir -p "$drive/New" "$drive/Tray"
    cp "$helper" "$drive/Tray/tray.exe"
    reg_set "$player_key\\ActiveX" VTTask 'C:\Tray\tray.exe' 32
    run "$test_installer" -path 'C:\New\VTPlugin.ocx'
    expect_same "$control_64" New/VTPlugin.ocx
    local before
    before=$(stat -c '%i %y' "$drive/New/VTPlugin.ocx")
    run "$test_installer" -PATH 'C:\New\VTPlugin.ocx'
    expect_exit_0
    expect_log "${kept_run[@]}"
    [ "$(stat -c '%i %y' "$drive/New/VTPlugin.ocx")" = "$before" ] || note "the control was replaced"
    expect_registered 'C:\New\VTPlugin.ocx'
    for _ in $(seq 100); do
        [ -e "$drive/Tray/tray.exe.started" ] && break
        sleep 0.1
    done
    expect_file Tray/tray.exe.started
}

case_older_control_elsewhere() {
    install_old_control "$control_5"
    mkdir -p "$drive/New"
    run "$test_installer" -parentpid b5c -pat 'C:\New\VTPlugin.ocx'
    expect_exit_0
    expect_log "${replacing_run[@]}"
    expect_no_file Old/VTPlugin.ocx
    expect_same "$control_64" New/VTPlugin.ocx
    expect_registered 'C:\New\VTPlugin.ocx'
    expect_record 'C:\New\VTPlugin.ocx'
    expect_no_temporary_copy
}

case_newer_control_kept() {
    install_old_control "$control_7"
    mkdir -p "$drive/New"
    run "$test_installer" -path 'C:\New\VTPlugin.ocx'
    expect_exit_0
    expect_log "${kept_run[@]}"
    expect_same "$control_7" Old/VTPlugin.ocx
    expect_no_file New/VTPlugin.ocx
    expect_registered 'C:\Old\VTPlugin.ocx'
    expect_no_record
    expect_no_temporary_copy
}

case_stand_in_never_replaces() {
    if [ "$carried_kind" != stand-in ]; then
        note_skip="the installer carries another module"
        return
    fi
    install_old_control "$control_5"
    mkdir -p "$drive/New"
    run "$installer" -path 'C:\New\VTPlugin.ocx'
    expect_exit_0
    expect_log "${kept_run[@]}"
    expect_same "$control_5" Old/VTPlugin.ocx
    expect_no_file New/VTPlugin.ocx
    expect_registered 'C:\Old\VTPlugin.ocx'
    expect_no_record
}

case_tray_task_told_to_quit() {
    install_old_control "$control_5"
    cp "$helper" "$drive/Old/vttask.exe"
    mkdir -p "$drive/New"
    start_helper watch.ready watch 'C:\watch.ready' 'C:\watch.signalled'
    run "$test_installer" -path 'C:\New\VTPlugin.ocx'
    stop_helpers
    expect_exit_0
    expect_log "${replacing_run[@]}"
    expect_file watch.signalled
    expect_no_file Old/vttask.exe
    expect_no_file Old/VTPlugin.ocx
    expect_same "$control_64" New/VTPlugin.ocx
    expect_registered 'C:\New\VTPlugin.ocx'
}

# Held open by another process, without sharing or with read sharing only: either way it
# cannot be opened without sharing, which is what "locked" means.
locked_case() {
    install_old_control "$control_5"
    mkdir -p "$drive/New"
    start_helper hold.ready hold 'C:\Old\VTPlugin.ocx' "$1" 'C:\hold.ready'
    run "$test_installer" -path 'C:\New\VTPlugin.ocx'
    stop_helpers
    expect_exit_0
    expect_log "${locked_run[@]}"
    expect_same "$control_5" Old/VTPlugin.ocx
    expect_no_file New/VTPlugin.ocx
    expect_registered 'C:\Old\VTPlugin.ocx'
    expect_no_record
}
case_old_control_held_without_sharing() { locked_case none; }
case_old_control_held_with_read_sharing() { locked_case read; }

# Readable but not deletable: four tries, then the old control is registered again.
undeletable_case() {
    install_old_control "$control_5"
    mkdir -p "$drive/New"
    if [ "$1" = task ]; then
        cp "$helper" "$drive/Old/vttask.exe"
        start_helper hold.ready hold 'C:\Old\vttask.exe' read 'C:\hold.ready'
    else
        w cmd /c 'attrib +r C:\Old\VTPlugin.ocx' >/dev/null
    fi
    run "$test_installer" -path 'C:\New\VTPlugin.ocx'
    stop_helpers
    expect_exit_0
    expect_log "${reregistered_run[@]}"
    expect_four_tries
    expect_same "$control_5" Old/VTPlugin.ocx
    [ "$1" = task ] && expect_file Old/vttask.exe
    expect_no_file New/VTPlugin.ocx
    expect_registered 'C:\Old\VTPlugin.ocx'
    expect_no_record
}
case_task_held_with_read_sharing() { undeletable_case task; }
case_old_control_read_only() { undeletable_case control; }

case_default_path_install_dir() {
    # The 32-bit view's folder, missing until the installer makes it; the 64-bit one is a decoy.
    reg_set "$player_key" InstallDir 'C:\Player\Veltro' 32
    reg_set "$player_key" InstallDir 'C:\Wrong' 64
    run "$test_installer"
    expect_exit_0
    expect_log "${installed_run[@]}"
    expect_same "$control_64" Player/Veltro/VTPlugin.ocx
    expect_no_file Wrong
    expect_registered 'C:\Player\Veltro\VTPlugin.ocx'
    expect_record 'C:\Player\Veltro\VTPlugin.ocx'
}

case_default_path_program_files() {
    run "$test_installer" -parentpid 12
    expect_exit_0
    expect_log "${installed_run[@]}"
    expect_same "$control_64" 'Program Files (x86)/Veltro/VTPlugin.ocx'
    expect_no_file 'Program Files/Veltro'
    expect_registered 'C:\Program Files (x86)\Veltro\VTPlugin.ocx'
    expect_record 'C:\Program Files (x86)\Veltro\VTPlugin.ocx'
}

case_no_launcher_log() {
    rm -f "$temp/VTInstallerLauncher.log"
    mkdir -p "$drive/New"
    run "$test_installer" -path 'C:\New\VTPlugin.ocx'
    expect_exit_0
    [ "${#log_files[@]}" -eq 0 ] || note "a log was written: ${log_files[*]}"
    expect_same "$control_64" New/VTPlugin.ocx
    expect_registered 'C:\New\VTPlugin.ocx'
}

# Bad command lines: the message and the usage on standard error, nothing done, exit 0.
long_path="C:\\$(printf 'x%.0s' $(seq 255)).ocx"
bad_command_lines=(
    "-pat|Expected dest install path, got end of args"
    "-PAR|Expected handle to wait for, got end of args"
    "C:\\New\\VTPlugin.ocx|Unexpected argument \"C:\\New\\VTPlugin.ocx\""
    "-pa C:\\New\\VTPlugin.ocx|Unexpected argument \"C:\\New\\VTPlugin.ocx\""
    "-path C:\\New\\VTPlugin.ocx stray|Unexpected argument \"stray\""
    "-path $long_path|Dest install path is longer than 260 characters"
)
usage=$'# Usage - VTPluginInstaller.exe -par[entpid] b5c \t\t-pat[h] c:\\windows\\system32\\vtplugin.ocx\n    Put double quotes around paths with spaces in them, please.'
case_bad_command_lines() {
    mkdir -p "$drive/New"
    local row words message
    for row in "${bad_command_lines[@]}"; do
        IFS=' ' read -r -a words <<<"${row%%|*}"
        message=${row#*|}
        run "$test_installer" "${words[@]}"
        [ "$status" -eq 0 ] || note "${row%%|*}: exit status $status"
        [ "$errors" = "$message"$'\n'"$usage" ] || note "${row%%|*}: standard error '$errors'"
        [ "$log" = $'Enter\nExit' ] || note "${row%%|*}: log $(tr '\n' '|' <<<"$log")"
        expect_no_file New/VTPlugin.ocx
        expect_no_file 'Program Files (x86)/Veltro'
    done
    [ -z "$(reg_get 'HKCR\Veltro.Veltro\CLSID' '' 32)" ] || note "a control was registered"
}

cases=(
    fresh_install
    second_run_same_version
    older_control_elsewhere
    newer_control_kept
    stand_in_never_replaces
    tray_task_told_to_quit
    old_control_held_without_sharing
    old_control_held_with_read_sharing
    task_held_with_read_sharing
    old_control_read_only
    default_path_install_dir
    default_path_program_files
    no_launcher_log
    bad_command_lines
)
[ ${#only[@]} -gt 0 ] && cases=("${only[@]}")

failed=0
results=()
for name in "${cases[@]}"; do
    case_started=$(elapsed_ms)
    case_notes=()
    reset_state
    note_skip=""
    "case_$name"
    stop_helpers
    took=$(($(elapsed_ms) - case_started))
    if [ -n "$note_skip" ]; then
        results+=("SKIP  $name ($note_skip)")
    elif [ ${#case_notes[@]} -eq 0 ]; then
        results+=("PASS  $name (${took} ms)")
    else
        failed=$((failed + 1))
        results+=("FAIL  $name (${took} ms)")
        for n in "${case_notes[@]}"; do results+=("        $n"); done
    fi
done

printf '%s\n' "${results[@]}"
echo "wine test: ${#cases[@]} cases, $failed failed, $(elapsed_ms) ms (fresh prefix: $prefix_ms ms)"
[ "$failed" -eq 0 ]
