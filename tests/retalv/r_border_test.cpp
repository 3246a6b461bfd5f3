// ReTALV's view border. Around a reduced view the back screen (screen 1)
// is the border flat ("GRNROCK" for commercial data, "FLOOR7_2" otherwise)
// tiled over the 168 rows above the status bar, pixel (x, y) the flat's
// (x % 64, y % 64), under the 8-pixel border patches: the edges along the
// view, the corners outside it. The 32 rows of the bar keep what they held.
// The redraw copies that border area, and only it, back to screen 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <vornstat.h>
#include "level_load.h"
#include <r_data.h>
#include <r_draw.h>
#include <r_main.h>
#include <v_video.h>
#include "vornfix.h"

namespace {

// Colours of the fixture's border patches, and what the bar rows hold.
enum { TOP = 200, BOTTOM, LEFT, RIGHT, TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT, BAR = 250 };

// The two border flats, told apart by their base colour.
int FlatPixel(int x, int y, int base)
{
  return base + (x + 3 * y) % 100;
}

vornfix::Bytes PatternFlat(int base)
{
  vornfix::Bytes f(64 * 64);
  for (int y = 0; y < 64; y++)
    for (int x = 0; x < 64; x++)
      f[y * 64 + x] = (uint8_t)FlatPixel(x, y, base);
  return f;
}

// The view windows of three screen sizes: 32 * blocks wide,
// (blocks * 168 / 10) rounded down to 8 rows high, centred in 320 x 168.
struct Window {
  int blocks, x, y, w, h;
};
const Window windows[] = {
  {3, 112, 60, 96, 48},
  {7, 48, 28, 224, 112},
  {9, 16, 12, 288, 144},
};

// What the back screen holds at (x, y) around the window.
int BackPixel(const Window &v, int x, int y, int base)
{
  if (y >= 168)
    return BAR;
  const bool left = x >= v.x - 8 && x < v.x, right = x >= v.x + v.w && x < v.x + v.w + 8;
  const bool across = x >= v.x && x < v.x + v.w;
  const bool above = y >= v.y - 8 && y < v.y, below = y >= v.y + v.h && y < v.y + v.h + 8;
  const bool beside = y >= v.y && y < v.y + v.h;
  if (above)
    return left ? TOPLEFT : right ? TOPRIGHT : across ? TOP : FlatPixel(x % 64, y % 64, base);
  if (below)
    return left ? BOTTOMLEFT : right ? BOTTOMRIGHT : across ? BOTTOM : FlatPixel(x % 64, y % 64, base);
  if (beside && left)
    return LEFT;
  if (beside && right)
    return RIGHT;
  return FlatPixel(x % 64, y % 64, base);
}

class RetalvBorder : public testing::Test {
 protected:
  std::vector<byte> screen0 = std::vector<byte>(SCREENWIDTH * SCREENHEIGHT, 0);
  byte *saved = nullptr;

  // An IWAD of the given data whose border flats and patches are the
  // patterns above; screen 1 starts as all BAR.
  void Open(GameMode_t mode, const vornfix::Bytes &grnrock = PatternFlat(0))
  {
    levelload::reset_engine();
    vornfix::Wad wad = vornfix::minimal_iwad();
    wad.set("GRNROCK", grnrock);
    wad.set("FLOOR7_2", PatternFlat(100));
    const struct { const char *name; int colour; } patches[] = {
      {"BRDR_T", TOP}, {"BRDR_B", BOTTOM}, {"BRDR_L", LEFT}, {"BRDR_R", RIGHT},
      {"BRDR_TL", TOPLEFT}, {"BRDR_TR", TOPRIGHT}, {"BRDR_BL", BOTTOMLEFT}, {"BRDR_BR", BOTTOMRIGHT},
    };
    for (const auto &p : patches)
      wad.set(p.name, vornfix::make_picture(vornfix::solid_picture(8, 8, p.colour)));
    levelload::open_file(wad);
    V_Init();
    if (!saved)
      saved = screens[0];
    std::fill(screen0.begin(), screen0.end(), 0);
    screens[0] = screen0.data();
    general_translucency = 0;   // no translucency table to build or cache
    R_Init();
    gamemode = mode;
    memset(screens[1], BAR, SCREENWIDTH * SCREENHEIGHT);
  }

  void Size(int blocks)
  {
    R_SetViewSize(blocks);
    R_ExecuteSetViewSize();
  }

  void TearDown() override
  {
    if (saved)
      screens[0] = saved;
    Size(11);
  }
};

}  // namespace

TEST_F(RetalvBorder, TheBackScreenIsTheFlatOverTheRowsAboveTheBarUnderThePatches)
{
  struct { GameMode_t mode; int base; } modes[] = {{commercial, 0}, {registered, 100}};
  for (const auto &m : modes)
    for (const Window &v : windows) {
      SCOPED_TRACE(testing::Message() << "mode " << m.mode << ", blocks " << v.blocks);
      Open(m.mode);
      Size(v.blocks);
      ASSERT_EQ(viewwindowx, v.x);
      ASSERT_EQ(viewwindowy, v.y);
      ASSERT_EQ(viewwindowwidth, v.w);
      ASSERT_EQ(viewwindowheight, v.h);
      R_FillBackScreen();
      for (int y = 0; y < SCREENHEIGHT; y++)
        for (int x = 0; x < SCREENWIDTH; x++)
          ASSERT_EQ(screens[1][y * SCREENWIDTH + x], BackPixel(v, x, y, m.base)) << x << "," << y;
    }
}

// A view as wide as the screen has no border: nothing is drawn.
TEST_F(RetalvBorder, AFullWidthViewLeavesBothScreensAlone)
{
  for (int blocks : {10, 11}) {
    SCOPED_TRACE(blocks);
    Open(commercial);
    Size(blocks);
    memset(screens[1], 9, SCREENWIDTH * SCREENHEIGHT);
    R_FillBackScreen();
    R_DrawViewBorder();
    for (int i = 0; i < SCREENWIDTH * SCREENHEIGHT; i++) {
      ASSERT_EQ(screens[1][i], 9) << i;
      ASSERT_EQ(screen0[i], 0) << i;
    }
  }
}

// The redraw copies rows 0-167 outside the view from screen 1; the view
// and the bar's rows stay as screen 0 had them.
TEST_F(RetalvBorder, TheRedrawCopiesTheBorderAreaAndNothingElse)
{
  for (const Window &v : windows) {
    SCOPED_TRACE(v.blocks);
    Open(commercial);
    Size(v.blocks);
    for (int i = 0; i < SCREENWIDTH * SCREENHEIGHT; i++)
      screens[1][i] = (byte)(1 + i % 251);
    R_DrawViewBorder();
    for (int y = 0; y < SCREENHEIGHT; y++)
      for (int x = 0; x < SCREENWIDTH; x++) {
        const int i = y * SCREENWIDTH + x;
        const bool view = x >= v.x && x < v.x + v.w && y >= v.y && y < v.y + v.h;
        ASSERT_EQ(screen0[i], y < 168 && !view ? screens[1][i] : 0) << x << "," << y;
      }
  }
}

// A span reaching past the screen's last byte is not copied; one that
// ends on it is.
TEST_F(RetalvBorder, AnEraseReachingPastTheScreenCopiesNothing)
{
  Open(commercial);
  memset(screens[1], 5, SCREENWIDTH * SCREENHEIGHT);
  R_VideoErase(SCREENWIDTH * SCREENHEIGHT - 10, 11);
  R_VideoErase(0xfffffff0u, 32);
  for (int i = 0; i < SCREENWIDTH * SCREENHEIGHT; i++)
    ASSERT_EQ(screen0[i], 0) << i;
  R_VideoErase(SCREENWIDTH * SCREENHEIGHT - 10, 10);
  EXPECT_EQ(screen0[SCREENWIDTH * SCREENHEIGHT - 11], 0);
  for (int i = SCREENWIDTH * SCREENHEIGHT - 10; i < SCREENWIDTH * SCREENHEIGHT; i++)
    EXPECT_EQ(screen0[i], 5) << i;
}

// A border flat shorter than 64 x 64 ends the program; none of it is read.
TEST_F(RetalvBorder, AShortBorderFlatIsRefused)
{
  Open(commercial, vornfix::Bytes(100, 7));
  Size(9);
  EXPECT_DEATH(R_FillBackScreen(), "R_FillBackScreen: flat GRNROCK holds 100 bytes, not 4096");
}
