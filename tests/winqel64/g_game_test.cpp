// The game state machine: the level order and par times, new games and
// their ranges, deferred actions through the ticker, level exits and the
// intermission, respawn and the body queue, fast monsters, the options
// block, and the tic commands built from the input state.
#include <gtest/gtest.h>

#include <string.h>

#include <d_display.h>
#include <d_event.h>
#include <vornkeys.h>
#include "game_fixture.h"
#include <info.h>
#include <m_menu.h>
#include <m_defaults.h>
#include <m_misc.h>
#include <p_inter.h>
#include <p_mobj.h>

using namespace vornfix;

// ---------------------------------------------------------------------------
// Level order and par times (tables only: no data needed)

TEST(LevelOrder, NextMapAndParTime)
{
  struct {
    const char *what;
    GameMode_t mode;
    int episode, map;
    bool secret;
    int next;     // 0-based
    int par;      // seconds
  } cases[] = {
    {"E1M3 goes on to E1M4",                registered, 1, 3, false, 3, 120},
    {"a secret exit goes to the ninth map", registered, 2, 5, true, 8, 90},
    {"E1M9 returns to E1M4",                registered, 1, 9, false, 3, 165},
    {"E2M9 returns to E2M6",                registered, 2, 9, false, 5, 170},
    {"E3M9 returns to E3M7",                registered, 3, 9, false, 6, 135},
    {"E4M9 returns to E4M3, no par time",   retail,     4, 9, false, 2, 0},
    {"an episode past the table stays",     retail,     5, 9, false, 9, 0},
    {"MAP15 secret goes to MAP31",          commercial, 1, 15, true, 30, 210},
    {"MAP31 secret goes to MAP32",          commercial, 1, 31, true, 31, 120},
    {"MAP31 normal exit back to MAP16",     commercial, 1, 31, false, 15, 120},
    {"MAP32 back to MAP16",                 commercial, 1, 32, false, 15, 30},
    {"MAP32 secret exit is a normal one",   commercial, 1, 32, true, 15, 30},
    {"a secret exit elsewhere goes on",     commercial, 1, 5, true, 5, 90},
    {"a map past the par table",            commercial, 1, 40, false, 40, 0},
    {"map 0 reads no par time",             commercial, 1, 0, false, 0, 0},
  };
  GameMode_t saved = gamemode;
  for (const auto &c : cases) {
    gamemode = c.mode;
    EXPECT_EQ(G_NextMap(c.episode, c.map, c.secret), c.next) << c.what;
    EXPECT_EQ(G_ParTime(c.episode, c.map), c.par) << c.what;
  }
  gamemode = saved;
}

// ---------------------------------------------------------------------------
// New games and the ticker

struct GameFlowTest : GameFixture {};

TEST_F(GameFlowTest, NewGameRanges)
{
  struct {
    const char *what;
    IwadMode iwad;
    GameMode_t mode;
    int skill, episode, map;
    int want_skill, want_episode, want_map;
  } cases[] = {
    {"everything too high (registered)", MODE_REGISTERED, registered, 7, 0, 12, 4, 1, 9},
    {"a negative skill",                 MODE_REGISTERED, registered, -4, 2, 3, 0, 2, 3},
    {"episode 4 only in retail",         MODE_REGISTERED, registered, 2, 4, 1, 2, 3, 1},
    {"retail keeps episode 4",           MODE_RETAIL,     retail,     2, 4, 2, 2, 4, 2},
    {"shareware has one episode",        MODE_SHAREWARE,  shareware,  2, 3, 5, 2, 1, 5},
    {"commercial maps past 9",           MODE_COMMERCIAL, commercial, 2, 1, 12, 2, 1, 12},
    {"map 0 becomes 1",                  MODE_COMMERCIAL, commercial, 2, 1, 0, 2, 1, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    open(game_wad(c.iwad), c.mode);
    G_InitNew((skill_t)c.skill, c.episode, c.map);
    EXPECT_EQ(gameskill, c.want_skill);
    EXPECT_EQ(gameepisode, c.want_episode);
    EXPECT_EQ(gamemap, c.want_map);
    EXPECT_EQ(gamestate, GS_LEVEL);
    ASSERT_NE(players[0].mo, nullptr);
    EXPECT_EQ(players[0].health, 100);
    EXPECT_EQ(players[0].playerstate, PST_LIVE);
    TearDown();
  }
}

// Skill numbers from outside reach skill_t only as skills there are.
TEST(SkillNumbers, OutsideValuesBecomeSkills)
{
  struct { int raw; skill_t want; } cases[] = {
    {-1, sk_none},        // "-skill 0": the configured skill
    {-16, sk_baby},       // "-skill !"
    {0, sk_baby},
    {4, sk_nightmare},
    {8, sk_nightmare},    // "-skill 9"
    {255, sk_nightmare},  // a demo header's byte
  };
  for (const auto &c : cases)
    EXPECT_EQ(G_SkillOf(c.raw), c.want) << c.raw;
}

// Loading a level while the screen shows a level still wipes to it.
TEST_F(GameFlowTest, LevelLoadForcesAWipe)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  wipegamestate = GS_LEVEL;
  G_InitNew(sk_medium, 1, 2);
  EXPECT_EQ(wipegamestate, GS_FORCEWIPE);
  EXPECT_NE(wipegamestate, gamestate);
}

TEST_F(GameFlowTest, ActionsWaitForTheNextTic)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  G_DeferedInitNew(sk_hard, 1, 3);
  EXPECT_EQ(gamestate, GS_DEMOSCREEN) << "a new game starts only on the next tic";
  tic();
  EXPECT_EQ(gamestate, GS_LEVEL);
  EXPECT_EQ(gamemap, 3);
  EXPECT_EQ(gameskill, sk_hard);
  EXPECT_EQ(gameaction, ga_nothing);
  int level_tics = leveltime;
  EXPECT_EQ(level_tics, 1) << "the level's tickers ran in the same tic";

  G_ExitLevel();
  EXPECT_EQ(gamestate, GS_LEVEL) << "the exit waits for the next tic";
  tic();
  EXPECT_EQ(gamestate, GS_INTERMISSION);
  EXPECT_EQ(wminfo.last, 2);
  EXPECT_EQ(wminfo.next, 3);
  EXPECT_EQ(wminfo.partime, 120 * TICRATE);
  EXPECT_EQ(wminfo.plyr[0].in, 1);
  EXPECT_EQ(wminfo.plyr[1].in, 0);
  EXPECT_EQ(wminfo.plyr[0].stime, level_tics);
  EXPECT_FALSE(viewactive);

  // the intermission ends through G_WorldDone, and the next level loads a tic later
  skip_intermission();
  for (int i = 0; i < 3 && gamestate != GS_LEVEL; i++)
    tic();
  EXPECT_EQ(gamestate, GS_LEVEL);
  EXPECT_EQ(gamemap, 4);
  EXPECT_TRUE(viewactive);
  ASSERT_NE(players[0].mo, nullptr);
}

TEST_F(GameFlowTest, ExitsAndTheirDestinations)
{
  struct {
    const char *what;
    IwadMode iwad;
    GameMode_t mode;
    int episode, map;
    bool secret;
    gamestate_t state;   // after the tic of the exit
    int next_map;        // 1-based map loaded after the intermission; 0: none
    bool text;           // a story text comes between
  } cases[] = {
    {"E1M8 ends the episode",              MODE_REGISTERED, registered, 1, 8, false, GS_FINALE, 0, false},
    {"E1M3 secret exit to E1M9",           MODE_REGISTERED, registered, 1, 3, true, GS_INTERMISSION, 9, false},
    {"E1M9 back to E1M4",                  MODE_REGISTERED, registered, 1, 9, false, GS_INTERMISSION, 4, false},
    // the text shown before MAP31 and after MAP06 follows the intermission
    {"MAP15 secret exit to MAP31",         MODE_COMMERCIAL, commercial, 1, 15, true, GS_INTERMISSION, 31, true},
    {"no secret levels: a normal exit",    MODE_COMMERCIAL_NOSECRET, commercial, 1, 15, true, GS_INTERMISSION, 16, false},
    {"MAP06 shows the text, then MAP07",   MODE_COMMERCIAL, commercial, 1, 6, false, GS_INTERMISSION, 7, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    open(game_wad(c.iwad), c.mode);
    hasbraklevels = c.iwad == MODE_COMMERCIAL;
    G_InitNew(sk_medium, c.episode, c.map);
    tic();
    if (c.secret)
      G_SecretExitLevel();
    else
      G_ExitLevel();
    tic();
    EXPECT_EQ(gamestate, c.state);
    if (c.next_map) {
      skip_intermission();
      // the commercial text waits for a press to show it whole and one
      // more to leave
      bool text = false;
      ticcmd_t use = {};
      use.buttons = BT_USE;
      for (int i = 0; i < 20 && gamestate != GS_LEVEL; i++) {
        text |= gamestate == GS_FINALE;
        tic(i & 1 ? use : ticcmd_t());
      }
      EXPECT_EQ(text, c.text);
      EXPECT_EQ(gamestate, GS_LEVEL);
      EXPECT_EQ(gamemap, c.next_map);
    }
    TearDown();
  }
}

TEST_F(GameFlowTest, DeadSinglePlayerRestartsTheLevel)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  G_InitNew(sk_medium, 1, 2);
  tic();
  player_t *p = &players[0];
  p->killcount = 7;
  p->frags[1] = 2;
  p->weaponowned[wp_shotgun] = true;
  P_DamageMobj(p->mo, nullptr, nullptr, 10000);
  ASSERT_EQ(p->playerstate, PST_DEAD);
  for (int i = 0; i < 10; i++)
    tic();
  EXPECT_EQ(p->playerstate, PST_DEAD) << "the dead stay dead until they press use";
  ticcmd_t use = {};
  use.buttons = BT_USE;
  tic(use);
  EXPECT_EQ(p->playerstate, PST_REBORN);
  tic();
  EXPECT_EQ(gamemap, 2) << "the same level again";
  EXPECT_EQ(p->playerstate, PST_LIVE);
  EXPECT_EQ(p->health, 100);
  EXPECT_FALSE(p->weaponowned[wp_shotgun]);
  EXPECT_TRUE(p->weaponowned[wp_pistol]);
  EXPECT_EQ(p->ammo[am_clip], 50);
  EXPECT_EQ(p->readyweapon, wp_pistol);
  ASSERT_NE(p->mo, nullptr);
  EXPECT_EQ(p->mo->health, 100);
  EXPECT_EQ(leveltime, 1) << "the level started over";
}

TEST_F(GameFlowTest, RebornKeepsScoresAndCheats)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  player_t *p = &players[2];
  p->frags[0] = 3;
  p->killcount = 4;
  p->itemcount = 5;
  p->secretcount = 6;
  p->cheats = CF_GODMODE;
  p->armorpoints = 100;
  p->powers[pw_strength] = 1;
  G_PlayerReborn(2);
  EXPECT_EQ(p->frags[0], 3);
  EXPECT_EQ(p->killcount, 4);
  EXPECT_EQ(p->itemcount, 5);
  EXPECT_EQ(p->secretcount, 6);
  EXPECT_EQ(p->cheats, CF_GODMODE);
  EXPECT_EQ(p->armorpoints, 0);
  EXPECT_EQ(p->powers[pw_strength], 0);
  EXPECT_TRUE(p->usedown && p->attackdown) << "no action on the first tic";
  EXPECT_EQ(p->maxammo[am_cell], 300);
  EXPECT_EQ(p->pendingweapon, wp_pistol);
}

// Network respawn: the old body stays behind in the body queue, which
// drops the oldest body once it is full.
TEST_F(GameFlowTest, BodyQueueKeepsTheNewestBodies)
{
  struct {
    int size, deaths;
    int removed;   // bodies removed, oldest first
  } cases[] = {
    {32, 32, 0},
    {32, 33, 1},
    {2, 5, 3},
    {0, 3, 3},
    {-1, 40, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "size " << c.size << ", deaths " << c.deaths);
    open(game_wad(MODE_COMMERCIAL), commercial);
    netgame = true;
    G_InitNew(sk_medium, 1, 1);
    bodyquesize = c.size;
    std::vector<mobj_t *> bodies;
    for (int i = 0; i < c.deaths; i++) {
      mobj_t *body = players[0].mo;
      body->flags &= ~MF_SOLID;   // a corpse
      bodies.push_back(body);
      players[0].playerstate = PST_REBORN;
      G_DoReborn(0);
      ASSERT_NE(players[0].mo, body);
      EXPECT_EQ(body->player, nullptr) << "the corpse belongs to no player";
    }
    for (int i = 0; i < c.deaths; i++) {
      bool removed = bodies[i]->thinker.function != (think_t)P_MobjThinker;
      EXPECT_EQ(removed, i < c.removed) << "body " << i;
    }
    TearDown();
  }
}

TEST_F(GameFlowTest, FastMonstersComeAndGo)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  std::vector<int> tics;
  for (int i = S_SARG_RUN1; i <= S_SARG_PAIN2; i++)
    tics.push_back(states[i].tics);
  fixed_t speed = mobjinfo[MT_TROOPSHOT].speed;

  G_SetFastParms(1);
  EXPECT_EQ(mobjinfo[MT_TROOPSHOT].speed, 20 * FRACUNIT);
  for (int i = S_SARG_RUN1; i <= S_SARG_PAIN2; i++) {
    int was = tics[i - S_SARG_RUN1];
    EXPECT_EQ(states[i].tics, was == 1 ? 1 : was >> 1) << "state " << i;
  }
  G_SetFastParms(1);   // a second call changes nothing
  G_SetFastParms(0);
  EXPECT_EQ(mobjinfo[MT_TROOPSHOT].speed, speed);
  for (int i = S_SARG_RUN1; i <= S_SARG_PAIN2; i++)
    EXPECT_EQ(states[i].tics, tics[i - S_SARG_RUN1]) << "state " << i;
}

// ---------------------------------------------------------------------------
// Options block

TEST_F(GameFlowTest, OptionsBlockRoundTrip)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  rngseed = 0x12345678;
  friend_distance = 300;
  monkeys = 1;
  dogs = 2;
  comp[comp_zombie] = 5;   // any non-zero value is stored as 1
  comp[comp_telefrag] = 0;
  byte block[GAME_OPTION_SIZE + 8];
  memset(block, 0xAA, sizeof block);
  EXPECT_EQ(G_WriteOptions(block), block + GAME_OPTION_SIZE);
  EXPECT_EQ(block[GAME_OPTION_SIZE], 0xAA) << "nothing written past the block";
  EXPECT_EQ(block[10], 0x12);
  EXPECT_EQ(block[11], 0x34);
  EXPECT_EQ(block[12], 0x56);
  EXPECT_EQ(block[13], 0x78);
  EXPECT_EQ(block[18], 300 >> 8);
  EXPECT_EQ(block[19], 300 & 255);
  EXPECT_EQ(block[26 + comp_zombie], 1);

  // the fixture builder writes the same layout
  DemoOptions o;
  o.rngseed = 0x12345678;
  o.friend_distance = 300;
  o.monkeys = 1;
  o.dogs = 2;
  o.monster_avoid_hazards = monster_avoid_hazards;
  o.monster_friction = monster_friction;
  o.help_friends = help_friends;
  o.dog_jumping = dog_jumping;
  o.demo_insurance = demo_insurance;
  for (int i = 0; i < 32; i++)
    o.comp[i] = comp[i] != 0;
  Bytes fixture = make_options_block(o);
  EXPECT_EQ(Bytes(block, block + GAME_OPTION_SIZE), fixture);

  rngseed = 0;
  friend_distance = monkeys = dogs = 0;
  comp[comp_zombie] = 0;
  demo_version = 203;
  EXPECT_EQ(G_ReadOptions(block), block + GAME_OPTION_SIZE);
  EXPECT_EQ(rngseed, 0x12345678u);
  EXPECT_EQ(friend_distance, 300);
  EXPECT_EQ(monkeys, 1);
  EXPECT_EQ(dogs, 2);
  EXPECT_EQ(comp[comp_zombie], 1);

  // an older version takes only the first part and its own rules
  demo_version = 202;
  compatibility = 1;
  EXPECT_EQ(G_ReadOptions(block), block + GAME_OPTION_SIZE);
  EXPECT_EQ(dogs, 0);
  EXPECT_EQ(monkeys, 0);
  EXPECT_EQ(comp[comp_telefrag], 1);
  EXPECT_EQ(monster_infighting, 1);
}

TEST_F(GameFlowTest, DogCountFromTheCommandLine)
{
  struct {
    std::vector<std::string> args;
    int want;
  } cases[] = {
    {{}, 2},                      // the setting
    {{"-dogs", "3"}, 3},
    {{"-dog"}, 1},                // last word: one dog
    {{"-dogs", "-fast"}, 0},      // atoi of the next option
  };
  for (const auto &c : cases) {
    set_args(c.args);
    default_dogs = 2;
    EXPECT_EQ(G_HelperDogCount(), c.want);
  }
  default_dogs = 0;
  set_args({});
}

// ---------------------------------------------------------------------------
// Tic commands from the input state

struct TiccmdTest : GameFixture {
  void SetUp() override
  {
    set_args({});
    // the built-in bindings
    for (default_t *dp = defaults; dp->name; dp++)
      if (!dp->isstr && dp->location.i)
        *dp->location.i = dp->defaultvalue.i;
    memset(gamekeydown, 0, sizeof gamekeydown);
    memset(players, 0, sizeof players);
    gamestate = GS_LEVEL;
    gameaction = ga_nothing;
    demoplayback = false;
    autorun = 0;
    ticdup = 1;
    gamemode = commercial;
    forwardmove[0] = 25;
    forwardmove[1] = 50;
    sidemove[0] = 24;
    sidemove[1] = 40;
    // settle the double-click counters
    for (int i = 0; i < 30; i++)
      build();
  }
  static void event(evtype_t type, int data1, int data2 = 0, int data3 = 0)
  {
    event_t ev = {type, data1, data2, data3};
    G_Responder(&ev);
  }
  static ticcmd_t build()
  {
    ticcmd_t cmd;
    memset(&cmd, 0x55, sizeof cmd);
    G_BuildTiccmd(&cmd);
    return cmd;
  }
};

TEST_F(TiccmdTest, TurnStartsSlow)
{
  struct {
    bool run;
    int after;   // turn after the slow tics
  } cases[] = {{false, 640}, {true, 1280}};
  for (const auto &c : cases) {
    event(ev_keydown, key_left);
    if (c.run)
      event(ev_keydown, key_speed);
    for (int t = 0; t < 9; t++)
      EXPECT_EQ(build().angleturn, t < 5 ? 320 : c.after) << "tic " << t;
    event(ev_keyup, key_left);
    event(ev_keyup, key_speed);
    EXPECT_EQ(build().angleturn, 0);
  }
}

TEST_F(TiccmdTest, MovesStayInARecordsRange)
{
  struct {
    int turbo;           // percent
    int key;
    int forward, side;
  } cases[] = {
    {100, KEYD_UPARROW, 25, 0},
    {100, KEYD_DOWNARROW, -25, 0},
    {400, KEYD_UPARROW, 100, 0},
    {400, KEYD_DOWNARROW, -100, 0},
    {400, '.', 0, 96},
  };
  for (const auto &c : cases) {
    forwardmove[0] = 25 * c.turbo / 100;
    forwardmove[1] = 50 * c.turbo / 100;
    sidemove[0] = 24 * c.turbo / 100;
    sidemove[1] = 40 * c.turbo / 100;
    event(ev_keydown, c.key);
    ticcmd_t cmd = build();
    EXPECT_EQ(cmd.forwardmove, c.forward) << c.turbo << "% key " << c.key;
    EXPECT_EQ(cmd.sidemove, c.side) << c.turbo << "% key " << c.key;
    event(ev_keyup, c.key);
  }
  // running at -turbo 400 asks for 200: the command holds at most 127
  // (and never -128, which a demo would read as its end)
  forwardmove[1] = 200;
  autorun = 1;
  event(ev_keydown, KEYD_DOWNARROW);
  EXPECT_EQ(build().forwardmove, -127);
  event(ev_keyup, KEYD_DOWNARROW);
  event(ev_keydown, KEYD_UPARROW);
  EXPECT_EQ(build().forwardmove, 127);
  event(ev_keyup, KEYD_UPARROW);
  autorun = 0;
}

TEST_F(TiccmdTest, ButtonsAndSpecialCommands)
{
  event(ev_keydown, key_fire);
  event(ev_keydown, key_use);
  ticcmd_t cmd = build();
  EXPECT_EQ(cmd.buttons, BT_ATTACK | BT_USE);
  EXPECT_EQ(cmd.chatchar, 0);

  // a pause request replaces every other button of the tic
  event(ev_keydown, key_pause);
  cmd = build();
  EXPECT_EQ(cmd.buttons, BT_SPECIAL | BTS_PAUSE);
  EXPECT_EQ(build().buttons, BT_ATTACK | BT_USE) << "the pause is sent once";
  event(ev_keyup, key_fire);
  event(ev_keyup, key_use);

  // a save request carries the slot
  savegameslot = 5;
  sendsave = true;
  cmd = build();
  EXPECT_EQ(cmd.buttons, BT_SPECIAL | BTS_SAVEGAME | (5 << BTS_SAVESHIFT));
  EXPECT_FALSE(sendsave);
}

TEST_F(TiccmdTest, WeaponKeys)
{
  struct {
    GameMode_t mode;
    int key;
    bool own_chainsaw, own_ssg;
    int want;   // weapon number, or -1 for no change
  } cases[] = {
    {commercial, '3', false, false, wp_shotgun},
    {commercial, '9', false, true, wp_supershotgun},
    {registered, '9', false, true, -1},
    {commercial, '1', true, false, wp_chainsaw},   // the one key serves both
    {commercial, '1', false, false, wp_fist},
    {commercial, '3', false, true, wp_supershotgun},
    {commercial, '5', false, false, wp_missile},
  };
  for (const auto &c : cases) {
    gamemode = c.mode;
    players[0].weaponowned[wp_chainsaw] = c.own_chainsaw;
    players[0].weaponowned[wp_supershotgun] = c.own_ssg;
    players[0].readyweapon = wp_pistol;
    event(ev_keydown, c.key);
    ticcmd_t cmd = build();
    event(ev_keyup, c.key);
    if (c.want < 0)
      EXPECT_FALSE(cmd.buttons & BT_CHANGE) << "key " << (char)c.key;
    else {
      EXPECT_TRUE(cmd.buttons & BT_CHANGE) << "key " << (char)c.key;
      EXPECT_EQ((cmd.buttons & BT_WEAPONMASK) >> BT_WEAPONSHIFT, c.want) << "key " << (char)c.key;
    }
  }
}

TEST_F(TiccmdTest, MouseDoubleClickUses)
{
  int forward_button = 1 << mouseb_forward;
  // press, release, press within 20 tics: one use
  std::vector<int> pattern = {1, 1, 1, 0, 0, 0, 1, 1, 0, 0};
  int uses = 0;
  for (int held : pattern) {
    event(ev_mouse, held ? forward_button : 0);
    ticcmd_t cmd = build();
    if (cmd.buttons & BT_USE)
      uses++;
    if (held) {
      EXPECT_EQ(cmd.forwardmove, 25);
    }
  }
  EXPECT_EQ(uses, 1);

  // presses too far apart send none
  uses = 0;
  for (int i = 0; i < 30; i++)
    build();
  std::vector<int> slow = {1, 1, 0};
  slow.resize(30, 0);
  slow.push_back(1);
  slow.push_back(0);
  for (int held : slow) {
    event(ev_mouse, held ? forward_button : 0);
    if (build().buttons & BT_USE)
      uses++;
  }
  EXPECT_EQ(uses, 0);
}

TEST_F(TiccmdTest, TitleScreenKeysAndPause)
{
  gamestate = GS_DEMOSCREEN;
  event_t key = {ev_keydown, 'a', 0, 0};
  event_t up = {ev_keyup, 'a', 0, 0};
  EXPECT_TRUE(G_Responder(&key)) << "a key on the title screen opens the menu";
  EXPECT_FALSE(G_Responder(&up));
  event_t pause = {ev_keydown, key_pause, 0, 0};
  paused = 0;
  EXPECT_TRUE(G_Responder(&pause));
  EXPECT_EQ(paused, 2);
  EXPECT_TRUE(G_Responder(&pause));
  EXPECT_EQ(paused, 0);
  EXPECT_FALSE(gamekeydown['a']) << "title-screen keys are not game keys";
}

// Deathmatch: every player appears on one of the deathmatch starts; a map
// with fewer than four of them cannot be played so.
TEST_F(GameFlowTest, DeathmatchStarts)
{
  Wad wad = game_wad(MODE_COMMERCIAL);
  Level few = single_room();
  few.things.push_back({64, 64, 0, 11, 7});   // one deathmatch start only
  wad.append(map_pwad("MAP02", few));
  open(wad, commercial);
  netgame = true;
  deathmatch = 1;
  for (int i = 0; i < MAXPLAYERS; i++)
    playeringame[i] = true;
  G_InitNew(sk_medium, 1, 1);
  for (int i = 0; i < MAXPLAYERS; i++) {
    ASSERT_NE(players[i].mo, nullptr) << "player " << i + 1;
    // start_room puts its deathmatch starts on the row y = 384
    EXPECT_EQ(players[i].mo->y, 384 * FRACUNIT) << "player " << i + 1;
    for (int j = 0; j < i; j++)
      EXPECT_FALSE(players[i].mo->x == players[j].mo->x) << "players " << j + 1 << " and " << i + 1;
    EXPECT_TRUE(players[i].cards[it_redskull]) << "deathmatch players hold every key";
  }
  EXPECT_EXIT(G_InitNew(sk_medium, 1, 2), testing::ExitedWithCode(255),
              "Only 1 deathmatch spots, 4 required");
}

TEST_F(GameFlowTest, SpyKeyStepsThroughThePlayers)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  for (default_t *dp = defaults; dp->name; dp++)
    if (!dp->isstr && dp->location.i == &key_spy)
      key_spy = dp->defaultvalue.i;
  netgame = true;
  playeringame[2] = true;
  G_InitNew(sk_medium, 1, 1);
  event_t down = {ev_keydown, key_spy, 0, 0};
  event_t up = {ev_keyup, key_spy, 0, 0};
  int seen[] = {2, 0, 2};
  for (int want : seen) {
    EXPECT_TRUE(G_Responder(&down));
    EXPECT_EQ(displayplayer, want);
    EXPECT_TRUE(G_Responder(&down)) << "held: no further step";
    EXPECT_EQ(displayplayer, want);
    G_Responder(&up);
  }
  playeringame[2] = false;
}

// A pause command acts once, on the tic that takes it, even when the menu
// then stops the taking of commands.
TEST_F(GameFlowTest, PauseCommandActsOnce)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  G_InitNew(sk_medium, 1, 1);
  ticcmd_t pause = {};
  pause.buttons = BT_SPECIAL | BTS_PAUSE;
  tic(pause);
  EXPECT_EQ(paused, 1);
  int level_tics = leveltime;
  menuactive = true;   // single play: the menu stops the game
  for (int i = 0; i < 5; i++)
    tic();
  EXPECT_EQ(paused, 1) << "the pause did not toggle again";
  EXPECT_EQ(leveltime, level_tics);
  menuactive = false;
  tic(pause);
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(leveltime, level_tics + 1) << "the game goes on in the same tic";
}

// In a network game each command carries the check value its sender had
// for that tic; a difference after the first tics is fatal. Forward speeds
// above the run speed are announced.
TEST_F(GameFlowTest, NetworkCommandChecks)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  netgame = true;
  // with messages off the HUD leaves the announcement in place to be read
  const int saved_show = showMessages;
  showMessages = 0;
  G_InitNew(sk_medium, 1, 1);
  // the announcement goes round the players every 32 tics: player 1 at 128
  for (int t = 0; t < 140; t++) {
    ticcmd_t cmd = {};
    cmd.consistancy = consistancy[0][(gametic / ticdup) % BACKUPTICS];
    if (t == 96 || t == 128)
      cmd.forwardmove = 60;
    players[0].message = nullptr;
    tic(cmd);
    if (t == 96) {
      EXPECT_EQ(players[0].message, nullptr) << "tic 96 is player 4's";
    }
    if (t == 128) {
      ASSERT_NE(players[0].message, nullptr);
      EXPECT_STREQ(players[0].message, "Green is turbo!");
    }
  }
  ticcmd_t bad = {};
  bad.consistancy = (int16_t)(consistancy[0][(gametic / ticdup) % BACKUPTICS] + 1);
  EXPECT_EXIT(tic(bad), testing::ExitedWithCode(255),
              "consistency failure \\(-?[0-9]+ should be -?[0-9]+\\)");
  netgame = false;
  showMessages = saved_show;
}
