// Cheat codes typed during play: each code's effect and message, the
// record of letters (tails, resets, arguments), the conditions of the rows,
// the massacre's mercy to friends and codes changed by a patch.
#include <gtest/gtest.h>

#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include <am_map.h>
#include <d_deh.h>
#include <m_cheat.h>
#include <p_inter.h>
#include <s_sound.h>
#include <sounds.h>
#include "game_fixture.h"

using namespace vornfix;

namespace {

struct CheatTest : GameFixture {
  std::vector<cheat_s> saved_table;
  player_t *p = &players[0];

  void SetUp() override
  {
    for (int i = 0;; i++) {
      saved_table.push_back(cheat[i]);
      if (!cheat[i].cheat)
        break;
    }
    M_ResetCheats();
    reset_rules();
  }
  void TearDown() override
  {
    std::copy(saved_table.begin(), saved_table.end(), cheat);
    M_ResetCheats();
    reset_rules();
    GameFixture::TearDown();
  }
  static void reset_rules()
  {
    beta_emulation = false;
    menuactive = automapactive = false;
    memset(comp, 0, sizeof comp);
    compatibility = 0;
    kwz_cheating = 0;
    idmusnum = -1;
    god_health = 100;
    tevu_armor = 200;
    tevu_armor_class = 2;
    netgame = false;
    deathmatch = 0;
    demoplayback = demorecording = false;
  }

  // A level of the edition in play, the player with fist and pistol.
  void play(IwadMode iwad, GameMode_t mode, int episode = 1, int map = 1)
  {
    open(game_wad(iwad), mode);
    G_InitNew(sk_medium, episode, map);
    tic();
    ASSERT_EQ(gamestate, GS_LEVEL);
    ASSERT_NE(p->mo, nullptr);
    p->message = nullptr;
  }

  // Types the keys; the matcher's answer to the last one.
  static bool type(const std::string &keys)
  {
    bool used = false;
    for (char c : keys)
      used = M_FindCheats((unsigned char)c);
    return used;
  }

  std::string message() const { return p->message ? p->message : ""; }
};

TEST_F(CheatTest, CodesHaveTheirEffectAndMessage)
{
  struct Case {
    const char *keys;
    const char *message;
    std::function<void(player_t *)> before;
    std::function<void(player_t *)> check;
  };
  const Case cases[] = {
    {"mefto", "Degreelessness Mode On", [](player_t *) { god_health = 137; },
     [](player_t *p) {
       EXPECT_TRUE(p->cheats & CF_GODMODE);
       EXPECT_EQ(p->health, 137);
       EXPECT_EQ(p->mo->health, 137);
     }},
    {"meftomefto", "Degreelessness Mode Off", nullptr,
     [](player_t *p) { EXPECT_FALSE(p->cheats & CF_GODMODE); }},
    {"graxol", "No Clipping Mode ON", nullptr, [](player_t *p) { EXPECT_TRUE(p->cheats & CF_NOCLIP); }},
    {"mulkivestagraxol", "No Clipping Mode OFF", nullptr,
     [](player_t *p) { EXPECT_FALSE(p->cheats & CF_NOCLIP); }},
    {"wobtrandel", "... doesn't suck - GM", nullptr,
     [](player_t *p) {
       EXPECT_TRUE(p->weaponowned[wp_chainsaw]);
       EXPECT_EQ(p->powers[pw_invulnerability], 1) << "runs out at the next tic";
     }},
    {"wum", "Keys Added", [](player_t *p) { p->cards[it_redskull] = true; },
     [](player_t *p) {
       for (int k = 0; k < NUMCARDS; k++)
         EXPECT_TRUE(p->cards[k]) << k;
     }},
    {"wum", "", [](player_t *p) { memset(p->cards, 1, sizeof p->cards); }, nullptr},
    // without a backpack the maxima double and the backpack comes with them
    {"tevu", "Ammo (no keys) Added", nullptr,
     [](player_t *p) {
       EXPECT_TRUE(p->backpack);
       for (int a = 0; a < NUMAMMO; a++) {
         EXPECT_EQ(p->maxammo[a], 2 * maxammo[a]);
         EXPECT_EQ(p->ammo[a], 2 * maxammo[a]);
       }
       for (int w = 0; w < NUMWEAPONS; w++)
         EXPECT_TRUE(p->weaponowned[w]) << w;
       EXPECT_EQ(p->armorpoints, 200);
       EXPECT_EQ(p->armortype, 2);
       EXPECT_FALSE(p->cards[it_bluecard]);
     }},
    // with one they stay
    {"tevu", "Ammo (no keys) Added",
     [](player_t *p) {
       p->backpack = true;
       for (int a = 0; a < NUMAMMO; a++)
         p->maxammo[a] = 2 * maxammo[a];
     },
     [](player_t *p) {
       for (int a = 0; a < NUMAMMO; a++)
         EXPECT_EQ(p->maxammo[a], 2 * maxammo[a]);
     }},
    {"lunmo", "Very Happy Ammo Added", [](player_t *) { tevu_armor = 150; tevu_armor_class = 1; },
     [](player_t *p) {
       EXPECT_TRUE(p->cards[it_bluecard] && p->cards[it_yellowskull]);
       EXPECT_EQ(p->armorpoints, 150);
       EXPECT_EQ(p->armortype, 1);
       EXPECT_EQ(p->ammo[am_shell], 2 * maxammo[am_shell]);
     }},
    {"qamrelux", "inVuln, Str, Inviso, Rad, Allmap, or Lite-amp", nullptr, nullptr},
    {"qamreluxv", "Power-up Toggled", nullptr, [](player_t *p) { EXPECT_EQ(p->powers[pw_invulnerability], -1); }},
    {"qamreluxs", "Power-up Toggled", nullptr, [](player_t *p) { EXPECT_EQ(p->powers[pw_strength], 1); }},
    {"qamreluxi", "Power-up Toggled", nullptr,
     [](player_t *p) {
       EXPECT_EQ(p->powers[pw_invisibility], -1);
       EXPECT_TRUE(p->mo->flags & MF_SHADOW);
     }},
    {"qamreluxr", "Power-up Toggled", nullptr, [](player_t *p) { EXPECT_EQ(p->powers[pw_ironfeet], -1); }},
    {"qamreluxa", "Power-up Toggled", nullptr, [](player_t *p) { EXPECT_EQ(p->powers[pw_allmap], -1); }},
    {"qamreluxl", "Power-up Toggled", nullptr, [](player_t *p) { EXPECT_EQ(p->powers[pw_infrared], -1); }},
    // a second time each power is switched off: strength and the map at
    // once, the others at the next tic of their counters
    {"qamreluxvqamreluxv", "Power-up Toggled", nullptr, [](player_t *p) { EXPECT_EQ(p->powers[pw_invulnerability], 1); }},
    {"qamreluxsqamreluxs", "Power-up Toggled", nullptr, [](player_t *p) { EXPECT_EQ(p->powers[pw_strength], 0); }},
    {"qamreluxaqamreluxa", "Power-up Toggled", nullptr, [](player_t *p) { EXPECT_EQ(p->powers[pw_allmap], 0); }},
    // the compatibility switch keeps the pickups' durations
    {"qamreluxr", "Power-up Toggled", [](player_t *) { comp[comp_infcheat] = 1; },
     [](player_t *p) { EXPECT_EQ(p->powers[pw_ironfeet], 60 * TICRATE); }},
    {"jav", "Red, Yellow, Blue", nullptr, nullptr},
    {"javy", "Card, Skull", nullptr, nullptr},
    {"javrc", "Key Added", nullptr, [](player_t *p) { EXPECT_TRUE(p->cards[it_redcard]); }},
    {"javbs", "Key Removed", [](player_t *p) { p->cards[it_blueskull] = true; },
     [](player_t *p) { EXPECT_FALSE(p->cards[it_blueskull]); }},
    {"halk", "Weapon number 1-9", nullptr, nullptr},
    {"halk3", "Weapon Added", nullptr, [](player_t *p) { EXPECT_TRUE(p->weaponowned[wp_shotgun]); }},
    {"halk9", "Weapon Added", nullptr, [](player_t *p) { EXPECT_TRUE(p->weaponowned[wp_supershotgun]); }},
    {"halk1", "Power-up Toggled", nullptr, [](player_t *p) { EXPECT_EQ(p->powers[pw_strength], 1); }},
    // removing the ready weapon picks another
    {"halk2", "Weapon Removed",
     [](player_t *p) { p->readyweapon = wp_pistol; p->pendingweapon = wp_nochange; },
     [](player_t *p) {
       EXPECT_FALSE(p->weaponowned[wp_pistol]);
       EXPECT_EQ(p->pendingweapon, wp_fist);
     }},
    {"halkx", "Weapon number 1-9", nullptr, nullptr},
    {"zelk", "Ammo 1-4, Backpack", nullptr, nullptr},
    {"zelk1", "Ammo Removed", [](player_t *p) { p->ammo[am_clip] = 50; },
     [](player_t *p) { EXPECT_EQ(p->ammo[am_clip], 0); }},
    {"zelk4", "Ammo Added", [](player_t *p) { p->ammo[am_cell] = 0; },
     [](player_t *p) { EXPECT_EQ(p->ammo[am_cell], p->maxammo[am_cell]); }},
    {"zelk3", "Ammo Added", [](player_t *p) { p->ammo[am_misl] = 0; },
     [](player_t *p) { EXPECT_EQ(p->ammo[am_misl], p->maxammo[am_misl]); }},
    {"zelkb", "Backpack Added", nullptr,
     [](player_t *p) {
       EXPECT_TRUE(p->backpack);
       EXPECT_EQ(p->maxammo[am_misl], 2 * maxammo[am_misl]);
     }},
    // taking the backpack away halves the maxima and cuts what is above
    {"zelkb", "Backpack Removed",
     [](player_t *p) {
       p->backpack = true;
       for (int a = 0; a < NUMAMMO; a++)
         p->maxammo[a] = 2 * maxammo[a];
       p->ammo[am_shell] = 2 * maxammo[am_shell];
       p->ammo[am_clip] = 10;
     },
     [](player_t *p) {
       EXPECT_FALSE(p->backpack);
       EXPECT_EQ(p->maxammo[am_shell], maxammo[am_shell]);
       EXPECT_EQ(p->ammo[am_shell], maxammo[am_shell]);
       EXPECT_EQ(p->ammo[am_clip], 10);
     }},
    {"hurd", "Compatibility Mode On", nullptr,
     [](player_t *) {
       EXPECT_EQ(compatibility, 1);
       for (int i = 0; i < COMP_TOTAL; i++)
         EXPECT_EQ(comp[i], 1) << i;
     }},
    {"pyg", "Variable Friction disabled", [](player_t *) { variable_friction = 1; },
     [](player_t *) { EXPECT_EQ(variable_friction, 0); }},
    {"skev", "Pushers disabled", [](player_t *) { allow_pushers = 1; },
     [](player_t *) { EXPECT_EQ(allow_pushers, 0); }},
    {"druno", "Smart Monsters Enabled", [](player_t *) { monsters_remember = 0; },
     [](player_t *) { EXPECT_EQ(monsters_remember, 1); }},
    {"glorn", "Pitch Effects Enabled", [](player_t *) { pitched_sounds = 0; },
     [](player_t *) { EXPECT_EQ(pitched_sounds, 1); pitched_sounds = 0; }},
    {"brel", "Fast Monsters On", [](player_t *) { fastparm = false; },
     [](player_t *) {
       EXPECT_TRUE(fastparm);
       EXPECT_EQ(mobjinfo[MT_BRUISERSHOT].speed, 20 * FRACUNIT) << "the fast speeds are in force";
     }},
    {"hoj", "HOM Detection On", [](player_t *) { autodetect_hom = false; },
     [](player_t *) { EXPECT_TRUE(autodetect_hom); autodetect_hom = false; }},
    {"fomb", "Nukage Disabled", [](player_t *) { disable_nuke = false; },
     [](player_t *) { EXPECT_TRUE(disable_nuke); disable_nuke = false; }},
    {"mebb", "Translucency disabled", [](player_t *) { general_translucency = 1; },
     [](player_t *) { EXPECT_EQ(general_translucency, 0); }},
    {"vilk", "Memory stats off", [](player_t *) { zone_memory_stats = true; },
     [](player_t *) { EXPECT_FALSE(zone_memory_stats); }},
    {"vilk", "", [](player_t *) { zone_memory_stats = false; },
     [](player_t *) { EXPECT_TRUE(zone_memory_stats); zone_memory_stats = false; }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.keys);
    play(MODE_COMMERCIAL, commercial);
    M_ResetCheats();
    if (c.before)
      c.before(p);
    EXPECT_TRUE(type(c.keys));
    EXPECT_EQ(message(), c.message);
    if (c.check)
      c.check(p);
    reset_rules();
    G_SetFastParms(0);
    fastparm = false;
    TearDown();
  }
}

TEST_F(CheatTest, TheEditionShapesTheArsenalAndTheWeaponNumbers)
{
  play(MODE_REGISTERED, registered);
  type("tevu");
  EXPECT_FALSE(p->weaponowned[wp_supershotgun]) << "the super shotgun only in the commercial game";
  EXPECT_TRUE(p->weaponowned[wp_bfg]);
  type("halk");
  EXPECT_EQ(message(), "Weapon number 1-8");
  p->message = nullptr;
  type("9");
  EXPECT_EQ(message(), "") << "no weapon 9 outside the commercial game";
  EXPECT_FALSE(p->weaponowned[wp_supershotgun]);
}

TEST_F(CheatTest, TheRecordOfLetters)
{
  play(MODE_COMMERCIAL, commercial);
  // a digit or a blank inside a code resets the record: nothing fires
  EXPECT_FALSE(type("mef1to"));
  EXPECT_FALSE(type("mef to"));
  EXPECT_EQ(p->cheats & CF_GODMODE, 0);
  // typed cleanly after it, it does; capitals count as their letters
  EXPECT_TRUE(type("MeFtO"));
  EXPECT_TRUE(p->cheats & CF_GODMODE);
  // a code is the tail of what was typed, however much came before
  EXPECT_TRUE(type("xyzzymefto"));
  EXPECT_FALSE(p->cheats & CF_GODMODE);
  // letters that are no code's tail are not used
  EXPECT_FALSE(type("q"));

  // the light-amplification code runs the hint at its eighth letter, the
  // power at its ninth
  p->message = nullptr;
  type("qamrelux");
  EXPECT_EQ(message(), "inVuln, Str, Inviso, Rad, Allmap, or Lite-amp");
  EXPECT_EQ(p->powers[pw_infrared], 0);
  EXPECT_TRUE(type("l"));
  EXPECT_EQ(message(), "Power-up Toggled");
  EXPECT_EQ(p->powers[pw_infrared], -1);
}

TEST_F(CheatTest, MusicByTwoDigits)
{
  struct {
    IwadMode iwad;
    GameMode_t mode;
    const char *digits;
    const char *message;
    int music;   // idmusnum after it
  } cases[] = {
    {MODE_COMMERCIAL, commercial, "01", "Music Change", mus_runnin},
    {MODE_COMMERCIAL, commercial, "35", "Music Change", mus_runnin + 34},
    {MODE_COMMERCIAL, commercial, "36", "IMPOSSIBLE SELECTION", -1},
    {MODE_COMMERCIAL, commercial, "00", "IMPOSSIBLE SELECTION", -1},
    {MODE_COMMERCIAL, commercial, "1x", "", -1},
    {MODE_RETAIL, retail, "11", "Music Change", mus_e1m1},
    {MODE_RETAIL, retail, "29", "Music Change", mus_e1m1 + 17},   // (2 - 1) x 9 + 9 = 18
    {MODE_RETAIL, retail, "45", "Music Change", mus_e1m1 + 31},   // 32, the last
    {MODE_RETAIL, retail, "46", "IMPOSSIBLE SELECTION", -1},
    {MODE_RETAIL, retail, "10", "IMPOSSIBLE SELECTION", -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.digits);
    play(c.iwad, c.mode);
    idmusnum = -1;
    EXPECT_TRUE(type("kravi"));
    EXPECT_TRUE(type(c.digits)) << "the argument characters are the matcher's";
    EXPECT_EQ(message(), c.message);
    EXPECT_EQ(idmusnum, c.music);
    TearDown();
  }
}

TEST_F(CheatTest, WarpGoesOnlyWhereTheDataHasALevel)
{
  struct {
    IwadMode iwad;
    GameMode_t mode;
    const char *digits;
    int episode, map;   // the level loaded; 0: the warp does nothing
  } cases[] = {
    {MODE_COMMERCIAL, commercial, "32", 1, 32},
    {MODE_COMMERCIAL, commercial, "07", 1, 7},
    {MODE_COMMERCIAL, commercial, "33", 0, 0},
    {MODE_COMMERCIAL, commercial, "00", 0, 0},
    // an IWAD without the secret levels: their numbers are in range, but
    // there is no level to load
    {MODE_COMMERCIAL_NOSECRET, commercial, "31", 0, 0},
    {MODE_REGISTERED, registered, "39", 3, 9},
    {MODE_REGISTERED, registered, "41", 0, 0},
    {MODE_RETAIL, retail, "41", 4, 1},
    {MODE_SHAREWARE, shareware, "21", 0, 0},
    {MODE_SHAREWARE, shareware, "10", 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.digits);
    play(c.iwad, c.mode);
    type("snuvap");
    type(c.digits);
    if (!c.map) {
      EXPECT_EQ(message(), "") << "no message";
      EXPECT_EQ(gameaction, ga_nothing);
      TearDown();
      continue;
    }
    EXPECT_EQ(message(), "Changing Level...");
    EXPECT_EQ(idmusnum, -1);
    tic();
    EXPECT_EQ(gamestate, GS_LEVEL);
    EXPECT_EQ(gameepisode, c.episode);
    EXPECT_EQ(gamemap, c.map);
    TearDown();
  }
}

TEST_F(CheatTest, RowsAreRefusedByTheirConditions)
{
  struct {
    const char *what;
    const char *keys;
    std::function<void()> state;
    bool works;
  } cases[] = {
    {"god in a cooperative network game", "mefto", [] { netgame = true; }, false},
    {"god in deathmatch", "mefto", [] { netgame = true; deathmatch = 1; }, false},
    {"god while recording", "mefto", [] { demorecording = true; }, false},
    {"god with the menus open", "mefto", [] { menuactive = true; }, true},
    {"warp with the menus open", "snuvap", [] { menuactive = true; }, false},
    {"warp in play", "snuvap", [] {}, true},
    {"map code in deathmatch", "pogu", [] { netgame = true; deathmatch = 1; automapactive = true; }, false},
    {"map code in deathmatch playback", "pogu",
     [] { netgame = true; deathmatch = 1; demoplayback = true; automapactive = true; }, true},
    {"map code in a cooperative game", "pogu", [] { netgame = true; automapactive = true; }, true},
    {"music in a network game", "kravi", [] { netgame = true; deathmatch = 1; }, true},
    {"beta code without beta emulation", "nc", [] {}, false},
    {"beta code with it", "nc", [] { beta_emulation = true; }, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    play(MODE_COMMERCIAL, commercial);
    c.state();
    EXPECT_EQ(type(c.keys), c.works);
    reset_rules();
    TearDown();
  }
  // the map code only counts while the automap is shown
  play(MODE_COMMERCIAL, commercial);
  type("pogu");
  EXPECT_EQ(kwz_cheating, 0);
  automapactive = true;
  type("pogupogupogu");
  EXPECT_EQ(kwz_cheating, 0) << "three times round";
  type("pogu");
  EXPECT_EQ(kwz_cheating, 1);
}

TEST_F(CheatTest, TheTwoLetterCodeLiesInsideNoOtherCode)
{
  // with beta emulation every other code still does only its own thing
  play(MODE_COMMERCIAL, commercial);
  beta_emulation = true;
  for (int i = 0; cheat[i].cheat; i++) {
    if (!strcmp(cheat[i].cheat, "nc"))
      continue;
    EXPECT_EQ(strstr(cheat[i].cheat, "nc"), nullptr) << cheat[i].cheat;
  }
  for (const char *code : {"qamreluxv", "qamreluxs", "qamreluxi", "qamreluxr", "qamreluxa", "qamreluxl"}) {
    type(code);
    EXPECT_FALSE(p->cheats & CF_NOCLIP) << code;
  }
  type("nc");
  EXPECT_TRUE(p->cheats & CF_NOCLIP);
  EXPECT_EQ(message(), "No Clipping Mode ON");
  type("ruq");
  EXPECT_EQ(message(), "God Mode On");
}

TEST_F(CheatTest, MassacreSparesFriendsWhileAnEnemyRemains)
{
  play(MODE_COMMERCIAL, commercial);
  mobj_t *friend_ = P_SpawnMobj(200 * FRACUNIT, 300 * FRACUNIT, ONFLOORZ, MT_POSSESSED);
  friend_->flags |= MF_FRIEND;
  mobj_t *foe = P_SpawnMobj(300 * FRACUNIT, 300 * FRACUNIT, ONFLOORZ, MT_TROOP);
  mobj_t *soul = P_SpawnMobj(400 * FRACUNIT, 300 * FRACUNIT, ONFLOORZ, MT_SKULL);
  mobj_t *barrel = P_SpawnMobj(100 * FRACUNIT, 400 * FRACUNIT, ONFLOORZ, MT_BARREL);

  type("sorbix");
  EXPECT_EQ(message(), "2 Monsters Killed");
  EXPECT_LE(foe->health, 0);
  EXPECT_LE(soul->health, 0) << "lost souls are no counted monsters, but they die too";
  EXPECT_GT(friend_->health, 0);
  EXPECT_GT(barrel->health, 0);

  type("sorbix");
  EXPECT_EQ(message(), "1 Monster Killed") << "no enemy left: the friends go";
  EXPECT_LE(friend_->health, 0);

  type("sorbix");
  EXPECT_EQ(message(), "0 Monsters Killed");
}

TEST_F(CheatTest, APainElementalDiesWithoutSpawningMoreSouls)
{
  play(MODE_COMMERCIAL, commercial);
  mobj_t *pain = P_SpawnMobj(256 * FRACUNIT, 300 * FRACUNIT, ONFLOORZ, MT_PAIN);
  type("sorbix");
  EXPECT_EQ(pain->state, &states[S_PAIN_DIE6]);
  // the souls it let go at its death were killed in the same pass
  for (mobj_t *soul : levelload::objects_of(MT_SKULL))
    EXPECT_LE(soul->health, 0);
}

TEST_F(CheatTest, WhereAmIPrintsThePositionInWholeUnits)
{
  play(MODE_COMMERCIAL, commercial);
  p->mo->x = 128 * FRACUNIT + 0x8000;
  p->mo->y = -3 * FRACUNIT;
  p->mo->z = 24 * FRACUNIT;
  p->mo->angle = ANG90 + ANG45;
  type("zentafu");
  EXPECT_EQ(message(), "Position (128,-3,24)\tAngle 135");
}

TEST_F(CheatTest, APatchedCodeWorksUnderItsNewText)
{
  play(MODE_COMMERCIAL, commercial);
  std::string path = testing::TempDir() + "cheat_" + std::to_string(getpid()) + ".deh";
  FILE *f = fopen(path.c_str(), "w");
  ASSERT_NE(f, nullptr);
  // the second line changes a code that the key code begins with
  fputs("Cheat 0\nGod mode = bluff\nAmmo = w\nAmmo = tevu\n", f);
  fclose(f);
  testing::internal::CaptureStdout();
  ProcessDehFile(path.c_str(), nullptr, 0);
  testing::internal::GetCapturedStdout();
  unlink(path.c_str());

  EXPECT_FALSE(type("mefto"));
  EXPECT_TRUE(type("bluff"));
  EXPECT_TRUE(p->cheats & CF_GODMODE);

  // the key code began with a code the patch changed: it is gone, while
  // the changed code works under its new text
  memset(p->cards, 0, sizeof p->cards);
  EXPECT_FALSE(type("wum"));
  EXPECT_FALSE(p->cards[it_bluecard]);
  EXPECT_TRUE(type("tevu"));
  EXPECT_EQ(message(), "Ammo (no keys) Added");
}

}  // namespace

namespace {

TEST_F(CheatTest, TheTalvProgramTeasesOnceAndNothingElseChanges)
{
  struct {
    const char *program;
    bool teased;
  } cases[] = {
    {"/games/TALV.EXE", true},
    {"C:\\games\\talv", true},
    {"/games/winqel64", false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.program);
    play(MODE_COMMERCIAL, commercial);
    char *argv[] = {const_cast<char *>(c.program), nullptr};
    myargc = 1;
    myargv = argv;
    EXPECT_FALSE(type("tlv")) << "no code is used";
    EXPECT_EQ(!message().empty(), c.teased);
    p->message = nullptr;
    type("tlv");
    EXPECT_EQ(message(), "") << "once a run";
    EXPECT_EQ(p->cheats, 0);
    TearDown();
  }
}

}  // namespace
