// Column and span drawers, the view window and the geometric routines of
// the renderer: exact pixels and angles for the cases the rules fix.
#include <gtest/gtest.h>
#include <string.h>
#include <vector>

#include <r_draw.h>
#include <r_main.h>
#include <r_data.h>
#include <z_zone.h>
#include <tables.h>
#include <v_video.h>
#include <vornchecks.h>

namespace {

// A screen buffer of the largest size with the view window covering it.
struct Screen {
  std::vector<byte> pixels;
  byte *saved[2];
  int savedhires;
  Screen(int hi = 0) : pixels(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, 0)
  {
    saved[0] = screens[0];
    saved[1] = screens[1];
    savedhires = hires;
    hires = hi;
    screens[0] = pixels.data();
    numcolormaps = 0;   // no light tables to fill here
    R_InitBuffer(SCREENWIDTH, SCREENHEIGHT);
    viewheight = SCREENHEIGHT << hires;
    centery = 100 << hires;
  }
  ~Screen()
  {
    screens[0] = saved[0];
    screens[1] = saved[1];
    hires = savedhires;
  }
  byte at(int x, int y) const { return pixels[y * rowstride + x]; }
};

std::vector<byte> Identity()
{
  std::vector<byte> t(256);
  for (int i = 0; i < 256; i++)
    t[i] = (byte)i;
  return t;
}

TEST(RenderColumn, EmptyRangeDrawsNothing)
{
  Screen s;
  std::vector<byte> light = Identity(), tex(128, 7);
  dc_colormap = light.data();
  dc_source = tex.data();
  dc_x = 10;
  dc_yl = 50;
  dc_yh = 49;
  dc_iscale = FRACUNIT;
  dc_texheight = 128;
  R_DrawColumn();
  for (int y = 0; y < SCREENHEIGHT; y++)
    EXPECT_EQ(s.at(10, y), 0);
}

// Texture rows drawn at one row per pixel starting at `startrow`, for a
// texture of the given height whose texel r holds r.
struct WrapCase {
  int height;
  int startrow;     // texture row at the first drawn pixel
};

TEST(RenderColumn, TexturesTileVertically)
{
  const WrapCase cases[] = {
    {128, 0}, {128, 100}, {72, 0}, {72, 60}, {72, -5}, {100, 250}, {0, 10},
  };
  for (const WrapCase &c : cases) {
    Screen s;
    std::vector<byte> light = Identity(), tex(256);
    for (int i = 0; i < 256; i++)
      tex[i] = (byte)i;
    dc_colormap = light.data();
    dc_source = tex.data();
    dc_x = 3;
    dc_yl = 0;
    dc_yh = 199;
    dc_iscale = FRACUNIT;
    dc_texheight = c.height;
    // The row at the view centre is texturemid.
    dc_texturemid = (c.startrow + centery) << FRACBITS;
    R_DrawColumn();
    for (int y = 0; y < 200; y++) {
      int row = c.startrow + y;
      int expect;
      if (!c.height)
        expect = row & 255;
      else if (c.height & (c.height - 1))
        expect = ((row % c.height) + c.height) % c.height;
      else
        expect = row & (c.height - 1);
      ASSERT_EQ(s.at(3, y), expect) << "height " << c.height << " start " << c.startrow << " y " << y;
    }
  }
}

void DrawColumnAboveTheScreen()
{
  Screen s;
  std::vector<byte> light = Identity(), tex(128);
  dc_colormap = light.data();
  dc_source = tex.data();
  dc_x = 5;
  dc_yl = -1;
  dc_yh = 10;
  R_DrawColumn();
}

// Fatal where the build tests ranges; otherwise the column is not drawn.
TEST(RenderColumn, OutOfScreenRangeIsFatal)
{
  if (RANGECHECK)
    EXPECT_EXIT(DrawColumnAboveTheScreen(), testing::ExitedWithCode(255), "R_DrawColumn: -1 to 10 at 5");
  else
    DrawColumnAboveTheScreen();
}

TEST(RenderColumn, TranslucentMixesThroughTheTable)
{
  Screen s;
  std::vector<byte> light = Identity(), tex(128, 20), table(65536);
  for (int b = 0; b < 256; b++)
    for (int f = 0; f < 256; f++)
      table[b * 256 + f] = (byte)((b + f) / 2);
  for (int y = 0; y < 200; y++)
    s.pixels[y * rowstride + 8] = 100;
  dc_colormap = light.data();
  dc_source = tex.data();
  tranmap = table.data();
  dc_x = 8;
  dc_yl = 10;
  dc_yh = 20;
  dc_iscale = FRACUNIT;
  dc_texheight = 128;
  dc_texturemid = 0;
  R_DrawTLColumn();
  EXPECT_EQ(s.at(8, 9), 100);
  EXPECT_EQ(s.at(8, 10), 60);
  EXPECT_EQ(s.at(8, 20), 60);
  EXPECT_EQ(s.at(8, 21), 100);
}

TEST(RenderColumn, FuzzLeavesTheEdgeRowsAlone)
{
  Screen s;
  std::vector<byte> cmap(34 * 256);
  for (int i = 0; i < 256; i++)
    cmap[6 * 256 + i] = (byte)(i + 1);
  lighttable_t *saved = fullcolormap;
  fullcolormap = cmap.data();
  for (int y = 0; y < 200; y++)
    s.pixels[y * rowstride + 4] = 50;
  dc_x = 4;
  dc_yl = 0;
  dc_yh = viewheight - 1;
  R_DrawFuzzColumn();
  fullcolormap = saved;
  EXPECT_EQ(s.at(4, 0), 50);
  EXPECT_EQ(s.at(4, 199), 50);
  EXPECT_EQ(s.at(4, 1), 51);
}

TEST(RenderSpan, FlatCoordinatesWrapEvery64)
{
  Screen s;
  std::vector<byte> light = Identity(), flat(4096);
  for (int y = 0; y < 64; y++)
    for (int x = 0; x < 64; x++)
      flat[y * 64 + x] = (byte)((x + 3 * y) & 255);
  ds_colormap = light.data();
  ds_source = flat.data();
  ds_y = 7;
  ds_x1 = 0;
  ds_x2 = 199;
  ds_xfrac = 60 << FRACBITS;
  ds_yfrac = 2 << FRACBITS;
  ds_xstep = FRACUNIT;
  ds_ystep = 0;
  R_DrawSpan();
  for (int x = 0; x < 200; x++)
    ASSERT_EQ(s.at(x, 7), ((60 + x) & 63) + 6) << x;
}

TEST(RenderBuffer, ReducedViewIsCentredAboveTheStatusBar)
{
  struct Case { int hires, w, h, x, y; };
  const Case cases[] = {
    {0, 320, 200, 0, 0}, {0, 320, 168, 0, 0}, {0, 288, 144, 16, 12},
    {0, 96, 48, 112, 60}, {1, 288, 144, 32, 24},
  };
  for (const Case &c : cases) {
    Screen s(c.hires);
    R_InitBuffer(c.w, c.h);
    EXPECT_EQ(viewwindowx, c.x) << c.w;
    EXPECT_EQ(viewwindowy, c.y) << c.w;
    EXPECT_EQ(ylookup[0], screens[0] + c.y * rowstride);
    EXPECT_EQ(columnofs[0], c.x);
  }
}

TEST(RenderBuffer, VideoEraseInHighResolutionRestoresTwoRows)
{
  std::vector<byte> back(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, 9);
  Screen s(1);
  screens[1] = back.data();
  R_VideoErase(320 * 10 + 5, 3);
  for (int y = 19; y <= 22; y++)
    for (int x = 9; x <= 16; x++) {
      bool inside = y >= 20 && y <= 21 && x >= 10 && x <= 15;
      EXPECT_EQ(s.at(x, y), inside ? 9 : 0) << x << "," << y;
    }
}

// A span reaching past the screen's last logical pixel is not copied in
// either resolution; one ending on it is.
TEST(RenderBuffer, VideoEraseOffTheScreenCopiesNothing)
{
  for (int hi : {0, 1}) {
    SCOPED_TRACE(hi);
    std::vector<byte> back(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, 9);
    Screen s(hi);
    screens[1] = back.data();
    const unsigned last = SCREENWIDTH * SCREENHEIGHT;
    R_VideoErase(last - 10, 11);
    R_VideoErase(0xfffffff0u, 32);
    for (byte b : s.pixels)
      ASSERT_EQ(b, 0);
    R_VideoErase(last - 10, 10);
    const int k = 1 << hi;
    for (int y = 0; y < 200 * k; y++)
      for (int x = 0; x < 320 * k; x++)
        ASSERT_EQ(s.at(x, y), y >= 199 * k && x >= 310 * k ? 9 : 0) << x << "," << y;
  }
}

// The border around a reduced view is restored from screen 1; the view
// itself and the status bar rows are left alone.
TEST(RenderBuffer, BorderRedrawCoversExactlyTheFrame)
{
  for (int hi : {0, 1}) {
    std::vector<byte> back(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, 7);
    Screen s(hi);
    screens[1] = back.data();
    setblocks = 9;
    R_ExecuteSetViewSize();
    R_DrawViewBorder();
    const int k = 1 << hi;
    for (int y = 0; y < 200 * k; y++)
      for (int x = 0; x < 320 * k; x++) {
        bool view = x >= viewwindowx && x < viewwindowx + viewwidth &&
                    y >= viewwindowy && y < viewwindowy + viewheight;
        int expect = y >= 168 * k || view ? 0 : 7;
        ASSERT_EQ(s.at(x, y), expect) << "hires " << hi << " at " << x << "," << y;
      }
  }
}

// Every screen size gives the view the rules fix, in both resolutions.
TEST(RenderBuffer, ViewSizeForEveryScreenSize)
{
  struct Case { int blocks, w, h; };
  const Case cases[] = {
    {3, 96, 48}, {4, 128, 64}, {5, 160, 80}, {6, 192, 96}, {7, 224, 112},
    {8, 256, 128}, {9, 288, 144}, {10, 320, 168}, {11, 320, 200},
  };
  for (int hi : {0, 1})
    for (const Case &c : cases) {
      Screen s(hi);
      setblocks = c.blocks;
      R_ExecuteSetViewSize();
      EXPECT_EQ(scaledviewwidth, c.w) << c.blocks;
      EXPECT_EQ(scaledviewheight, c.h) << c.blocks;
      EXPECT_EQ(viewwidth, c.w << hi);
      EXPECT_EQ(viewheight, c.h << hi);
      EXPECT_EQ(centerx, viewwidth / 2);
      EXPECT_EQ(viewwindowx, ((320 - c.w) / 2) << hi);
      EXPECT_EQ(viewwindowy, c.w == 320 ? 0 : ((168 - c.h) / 2) << hi);
    }
}

TEST(RenderGeometry, PointToAngle)
{
  struct Case { fixed_t x1, y1, x2, y2; angle_t angle; };
  const Case cases[] = {
    {0, 0, 0, 0, 0},
    {0, 0, FRACUNIT, 0, 0},
    {0, 0, 0, FRACUNIT, ANG90 - 1},
    {0, 0, -FRACUNIT, 0, ANG180 - 1},
    {0, 0, 0, -FRACUNIT, ANG270},
    {0, 0, 0, 1, ANG45 - 1},       // the slope saturates for tiny vectors
    {5 * FRACUNIT, 5 * FRACUNIT, 6 * FRACUNIT, 6 * FRACUNIT, ANG45 - 1},  // the diagonal takes the upper octant
  };
  for (const Case &c : cases)
    EXPECT_EQ(R_PointToAngle2(c.x1, c.y1, c.x2, c.y2), c.angle)
        << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
}

TEST(RenderGeometry, PointOnSide)
{
  // A partition through the origin pointing north: east is the front.
  node_t n = {};
  n.dx = 0;
  n.dy = FRACUNIT;
  EXPECT_EQ(R_PointOnSide(FRACUNIT, 0, &n), 0);
  EXPECT_EQ(R_PointOnSide(-FRACUNIT, 0, &n), 1);
  // Pointing north-east.
  n.dx = n.dy = 64 * FRACUNIT;
  EXPECT_EQ(R_PointOnSide(10 * FRACUNIT, 0, &n), 0);
  EXPECT_EQ(R_PointOnSide(0, 10 * FRACUNIT, &n), 1);
}

}  // namespace
