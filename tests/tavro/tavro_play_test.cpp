// Tavro's play rules over small fixture levels: sector lights that never
// change, lifts at the ordinary speeds whatever the beta flag holds, the
// walk-over projectiles, map starts without dogs, the editor numbers Tavro
// lacks, a monster that keeps to its ledge, the pickups, the chaingun and
// plasma shots, aimed player missiles, the teleport freeze and the view's
// colormap.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <d_items.h>
#include <d_player.h>
#include <d_texts.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_random.h>
#include <p_action.h>
#include <p_inter.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <p_spec.h>
#include <p_tick.h>
#include <p_user.h>
#include <r_data.h>
#include <r_sky.h>
#include <r_state.h>
#include "level_load.h"
#include "mover_level.h"
#include "player_level.h"
#include "vornfix.h"

using namespace movers;

namespace {

// ---------------------------------------------------------------------------
// Lights

struct TavroLightTest : MoverTest {};

// Every sector light type keeps the map's level for a whole level's worth
// of tics, starts no thinker and draws no random number; type 4 still
// hurts through the damage bits it is given.
TEST_F(TavroLightTest, SectorLightsNeverChange)
{
  struct Case {
    int type;
    int special_after;   // the sector's special once the level has started
  } cases[] = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4 | (3 << DAMAGE_SHIFT)}, {8, 8}, {12, 12}, {13, 13}, {17, 17},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.type);
    fresh();
    std::vector<vornfix::SectorDef> rooms = {room(0, 128, 0, 100), room(0, 128, 0, 200),
                                             room(0, 128, 0, 120)};
    rooms[1].special = c.type;
    M_ClearRandom();
    load_movers(room_row(rooms));
    rng_t before = rng;
    EXPECT_EQ(sectors[1].special, c.special_after);
    for (think_t t : {reinterpret_cast<think_t>(T_LightFlash), reinterpret_cast<think_t>(T_StrobeFlash),
                      reinterpret_cast<think_t>(T_Glow), reinterpret_cast<think_t>(T_FireFlicker)})
      EXPECT_EQ(count_thinkers(t), 0);
    for (int tic = 0; tic < 35 * 60; tic++) {
      run(1);
      ASSERT_EQ(sectors[1].lightlevel, 200) << "tic " << tic;
    }
    EXPECT_EQ(memcmp(&rng, &before, sizeof rng), 0);
  }
}

// A light thinker a savegame brings back runs and changes nothing; the
// line actions report success and leave every light alone.
TEST_F(TavroLightTest, RestoredThinkersAndLightLinesChangeNothing)
{
  load_movers(room_row({room(0, 128, 0, 100), room(0, 128, 5, 150), room(0, 128, 0, 220)}));
  lightflash_t flash = {};
  flash.sector = &sectors[1];
  flash.count = 1;
  flash.maxlight = 150;
  flash.minlight = 100;
  strobe_t strobe = {};
  strobe.sector = &sectors[1];
  strobe.count = 1;
  strobe.minlight = 100;
  strobe.maxlight = 150;
  glow_t glow = {};
  glow.sector = &sectors[1];
  glow.minlight = 100;
  glow.maxlight = 150;
  glow.direction = -1;
  fireflicker_t flick = {};
  flick.sector = &sectors[1];
  flick.count = 1;
  flick.maxlight = 150;
  flick.minlight = 100;
  rng_t before = rng;
  for (int i = 0; i < 50; i++) {
    T_LightFlash(&flash);
    T_StrobeFlash(&strobe);
    T_Glow(&glow);
    T_FireFlicker(&flick);
  }
  EXPECT_EQ(sectors[1].lightlevel, 150);
  EXPECT_EQ(EV_LightTurnOn(tagged(5), 0), 1);
  EXPECT_EQ(EV_LightTurnOn(tagged(5), 255), 1);
  EXPECT_EQ(EV_TurnTagLightsOff(tagged(5)), 1);
  EXPECT_EQ(EV_StartLightStrobing(tagged(5)), 1);
  EXPECT_EQ(EV_LightTurnOnFraction(tagged(5), FRACUNIT / 2), 1);
  run(100);
  EXPECT_EQ(sectors[1].lightlevel, 150);
  EXPECT_EQ(sectors[0].lightlevel, 100);
  EXPECT_EQ(sectors[2].lightlevel, 220);
  EXPECT_EQ(memcmp(&rng, &before, sizeof rng), 0);
}

// A tagged manual door opens and closes as anywhere, and the tagged
// sectors keep their light all the while.
TEST_F(TavroLightTest, TaggedDoorLeavesTheLightAlone)
{
  vornfix::Level lv = vornfix::door_rooms();
  lv.sectors[0].light = 200;
  lv.sectors[1].light = 100;
  lv.sectors[1].tag = 7;
  lv.sectors[2].light = 100;
  for (size_t l = 0; l < lv.lines.size(); l++)
    if (lv.lines[l].special == 1)
      lv.lines[l].tag = 7;
  load_movers(lv, true);
  line_t *face = nullptr;
  for (int i = 0; i < numlines; i++)
    if (lines[i].backsector == &sectors[1] && lines[i].frontsector == &sectors[0])
      face = &lines[i];
  ASSERT_NE(face, nullptr);
  EXPECT_EQ(EV_VerticalDoor(face, players[0].mo), 1);
  int highest = 0, tics = 0;
  while (sectors[1].ceilingdata && tics < 1000) {
    run(1);
    tics++;
    highest = std::max(highest, ch(1));
    ASSERT_EQ(sectors[1].lightlevel, 100) << "tic " << tics;
  }
  EXPECT_EQ(highest, 124);   // open: 4 below the lowest neighbouring ceiling
  EXPECT_EQ(tics, 62 + 1 + 150 + 63);   // up, wait, down as anywhere
  EXPECT_EQ(ch(1), 0);
}

// ---------------------------------------------------------------------------
// Lifts, timed per tic

struct TavroLiftTest : MoverTest {
  static plat_t *plat(int s) { return static_cast<plat_t *>(sectors[s].floordata); }
};

// Each plat type at its speed, tic by tic, with the beta flag off and on:
// Tavro has no beta speeds.
TEST_F(TavroLiftTest, PlatsMoveAtTheOrdinarySpeeds)
{
  struct Case {
    const char *name;
    plattype_e type;
    fixed_t speed;
    int direction;     // of the first move
  } cases[] = {
    {"perpetual raise",             perpetualRaise,          FRACUNIT,     0},
    {"down, wait, up, stay",        downWaitUpStay,          4 * FRACUNIT, -1},
    {"raise and change",            raiseAndChange,          FRACUNIT / 2, 1},
    {"raise to nearest and change", raiseToNearestAndChange, FRACUNIT / 2, 1},
    {"blazing down, wait, up, stay", blazeDWUS,              8 * FRACUNIT, -1},
    {"toggle up and down",          toggleUpDn,              FRACUNIT,     0},
  };
  for (const Case &c : cases)
    for (bool beta : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (beta ? " with the beta flag" : ""));
      fresh();
      beta_emulation = beta;
      // sector 1 at 64 between floors 0 and 96
      load_movers(room_row({room(0, 128), room(64, 200, 5), room(96, 200)}));
      ASSERT_EQ(EV_DoPlat(tagged(5, 2), c.type, 24), 1);
      ASSERT_NE(plat(1), nullptr);
      EXPECT_EQ(plat(1)->speed, c.speed);
      if (c.direction) {
        fixed_t h = sectors[1].floorheight;
        for (int tic = 1; tic <= 4; tic++) {
          run(1);
          EXPECT_EQ(sectors[1].floorheight, h + c.direction * tic * c.speed) << "tic " << tic;
        }
      }
    }
  beta_emulation = false;
}

// A generalized lift moves 2, 4, 8 or 16 units a tic by its speed bits,
// with the beta flag off and on.
TEST_F(TavroLiftTest, GeneralizedLiftSpeedBits)
{
  const int base = 0x3400 | 0x0001;   // a walk-over lift, lowest-floor target, wait 1 s
  for (int bits = 0; bits < 4; bits++)
    for (bool beta : {false, true}) {
      SCOPED_TRACE(testing::Message() << "speed bits " << bits << (beta ? " beta" : ""));
      fresh();
      beta_emulation = beta;
      load_movers(room_row({room(0, 128), room(128, 200, 5), room(96, 200)}));
      line_t *line = tagged(5);
      line->special = (int16_t)(base | (bits << 3));
      ASSERT_EQ(EV_DoGenLift(line), 1);
      fixed_t speed = (2 * FRACUNIT) << bits;
      EXPECT_EQ(plat(1)->speed, speed);
      run(1);
      EXPECT_EQ(sectors[1].floorheight, 128 * FRACUNIT - speed);
      run(1);
      EXPECT_EQ(sectors[1].floorheight, 128 * FRACUNIT - 2 * speed);
    }
  beta_emulation = false;
}

// ---------------------------------------------------------------------------
// Levels with a player

// A thing per case on a level with the player.
struct TavroPlayTest : PlayerLevelTest {
  void TearDown() override
  {
    beta_emulation = false;
    classic_bfg = 0;
    netgame = false;
    deathmatch = 0;
    PlayerLevelTest::TearDown();
  }
};

// A room 1024 x 512 with the player at (256, 256) facing east.
vornfix::Level room_with(int dist = 0, int type = 3004, int options = 7)
{
  vornfix::MapBuilder m;
  m.rect(0, 0, 1024, 512);
  m.thing(256, 256, 1);
  if (dist > 0)
    m.thing(256 + dist, 256, type, 180, options);
  return m.build();
}

// Starts of players 2 to 4 in a single-player game stay empty, and so do
// the starts of absent players in a cooperative game; in a deathmatch
// game map loading spawns nobody at a player start.
TEST_F(TavroPlayTest, StartsOfAbsentPlayersStayEmpty)
{
  struct Case {
    const char *what;
    bool net;
    int deathmatch;
    std::vector<bool> in_game;
    int bodies;      // map objects of any kind
    int at_starts;   // players standing on a player start
  } cases[] = {
    {"single player",            false, 0, {true, false, false, false}, 1, 1},
    {"cooperative, two of four", true,  0, {true, false, true, false},  2, 2},
    // the two players enter at deathmatch starts, after the map is loaded
    {"deathmatch",               true,  1, {true, true, false, false},  2, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    vornfix::MapBuilder m;
    m.rect(0, 0, 1024, 512);
    for (int i = 0; i < 4; i++)
      m.thing(128 + 200 * i, 256, 1 + i);
    for (int i = 0; i < 4; i++)
      m.thing(100 + 200 * i, 100, 11);
    levelload::reset_game(sk_medium);
    netgame = c.net;
    deathmatch = c.deathmatch;
    for (int i = 0; i < 4; i++) {
      playeringame[i] = c.in_game[i];
      players[i].playerstate = PST_LIVE;
    }
    // the dog settings of the shared engine have no say here
    dogs = 3;
    levelload::open_wad(vornfix::map_pwad("MAP01", m.build()));
    skyflatnum = R_FlatNumForName("F_SKY1");
    P_SetupLevel(1, 1, 0, sk_medium);
    int bodies = 0, at_starts = 0;
    for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
      if (th->function == reinterpret_cast<think_t>(P_MobjThinker)) {
        bodies++;
        mobj_t *body = reinterpret_cast<mobj_t *>(th);
        for (int i = 0; i < 4; i++)
          if (body->x == (128 + 200 * i) * FRACUNIT && body->y == 256 * FRACUNIT)
            at_starts++;
      }
    EXPECT_EQ(bodies, c.bodies);
    EXPECT_EQ((int)levelload::objects_of(MT_PLAYER).size(), c.bodies);
    EXPECT_EQ(at_starts, c.at_starts);
    for (int i = 0; i < 4; i++)
      EXPECT_EQ(players[i].mo != nullptr, c.in_game[i]) << "player " << i + 1;
    dogs = 0;
  }
}

// Editor numbers no Tavro type carries, the shared engine's dog and beta
// items among them, look up to 139 and are reported, spawning nothing.
TEST_F(TavroPlayTest, UnknownEditorNumbers)
{
  struct Case {
    int ednum;
    int type;
  } cases[] = {
    {888, 139}, {2016, 139}, {2017, 139}, {139, 139}, {12345, 139}, {-1, 139},
    {3004, MT_POSSESSED}, {5001, MT_PUSH}, {5002, MT_PULL}, {2035, MT_BARREL},
  };
  for (const Case &c : cases)
    EXPECT_EQ(P_LookupVornednum(c.ednum), c.type) << c.ednum;
  // every number of every bucket: only the types' own numbers are found
  for (int n = 0; n < 20000; n++) {
    int t = P_LookupVornednum(n);
    if (t != NUMMOBJTYPES) {
      ASSERT_EQ(mobjinfo[t].vornednum, n);
    }
  }
  for (int ednum : {888, 2016, 2017}) {
    SCOPED_TRACE(ednum);
    SetUp();
    // the warning is shown to the player as the console player's message
    players[consoleplayer].message = nullptr;
    load(room_with(100, ednum));
    std::string out = players[consoleplayer].message ? players[consoleplayer].message : "";
    EXPECT_EQ(out, "Unknown Thing type " + std::to_string(ednum) + " at (356, 256)");
    int things = 0;
    for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
      if (th->function == reinterpret_cast<think_t>(P_MobjThinker))
        things++;
    EXPECT_EQ(things, 0);   // no player is in the game, and nothing else spawns
  }
}

// A monster on a ledge 64 units above its target never steps off it, the
// friendly one included, however long it chases.
TEST_F(TavroPlayTest, MonstersKeepToTheirLedge)
{
  for (bool friendly : {false, true}) {
    SCOPED_TRACE(friendly ? "friend" : "enemy");
    SetUp();
    vornfix::MapBuilder m;
    m.rect(0, 0, 512, 512);
    vornfix::SectorDef ledge;
    ledge.floor = 64;
    ledge.ceiling = 128;
    m.rect(512, 0, 768, 512, ledge);
    m.thing(300, 256, 1);
    m.thing(540, 256, 3004, 180, 7);
    start(m.build());
    mobj_t *zombie = find_type(MT_POSSESSED);
    ASSERT_NE(zombie, nullptr);
    mobj_t *target = mo;
    if (friendly) {
      // a friend chasing a monster below it
      zombie->flags |= MF_FRIEND;
      target = P_SpawnMobj(300 * FRACUNIT, 100 * FRACUNIT, ONFLOORZ, MT_TROOP);
    }
    P_SetTarget(&zombie->target, target);
    P_SetMobjState(zombie, zombie->info->seestate);
    p->cheats |= CF_GODMODE;
    for (int tic = 0; tic < 35 * 20; tic++) {
      tick(command());
      ASSERT_EQ(zombie->floorz, 64 * FRACUNIT) << "tic " << tic;
      if (target->health <= 0)
        break;
    }
  }
}

// ---------------------------------------------------------------------------
// Walk-over lines

// A lift line (88, which monsters may cross) crossed by objects without a
// player: the projectiles of types 16 and 31 to 35 never trigger it; a
// monster and projectiles of other types (the spider's plasma, the
// tracer) do.
TEST_F(TavroPlayTest, ProjectilesTriggerNoWalkOverLine)
{
  struct Case {
    int type;
    bool triggers;
  } cases[] = {
    {16, false}, {31, false}, {32, false}, {MT_ROCKET, false}, {MT_PLASMA, false}, {MT_BFG, false},
    {MT_POSSESSED, true}, {MT_ARACHPLAZ, true}, {MT_TRACER, true},
  };
  EXPECT_EQ(MT_ROCKET, 33);
  EXPECT_EQ(MT_PLASMA, 34);
  EXPECT_EQ(MT_BFG, 35);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.type);
    SetUp();
    vornfix::MapBuilder m;
    m.rect(0, 0, 512, 512);
    vornfix::SectorDef lift;
    lift.floor = 64;
    lift.tag = 5;
    m.rect(512, 0, 768, 512, lift);
    m.thing(128, 256, 1);
    start(m.build());
    mobj_t *thing = P_SpawnMobj(300 * FRACUNIT, 256 * FRACUNIT, 32 * FRACUNIT, (mobjtype_t)c.type);
    line_t line = {};
    line.special = 88;
    line.tag = 5;
    line.sidenum[0] = line.sidenum[1] = -1;
    P_CrossSpecialLine(&line, 0, thing);
    EXPECT_EQ(sectors[1].floordata != nullptr, c.triggers);
    EXPECT_EQ(line.special, 88);
  }
}

// ---------------------------------------------------------------------------
// Pickups

mobjtype_t ItemType(spritenum_t sprite)
{
  for (int t = 0; t < NUMMOBJTYPES; t++)
    if ((mobjinfo[t].flags & MF_SPECIAL) && states[mobjinfo[t].spawnstate].sprite == sprite)
      return static_cast<mobjtype_t>(t);
  ADD_FAILURE() << "no pickup shows sprite " << sprite;
  return MT_CLIP;
}

// The pickups whose shared form depends on the beta or the old BFG, with
// those flags set and clear: Tavro always takes the ordinary branch.
TEST_F(TavroPlayTest, PickupsTakeTheOrdinaryForms)
{
  struct Case {
    const char *what;
    spritenum_t sprite;
    std::function<void(player_t *)> before;
    const char *const *message;
    std::function<void(const player_t *)> after;
  } cases[] = {
    {"health bonus at 199", SPR_BON1, [](player_t *q) { q->health = q->mo->health = 199; },
     &s_GOTHTHBONUS, [](const player_t *q) { EXPECT_EQ(q->health, 200); }},
    {"health bonus at 200", SPR_BON1, [](player_t *q) { q->health = q->mo->health = 200; },
     &s_GOTHTHBONUS, [](const player_t *q) { EXPECT_EQ(q->health, 200); }},
    {"armour bonus without armour", SPR_BON2, [](player_t *q) { q->armorpoints = 0; q->armortype = 0; },
     &s_GOTARMBONUS, [](const player_t *q) {
       EXPECT_EQ(q->armorpoints, 1);
       EXPECT_EQ(q->armortype, green_armor_class);
     }},
    {"armour bonus at the most", SPR_BON2, [](player_t *q) { q->armorpoints = max_armor; q->armortype = 2; },
     &s_GOTARMBONUS, [](const player_t *q) {
       EXPECT_EQ(q->armorpoints, max_armor);
       EXPECT_EQ(q->armortype, 2);
     }},
    {"berserk with the pistol", SPR_PSTR, [](player_t *q) { q->readyweapon = wp_pistol; },
     &s_GOTBERSERK, [](const player_t *q) { EXPECT_EQ(q->pendingweapon, wp_fist); }},
    {"berserk with the shotgun", SPR_PSTR, [](player_t *q) {
       q->weaponowned[wp_shotgun] = true;
       q->readyweapon = wp_shotgun;
     }, &s_GOTBERSERK, [](const player_t *q) { EXPECT_EQ(q->pendingweapon, wp_fist); }},
    {"berserk with the fist", SPR_PSTR, [](player_t *q) { q->readyweapon = wp_fist; },
     &s_GOTBERSERK, [](const player_t *q) { EXPECT_EQ(q->pendingweapon, wp_nochange); }},
    {"radiation suit", SPR_SUIT, nullptr, &s_GOTSUIT,
     [](const player_t *q) { EXPECT_EQ(q->powers[pw_ironfeet], IRONTICS); }},
    {"radiation suit held for ever", SPR_SUIT, [](player_t *q) { q->powers[pw_ironfeet] = -1; },
     &s_GOTSUIT, [](const player_t *q) { EXPECT_EQ(q->powers[pw_ironfeet], -1); }},
    {"light amplification", SPR_PVIS, nullptr, &s_GOTVISOR,
     [](const player_t *q) { EXPECT_EQ(q->powers[pw_infrared], INFRATICS); }},
    {"BFG", SPR_BFUG, nullptr, &s_GOTBFG9000,
     [](const player_t *q) { EXPECT_TRUE(q->weaponowned[wp_bfg]); }},
  };
  EXPECT_EQ(IRONTICS, 2100);
  EXPECT_EQ(INFRATICS, 4200);
  for (const Case &c : cases)
    for (bool flags : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (flags ? " with the beta and old-BFG flags" : ""));
      SetUp();
      start(room_with());
      beta_emulation = flags;
      classic_bfg = flags;
      p->health = p->mo->health = 100;
      p->readyweapon = wp_pistol;
      p->pendingweapon = wp_nochange;
      if (c.before)
        c.before(p);
      mobj_t *item = P_SpawnMobj(mo->x, mo->y, ONFLOORZ, ItemType(c.sprite));
      int items = p->itemcount;
      bool counts = (item->flags & MF_COUNTITEM) != 0;
      P_TouchSpecialThing(item, mo);
      EXPECT_EQ(item->thinker.function, reinterpret_cast<think_t>(P_RemoveThinkerDelayed));
      EXPECT_EQ(p->message, *c.message);
      EXPECT_EQ(p->bonuscount, BONUSADD);
      EXPECT_EQ(p->itemcount, items + (counts ? 1 : 0));
      EXPECT_EQ(p->mo->health, p->health);
      c.after(p);
    }
}

// ---------------------------------------------------------------------------
// Weapons

// The chaingun's flash follows its firing frame: 55 for state 52, 56 for
// 53, with the beta flag off and on, and the weapon stays where it is.
TEST_F(TavroPlayTest, ChaingunFlashesAlternate)
{
  for (bool beta : {false, true}) {
    SCOPED_TRACE(beta);
    SetUp();
    start(room_with());
    beta_emulation = beta;
    screenblocks = 11;
    p->weaponowned[wp_chaingun] = true;
    p->readyweapon = wp_chaingun;
    p->ammo[am_clip] = 10;
    EXPECT_EQ(weaponinfo[wp_chaingun].flashstate, 55);
    for (int i = 0; i < 4; i++) {
      int state = 52 + (i & 1);
      p->psprites[ps_weapon].state = &states[state];
      p->psprites[ps_weapon].sy = WEAPONTOP;
      A_FireCGun(p, &p->psprites[ps_weapon]);
      EXPECT_EQ(p->psprites[ps_flash].state, &states[55 + (i & 1)]) << i;
      EXPECT_EQ(p->psprites[ps_weapon].sy, WEAPONTOP);
    }
    EXPECT_EQ(p->ammo[am_clip], 6);
    screenblocks = 10;
  }
}

// The plasma rifle fires type 34 on every shot, and a player's missiles
// are aimed at a target above or below, with the beta flag off and on and
// autoaim off; with nothing to aim at they fly level.
TEST_F(TavroPlayTest, PlasmaAndAimedMissiles)
{
  struct Case {
    const char *what;
    int target_z;      // height of the target's floor; -1 no target
  } cases[] = {
    {"target on a platform", 96},
    {"no target", -1},
  };
  for (const Case &c : cases)
    for (bool beta : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.what << (beta ? " beta" : ""));
      SetUp();
      vornfix::MapBuilder m;
      m.rect(0, 0, 640, 512);
      if (c.target_z >= 0) {
        // a raised floor beyond x 640 with a zombie on it
        vornfix::SectorDef high;
        high.floor = c.target_z;
        high.ceiling = 256;
        m.rect(640, 0, 1024, 512, high);
        m.thing(700, 256, 3004, 180, 7);
      }
      m.thing(256, 256, 1);
      vornfix::Level lv = m.build();
      start(lv);
      beta_emulation = beta;
      autoaim = 0;
      p->weaponowned[wp_plasma] = true;
      p->readyweapon = wp_plasma;
      p->ammo[am_cell] = 20;
      for (int shot = 0; shot < 4; shot++) {
        int before = (int)levelload::objects_of(MT_PLASMA).size();
        A_FirePlasma(p, &p->psprites[ps_weapon]);
        std::vector<mobj_t *> balls = levelload::objects_of(MT_PLASMA);
        ASSERT_EQ((int)balls.size(), before + 1) << shot;
        mobj_t *ball = balls.back();
        EXPECT_EQ(ball->type, 34);
        if (c.target_z >= 0)
          EXPECT_GT(ball->momz, 0);
        else
          EXPECT_EQ(ball->momz, 0);
      }
      EXPECT_EQ(p->ammo[am_cell], 16);
    }
}

// A player who teleports stands still for 18 tics, with the beta flag
// off and on.
TEST_F(TavroPlayTest, TeleportFreezesThePlayerFor18Tics)
{
  for (bool beta : {false, true}) {
    SCOPED_TRACE(beta);
    SetUp();
    vornfix::MapBuilder m;
    m.rect(0, 0, 256, 256);
    vornfix::SectorDef dest;
    dest.tag = 3;
    m.rect(512, 0, 768, 256, dest);
    m.thing(64, 128, 1);
    m.thing(640, 128, 14, 90);
    start(m.build());
    beta_emulation = beta;
    line_t line = {};
    line.tag = 3;
    line.sidenum[0] = line.sidenum[1] = -1;
    ASSERT_EQ(EV_Teleport(&line, 0, mo), 1);
    EXPECT_EQ(mo->x, 640 * FRACUNIT);
    EXPECT_EQ(mo->reactiontime, 18);
  }
}

// The view's colormap at the end of a player's tic, from the
// invulnerability and light-amplification counts before the tic counts
// them down: never the inverse map; light amplification shows through
// only where invulnerability does not.
TEST_F(TavroPlayTest, FixedColormapOfThePowers)
{
  struct Case {
    int invul, infra;   // counts before the tic
    int map;
  } cases[] = {
    {0,    0,    0},
    {0,    4200, 1},
    {0,    130,  1},   // 129 after the tic
    {0,    129,  0},   // 128: bit 3 clear
    {0,    121,  1},   // 120: bit 3 set
    {0,    9,    1},   // 8
    {0,    8,    0},   // 7
    {0,    -1,   1},   // for ever
    {1000, 0,    0},
    {1000, 4200, 0},   // invulnerability masks it
    {130,  4200, 0},
    {129,  4200, 1},   // 128, bit 3 clear: the amplification shows
    {121,  4200, 0},   // 120, bit 3 set: masked
    {129,  129,  0},
    {9,    9,    0},
    {8,    9,    1},
  };
  SetUp();
  start(room_with());
  for (bool beta : {false, true})
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << "invulnerability " << c.invul << " visor " << c.infra
                                      << (beta ? " beta" : ""));
      beta_emulation = beta;
      p->powers[pw_invulnerability] = c.invul;
      p->powers[pw_infrared] = c.infra;
      p->powers[pw_invisibility] = 0;
      think(command());
      EXPECT_EQ(p->fixedcolormap, c.map);
    }
}

}  // namespace
