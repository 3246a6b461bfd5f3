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

#include "d_player.h"
#include "doomstat.h"
#include "fuzz_common.h"
#include "g_game.h"
#include "p_local.h"
#include "p_map.h"
#include "p_setup.h"
#include "r_data.h"
#include "r_state.h"
#include "v_video.h"
#include "w_wad.h"
#include "z_zone.h"

namespace {

typedef std::vector<uint8_t> bytes_t;

void put16(bytes_t &b, int v)
{
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}

void put32(bytes_t &b, int32_t v)
{
  put16(b, v & 0xFFFF);
  put16(b, (v >> 16) & 0xFFFF);
}

void putname(bytes_t &b, const char *name)
{
  char n[8] = {0};
  strncpy(n, name, 8);
  b.insert(b.end(), n, n + 8);
}

struct lump_t {
  const char *name;
  bytes_t data;
};

// A 64 x 128 picture of one colour: one post per column.
bytes_t wall_patch()
{
  bytes_t b;
  put16(b, 64);
  put16(b, 128);
  put16(b, 0);
  put16(b, 0);
  int first = 8 + 64 * 4;
  int column = 4 + 128 + 1;
  for (int x = 0; x < 64; x++)
    put32(b, first + x * column);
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
bytes_t texture_lump(const std::vector<const char *> &names)
{
  bytes_t b;
  put32(b, (int32_t)names.size());
  int record = 8 + 4 + 2 + 2 + 4 + 2 + 10;
  for (size_t i = 0; i < names.size(); i++)
    put32(b, (int32_t)(4 + 4 * names.size() + i * record));
  for (const char *name : names) {
    putname(b, name);
    put32(b, 0);      // masked
    put16(b, 64);     // width
    put16(b, 128);    // height
    put32(b, 0);      // column directory, unused
    put16(b, 1);      // patch count
    put16(b, 0);      // origin x
    put16(b, 0);      // origin y
    put16(b, 0);      // patch number in PNAMES
    put16(b, 1);      // step dir, unused
    put16(b, 0);      // colormap, unused
  }
  return b;
}

bytes_t wad_file(const std::vector<lump_t> &lumps)
{
  bytes_t b;
  b.insert(b.end(), {'P', 'W', 'A', 'D'});
  put32(b, (int32_t)lumps.size());
  size_t dirpos = 12;
  for (const lump_t &l : lumps)
    dirpos += l.data.size();
  put32(b, (int32_t)dirpos);
  for (const lump_t &l : lumps)
    b.insert(b.end(), l.data.begin(), l.data.end());
  size_t pos = 12;
  for (const lump_t &l : lumps) {
    put32(b, (int32_t)pos);
    put32(b, (int32_t)l.data.size());
    putname(b, l.name);
    pos += l.data.size();
  }
  return b;
}

// The base WAD: the names of the fixture rooms' textures and flats.
std::string base_path;

void write_base()
{
  bytes_t pnames;
  put32(pnames, 1);
  putname(pnames, "WALLP");
  std::vector<lump_t> lumps = {
    {"PLAYPAL", bytes_t(14 * 768, 0)},
    {"COLORMAP", bytes_t(34 * 256, 0)},
    {"PNAMES", pnames},
    {"WALLP", wall_patch()},
    {"TEXTURE1", texture_lump({"NOTEXT", "WALL", "STEP", "DOOR", "SW1WALL", "SW2WALL"})},
    {"F_START", {}},
    {"FLOOR", bytes_t(4096, 96)},
    {"CEIL", bytes_t(4096, 64)},
    {"LAVA", bytes_t(4096, 170)},
    {"F_SKY1", bytes_t(4096, 200)},
    {"F_END", {}},
  };
  bytes_t file = wad_file(lumps);
  base_path = fuzz_write_input(file.data(), file.size(), "_base.wad");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  // Start-up and load messages go to standard output.
  if (!freopen("/dev/null", "w", stdout))
    abort();
  write_base();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const char *path = fuzz_write_input(data, size, ".wad");
  char *files[] = {base_path.data(), const_cast<char *>(path), NULL};

  try {
    // An empty heap for each input: a rejected one may leave blocks behind.
    static bool zone_made;
    if (!zone_made) {
      Z_Init();
      zone_made = true;
    }
    P_FreeSecNodeList();
    Z_FreeTags(PU_STATIC, PU_CACHE);
    intercepts = intercept_p = NULL;
    num_intercepts = 0;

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
