// The fatal-error path, the exit handlers and the tic clocks.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>

#include <SDL.h>

#include <vornstat.h>
#include <i_system.h>
#include <m_argv.h>

// The death test runs the call in a child process, so the test program itself survives. An exit
// status keeps its low eight bits, which is why -1 arrives as 255.
TEST(SystemDeathTest, ErrorEndsWithMinusOneAndItsMessage)
{
  EXPECT_EXIT(I_Error("W_GetNumForName: %s not found!", "TITLEPIC"),
              testing::ExitedWithCode(255), "W_GetNumForName: TITLEPIC not found!");
}

TEST(SystemDeathTest, ClockBeforeInitIsFatal)
{
  // The expected text is a regular expression, so the parentheses need escaping to match
  // literally.
  EXPECT_EXIT(I_GetTime_Error(), testing::ExitedWithCode(255),
              "Error: GetTime\\(\\) used before initialization");
}

static void FailingHandler(void) { I_Error("second failure"); }
static void ReportingHandler(void)
{
  // runs after FailingHandler: the first message must still be the one kept
  fprintf(stderr, "kept: %s\n", I_ErrorMessage());
}

TEST(SystemDeathTest, ErrorInsideExitHandlerKeepsFirstMessageAndStillFails)
{
  // The lambda is evaluated inside EXPECT_EXIT, so the handlers are registered in the child alone
  // and don't pile up between the two runs. They run last registered first: ReportingHandler must
  // be registered first to see what FailingHandler left behind.
  auto run = [](bool fail_first) {
    I_AtExit(ReportingHandler);
    I_AtExit(FailingHandler);
    if (fail_first)
      I_Error("first failure");
    exit(0);
  };
  EXPECT_EXIT(run(true), testing::ExitedWithCode(255), "kept: first failure");
  // a normal exit whose handler fails must not report success
  EXPECT_EXIT(run(false), testing::ExitedWithCode(255), "kept: second failure");
}

TEST(SystemTest, ClockChoice)
{
  static char prog[] = "winqel64", speed[] = "-speed";
  // A valid -speed replaces the configured rate: "100" over a rate of 50 gives the plain real-time
  // clock, while "10" over 100 gives the scaled one. fastdemo selects its own clock.
  struct { const char *arg; int rate; boolean fast; int (*clock)(void); } cases[] = {
    {nullptr, 100, false, I_GetTime_RealTime},
    {nullptr, 200, false, I_GetTime_Scaled},
    {"5",     100, false, I_GetTime_RealTime},   // out of range: ignored
    {"2000",  100, false, I_GetTime_RealTime},
    {"10",    100, false, I_GetTime_Scaled},
    {"100",   50,  false, I_GetTime_RealTime},
    {nullptr, 100, true,  I_GetTime_FastDemo},
  };
  int saved_rate = realtic_clock_rate;
  boolean saved_nomusic = nomusicparm, saved_nosfx = nosfxparm;
  nomusicparm = nosfxparm = true;
  for (auto &c : cases) {
    char arg[16] = "";
    // This array lives for one pass of the loop, so myargv has to be set anew on each pass and
    // cleared once the loop is over.
    char *argv[] = {prog, speed, arg, nullptr};
    if (c.arg) {
      snprintf(arg, sizeof arg, "%s", c.arg);
      myargc = 3;
    } else
      myargc = 1;
    myargv = argv;
    realtic_clock_rate = c.rate;
    fastdemo = c.fast;
    I_Init();
    EXPECT_EQ(I_GetTime, c.clock) << (c.arg ? c.arg : "-") << " rate " << c.rate;
  }
  // The fast demo clock must advance on each call, with no waiting in between.
  int a = I_GetTime_FastDemo(), b = I_GetTime_FastDemo();
  EXPECT_LT(a, b);
  myargc = 0;
  myargv = nullptr;
  fastdemo = false;
  realtic_clock_rate = saved_rate;
  nomusicparm = saved_nomusic;
  nosfxparm = saved_nosfx;
  I_GetTime = I_GetTime_Error;
}

// The clocks count 35 tics a second from I_Init, scaled by the game speed.
TEST(SystemTest, ClockRate)
{
  static char prog[] = "winqel64";
  char *argv[] = {prog, nullptr};
  int saved_rate = realtic_clock_rate;
  boolean saved_nomusic = nomusicparm, saved_nosfx = nosfxparm;
  nomusicparm = nosfxparm = true;
  myargv = argv;
  myargc = 1;
  for (int rate : {100, 200, 50}) {
    realtic_clock_rate = rate;
    // The clock starts somewhere between b0 and b1 and is read between a0 and a1. The true elapsed
    // time therefore lies between a0 - b1 and a1 - b0, however slow I_Init is.
    Uint32 b0 = SDL_GetTicks();
    I_Init();
    Uint32 b1 = SDL_GetTicks();
    SDL_Delay(300);
    Uint32 a0 = SDL_GetTicks();
    int t = I_GetTime();
    Uint32 a1 = SDL_GetTicks();
    // bounds from the earliest and latest moments the clock could have read
    int lo = (int)((a0 - b1) * 35 / 1000) * rate / 100 - 1;
    // With exactly 300 ms on both sides, 300 * 35 / 1000 truncates to 10, so rate 100 accepts 9 to
    // 11 tics and rate 50 accepts 4 to 6.
    int hi = (int)((a1 - b0) * 35 / 1000) * rate / 100 + 1;
    EXPECT_GE(t, lo) << "rate " << rate;
    EXPECT_LE(t, hi) << "rate " << rate;
  }
  myargc = 0;
  myargv = nullptr;
  realtic_clock_rate = saved_rate;
  nomusicparm = saved_nomusic;
  nosfxparm = saved_nosfx;
  I_GetTime = I_GetTime_Error;
}

TEST(ArgvTest, CheckParmIgnoresCaseAndProgramName)
{
  static char a0[] = "-file", a1[] = "-FILE", a2[] = "x.wad", a3[] = "-nomonsters";
  char *argv[] = {a0, a1, a2, a3, nullptr};
  myargv = argv;
  myargc = 4;
  // The result is an index into argv, so 0 can stand for "not found".
  EXPECT_EQ(M_CheckParm("-file"), 1);          // argv[0] never matches
  EXPECT_EQ(M_CheckParm("-NoMonsters"), 3);
  EXPECT_EQ(M_CheckParm("-warp"), 0);
  myargc = 0;
  myargv = nullptr;
}
