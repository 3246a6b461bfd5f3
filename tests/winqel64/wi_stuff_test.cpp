// The intermission: counting, skipping, drawing and the hand-back to the game.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <d_deh.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include "level_load.h"
#include <m_argv.h>
#include <v_video.h>
#include "vornfix.h"
#include <w_wad.h>
#include <wi_stuff.h>
#include <z_zone.h>

using namespace vornfix;

namespace {

const byte BG = 0xEE;   // marks screen 0 before a frame

// Fixture in which a test calls open() once per table row, fills wb, and only then calls WI_Start.
// Rows after the first depend on the previous one having been closed with TearDown(), which the
// table tests call by hand. gtest calls it once more after the test body, so all of its steps get
// repeated for the last row.
struct Intermission : testing::Test {
  std::vector<byte> screen0, screen1;
  byte *saved[2] = {};
  wbstartstruct_t wb = {};

  // Opening twice without a TearDown() between would store the fixture's own buffers in saved, and
  // the real screen pointers would be lost. It also resets the game flags, so a test sets netgame,
  // deathmatch or extra players after this call, not before.
  void open(IwadMode iwad, GameMode_t mode)
  {
    myargc = 0;
    myargv = nullptr;
    Z_Init();
    IwadOptions opt;
    opt.mode = iwad;
    opt.sprites = false;
    opt.sounds = false;
    levelload::open_file(minimal_iwad(opt));
    V_ForgetCheckedPatches();
    gamemode = mode;
    modifiedgame = false;
    deh_pars = 0;
    netgame = false;
    deathmatch = 0;
    gameaction = ga_nothing;
    gamemap = 1;
    secretexit = false;
    memset(players, 0, sizeof players);
    for (int i = 0; i < MAXPLAYERS; i++)
      playeringame[i] = i == 0;
    saved[0] = screens[0];
    saved[1] = screens[1];
    // The buffers are sized before their data() pointers go into screens, since assign may
    // reallocate and leave an earlier pointer dangling.
    screen0.assign(SCREENWIDTH * SCREENHEIGHT, BG);
    screen1.assign(SCREENWIDTH * SCREENHEIGHT, 0);
    screens[0] = screen0.data();
    screens[1] = screen1.data();
    wb = {};
    wb.next = 1;
    // Ten of each makes percentages easy to read: 5 kills give 50. maxsecret stays 0, which is
    // expected to count as 100 %.
    wb.maxkills = wb.maxitems = 10;
  }

  // Restoring from saved can be repeated because saved itself is not changed here. Player 0 stays
  // in the game; the other slots are emptied for the tests that filled them.
  void TearDown() override
  {
    screens[0] = saved[0];
    screens[1] = saved[1];
    Z_Close();
    netgame = false;
    deathmatch = 0;
    modifiedgame = false;
    deh_pars = 0;
    gameaction = ga_nothing;
    for (int i = 1; i < MAXPLAYERS; i++)
      playeringame[i] = false;
  }

  // One tic with the buttons held by every player in the game.
  static void tic(int buttons = 0)
  {
    // Buttons go in before the ticker runs, so they take effect on this very tic. Slots outside
    // the game get them too.
    for (int i = 0; i < MAXPLAYERS; i++)
      players[i].cmd.buttons = (byte)buttons;
    WI_Ticker();
  }

  // A press: the button goes down on one tic and up on the next.
  static void press()
  {
    // The release tic is what lets the next press() count as a new one, because a held button is
    // ignored. Each call therefore uses up two tics of any delay that is running.
    tic(BT_USE);
    tic();
  }

  // Runs without input until the statistics reach their last stage.
  static int run_to_stage(int *stage, int last, int max_tics = 3000)
  {
    // Gives the number of tics run, 0 if the stage was already reached. Giving up after max_tics
    // is not reported, so callers check either the count or the state that follows.
    int t = 0;
    while (*stage != last && t < max_tics) {
      tic();
      t++;
    }
    return t;
  }

  byte at(int x, int y) const { return screen0[y * SCREENWIDTH + x]; }

  // The colour of a placeholder picture (they are solid).
  static byte colour_of(const char *name)
  {
    // columnofs[0] is the offset of the first column from the start of the lump. A post there
    // begins with its top row, its length and a padding byte, so the first pixel is at + 3.
    const byte *lump = (const byte *)W_CacheLumpName(name, PU_CACHE);
    const patch_t *p = (const patch_t *)lump;
    return lump[p->columnofs[0] + 3];
  }
};

// Percentages are whole-number divisions: 7 of 9 kills is 700 / 9 = 77, and 2 of 3 secrets is 66.
// They are not capped, so 6 of 5 gives 120.
TEST_F(Intermission, SinglePlayerCountsByStepsAndStopsAtThePercentages)
{
  struct {
    const char *what;
    int maxkills, skills, maxitems, sitems, maxsecret, ssecret;
    int kills, items, secrets;   // final percentages
  } cases[] = {
    {"ordinary level",                  9, 7, 4, 1, 3, 2,   77, 25, 66},
    {"no secrets counts as all of them", 10, 10, 20, 5, 0, 0, 100, 25, 100},
    {"no monsters nor items: 0 %",      0, 0, 0, 0, 2, 0,   0, 0, 0},
    {"more than there were",            5, 6, 5, 5, 1, 1,   120, 100, 100},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    open(MODE_REGISTERED, registered);
    wb.maxkills = c.maxkills;
    wb.maxitems = c.maxitems;
    wb.maxsecret = c.maxsecret;
    wb.plyr[0].skills = c.skills;
    wb.plyr[0].sitems = c.sitems;
    wb.plyr[0].ssecret = c.ssecret;
    // The 20 extra tics are less than a second and must be dropped, leaving 95.
    wb.plyr[0].stime = 95 * TICRATE + 20;
    wb.partime = 90 * TICRATE;
    WI_Start(&wb);
    EXPECT_EQ(state, StatCount);
    EXPECT_EQ(cnt_kills[0], -1) << "nothing shown during the first pause";
    EXPECT_EQ(run_to_stage(&sp_state, 2), TICRATE) << "the first pause lasts a second";

    // the kills go up by two each tic until they stop at the percentage
    int prev = cnt_kills[0];
    // The tic that leaves stage 2 is exempt from the step check, as its step may be cut short:
    // counting from -1 gives odd values, so 100 is reached from 99. With a target of 0 the first
    // step already ends the stage.
    while (sp_state == 2) {
      tic();
      if (sp_state == 2) {
        EXPECT_EQ(cnt_kills[0], prev + 2);
      }
      prev = cnt_kills[0];
    }
    EXPECT_EQ(cnt_kills[0], c.kills);
    run_to_stage(&sp_state, 10);
    EXPECT_EQ(cnt_kills[0], c.kills);
    EXPECT_EQ(cnt_items[0], c.items);
    EXPECT_EQ(cnt_secret[0], c.secrets);
    EXPECT_EQ(cnt_time, 95) << "whole seconds";
    EXPECT_EQ(cnt_par, 90);
    for (int i = 0; i < 100; i++)
      tic();
    EXPECT_EQ(sp_state, 10) << "the last stage waits for a press";
    TearDown();
  }
}

// A first press jumps to the final numbers and a second leaves the statistics. The map then stays
// for 140 tics in the episodic games, and 10 closing tics follow in each mode.
TEST_F(Intermission, ASkipShowsTheFinalCountsThenLeavesAndTheGameGoesOn)
{
  struct {
    const char *what;
    IwadMode iwad;
    GameMode_t mode;
    int buttons;
    stateenum_t after_stats;
    int tics_to_end;        // after leaving the statistics
  } cases[] = {
    {"episodic, use",          MODE_REGISTERED, registered, BT_USE,    ShowNextLoc, 140 + 10},
    {"episodic, fire",         MODE_REGISTERED, registered, BT_ATTACK, ShowNextLoc, 140 + 10},
    {"commercial: no map",     MODE_COMMERCIAL, commercial, BT_USE,    NoState,     10},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    open(c.iwad, c.mode);
    wb.plyr[0].skills = 5;
    wb.plyr[0].stime = 200 * TICRATE;
    wb.partime = 30 * TICRATE;
    WI_Start(&wb);
    tic();
    tic(c.buttons);
    EXPECT_EQ(sp_state, 10);
    EXPECT_EQ(cnt_kills[0], 50);
    EXPECT_EQ(cnt_secret[0], 100);
    EXPECT_EQ(cnt_time, 200);
    EXPECT_EQ(cnt_par, 30);
    for (int i = 0; i < 50; i++)
      tic(c.buttons);
    EXPECT_EQ(state, StatCount) << "a held button is not a second press";
    // One tic without the button is enough to make the next one a new press.
    tic();
    tic(c.buttons);
    EXPECT_EQ(state, c.after_stats);
    // Runs one tic fewer than the delay, so the hand-back is pinned to an exact tic: with 10, nine
    // pass quietly and the tenth sets gameaction.
    for (int i = 1; i < c.tics_to_end; i++) {
      tic();
      ASSERT_EQ(gameaction, ga_nothing) << "tic " << i;
    }
    tic();
    EXPECT_EQ(gameaction, ga_worlddone);
    TearDown();
  }
}

TEST_F(Intermission, TheEpisodeMapIsSkippedByAPress)
{
  open(MODE_REGISTERED, registered);
  WI_Start(&wb);
  // The three presses finish the counting, leave the statistics and leave the map. The release
  // half of the last one already falls in the closing delay, so the ten tics below are enough.
  press();
  press();
  ASSERT_EQ(state, ShowNextLoc);
  press();
  EXPECT_EQ(state, NoState);
  for (int i = 0; i < 10; i++)
    tic();
  EXPECT_EQ(gameaction, ga_worlddone);
}

// Episodes count from 0, so epsd 3 is the fourth. 3600 seconds is the first value past 59:59. The
// digit check compares with WINUM0 even where the last digit differs, as in 42, so it relies on
// the digit placeholders sharing one colour.
TEST_F(Intermission, TimeAndParAreDrawnFromTheRecord)
{
  struct {
    const char *what;
    GameMode_t mode;
    int epsd;
    int seconds;
    boolean pwad, patched_pars;
    bool par_shown, sucks;
  } cases[] = {
    {"under a minute",               registered, 0, 42,    false, false, true,  false},
    {"an hour is too long to show",  registered, 0, 3600,  false, false, true,  true},
    {"an added PWAD hides par",      registered, 1, 100,   true,  false, false, false},
    {"unless a patch set par times", registered, 1, 100,   true,  true,  true,  false},
    {"the fourth episode has none",  retail,     3, 100,   false, false, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    open(c.mode == retail ? MODE_RETAIL : MODE_REGISTERED, c.mode);
    modifiedgame = c.pwad;
    deh_pars = c.patched_pars;
    wb.epsd = c.epsd;
    wb.plyr[0].stime = c.seconds * TICRATE;
    wb.partime = 50 * TICRATE;
    WI_Start(&wb);
    // A single press brings the final time and par at once, so the frame can be drawn without
    // waiting for the count.
    tic(BT_USE);
    ASSERT_EQ(cnt_time, c.seconds);
    WI_Drawer();
    // Screen 1 holds the background, whose placeholder is solid, so one pixel stands for what
    // shows wherever no par is drawn.
    byte bg = screen1[170 * SCREENWIDTH + 300];
    EXPECT_EQ(at(17, 169), colour_of("WITIME"));
    // the time ends at x 144: digits, or the picture for too long
    EXPECT_EQ(at(140, 170), c.sucks ? colour_of("WISUCKS") : colour_of("WINUM0"));
    EXPECT_EQ(at(177, 169), c.par_shown ? colour_of("WIPAR") : bg);
    EXPECT_EQ(at(300, 170), c.par_shown ? colour_of("WINUM0") : bg);
    TearDown();
  }
}

// Splats normally run from level 0 through last. Coming from the secret level (last 8) they stop
// before next instead: next 3 marks 0 to 2. didsecret adds level 8 in either case.
TEST_F(Intermission, TheMapSplatsFinishedLevels)
{
  // level points of the first episode
  const int pts[9][2] = {{185, 164}, {148, 143}, {69, 122}, {209, 102}, {116, 89},
                         {166, 55}, {71, 56}, {135, 29}, {71, 24}};
  struct {
    const char *what;
    int last, next, didsecret;
    std::vector<int> splats;   // 0-based levels marked done
    int yah;                   // level with the pointer
  } cases[] = {
    {"after level 3",                     2, 3, 0, {0, 1, 2},            3},
    {"after the secret level",            8, 3, 1, {0, 1, 2, 8},         3},
    {"the secret level seen earlier",     5, 6, 1, {0, 1, 2, 3, 4, 5, 8}, 6},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    open(MODE_REGISTERED, registered);
    wb.last = c.last;
    wb.next = c.next;
    wb.didsecret = c.didsecret;
    WI_Start(&wb);
    press();
    press();
    press();
    ASSERT_EQ(state, NoState);
    WI_Drawer();
    for (int n = 0; n < 9; n++) {
      SCOPED_TRACE(n);
      // Samples 8 pixels right of and below the level point, which has to fall inside the
      // placeholder picture drawn there.
      byte got = at(pts[n][0] + 8, pts[n][1] + 8);
      if (std::count(c.splats.begin(), c.splats.end(), n))
        EXPECT_EQ(got, colour_of("WISPLAT"));
      else if (n == c.yah)
        EXPECT_EQ(got, colour_of("WIURH0"));
      else
        EXPECT_NE(got, colour_of("WISPLAT"));
    }
    TearDown();
  }
}

TEST_F(Intermission, DeathmatchFragsCountTowardsTheirValuesWithinTheLimit)
{
  open(MODE_REGISTERED, registered);
  deathmatch = 1;
  netgame = true;
  playeringame[1] = playeringame[2] = true;
  // Player 0 totals 4 - 3 = 1. Player 1 has 1500 less 2 suicides, 1498, which is then limited to
  // 999; limiting the 1500 first would have given 997.
  wb.plyr[0].frags[1] = 4;
  wb.plyr[0].frags[2] = -3;     // a negative count from a savegame
  wb.plyr[1].frags[0] = 1500;   // beyond what is shown
  wb.plyr[1].frags[1] = 2;      // suicides
  WI_Start(&wb);
  EXPECT_EQ(run_to_stage(&dm_state, 2), TICRATE);
  tic();
  EXPECT_EQ(dm_frags[0][1], 1);
  EXPECT_EQ(dm_frags[0][2], -1) << "one step down towards a negative value";
  // Counts move by one a tic, so 999 needs 998 more tics after the one above, while an unlimited
  // 1500 would run past the bound.
  int t = run_to_stage(&dm_state, 3);
  EXPECT_LT(t, 1000) << "the clamped count still ends";
  EXPECT_EQ(dm_frags[0][1], 4);
  EXPECT_EQ(dm_frags[0][2], -3);
  EXPECT_EQ(dm_frags[1][0], 999);
  EXPECT_EQ(dm_totals[0], 1);
  EXPECT_EQ(dm_totals[1], 999);
  WI_Drawer();
  press();
  press();
  EXPECT_EQ(state, ShowNextLoc);
}

TEST_F(Intermission, TheCooperativeFragsColumnOnlyWhenSomeoneFragged)
{
  struct {
    const char *what;
    int frag01;
    int dofrags;
    int stage_after_secrets;
  } cases[] = {
    {"no frags: the column and its stage are passed over", 0, 0, 9},
    {"a frag: counted in stage 8",                         2, 1, 7},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    open(MODE_REGISTERED, registered);
    netgame = true;
    playeringame[1] = true;
    wb.plyr[0].frags[1] = c.frag01;
    wb.plyr[0].skills = 3;
    wb.plyr[1].skills = 8;
    WI_Start(&wb);
    EXPECT_EQ(dofrags, c.dofrags);
    run_to_stage(&ng_state, 6);
    // The stage that follows differs by row, so this steps until stage 6 is left rather than
    // waiting for a known number. Without frags it goes from 6 straight to 9; with them 7 is a
    // pause before the count in 8.
    while (ng_state == 6)
      tic();
    EXPECT_EQ(ng_state, c.stage_after_secrets);
    EXPECT_EQ(cnt_kills[0], 30);
    EXPECT_EQ(cnt_kills[1], 80);
    run_to_stage(&ng_state, 10);
    EXPECT_EQ(cnt_frags[0], c.frag01);
    WI_Drawer();
    TearDown();
  }
}

// Each row needs at least one bad number, since the message is expected for all of them. After the
// correction the whole intermission must still run and draw through to the hand-back.
TEST_F(Intermission, NumbersOutOfRangeAreBroughtIntoRange)
{
  struct {
    const char *what;
    IwadMode iwad;
    GameMode_t mode;
    int epsd, last, next, pnum;
  } cases[] = {
    {"episode far past the maps", MODE_REGISTERED, registered, 40, 2, 3, 0},
    {"negative episode",          MODE_REGISTERED, registered, -2, 2, 3, 0},
    {"level past the names",      MODE_REGISTERED, registered, 0, 12, 40, 0},
    {"negative levels",           MODE_REGISTERED, registered, 1, -1, -5, 0},
    {"player past the slots",     MODE_REGISTERED, registered, 0, 1, 2, 7},
    {"commercial past MAP32",     MODE_COMMERCIAL, commercial, 3, 40, 33, -1},
    {"retail fifth episode",      MODE_RETAIL,     retail,     4, 2, 3, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    open(c.iwad, c.mode);
    wb.epsd = c.epsd;
    wb.last = c.last;
    wb.next = c.next;
    wb.pnum = c.pnum;
    wb.didsecret = 1;
    testing::internal::CaptureStdout();
    WI_Start(&wb);
    // Capture ends before the loop, so the message has to come from WI_Start itself.
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("out of range"), std::string::npos) << out;
    // Even tics press and odd tics release, making each press a new one. Drawing after each tic
    // covers every state passed through, and the 400 limit ends the loop if the hand-back never
    // comes.
    for (int i = 0; i < 400 && gameaction == ga_nothing; i++) {
      tic(i & 1 ? 0 : BT_USE);
      WI_Drawer();
    }
    EXPECT_EQ(gameaction, ga_worlddone);
    TearDown();
  }
}

}  // namespace
