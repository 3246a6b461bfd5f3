// Fuzz target: a mutated map loaded, drawn and played. The input is a PWAD
// holding MAP01 (the level fixtures of mkwad make good seeds), loaded over
// a commercial IWAD from the fixture builder with its textures, flats and
// every sprite, so that walls, planes, sprites and the weapon are drawn.
// The renderer and play are set up as for a new level; the view from the
// player's start is drawn, then the player walks, turns, uses and fires
// for a few tics with a frame drawn after every third. An odd input length
// draws in the high resolution; the next two bits of the length choose the
// view size, from the full screen down to three steps smaller. Every input
// must either play its tics or be rejected through I_Error; any memory
// fault, leak or hang is a finding. MAPVIEW_FUZZ_VERBOSE=1 in the
// environment tells on standard error how far each input got (to check a
// seed corpus).
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include "fuzz_common.h"
#include <g_game.h>
#include <i_system.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_setup.h>
#include <p_tick.h>
#include <r_data.h>
#include <r_main.h>
#include <r_sky.h>
#include <r_state.h>
#include <v_video.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>

namespace {

// Tics played after the first frame (enough for shots to wake monsters
// and for them to move and attack); a frame is drawn after every third.
const int TICS = 24;

std::string dir_path, iwad_path, map_path;
std::vector<byte> screen(MAX_SCREENWIDTH * MAX_SCREENHEIGHT);

void RemoveFiles(void)
{
  unlink(iwad_path.c_str());
  unlink(map_path.c_str());
  rmdir(dir_path.c_str());
}

int NoClock(void)
{
  return 0;
}

// The player's command on tic t: forward with a turn, a side step, and
// use and fire now and then, so that doors, switches, shots and the
// noise that wakes monsters all happen.
void MakeCommand(ticcmd_t *cmd, int t)
{
  memset(cmd, 0, sizeof *cmd);
  cmd->forwardmove = (t & 1) ? 50 : 25;
  cmd->sidemove = (t & 2) ? 24 : 0;
  cmd->angleturn = (int16_t)((t & 4) ? 1280 : -640);
  if (t % 3 == 1)
    cmd->buttons |= BT_USE;
  if (t % 3 != 1)
    cmd->buttons |= BT_ATTACK;
}

void DrawView(player_t *p)
{
  if (!p->mo)
    return;
  R_RenderPlayerView(p);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  // start-up and load messages go to standard output
  fuzz_quiet_stdout();
  vornfix::IwadOptions opt;
  opt.mode = vornfix::MODE_COMMERCIAL;
  opt.sounds = false;
  opt.demos = false;
  vornfix::Wad wad = vornfix::minimal_iwad(opt);
  wad.kind = vornfix::IWAD;
  dir_path = fuzz_temp_dir() + "/vorn_mapviewfuzz_" + std::to_string(getpid());
  mkdir(dir_path.c_str(), 0700);
  iwad_path = dir_path + "/iwad.wad";
  map_path = dir_path + "/map.wad";
  wad.write(iwad_path);
  atexit(RemoveFiles);
  I_GetTime = NoClock;
  screens[0] = screen.data();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  fuzz_write_file(map_path.c_str(), data, size);
  char *files[] = {const_cast<char *>(iwad_path.c_str()), const_cast<char *>(map_path.c_str()),
                   NULL};
  const char *verbose = getenv("MAPVIEW_FUZZ_VERBOSE");
  int drawn = -1;

  try {
    fuzz_empty_heap(true);
    W_InitMultipleFiles(files);
    V_ForgetCheckedPatches();   // the new lumps may lie where checked ones did

    gamemode = commercial;
    gameskill = sk_medium;
    deathmatch = 0;
    netgame = false;
    demoplayback = false;
    precache = 0;
    consoleplayer = displayplayer = 0;
    memset(players, 0, sizeof(players));
    for (int i = 0; i < MAXPLAYERS; i++)
      playeringame[i] = i == 0;
    players[0].playerstate = PST_REBORN;   // the pistol and its bullets
    hires = size & 1;
    general_translucency = 1;

    R_Init();
    P_Init();
    skyflatnum = R_FlatNumForName(SKYFLATNAME);
    skytexture = R_TextureNumForName("SKY1");
    P_SetupLevel(1, 1, 0, sk_medium);
    R_SetViewSize(11 - (int)((size >> 1) & 3));
    R_ExecuteSetViewSize();

    player_t *p = &players[0];
    if (p->mo) {
      p->viewz = p->mo->z + p->viewheight;
      DrawView(p);
      drawn = 0;
      for (int t = 0; t < TICS && p->mo; t++) {
        MakeCommand(&p->cmd, t);
        P_Ticker();
        if (t % 3 == 2) {
          DrawView(p);
          drawn++;
        }
      }
    }
    Z_CheckHeap();
    if (verbose)
      fprintf(stderr, "mapview_fuzz: %d sectors, %d lines, %d frames after the first\n",
              numsectors, numlines, drawn);
  } catch (const fuzz_error_t &) {
    // rejected through the engine's error path
    if (verbose)
      fprintf(stderr, "mapview_fuzz: rejected after %d frames\n", drawn);
  }
  return 0;
}
