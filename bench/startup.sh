#!/usr/bin/env bash
# Start-up time to the first frame, with the fixture IWAD:
#
#   bench/startup.sh [BUILD_DIR] [RUNS]      (default build/release, 11 runs)
#
# What is measured. The program is started headless (SDL's dummy video
# and audio drivers) on the fixture IWAD of `mkwad minimal-iwad`, with
# `-timedemo` of a demo of a single tic written here. The program then does
# its whole start-up, loads the demo's level, runs that one tic and draws the
# first frame of the level; on its next pass through the main loop it meets
# the end of the demo and ends through its exit path, which prints "Timed 1
# gametics in ...". That line cannot come before the first frame has been
# drawn, and it comes right after it (the exit path shuts the video layer
# down first, at no cost under the dummy driver), so the time from starting
# the process to that line is the start-up time to the first frame. The
# program gains no option for this: it is the timedemo every user has.
#
# Standard output is made line-buffered (stdbuf) so that the line arrives
# when it is printed, and time is read from bash's own clock, without a
# process per reading. The whole run, up to the end of the process (config
# written, libraries shut down), is timed as well. One run before the
# measured ones warms the file cache; the medians are printed in
# milliseconds.
set -euo pipefail

build=$(cd "${1:-$(dirname "$0")/../build/release}" && pwd)
runs=${2:-11}
prog=$build/winqel64
mkwad=$build/tests/mkwad
for f in "$prog" "$mkwad"; do
  [ -x "$f" ] || { echo "bench/startup.sh: no $f (build the release preset first)" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/vorn-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work"
"$mkwad" minimal-iwad iwad.wad >/dev/null
# version 109 header (skill 2, episode 1, map 1, player 1 only), one tic of
# standing still, the end marker
printf '\x6d\x02\x01\x01\x00\x00\x00\x00\x00\x01\x00\x00\x00\x00\x00\x00\x00\x80' > first.lmp

# microseconds of bash's clock
now() { local t=$EPOCHREALTIME; echo $(( ${t%.*} * 1000000 + 10#${t#*.} )); }

# one run: prints "FIRST_FRAME_US WHOLE_RUN_US"
run_once() {
  rm -f bench.cfg
  local start frame="" line fd
  start=$(now)
  exec {fd}< <(SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy stdbuf -oL \
                 "$prog" -iwad iwad.wad -timedemo first.lmp -config bench.cfg -save . \
                 </dev/null 2>&1)
  while IFS= read -r -u "$fd" line; do
    case $line in
      "Timed 1 gametics"*) frame=$(now) ;;
    esac
    echo "$line" >> out.txt
  done
  local end
  end=$(now)
  exec {fd}<&-
  if [ -z "$frame" ]; then
    echo "bench/startup.sh: the program ended without the timing line; its output:" >&2
    cat out.txt >&2
    exit 1
  fi
  rm -f out.txt
  echo "$(( frame - start )) $(( end - start ))"
}

median_ms() {
  sort -n | awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
                                      printf "%.1f", m / 1000 }'
}

run_once >/dev/null
frames=() wholes=()
for ((i = 0; i < runs; i++)); do
  r=$(run_once)
  frames+=("${r% *}")
  wholes+=("${r#* }")
done

echo "start-up to the first frame: median $(printf '%s\n' "${frames[@]}" | median_ms) ms" \
     "over $runs runs (whole run $(printf '%s\n' "${wholes[@]}" | median_ms) ms)"
