// The tic loop of a single machine: commands are built at the pace of the
// clock, at most five ahead, and the game never runs ahead of the clock.
#include <gtest/gtest.h>

#include <SDL.h>

#include <d_net.h>
#include <vornstat.h>
#include <i_system.h>
#include <m_argv.h>

TEST(TicLoopTest, GameFollowsTheClock)
{
  static char prog[] = "winqel64";
  char *argv[] = {prog, nullptr};
  myargv = argv;
  myargc = 1;
  nomusicparm = nosfxparm = true;
  D_CheckNetGame();
  EXPECT_TRUE(playeringame[0]);
  EXPECT_FALSE(netgame);

  gametic = maketic = 0;
  I_Init();
  int last = 0;
  Uint32 start = SDL_GetTicks();
  while (SDL_GetTicks() - start < 400) {
    TryRunTics();
    int now = I_GetTime();
    EXPECT_LE(gametic, now + 1) << "the game ran ahead of the clock";
    EXPECT_GE(gametic, last) << "tics never go back";
    EXPECT_LE(maketic - gametic, 5) << "commands built too far ahead";
    EXPECT_GE(maketic, gametic);
    last = gametic;
  }
  int now = I_GetTime();
  EXPECT_GE(gametic, now - 3) << "the game fell behind the clock";

  myargc = 0;
  myargv = nullptr;
  nomusicparm = nosfxparm = false;
  gametic = maketic = 0;
  I_GetTime = I_GetTime_Error;
}
