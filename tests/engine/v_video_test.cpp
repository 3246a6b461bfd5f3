// Screen buffers and drawing primitives: exact pixels in both resolutions,
// the whole-or-nothing fit rule, mirroring, translation, corrupt pictures,
// rectangle copies and blocks.
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>

#include <unistd.h>

#include "resolutions.h"
#include <v_video.h>
#include <vornchecks.h>
#include <w_wad.h>
#include <z_zone.h>
#include "vornfix.h"

namespace {

using vornfix::Bytes;

// A picture from explicit posts per column (the fixture stores them as
// given, odd ones included).
Bytes MakePicture(int width, int height, int left, int top,
                  const std::vector<std::vector<vornfix::Post>> &columns)
{
  return vornfix::make_picture_posts(width, height, left, top, columns);
}

// A solid picture: pixel (c, r) has colour base + c * height + r, kept
// below 200 so that no pixel takes the background colour.
Bytes SolidPicture(int width, int height, int left = 0, int top = 0, int base = 1)
{
  vornfix::Picture pic;
  pic.width = width;
  pic.height = height;
  pic.leftoffset = left;
  pic.topoffset = top;
  pic.pixels.resize(width * height);
  for (int c = 0; c < width; c++)
    for (int r = 0; r < height; r++)
      pic.pixels[r * width + c] = (base + c * height + r) % 200;
  return vornfix::make_picture(pic);
}

const patch_t *P(const std::vector<byte> &lump)
{
  return (const patch_t *)lump.data();
}

// Buffers for screens 0 and 4 (owned by the video layer and the status bar
// in the program) at the largest size, filled with a marker colour.
const byte BG = 0xEE;

class VideoScreens : public testing::Test {
protected:
  std::vector<byte> screen0, screen4;

  void Open(int hi)
  {
    hires = hi;
    V_Init();
    screen0.assign(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, BG);
    screen4.assign(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, BG);
    screens[0] = screen0.data();
    screens[4] = screen4.data();
  }
  void SetUp() override { Open(0); }
  // Physical pixel of screen 0.
  byte At(int x, int y) { return screen0[y * V_ScreenWidth() + x]; }

  int CountNot(const std::vector<byte> &s, byte v)
  {
    int n = 0;
    for (byte b : s)
      n += b != v;
    return n;
  }
};

TEST_F(VideoScreens, PictureLandsPixelForPixelWithTransparentGaps)
{
  // Column 0: rows 0-1 and 4; column 1: nothing; column 2: row 3.
  auto pic = MakePicture(3, 5, 0, 0,
                         {{{0, {10, 11}}, {4, {14}}}, {}, {{3, {23}}}});
  V_DrawPatch(100, 50, 0, P(pic));

  struct { int x, y; byte want; } cases[] = {
    {100, 50, 10}, {100, 51, 11}, {100, 52, BG}, {100, 53, BG}, {100, 54, 14},
    {101, 50, BG}, {101, 54, BG}, {102, 53, 23}, {102, 52, BG}, {102, 54, BG},
  };
  for (auto &c : cases)
    EXPECT_EQ(At(c.x, c.y), c.want) << c.x << "," << c.y;
  EXPECT_EQ(CountNot(screen0, BG), 4);
}

TEST_F(VideoScreens, PictureIsDrawnWholeOrNotAtAll)
{
  struct {
    int x, y, left, top, w, h;
    bool drawn;
  } cases[] = {
    {  1,   0,   2, 0, 10, 10, false},   // left edge at -1
    {  2,   0,   2, 0, 10, 10, true},    // left edge at 0
    {310,   0,   0, 0, 10, 10, true},    // right edge touches 320
    {311,   0,   0, 0, 10, 10, false},
    {  0, 190,   0, 0, 10, 10, true},    // bottom edge touches 200
    {  0, 191,   0, 0, 10, 10, false},
    {  5,   5,   0, 6, 10, 10, false},   // top offset lifts it above row 0
    {  5,  15,   0, -5, 10, 180, true},  // negative offset moves it down
    {  5,  16,   0, -5, 10, 180, false},
  };
  for (auto &c : cases) {
    screen0.assign(screen0.size(), BG);
    auto pic = SolidPicture(c.w, c.h, c.left, c.top);
    V_DrawPatch(c.x, c.y, 0, P(pic));
    EXPECT_EQ(CountNot(screen0, BG), c.drawn ? c.w * c.h : 0)
        << "x " << c.x << " y " << c.y << " left " << c.left << " top " << c.top;
  }
}

TEST_F(VideoScreens, BadScreenNumberDrawsNothing)
{
  auto pic = SolidPicture(4, 4);
  for (int scrn : {-1, 5, 1000}) {
    V_DrawPatch(0, 0, scrn, P(pic));
    V_DrawPatchTranslated(0, 0, scrn, P(pic), gammatable[1]);
  }
  EXPECT_EQ(CountNot(screen0, BG), 0);
  EXPECT_EQ(CountNot(screen4, BG), 0);
}

TEST_F(VideoScreens, PictureGoesToTheNamedScreen)
{
  auto pic = SolidPicture(2, 2);
  V_DrawPatch(0, 0, 4, P(pic));
  V_DrawPatch(10, 0, 1, P(pic));
  EXPECT_EQ(CountNot(screen0, BG), 0);
  EXPECT_EQ(screen4[0], 1);
  EXPECT_EQ(screen4[SCREENWIDTH + 1], 4);
  EXPECT_EQ(screens[1][10], 1);
}

TEST_F(VideoScreens, MirroredPictureCoversTheSameColumns)
{
  auto pic = SolidPicture(40, 1, 10, 0);
  V_DrawPatchFlipped(100, 0, 0, P(pic));
  // The picture's last column (colour 40) lands at x 90, its first at 129.
  EXPECT_EQ(At(89, 0), BG);
  EXPECT_EQ(At(90, 0), 40);
  EXPECT_EQ(At(129, 0), 1);
  EXPECT_EQ(At(130, 0), BG);

  screen0.assign(screen0.size(), BG);
  V_DrawPatch(100, 0, 0, P(pic));
  EXPECT_EQ(At(90, 0), 1);
  EXPECT_EQ(At(129, 0), 40);
}

TEST_F(VideoScreens, EmptyColumnsAndZeroLengthPosts)
{
  // Column 0 ends at once; column 1 has a post of length 0 and then a pixel
  // in row 2, which must be found 4 bytes after the empty post.
  auto pic = MakePicture(2, 3, 0, 0, {{}, {{0, {}}, {2, {77}}}});
  V_DrawPatch(0, 0, 0, P(pic));
  EXPECT_EQ(CountNot(screen0, BG), 1);
  EXPECT_EQ(At(1, 2), 77);
  EXPECT_EQ(V_CheckPatch(pic.data(), pic.size()), nullptr);
}

TEST_F(VideoScreens, PostsAreCutAtThePictureHeight)
{
  // A 1-row picture whose post runs 5 rows, and a second post starting
  // below the picture, drawn on the bottom row: nothing may pass row 199.
  auto pic = MakePicture(1, 1, 0, 0, {{{0, {1, 2, 3, 4, 5}}, {3, {9}}}});
  V_DrawPatch(7, 199, 0, P(pic));
  EXPECT_EQ(At(7, 199), 1);
  EXPECT_EQ(CountNot(screen0, BG), 1);
}

TEST_F(VideoScreens, HighResolutionDrawsTwoByTwoBlocks)
{
  if (!vornprogram.hires)
    GTEST_SKIP() << "the program has no high resolution";
  Open(1);
  ASSERT_EQ(V_ScreenWidth(), 640);
  ASSERT_EQ(V_ScreenHeight(), 400);
  auto pic = MakePicture(2, 2, 0, 0, {{{0, {5, 6}}}, {{1, {8}}}});
  V_DrawPatch(0, 0, 0, P(pic));
  struct { int x, y; byte want; } cases[] = {
    {0, 0, 5}, {1, 0, 5}, {0, 1, 5}, {1, 1, 5},   // first-row pixel, twice per row
    {0, 2, 6}, {1, 3, 6},
    {2, 0, BG}, {3, 1, BG},                       // column 1 transparent at the top
    {2, 2, 8}, {3, 2, 8}, {2, 3, 8}, {3, 3, 8},
    {4, 0, BG}, {0, 4, BG},
  };
  for (auto &c : cases)
    EXPECT_EQ(At(c.x, c.y), c.want) << c.x << "," << c.y;
  EXPECT_EQ(CountNot(screen0, BG), 12);

  // The fit rule stays logical: touching 320x200 is drawn, physically
  // filling the last two rows and columns.
  auto dot = SolidPicture(1, 1, 0, 0, 99);
  V_DrawPatch(319, 199, 0, P(dot));
  EXPECT_EQ(At(638, 398), 99);
  EXPECT_EQ(At(639, 399), 99);
  V_DrawPatch(320, 0, 0, P(dot));
  EXPECT_EQ(CountNot(screen0, BG), 16);
}

TEST_F(VideoScreens, TranslationMapsEveryPixelExceptForRed)
{
  byte invert[256], red[256];
  for (int i = 0; i < 256; i++) {
    invert[i] = 255 - i;
    red[i] = 0;       // would blank every pixel if it were applied
  }
  auto pic = SolidPicture(3, 3, 0, 0, 10);

  V_DrawPatchTranslated(0, 0, 0, P(pic), invert);
  EXPECT_EQ(At(0, 0), 245);
  EXPECT_EQ(At(2, 2), 255 - 18);

  byte *saved = cr_red;
  cr_red = red;
  V_DrawPatchTranslated(0, 0, 0, P(pic), red);
  std::vector<byte> translated = screen0;
  screen0.assign(screen0.size(), BG);
  V_DrawPatch(0, 0, 0, P(pic));
  EXPECT_EQ(translated, screen0);
  cr_red = saved;

  if (!vornprogram.hires)
    return;
  Open(1);
  V_DrawPatchTranslated(0, 0, 0, P(pic), invert);
  EXPECT_EQ(At(1, 1), 245);
  EXPECT_EQ(At(5, 5), 255 - 18);
}

TEST(VideoPictures, CheckRejectsPicturesThatLeaveTheirLump)
{
  auto good = MakePicture(2, 4, 0, 0, {{{0, {1, 2}}}, {{1, {3}}, {3, {4}}}});
  auto with = [&](size_t at, std::vector<byte> bytes) {
    auto l = good;
    memcpy(&l[at], bytes.data(), bytes.size());
    return l;
  };
  std::vector<byte> cut = good;
  cut.pop_back();                       // last column loses its end mark
  std::vector<byte> cutpost(good.begin(), good.begin() + 8 + 8 + 3);

  struct {
    const char *name;
    std::vector<byte> lump;
    bool sound;
  } cases[] = {
    {"intact", good, true},
    {"empty", {}, false},
    {"header only, no columns", {0, 0, 5, 0, 0, 0, 0, 0}, true},
    {"shorter than header", {2, 0, 4, 0, 0}, false},
    {"negative width", with(0, {0xFF, 0xFF}), false},
    {"negative height", with(2, {0xFE, 0xFF}), false},
    {"width beyond the offsets", with(0, {0x00, 0x40}), false},
    {"offset past the end", with(12, {0xFF, 0x00, 0x00, 0x00}), false},
    {"negative offset", with(8, {0xFF, 0xFF, 0xFF, 0xFF}), false},
    {"column without end mark", cut, false},
    {"post pixels past the end", cutpost, false},
    {"post length past the end", with(17, {200}), false},
  };
  for (auto &c : cases) {
    const char *fault = V_CheckPatch(c.lump.data(), c.lump.size());
    EXPECT_EQ(fault == nullptr, c.sound) << c.name << ": " << (fault ? fault : "sound");
  }
}

TEST(VideoPictures, ColumnsSharingPostsAreCheckedOnce)
{
  // 1000 columns all pointing at one long chain of 1000 empty posts: a
  // naive walk would take a million steps, the check stays linear.
  std::vector<byte> lump = {0xE8, 0x03, 1, 0, 0, 0, 0, 0};
  uint32_t start = 8 + 4 * 1000;
  for (int c = 0; c < 1000; c++)
    lump.insert(lump.end(), (byte *)&start, (byte *)&start + 4);
  for (int p = 0; p < 1000; p++)
    lump.insert(lump.end(), {0, 0, 0, 0});
  lump.push_back(255);
  EXPECT_EQ(V_CheckPatch(lump.data(), lump.size()), nullptr);
  lump.pop_back();
  EXPECT_NE(V_CheckPatch(lump.data(), lump.size()), nullptr);
}

TEST_F(VideoScreens, CopyRectInBothResolutions)
{
  for (int hi : Resolutions()) {
    Open(hi);
    int w = V_ScreenWidth();
    for (int i = 0; i < w * V_ScreenHeight(); i++)
      screens[1][i] = (byte)((i * 7 + i / w) % 200);
    V_CopyRect(10, 20, 1, 30, 40, 200, 150, 0);
    int s = hi;
    for (int y = 0; y < 40 << s; y++)
      for (int x = 0; x < 30 << s; x++)
        ASSERT_EQ(At((200 << s) + x, (150 << s) + y),
                  screens[1][((20 << s) + y) * w + (10 << s) + x]) << hi << " " << x << "," << y;
    EXPECT_EQ(CountNot(screen0, BG), (30 << s) * (40 << s));
  }
}

TEST_F(VideoScreens, BlockWriteAndReadBack)
{
  byte block[6] = {1, 2, 3, 4, 5, 6};   // 3 wide, 2 tall
  V_DrawBlock(317, 198, 0, 3, 2, block);
  EXPECT_EQ(At(317, 198), 1);
  EXPECT_EQ(At(319, 198), 3);
  EXPECT_EQ(At(317, 199), 4);
  EXPECT_EQ(At(319, 199), 6);
  byte back[6];
  V_GetBlock(317, 198, 0, 3, 2, back);
  EXPECT_EQ(memcmp(back, block, 6), 0);

  V_DrawBlock(0, 0, 0, 0, 5, block);   // width 0 writes nothing
  EXPECT_EQ(CountNot(screen0, BG), 6);

  if (!vornprogram.hires)
    return;
  Open(1);
  V_DrawBlock(1, 1, 0, 3, 2, block);
  struct { int x, y; byte want; } cases[] = {
    {2, 2, 1}, {3, 3, 1}, {4, 2, 2}, {7, 3, 3}, {2, 4, 4}, {7, 5, 6}, {8, 2, BG}, {2, 6, BG},
  };
  for (auto &c : cases)
    EXPECT_EQ(At(c.x, c.y), c.want) << c.x << "," << c.y;
  // Reading in high resolution gives the whole physical area: 4 bytes each.
  byte big[24];
  V_GetBlock(1, 1, 0, 3, 2, big);
  byte want[24] = {1, 1, 2, 2, 3, 3, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 4, 4, 5, 5, 6, 6};
  EXPECT_EQ(memcmp(big, want, 24), 0);
}

TEST_F(VideoScreens, RectanglesOffTheScreenAreFatal)
{
  byte buf[4 * 320 * 200];
  struct { int x, y, w, h, scrn; } bad[] = {
    {-1, 0, 1, 1, 0}, {0, -1, 1, 1, 0}, {310, 0, 11, 1, 0}, {0, 190, 1, 11, 0},
    {0, 0, -1, 1, 0}, {0, 0, 1, -1, 0}, {0, 0, 1, 1, 5}, {0, 0, 1, 1, -1},
    {1, 0, 0x7fffffff, 1, 0},
  };
  if (!RANGECHECK) {
    // without the build's range checks each call leaves the screens alone
    for (auto &b : bad) {
      V_CopyRect(b.x, b.y, b.scrn, b.w, b.h, 0, 0, 1);
      V_CopyRect(0, 0, 1, b.w, b.h, b.x, b.y, b.scrn);
      V_DrawBlock(b.x, b.y, b.scrn, b.w, b.h, buf);
      V_GetBlock(b.x, b.y, b.scrn, b.w, b.h, buf);
    }
    return;
  }
  for (auto &b : bad) {
    EXPECT_EXIT(V_CopyRect(b.x, b.y, b.scrn, b.w, b.h, 0, 0, 1), testing::ExitedWithCode(255), "Bad V_CopyRect");
    EXPECT_EXIT(V_CopyRect(0, 0, 1, b.w, b.h, b.x, b.y, b.scrn), testing::ExitedWithCode(255), "Bad V_CopyRect");
    EXPECT_EXIT(V_DrawBlock(b.x, b.y, b.scrn, b.w, b.h, buf), testing::ExitedWithCode(255), "Bad V_DrawBlock");
    EXPECT_EXIT(V_GetBlock(b.x, b.y, b.scrn, b.w, b.h, buf), testing::ExitedWithCode(255), "Bad V_GetBlock");
  }
  // A screen that has no buffer yet is as bad as a wrong number.
  screens[4] = NULL;
  EXPECT_EXIT(V_DrawBlock(0, 0, 4, 1, 1, buf), testing::ExitedWithCode(255), "Bad V_DrawBlock");
}

TEST_F(VideoScreens, InitAgainGivesFreshZeroedScreens)
{
  Open(0);
  memset(screens[1], 9, 64000);
  memset(screens[3], 9, 64000);
  byte *zero = screens[0], *four = screens[4];
  Open(1);
  screens[0] = zero;
  screens[4] = four;
  hires = 1;
  V_Init();
  // a program without high resolution stays at 320x200 whatever it asks
  const int size = vornprogram.hires ? 640 * 400 : 320 * 200;
  EXPECT_EQ(screens[0], zero);
  EXPECT_EQ(screens[4], four);
  EXPECT_EQ(screens[2], screens[1] + size);
  EXPECT_EQ(screens[3], screens[2] + size);
  for (int s = 1; s <= 3; s++)
    for (int i = 0; i < size; i += 997)
      ASSERT_EQ(screens[s][i], 0) << s << " " << i;
}

TEST(VideoGamma, LevelsBrightenAndKeepTheEnds)
{
  for (int i = 0; i < 256; i++)
    ASSERT_EQ(gammatable[0][i], i);
  for (int l = 1; l < NUMGAMMALEVELS; l++) {
    EXPECT_EQ(gammatable[l][0], 0);
    EXPECT_EQ(gammatable[l][255], 255);
    for (int i = 1; i < 256; i++) {
      ASSERT_GE(gammatable[l][i], gammatable[l][i - 1]) << l << " " << i;
      ASSERT_GE(gammatable[l][i], gammatable[l - 1][i]) << l << " " << i;
    }
    EXPECT_GT(gammatable[l][64], gammatable[l - 1][64]) << l;
  }
}

// Pictures and colour ranges through the WAD directory, opened afresh by
// each test.
Bytes Inverted()
{
  Bytes t(256);
  for (int i = 0; i < 256; i++)
    t[i] = 255 - i;
  return t;
}

Bytes CorruptPicture()
{
  Bytes pic = SolidPicture(4, 4);
  pic.erase(pic.end() - 3, pic.end());   // the last column loses its pixels and end
  return pic;
}

void OpenWad(const char *name, const vornfix::Wad &wad)
{
  static std::string path;
  path = testing::TempDir() + std::to_string(getpid()) + "." + name;
  wad.write(path);
  static char *files[2];
  files[0] = path.data();
  files[1] = NULL;
  W_InitMultipleFiles(files);
  unlink(path.c_str());   // the directory keeps the file open
}

void OpenPictureWad()
{
  vornfix::Wad wad;
  wad.add("GOODPIC", SolidPicture(3, 2));
  wad.add("BADPIC", CorruptPicture());
  wad.add("CRGOLD", Inverted());
  OpenWad("video_pictures.wad", wad);
}

TEST(VideoLumps, CachedPicturesAreCheckedOnceAndKept)
{
  OpenPictureWad();
  patch_t *p = V_CachePatchName("GOODPIC", PU_STATIC);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->width, 3);
  EXPECT_EQ(V_CachePatchName("GOODPIC", PU_CACHE), p);
  EXPECT_EQ(V_CachePatchNum(W_GetNumForName("GOODPIC"), PU_CACHE), p);
}

TEST(VideoLumps, CorruptPictureIsFatalAndNamed)
{
  OpenPictureWad();
  EXPECT_EXIT(V_CachePatchName("BADPIC", PU_CACHE), testing::ExitedWithCode(255),
              "picture BADPIC is corrupt");
}

TEST(VideoLumps, ColourRangesFillBothPlaces)
{
  OpenPictureWad();
  V_InitColorTranslation();
  ASSERT_NE(cr_gold, nullptr);
  EXPECT_EQ(colrngs[CR_GOLD], cr_gold);
  EXPECT_EQ(cr_gold[0], 255);     // the WAD's table replaced the built-in one
  EXPECT_EQ(cr_gold[200], 55);
  for (int i = 0; i < CR_LIMIT; i++)
    EXPECT_NE(colrngs[i], nullptr) << i;
  EXPECT_NE(cr_blue_status, nullptr);
  EXPECT_EQ(colrngs[CR_RED], cr_red);
  EXPECT_EQ(colrngs[CR_BLUE], cr_blue);
  EXPECT_NE(cr_blue, cr_blue_status);
}

void InitWithShortRange()
{
  vornfix::Wad wad;
  wad.add("CRTAN", Bytes(100, 1));
  OpenWad("video_shortrange.wad", wad);
  V_InitColorTranslation();
}

TEST(VideoLumps, ShortColourRangeIsFatal)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(InitWithShortRange(), testing::ExitedWithCode(255),
              "colour range CRTAN has 100 bytes");
}

}  // namespace
