#!/usr/bin/env bash
# Checks that the installer and the stand-in control are 32-bit Windows files for the
# GUI subsystem, as `file` reports them.
#   pe32_test.sh FILE_PROGRAM VTPluginInstaller.exe VTPlugin.ocx
set -euo pipefail
file_program=$1
status=0
check() {
    local what=$1 path=$2 expected=$3 got
    got=$("$file_program" -b "$path")
    if grep -q "^$expected" <<<"$got"; then
        echo "ok: $what: $got"
    else
        echo "FAIL: $what: '$got', expected '$expected'" >&2
        status=1
    fi
}
check installer "$2" 'PE32 executable (GUI) Intel 80386'
check control "$3" 'PE32 executable (DLL) (GUI) Intel 80386'
exit $status
