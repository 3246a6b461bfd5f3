// The title sequence: pages, demo steps and their timing for each edition.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <d_main.h>
#include <vornstat.h>
#include <d_title.h>

// One step as seen after D_DoAdvanceDemo: the row of the demo table and the
// page then shown ("" none: the credits screen; "=" unchanged: a demo row).
struct title_step_t {
  int row;
  const char *page;
  int pagetic;
};

TEST(TitleTest, SequenceOfEachEdition)
{
  const title_step_t retail_steps[] = {
    {0, "TITLEPIC", 170}, {1, "=", 385}, {2, "", 385}, {3, "=", 385}, {4, "TITLEPIC", 170},
    {5, "=", 385}, {6, "CREDIT", 385}, {7, "=", 385}, {0, "TITLEPIC", 170},
  };
  const title_step_t commercial_steps[] = {
    // the commercial title page keeps the full page time
    {0, "TITLEPIC", 385}, {1, "=", 385}, {2, "", 385}, {3, "=", 385}, {4, "CREDIT", 385},
    {5, "=", 385}, {0, "TITLEPIC", 385},
  };
  const title_step_t shareware_steps[] = {
    {0, "TITLEPIC", 170}, {1, "=", 385}, {2, "", 385}, {3, "=", 385}, {4, "HELP2", 385},
    {5, "=", 385}, {0, "TITLEPIC", 170},
  };
  struct {
    GameMode_t mode;
    std::vector<title_step_t> steps;
  } cases[] = {
    {retail,       {std::begin(retail_steps), std::end(retail_steps)}},
    {commercial,   {std::begin(commercial_steps), std::end(commercial_steps)}},
    {shareware,    {std::begin(shareware_steps), std::end(shareware_steps)}},
    {registered,   {std::begin(shareware_steps), std::end(shareware_steps)}},
    {indetermined, {std::begin(shareware_steps), std::end(shareware_steps)}},
  };

  GameMode_t saved = gamemode;
  nomusicparm = nosfxparm = true;   // the title pages start music
  for (auto &c : cases) {
    gamemode = c.mode;
    D_StartTitle();
    EXPECT_TRUE(advancedemo);
    EXPECT_EQ(demosequence, -1);
    const char *shown = nullptr;
    for (size_t i = 0; i < c.steps.size(); i++) {
      const title_step_t &s = c.steps[i];
      paused = 1;
      usergame = true;
      D_DoAdvanceDemo();
      EXPECT_EQ(gamestate, GS_DEMOSCREEN);
      EXPECT_FALSE(paused);
      EXPECT_FALSE(usergame);
      EXPECT_EQ(demosequence, s.row) << "mode " << c.mode << " step " << i;
      std::string expect = s.page[0] == '=' ? (shown ? shown : "") : s.page;
      EXPECT_EQ(std::string(pagename ? pagename : ""), expect) << "mode " << c.mode << " step " << i;
      EXPECT_EQ(pagetic, s.pagetic) << "mode " << c.mode << " step " << i;
      shown = pagename;
    }
  }
  gamemode = saved;
  nomusicparm = nosfxparm = false;
  gamestate = GS_DEMOSCREEN;
  advancedemo = false;
  pagename = nullptr;
}

TEST(TitleTest, PageTimeRunsOutUnlessSingleDemo)
{
  struct { boolean single; int ticks; boolean advance; } cases[] = {
    {false, 170, false},   // 170 tics shown: the page is still up
    {false, 171, true},
    {true,  1000, false},
  };
  for (auto &c : cases) {
    singledemo = c.single;
    advancedemo = false;
    pagetic = 170;
    for (int i = 0; i < c.ticks; i++)
      D_PageTicker();
    EXPECT_EQ(advancedemo, c.advance) << c.ticks;
  }
  singledemo = false;
  advancedemo = false;
}
