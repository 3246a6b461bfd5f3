// A full 320x200 view of a fixture level as ReTALV draws it, for the
// renderer's tests: the level loaded as MAP01 over the minimal IWAD and
// one frame drawn from player 1's start.
#ifndef RETALV_RENDER_LEVEL_H
#define RETALV_RENDER_LEVEL_H

#include <functional>
#include <vector>

#include <d_player.h>
#include <i_system.h>
#include "level_load.h"
#include <r_data.h>
#include <r_main.h>
#include <r_sky.h>
#include <v_video.h>

namespace {

// Solid colours of the minimal IWAD's wall patch and flats.
const int WALL = 100, FLOOR = 96, CEIL = 64, SKY = 200;

struct View {
  std::vector<byte> pixels;
  byte *saved;
  View() : pixels(SCREENWIDTH * SCREENHEIGHT, 0), saved(screens[0]) { screens[0] = pixels.data(); }
  ~View() { screens[0] = saved; }
  byte at(int x, int y) const { return pixels[y * SCREENWIDTH + x]; }
};

// Loads a level as MAP01 over the minimal IWAD, sets up a full-screen view
// from player 1's start, lets `before` change the state, and draws a frame.
inline void RenderLevel(const vornfix::Level &level, const vornfix::Wad &extra = vornfix::Wad(),
                 const std::function<void(player_t *)> &before = nullptr)
{
  byte *const screen = screens[0];
  levelload::reset_engine();
  screens[0] = screen;
  I_GetTime = I_GetTime_RealTime;   // the frame polls the tic exchange
  playeringame[0] = true;
  vornfix::IwadOptions opt;
  opt.sounds = false;
  vornfix::Wad wad = vornfix::minimal_iwad(opt);
  wad.append(vornfix::map_pwad("MAP01", level));
  wad.append(extra);
  levelload::open_file(wad);
  general_translucency = 1;
  R_Init();
  P_Init();
  skyflatnum = R_FlatNumForName(SKYFLATNAME);
  skytexture = R_TextureNumForName("SKY1");
  P_SetupLevel(1, 1, 0, sk_medium);
  player_t *p = &players[0];
  ASSERT_NE(p->mo, nullptr);
  p->viewz = p->mo->z + 41 * FRACUNIT;
  // no weapon overlays unless a case asks for them
  p->psprites[0].state = p->psprites[1].state = nullptr;
  R_SetViewSize(11);
  R_ExecuteSetViewSize();
  if (before)
    before(p);
  R_RenderPlayerView(p);
}

// The colour inside a sprite placeholder (16 x 24, offsets 8 and 24).
inline int SpriteColour(const char *lump)
{
  vornfix::IwadOptions opt;
  opt.sounds = false;
  return vornfix::read_picture(vornfix::minimal_iwad(opt).get(lump)).at(8, 12);
}

}  // namespace

#endif
