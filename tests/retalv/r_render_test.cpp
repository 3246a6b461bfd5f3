// ReTALV's renderer on fixture levels, checked pixel by pixel against the
// values its rules give: the level's one sky, the height-transfer rule for
// a viewer in an ordinary sector, things and the weapon lit by their
// sector's own level, the sprite order by the standard library's sort,
// the always flashing hall-of-mirrors indicator and the range checks'
// messages of the build that has them.
//
// Geometry used throughout: the eye is 41 units over the floor, the view
// 320x200 with the centre row 100; a wall d units ahead has scale 160 / d,
// so a height h above or below the eye lands h * 160 / d rows above or
// below row 100. Under light 255 every colormap is the identity.
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <d_player.h>
#include <i_system.h>
#include "level_load.h"
#include <p_pspr.h>
#include <r_data.h>
#include <r_draw.h>
#include <r_main.h>
#include <r_sky.h>
#include <r_things.h>
#include <v_video.h>
#include <vornchecks.h>
#include "render_level.h"

namespace {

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

struct RetalvRender : testing::Test {
  void TearDown() override
  {
    autodetect_hom = false;
    flashing_hom = 1;
    gametic = 0;
    lastshottic = 0;
  }
};

// The room (x 0..256, ceiling 72 of the sky flat) and, out of sight, a
// sector whose line gives the room's tag the sky of its upper texture
// ("WALL") when the program has sky transfers. The wall 128 ahead (scale
// 1.25) tops out at row 100 - 31 * 1.25 = 61.25, the sky above it. Its
// colour is the level's sky texture's whatever the line, and an inverse
// colormap (invulnerability) leaves the sky alone while it turns the wall.
TEST_F(RetalvRender, TheSkyIsTheLevelsOneSkyUntinted)
{
  struct {
    const char *what;
    bool transfer;
    int special;
    int fixedmap;
  } cases[] = {
    {"no transfer line", false, 0, 0},
    {"a transfer line (271)", true, 271, 0},
    {"a flipped transfer line (272)", true, 272, 0},
    {"invulnerable", false, 0, 32},
    {"invulnerable with a transfer line", true, 271, 32},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    View v;
    vornfix::SectorDef room, far;
    room.ceiling = 72;
    room.ceilingpic = "F_SKY1";
    room.light = far.light = 255;
    room.tag = 3;
    vornfix::MapBuilder m;
    m.rect(0, 0, 256, 256, room);
    m.rect(1024, 0, 1088, 64, far);
    m.thing(128, 128, 1, 0);
    vornfix::Level level = m.build();
    if (c.transfer)
      for (int n : level.lines_on({1024, 0}, {1024, 64})) {
        level.lines[n].special = c.special;
        level.lines[n].tag = 3;
        level.sides[level.lines[n].front].top = "WALL";
      }
    RenderLevel(level, vornfix::Wad(), [&](player_t *p) { p->fixedcolormap = c.fixedmap; });
    const int wall = c.fixedmap ? 255 - WALL : WALL;
    ExpectBands(v, 160, {{0, 59, SKY}, {63, 150, wall}});
    ExpectBands(v, 20, {{0, 40, SKY}});
  }
}

// The sky's rows: texture row 100 at the view's centre row, stepped by the
// weapon's inverse scale (320 / view width), so a reduced view shows more
// of the sky texture over fewer rows. A sky whose row r has colour 16 + r
// shows at view row y the texture row (100 + (y - centre) * 320 / width).
TEST_F(RetalvRender, TheSkyIsSteppedByTheWeaponsInverseScale)
{
  struct { int blocks, x, y, rows; } cases[] = {
    {11, 0, 0, 59},    // the wall 128 ahead tops out at row 61
    {9, 16, 12, 35},   // at 144 / 128 = 1.125: row 72 - 31 * 1.125 = 37.1
  };
  vornfix::Picture sky = vornfix::solid_picture(256, 128, 0);
  for (int r = 0; r < 128; r++)
    for (int c = 0; c < 256; c++)
      sky.pixels[r * 256 + c] = 16 + r;
  vornfix::Wad extra;
  extra.add("SKYP", vornfix::make_picture(sky));
  for (const auto &c : cases) {
    SCOPED_TRACE(c.blocks);
    View v;
    vornfix::SectorDef room;
    room.ceiling = 72;
    room.ceilingpic = "F_SKY1";
    room.light = 255;
    vornfix::MapBuilder m;
    m.rect(0, 0, 256, 256, room);
    m.thing(128, 128, 1, 0);
    RenderLevel(m.build(), extra, [&](player_t *) {
      R_SetViewSize(c.blocks);
      R_ExecuteSetViewSize();
    });
    const int width = c.blocks == 11 ? 320 : c.blocks * 32;
    const int64_t iscale = (int64_t)320 * FRACUNIT / width;
    for (int y = 0; y <= c.rows; y++) {
      const int row = (int)(((100 * FRACUNIT) + (y - viewheight / 2) * iscale) >> FRACBITS) & 127;
      ASSERT_EQ(v.at(c.x + width / 2, c.y + y), 16 + row) << "view row " << y;
    }
  }
  R_SetViewSize(11);
  R_ExecuteSetViewSize();
}

// Room A (x 0..256, light 255) holds the viewer; room B beyond it (x
// 256..512, light 96) takes its heights from a control sector out of sight
// (floor `water`, ceiling 128, light 255). The line at x 256 (128 ahead,
// scale 1.25) shows its lower texture up to the control floor; B's far
// wall (384 ahead, scale 1/2.4) runs from the control floor to 128, B's
// ceiling above it. With the control floor at 48, above the eye (41), B is
// seen from below the fake floor, from an ordinary sector: its ceiling and
// far wall take the control sector's light (full: the flats' and wall's
// own colours). With the floor at 24, below the eye, B keeps its own,
// darker light.
TEST_F(RetalvRender, ASectorSeenFromBelowItsFakeFloorTakesTheControlLightFromAnySector)
{
  struct {
    int water;
    bool control_light;
    int wall_from, wall_to;      // B's far wall, rows
    int lower_from;              // the lower texture of the line at x 256
  } cases[] = {
    {48, true, 66, 89, 93},      // far wall 63.75 .. 97.1, lower wall from 91.25
    {24, false, 66, 105, 123},   // far wall 63.75 .. 107.1, lower wall from 121.25
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.water);
    View v;
    vornfix::SectorDef a, b, control;
    a.light = 255;
    b.light = 96;
    b.tag = 5;
    control.floor = c.water;
    control.light = 255;
    vornfix::MapBuilder m;
    m.rect(0, 0, 256, 256, a);
    m.rect(256, 0, 512, 256, b);
    m.rect(1024, 0, 1088, 64, control);
    m.thing(128, 128, 1, 0);
    vornfix::Level level = m.build();
    for (int n : level.lines_on({1024, 0}, {1024, 64})) {
      level.lines[n].special = 242;
      level.lines[n].tag = 5;
    }
    for (int n : level.lines_on({256, 0}, {256, 256}))
      level.sides[level.lines[n].front].bottom = "WALL";
    RenderLevel(level);
    // the lower texture and A's floor are A's, at full light
    ExpectBands(v, 160, {{c.lower_from, 149, WALL}, {153, 199, FLOOR}});
    if (c.control_light) {
      ExpectBands(v, 160, {{0, 60, CEIL}, {c.wall_from, c.wall_to, WALL}});
    } else {
      for (int y = 0; y <= 60; y++)
        ASSERT_LT(v.at(160, y), CEIL) << "row " << y;
      for (int y = c.wall_from; y <= c.wall_to; y++)
        ASSERT_LT(v.at(160, y), WALL) << "row " << y;
    }
  }
}

// A room of light 255 whose floor takes the light of a dark sector (line
// 213): the floor darkens, but a barrel in the room and the weapon keep the
// room's own level, not the mean of its floor and ceiling lights. The
// barrel 127 ahead (scale 1.26) stands on the floor; the weapon, placed at
// (160, 32), covers columns 152..167 and rows 8..31.
TEST_F(RetalvRender, ThingsAndTheWeaponTakeTheirSectorsOwnLight)
{
  struct {
    const char *what;
    int room, dark;
    bool lit;   // the sprites show their own colours
  } cases[] = {
    {"floor light from darkness", 255, 0, true},
    {"a dark room with a bright floor", 0, 255, false},
  };
  const int barrel = SpriteColour("BAR1A0");
  const int pistol = SpriteColour("PISGA0");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    View v;
    vornfix::SectorDef room, dark;
    room.light = c.room;
    room.tag = 4;
    dark.light = c.dark;
    vornfix::MapBuilder m;
    m.rect(0, 0, 256, 256, room);
    m.rect(1024, 0, 1088, 64, dark);
    m.thing(128, 128, 1, 0);
    m.thing(255, 128, 2035, 0);
    vornfix::Level level = m.build();
    for (int n : level.lines_on({1024, 0}, {1024, 64})) {
      level.lines[n].special = 213;
      level.lines[n].tag = 4;
    }
    RenderLevel(level, vornfix::Wad(), [](player_t *p) {
      p->psprites[0].state = &states[S_PISTOL];
      p->psprites[0].sx = 160 * FRACUNIT;
      p->psprites[0].sy = 32 * FRACUNIT;
    });
    if (c.lit) {
      EXPECT_EQ(v.at(160, 140), barrel);
      EXPECT_EQ(v.at(160, 20), pistol);
      EXPECT_LT(v.at(160, 190), FLOOR);   // the floor is darkened
    } else {
      EXPECT_LT(v.at(160, 140), barrel);
      EXPECT_LT(v.at(160, 20), pistol);
      EXPECT_EQ(v.at(160, 190), FLOOR);
    }
  }
}

// The viewer in room A (x 0..256, floor 0, no control sector) looks east
// at a barrel 200 units ahead (scale 0.8) in room B (real floor 32), whose
// control sector puts a fake floor at 48, above the eye (41). The barrel
// (z 32..56) straddles it and is projected; it is clipped above the fake
// floor's row, 100 - 7 * 0.8 = 94.4, so its part above the floor (rows 88
// to 94) is not drawn, and below that the lower texture of the line at x
// 256 (rows 91.25 and down) covers it.
TEST_F(RetalvRender, ASpriteBehindAFakeFloorAboveTheViewIsClippedAboveIt)
{
  View v;
  vornfix::SectorDef a, b, control;
  a.light = b.light = control.light = 255;
  b.floor = 32;
  b.tag = 6;
  control.floor = 48;
  vornfix::MapBuilder m;
  m.rect(0, 0, 256, 256, a);
  m.rect(256, 0, 512, 256, b);
  m.rect(1024, 0, 1088, 64, control);
  m.thing(128, 128, 1, 0);
  m.thing(328, 128, 2035, 0);
  vornfix::Level level = m.build();
  for (int n : level.lines_on({1024, 0}, {1024, 64})) {
    level.lines[n].special = 242;
    level.lines[n].tag = 6;
  }
  const int barrel = SpriteColour("BAR1A0");
  RenderLevel(level);
  EXPECT_EQ(num_vissprite, 1u);
  for (int y = 0; y < 200; y++)
    for (int x = 0; x < 320; x++)
      ASSERT_NE(v.at(x, y), barrel) << x << "," << y;
  // the same barrel with the fake floor below it shows its top
  level.sectors[2].floor = 16;
  View w;
  RenderLevel(level);
  EXPECT_EQ(w.at(160, 90), barrel);
}

// The same barrel behind the fake floor at 48, but with the viewer's own
// room A given a control sector whose floor (-100) lies below the eye: the
// barrel is clipped below the fake floor's row (94) instead, so its top
// (rows 89 up to the lower texture at 92) shows. The barrel's top is at
// 100 - 15 * 0.8 = 88, a hair under it with the scale's rounding.
TEST_F(RetalvRender, ASpriteBehindAFakeFloorIsClippedBelowItWhenTheViewerIsAboveItsOwn)
{
  struct { const char *what; bool own_control; bool top_shows; } cases[] = {
    {"viewer's room without a control sector", false, false},
    {"viewer above its own control floor", true, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    View v;
    vornfix::SectorDef a, b, control, own;
    a.light = b.light = control.light = own.light = 255;
    b.floor = 32;
    b.tag = 6;
    control.floor = 48;
    own.floor = -100;
    if (c.own_control)
      a.tag = 7;
    vornfix::MapBuilder m;
    m.rect(0, 0, 256, 256, a);
    m.rect(256, 0, 512, 256, b);
    m.rect(1024, 0, 1088, 64, control);
    m.rect(1024, 128, 1088, 192, own);
    m.thing(128, 128, 1, 0);
    m.thing(328, 128, 2035, 0);
    vornfix::Level level = m.build();
    for (int n : level.lines_on({1024, 0}, {1024, 64})) {
      level.lines[n].special = 242;
      level.lines[n].tag = 6;
    }
    for (int n : level.lines_on({1024, 128}, {1024, 192})) {
      level.lines[n].special = 242;
      level.lines[n].tag = 7;
    }
    const int barrel = SpriteColour("BAR1A0");
    RenderLevel(level);
    ASSERT_EQ(num_vissprite, 1u);
    for (int y = 89; y <= 90; y++)
      EXPECT_EQ(v.at(160, y) == barrel, c.top_shows) << "row " << y;
    for (int y = 0; y < 89; y++)
      ASSERT_NE(v.at(160, y), barrel) << "row " << y;
  }
}

// The view window of each screen size on the 320x200 screen: 32 pixels of
// width a step, 168 * size / 10 rows rounded down to a multiple of 8,
// centred over the status bar; the centre at half of each, the weapon's
// scale width / 320 and its inverse 320 / width, in 16.16.
TEST_F(RetalvRender, ViewSizesFitThe320x200Screen)
{
  struct { int blocks, w, h, x, y; } cases[] = {
    {11, 320, 200, 0, 0},
    {10, 320, 168, 0, 0},
    {9, 288, 144, 16, 12},
    {7, 224, 112, 48, 28},
    {3, 96, 48, 112, 60},
  };
  vornfix::SectorDef room;
  vornfix::MapBuilder m;
  m.rect(0, 0, 256, 256, room);
  m.thing(128, 128, 1, 0);
  View v;
  RenderLevel(m.build());
  for (const auto &c : cases) {
    SCOPED_TRACE(c.blocks);
    R_SetViewSize(c.blocks);
    R_ExecuteSetViewSize();
    EXPECT_EQ(viewwidth, c.w);
    EXPECT_EQ(viewheight, c.h);
    EXPECT_EQ(scaledviewwidth, c.w);
    EXPECT_EQ(scaledviewheight, c.h);
    EXPECT_EQ(viewwindowx, c.x);
    EXPECT_EQ(viewwindowy, c.y);
    EXPECT_EQ(centerx, c.w / 2);
    EXPECT_EQ(centery, c.h / 2);
    EXPECT_EQ(centerxfrac, c.w / 2 * FRACUNIT);
    EXPECT_EQ(pspritescale, (fixed_t)((int64_t)c.w * FRACUNIT / 320));
    EXPECT_EQ(pspriteiscale, (fixed_t)(320 * (int64_t)FRACUNIT / c.w));
    // the sprites' and walls' screen bounds are the view's
    EXPECT_EQ(screenheightarray[0], c.h);
    EXPECT_EQ(screenheightarray[c.w - 1], c.h);
  }
  R_SetViewSize(11);
  R_ExecuteSetViewSize();
}

// The visible sprites are ordered nearest (largest scale) first, the far
// ends of the scale range included; the pointer array grows to the
// capacity of the sprite array.
TEST_F(RetalvRender, SpritesSortByScaleLargestFirst)
{
  const fixed_t scales[] = {5, INT32_MAX, 1, 0x40000000, 256, INT32_MAX - 1, 64 * FRACUNIT, 2};
  const size_t n = sizeof scales / sizeof *scales;
  levelload::reset_engine();
  std::vector<vissprite_t> records(n);
  for (size_t i = 0; i < n; i++)
    records[i].scale = scales[i];
  vissprite_t *const saved = vissprites;
  vissprites = records.data();
  num_vissprite = n;
  num_vissprite_alloc = 12;
  vissprite_ptrs = nullptr;
  num_vissprite_ptrs = 0;
  R_SortVisSprites();
  EXPECT_EQ(num_vissprite_ptrs, 12u);
  std::vector<fixed_t> got;
  for (size_t i = 0; i < n; i++)
    got.push_back(vissprite_ptrs[i]->scale);
  EXPECT_EQ(got, (std::vector<fixed_t>{INT32_MAX, INT32_MAX - 1, 0x40000000, 64 * FRACUNIT, 256, 5, 2, 1}));
  vissprites = saved;
  num_vissprite = 0;
}

// The line at x 256 (128 ahead) has no upper texture between the viewer's
// ceiling (128) and the next room's (32): rows 0 to about 102 of the
// centre column are left to the hall-of-mirrors fill, palette index 176
// on tics 0..8 of every 20 and 0 on tics 9..19, whatever flashing_hom
// says. Between 5 and 69 tics after the last detection, the indicator
// centred in the view puts its dark centre (0) at (159, 99).
TEST_F(RetalvRender, TheHallOfMirrorsFillAlwaysFlashes)
{
  struct {
    int tic;
    int flashing;
    int since;   // tics since the last detection
    int fill;
    bool indicator;
  } cases[] = {
    {0, 1, 0, 176, false},   {8, 1, 0, 176, false},  {9, 1, 0, 0, false},
    {19, 1, 0, 0, false},    {20, 1, 0, 176, false}, {29, 1, 0, 0, false},
    {9, 0, 0, 0, false},     {49, 0, 0, 0, false},   {40, 0, 0, 176, false},
    {100, 1, 4, 176, false}, {100, 1, 5, 176, true}, {100, 1, 69, 176, true},
    {100, 1, 70, 176, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "tic " << c.tic << " flashing " << c.flashing << " since " << c.since);
    View v;
    vornfix::SectorDef a, b;
    a.light = b.light = 255;
    b.ceiling = 32;
    vornfix::MapBuilder m;
    m.rect(0, 0, 256, 256, a);
    m.rect(256, 0, 512, 256, b);
    m.thing(128, 128, 1, 0);
    vornfix::Level level = m.build();
    for (int n : level.lines_on({256, 0}, {256, 256}))
      level.sides[level.lines[n].front].top = "-";
    RenderLevel(level, vornfix::Wad(), [&](player_t *) {
      autodetect_hom = true;
      flashing_hom = c.flashing;
      gametic = c.tic;
      lastshottic = c.tic - c.since;
    });
    ExpectBands(v, 20, {{0, 90, c.fill}});
    EXPECT_EQ(v.at(159, 99), c.indicator ? 0 : c.fill);
    EXPECT_EQ(v.at(159, 70), c.fill);   // above the indicator
  }
}

// In a reduced view (screen size 9: 288 x 144 at (16, 12)) the fill covers
// the view's rows and the border is drawn again over it from the back
// screen; the status bar's rows are not touched; the indicator's centre is
// the view's, (16 + 144 - 1, 12 + 72 - 1).
TEST_F(RetalvRender, TheHallOfMirrorsFillLeavesTheBorderOfAReducedView)
{
  View v;
  vornfix::SectorDef a, b;
  a.light = b.light = 255;
  b.ceiling = 32;
  vornfix::MapBuilder m;
  m.rect(0, 0, 256, 256, a);
  m.rect(256, 0, 512, 256, b);
  m.thing(128, 128, 1, 0);
  vornfix::Level level = m.build();
  for (int n : level.lines_on({256, 0}, {256, 256}))
    level.sides[level.lines[n].front].top = "-";
  const byte bar = 33;
  std::vector<byte> back(320 * 200, 0);
  byte *const saved_back = screens[1];
  RenderLevel(level, vornfix::Wad(), [&](player_t *) {
    screens[1] = back.data();
    R_SetViewSize(9);
    R_ExecuteSetViewSize();
    R_FillBackScreen();
    for (int y = 168; y < 200; y++)
      for (int x = 0; x < 320; x++)
        v.pixels[y * 320 + x] = bar;
    autodetect_hom = true;
    gametic = 100;
    lastshottic = 90;
  });
  ASSERT_EQ(viewwindowx, 16);
  ASSERT_EQ(viewwindowy, 12);
  for (int y = 0; y < 168; y++)
    for (int x = 0; x < 320; x++)
      if (x < 16 || x >= 304 || y < 12 || y >= 156)
        ASSERT_EQ(v.at(x, y), screens[1][y * 320 + x]) << x << "," << y;
  for (int y = 168; y < 200; y++)
    for (int x = 0; x < 320; x++)
      ASSERT_EQ(v.at(x, y), bar) << x << "," << y;
  EXPECT_EQ(v.at(40, 30), 176) << "the fill where no wall is";
  EXPECT_EQ(v.at(159, 83), 0) << "the indicator's centre";
  EXPECT_EQ(v.at(159, 55), 176) << "above the indicator";
  EXPECT_NE(back[5 * 320 + 5], 0) << "the border flat is on the back screen";
  R_SetViewSize(11);
  R_ExecuteSetViewSize();
  screens[1] = saved_back;
}

// A thing or weapon frame past its sprite's frames, or a sprite past the
// table, stops the build with range checks with the TALV line's messages
// (a trailing space each) and is left out by the other.
TEST(RetalvRenderDeathTest, SpriteRangeChecksUseTheTalvMessages)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  static state_t badstate;
  struct Case {
    const char *what;
    std::function<void(player_t *)> spoil;
    std::string message;
    bool thing;   // the barrel is spoiled, else the weapon
  } cases[] = {
    {"a thing's sprite past the table",
     [](player_t *) { levelload::objects_of(MT_BARREL)[0]->sprite = (spritenum_t)NUMSPRITES; },
     "R_ProjectSprite: invalid sprite number " + std::to_string(NUMSPRITES) + " ", true},
    {"a thing's frame past its sprite's",
     [](player_t *) { levelload::objects_of(MT_BARREL)[0]->frame = 30; },
     "R_ProjectSprite: invalid sprite frame " + std::to_string(SPR_BAR1) + " : 30 ", true},
    {"the weapon's frame past its sprite's",
     [](player_t *p) {
       badstate = states[S_PISTOL];
       badstate.frame = 40;
       p->psprites[0].state = &badstate;
       p->psprites[0].sx = 160 * FRACUNIT;
       p->psprites[0].sy = 32 * FRACUNIT;
     },
     "R_ProjectSprite: invalid sprite frame " + std::to_string(SPR_PISG) + " : 40 ", false},
    {"the weapon's sprite past the table",
     [](player_t *p) {
       badstate = states[S_PISTOL];
       badstate.sprite = (spritenum_t)NUMSPRITES;
       p->psprites[0].state = &badstate;
       p->psprites[0].sx = 160 * FRACUNIT;
       p->psprites[0].sy = 32 * FRACUNIT;
     },
     "R_ProjectSprite: invalid sprite number " + std::to_string(NUMSPRITES) + " ", false},
  };
  vornfix::SectorDef s;
  s.light = 255;
  vornfix::MapBuilder m;
  m.rect(0, 0, 256, 256, s);
  m.thing(128, 128, 1, 0);
  m.thing(255, 128, 2035, 0);
  const vornfix::Level level = m.build();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    if (RANGECHECK) {
      EXPECT_DEATH(
          {
            View v;
            RenderLevel(level, vornfix::Wad(), c.spoil);
          },
          c.message);
    } else {
      View v;
      RenderLevel(level, vornfix::Wad(), c.spoil);
      // the spoiled sprite is left out, the barrel drawn otherwise
      EXPECT_EQ(v.at(160, 140) == WALL, c.thing);
      EXPECT_EQ(v.at(160, 20), WALL);
    }
  }
}

}  // namespace

namespace {

// A column past the 320x200 screen stops the build with range checks and
// draws nothing in the other: the largest screen is the logical one.
TEST(RetalvRenderDeathTest, ColumnsPastThe320x200ScreenAreRefused)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct {
    const char *what;
    void (*call)();
    const char *message;
  } cases[] = {
    {"a column right of the screen", [] { dc_x = 320; dc_yl = dc_yh = 0; R_DrawColumn(); },
     "R_DrawColumn: 0 to 0 at 320"},
    {"a column below the screen", [] { dc_x = 0; dc_yl = 0; dc_yh = 200; R_DrawColumn(); },
     "R_DrawColumn: 0 to 200 at 0"},
    {"a translucent column right of the screen", [] { dc_x = 400; dc_yl = 5; dc_yh = 6; R_DrawTLColumn(); },
     "R_DrawColumn: 5 to 6 at 400"},
    {"a shadow column right of the screen", [] { dc_x = 320; dc_yl = 1; dc_yh = 2; R_DrawFuzzColumn(); },
     "R_DrawFuzzColumn: 1 to 2 at 320"},
  };
  vornfix::SectorDef s;
  s.light = 255;
  vornfix::Level level = vornfix::single_room(256, 256, s);
  level.things = {vornfix::Thing{128, 128, 0, 1, 7}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    if (RANGECHECK) {
      EXPECT_DEATH(
          {
            View v;
            RenderLevel(level);
            c.call();
          },
          c.message);
    } else {
      View v;
      RenderLevel(level);
      const std::vector<byte> before = v.pixels;
      c.call();
      EXPECT_EQ(v.pixels, before);
    }
  }
}

}  // namespace
