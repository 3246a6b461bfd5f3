#!/usr/bin/env bash
# The two builds of ReTALV against each other: each plays the demo the
# other recorded to the same play state on every tic and refuses the
# other's savegame (a memory image of other records), and both write the
# same retalv.cfg. Usage: tests/retalv/crossbuild.sh BUILD64 BUILD32
# (build trees holding retalv and tests/retalv_tests).
set -euo pipefail
b64=$(cd "$1" && pwd)
b32=$(cd "$2" && pwd)
dir=$(mktemp -d "${TMPDIR:-/tmp}/vorn-cross-XXXXXX")
trap 'rm -rf "$dir"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy VORN_CROSS_DIR="$dir"

# demos and savegames: the 64-bit build records and saves, the 32-bit
# build does the same and takes the 64-bit files, then the 64-bit build
# takes the 32-bit ones
mine=RetalvDemoTest.CrossBuildRecord:TalvSaveTest.CrossBuildSave
theirs=RetalvDemoTest.CrossBuildPlay:TalvSaveTest.CrossBuildLoadOther
"$b64/tests/retalv_tests" --gtest_brief=1 --gtest_filter="$mine"
"$b32/tests/retalv_tests" --gtest_brief=1 --gtest_filter="$mine:$theirs"
"$b64/tests/retalv_tests" --gtest_brief=1 --gtest_filter="$theirs"

# settings: each program, alone in a directory of its own, starts a level
# and is closed (a second close ends its end screen); the files it leaves
# must be the same bytes
"$b64/tests/mkwad" minimal-iwad "$dir/vorn2.wad"
for bits in 64 32; do
  b=$b64
  [ "$bits" = 32 ] && b=$b32
  mkdir "$dir/run$bits"
  cp "$b/retalv" "$dir/run$bits/"
  (cd "$dir/run$bits" && exec ./retalv -iwad ../vorn2.wad -warp 1 >out.txt 2>&1) &
  pid=$!
  sleep 4
  kill -TERM "$pid" 2>/dev/null || true
  sleep 1
  kill -TERM "$pid" 2>/dev/null || true
  wait "$pid" || { cat "$dir/run$bits/out.txt"; echo "retalv ($bits-bit) did not exit cleanly"; exit 1; }
  [ -s "$dir/run$bits/retalv.cfg" ] || { echo "retalv ($bits-bit) wrote no retalv.cfg"; exit 1; }
done
if ! cmp "$dir/run64/retalv.cfg" "$dir/run32/retalv.cfg"; then
  diff "$dir/run64/retalv.cfg" "$dir/run32/retalv.cfg" || true
  exit 1
fi
echo "crossbuild: demos play across the builds, savegames are refused across them and retalv.cfg is the same"
