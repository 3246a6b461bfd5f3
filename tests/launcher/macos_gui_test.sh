#!/usr/bin/env bash
# Works the macOS launcher, built against GNUstep, in a virtual X server:
# types into its field with xdotool, presses its button, and checks what a
# stand-in game received.
#   macos_gui_test.sh LAUNCHER STANDIN WORK_DIR
# Exits 77 (skipped) when a tool or the launcher is missing. Every wait is
# bounded; the servers this test starts are ended by their process ids.
set -uo pipefail

launcher=$1 standin=$2 work=$3
skip() { echo "skipped: $*"; exit 77; }
for tool in Xvfb xdotool gdnc gpbs; do
  command -v "$tool" >/dev/null || skip "$tool is not installed"
done
[ -x "$launcher" ] || skip "$launcher is not built"
[ -x "$standin" ] || skip "$standin is not built"
launcher=$(realpath "$launcher") standin=$(realpath "$standin")

rm -rf "$work"
mkdir -p "$work"
cd "$work" || exit 1

failures=0
check() {  # check WHAT CONDITION...
  local what=$1; shift
  if "$@"; then echo "ok   $what"; else echo "FAIL $what"; failures=$((failures + 1)); fi
}

pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
}
trap cleanup EXIT

# the user's defaults, GNUstep's own files and the temporary directory all
# in the test directory
game="$work/game dir"
temp="$work/temp"
mkdir -p "$game" "$temp" "$work/link" "$work/nogame"
chmod 700 "$temp"
grep -v '^GNUSTEP_USER' /etc/GNUstep/GNUstep.conf >GNUstep.conf 2>/dev/null
cat >>GNUstep.conf <<CONF
GNUSTEP_USER_CONFIG_FILE=$work/user.conf
GNUSTEP_USER_DEFAULTS_DIR=$work/Defaults
GNUSTEP_USER_DIR_LIBRARY=$work/Library
CONF
export GNUSTEP_CONFIG_FILE="$work/GNUstep.conf" TEMP="$temp"
export VORN_STANDIN_OUT="$work/standin.out"

display_file="$work/display"
Xvfb -displayfd 4 -screen 0 1024x768x24 -nolisten tcp 4>"$display_file" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$display_file")"

# started here, else the launcher starts them and they stay
gdnc --no-fork >gdnc.log 2>&1 &
pids+=($!)
gpbs --no-fork >gpbs.log 2>&1 &
pids+=($!)
sleep 0.5

cp "$launcher" "$game/tavrolauncher"
cp "$standin" "$game/tavro"
cp "$launcher" "$work/nogame/tavrolauncher"
ln -s "$game/tavrolauncher" "$work/link/tavrolauncher"
cp "$standin" "$work/link/tavro"   # must not run: it is not beside the real executable

# find_window NAME TENTHS: the first shown window of that name, polled (a
# search fails outright when a window goes away while it looks)
find_window() {
  local found=""
  for _ in $(seq "$2"); do
    found=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1)
    [ -n "$found" ] && { echo "$found"; return 0; }
    sleep 0.1
  done
  return 1
}

app_pid="" app_log="" window=""
# start_launcher PATH LOG: starts it and waits for its window
start_launcher() {
  app_log=$2
  ASAN_OPTIONS=detect_leaks=0 "$1" >"$app_log" 2>&1 &
  app_pid=$!
  pids+=("$app_pid")
  window=$(find_window '^Tavro Launcher$' 200)
  [ -n "$window" ] || { echo "no launcher window"; cat "$app_log"; return 1; }
  focus "$window" || { echo "the launcher window takes no keys"; return 1; }
}

# focus WINDOW: gives it the keyboard and waits until the server says so
focus() {
  for _ in $(seq 50); do
    timeout 5 xdotool windowfocus --sync "$1" 2>/dev/null
    [ "$(timeout 5 xdotool getwindowfocus 2>/dev/null)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# gone NAME: waits up to 3 s until no window of that name is shown
gone() {
  for _ in $(seq 30); do
    timeout 5 xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

# dismiss WINDOW NAME: Return in it until it is gone, three tries
dismiss() {
  for _ in 1 2 3; do
    focus "$1" && timeout 5 xdotool key Return
    gone "$2" && return 0
  done
  return 1
}

# close_launcher: Command-W (Alt here) in the window until the launcher
# ends, three tries; true when it ended with status 0
close_launcher() {
  for _ in 1 2 3; do
    focus "$window" && timeout 5 xdotool key alt+w
    for _ in $(seq 40); do kill -0 "$app_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$app_pid" 2>/dev/null || { wait "$app_pid"; return; }
  done
  return 1
}

# press: a click on "Launch Tavro", in the window's bottom right corner
press() {
  timeout 10 xdotool mousemove --window "$window" 430 102 sleep 0.2 mousedown 1 sleep 0.2 mouseup 1
}

# launch_record: waits up to 20 s for the stand-in's record; prints the
# response file's name
launch_record() {
  for _ in $(seq 200); do
    [ -f "$VORN_STANDIN_OUT" ] && break
    sleep 0.1
  done
  [ -f "$VORN_STANDIN_OUT" ] || return 1
  tr '\0' '\n' <"$VORN_STANDIN_OUT" | sed -n 3p | sed 's/^@//'
}

# the record must be exactly: 2 arguments, the game's real path, "@FILE",
# then the bytes of FILE as read by the game, equal to the text typed
record_is() {  # record_is RSP TEXT_FILE
  { printf '2\0%s\0@%s\0' "$game/tavro" "$1"; cat "$2"; } >expected.out
  cmp -s expected.out "$VORN_STANDIN_OUT" && cmp -s "$1" "$2"
}
rsp_ok() {  # a new file of ours, 0600, in the user's temporary directory
  [[ "$1" == "$temp"/tavrolauncher-??????.rsp ]] && [ -f "$1" ] && [ ! -L "$1" ] &&
    [ "$(stat -c %a "$1")" = 600 ]
}
rsp_count() { find "$temp" -maxdepth 1 -name 'tavrolauncher-*.rsp' | wc -l; }

# ASCII only: xdotool types other characters by remapping a key for a
# moment, which a slow client reads after the remapping is undone (the
# bytes of UTF-8 text are checked by the start logic's own tests)
printf '%s' '-iwad "my wad.wad" -file '"'"'x y'"'"' -warp 1 2' >typed.txt
: >empty.txt

echo "-- first start, through a link, typed text, two launches, window closed"
if start_launcher "$work/link/tavrolauncher" first.log; then
  timeout 20 xdotool type --delay 30 --file typed.txt
  sleep 0.3
  press
  rsp1=$(launch_record)
  check "the game beside the real executable gets @FILE holding the typed text" record_is "$rsp1" typed.txt
  check "the response file is new, 0600, .rsp, in the temporary directory" rsp_ok "$rsp1"
  rm -f "$VORN_STANDIN_OUT"

  export VORN_STANDIN_LINGER=30
  press
  rsp2=$(launch_record)
  unset VORN_STANDIN_LINGER
  check "a second launch writes a second file" test -n "$rsp2" -a "$rsp2" != "$rsp1"
  check "the second file holds the text too" record_is "$rsp2" typed.txt
  check "the window stays after a launch" kill -0 "$app_pid"
  rm -f "$VORN_STANDIN_OUT"

  check "closing the window ends the launcher with 0" close_launcher
  game_pid=$(cat "$VORN_STANDIN_OUT.pid" 2>/dev/null)
  check "the started game goes on" kill -0 "${game_pid:-0}"
  [ -n "$game_pid" ] && kill "$game_pid"
else
  check "the launcher starts" false
fi

echo "-- second start: the text is back, then an empty field"
rm -f "$VORN_STANDIN_OUT"
if start_launcher "$game/tavrolauncher" second.log; then
  press
  rsp=$(launch_record)
  check "the text of the last run is in the field" record_is "$rsp" typed.txt
  rm -f "$VORN_STANDIN_OUT"

  focus "$window" && timeout 10 xdotool key End &&
    timeout 20 xdotool key --delay 10 --repeat 60 BackSpace
  sleep 0.3
  press
  rsp=$(launch_record)
  check "an empty field passes an empty file" record_is "$rsp" empty.txt
  rm -f "$VORN_STANDIN_OUT"
  check "the launcher ends with 0" close_launcher
else
  check "the launcher starts again" false
fi

echo "-- a missing game"
before=$(rsp_count)
if start_launcher "$work/nogame/tavrolauncher" nogame.log; then
  press
  alert=$(find_window '^Alert$' 100)
  check "an alert tells of it" test -n "$alert"
  check "standard error names the game and the reason" \
    grep -qF "tavrolauncher: cannot start $work/nogame/tavro: No such file or directory" nogame.log
  check "no response file is left" test "$(rsp_count)" = "$before"
  check "no game started" test ! -e "$VORN_STANDIN_OUT"
  [ -n "$alert" ] && check "Return closes the alert" dismiss "$alert" '^Alert$'
  check "the window stays" kill -0 "$app_pid"
  check "the launcher still ends with 0" close_launcher
else
  check "the launcher starts without its game" false
fi

echo "launcher window checks: $failures failed"
[ "$failures" -eq 0 ]
