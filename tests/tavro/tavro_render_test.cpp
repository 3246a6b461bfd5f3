// Tavro's renderer differences: the translucency cache "tranmap.dat" keyed
// by the whole palette (a 769-byte header), and the colour map of the
// weapon overlays, which turn to shadows by the invisibility count alone.
#include <gtest/gtest.h>

#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <d_main.h>
#include <d_player.h>
#include <m_argv.h>
#include <vornstat.h>
#include <info.h>
#include <r_data.h>
#include <r_draw.h>
#include <r_main.h>
#include <r_things.h>
#include "program_run.h"
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>
#include "test_files.h"
#include "tranmap_cache.h"

namespace {

using vornfix::Bytes;
using vornfix::Wad;

using trancache::CachePath;
using trancache::HEADER;
using trancache::HoldsBuiltTable;
using trancache::TABLE;

// The fixture palette, with one byte of palette 0 changed when `changed`
// is a byte number below 768.
Bytes Palette(int changed = -1)
{
  Bytes pal = vornfix::make_playpal();
  if (changed >= 0)
    pal[changed] ^= 1;
  return pal;
}

// A WAD with a palette and, when asked, a TRANMAP lump of all 9s.
void LoadWad(const Bytes &playpal, bool tranmap_lump)
{
  Z_Close();   // a fresh heap from the next block on
  Wad w;
  w.kind = vornfix::IWAD;
  w.add("PLAYPAL", playpal);
  if (tranmap_lump)
    w.add("TRANMAP", Bytes(TABLE, 9));
  const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
  std::string path = testing::TempDir() + "tavro_tranmap_" + info->name() + "_" +
                     std::to_string((long)getpid()) + ".wad";
  w.write(path);
  char *files[] = {path.data(), nullptr};
  W_InitMultipleFiles(files);
}

// A cache in Tavro's layout for a percentage and palette, whose table is
// all `fill`.
Bytes TavroCache(int pct, const Bytes &playpal, uint8_t fill = 7)
{
  return trancache::CacheFile(pct, playpal, 768, fill);
}

// The same in the shared engine's layout: the percentage, 256 palette
// bytes, the table.
Bytes SharedCache(int pct, const Bytes &playpal, uint8_t fill = 7)
{
  return trancache::CacheFile(pct, playpal, 256, fill);
}

bool AllBytes(const byte *p, size_t n, uint8_t v)
{
  for (size_t i = 0; i < n; i++)
    if (p[i] != v)
      return false;
  return true;
}

// The cache lives beside the program: a program started by bare name in
// a directory of its own keeps it there, so test processes side by side
// never share one. (A process that already knows its directory runs its
// tests one after another.)
struct TavroTranMap : testing::Test {
  char here[4096] = {};
  std::vector<const char *> args{"tavro", nullptr};

  void SetUp() override
  {
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(MakeTempDir("tavro-tranmap").c_str()), 0);
    myargc = 1;
    myargv = const_cast<char **>(args.data());
  }
  void TearDown() override
  {
    remove(CachePath().c_str());
    tran_filter_pct = 66;
    EXPECT_EQ(chdir(here), 0);
  }
};

}  // namespace

// Every kind of cache file, each to a table read or built and to the file
// left behind.
TEST_F(TavroTranMap, CacheFilesAreReusedOnlyWhenWholeAndMatching)
{
  const std::string path = CachePath();
  const Bytes pal = Palette();
  struct Case {
    const char *what;
    std::function<void()> prepare;   // what lies at the path before the start
    bool reused;                     // the table of the file is taken
  } cases[] = {
    {"missing", [&] { remove(path.c_str()); }, false},
    {"matching", [&] { WriteBytes(path, TavroCache(66, pal)); }, true},
    {"empty", [&] { WriteBytes(path, Bytes()); }, false},
    {"header only", [&] {
       Bytes b = TavroCache(66, pal);
       b.resize(HEADER);
       WriteBytes(path, b);
     }, false},
    {"table cut short", [&] {
       Bytes b = TavroCache(66, pal);
       b.resize(b.size() - 1);
       WriteBytes(path, b);
     }, false},
    {"a byte past the table", [&] {
       Bytes b = TavroCache(66, pal);
       b.push_back(7);
       WriteBytes(path, b);
     }, false},
    {"other percentage", [&] { WriteBytes(path, TavroCache(65, pal)); }, false},
    {"first palette byte changed", [&] { WriteBytes(path, TavroCache(66, Palette(0))); }, false},
    {"palette byte 300 changed", [&] { WriteBytes(path, TavroCache(66, Palette(300))); }, false},
    {"last palette byte changed", [&] { WriteBytes(path, TavroCache(66, Palette(767))); }, false},
    // the shared engine's layout, even with table bytes that repeat the
    // last 512 palette bytes where Tavro's header has them
    {"shared layout", [&] { WriteBytes(path, SharedCache(66, pal)); }, false},
    {"shared layout aligned to the palette", [&] {
       Bytes b = SharedCache(66, pal);
       std::copy(pal.begin() + 256, pal.begin() + 768, b.begin() + 257);
       WriteBytes(path, b);
     }, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    LoadWad(pal, false);
    tran_filter_pct = 66;
    c.prepare();
    testing::internal::CaptureStdout();
    R_InitTranMap(1);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(main_tranmap, nullptr);
    if (c.reused) {
      EXPECT_TRUE(AllBytes(main_tranmap, TABLE, 7));
      EXPECT_EQ(out, "........");
    } else {
      EXPECT_TRUE(HoldsBuiltTable(66));
      EXPECT_EQ(out, "........");   // eight rows of 32, a dot each
    }
    // Whatever was there, the file now is the cache of this table.
    Bytes file = ReadBytes(path);
    ASSERT_EQ(file.size(), HEADER + TABLE);
    EXPECT_EQ(file[0], 66);
    EXPECT_TRUE(std::equal(pal.begin(), pal.begin() + 768, file.begin() + 1));
    EXPECT_TRUE(std::equal(main_tranmap, main_tranmap + TABLE, file.begin() + HEADER));
    Z_Close();
  }
  remove(path.c_str());
}

// Two starts in a row build the table once: the second reads what the
// first wrote. A change of the percentage builds it again.
TEST_F(TavroTranMap, SecondStartReadsTheFirstOnesTable)
{
  const std::string path = CachePath();
  remove(path.c_str());
  struct Case {
    int pct;
    bool built;
  } starts[] = {{66, true}, {66, false}, {30, true}, {30, false}, {66, true}};
  for (const Case &c : starts) {
    SCOPED_TRACE(c.pct);
    LoadWad(Palette(), false);
    tran_filter_pct = c.pct;
    struct stat before = {};
    bool existed = stat(path.c_str(), &before) == 0;
    R_InitTranMap(0);
    EXPECT_TRUE(HoldsBuiltTable(c.pct));
    struct stat after = {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    // a build writes a new file in the old one's place
    if (existed) {
      EXPECT_EQ(before.st_ino != after.st_ino, c.built);
    }
    Z_Close();
  }
  remove(path.c_str());
}

// A WAD with a TRANMAP lump uses it and never reads, writes or makes the
// cache file.
TEST_F(TavroTranMap, TranmapLumpLeavesTheFileAlone)
{
  const std::string path = CachePath();
  for (bool file_there : {false, true}) {
    SCOPED_TRACE(file_there);
    remove(path.c_str());
    Bytes stale = TavroCache(1, Palette(5), 3);
    if (file_there)
      WriteBytes(path, stale);
    LoadWad(Palette(), true);
    R_InitTranMap(1);
    EXPECT_TRUE(AllBytes(main_tranmap, TABLE, 9));
    struct stat st;
    EXPECT_EQ(stat(path.c_str(), &st) == 0, file_there);
    if (file_there) {
      EXPECT_EQ(ReadBytes(path), stale);
    }
    Z_Close();
  }
  remove(path.c_str());
}

// Later calls (a setting changed in the menus) fill the same block; a
// cache that cannot be written (a directory in its place) only costs the
// build.
TEST_F(TavroTranMap, LaterCallsReuseTheTableBlock)
{
  const std::string path = CachePath();
  remove(path.c_str());
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  LoadWad(Palette(), false);
  tran_filter_pct = 66;
  R_InitTranMap(0);
  byte *first = main_tranmap;
  EXPECT_TRUE(HoldsBuiltTable(66));
  tran_filter_pct = 20;
  R_InitTranMap(0);
  EXPECT_EQ(main_tranmap, first);
  EXPECT_TRUE(HoldsBuiltTable(20));
  Z_Close();
  rmdir(path.c_str());
  tran_filter_pct = 66;
}

// The weapon overlays' colour map: a shadow (null) with more than 128 tics
// of invisibility, or with bit 3 of the count set in the last 128 (the
// flicker); else the forced colormap, full bright, or the sector's light.
TEST(TavroOverlay, ShadowFollowsTheInvisibilityCountAlone)
{
  static lighttable_t forced[256], full[256], lit[256];
  player_t player = {};
  struct Case {
    int invis;
    bool fixed;
    bool bright;
    const lighttable_t *map;
  } cases[] = {
    {0,    false, false, lit},
    {0,    false, true,  full},
    {0,    true,  true,  forced},
    {0,    true,  false, forced},
    {129,  false, false, nullptr},
    {2100, true,  true,  nullptr},
    {128,  false, false, lit},      // bit 3 clear
    {136,  false, false, nullptr},  // above 128
    {120,  false, false, nullptr},  // bit 3 set
    {119,  false, true,  full},     // 0b1110111: bit 3 clear
    {8,    true,  false, nullptr},
    {7,    true,  false, forced},
    {-1,   false, false, nullptr},  // for ever
  };
  lighttable_t *saved_fixed = fixedcolormap, *saved_full = fullcolormap;
  player_t *saved_view = viewplayer;
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.invis << (c.fixed ? " fixed" : "") << (c.bright ? " bright" : ""));
    // beta emulation set in the variable changes nothing: Tavro has no
    // such mode
    for (bool beta : {false, true}) {
      beta_emulation = beta;
      player.powers[pw_invisibility] = c.invis;
      viewplayer = &player;
      fixedcolormap = c.fixed ? forced : nullptr;
      fullcolormap = full;
      EXPECT_EQ(R_PSpriteColormap(c.bright ? FF_FULLBRIGHT | 2 : 2, lit), c.map);
    }
  }
  beta_emulation = false;
  fixedcolormap = saved_fixed;
  fullcolormap = saved_full;
  viewplayer = saved_view;
}
