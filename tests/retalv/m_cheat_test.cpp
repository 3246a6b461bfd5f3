// ReTALV's cheats typed through the matcher: the TALV line's codes and
// what each does (the QEL line's extra ones do nothing), the rows'
// restrictions, the power toggle, the classic rules switch, the massacre's
// count and the dedication.
#include <gtest/gtest.h>

#include <string.h>

#include <functional>
#include <string>
#include <vector>

#include <am_map.h>
#include <d_deh.h>
#include <m_cheat.h>
#include <m_menu.h>
#include <sounds.h>
#include <m_cheattalv.h>
#include <p_inter.h>
#include <p_spec.h>
#include <r_data.h>
#include <r_main.h>
#include <s_sound.h>
#include "game_fixture.h"

using namespace vornfix;

// Types cheat codes key by key into a running level and reads the result from player 0, the
// globals and the player's message. Tests call play() for a fresh level, then type(). Those that
// loop over cases call ResetEngineState() and SetUp() after each one, since gtest runs SetUp only
// once per test.
struct RetalvCheatTest : GameFixture {
  player_t *p = &players[0];

  void SetUp() override { M_ResetCheats(); }
  // The matcher is reset on both sides of a test, so that keys typed in one do not count towards a
  // code in the next.
  void TearDown() override
  {
    M_ResetCheats();
    GameFixture::TearDown();
  }

  // Starts map 1 and runs one tic before checking that the level and the player's body exist. A
  // failed ASSERT here leaves only this function, not the test that called it.
  void play()
  {
    open(game_wad(MODE_COMMERCIAL), commercial);
    G_InitNew(sk_medium, 1, 1);
    tic();
    ASSERT_EQ(gamestate, GS_LEVEL);
    ASSERT_NE(p->mo, nullptr);
    // Drops whatever message the start of the level left, so that a later message can only come
    // from the typed code.
    p->message = nullptr;
  }

  // Gives the matcher's answer to the last key alone; the answers to earlier keys are overwritten,
  // and an empty string gives false. The cast keeps characters above 127 from turning negative.
  static bool type(const std::string &keys)
  {
    bool used = false;
    for (char c : keys)
      used = M_FindCheats((unsigned char)c);
    return used;
  }
  // A std::string must not be built from a null pointer, so no message reads as an empty one.
  std::string message() const { return p->message ? p->message : ""; }
};

TEST_F(RetalvCheatTest, TableHoldsTheTalvCodesInOrder)
{
  // Order and repeats are part of the check: halk and zelk each fill two neighbouring rows, and
  // the longer qamrelux codes stand before the bare one.
  const char *codes[] = {
    "kravi", "wobtrandel", "mefto", "wum", "lunmo", "tevu", "mulkivesta", "graxol",
    "qamreluxv", "qamreluxs", "qamreluxi", "qamreluxr", "qamreluxa", "qamreluxl", "qamrelux",
    "snuvap", "zentafu", "hurd", "sorbix", "pogu", "hoj", "jav", "javr", "javy", "javb",
    "javrc", "javyc", "javbc", "javrs", "javys", "javbs", "halk", "halk", "zelk", "zelk",
    "mebb", "druno", "glorn", "flenskop", "brel", "pyg", "skev", "dwimpo",
  };
  int n = 0;
  // The table ends at the row whose code is null.
  while (cheat[n].cheat)
    n++;
  // Fatal on purpose: the loop below indexes codes by n, and a longer table would run past its 43
  // entries.
  ASSERT_EQ(n, 43);
  for (int i = 0; i < n; i++)
    EXPECT_STREQ(cheat[i].cheat, codes[i]) << "row " << i;
}

// Each code typed in a fresh game, and what it leaves in the player, the
// level or the rules; the QEL line's own codes are no codes here.
TEST_F(RetalvCheatTest, TypedCodesAndWhatTheyDo)
{
  struct Case {
    const char *keys;
    bool used;
    // Compared as a prefix, so a message with changing text needs only its fixed start, as
    // "Position (" does.
    std::string message;                    // "" for none
    std::function<void(player_t *)> before;  // may be empty
    std::function<void(player_t *)> check;   // may be empty
  };
  // Stands in where a row has nothing to do. The loop calls before without testing it, and calling
  // an empty std::function throws, so each row must give a real function there.
  auto none = [](player_t *) {};
  // Trailing digits are the code's argument. In kravi05 they count from 1, so 05 is mus_runnin +
  // 4. An argument out of range still uses up the keys: kravi36 answers with a refusal, and
  // snuvap40 does nothing and says nothing.
  const Case cases[] = {
    {"kravi05", true, "Music Change", none, [](player_t *) { EXPECT_EQ(idmusnum, mus_runnin + 4); }},
    {"kravi36", true, "IMPOSSIBLE SELECTION", none, none},
    {"wobtrandel", true, "... doesn't suck - GM", none, [](player_t *p) {
       EXPECT_TRUE(p->weaponowned[wp_chainsaw]);
       EXPECT_EQ(p->powers[pw_invulnerability], 1);
     }},
    {"mefto", true, "Degreelessness Mode On", none, [](player_t *p) {
       EXPECT_TRUE(p->cheats & CF_GODMODE);
       EXPECT_EQ(p->health, god_health);
     }},
    {"wum", true, "Keys Added", none, [](player_t *p) {
       for (int i = 0; i < NUMCARDS; i++)
         EXPECT_TRUE(p->cards[i]) << i;
       EXPECT_FALSE(p->weaponowned[wp_plasma]);
     }},
    {"lunmo", true, "Very Happy Ammo Added", none, [](player_t *p) {
       for (int i = 0; i < NUMCARDS; i++)
         EXPECT_TRUE(p->cards[i]) << i;
       EXPECT_TRUE(p->weaponowned[wp_bfg]);
       EXPECT_EQ(p->ammo[am_cell], p->maxammo[am_cell]);
     }},
    {"tevu", true, "Ammo (no keys) Added", none, [](player_t *p) {
       // This is what sets tevu apart from lunmo: the weapons and ammunition come without the
       // keys.
       EXPECT_FALSE(p->cards[it_bluecard]);
       EXPECT_TRUE(p->weaponowned[wp_supershotgun]);
       EXPECT_TRUE(p->backpack);
     }},
    {"mulkivesta", true, "No Clipping Mode ON", none,
     [](player_t *p) { EXPECT_TRUE(p->cheats & CF_NOCLIP); }},
    {"graxol", true, "No Clipping Mode ON", none,
     [](player_t *p) { EXPECT_TRUE(p->cheats & CF_NOCLIP); }},
    {"qamrelux", true, "inVuln, Str, Inviso, Rad, Allmap, or Lite-amp", none, none},
    {"snuvap02", true, "Changing Level...", none, [](player_t *) {
       // The code only requests the new game; gameaction holds the request until it is carried
       // out. G_DoNewGame is called directly so that the map number can be read at once.
       ASSERT_EQ(gameaction, ga_newgame);
       G_DoNewGame();
       EXPECT_EQ(gamemap, 2);
     }},
    {"snuvap40", true, "", none, [](player_t *) { EXPECT_EQ(gameaction, ga_nothing); }},
    {"zentafu", true, "Position (", none, none},
    {"pogu", true, "", [](player_t *) { automapactive = true; },
     [](player_t *) { EXPECT_EQ(kwz_cheating, 1); }},
    {"hoj", true, "HOM Detection On", none, [](player_t *) { EXPECT_TRUE(autodetect_hom); }},
    {"jav", true, "Red, Yellow, Blue", none, none},
    {"javy", true, "Card, Skull", none, none},
    {"javrc", true, "Key Added", none, [](player_t *p) { EXPECT_TRUE(p->cards[it_redcard]); }},
    {"javyc", true, "Key Added", none, [](player_t *p) { EXPECT_TRUE(p->cards[it_yellowcard]); }},
    {"javbs", true, "Key Added", none, [](player_t *p) { EXPECT_TRUE(p->cards[it_blueskull]); }},
    {"javys", true, "Key Removed", [](player_t *p) { p->cards[it_yellowskull] = true; },
     [](player_t *p) { EXPECT_FALSE(p->cards[it_yellowskull]); }},
    {"halk", true, "Weapon number 1-9", none, none},
    {"halk6", true, "Weapon Added", none, [](player_t *p) { EXPECT_TRUE(p->weaponowned[wp_plasma]); }},
    {"halk1", true, "Power-up Toggled", none, [](player_t *p) { EXPECT_EQ(p->powers[pw_strength], 1); }},
    {"zelk", true, "Ammo 1-4, Backpack", none, none},
    {"zelk2", true, "Ammo Added", none,
     [](player_t *p) { EXPECT_EQ(p->ammo[am_shell], p->maxammo[am_shell]); }},
    {"zelkb", true, "Backpack Added", none, [](player_t *p) {
       EXPECT_TRUE(p->backpack);
       EXPECT_EQ(p->maxammo[am_clip], 400);
     }},
    {"mebb", true, "Translucency disabled", [](player_t *) { general_translucency = 1; },
     [](player_t *) { EXPECT_EQ(general_translucency, 0); }},
    {"flenskop", true, "Translucency disabled", [](player_t *) { general_translucency = 1; },
     [](player_t *) { EXPECT_EQ(general_translucency, 0); }},
    {"druno", true, "Smart Monsters Disabled", [](player_t *) { monsters_remember = 1; },
     [](player_t *) { EXPECT_EQ(monsters_remember, 0); }},
    {"glorn", true, "Pitch Effects Enabled", [](player_t *) { pitched_sounds = 0; },
     [](player_t *) { EXPECT_EQ(pitched_sounds, 1); }},
    {"brel", true, "Fast Monsters On", none, [](player_t *) { EXPECT_TRUE(fastparm); }},
    {"pyg", true, "Variable Friction disabled", [](player_t *) { variable_friction = 1; },
     [](player_t *) { EXPECT_EQ(variable_friction, 0); }},
    {"skev", true, "Pushers disabled", [](player_t *) { allow_pushers = 1; },
     [](player_t *) { EXPECT_EQ(allow_pushers, 0); }},
    {"dwimpo", true, talv_dedication, none, none},
    {"hurd", true, "Compatibility Mode On", none, [](player_t *) { EXPECT_EQ(compatibility, 1); }},
    {"sorbix", true, "0 Monsters Killed", none, none},
    // the QEL line's codes that the TALV line has not
    {"tocrel", false, "", [](player_t *) { general_translucency = 1; },
     [](player_t *) { EXPECT_EQ(general_translucency, 1); }},
    {"fomb", false, "", [](player_t *) { disable_nuke = 0; },
     [](player_t *) { EXPECT_EQ(disable_nuke, 0); }},
    {"vilk", false, "", none, none},
    {"ulv", false, "", none, none},
    {"ozz", false, "", none, none},
    {"vyq", false, "", none, [](player_t *p) { EXPECT_FALSE(p->weaponowned[wp_bfg]); }},
    {"ruq", false, "", none, [](player_t *p) { EXPECT_FALSE(p->cheats & CF_GODMODE); }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.keys);
    play();
    c.before(p);
    EXPECT_EQ(type(c.keys), c.used);
    // Only as many characters as the row gives are compared. An empty expectation would match any
    // message this way, which is why the next check asks for a message that is truly empty.
    EXPECT_EQ(message().substr(0, c.message.size()), c.message);
    if (c.message.empty()) {
      EXPECT_EQ(message(), "");
    }
    if (c.check)
      c.check(p);
    // The next row must not inherit this one's weapons, switches or half-typed keys.
    ResetEngineState();
    SetUp();
  }
}

// A code refused by its row's restriction does nothing.
TEST_F(RetalvCheatTest, RestrictedCodesDoNothingWhereTheyAreRefused)
{
  struct {
    const char *keys;
    const char *where;
    // Runs after play(), so the level starts as an ordinary game and the restriction holds only
    // while the code is typed.
    std::function<void()> set;
  } cases[] = {
    {"mefto", "while a demo records", [] { demorecording = true; }},
    {"dwimpo", "in a network game", [] { netgame = true; }},
    {"snuvap02", "with the menu up", [] { menuactive = true; }},
    {"pogu", "in deathmatch", [] { deathmatch = 1; automapactive = true; }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.keys) + " " + c.where);
    play();
    c.set();
    // The matcher's answer is ignored here; a refused code is judged by its effects alone.
    type(c.keys);
    // The same four checks serve every row, and each catches one code taking effect: the message
    // for dwimpo, god mode for mefto, the pending action for snuvap02 and kwz_cheating for pogu.
    EXPECT_EQ(message(), "");
    EXPECT_FALSE(p->cheats & CF_GODMODE);
    EXPECT_EQ(gameaction, ga_nothing);
    EXPECT_EQ(kwz_cheating, 0);
    demorecording = false;
    netgame = false;
    menuactive = false;
    deathmatch = 0;
    ResetEngineState();
    SetUp();
  }
}

TEST_F(RetalvCheatTest, ClassicRulesToggleCompatibilityAlone)
{
  play();
  // All rules start at 0, so any that is set afterwards was set by the code.
  memset(comp, 0, sizeof comp);
  type("hurd");
  EXPECT_EQ(compatibility, 1);
  for (int i = 0; i < COMP_TOTAL; i++)
    EXPECT_EQ(comp[i], 0) << "no per-rule switch is set";
  type("hurd");
  EXPECT_EQ(compatibility, 0);
}

// A power given is permanent but for berserk; taken back, berserk and the
// map go to 0 and the others to 1 (ending next tic). The classic count-down
// switch has no say here.
TEST_F(RetalvCheatTest, PowerCodesToggle)
{
  play();
  comp[comp_infcheat] = 1;
  struct {
    const char *keys;
    int power;
    // The power's value after the first and the second typing. For qamreluxv it goes from 0 to -1
    // and then to 1; for qamreluxa from 0 to -1 and back to 0.
    int given, taken;
  } cases[] = {
    {"qamreluxv", pw_invulnerability, -1, 1},
    {"qamreluxs", pw_strength, 1, 0},
    {"qamreluxi", pw_invisibility, -1, 1},
    {"qamreluxr", pw_ironfeet, -1, 1},
    {"qamreluxa", pw_allmap, -1, 0},
    {"qamreluxl", pw_infrared, -1, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.keys);
    // The rows share one level. Without clearing the message, the text left by the row before
    // would satisfy the check even if this code did nothing.
    p->powers[c.power] = 0;
    p->message = nullptr;
    type(c.keys);
    EXPECT_EQ(p->powers[c.power], c.given);
    EXPECT_EQ(message(), "Power-up Toggled");
    type(c.keys);
    EXPECT_EQ(p->powers[c.power], c.taken);
  }
}

// The massacre kills the living kills and lost souls and counts only what
// it killed; a pain elemental lets its souls go and ends in state 719.
TEST_F(RetalvCheatTest, MassacreKillsAndCountsTheLiving)
{
  play();
  // Two that must be counted and one that must not: the barrel also has health, but it has to
  // survive and stay out of the 2 in the message.
  mobj_t *foe = P_SpawnMobj(300 * FRACUNIT, 300 * FRACUNIT, ONFLOORZ, MT_TROOP);
  mobj_t *soul = P_SpawnMobj(400 * FRACUNIT, 300 * FRACUNIT, ONFLOORZ, MT_SKULL);
  mobj_t *barrel = P_SpawnMobj(100 * FRACUNIT, 400 * FRACUNIT, ONFLOORZ, MT_BARREL);
  type("sorbix");
  EXPECT_EQ(message(), "2 Monsters Killed");
  EXPECT_LE(foe->health, 0);
  EXPECT_LE(soul->health, 0);
  EXPECT_GT(barrel->health, 0);
  // No tic has run since the first massacre, so the bodies are still in the level and a second
  // pass has to skip them by itself.
  type("sorbix");
  EXPECT_EQ(message(), "0 Monsters Killed") << "the dead are not counted again";

  mobj_t *pain = P_SpawnMobj(256 * FRACUNIT, 300 * FRACUNIT, ONFLOORZ, MT_PAIN);
  type("sorbix");
  // Subtracting the start of the states table turns the state pointer into its number.
  EXPECT_EQ(pain->state - states, 719);
  size_t souls = levelload::objects_of(MT_SKULL).size();
  // The soul killed earlier may still be listed, so it takes more than one to show that new ones
  // appeared. The loop below then asks that the new ones died in the same massacre.
  EXPECT_GT(souls, 1u) << "its souls were let go";
  for (mobj_t *s : levelload::objects_of(MT_SKULL))
    EXPECT_LE(s->health, 0);
  type("sorbix");
  EXPECT_EQ(levelload::objects_of(MT_SKULL).size(), souls) << "a dead one lets no more go";
}
