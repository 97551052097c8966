#!/usr/bin/env bash
# Runs the real VTPluginInstaller.exe under Wine in a fresh, throw-away prefix:
# a first run installs and registers the carried control, a second one replaces
# nothing, and a bad command line prints its usage. Headless and offline: no display,
# no downloads, no dialogs; every Wine call is bounded by a timeout.
#   wine_test.sh VTPluginInstaller.exe CARRIED_MODULE
set -euo pipefail

exe=$(realpath "$1")
module=$(realpath "$2")

if ! command -v wine >/dev/null 2>&1; then
    echo "wine is not installed: skipped"
    exit 77
fi

started=$(date +%s%N)
elapsed() { echo $((($(date +%s%N) - started) / 1000000)); }
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

export WINEDEBUG=-all
export WINEARCH=win64
# No Mono or Gecko installer dialogs, no menu entries in the real home, no crash dialog.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"
unset DISPLAY WAYLAND_DISPLAY
WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/vtplugin-wine.XXXXXX")
export WINEPREFIX
cleanup() {
    timeout 30 wineserver -k >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
}
trap cleanup EXIT

w() { timeout 120 wine "$@" 2>/dev/null | tr -d '\r'; }
# The data of one value from `reg query`: everything after its type.
reg_value() {
    w reg query "$1" "${@:2}" | sed -n 's/^ *[^ ].*  *REG_[A-Z_]*  *//p' | head -n 1
}

timeout 300 wine wineboot -i >/dev/null 2>&1 || fail "wineboot failed"
timeout 60 wineserver -w || true
prefix_ms=$(elapsed)

# Ask for a log, as the launcher does, so that each run can be followed.
temp_win=$(w cmd /c 'echo %TEMP%')
temp=$(timeout 60 winepath -u "$temp_win" 2>/dev/null)
[ -d "$temp" ] || fail "no temporary folder ($temp_win)"
touch "$temp/VTInstallerLauncher.log"

dest_win='C:\Program Files\Veltro\VTPlugin.ocx'
dest="$WINEPREFIX/drive_c/Program Files/Veltro/VTPlugin.ocx"
mkdir -p "$(dirname "$dest")"
record='HKLM\Software\Norvane Computer, Inc.\Veltro\Installed Files\VTPlugin.ocx'

# First run: nothing registered yet, so leftovers in the system folder go.
system32="$WINEPREFIX/drive_c/windows/system32"
echo stale >"$system32/vttask.exe"
echo stale >"$system32/VTPlugin.ocx"
timeout 120 wine "$exe" -path "$dest_win" >/dev/null 2>&1 || fail "first run exited with $?"
[ ! -e "$system32/vttask.exe" ] && [ ! -e "$system32/VTPlugin.ocx" ] ||
    fail "the system folder was not cleaned"
cmp -s "$module" "$dest" || fail "the written control differs from the carried one"
class_id=$(reg_value 'HKCR\Veltro.Veltro\CLSID' /ve)
[ -n "$class_id" ] || fail "Veltro.Veltro\\CLSID is not registered"
server=$(reg_value "HKCR\\CLSID\\$class_id\\InprocServer32" /ve)
[ "$server" = "$dest_win" ] || fail "InprocServer32 is '$server'"
[ "$(reg_value "$record" /v 'Full Path')" = "$dest_win" ] || fail "no Full Path record"
[ "$(reg_value "$record" /v 'Uninstall Action')" = "0x776f6378" ] || fail "no Uninstall Action"
log=$(cat "$temp"/VTPluginInstaller_*.log)
grep -Eq '^\[[0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}\] VTPluginInstaller: Enter$' \
    <<<"$log" || fail "log prefix: $log"
grep -q 'VTPluginInstaller: Register the new activex control$' <<<"$log" || fail "log: $log"
grep -q 'error #' <<<"$log" && fail "log reports an error: $log"

# Second run: the same version is installed, so nothing is replaced.
before=$(stat -c '%i %Y %y' "$dest")
rm -f "$temp"/VTPluginInstaller_*.log
timeout 120 wine "$exe" -PATH "$dest_win" >/dev/null 2>&1 || fail "second run exited with $?"
[ "$(stat -c '%i %Y %y' "$dest")" = "$before" ] || fail "the control was replaced"
log=$(cat "$temp"/VTPluginInstaller_*.log)
grep -q 'VTPluginInstaller: Running system tray task$' <<<"$log" || fail "second log: $log"
grep -q 'Trying to create' <<<"$log" && fail "second run wrote the control: $log"

# A bad command line: message and usage on standard error, nothing done, exit 0.
errors=$(timeout 120 wine "$exe" -pat 2>&1 >/dev/null | tr -d '\r') || fail "usage run exited with $?"
grep -q '^Expected dest install path, got end of args$' <<<"$errors" || fail "stderr: $errors"
grep -q '^# Usage - VTPluginInstaller.exe -par\[entpid\] b5c' <<<"$errors" || fail "stderr: $errors"

echo "wine test passed in $(elapsed) ms (fresh prefix: $prefix_ms ms)"
