// The argument tests of the shared renderer, sight and WAD routines as
// ReTALV's build has them (RANGECHECK of its vornchecks.h): with them the
// first value past a bound stops the program through I_Error with the
// routine's message and the bound itself passes; without them the same
// calls stop nothing and leave the screen as it was. The lump readers
// refuse a lump that is not there in every build: what they would return
// is read by every caller.
//
// Loaders refuse bad maps, pictures and lumps before these routines see
// them, so each case damages a table in memory (the subsector count) or
// hands the routine its values directly.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <d_player.h>
#include <i_sound.h>
#include <p_local.h>
#include <r_bsp.h>
#include <r_draw.h>
#include <r_plane.h>
#include <r_segs.h>
#include <r_state.h>
#include <r_things.h>
#include <s_sound.h>
#include <sounds.h>
#include <vornchecks.h>
#include <w_wad.h>
#include <z_zone.h>
#include "program_run.h"
#include "sound_fixture.h"
#include "render_level.h"

namespace {

// One call, its message when the tests refuse it (empty: accepted in every
// build), and what must hold after it where it was accepted.
struct Case {
  const char *what;
  std::function<void()> call;
  std::string message;
  std::function<bool()> holds;
};

// Runs each case after `setup`: a refused call dies with its message in the
// build with the tests; every other call returns and its check holds.
// `always` is for the routines that refuse in every build.
void RunCases(const std::vector<Case> &cases, const std::function<void()> &setup, bool always = false)
{
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const bool refused = !c.message.empty() && (RANGECHECK || always);
    if (refused) {
      EXPECT_EXIT(
          {
            setup();
            c.call();
          },
          testing::ExitedWithCode(255), c.message);
    } else {
      setup();
      c.call();
      EXPECT_TRUE(c.holds());
    }
  }
}

// Two rooms of 256 x 256 side by side along x, open to each other; player
// 1 stands in the west one at (128, 128) looking east.
vornfix::Level TwoRooms()
{
  vornfix::SectorDef s;
  s.light = 255;
  vornfix::MapBuilder m;
  m.rect(0, 0, 256, 256, s);
  m.rect(256, 0, 512, 256, s);
  m.thing(128, 128, 1, 0);
  return m.build();
}

// The number of the subsector holding the east room's centre.
int EastSubsector()
{
  return (int)(R_PointInSubsector(384 * FRACUNIT, 128 * FRACUNIT) - subsectors);
}

std::vector<byte> *screen;   // the view of the case under way
std::vector<byte> before;    // and the screen as it was before its call

bool Untouched()
{
  return *screen == before;
}

struct RetalvRangeCheckDeathTest : testing::Test {
  View view;
  void SetUp() override { screen = &view.pixels; }
  void TearDown() override { screen = nullptr; }
};

// The BSP walk and the sight walk past the last subsector: the east room's
// subsector is the first number past a count cut to it. Without the tests
// the walk leaves that room out: it is not drawn and not seen through.
TEST_F(RetalvRangeCheckDeathTest, SubsectorsPastTheCount)
{
  const vornfix::Level level = TwoRooms();
  RenderLevel(level);
  ASSERT_EQ(numsubsectors, 2);
  const int east = EastSubsector();
  ASSERT_EQ(east, 1) << "the east room is the last subsector";
  const std::string count = " with numss = 1";
  // The far wall, 384 ahead, covers the centre of the view.
  ASSERT_EQ(view.at(160, 100), WALL);

  RunCases({{"the view walk at the last subsector",
             [&] { RenderLevel(level); }, "", [&] { return view.at(160, 100) == WALL; }},
            {"the view walk one past the count",
             [&] { RenderLevel(level, vornfix::Wad(), [](player_t *) { numsubsectors = 1; }); },
             "R_Subsector: ss 1" + count, [&] { return view.at(160, 100) != WALL; }}},
           [&] { std::fill(view.pixels.begin(), view.pixels.end(), 0); });

  bool seen = false;
  RunCases({{"sight at the last subsector", [&] {
               seen = P_CheckSight(levelload::make_object(128, 128), levelload::make_object(384, 128));
             }, "", [&] { return seen; }},
            {"sight one past the count", [&] {
               mobj_t *a = levelload::make_object(128, 128), *b = levelload::make_object(384, 128);
               numsubsectors = 1;
               seen = P_CheckSight(a, b);
             }, "P_CrossSubsector: ss 1" + count, [&] { return !seen; }}},
           [&] { levelload::load_level(level); });
}

// A wall range must lie in the view and run left to right; the widest one
// ends at the last column.
TEST_F(RetalvRangeCheckDeathTest, WallRangesOutsideTheView)
{
  const vornfix::Level level = TwoRooms();
  drawseg_t *stored = nullptr;
  auto at = [&](int start, int stop) {
    return [&, start, stop] {
      stored = ds_p;
      R_StoreWallRange(start, stop);
    };
  };
  auto one_more = [&] { return ds_p == stored + 1; };
  auto none = [&] { return ds_p == stored && Untouched(); };
  RunCases({{"the last column", at(319, 319), "", one_more},
            {"the whole view", at(0, 319), "", one_more},
            {"a start past the view", at(320, 320), "Bad R_RenderWallRange: 320 to 320", none},
            {"a stop past the view", at(0, 320), "Bad R_RenderWallRange: 0 to 320", none},
            {"a stop before the start", at(5, 4), "Bad R_RenderWallRange: 5 to 4", none}},
           [&] {
             RenderLevel(level);
             before = view.pixels;
           });
}

// A flat's spans on a view of 288 x 144 (screen size 9, at 16, 12 of the
// screen), so rows and columns past the view still lie in the plane's
// tables: a one-column plane at column x covering rows y maps exactly the
// span y, x to x.
TEST_F(RetalvRangeCheckDeathTest, SpansOutsideTheView)
{
  const vornfix::Level level = TwoRooms();
  static visplane_t plane;
  auto span = [](int x, int y) {
    return [x, y] {
      memset(&plane, 0, sizeof plane);
      plane.top = plane.topbuf + 1;
      plane.bottom = plane.bottombuf + 1;
      for (int i = -1; i <= MAX_SCREENWIDTH; i++) {
        plane.top[i] = VP_UNUSED;
        plane.bottom[i] = 0;
      }
      plane.picnum = R_FlatNumForName("FLOOR");
      plane.lightlevel = 255;
      plane.height = 0;
      plane.minx = plane.maxx = x;
      plane.top[x] = plane.bottom[x] = (uint16_t)y;
      do_draw_plane(&plane);
    };
  };
  auto drawn = [&](int x, int y) {
    return [&, x, y] {
      std::vector<byte> expect = before;
      expect[(12 + y) * SCREENWIDTH + 16 + x] = FLOOR;
      return view.pixels == expect;
    };
  };
  RunCases({{"the last row and column", span(287, 143), "", drawn(287, 143)},
            {"the first row and column", span(0, 0), "", drawn(0, 0)},
            {"a row past the view", span(10, 144), "R_MapPlane: 10, 10 at 144", Untouched},
            {"a column past the view", span(288, 20), "R_MapPlane: 288, 288 at 20", Untouched}},
           [&] {
             RenderLevel(level);
             R_SetViewSize(9);
             R_ExecuteSetViewSize();
             std::fill(view.pixels.begin(), view.pixels.end(), 0);
             before = view.pixels;
           });
}

// One span drawn straight, on the full 320x200 view: the flat's row y from
// x1 to x2, in the flat's colour (light 255 maps it to itself).
TEST_F(RetalvRangeCheckDeathTest, SpansGivenStraight)
{
  const vornfix::Level level = TwoRooms();
  static visplane_t plane;
  auto span = [](int y, int x1, int x2) { return [=] { R_MapPlane(y, x1, x2); }; };
  auto drawn = [&](int y, int x1, int x2) {
    return [&, y, x1, x2] {
      std::vector<byte> expect = before;
      std::fill(expect.begin() + y * SCREENWIDTH + x1, expect.begin() + y * SCREENWIDTH + x2 + 1, (byte)FLOOR);
      return view.pixels == expect;
    };
  };
  RunCases({{"the last row, whole", span(199, 0, 319), "", drawn(199, 0, 319)},
            {"one pixel", span(10, 5, 5), "", drawn(10, 5, 5)},
            {"a row past the view", span(200, 0, 0), "R_MapPlane: 0, 0 at 200", Untouched},
            {"a row above the view", span(-1, 0, 0), "R_MapPlane: 0, 0 at -1", Untouched},
            {"a start left of the view", span(10, -1, 5), "R_MapPlane: -1, 5 at 10", Untouched},
            {"an end before the start", span(10, 6, 5), "R_MapPlane: 6, 5 at 10", Untouched},
            {"an end past the view", span(10, 0, 320), "R_MapPlane: 0, 320 at 10", Untouched}},
           [&] {
             RenderLevel(level);
             // a plane of the floor flat, drawn once, leaves its flat,
             // height and light for the spans
             memset(&plane, 0, sizeof plane);
             plane.top = plane.topbuf + 1;
             plane.bottom = plane.bottombuf + 1;
             for (int i = -1; i <= MAX_SCREENWIDTH; i++)
               plane.top[i] = VP_UNUSED;
             plane.picnum = R_FlatNumForName("FLOOR");
             plane.lightlevel = 255;
             plane.minx = plane.maxx = 0;
             plane.top[0] = plane.bottom[0] = 0;
             do_draw_plane(&plane);
             ds_source = (const byte *)W_CacheLumpNum(firstflat + flattranslation[plane.picnum], PU_STATIC);
             std::fill(view.pixels.begin(), view.pixels.end(), 0);
             before = view.pixels;
           });
}

// A sprite's columns must come from its picture: the 16-column placeholder
// of the barrel, drawn unscaled with its top at the centre row, one screen
// column at 160. Its border columns are holes; here they show the solid
// post of column 14, so a column drawn at either end leaves a mark.
TEST_F(RetalvRangeCheckDeathTest, SpriteColumnsOutsideThePicture)
{
  const vornfix::Level level = TwoRooms();
  static int16_t floorclip_all[MAX_SCREENWIDTH];
  auto column = [&](fixed_t frac, fixed_t step) {
    return [&, frac, step] {
      vissprite_t vis = {};
      vis.x1 = vis.x2 = 160;
      vis.startfrac = frac;
      vis.xiscale = step;
      vis.scale = FRACUNIT;
      vis.texturemid = 0;
      vis.patch = W_CheckNumForName("BAR1A0", ns_sprites) - firstspritelump;
      vis.colormap = fullcolormap;
      vis.heightsec = -1;
      for (int16_t &c : floorclip_all)
        c = (int16_t)viewheight;
      mfloorclip = floorclip_all;
      mceilingclip = negonearray;
      R_DrawVisSprite(&vis);
    };
  };
  const int barrel = SpriteColour("BAR1A0");
  // picture row 12 lands 12 rows below the centre row
  auto drawn = [&] { return view.at(160, 100 + 12) == barrel; };
  RunCases({{"the last column", column(15 * FRACUNIT, FRACUNIT), "", drawn},
            {"the first column, mirrored", column(FRACUNIT - 1, -FRACUNIT), "", drawn},
            {"one column past the picture", column(16 * FRACUNIT, FRACUNIT), "R_DrawSpriteRange: bad texturecolumn",
             Untouched},
            {"a column before the picture", column(-1, FRACUNIT), "R_DrawSpriteRange: bad texturecolumn",
             Untouched}},
           [&] {
             RenderLevel(level);
             byte *pic = (byte *)W_CacheLumpNum(W_CheckNumForName("BAR1A0", ns_sprites), PU_STATIC);
             ASSERT_EQ(((patch_t *)pic)->width, 16);
             memcpy(pic + 8, pic + 8 + 4 * 14, 4);
             memcpy(pic + 8 + 4 * 15, pic + 8 + 4 * 14, 4);
             std::fill(view.pixels.begin(), view.pixels.end(), 0);
             before = view.pixels;
           });
}

// Lump numbers name a directory entry: the last one is read, the one past
// it and a negative one are refused in every build. The last entry is the
// end marker of the colour maps, empty; the data file's one lump is read
// from the file.
TEST(RetalvLumpCheckDeathTest, LumpsPastTheDirectory)
{
  const vornfix::Bytes data = {1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::vector<byte> buf;
  const byte *cached = nullptr;
  auto setup = [&] {
    levelload::fresh_zone();
    vornfix::Wad w;
    w.add("LASTONE", data);
    levelload::open_file(w);
  };
  setup();
  const int last = numlumps - 1, lump = W_CheckNumForName("LASTONE");
  ASSERT_EQ(W_LumpLength(last), 0);
  ASSERT_GE(lump, 0);
  const std::string past = std::to_string(numlumps);
  auto read = [&](int lump) {
    return [&, lump] {
      buf.assign(16, 0x55);
      W_ReadLump(lump, buf.data());
    };
  };
  auto cache = [&](int lump) { return [&, lump] { cached = (const byte *)W_CacheLumpNum(lump, PU_STATIC); }; };
  auto same = [&](const byte *p) { return p && std::equal(data.begin(), data.end(), p); };
  RunCases({{"read the last entry", read(last), "", [&] { return buf == std::vector<byte>(16, 0x55); }},
            {"read the file's lump", read(lump), "", [&] { return same(buf.data()) && buf[9] == 0x55; }},
            {"read one past the directory", read(numlumps), "W_ReadLump: " + past + " >= numlumps", nullptr},
            {"read a negative lump", read(-1), "W_ReadLump: -1 >= numlumps", nullptr},
            {"cache the last entry", cache(last), "", [&] { return cached == lumpcache[last]; }},
            {"cache the file's lump", cache(lump), "", [&] { return same(cached); }},
            {"cache one past the directory", cache(numlumps), "W_CacheLumpNum: " + past + " >= numlumps",
             nullptr},
            {"cache a negative lump", cache(-1), "W_CacheLumpNum: -1 >= numlumps", nullptr}},
           setup, true);
}

// The channels of the sound control and the mixer's: eight of the one,
// MAX_CHANNELS of the other, on the dummy audio driver.
struct RetalvSoundCheckDeathTest : testing::Test {
  mobj_t listener = {};
  void SetUp() override
  {
    // The mixer's thread holds its lock at times; a child forked then
    // would wait for it for ever in the exit handlers, so each death runs
    // anew.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
  void TearDown() override
  {
    S_StopMusic();
    numChannels = 32;
    CloseSound();
  }
  // Every channel of the control busy with the pistol, channel 7's sound
  // the least important.
  void Open()
  {
    if (snd_init) {
      S_StopMusic();
      CloseSound();
    }
    LoadSoundWad(SoundWad());
    OpenSound();
    ASSERT_TRUE(snd_init) << "the dummy audio driver did not open";
    players[0].mo = &listener;
    displayplayer = 0;
    numChannels = 8;
    S_Init(15, 8);
    for (int i = 0; i < 8; i++)
      S_StartSound(nullptr, sfx_pistol);
    for (int i = 0; i < 8; i++)
      ASSERT_NE(channels[i].sfxinfo, nullptr) << "channel " << i;
    channels[7].priority = 250;
  }
  static bool AllBusy()
  {
    for (int i = 0; i < 8; i++)
      if (!channels[i].sfxinfo)
        return false;
    return true;
  }
};

// A channel number names one of the eight; the mixer's channel one of its
// MAX_CHANNELS. The choice of a channel for a new sound is made among the
// eight, so no value takes it past them: its bound, the last channel, is
// what it gives when that one matters least.
TEST_F(RetalvSoundCheckDeathTest, ChannelsPastTheirCount)
{
  int chosen = -1, given = -1;
  sfxinfo_t *const pistol = &S_sfx[sfx_pistol];
  RunCases({{"stop the last channel", [] { S_StopChannel(7); },
             "", [] { return !channels[7].sfxinfo && channels[6].sfxinfo; }},
            {"stop one past the channels", [] { S_StopChannel(8); }, "S_StopChannel: handle 8 out of range", AllBusy},
            {"stop a channel below them", [] { S_StopChannel(-1); }, "S_StopChannel: handle -1 out of range", AllBusy},
            {"the least important channel is the last",
             [&] { chosen = S_getChannel(nullptr, pistol, 64, 0); }, "",
             [&] { return chosen == 7 && !channels[7].sfxinfo; }},
            {"give the mixer's last channel a sound", [&] { given = addsfx(pistol, MAX_CHANNELS - 1, NORM_PITCH); },
             "", [&] { return given == 1; }},
            {"give one past the mixer's channels", [&] { given = addsfx(pistol, MAX_CHANNELS, NORM_PITCH); },
             "addsfx: channel out of range!", [&] { return given == 0; }},
            {"give one below them", [&] { given = addsfx(pistol, -1, NORM_PITCH); },
             "addsfx: channel out of range!", [&] { return given == 0; }}},
           [this] { Open(); });
}

// A patch giving the pistol's raise and ready states frame 9, past the
// three frames of its sprite in the data: the build with the tests ends
// once the weapon is first drawn, with the sprite's number (3) and the
// frame (its end screen then waits for a close, as after every fatal
// error); the other draws no weapon and plays on until it is closed.
TEST(RetalvRangeCheckProgram, APistolFramePastItsSpriteEndsTheCheckedBuild)
{
  program_run_t run;
  run.dir = MakeTempDir("retalv-pistol");
  std::string exedir = MakeTempDir("retalv-pistol-exe");
  run.program = CopyProgram(exedir);
  run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir("retalv-pistol-home")};
  vornfix::minimal_iwad(vornfix::MODE_COMMERCIAL).write(run.dir + "/fixture.wad");
  ASSERT_EQ(SPR_PISG, 3);
  FILE *f = fopen((run.dir + "/pistol.deh").c_str(), "w");
  ASSERT_NE(f, nullptr);
  fprintf(f, "Patch File for DeHackEd v3.0\nDoom version = 21\nPatch format = 6\n\n"
             "Frame %d\nSprite subnumber = 9\n\nFrame %d\nSprite subnumber = 9\n",
          (int)S_PISTOLUP, (int)S_PISTOL);
  fclose(f);
  run.args = {"-iwad", run.dir + "/fixture.wad", "-nosound", "-deh", run.dir + "/pistol.deh",
              "-warp", "1", "-skill", "3"};
  // the melt into the level holds the loop for a while: give it time to
  // draw the weapon, then close the game and its end screen
  run.term_after = "ST_Init: Init status bar.";
  run.term_delay = 3.0;
  run.term_again_after_file = exedir + "/retalv.cfg";
  run.timeout = 30;
  program_result_t r = RunProgram(run);

  EXPECT_FALSE(r.timed_out) << r.output;
  const std::string message = "R_ProjectSprite: invalid sprite frame 3 : 9 ";
  if (RANGECHECK) {
    EXPECT_EQ(r.status, 255) << r.output;
    EXPECT_TRUE(r.has(message)) << r.output;
  } else {
    EXPECT_TRUE(r.sent_term) << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(r.has("R_ProjectSprite")) << r.output;
  }
}

}  // namespace
