// ReTALV's screens and drawing primitives: 320x200 only, pictures clipped
// to the screen (the part inside drawn, nothing written around it), every
// pixel of a translated picture through its table, and rectangles or
// blocks off the screen refused (fatal only with range checks; a block
// read never).
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include <v_video.h>
#include <vornchecks.h>
#include <z_zone.h>
#include "vornfix.h"

namespace {

using vornfix::Bytes;

const byte BG = 0xEE;     // the screen before drawing
const byte GUARD = 0xAB;  // the bytes around it

// Pixel (c, r) of the test picture: 1 + c * 16 + r, below BG and GUARD.
int PicPixel(int c, int r)
{
  return 1 + c * 16 + r;
}

Bytes Picture(int width, int height, int left, int top)
{
  vornfix::Picture pic;
  pic.width = width;
  pic.height = height;
  pic.leftoffset = left;
  pic.topoffset = top;
  pic.pixels.resize(width * height);
  for (int c = 0; c < width; c++)
    for (int r = 0; r < height; r++)
      pic.pixels[r * width + c] = PicPixel(c, r);
  return vornfix::make_picture(pic);
}

// Screen 0 lies inside a larger buffer whose bytes around it must stay.
struct RetalvScreens : testing::Test {
  std::vector<byte> buffer;
  const size_t margin = 4 * SCREENWIDTH;

  void SetUp() override
  {
    Z_Close();
    hires = 1;   // a setting saying otherwise makes no doubled screen
    V_Init();
    buffer.assign(SCREENWIDTH * SCREENHEIGHT + 2 * margin, GUARD);
    memset(buffer.data() + margin, BG, SCREENWIDTH * SCREENHEIGHT);
    screens[0] = buffer.data() + margin;
  }
  void TearDown() override
  {
    screens[0] = nullptr;
    hires = 0;
  }
  byte At(int x, int y) const { return buffer[margin + y * SCREENWIDTH + x]; }
  bool GuardsKept() const
  {
    for (size_t i = 0; i < margin; i++)
      if (buffer[i] != GUARD || buffer[buffer.size() - 1 - i] != GUARD)
        return false;
    return true;
  }
};

}  // namespace

TEST_F(RetalvScreens, ScreensAre320x200InOneZeroedBlock)
{
  EXPECT_EQ(hires, 0);
  EXPECT_EQ(V_ScreenWidth(), 320);
  EXPECT_EQ(V_ScreenHeight(), 200);
  for (int i = 1; i <= 3; i++) {
    ASSERT_NE(screens[i], nullptr);
    for (int b = 0; b < 64000; b++)
      ASSERT_EQ(screens[i][b], 0) << "screen " << i;
  }
  EXPECT_EQ(screens[2], screens[1] + 64000);
  EXPECT_EQ(screens[3], screens[2] + 64000);
}

// A 10 x 12 picture with offsets (2, 3) drawn at (x, y) has its top-left
// pixel at (x - 2, y - 3). Wherever it lies, each screen pixel inside its
// rectangle and on the screen shows its pixel (mirrored columns when
// flipped), every other screen pixel keeps the background, and nothing
// outside the screen is written.
TEST_F(RetalvScreens, PicturesAreClippedToTheScreen)
{
  const Bytes lump = Picture(10, 12, 2, 3);
  const patch_t *pic = (const patch_t *)lump.data();
  struct { const char *what; int x, y; bool flipped; } cases[] = {
    {"inside", 100, 50, false},
    {"inside, flipped", 100, 50, true},
    {"the top-left corner", 2, 3, false},
    {"the bottom-right corner", 312, 191, false},
    {"past the left edge", -3, 50, false},
    {"past the right edge", 316, 50, false},
    {"past the right edge, flipped", 316, 50, true},
    {"past the top", 100, 0, false},
    {"past the bottom", 100, 195, false},
    {"past two edges", 318, -4, false},
    {"wholly off the screen", 400, 50, false},
    {"wholly above the screen", 100, -20, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    memset(screens[0], BG, SCREENWIDTH * SCREENHEIGHT);
    V_DrawPatchGeneral(c.x, c.y, 0, pic, c.flipped);
    const int left = c.x - 2, top = c.y - 3;
    for (int y = 0; y < SCREENHEIGHT; y++)
      for (int x = 0; x < SCREENWIDTH; x++) {
        int col = x - left, row = y - top;
        int expect = BG;
        if (col >= 0 && col < 10 && row >= 0 && row < 12)
          expect = PicPixel(c.flipped ? 9 - col : col, row);
        ASSERT_EQ(At(x, y), expect) << x << "," << y;
      }
    EXPECT_TRUE(GuardsKept());
  }
}

// Every pixel goes through the table, the red one included; other screens
// take pictures the same way, and a screen that does not exist takes none.
TEST_F(RetalvScreens, TranslatedPicturesPassEveryPixelThroughTheirTable)
{
  const Bytes lump = Picture(4, 4, 0, 0);
  const patch_t *pic = (const patch_t *)lump.data();
  byte table[256];
  for (int i = 0; i < 256; i++)
    table[i] = (byte)(255 - i);
  byte *const saved_red = cr_red;
  cr_red = table;   // the font's own colour is translated too
  V_DrawPatchTranslated(10, 20, 0, pic, table);
  cr_red = saved_red;
  for (int c = 0; c < 4; c++)
    for (int r = 0; r < 4; r++)
      EXPECT_EQ(At(10 + c, 20 + r), 255 - PicPixel(c, r));

  V_DrawPatchGeneral(0, 0, 2, pic, false);
  EXPECT_EQ(screens[2][1 * SCREENWIDTH + 3], PicPixel(3, 1));
  std::vector<byte> before(buffer);
  V_DrawPatchGeneral(0, 0, NUMSCREENS, pic, false);
  V_DrawPatchGeneral(0, 0, -1, pic, false);
  EXPECT_EQ(buffer, before);
}

// Rectangles and blocks on the screen are copied; off it they are refused:
// fatal with "Bad V_CopyRect" and "Bad V_DrawBlock" (for a block drawn or
// read) where the build has range checks, dropped otherwise.
TEST_F(RetalvScreens, RectanglesOffTheScreenAreRefused)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (int i = 0; i < 64000; i++)
    screens[1][i] = (byte)(i % 251);
  V_CopyRect(300, 190, 1, 20, 10, 0, 0, 0);
  for (int y = 0; y < 10; y++)
    for (int x = 0; x < 20; x++)
      ASSERT_EQ(At(x, y), screens[1][(190 + y) * 320 + 300 + x]);
  byte block[6] = {1, 2, 3, 4, 5, 6};
  V_DrawBlock(317, 198, 0, 3, 2, block);
  EXPECT_EQ(At(317, 198), 1);
  EXPECT_EQ(At(319, 199), 6);
  byte back[6] = {};
  V_GetBlock(317, 198, 0, 3, 2, back);
  EXPECT_EQ(memcmp(back, block, 6), 0);

  struct { const char *what; void (*call)(); const char *message; } cases[] = {
    {"a copy one column past the right edge", [] { V_CopyRect(301, 0, 1, 20, 10, 0, 0, 0); }, "Bad V_CopyRect"},
    {"a copy to one row past the bottom", [] { V_CopyRect(0, 0, 1, 20, 10, 0, 191, 0); }, "Bad V_CopyRect"},
    {"a copy from a screen that does not exist", [] { V_CopyRect(0, 0, NUMSCREENS, 20, 10, 0, 0, 0); }, "Bad V_CopyRect"},
    {"a block at a negative row", [] {
       static const byte b[4] = {};
       V_DrawBlock(0, -1, 0, 2, 2, b);
     }, "Bad V_DrawBlock"},
    {"a block of negative width", [] {
       static const byte b[4] = {};
       V_DrawBlock(0, 0, 0, -2, 2, b);
     }, "Bad V_DrawBlock"},
    {"a block read one column past the right edge", [] {
       static byte b[6];
       V_GetBlock(318, 198, 0, 3, 2, b);
     }, "Bad V_DrawBlock"},
    {"a block read from a screen that does not exist", [] {
       static byte b[6];
       V_GetBlock(0, 0, NUMSCREENS, 3, 2, b);
     }, "Bad V_DrawBlock"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    if (RANGECHECK) {
      EXPECT_DEATH(c.call(), c.message);
    } else {
      std::vector<byte> before(buffer);
      c.call();
      EXPECT_EQ(buffer, before);
    }
  }
  if (!RANGECHECK) {
    // nothing is read into the destination either
    byte untouched[6] = {9, 9, 9, 9, 9, 9};
    V_GetBlock(318, 198, 0, 3, 2, untouched);
    V_GetBlock(0, 0, NUMSCREENS, 3, 2, untouched);
    for (byte b : untouched)
      EXPECT_EQ(b, 9);
  }
}
