#!/usr/bin/env bash
# A short bounded run of every fuzz target, for CI:
#
#   fuzz/run.sh FUZZ_BUILD_DIR RELEASE_BUILD_DIR [SECONDS]
#
# Builds nothing. Each build/fuzz/*_fuzz runs for SECONDS (default 5, or
# $FUZZ_SECONDS) from a small seed corpus made here: WAD, map and texture
# seeds by the release build's fixture builder (tests/mkwad), the other
# seeds written below. Everything happens in a temporary directory, so no
# corpus entry or finding lands in the tree. The run fails when any target
# reports a finding (libFuzzer exits non-zero and leaves crash-*, leak-*,
# timeout-* or oom-* files); the findings are then kept and their place is
# printed, with the end of the target's log.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 FUZZ_BUILD_DIR RELEASE_BUILD_DIR [SECONDS]" >&2
  exit 2
fi
fuzzdir=$(cd "$1" && pwd)
reldir=$(cd "$2" && pwd)
secs=${3:-${FUZZ_SECONDS:-5}}
srcdir=$(cd "$(dirname "$0")" && pwd)
mkwad=$reldir/tests/mkwad

[ -x "$mkwad" ] || { echo "fuzz/run.sh: no $mkwad (build the release preset first)" >&2; exit 2; }

targets=$(ls "$fuzzdir"/*_fuzz 2>/dev/null || true)
[ -n "$targets" ] || { echo "fuzz/run.sh: no fuzz targets in $fuzzdir" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vorn-fuzz-run.XXXXXX")
keep=0
trap '[ "$keep" = 1 ] || rm -rf "$work"' EXIT

# seed NAME: writes standard input as one corpus entry of the target.
seed() { cat > "$corpus/$1"; }

# zeros N: N bytes of 0.
zeros() { head -c "$1" /dev/zero; }

# Seeds of one target into $corpus: $1 the target as the shared engine
# names it, $2 the binary of this build. Targets not named here start from an
# empty corpus.
make_seeds() {
  case $1 in
    wad_fuzz)
      "$mkwad" room "$corpus/room.wad" >/dev/null
      "$mkwad" door "$corpus/door.wad" >/dev/null ;;
    map_fuzz)
      for f in room door step24; do "$mkwad" "$f" "$corpus/$f.wad" >/dev/null; done ;;
    mapview_fuzz)
      for f in room door ledge bench100-monsters mixed wide; do
        "$mkwad" "$f" "$corpus/$f.wad" >/dev/null
      done ;;
    texture_fuzz)
      "$mkwad" textures "$corpus/textures.wad" >/dev/null ;;
    patch_fuzz)
      # six bytes of placement (x, y, flags, screen), then a 2 x 2 picture:
      # header, two column offsets, one post of two pixels per column
      column='\x00\x02\x00\x05\x06\x00\xff'
      picture='\x02\x00\x02\x00\x00\x00\x00\x00\x10\x00\x00\x00\x17\x00\x00\x00'$column$column
      printf "\x50\x00\x40\x00\x00\x01$picture" | seed plain
      printf "\x00\x00\x00\x00\x07\x00$picture" | seed mirrored-hires ;;
    config_fuzz)
      # the configuration file, then after a form feed an OPTIONS lump
      printf '%s\n' '; my settings' 'sfx_volume 3' 'screenblocks 12' '' '' \
        'chatmacro0 "Hello there"' 'wadfile_1 extra.wad' '[0-1(1)] old help' \
        'key_fire 0x20' 'SFX_VOLUME 010' | seed file
      printf 'config_help 0\nweapon_recoil 0\n\fweapon_recoil 1\nsfx_volume 1\0chatmacro1 "wad"' | seed options ;;
    deh_fuzz)
      # an even first byte: the patch as a file; odd: as a "dehacked" lump
      printf '\x00Patch File for DeHackEd v3.0\nVorn version = 21\nPatch format = 6\n\nThing 1 (Player)\nHit points = 50\nSpeed = 10\n\nFrame 10\nDuration = 4\nNext frame = 11\n\nAmmo 0\nMax ammo = 300\n' | seed file
      printf '\x01[STRINGS]\nGOTARMOR = Armour!\n[CODEPTR]\nFRAME 10 = Look\n[PARS]\npar 1 1 30\n' | seed lump ;;
    mus_fuzz)
      # a running-status flag byte, then a MUS lump: header (score length,
      # start, one channel, no secondary channels or instruments), a program
      # change, a note with velocity and delay, its release, a controller,
      # a pitch bend, a system event, a drum and the score end
      score='\x40\x00\x1e\x90\xbc\x64\x46\x00\x3c\x40\x03\x64\x20\x80\x30\x0b\x9f\xa6\x5a\x23\x0f\x26\x60'
      printf "\x00MUS\x1a\x17\x00\x10\x00\x01\x00\x00\x00\x00\x00\x00\x00$score" | seed tune
      printf "\x01MUS\x1a\x17\x00\x10\x00\x01\x00\x00\x00\x00\x00\x00\x00$score" | seed tune-nocomp ;;
    packet_fuzz)
      # a packet of two commands (checksum with the retransmit bit, resend
      # tic, start tic, player, count, then 8 bytes a command) and a setup
      # packet announcing a full command store
      printf '\x40\x12\x34\x56\x05\x07\x01\x02\x19\x00\x01\x00\x12\x34\x00\x01\xe7\x10\xff\x00\x00\x07\x61\x80' | seed tics
      { printf '\x20\x00\x00\x00\x02\x01\xcb\x0c'; zeros 96; } | seed setup ;;
    exchange_fuzz)
      # a set-up byte (two nodes, this machine player 1, one tic a command),
      # then steps: the clock moves (0x04), node 1 sends tics 0-2 (0x02 and
      # three bytes), the clock moves, node 1 asks for a resend, the packets
      # are read (0x03), and a raw datagram with a made-up valid checksum
      # (0x01, flags 0x80, 16 bytes: a packet of one command)
      printf '\x00\x04\x02\x00\x03\x00\x04\x02\x10\x02\x01\x03\x01\x80\x10\x00\x00\x00\x00\x03\x03\x01\x01\x19\x00\x00\x00\x00\x00\x00\x00\x04' | seed two
      # three nodes, this machine player 2, two tics a command, one extra tic
      printf '\x35\x08\x02\x01\x02\x00\x0c\x02\x00\x21\x01\x02\x0e\x02\x00\x02\x03\x24' | seed three
      # the start first (set-up bit 6): this machine, player 2, takes the
      # key player's set-up packet (skill 3, MAP01; the options block in
      # the commands' room), then plays
      { printf '\x41\x00\x80\x68\x20\x00\x00\x00\x02\x01\xcb\x0c'; zeros 96
        printf '\x04\x02\x00\x03\x00\x04'; } | seed start
      # a level played (set-up bit 7): node 1 sends twelve tics at a time
      # (0x02 0x00 0x0c 0x00), the packets are read and the game runs
      # through TryRunTics (0x03 then 0x64: clock and four tics), past the
      # first consistency checks; the last clock step also waits (0x84)
      printf '\x80\x04\x02\x00\x0f\x00\x03\x64\x02\x01\x0c\x00\x03\x64\x04\x02\x00\x0c\x00\x03\x64\x64\x64\x02\x00\x0c\x00\x03\x64\x64\x84' | seed level
      # the same after the start has taken the key player's settings
      { printf '\xc1\x00\x80\x68\x20\x00\x00\x00\x02\x01\xcb\x0c'; zeros 96
        printf '\x04\x02\x00\x0c\x00\x03\x64\x64\x84'; } | seed startlevel ;;
    demo_fuzz)
      # an old-format demo (version 109) and a current one (203): header,
      # a few tic commands, the end marker
      { printf '\x6d\x02\x01\x01\x00\x00\x00\x00\x00\x01\x00\x00\x00'
        for i in 1 2 3 4 5 6 7 8; do printf '\x19\x00\x00\x00'; done
        printf '\x80'; } | seed v109
      { printf '\xcb\x1dQEL\xe6\x00\x00\x02\x01\x01\x00\x00'; zeros 64
        printf '\x01\x00\x00\x00'; zeros 28
        for i in 1 2 3 4 5 6 7 8; do printf '\x19\x00\x00\x00\x00\x00'; done
        printf '\x80'; } | seed v203 ;;
    savegame_fuzz)
      # a good savegame of the target's own level, written by the target
      SAVEGAME_FUZZ_SEED="$corpus/good.dsg" "$fuzzdir/$2" -runs=0 >/dev/null 2>&1 || true ;;
  esac
}

failed=""
for target in $targets; do
  name=$(basename "$target")
  dir=$work/$name
  corpus=$dir/corpus
  mkdir -p "$corpus"
  base=${name#tavro_}
  base=${base#retalv_}
  make_seeds "$base" "$name"   # another program's build of a target takes its seeds

  # room for mutations to grow each seed a little
  largest=$(find "$corpus" -type f -printf '%s\n' | sort -n | tail -1)
  maxlen=$(( ${largest:-0} * 2 ))
  [ "$maxlen" -ge 512 ] || maxlen=512

  args=(-max_total_time="$secs" -rss_limit_mb=2048 -timeout=10 -max_len="$maxlen" -print_final_stats=1)
  [ -f "$srcdir/$base.dict" ] && args+=(-dict="$srcdir/$base.dict")

  start=$SECONDS
  # TMPDIR: the targets write their inputs and base files there
  if (cd "$dir" && TMPDIR=$dir SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
        "$target" "${args[@]}" corpus > log 2>&1); then
    status=0
  else
    status=$?
  fi
  findings=$(cd "$dir" && ls crash-* leak-* timeout-* oom-* 2>/dev/null || true)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log")
  if [ "$status" -ne 0 ] || [ -n "$findings" ]; then
    echo "FAIL $name (exit $status, $(( SECONDS - start )) s): ${findings:-no finding file}"
    tail -n 40 "$dir/log" | grep -v '^#[0-9]' || true
    failed="$failed $name"
  else
    echo "ok   $name: ${runs:-?} runs in $(( SECONDS - start )) s, $(ls "$corpus" | wc -l) corpus entries"
  fi
done

if [ -n "$failed" ]; then
  keep=1
  echo "fuzz findings in:$failed (kept in $work)"
  exit 1
fi
echo "fuzz: every target ran ${secs} s without a finding"
