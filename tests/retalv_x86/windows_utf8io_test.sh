#!/usr/bin/env bash
# Runs the Windows form's test program under wine in a prefix of its own.
# Exits 77 (skipped) when wine or the cross-built program is missing.
set -u
exe=$1 work=$2
skip() { echo "skipped: $*"; exit 77; }
[ -f "$exe" ] || skip "no 32-bit Windows build of the test (package g++-mingw-w64-i686)"
command -v wine >/dev/null || skip "no wine"
mkdir -p "$work"
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'timeout 20 wineserver -k >/dev/null 2>&1' EXIT
cd "$work" || exit 1
timeout 240 wine "$exe" </dev/null
