// Renderer benchmark: the frame floor (clearing the 8-bit screen and
// presenting it through the palette) against whole frames of the player's
// view of the 100-sector fixture level, at either resolution.
//
//   render_bench [--frames N] [--hires 0|1] [--only floor|view]
//
// Prints frames per second of each and their ratio. Under callgrind, the
// instruction count of a run with 2N frames minus that of one with N frames,
// divided by N, is the cost of one frame without the set-up (bench/render.sh).
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include <SDL.h>

#include <vornstat.h>
#include <d_player.h>
#include <g_game.h>
#include <i_system.h>
#include <i_video.h>
#include <m_argv.h>
#include <p_mobj.h>
#include <p_setup.h>
#include <r_data.h>
#include <r_main.h>
#include <r_sky.h>
#include <tables.h>
#include <v_video.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>

static double Seconds(void)
{
  return SDL_GetPerformanceCounter() / (double)SDL_GetPerformanceFrequency();
}

// Builds the benchmark level over the minimal IWAD and loads it with
// player 1 in the game.
static void LoadLevel(void)
{
  vornfix::IwadOptions opt;
  opt.sounds = false;
  vornfix::Wad wad = vornfix::minimal_iwad(opt);
  wad.append(vornfix::map_pwad("MAP01", vornfix::grid_level(10, true)));
  std::string path = "/tmp/render_bench_" + std::to_string((long)getpid()) + ".wad";
  wad.write(path);
  char *files[] = {path.data(), nullptr};
  W_InitMultipleFiles(files);
  unlink(path.c_str());

  R_Init();
  P_Init();
  skyflatnum = R_FlatNumForName(SKYFLATNAME);
  skytexture = R_TextureNumForName("SKY1");
  gamemode = commercial;
  playeringame[0] = true;
  consoleplayer = displayplayer = 0;
  P_SetupLevel(1, 1, 0, sk_medium);
}

int main(int argc, char **argv)
{
  int frames = 500, hi = 0;
  const char *only = "";
  for (int i = 1; i + 1 < argc; i += 2) {
    if (!strcmp(argv[i], "--frames"))
      frames = atoi(argv[i + 1]);
    else if (!strcmp(argv[i], "--hires"))
      hi = atoi(argv[i + 1]);
    else if (!strcmp(argv[i], "--only"))
      only = argv[i + 1];
  }
  static char *args[] = {(char *)"render_bench", nullptr};
  myargc = 1;
  myargv = args;
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) < 0) {
    fprintf(stderr, "render_bench: %s\n", SDL_GetError());
    return 1;
  }
  Z_Init();
  I_GetTime = I_GetTime_RealTime;
  hires = hi;
  V_Init();
  LoadLevel();
  I_InitGraphics();
  setblocks = 11;
  R_ExecuteSetViewSize();

  player_t *p = &players[0];
  mobj_t *mo = p->mo;
  const int size = V_ScreenWidth() * V_ScreenHeight();
  double floor_fps = 0, view_fps = 0;

  if (strcmp(only, "view")) {
    double t0 = Seconds();
    for (int i = 0; i < frames; i++) {
      memset(screens[0], i & 255, size);
      I_FinishUpdate();
    }
    floor_fps = frames / (Seconds() - t0);
    printf("floor %dx%d: %.1f frames per second\n", V_ScreenWidth(), V_ScreenHeight(), floor_fps);
  }
  if (strcmp(only, "floor")) {
    // Turn on the spot a little each frame, so that every frame differs
    // and the whole level comes into view.
    double t0 = Seconds();
    for (int i = 0; i < frames; i++) {
      mo->angle = (angle_t)i * (ANG1 * 3);
      p->viewz = mo->z + 41 * FRACUNIT;
      R_RenderPlayerView(p);
      I_FinishUpdate();
    }
    view_fps = frames / (Seconds() - t0);
    printf("view  %dx%d: %.1f frames per second\n", V_ScreenWidth(), V_ScreenHeight(), view_fps);
  }
  if (floor_fps > 0 && view_fps > 0)
    printf("ratio %dx%d: a frame costs %.2f floors\n", V_ScreenWidth(), V_ScreenHeight(),
           floor_fps / view_fps);
  return 0;
}
