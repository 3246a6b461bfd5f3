// The player's view of fixture levels: walls, floors, ceilings, sky and
// light land where the projection puts them, in both resolutions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "i_system.h"
#include "level_load.h"
#include "r_data.h"
#include "r_draw.h"
#include "r_main.h"
#include "r_sky.h"
#include "v_video.h"

namespace {

// Solid colours of the minimal IWAD's wall patch and flats.
const int WALL = 100, FLOOR = 96, CEIL = 64, SKY = 200;

struct View {
  std::vector<byte> pixels;
  byte *saved;
  int savedhires;
  View(int hi) : pixels(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, 0), saved(screens[0]), savedhires(hires)
  {
    hires = hi;
    screens[0] = pixels.data();
  }
  ~View()
  {
    screens[0] = saved;
    hires = savedhires;
  }
  int width() const { return SCREENWIDTH << hires; }
  byte at(int x, int y) const { return pixels[y * width() + x]; }
};

// Loads a one-room level with the player at (128, 128) facing east, sets
// up the renderer for a full-screen view and draws one frame.
void RenderRoom(const vornfix::SectorDef &sector, int w = 256)
{
  levelload::reset_engine();
  I_GetTime = I_GetTime_RealTime;   // the frame polls the tic exchange
  playeringame[0] = true;
  vornfix::IwadOptions opt;
  opt.sounds = false;
  vornfix::Wad wad = vornfix::minimal_iwad(opt);
  vornfix::Level level = vornfix::single_room(w, 256, sector);
  level.things = {{128, 128, 0, 1, 7}};
  wad.append(vornfix::map_pwad("MAP01", level));
  levelload::open_wad(wad);
  R_Init();
  P_Init();
  skyflatnum = R_FlatNumForName(SKYFLATNAME);
  skytexture = R_TextureNumForName("SKY1");
  P_SetupLevel(1, 1, 0, sk_medium);
  player_t *p = &players[0];
  ASSERT_NE(p->mo, nullptr);
  p->viewz = p->mo->z + 41 * FRACUNIT;
  R_SetViewSize(11);
  R_ExecuteSetViewSize();
  R_RenderPlayerView(p);
}

struct RoomCase {
  int hires;
  int ceiling;
  const char *ceilingpic;
};

// With full light every colormap is the identity, so each pixel shows its
// surface's own colour. The wall 128 units ahead has scale 1.25 at the
// centre column (the projection plane lies 160 pixels away): its top edge
// is (ceiling - 41) * 1.25 above the centre row, its bottom 41 * 1.25
// below it.
TEST(RenderView, SurfacesLandWhereTheProjectionPutsThem)
{
  const RoomCase cases[] = {
    {0, 72, "CEIL"}, {1, 72, "CEIL"}, {0, 100, "CEIL"}, {0, 72, "F_SKY1"},
  };
  for (const RoomCase &c : cases) {
    View v(c.hires);
    vornfix::SectorDef s;
    s.ceiling = c.ceiling;
    s.ceilingpic = c.ceilingpic;
    s.light = 255;
    RenderRoom(s);
    const int k = 1 << c.hires;
    const double centre = 100.0 * k, scale = 1.25 * k;
    const int top = (int)(centre - (c.ceiling - 41) * scale);
    const int bottom = (int)(centre + 41 * scale);
    const int above = std::string(c.ceilingpic) == "F_SKY1" ? SKY : CEIL;
    const int x = 160 * k;
    for (int y = 0; y < 200 * k; y++) {
      if (y >= top - 1 && y <= top + 1)
        continue;   // the edge rows round either way
      if (y >= bottom - 1 && y <= bottom + 1)
        continue;
      int expect = y < top ? above : y < bottom ? WALL : FLOOR;
      ASSERT_EQ(v.at(x, y), expect) << "hires " << c.hires << " ceiling " << c.ceiling
                                    << " " << c.ceilingpic << " row " << y;
    }
  }
}

// A darker sector draws every surface through a darker colormap.
TEST(RenderView, LowerLightDrawsDarkerColours)
{
  View v(0);
  vornfix::SectorDef s;
  s.ceiling = 72;
  s.light = 96;
  RenderRoom(s);
  struct Probe { int y, colour; };
  const Probe probes[] = {{20, CEIL}, {100, WALL}, {190, FLOOR}};
  for (const Probe &p : probes) {
    int got = v.at(160, p.y);
    EXPECT_LT(got, p.colour) << "row " << p.y;
    bool through_a_table = false;
    for (int m = 1; m < 32; m++)
      through_a_table |= vornfix::colormap_index(m, p.colour) == got;
    EXPECT_TRUE(through_a_table) << "row " << p.y << " got " << got;
  }
}

// The whole view is covered: no pixel keeps the clear colour.
TEST(RenderView, NothingIsLeftUndrawn)
{
  View v(0);
  vornfix::SectorDef s;
  s.light = 255;
  RenderRoom(s, 512);
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++)
      ASSERT_NE(v.at(x, y), 0) << x << "," << y;
}

}  // namespace
