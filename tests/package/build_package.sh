#!/usr/bin/env bash
# Builds the Debian package into OUT, as `make package` does, for the tests
# that read it. Usage: build_package.sh BUILD_DIR OUT
set -u
build=$1 out=$2
rm -rf "$out"
mkdir -p "$out"
if ! cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack"
    exit 1
fi
debs=("$out"/religion_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || {
    echo "FAIL: cpack made ${debs[*]}"
    exit 1
}
echo "built ${debs[0]}"
