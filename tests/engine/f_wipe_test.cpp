// Screen wipe: the melt's strips, its random delays and its end, and the
// cross-fade, in both resolutions.
#include <gtest/gtest.h>
#include <string.h>
#include <vector>
#include <f_wipe.h>
#include <m_random.h>
#include <v_video.h>
#include "resolutions.h"

namespace {

// Old screen: every pixel holds its row (0 .. 199 scaled down in high
// resolution), so a strip's slide can be read off. New screen: 200 and up,
// never equal to an old pixel.
byte OldPixel(int x, int row, int hi) { return (byte)(row >> hi); }
byte NewPixel(int x, int row, int hi) { return (byte)(200 + (x >> 1) % 50); }

class Wipe : public testing::Test {
protected:
  std::vector<byte> screen0;
  int w = 0, h = 0;

  void Open(int hi)
  {
    hires = hi;
    V_Init();
    w = V_ScreenWidth();
    h = V_ScreenHeight();
    screen0.assign((size_t)w * h, 0);
    screens[0] = screen0.data();
  }
  void Paint(byte (*pixel)(int, int, int), int hi)
  {
    for (int r = 0; r < h; r++)
      for (int x = 0; x < w; x++)
        screen0[(size_t)r * w + x] = pixel(x, r, hi);
  }
  void Capture(int hi)
  {
    Paint(OldPixel, hi);
    wipe_StartScreen(0, 0, SCREENWIDTH, SCREENHEIGHT);
    Paint(NewPixel, hi);
    wipe_EndScreen(0, 0, SCREENWIDTH, SCREENHEIGHT);
  }
  byte At(int x, int r) { return screen0[(size_t)r * w + x]; }

  // Rows of strip i uncovered so far; fails when the strip is not the new
  // screen above the old one shifted down by that many rows.
  int Slid(int i)
  {
    int o = 0;
    while (o < h && At(2 * i, o) >= 200)
      o++;
    for (int x = 2 * i; x < 2 * i + 2; x++)
      for (int r = 0; r < h; r++) {
        byte want = r < o ? NewPixel(x, r, 0) : screen_old[(size_t)(r - o) * w + x];
        if (At(x, r) != want) {
          ADD_FAILURE() << "strip " << i << " row " << r << " after " << o << " rows";
          return -1;
        }
      }
    return o;
  }
  std::vector<byte> screen_old;
};

// The delays the melt draws: the first strip waits 0 .. 15 steps, every
// other one at most one step more or less than its left neighbour.
std::vector<int> ExpectedOffsets(int strips)
{
  std::vector<int> y(strips);
  y[0] = -(P_Random(pr_misc) % 16);
  for (int i = 1; i < strips; i++) {
    y[i] = y[i - 1] + (P_Random(pr_misc) % 3) - 1;
    if (y[i] > 0)
      y[i] = 0;
    else if (y[i] == -16)
      y[i] = -15;
  }
  return y;
}

// One step of a strip as the melt must take it.
int StepOffset(int o, int height)
{
  if (o < 0)
    return o + 1;
  if (o >= height)
    return o;
  int dy = o < 16 ? o + 1 : 8;
  return o + dy >= height ? height : o + dy;
}

TEST_F(Wipe, MeltSlidesEveryStripByItsDelayAndSpeedAndEndsOnTheNewScreen)
{
  for (int hi : Resolutions()) {
    SCOPED_TRACE(hi ? "high resolution" : "low resolution");
    Open(hi);
    Paint(OldPixel, hi);
    screen_old = screen0;

    const int strips = w / 2;
    M_ClearRandom();
    std::vector<int> model = ExpectedOffsets(strips);
    int longest = 0;
    for (int i = 0; i < strips; i++) {
      ASSERT_GE(model[i], -15);
      ASSERT_LE(model[i], 0);
      if (i) {
        ASSERT_LE(abs(model[i] - model[i - 1]), 1);
      }
      longest = std::max(longest, -model[i]);
    }

    M_ClearRandom();
    Capture(hi);
    ASSERT_EQ(screen0, screen_old) << "the old screen stays on view until the wipe starts";

    // One tic is two melt steps in high resolution.
    const int perTic = hi ? 2 : 1;
    int calls = 0;
    boolean done = false;
    while (!done && calls < 200) {
      done = wipe_ScreenWipe(wipe_Melt, 0, 0, SCREENWIDTH, SCREENHEIGHT, 1);
      calls++;
      for (int s = 0; s < perTic; s++)
        for (int i = 0; i < strips; i++)
          model[i] = StepOffset(model[i], h);
      for (int i = 0; i < strips; i++) {
        int o = Slid(i);
        ASSERT_EQ(o, std::max(model[i], 0)) << "strip " << i << " call " << calls;
      }
    }
    ASSERT_TRUE(done);

    // A strip without delay is through after its steps 1, 2, 4, 8, 16 and
    // then 8 rows at a time; the melt ends on the first call whose steps
    // all move nothing, after the longest delay.
    int steps = 0;
    for (int o = 0; o < h; o = StepOffset(o, h))
      steps++;
    EXPECT_EQ(steps, hi ? 52 : 27);
    int expectCalls = (steps + longest + perTic - 1) / perTic + 1;
    EXPECT_EQ(calls, expectCalls);
  }
}

TEST_F(Wipe, MeltEndsExactlyOnTheNewScreen)
{
  Open(0);
  Paint(OldPixel, 0);
  screen_old = screen0;
  Paint(NewPixel, 0);
  std::vector<byte> fresh = screen0;
  Capture(0);
  int calls = 0;
  while (!wipe_ScreenWipe(wipe_Melt, 0, 0, SCREENWIDTH, SCREENHEIGHT, 3) && calls < 100)
    calls++;
  EXPECT_LT(calls, 100);
  EXPECT_EQ(screen0, fresh);
}

TEST_F(Wipe, MeltWithNoTicsMovesNothingAndIsDone)
{
  Open(0);
  Capture(0);
  Paint(OldPixel, 0);
  std::vector<byte> old = screen0;
  Capture(0);
  EXPECT_TRUE(wipe_ScreenWipe(wipe_Melt, 0, 0, SCREENWIDTH, SCREENHEIGHT, 0));
  EXPECT_EQ(screen0, old);
}

TEST_F(Wipe, CrossFadeStepsEveryPixelTowardsTheNewScreen)
{
  struct Case {
    const char *what;
    byte from, to;
    int ticks;
    byte after;     // pixel after the first step
    boolean done;   // the first step reports completion
  } cases[] = {
      {"identical screens", 40, 40, 1, 40, true},
      {"downwards", 40, 30, 4, 36, false},
      {"upwards", 30, 40, 4, 34, false},
      {"not past the target down", 40, 38, 5, 38, false},
      {"not past the target up", 250, 255, 9, 255, false},
      {"no tics", 40, 30, 0, 40, false},
  };
  Open(0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    memset(screen0.data(), c.from, screen0.size());
    wipe_StartScreen(0, 0, SCREENWIDTH, SCREENHEIGHT);
    memset(screen0.data(), c.to, screen0.size());
    wipe_EndScreen(0, 0, SCREENWIDTH, SCREENHEIGHT);
    EXPECT_EQ(wipe_ScreenWipe(wipe_ColorXForm, 0, 0, SCREENWIDTH, SCREENHEIGHT, c.ticks), c.done);
    EXPECT_EQ(screen0[0], c.after);
    EXPECT_EQ(screen0[screen0.size() - 1], c.after);
    int calls = 0;
    while (!wipe_ScreenWipe(wipe_ColorXForm, 0, 0, SCREENWIDTH, SCREENHEIGHT, c.ticks ? c.ticks : 1)
           && calls < 300)
      calls++;
    EXPECT_EQ(screen0[12345], c.to);
  }
}

TEST_F(Wipe, RequestsTheBuffersCannotServeEndAtOnce)
{
  struct Case {
    const char *what;
    int wipeno, width, height;
  } cases[] = {
      {"unknown wipe", wipe_NUMWIPES, SCREENWIDTH, SCREENHEIGHT},
      {"negative wipe", -1, SCREENWIDTH, SCREENHEIGHT},
      {"wider than the buffers", wipe_Melt, SCREENWIDTH + 2, SCREENHEIGHT},
      {"taller than the buffers", wipe_Melt, SCREENWIDTH, SCREENHEIGHT + 1},
      {"no size", wipe_Melt, 0, 0},
  };
  Open(0);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Capture(0);
    std::vector<byte> before = screen0;
    EXPECT_TRUE(wipe_ScreenWipe(c.wipeno, 0, 0, c.width, c.height, 1));
    EXPECT_EQ(screen0, before);
  }
}

} // namespace
