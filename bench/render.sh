#!/usr/bin/env bash
# Renderer benchmark: frames per second of the frame floor (clear and
# present) and of whole player views of the 100-sector fixture level, at
# 320x200 and 640x400, the median of several runs each; then instructions
# per view frame from callgrind, which stay the same on a busy machine.
#
#   bench/render.sh [BUILD_DIR] [RUNS] [BENCH]
#     (default build/release, 5 runs, render_bench; BENCH retalv_render_bench
#     measures ReTALV's renderer, which has only 320x200)
set -euo pipefail
build=${1:-build/release}
runs=${2:-5}
bench=$build/${3:-render_bench}
sizes="0 1"
[ "${3:-render_bench}" = retalv_render_bench ] && sizes=0
[ -x "$bench" ] || { echo "no $bench: build the release configuration first" >&2; exit 1; }
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR + 1) / 2)]}'; }

for hi in $sizes; do
  : > floor.txt; : > view.txt
  for _ in $(seq "$runs"); do
    out=$("$OLDPWD/$bench" --frames 400 --hires $hi 2>/dev/null)
    echo "$out" | awk '/^floor/ {print $3}' >> floor.txt
    echo "$out" | awk '/^view/ {print $3}' >> view.txt
  done
  f=$(median < floor.txt); v=$(median < view.txt)
  size=$([ $hi = 0 ] && echo 320x200 || echo 640x400)
  echo "$size: floor $f fps, view $v fps, a view frame costs $(awk -v f="$f" -v v="$v" 'BEGIN {printf "%.2f", f / v}') floors"
done

if command -v valgrind >/dev/null; then
  for hi in $sizes; do
    ir() {
      valgrind --tool=callgrind --callgrind-out-file=cg.out "$OLDPWD/$bench" --frames "$1" --hires $hi --only view \
        >/dev/null 2>cg.log
      awk '/^summary:/ {print $2}' cg.out
    }
    a=$(ir 10); b=$(ir 20)
    size=$([ $hi = 0 ] && echo 320x200 || echo 640x400)
    echo "$size: $(( (b - a) / 10 )) instructions per view frame (callgrind)"
  done
fi
