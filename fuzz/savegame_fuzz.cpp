// Fuzz target: a mutated savegame through the savegame loader. The input is
// the slot file; it is loaded as a forced load (so that the version and the
// map signature do not stop it) over a commercial IWAD from the fixture
// builder whose MAP01 has monsters, and a loaded game then plays a few
// tics. Every input must either load, be refused with a message, or end in
// I_Error; a read outside the file, any other memory fault, or a hang is a
// finding.
//
// With SAVEGAME_FUZZ_SEED=PATH in the environment, the start-up writes a
// good savegame of that level to PATH, for the seed corpus.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "fuzz_common.h"
#include <am_map.h>
#include <d_net.h>
#include <g_game.h>
#include <g_saveg.h>
#include <i_system.h>
#include <p_enemy.h>
#include <p_local.h>
#include <p_map.h>
#include <p_spec.h>
#include <r_data.h>
#include "vornfix.h"
#include <vornstat.h>
#include <w_wad.h>
#include <z_zone.h>

namespace {

// Tics played after a load.
const int PLAYTICS = 20;

std::string dir_path, iwad_path, save_path;

void RemoveFiles(void)
{
  unlink(iwad_path.c_str());
  unlink(save_path.c_str());
  rmdir(dir_path.c_str());
}

int NoClock(void)
{
  return 0;
}

// A fresh heap with the data opened and a game of nobody; lists that live
// in the heap are forgotten with it.
void FreshGame(void)
{
  fuzz_empty_heap(true);
  activeceilings = NULL;
  activeplats = NULL;
  markpoints = NULL;
  markpointnum = markpointnum_max = 0;
  braintargets = NULL;
  numbraintargets = numbraintargets_alloc = 0;
  savebuffer = save_p = NULL;

  char *files[] = {const_cast<char *>(iwad_path.c_str()), NULL};
  W_InitMultipleFiles(files);
  R_InitData();
  gamemode = commercial;
  netgame = false;
  deathmatch = 0;
  consoleplayer = 0;
  singledemo = demorecording = demoplayback = false;
  precache = 0;
  gametic = basetic = 0;
  gameaction = ga_nothing;
  gamestate = GS_DEMOSCREEN;
  G_ReloadDefaults();
  playeringame[0] = true;
}

void Tics(int n)
{
  for (int t = 0; t < n; t++) {
    for (int i = 0; i < MAXPLAYERS; i++) {
      ticcmd_t *cmd = &netcmds[i][(gametic / ticdup) % BACKUPTICS];
      memset(cmd, 0, sizeof *cmd);
      cmd->forwardmove = (int8_t)(t % 3 ? 25 : -25);
      cmd->angleturn = (int16_t)(t * 300);
      cmd->buttons = t % 5 ? BT_ATTACK : 0;
    }
    G_Ticker();
    gametic++;
  }
}

// A good savegame of the level after some play, written to path.
void WriteSeed(const char *path)
{
  FreshGame();
  G_InitNew(sk_medium, 1, 1);
  Tics(30);
  static char prefix[] = "seed_sav";
  savegamename = prefix;
  basesavegame = const_cast<char *>(dir_path.c_str());
  G_SaveGame(0, "seed");
  sendsave = false;
  G_DoSaveGame();
  char name[4096];
  G_SaveGameName(name, sizeof name, 0);
  if (rename(name, path) != 0)
    fprintf(stderr, "savegame_fuzz: no seed written to %s\n", path);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  fuzz_quiet_stdout();
  vornfix::IwadOptions opt;
  opt.mode = vornfix::MODE_COMMERCIAL;
  opt.graphics = false;
  opt.sprites = false;
  opt.sounds = false;
  vornfix::Wad wad = vornfix::minimal_iwad(opt);
  wad.kind = vornfix::IWAD;
  wad.append(vornfix::map_pwad("MAP01", vornfix::grid_level(3, true)));
  dir_path = fuzz_temp_dir() + "/vorn_savefuzz_" + std::to_string(getpid());
  mkdir(dir_path.c_str(), 0700);
  iwad_path = dir_path + "/iwad.wad";
  save_path = dir_path + "/input.dsg";
  wad.write(iwad_path);
  atexit(RemoveFiles);
  I_GetTime = NoClock;
  ticdup = 1;
  if (const char *seed = getenv("SAVEGAME_FUZZ_SEED")) {
    try {
      WriteSeed(seed);
    } catch (const fuzz_error_t &) {
      fprintf(stderr, "savegame_fuzz: the seed game failed\n");
    }
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  fuzz_write_file(save_path.c_str(), data, size);
  try {
    FreshGame();
    G_LoadGame(save_path.c_str(), 0, false);
    G_ForcedLoadGame();
    G_DoLoadGame();
    if (gamestate == GS_LEVEL)
      Tics(PLAYTICS);
  } catch (const fuzz_error_t &) {
    // rejected through the engine's error path
  }
  return 0;
}
