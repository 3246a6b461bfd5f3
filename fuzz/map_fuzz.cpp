// Fuzz target: a mutated map through the level loader. The input is a PWAD
// holding MAP01 (the level fixtures of mkwad make good seeds); it is loaded
// after a small base WAD with the textures and flats the fixture rooms
// name, so that mutations reach past the name lookups into the geometry.
// Every input must either load or be rejected through I_Error; any memory
// fault, leak or hang is a finding. MAP_FUZZ_VERBOSE=1 in the environment
// tells on standard error which inputs loaded (to check a seed corpus).
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include "fuzz_common.h"
#include <g_game.h>
#include <p_local.h>
#include <p_map.h>
#include <p_setup.h>
#include <r_data.h>
#include <r_state.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

namespace {

// A 64 x 128 picture of one colour: one post per column.
fuzz_bytes_t wall_patch()
{
  fuzz_bytes_t b;
  fuzz_put16(b, 64);
  fuzz_put16(b, 128);
  fuzz_put16(b, 0);
  fuzz_put16(b, 0);
  int first = 8 + 64 * 4;
  int column = 4 + 128 + 1;
  for (int x = 0; x < 64; x++)
    fuzz_put32(b, first + x * column);
  for (int x = 0; x < 64; x++) {
    b.push_back(0);    // top row
    b.push_back(128);  // length
    b.push_back(0);    // pad
    b.insert(b.end(), 128, 100);
    b.push_back(0);    // pad
    b.push_back(0xFF); // end of column
  }
  return b;
}

// TEXTURE1 with single-patch 64 x 128 textures of patch 0.
fuzz_bytes_t texture_lump(const std::vector<const char *> &names)
{
  fuzz_bytes_t b;
  fuzz_put32(b, (int32_t)names.size());
  int record = 8 + 4 + 2 + 2 + 4 + 2 + 10;
  for (size_t i = 0; i < names.size(); i++)
    fuzz_put32(b, (int32_t)(4 + 4 * names.size() + i * record));
  for (const char *name : names) {
    fuzz_putname(b, name);
    fuzz_put32(b, 0);      // masked
    fuzz_put16(b, 64);     // width
    fuzz_put16(b, 128);    // height
    fuzz_put32(b, 0);      // column directory, unused
    fuzz_put16(b, 1);      // patch count
    fuzz_put16(b, 0);      // origin x
    fuzz_put16(b, 0);      // origin y
    fuzz_put16(b, 0);      // patch number in PNAMES
    fuzz_put16(b, 1);      // step dir, unused
    fuzz_put16(b, 0);      // colormap, unused
  }
  return b;
}

// The base WAD: the names of the fixture rooms' textures and flats.
std::string base_path;

void write_base()
{
  fuzz_bytes_t pnames;
  fuzz_put32(pnames, 1);
  fuzz_putname(pnames, "WALLP");
  std::vector<fuzz_lump_t> lumps = {
    {"PLAYPAL", fuzz_bytes_t(14 * 768, 0)},
    {"COLORMAP", fuzz_bytes_t(34 * 256, 0)},
    {"PNAMES", pnames},
    {"WALLP", wall_patch()},
    {"TEXTURE1", texture_lump({"NOTEXT", "WALL", "STEP", "DOOR", "SW1WALL", "SW2WALL"})},
    {"F_START", {}},
    {"FLOOR", fuzz_bytes_t(4096, 96)},
    {"CEIL", fuzz_bytes_t(4096, 64)},
    {"LAVA", fuzz_bytes_t(4096, 170)},
    {"F_SKY1", fuzz_bytes_t(4096, 200)},
    {"F_END", {}},
  };
  fuzz_bytes_t file = fuzz_wad_file(lumps, false);
  base_path = fuzz_write_input(file.data(), file.size(), "_base.wad");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  // Start-up and load messages go to standard output.
  fuzz_quiet_stdout();
  write_base();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const char *path = fuzz_write_input(data, size, ".wad");
  char *files[] = {base_path.data(), const_cast<char *>(path), NULL};

  try {
    fuzz_empty_heap(true);

    W_InitMultipleFiles(files);
    V_ForgetCheckedPatches();   // the new lumps may lie where checked ones did
    general_translucency = 0;
    R_InitData();

    gamemode = commercial;
    gameskill = sk_medium;
    deathmatch = 0;
    netgame = false;
    precache = 0;
    consoleplayer = 0;
    memset(players, 0, sizeof(players));
    for (int i = 0; i < MAXPLAYERS; i++)
      playeringame[i] = i == 0;

    P_SetupLevel(1, 1, 0, sk_medium);

    // Walk what was built, as play and the renderer will.
    for (int i = 0; i < numsectors; i++)
      for (int j = 0; j < sectors[i].linecount; j++)
        if (sectors[i].lines[j] < lines || sectors[i].lines[j] >= lines + numlines)
          abort();
    Z_CheckHeap();
    if (getenv("MAP_FUZZ_VERBOSE"))
      fprintf(stderr, "map_fuzz: loaded, %d sectors, %d lines\n", numsectors, numlines);
  } catch (const fuzz_error_t &) {
    // rejected through the engine's error path
    if (getenv("MAP_FUZZ_VERBOSE"))
      fprintf(stderr, "map_fuzz: rejected\n");
  }
  return 0;
}
