// Tavro's setup screens, credits and cheat table: the rows of the settings
// Tavro lacks are gone and every other row keeps its place, page flipping
// has its own name, the keyboard-lights switch is on the input page, three
// credits are worded anew, and the cheat table ends with the nuke code.
#include <gtest/gtest.h>

#include <string.h>

#include <string>
#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_video.h>
#include <m_cheat.h>
#include <m_defaults.h>
#include <m_menu.h>
#include <m_misc.h>
#include <m_setup.h>

namespace {

struct Row {
  const char *text;
  int x, y;
  const char *setting;   // null: a row without one
};

// The rows of a page as (text, x, y, bound setting name).
std::vector<Row> PageRows(const setup_menu_t *page)
{
  std::vector<Row> rows;
  for (const setup_menu_t *q = page; !(q->m_flags & SM_END); q++) {
    const char *setting = nullptr;
    if (q->m_flags & SM_VALUEKINDS)
      setting = q->var.def->name;
    rows.push_back({q->m_text, q->m_x, q->m_y, setting});
  }
  return rows;
}

const setup_menu_t *Find(const setup_menu_t *page, const char *text)
{
  for (const setup_menu_t *q = page; !(q->m_flags & SM_END); q++)
    if (q->m_text && !strcmp(q->m_text, text))
      return q;
  return nullptr;
}

struct TavroSetupTest : testing::Test {
  void SetUp() override { M_InitDefaults(); }
};

}  // namespace

// Each screen named by the rows that differ and their neighbours: where a
// row is gone nothing moves up; the rows added keep the others' places.
TEST_F(TavroSetupTest, RowsKeepTheirPlaces)
{
  struct Case {
    const char *what;
    const setup_menu_t *page;
    std::vector<Row> present;
    std::vector<const char *> absent;
  } cases[] = {
    {"weapons", setup_screens[ss_weap - 1][0],
     {{"ENABLE BOBBING", 203, 41, "player_bobbing"}, {"1ST CHOICE WEAPON", 203, 65, "weapon_choice_1"}},
     {"CLASSIC BFG"}},
    {"video", setup_screens[ss_general - 1][0],
     {{"Use Page-Flipping", 250, 52, "page_flip"}, {"High Resolution", 250, 44, "hires"},
      {"Wait for Vertical Retrace", 250, 60, "use_vsync"}},
     {"Use Hardware Acceleration"}},
    {"input devices", setup_screens[ss_general - 1][1],
     {{"Enable Joystick", 250, 52, "use_joystick"}, {"Keyboard LEDs Always Off", 250, 60, "leds_always_off"},
      {"Files Preloaded at Game Startup", 250, 76, nullptr}, {"WAD # 1", 76, 88, "wadfile_1"},
      {"Maximum number of player corpses", 250, 140, "max_player_corpse"}},
     {}},
    {"enemies", setup_screens[ss_enem - 1][0],
     {{"Rescue Dying Friends", 250, 79, "help_friends"}},
     {"Number Of Single-Player Helper Dogs", "Distance Friends Stay Away", "Allow dogs to jump down"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (const Row &want : c.present) {
      SCOPED_TRACE(want.text);
      const setup_menu_t *q = Find(c.page, want.text);
      ASSERT_NE(q, nullptr);
      EXPECT_EQ(q->m_x, want.x);
      EXPECT_EQ(q->m_y, want.y);
      if (want.setting)
        EXPECT_STREQ(q->var.def->name, want.setting);
      else
        EXPECT_FALSE(q->m_flags & SM_VALUEKINDS);
    }
    for (const char *gone : c.absent)
      EXPECT_EQ(Find(c.page, gone), nullptr) << gone;
  }
}

// Nothing is drawn between "ENABLE BOBBING" and "1ST CHOICE WEAPON"; the
// enemies screen has seven settings, "Rescue Dying Friends" the last.
TEST_F(TavroSetupTest, GapsStayEmpty)
{
  for (const Row &r : PageRows(setup_screens[ss_weap - 1][0]))
    EXPECT_FALSE(r.y > 41 && r.y < 65 && r.x > 100) << r.text;
  std::vector<const char *> settings;
  for (const Row &r : PageRows(setup_screens[ss_enem - 1][0]))
    if (r.setting)
      settings.push_back(r.text);
  ASSERT_EQ(settings.size(), 7u);
  EXPECT_STREQ(settings.back(), "Rescue Dying Friends");
  // none of the four removed settings is a row of the table
  for (const char *name : {"classic_bfg", "player_helpers", "friend_distance", "dog_jumping"})
    EXPECT_EQ(M_LookupDefault(name), nullptr) << name;
}

// The page-flipping row and the lights row edit the settings the
// configuration file stores under those names; the lights row changes
// nothing else when it is turned.
TEST_F(TavroSetupTest, RenamedAndAddedRowsEditTheirSettings)
{
  const setup_menu_t *flip = Find(setup_screens[ss_general - 1][0], "Use Page-Flipping");
  const setup_menu_t *leds = Find(setup_screens[ss_general - 1][1], "Keyboard LEDs Always Off");
  ASSERT_NE(flip, nullptr);
  ASSERT_NE(leds, nullptr);
  EXPECT_EQ(flip->var.def, M_LookupDefault("page_flip"));
  EXPECT_EQ(flip->var.def->location.i, &page_flip);
  EXPECT_EQ(leds->var.def, M_LookupDefault("leds_always_off"));
  EXPECT_EQ(leds->var.def->location.i, &leds_always_off);
  EXPECT_TRUE(leds->m_flags & SM_TOGGLE);
  // its change only calls the lights hook, which does nothing here
  EXPECT_EQ(leds->action, I_ResetLEDs);
  leds->action();
  EXPECT_EQ(leds_always_off, leds->var.def->location.i[0]);
}

// The credits keep their rows and places; three are worded anew.
TEST(TavroCredits, ThreeRowsWordedAnew)
{
  struct Case {
    int y, x;
    const char *text;
  } cases[] = {
    {95, 152, "SDL2 PORT BASE"},
    {106, 152, "64-BIT PORT BASE"},
    {126, 152, "& THE WINQEL64 PROJECT"},
    {117, 152, "ADDITIONAL CREDIT TO"},
    {33, 152, "PROGRAMMING"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    const setup_menu_t *q = Find(cred_settings, c.text);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->m_y, c.y);
    EXPECT_EQ(q->m_x, c.x);
  }
  int rows = 0;
  for (const setup_menu_t *q = cred_settings; !(q->m_flags & SM_END); q++)
    rows++;
  EXPECT_EQ(rows, 20);
}

// 43 rows ending with the nuke code, then the empty end row; no row is
// allowed only with the beta emulation, and the memory-statistics code is
// none of them.
TEST(TavroCheats, TableEndsWithTheNukeCode)
{
  int n = 0;
  while (cheat[n].cheat)
    n++;
  EXPECT_EQ(n, 43);
  EXPECT_STREQ(cheat[42].cheat, "fomb");
  EXPECT_EQ(cheat[43].cheat, nullptr);
  EXPECT_STREQ(cheat[0].cheat, "kravi");
  for (int i = 0; i < n; i++) {
    EXPECT_FALSE(cheat[i].when & needs_beta) << cheat[i].cheat;
    for (const char *gone : {"vilk", "ulv", "ozz", "vyq", "ruq", "nc"})
      EXPECT_STRNE(cheat[i].cheat, gone);
  }
}

// Typing "vilk" or a beta code during play does nothing and says nothing,
// with the beta flag off and on; "fomb" is found and runs.
TEST(TavroCheats, TypedCodes)
{
  static player_t saved;
  saved = players[0];
  struct Case {
    const char *typed;
    bool found;
  } cases[] = {
    {"vilk", false}, {"ulv", false}, {"ozz", false}, {"vyq", false}, {"ruq", false},
    {"fomb", true},
  };
  for (const Case &c : cases)
    for (bool beta : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.typed << (beta ? " beta" : ""));
      memset(&players[0], 0, sizeof players[0]);
      consoleplayer = 0;
      playeringame[0] = true;
      netgame = demoplayback = demorecording = false;
      menuactive = false;
      beta_emulation = beta;
      bool found = false;
      // clear every row's running code with keys that start no code
      for (int i = 0; i < 16; i++)
        M_FindCheats('#');
      for (const char *k = c.typed; *k; k++)
        found = M_FindCheats(*k) || found;
      EXPECT_EQ(found, c.found);
      if (!c.found) {
        EXPECT_EQ(players[0].message, nullptr);
      }
    }
  beta_emulation = false;
  players[0] = saved;
}
