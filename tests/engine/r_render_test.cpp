// The player's view of fixture levels: walls, floors, ceilings, sky and
// light land where the projection puts them, in both resolutions.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <i_system.h>
#include "level_load.h"
#include <r_data.h>
#include <r_draw.h>
#include <r_main.h>
#include <r_segs.h>
#include <r_sky.h>
#include <v_video.h>
#include <vornchecks.h>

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

vornfix::Wad Iwad()
{
  vornfix::IwadOptions opt;
  opt.sounds = false;
  return vornfix::minimal_iwad(opt);
}

// Loads a level as MAP01 over the minimal IWAD, sets up the renderer for a
// full-screen view from player 1's start and draws one frame.
void RenderLevel(const vornfix::Level &level, const vornfix::Wad &extra = vornfix::Wad())
{
  // the view's screen and resolution are chosen before the engine is reset
  byte *const screen = screens[0];
  const int hi = hires;
  levelload::reset_engine();
  screens[0] = screen;
  hires = hi;
  I_GetTime = I_GetTime_RealTime;   // the frame polls the tic exchange
  playeringame[0] = true;
  vornfix::Wad wad = Iwad();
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
  R_SetViewSize(11);
  R_ExecuteSetViewSize();
  R_RenderPlayerView(p);
}

// A one-room level with the player at (128, 128) facing east and more
// things as given.
void RenderRoom(const vornfix::SectorDef &sector, int w = 256,
                const std::vector<vornfix::Thing> &things = {})
{
  vornfix::Level level = vornfix::single_room(w, 256, sector);
  level.things = {{128, 128, 0, 1, 7}};
  level.things.insert(level.things.end(), things.begin(), things.end());
  RenderLevel(level);
}

// The colour of a sprite placeholder's inside.
int SpriteColour(const char *lump)
{
  return vornfix::read_picture(Iwad().get(lump)).at(5, 5);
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

// A flat shorter than 64x64 is never read past its end: the plane is left
// out with a warning and the rest of the view is drawn.
TEST(RenderView, ShortFlatIsLeftOut)
{
  View v(0);
  vornfix::SectorDef s;
  s.ceiling = 72;
  s.light = 255;
  s.floorpic = "SHORTF";
  vornfix::Level level = vornfix::single_room(256, 256, s);
  level.things = {{128, 128, 0, 1, 7}};
  vornfix::Wad extra;
  vornfix::add_flats(extra, {{"SHORTF", vornfix::Bytes(100, 7)}});
  testing::internal::CaptureStdout();
  RenderLevel(level, extra);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("flat SHORTF holds 100 bytes"), std::string::npos);
  EXPECT_EQ(v.at(160, 30), CEIL);
  EXPECT_EQ(v.at(160, 100), WALL);
  EXPECT_EQ(v.at(160, 190), 0);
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

// Walls the tangent table and 32-bit differences have no room for: a wall
// whose stored seg angle has it seen edge-on (a map's SEGS may say so: the
// columns at the view's right edge then lie 90 degrees or more from its
// normal), a room reaching the corner (-32768, 32767) of the map range,
// and a corridor across the whole range, whose far wall lies more than
// 32767 units away (its distance wraps in 32 bits: that frame only has to
// be drawn without a fault). Where the wall ahead is near enough to be
// defined, every pixel is drawn and the centre column shows ceiling, wall
// and floor where the projection puts them: a wall d units ahead has scale
// 160 / d, so it spans rows 100 - 87 * 160 / d to 100 + 41 * 160 / d.
TEST(RenderView, WallsAtTheEdgesOfTheTangentTableAndTheMapRange)
{
  struct {
    const char *what;
    std::vector<std::vector<vornfix::Point>> rooms;
    int turn;   // added to the stored angle of the segs of the wall at x = 384
    vornfix::Thing start;
    int ahead;   // distance of the wall ahead, 0: not checked
  } cases[] = {
    {"a wall stored as seen edge-on", {{{0, 0}, {384, 0}, {384, 256}, {0, 256}}}, 0x3000,
     {128, 128, 0, 1, 7}, 0},
    {"a vertex at the corner of the range", {{{-32768, -256}, {512, -256}, {512, 256}, {-32768, 32767}}},
     0, {0, 0, 0, 1, 7}, 512},
    {"a corridor across the range", {{{-32768, -128}, {32767, -128}, {32767, 128}, {-32768, 128}}},
     0, {-32700, 0, 0, 1, 7}, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    View v(0);
    vornfix::SectorDef s;
    s.light = 255;
    vornfix::MapBuilder m;
    for (const auto &room : c.rooms)
      m.room(room, s);
    m.thing(c.start.x, c.start.y, 1, 0);
    vornfix::Level level = m.geometry();
    vornfix::build_nodes(level, false);   // too wide for a BLOCKMAP lump
    for (vornfix::MapSeg &seg : level.segs)
      if (c.turn && level.vertexes[seg.v1].x == 384 && level.vertexes[seg.v2].x == 384)
        seg.angle = (seg.angle + c.turn) & 0xffff;
    RenderLevel(level);
    if (!c.ahead)
      continue;
    for (int y = 0; y < 200; y++)
      for (int x = 0; x < 320; x++)
        ASSERT_NE(v.at(x, y), 0) << x << "," << y;
    const double scale = 160.0 / c.ahead;
    const int top = (int)(100 - 87 * scale), bottom = (int)(100 + 41 * scale);
    for (int y = 0; y < 200; y++) {
      if (y >= top - 1 && y <= top + 1)
        continue;   // the edge rows round either way
      if (y >= bottom - 1 && y <= bottom + 1)
        continue;
      int expect = y < top ? CEIL : y < bottom ? WALL : FLOOR;
      ASSERT_EQ(v.at(160, y), expect) << "row " << y;
    }
  }
}

// Things 128 units ahead stand on the floor at scale 1.25: a 16 x 24
// picture offset (8, 24) covers columns 150..169 and rows 121..151.
TEST(RenderSprites, ThingsAppearAtTheirProjection)
{
  View v(0);
  vornfix::SectorDef s;
  s.light = 255;
  const int barrel = SpriteColour("BAR1A0");
  ASSERT_NE(barrel, WALL);
  RenderRoom(s, 256, {{256 - 1, 128, 0, 2035, 7}});
  // The barrel stands just before the east wall: its middle shows.
  EXPECT_EQ(v.at(160, 140), barrel);
  EXPECT_EQ(v.at(160, 110), WALL);
  EXPECT_EQ(v.at(140, 140), WALL);
}

// A translucent thing mixes its colour with the wall behind it through the
// translucency table.
TEST(RenderSprites, TranslucentThingsMixThroughTheTable)
{
  View v(0);
  vornfix::SectorDef s;
  s.light = 255;
  const int soul = SpriteColour("SOULA0");
  RenderRoom(s, 256, {{256 - 1, 128, 0, 2013, 7}});
  ASSERT_NE(main_tranmap, nullptr);
  EXPECT_EQ(v.at(160, 140), main_tranmap[WALL * 256 + soul]);
}

// An L-shaped pair of rooms: the player in room A looks east past the
// corner (256, 128) into room B, where a barrel stands half behind the corner.
// Only the part of the barrel right of the corner's column may show.
TEST(RenderSprites, ThingsBehindAWallAreClippedAtItsEdge)
{
  View v(0);
  vornfix::SectorDef s;
  s.light = 255;
  vornfix::MapBuilder m;
  m.rect(0, 0, 256, 256, s);
  m.rect(256, 0, 512, 128, s);
  m.thing(64, 192, 1, 0);
  m.thing(400, 80, 2035, 0);
  const int barrel = SpriteColour("BAR1A0");
  RenderLevel(m.build());

  // The corner's screen column, as the projection places it.
  angle_t a = R_PointToAngle(256 * FRACUNIT, 128 * FRACUNIT) - viewangle;
  int corner = viewangletox[(a + ANG90) >> ANGLETOFINESHIFT];
  int shown = 0;
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++)
      if (v.at(x, y) == barrel) {
        shown++;
        EXPECT_GE(x, corner) << "row " << y;
      }
  EXPECT_GT(shown, 0);
}

// Values past the view stop the program at the first value out of range
// where the build tests them (RANGECHECK), and draw nothing where it does
// not; a column of no pixels is no column, wherever it stands.
TEST(RenderViewDeathTest, ValuesPastTheViewAreFatal)
{
  struct Case {
    const char *what;
    void (*call)();
    const char *message;
  } cases[] = {
    {"a wall starting past the view", [] { R_StoreWallRange(viewwidth, viewwidth); },
     "Bad R_RenderWallRange: 320 to 320"},
    {"a wall ending before it starts", [] { R_StoreWallRange(5, 4); }, "Bad R_RenderWallRange: 5 to 4"},
    {"a wall ending past the view", [] { R_StoreWallRange(0, viewwidth); }, "Bad R_RenderWallRange: 0 to 320"},
    {"a column right of the screen",
     [] { dc_x = MAX_SCREENWIDTH; dc_yl = dc_yh = 0; R_DrawColumn(); }, "R_DrawColumn: 0 to 0 at 640"},
    {"a column below the screen",
     [] { dc_x = 0; dc_yl = 0; dc_yh = MAX_SCREENHEIGHT; R_DrawColumn(); }, "R_DrawColumn: 0 to 400 at 0"},
    {"a shadow column left of the screen",
     [] { dc_x = -1; dc_yl = 1; dc_yh = 2; R_DrawFuzzColumn(); }, "R_DrawFuzzColumn: 1 to 2 at -1"},
  };
  for (const Case &c : cases) {
    if (RANGECHECK) {
      EXPECT_DEATH(
          {
            View v(0);
            RenderRoom(vornfix::SectorDef());
            c.call();
          },
          c.message)
          << c.what;
    } else {
      View v(0);
      RenderRoom(vornfix::SectorDef());
      const std::vector<byte> before = v.pixels;
      c.call();
      EXPECT_EQ(v.pixels, before) << c.what;
    }
  }

  View v(0);
  RenderRoom(vornfix::SectorDef());
  const std::vector<byte> before = v.pixels;
  dc_x = MAX_SCREENWIDTH * 4;
  dc_yl = 10;
  dc_yh = 9;
  R_DrawColumn();
  R_DrawFuzzColumn();
  EXPECT_EQ(v.pixels, before);
}

}  // namespace
