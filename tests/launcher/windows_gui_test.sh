#!/usr/bin/env bash
# Works TavroLauncher.exe under wine in a virtual X server through the
# driver program (windows/driver.cpp) and reports its checks.
#   windows_gui_test.sh LAUNCHER_EXE DRIVER_EXE STANDIN_EXE WORK_DIR
# Exits 77 (skipped) when wine, Xvfb or the cross-built programs are
# missing. Every step is bounded in time.
set -uo pipefail

launcher=$1 driver=$2 standin=$3 work=$4
skip() { echo "skipped: $*"; exit 77; }
for tool in wine wineboot wineserver Xvfb; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
for exe in "$launcher" "$driver" "$standin"; do
  [ -f "$exe" ] || skip "$exe is not built"
done

mkdir -p "$work"
export WINEDEBUG=-all WINEARCH=win64
# no Mono or Gecko installer asks to download anything
export WINEDLLOVERRIDES="mscoree,mshtml="

xvfb_pid=""
prefix="$work/wineprefix"
cleanup() {
  WINEPREFIX="$prefix" timeout 20 wineserver -k >/dev/null 2>&1
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
}
trap cleanup EXIT

# a virtual X server on the first free display, told back through a pipe
display_file="$work/display"
rm -f "$display_file"
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  sleep 0.1
done
[ -s "$display_file" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$display_file")"

# The prefix is made once per build tree and again when wine changes: in a
# new directory, moved into place only when whole. Without a window manager
# wine's own window handling ("Managed"="N") closes windows at once.
# A wine architecture added later (wine32 for a 32-bit build) leaves an
# older prefix unable to load kernel32.dll, so every wine package counts.
wine_version=$(wine --version 2>/dev/null
  dpkg-query -W -f='${binary:Package} ${Version}\n' 'wine*' 'libwine*' 2>/dev/null)
if [ ! -f "$prefix/vorn-wine-version" ] || [ "$(cat "$prefix/vorn-wine-version")" != "$wine_version" ]; then
  echo "making the wine prefix"
  fresh="$work/wineprefix.new.$$"
  rm -rf "$fresh"
  WINEPREFIX="$fresh" timeout 240 wineboot -i >"$work/wineboot.log" 2>&1 &&
    WINEPREFIX="$fresh" timeout 60 wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f \
      >>"$work/wineboot.log" 2>&1 &&
    WINEPREFIX="$fresh" timeout 60 wineserver -w
  if [ $? -ne 0 ]; then
    echo "wineboot failed:"; cat "$work/wineboot.log"
    WINEPREFIX="$fresh" timeout 20 wineserver -k >/dev/null 2>&1
    rm -rf "$fresh"
    exit 1
  fi
  printf '%s' "$wine_version" >"$fresh/vorn-wine-version"
  rm -rf "$prefix"
  mv "$fresh" "$prefix"
fi
export WINEPREFIX="$prefix"

run="$work/run"
rm -rf "$run"
game="$run/game dir é"
mkdir -p "$game" "$run/no game" "$run/planted"
cp "$driver" "$run/driver.exe"
cp "$launcher" "$game/TavroLauncher.exe"
cp "$launcher" "$run/no game/TavroLauncher.exe"
cp "$standin" "$game/tavro.exe"
cp "$standin" "$game/tavro_accessibility.exe"
cp "$standin" "$run/planted/tavro.exe"

# the driver's output goes to its own file: wine's server holds pipes open
timeout 300 wine "$run/driver.exe" >"$work/wine.log" 2>&1
status=$?
if [ -f "$run/driver.log" ]; then
  cat "$run/driver.log"
else
  echo "the driver wrote no log"; cat "$work/wine.log"
fi
grep -q '^done: 0 failed$' "$run/driver.log" 2>/dev/null && [ "$status" -eq 0 ] || {
  echo "driver exit status $status"; exit 1; }
