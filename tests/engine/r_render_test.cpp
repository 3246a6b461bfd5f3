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

// What a view needs besides its level: how many players are in the game
// (each at its start) and the viewer's extra light.
struct ViewOptions {
  int players = 1;
  int extralight = 0;
};

// Loads a level as MAP01 over the minimal IWAD, sets up the renderer for a
// full-screen view from player 1's start and draws one frame.
void RenderLevel(const vornfix::Level &level, const vornfix::Wad &extra = vornfix::Wad(),
                 const ViewOptions &opt = ViewOptions())
{
  // the view's screen and resolution are chosen before the engine is reset
  byte *const screen = screens[0];
  const int hi = hires;
  levelload::reset_engine();
  screens[0] = screen;
  hires = hi;
  I_GetTime = I_GetTime_RealTime;   // the frame polls the tic exchange
  for (int i = 0; i < opt.players; i++)
    playeringame[i] = true;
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
  p->extralight = opt.extralight;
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

// ---------------------------------------------------------------------------
// Values of the light, wall, masked, height-transfer and translation rules,
// read at the centre column (160), where a wall d units ahead has scale
// 160 / d and a height h above or below the eye (41 over the floor) lands
// h * 160 / d rows above or below the centre row 100.

// Rows of column x that must all show one colour.
struct Band {
  int from, to;   // rows, inclusive
  int colour;
};

void ExpectBands(const View &v, int x, const std::vector<Band> &bands)
{
  for (const Band &b : bands)
    for (int y = b.from; y <= b.to; y++)
      ASSERT_EQ(v.at(x, y), b.colour) << "row " << y;
}

// The colormap a surface is drawn through under reduced light. The room's
// far wall lies 100 units ahead, scale 1.6, scale index 25 (1.6 * 16);
// walls take light row (level >> 4) + extra light, plus 1 for a wall
// running north-south, minus 1 for one running east-west, and map
// 4 * (15 - row) - 25 / 2. The floor at row 190 is 41 * 160 / 90.5 = 72.5
// units away, distance index 4, whose scale 160 / 80 = 2 gives 32 / 2 = 16
// off; the ceiling (31 above the eye) at row 10 lies 31 * 160 / 89.5 = 55.4
// away, index 3, scale 160 / 64 = 2.5, 40 / 2 = 20 off; both from 4 * (15 -
// row) with row (level >> 4) + extra light. Maps are clamped to 0 .. 31,
// rows to 0 .. 15.
TEST(RenderLight, ReducedLightPicksTheColormapOfItsRowAndDistance)
{
  struct Case {
    const char *what;
    bool north;          // facing north at an east-west wall; else east
    int light, extralight;
    int wallmap, floormap, ceilingmap;
  } cases[] = {
    {"light 96",                    false, 96,  0, 20, 20, 16},
    {"light 96, east-west wall",    true,  96,  0, 28, 20, 16},
    {"light 160",                   false, 160, 0, 4,  4,  0},
    {"light 64",                    false, 64,  0, 28, 28, 24},
    {"light 96, extra light 2",     false, 96,  2, 12, 12, 8},
    {"full light",                  false, 255, 0, 0,  0,  0},
    {"past the brightest row",      false, 240, 1, 0,  0,  0},
    {"darkness",                    false, 0,   0, 31, 31, 31},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    View v(0);
    vornfix::SectorDef s;
    s.ceiling = 72;
    s.light = c.light;
    vornfix::Level level = c.north ? vornfix::single_room(256, 228, s) : vornfix::single_room(228, 256, s);
    level.things = {{128, 128, c.north ? 90 : 0, 1, 7}};
    ViewOptions opt;
    opt.extralight = c.extralight;
    RenderLevel(level, vornfix::Wad(), opt);
    EXPECT_EQ(v.at(160, 100), vornfix::colormap_index(c.wallmap, WALL));
    EXPECT_EQ(v.at(160, 190), vornfix::colormap_index(c.floormap, FLOOR));
    EXPECT_EQ(v.at(160, 10), vornfix::colormap_index(c.ceilingmap, CEIL));
  }
}

// A window: room A (x 0..256, floor 0, ceiling 72), a window sector W (x
// 256..272, floor 16, ceiling 56), room B (x 272..512, floor 0, ceiling
// 72). The line at x 256 (128 ahead, scale 1.25) shows its upper texture
// from A's ceiling (row 61.25) down to W's (81.25) and its lower texture
// from W's floor (131.25) down to A's floor (151.25); through the opening
// B's far wall (384 ahead, scale 1/2.4) spans rows 87.1 to 117.1, with
// B's ceiling above and floor below it.
TEST(RenderWalls, TwoSidedWindowShowsUpperLowerAndTheRoomBeyond)
{
  View v(0);
  vornfix::SectorDef room, window;
  room.ceiling = 72;
  room.light = window.light = 255;
  window.floor = 16;
  window.ceiling = 56;
  vornfix::MapBuilder m;
  m.rect(0, 0, 256, 256, room);
  m.rect(256, 0, 272, 256, window);
  m.rect(272, 0, 512, 256, room);
  m.thing(128, 128, 1, 0);
  vornfix::Level level = m.build();
  for (int n : level.lines_on({256, 0}, {256, 256})) {
    level.sides[level.lines[n].front].top = "STEP";
    level.sides[level.lines[n].front].bottom = "DOOR";
  }
  RenderLevel(level);
  const int STEP_COLOUR = 120, DOOR_COLOUR = 140;
  ExpectBands(v, 160, {{0, 59, CEIL}, {63, 79, STEP_COLOUR}, {89, 115, WALL},
                       {119, 126, FLOOR}, {133, 149, DOOR_COLOUR}, {153, 199, FLOOR}});
}

// A masked middle texture on the line between two rooms of one height
// (floor 0, ceiling 72; the line 128 ahead, scale 1.25; B's far wall 384
// ahead on rows 87.1 to 117.1). Its patch is opaque in texture rows 0-15
// and 24-31 (colour 150) and 96-111 and 120-127 (colour 160), transparent
// elsewhere. Unpegged, row 0 hangs from the lower ceiling (72): rows 0-15
// fill screen rows 61.25-81.25, the hole shows the room beyond, rows
// 24-31 fill 91.25-101.25. Pegged to the bottom, row 127 stands on the
// higher floor (0): rows 96-111 fill 111.25-131.25, the hole, rows 120-127
// fill 141.25-151.25. The texture is drawn once, never repeated; where
// both rooms have one height nothing clips it to the opening, so the rows
// past the floor (96-111 unpegged, from row 181.25) or the ceiling (0-31
// pegged, to row 31.25) show over the flats.
TEST(RenderWalls, MaskedMiddleTextureShowsItsPostsOnceWherePegged)
{
  vornfix::Picture grate;
  grate.width = 64;
  grate.height = 128;
  for (int y = 0; y < 128; y++)
    for (int x = 0; x < 64; x++) {
      int c = -1;
      if (y < 16 || (y >= 24 && y < 32))
        c = 150;
      else if ((y >= 96 && y < 112) || y >= 120)
        c = 160;
      grate.pixels.push_back(c);
    }
  vornfix::Wad extra;
  extra.add("DOORP", vornfix::make_picture(grate));   // the patch of texture DOOR

  struct Case {
    bool pegged_bottom;
    std::vector<Band> bands;
  } cases[] = {
    {false, {{0, 59, CEIL}, {63, 79, 150}, {83, 86, CEIL}, {88, 90, WALL}, {93, 99, 150},
             {103, 116, WALL}, {119, 180, FLOOR}, {182, 199, 160}}},
    {true,  {{0, 10, 150}, {13, 20, CEIL}, {23, 30, 150}, {33, 59, CEIL}, {63, 86, CEIL},
             {88, 110, WALL}, {113, 129, 160}, {133, 139, FLOOR}, {143, 149, 160},
             {153, 199, FLOOR}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.pegged_bottom ? "pegged to the bottom" : "unpegged");
    View v(0);
    vornfix::SectorDef s;
    s.ceiling = 72;
    s.light = 255;
    vornfix::MapBuilder m;
    m.rect(0, 0, 256, 256, s);
    m.rect(256, 0, 512, 256, s);
    m.thing(128, 128, 1, 0);
    vornfix::Level level = m.build();
    for (int n : level.lines_on({256, 0}, {256, 256})) {
      level.sides[level.lines[n].front].mid = "DOOR";
      if (c.pegged_bottom)
        level.lines[n].flags |= ML_DONTPEGBOTTOM;
    }
    RenderLevel(level, extra);
    ExpectBands(v, 160, c.bands);
  }
}

// Deep water: room A (floor 0, ceiling 72, tag 5) takes its heights from a
// control sector C through a line of type 242 whose lower texture names
// the colormap lump BLUEMAP (its table m maps colour c to (255 - c) * (32 -
// m) / 32). With the eye (41) above C's floor (24), A's floor
// is drawn at 24 with A's own flat: the far wall, 128 ahead, ends at row
// 100 + 17 * 1.25 = 121.25 instead of 151.25. With the eye below C's floor
// (48) the view is under water: the ceiling is drawn at 47 with C's
// ceiling flat (wall top at row 92.5), the floor at A's 0 with C's floor
// flat, everything in C's light (full, though A's is 96) and through
// BLUEMAP's brightest table, 255 - c.
TEST(RenderWalls, DeepWaterDrawsTheControlSectorsHeightsFlatsAndColormap)
{
  const int WATERFLOOR = 150, WATERCEIL = 170;
  vornfix::Wad extra;
  vornfix::add_flats(extra, {{"WATERF", vornfix::make_flat(WATERFLOOR)},
                             {"WATERC", vornfix::make_flat(WATERCEIL)}});
  vornfix::Bytes bluemap;
  for (int m = 0; m < 34; m++)
    for (int c = 0; c < 256; c++)
      bluemap.push_back((uint8_t)(m < 32 ? (255 - c) * (32 - m) / 32 : 0));
  extra.add("C_START", vornfix::Bytes());
  extra.add("BLUEMAP", bluemap);
  extra.add("C_END", vornfix::Bytes());
  struct Case {
    const char *what;
    int waterlevel, roomlight;
    bool under;
  } cases[] = {
    {"above the water", 24, 255, false},
    {"under the water", 48, 96, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    View v(0);
    vornfix::SectorDef room, control;
    room.ceiling = 72;
    room.light = c.roomlight;
    room.tag = 5;
    control.floor = c.waterlevel;
    control.ceiling = 72;
    control.floorpic = "WATERF";
    control.ceilingpic = "WATERC";
    control.light = 255;
    vornfix::MapBuilder m;
    m.rect(0, 0, 256, 256, room);
    m.rect(1024, 0, 1088, 64, control);   // out of sight
    m.thing(128, 128, 1, 0);
    vornfix::Level level = m.build();
    for (int n : level.lines_on({1024, 0}, {1024, 64})) {
      level.lines[n].special = 242;
      level.lines[n].tag = 5;
      level.sides[level.lines[n].front].bottom = "BLUEMAP";
    }
    RenderLevel(level, extra);
    if (!c.under) {
      ExpectBands(v, 160, {{0, 59, CEIL}, {63, 119, WALL}, {123, 199, FLOOR}});
      continue;
    }
    ExpectBands(v, 160, {{0, 90, 255 - WATERCEIL}, {95, 149, 255 - WALL},
                         {153, 199, 255 - WATERFLOOR}});
  }
}

// Player colours: four players in the game, the viewer (player 1) at (128,
// 128) facing east, players 2, 3 and 4 at x 240 (112 ahead, scale 1.43) on
// y 168, 128 and 88. Their sprite's top half is colour 117 of the green
// ramp (112-127), its bottom half colour 50. Player n > 1 is drawn through
// translation n - 2: the ramp becomes gray (96 + 5), brown (64 + 5) or red
// (32 + 5); other colours stay. The sprite (24 high, on the floor) spans
// rows 124.3 to 158.6: its top half around row 132, its bottom around 150.
TEST(RenderSprites, PlayersWearTheirColours)
{
  vornfix::Picture play;
  play.width = 16;
  play.height = 24;
  play.leftoffset = 8;
  play.topoffset = 24;
  for (int y = 0; y < 24; y++)
    for (int x = 0; x < 16; x++)
      play.pixels.push_back(y < 12 ? 117 : 50);
  vornfix::Wad extra;
  vornfix::add_sprites(extra, {{"PLAYA0", vornfix::make_picture(play)}});

  View v(0);
  vornfix::SectorDef s;
  s.light = 255;
  vornfix::Level level = vornfix::single_room(512, 256, s);
  level.things = {{128, 128, 0, 1, 7}, {240, 168, 0, 2, 7}, {240, 128, 0, 3, 7}, {240, 88, 0, 4, 7}};
  ViewOptions opt;
  opt.players = 4;
  RenderLevel(level, extra, opt);

  struct Expect {
    int y;        // map y of the player
    int top;      // colour of the ramp pixels
  } expect[] = {{168, 96 + 5}, {128, 64 + 5}, {88, 32 + 5}};
  for (const Expect &e : expect) {
    angle_t a = R_PointToAngle(240 * FRACUNIT, e.y * FRACUNIT) - viewangle;
    int x = viewangletox[(a + ANG90) >> ANGLETOFINESHIFT];
    SCOPED_TRACE("player at y " + std::to_string(e.y) + ", column " + std::to_string(x));
    EXPECT_EQ(v.at(x, 132), e.top);
    EXPECT_EQ(v.at(x, 150), 50);
  }
}

}  // namespace
