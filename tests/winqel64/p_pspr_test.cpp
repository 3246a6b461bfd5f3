// Player weapons: raise and lower timing, firing with ammunition and the
// weapon choice when it runs out, hitscan and melee hits, projectiles,
// recoil, autoaim past friends, the random draws of each weapon, and
// patched weapon tables that must not break the game.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "level_load.h"
#include <m_menu.h>
#include <m_random.h>
#include <p_action.h>
#include <p_map.h>
#include "player_level.h"

namespace {

const fixed_t U = FRACUNIT;

using WeaponTest = PlayerLevelTest;

// A level with one thing of `type` standing `dist` units east of the
// start (the start faces east); `options` are its map flags.
vornfix::Level room_with_target(int dist, int type = 3004, int options = 7)
{
  vornfix::MapBuilder m;
  m.rect(0, 0, 1024, 512);
  m.thing(256, 256, 1);
  if (dist > 0)
    m.thing(256 + dist, 256, type, 180, options);
  return m.build();
}

// Tics of P_MovePsprites until the weapon overlay is in state `st`.
int tics_until(player_t *p, int st, int limit = 200)
{
  for (int n = 0; n < limit; n++) {
    if (p->psprites[ps_weapon].state == &states[st])
      return n;
    P_MovePsprites(p);
  }
  return -1;
}

// A fresh weapon rises 6 units a tic from below the screen to the top:
// from 130 units in current games, from 128 in older ones.
TEST_F(WeaponTest, RaiseTakesSixUnitsATic)
{
  struct Case {
    int version;
    int tics;
  } cases[] = {
    {203, 16},   // 130 -> 32 in 17 raises, the first on entry
    {202, 15},   // 128 -> 32 in 16
  };
  start(room_with_target(0));
  for (const Case &c : cases) {
    demo_version = c.version;
    p->readyweapon = wp_pistol;
    P_SetupPsprites(p);
    EXPECT_EQ(p->psprites[ps_weapon].sy, (c.version < 203 ? 128 : 130) * U - 6 * U);
    EXPECT_EQ(tics_until(p, S_PISTOL), c.tics) << "version " << c.version;
    EXPECT_EQ(p->psprites[ps_weapon].sy, WEAPONTOP);
    EXPECT_EQ(p->pendingweapon, wp_nochange);
  }
}

// A change lowers the ready weapon (16 tics to the bottom) and raises the
// new one; the flash overlay follows the weapon's position.
TEST_F(WeaponTest, ChangeLowersThenRaises)
{
  start(room_with_target(0));
  p->weaponowned[wp_shotgun] = true;
  p->ammo[am_shell] = 8;
  ready(wp_pistol);
  p->pendingweapon = wp_shotgun;
  int lowered = -1;
  for (int n = 1; n < 100; n++) {
    P_MovePsprites(p);
    EXPECT_EQ(p->psprites[ps_flash].sy, p->psprites[ps_weapon].sy);
    if (p->readyweapon == wp_shotgun && lowered < 0)
      lowered = n;
    if (p->psprites[ps_weapon].state == &states[S_SGUN]) {
      EXPECT_EQ(lowered, 16);
      EXPECT_EQ(n, 32);
      return;
    }
  }
  FAIL() << "the shotgun never came up";
}

// A dead player's weapon goes down and stays down; a player at 0 health
// who is not yet dead loses the overlay.
TEST_F(WeaponTest, DeathLowersTheWeaponForGood)
{
  start(room_with_target(0));
  ready(wp_pistol);
  p->playerstate = PST_DEAD;
  p->health = 0;
  P_DropWeapon(p);
  for (int i = 0; i < 60; i++)
    P_MovePsprites(p);
  EXPECT_EQ(p->psprites[ps_weapon].sy, WEAPONBOTTOM);
  EXPECT_EQ(p->psprites[ps_weapon].state, &states[S_PISTOLDOWN]);
  EXPECT_EQ(p->readyweapon, wp_pistol);

  p->playerstate = PST_LIVE;
  p->health = 100;
  ready(wp_pistol);
  p->health = 0;
  for (int i = 0; i < 60; i++)
    P_MovePsprites(p);
  EXPECT_EQ(p->psprites[ps_weapon].state, nullptr);
}

// Firing the last bullet: current games keep the empty weapon ready (the
// tic command asks for the change); old demos change inside the ammo check.
TEST_F(WeaponTest, EmptyWeaponChangesOnlyInOldDemos)
{
  struct Case {
    int version;
    weapontype_t pending_after;
    int final_state;
  } cases[] = {
    {203, wp_nochange, S_PISTOL},
    {199, wp_shotgun,  S_SGUN},
  };
  for (const Case &c : cases) {
    start(room_with_target(0));
    demo_version = c.version;
    p->weaponowned[wp_shotgun] = true;
    p->ammo[am_shell] = 5;
    p->ammo[am_clip] = 1;
    ready(wp_pistol);
    think(command(0, 0, 0, BT_ATTACK));
    think(command(), 60);
    EXPECT_EQ(p->ammo[am_clip], 0) << "version " << c.version;
    EXPECT_EQ(weapon_state(), c.final_state) << "version " << c.version;
    if (c.version >= 200) {
      EXPECT_EQ(p->readyweapon, wp_pistol);
      EXPECT_EQ(P_SwitchWeapon(p), wp_shotgun);
    }
    PlayLevelTest::TearDown();
    PlayLevelTest::SetUp();
  }
}

// Held fire keeps every weapon firing: each attack ends in a refire that
// starts the next one while the button is down.
TEST_F(WeaponTest, HeldFireKeepsFiring)
{
  struct Case {
    weapontype_t weapon;
    ammotype_t ammo;
    int held;        // tics of fire held
    int per_shot;
    int min_shots, max_shots;
  } cases[] = {
    {wp_missile,  am_misl, 70,  1,  3, 4},    // 20 tics a rocket
    {wp_bfg,      am_cell, 140, 40, 2, 3},    // 60 tics a ball
    {wp_pistol,   am_clip, 70,  1,  4, 6},    // 14 tics a bullet
    {wp_chaingun, am_clip, 35,  1,  8, 10},   // 4 tics a bullet
    {wp_plasma,   am_cell, 35,  1,  11, 12},  // 3 tics a ball
  };
  for (const Case &c : cases) {
    start(room_with_target(0));
    p->ammo[c.ammo] = 200;
    ready(c.weapon);
    think(command(0, 0, 0, BT_ATTACK), c.held);
    int shots = (200 - p->ammo[c.ammo]) / c.per_shot;
    EXPECT_GE(shots, c.min_shots) << "weapon " << c.weapon;
    EXPECT_LE(shots, c.max_shots) << "weapon " << c.weapon;
    PlayLevelTest::TearDown();
    PlayLevelTest::SetUp();
  }
}

// Fire held from an earlier weapon: the rocket launcher and the BFG come
// up ready but wait for a new press; the other weapons fire at once.
TEST_F(WeaponTest, RocketAndBfgWaitForANewPress)
{
  struct Case {
    weapontype_t weapon;
    ammotype_t ammo;
    bool waits;
  } cases[] = {
    {wp_missile,  am_misl, true},
    {wp_bfg,      am_cell, true},
    {wp_chaingun, am_clip, false},
    {wp_plasma,   am_cell, false},
  };
  for (const Case &c : cases) {
    start(room_with_target(0));
    p->ammo[c.ammo] = 100;
    ready(c.weapon);
    p->attackdown = true;   // the button went down before this weapon came up
    think(command(0, 0, 0, BT_ATTACK), 10);
    EXPECT_EQ(p->ammo[c.ammo] == 100, c.waits) << "weapon " << c.weapon;
    if (c.waits) {
      think(command());
      think(command(0, 0, 0, BT_ATTACK), 40);   // the BFG charges for 30 tics
      EXPECT_LT(p->ammo[c.ammo], 100) << "weapon " << c.weapon;
    }
    PlayLevelTest::TearDown();
    PlayLevelTest::SetUp();
  }
}

// Hitscan and melee damage what stands in front within their reach; the
// chainsaw's bite sets the flag that drives the next tic.
TEST_F(WeaponTest, HitscanAndMeleeHitWithinReach)
{
  struct Case {
    weapontype_t weapon;
    void (*fire)(player_t *, pspdef_t *);
    int dist;        // target centre from the player's
    bool hit;
  } cases[] = {
    {wp_pistol,   A_FirePistol,  300, true},
    {wp_pistol,   A_FirePistol,  900, false},   // the target beyond the wall
    {wp_shotgun,  A_FireShotgun, 200, true},
    {wp_supershotgun, A_FireShotgun2, 100, true},
    {wp_chaingun, A_FireCGun,    300, true},
    {wp_fist,     A_Punch,        60, true},
    {wp_fist,     A_Punch,       120, false},
    {wp_chainsaw, A_Saw,          60, true},
    {wp_chainsaw, A_Saw,         120, false},
  };
  for (const Case &c : cases) {
    start(room_with_target(c.dist, 3004));
    p->ammo[am_shell] = 10;
    p->weaponowned[c.weapon] = true;
    p->readyweapon = c.weapon;
    mobj_t *target = find_type(MT_POSSESSED);
    int health = target ? target->health : 0;
    p->psprites[ps_weapon].state = &states[weaponinfo[c.weapon].atkstate];
    c.fire(p, &p->psprites[ps_weapon]);
    SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " at " << c.dist);
    if (c.hit) {
      ASSERT_NE(target, nullptr);
      EXPECT_LT(target->health, health);
    } else if (target) {
      EXPECT_EQ(target->health, health);
    }
    EXPECT_EQ((mo->flags & MF_JUSTATTACKED) != 0, c.weapon == wp_chainsaw && c.hit);
    PlayLevelTest::TearDown();
    PlayLevelTest::SetUp();
  }
}

// The pistol's first shot is exact; a bullet does 5, 10 or 15.
TEST_F(WeaponTest, PistolDamageSteps)
{
  start(room_with_target(200, 3004));
  mobj_t *target = find_type(MT_POSSESSED);
  ASSERT_NE(target, nullptr);
  target->health = 10000;
  p->readyweapon = wp_pistol;
  for (int i = 0; i < 20; i++) {
    int before = target->health;
    p->refire = 0;
    A_FirePistol(p, &p->psprites[ps_weapon]);
    int damage = before - target->health;
    EXPECT_TRUE(damage == 5 || damage == 10 || damage == 15) << damage;
  }
  EXPECT_EQ(p->ammo[am_clip], 30);
}

// Autoaim from version 203 on passes over a friend in the line of fire
// for an enemy beside it, and takes the friend when nothing else is there;
// older versions take whatever is first.
TEST_F(WeaponTest, AutoaimPrefersEnemiesOverFriends)
{
  struct Case {
    int version;
    bool enemy;
    bool aims_at_enemy;
  } cases[] = {
    {203, true,  true},
    {203, false, false},
    {202, true,  false},
  };
  for (const Case &c : cases) {
    vornfix::MapBuilder m;
    m.rect(0, 0, 1024, 512);
    m.thing(256, 256, 1);
    m.thing(544, 256, 3004, 180, 7 | 128);   // friend straight ahead
    if (c.enemy)
      m.thing(544, 284, 9, 180, 7);          // enemy 5.6 degrees left
    start(m.build());
    demo_version = c.version;
    p->readyweapon = wp_pistol;
    A_FirePistol(p, &p->psprites[ps_weapon]);
    ASSERT_NE(linetarget, nullptr);
    EXPECT_EQ(linetarget->type, c.aims_at_enemy ? MT_SHOTGUY : MT_POSSESSED)
        << "version " << c.version << " enemy " << c.enemy;
    PlayLevelTest::TearDown();
    PlayLevelTest::SetUp();
  }
}

// Projectile weapons spawn their missile, owned by the player, and take
// their ammunition.
TEST_F(WeaponTest, ProjectileWeaponsSpawnTheirMissile)
{
  struct Case {
    weapontype_t weapon;
    void (*fire)(player_t *, pspdef_t *);
    bool beta;
    int refire;
    mobjtype_t type;
    ammotype_t ammo;
    int used;
  } cases[] = {
    {wp_missile, A_FireMissile,    false, 0, MT_ROCKET, am_misl, 1},
    {wp_plasma,  A_FirePlasma,     false, 0, MT_PLASMA, am_cell, 1},
    {wp_plasma,  A_FirePlasma,     true,  0, MT_PLS1,   am_cell, 1},
    {wp_plasma,  A_FirePlasma,     true,  1, MT_PLS2,   am_cell, 1},
    {wp_bfg,     A_FireBFG,        false, 0, MT_BFG,    am_cell, 40},
    {wp_bfg,     A_FireTwinPlasma, false, 0, MT_PLS1,   am_cell, 1},
    {wp_bfg,     A_FireTwinPlasma, false, 0, MT_PLS2,   am_cell, 1},
  };
  for (const Case &c : cases) {
    start(room_with_target(0));
    beta_emulation = c.beta;
    p->ammo[c.ammo] = 100;
    p->weaponowned[c.weapon] = true;
    p->readyweapon = c.weapon;
    p->refire = c.refire;
    p->psprites[ps_weapon].sy = WEAPONTOP;
    c.fire(p, &p->psprites[ps_weapon]);
    SCOPED_TRACE(testing::Message() << "weapon " << c.weapon << " type " << c.type);
    mobj_t *missile = find_type(c.type);
    ASSERT_NE(missile, nullptr);
    EXPECT_EQ(missile->target, mo);
    EXPECT_GT(missile->momx, 0);   // fired east
    EXPECT_EQ(100 - p->ammo[c.ammo], c.used);
    beta_emulation = false;
    PlayLevelTest::TearDown();
    PlayLevelTest::SetUp();
  }
}

// From the tic command to the damage: the fire button raises a rocket,
// the rocket flies with the thinkers and blows up on the monster ahead.
TEST_F(WeaponTest, RocketFromTheCommandHurtsTheTarget)
{
  start(room_with_target(400, 3004));
  mobj_t *target = find_type(MT_POSSESSED);
  ASSERT_NE(target, nullptr);
  target->health = 1000;
  target->flags |= MF_AMBUSH;   // stays where it is for the test
  p->weaponowned[wp_missile] = true;
  p->ammo[am_misl] = 5;
  ready(wp_missile);
  tick(command(0, 0, 0, BT_ATTACK));
  tick(command(), 40);
  EXPECT_EQ(p->ammo[am_misl], 4);
  EXPECT_LT(target->health, 1000);
  EXPECT_EQ(lastshottic, 0);   // the tic the shot was fired
}

// The beta chaingun is drawn lower on the full screen.
TEST_F(WeaponTest, BetaChaingunSitsLowerFullScreen)
{
  struct Case {
    bool beta;
    int blocks;
    fixed_t sy;
  } cases[] = {
    {true, 11, 48 * FRACUNIT},
    {true, 10, WEAPONTOP},
    {false, 11, WEAPONTOP},
  };
  start(room_with_target(0));
  p->weaponowned[wp_chaingun] = true;
  p->readyweapon = wp_chaingun;
  int saved_blocks = screenblocks;
  for (const Case &c : cases) {
    beta_emulation = c.beta;
    screenblocks = c.blocks;
    p->psprites[ps_weapon].state = &states[S_CHAIN1];
    p->psprites[ps_weapon].sy = WEAPONTOP;
    A_FireCGun(p, &p->psprites[ps_weapon]);
    EXPECT_EQ(p->psprites[ps_weapon].sy, c.sy) << "beta " << c.beta << " blocks " << c.blocks;
  }
  beta_emulation = false;
  screenblocks = saved_blocks;
}

// The old BFG fires 80 plasma balls over 40 tics for 40 cells; it still
// needs the 40 cells before it starts.
TEST_F(WeaponTest, ClassicBfgFiresAStreamOfPlasma)
{
  struct Case {
    int cells;
    int balls;
  } cases[] = {
    {40, 80},
    {39, 0},
  };
  for (const Case &c : cases) {
    start(room_with_target(0));
    classic_bfg = 1;
    p->ammo[am_cell] = c.cells;
    ready(wp_bfg);
    think(command(0, 0, 0, BT_ATTACK));
    think(command(), 80);
    EXPECT_EQ(count_type(MT_PLS1) + count_type(MT_PLS2), c.balls) << c.cells << " cells";
    EXPECT_EQ(p->ammo[am_cell], c.balls ? 0 : c.cells);
    classic_bfg = 0;
    PlayLevelTest::TearDown();
    PlayLevelTest::SetUp();
  }
}

// The old BFG aims its balls down at a target below the player as well as
// up at one above: the slope's sign carries into the vertical angle.
TEST_F(WeaponTest, TwinPlasmaAimsUpAndDown)
{
  // The aim must outweigh the balls' random spread of 9 degrees.
  struct Case {
    int floor;      // floor of the target's room (the player's is at 0)
    int player_x, target_x;
    int sign;       // of the balls' vertical speed
  } cases[] = {
    {-64, 480, 560, -1},
    {128, 256, 540, 1},
  };
  for (const Case &c : cases) {
    vornfix::MapBuilder m;
    vornfix::SectorDef low, high;
    low.floor = 0;
    low.ceiling = 300;
    high = low;
    high.floor = c.floor;
    m.rect(0, 0, 512, 512, low);
    m.rect(512, 0, 1024, 512, high);
    m.thing(c.player_x, 256, 1);
    m.thing(c.target_x, 256, 3004, 180, 7);
    vornfix::Level lv = m.build();
    start(lv);
    p->ammo[am_cell] = 10;
    p->readyweapon = wp_bfg;
    p->psprites[ps_weapon].sy = WEAPONTOP;
    A_FireTwinPlasma(p, &p->psprites[ps_weapon]);
    for (mobjtype_t t : {MT_PLS1, MT_PLS2}) {
      mobj_t *ball = find_type(t);
      ASSERT_NE(ball, nullptr);
      EXPECT_EQ(ball->momz > 0 ? 1 : -1, c.sign) << "floor " << c.floor << " type " << t;
    }
    PlayLevelTest::TearDown();
    PlayLevelTest::SetUp();
  }
}

// Recoil pushes the player back when switched on, unless in no-clipping
// mode or in an old game recorded under the compatibility flag.
TEST_F(WeaponTest, RecoilPushesBack)
{
  struct Case {
    int recoil, version, compat;
    bool noclip;
    fixed_t push;
  } cases[] = {
    {1, 203, 0, false, -10 * 2048},
    {1, 203, 1, false, -10 * 2048},
    {1, 202, 0, false, -10 * 2048},
    {1, 202, 1, false, 0},
    {1, 203, 0, true,  0},
    {0, 203, 0, false, 0},
  };
  start(room_with_target(0));
  p->readyweapon = wp_pistol;
  for (const Case &c : cases) {
    weapon_recoil = c.recoil;
    demo_version = c.version;
    compatibility = c.compat;
    mo->flags = c.noclip ? (mo->flags | MF_NOCLIP) : (mo->flags & ~MF_NOCLIP);
    mo->momx = mo->momy = 0;
    A_FirePistol(p, &p->psprites[ps_weapon]);
    EXPECT_NEAR(mo->momx, c.push, 16)
        << "recoil " << c.recoil << " version " << c.version << " compat " << c.compat
        << " noclip " << c.noclip;
  }
  compatibility = 0;
}

// The choice of weapon by preference and ammunition.
TEST_F(WeaponTest, SwitchFollowsPreferencesAndAmmunition)
{
  struct Case {
    int version;
    bool commercial;
    std::vector<weapontype_t> owned;
    int clip, shell, cell, misl;
    bool berserk;
    weapontype_t ready, expect;
  } cases[] = {
    // plasma without cells, super shotgun with one shell, chaingun with bullets
    {203, true, {wp_plasma, wp_supershotgun, wp_chaingun}, 20, 1, 0, 0, false, wp_plasma, wp_chaingun},
    {203, true, {wp_supershotgun}, 0, 2, 0, 0, false, wp_pistol, wp_supershotgun},
    {199, true, {wp_supershotgun}, 0, 2, 0, 0, false, wp_pistol, wp_fist},     // old rule: 3
    {203, false, {wp_supershotgun}, 0, 2, 0, 0, false, wp_pistol, wp_fist},    // no SSG outside commercial
    {203, true, {wp_bfg}, 0, 0, 40, 0, false, wp_pistol, wp_bfg},
    {199, true, {wp_bfg}, 0, 0, 40, 0, false, wp_pistol, wp_fist},             // old rule: 41
    {203, true, {}, 0, 0, 0, 0, true, wp_pistol, wp_fist},                      // berserk fist
    {203, true, {wp_chainsaw}, 0, 0, 0, 0, false, wp_pistol, wp_chainsaw},
    {203, true, {}, 0, 0, 0, 0, false, wp_pistol, wp_fist},                     // the last code
    {203, true, {}, 5, 0, 0, 0, false, wp_fist, wp_pistol},
    {203, true, {wp_missile}, 5, 0, 0, 1, false, wp_pistol, wp_missile},
    {203, true, {}, 5, 0, 0, 0, false, wp_missile, wp_pistol},
  };
  start(room_with_target(0));
  for (const Case &c : cases) {
    demo_version = c.version;
    gamemode = c.commercial ? commercial : registered;
    memset(p->weaponowned, 0, sizeof(p->weaponowned));
    p->weaponowned[wp_fist] = p->weaponowned[wp_pistol] = true;
    for (weapontype_t w : c.owned)
      p->weaponowned[w] = true;
    p->ammo[am_clip] = c.clip;
    p->ammo[am_shell] = c.shell;
    p->ammo[am_cell] = c.cell;
    p->ammo[am_misl] = c.misl;
    p->powers[pw_strength] = c.berserk;
    p->readyweapon = c.ready;
    EXPECT_EQ(P_SwitchWeapon(p), c.expect) << "case ready " << c.ready << " version " << c.version;
  }
  gamemode = commercial;
}

// Preference order: the first of the two weapons among the first eight
// codes wins; the ninth and tenth codes are never looked at.
TEST_F(WeaponTest, WeaponPreferredLooksAtEightCodes)
{
  struct Case {
    int w1, w2;
    bool preferred;
  } cases[] = {
    {wp_plasma,   wp_supershotgun, true},    // codes 6 then 9
    {wp_supershotgun, wp_plasma,   false},
    {wp_chaingun, wp_shotgun,      true},
    {wp_pistol,   wp_bfg,          true},    // 3 before 8 (code 2 at position 5)
    {wp_bfg,      wp_fist,         true},    // the fist's code 1 is ninth
    {wp_fist,     wp_bfg,          false},
    {wp_fist,     wp_fist,         false},   // the ninth is never reached
    {wp_plasma,   wp_plasma,       false},   // w2 is tested first
  };
  start(room_with_target(0));
  for (const Case &c : cases)
    EXPECT_EQ(P_WeaponPreferred(c.w1, c.w2), c.preferred) << c.w1 << " before " << c.w2;
}

// Draws from each random class by one weapon routine: demos replay only
// when each class is drawn as often as when they were recorded.
TEST_F(WeaponTest, EachWeaponDrawsItsRandomClasses)
{
  const pr_class_t classes[] = {pr_punch, pr_punchangle, pr_saw, pr_plasma,
                                pr_gunshot, pr_misfire, pr_shotgun, pr_bfg};
  struct Case {
    const char *name;
    weapontype_t weapon;
    void (*fire)(player_t *, pspdef_t *);
    int refire;
    int draws[8];   // in the order of `classes`
  } cases[] = {
    {"punch",    wp_fist,         A_Punch,          0, {1, 2, 0, 0, 0, 0, 0, 0}},
    {"saw",      wp_chainsaw,     A_Saw,            0, {0, 0, 3, 0, 0, 0, 0, 0}},
    {"pistol",   wp_pistol,       A_FirePistol,     0, {0, 0, 0, 0, 1, 0, 0, 0}},
    {"pistol refire", wp_pistol,  A_FirePistol,     1, {0, 0, 0, 0, 1, 2, 0, 0}},
    {"shotgun",  wp_shotgun,      A_FireShotgun,    0, {0, 0, 0, 0, 7, 14, 0, 0}},
    {"ssg",      wp_supershotgun, A_FireShotgun2,   0, {0, 0, 0, 0, 0, 0, 100, 0}},
    {"chaingun", wp_chaingun,     A_FireCGun,       0, {0, 0, 0, 0, 1, 0, 0, 0}},
    {"plasma",   wp_plasma,       A_FirePlasma,     0, {0, 0, 0, 1, 0, 0, 0, 0}},
    {"twin",     wp_bfg,          A_FireTwinPlasma, 0, {0, 0, 0, 0, 0, 0, 0, 4}},
    {"rocket",   wp_missile,      A_FireMissile,    0, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  start(room_with_target(0));
  demo_insurance = 1;   // a stream per class
  for (const Case &c : cases) {
    p->ammo[am_clip] = p->ammo[am_shell] = p->ammo[am_cell] = p->ammo[am_misl] = 100;
    p->weaponowned[c.weapon] = true;
    p->readyweapon = c.weapon;
    p->refire = c.refire;
    p->psprites[ps_weapon].state = &states[weaponinfo[c.weapon].atkstate];
    p->psprites[ps_weapon].sy = WEAPONTOP;
    rng_t before = rng;
    c.fire(p, &p->psprites[ps_weapon]);
    for (int k = 0; k < 8; k++) {
      uint32_t s = before.seed[classes[k]];
      int n = 0;
      while (s != rng.seed[classes[k]] && n < 1000) {
        s = s * 1664525u + 221297u + (uint32_t)classes[k] * 2u;
        n++;
      }
      EXPECT_EQ(n, c.draws[k]) << c.name << ", class " << classes[k];
    }
  }
  demo_insurance = 0;
}

// The BFG ball's spray: 40 rays from the shooter; each hit does the sum of
// 15 draws of 1..8; a ball without a shooter does nothing.
TEST_F(WeaponTest, BfgSprayHitsFromTheShooter)
{
  start(room_with_target(200, 3004));
  mobj_t *target = find_type(MT_POSSESSED);
  ASSERT_NE(target, nullptr);
  target->health = 100000;
  mobj_t *ball = P_SpawnMobj(mo->x + 100 * U, mo->y, mo->z + 32 * U, MT_BFG);
  ball->angle = 0;
  demo_insurance = 1;
  rng_t before = rng;

  ball->target = nullptr;
  A_BFGSpray(ball);
  EXPECT_EQ(rng.seed[pr_bfg], before.seed[pr_bfg]);
  EXPECT_EQ(target->health, 100000);

  P_SetTarget(&ball->target, mo);
  A_BFGSpray(ball);
  int damage = 100000 - target->health;
  int rays = 0;
  for (uint32_t s = before.seed[pr_bfg]; s != rng.seed[pr_bfg] && rays < 10000; rays++)
    s = s * 1664525u + 221297u + (uint32_t)pr_bfg * 2u;
  EXPECT_GT(rays, 0);
  EXPECT_EQ(rays % 15, 0);
  EXPECT_GE(damage, rays);
  EXPECT_LE(damage, rays * 8);
  EXPECT_EQ(count_type(MT_EXTRABFG), rays / 15);
  demo_insurance = 0;
}

// The chaingun's two firing frames have a flash each; out of bullets it
// clicks and does nothing.
TEST_F(WeaponTest, ChaingunFlashesPerFrame)
{
  start(room_with_target(0));
  p->weaponowned[wp_chaingun] = true;
  p->readyweapon = wp_chaingun;
  p->ammo[am_clip] = 2;
  const struct {
    int state, flash;
  } frames[] = {{S_CHAIN1, S_CHAINFLASH1}, {S_CHAIN2, S_CHAINFLASH2}};
  for (const auto &f : frames) {
    p->psprites[ps_weapon].state = &states[f.state];
    p->psprites[ps_flash].state = nullptr;
    A_FireCGun(p, &p->psprites[ps_weapon]);
    EXPECT_EQ(p->psprites[ps_flash].state, &states[f.flash]);
  }
  EXPECT_EQ(p->ammo[am_clip], 0);
  p->psprites[ps_flash].state = nullptr;
  A_FireCGun(p, &p->psprites[ps_weapon]);
  EXPECT_EQ(p->psprites[ps_flash].state, nullptr);
  EXPECT_EQ(p->ammo[am_clip], 0);
}

// States of the table are borrowed for patched sequences and put back.
struct PatchedWeaponTest : WeaponTest {
  static const int FIRST = NUMSTATES - 4;
  state_t saved_states[4];
  weaponinfo_t saved_info[NUMWEAPONS];

  void SetUp() override
  {
    WeaponTest::SetUp();
    memcpy(saved_states, &states[FIRST], sizeof(saved_states));
    memcpy(saved_info, weaponinfo, sizeof(saved_info));
  }
  void TearDown() override
  {
    memcpy(&states[FIRST], saved_states, sizeof(saved_states));
    memcpy(weaponinfo, saved_info, sizeof(saved_info));
    WeaponTest::TearDown();
  }
};

// A patch that makes the fist fire bullets: the fist has no ammunition
// type, so nothing is taken, and the shot still goes off.
TEST_F(PatchedWeaponTest, WeaponWithoutAmmoFiresPatchedShots)
{
  start(room_with_target(200, 3004));
  mobj_t *target = find_type(MT_POSSESSED);
  int health = target->health;
  int ammo[NUMAMMO];
  memcpy(ammo, p->ammo, sizeof(ammo));
  p->readyweapon = wp_fist;
  for (auto fire : {A_FirePistol, A_FireShotgun2, A_FireCGun, A_FireMissile, A_FireBFG})
    fire(p, &p->psprites[ps_weapon]);
  EXPECT_EQ(memcmp(ammo, p->ammo, sizeof(ammo)), 0);
  EXPECT_LT(target->health, health);
}

// A patched weapon whose ammunition type is out of range uses none.
TEST_F(PatchedWeaponTest, AmmoTypeOutOfRangeNeedsNone)
{
  start(room_with_target(0));
  weaponinfo[wp_pistol].ammo = 77;
  p->readyweapon = wp_pistol;
  EXPECT_TRUE(P_CheckAmmo(p));
  A_FirePistol(p, &p->psprites[ps_weapon]);
  EXPECT_EQ(p->ammo[am_clip], 50);
}

// Firing routines reached without the ammo check stop the count at 0.
TEST_F(PatchedWeaponTest, AmmoNeverGoesBelowZero)
{
  start(room_with_target(0));
  p->weaponowned[wp_supershotgun] = true;
  p->readyweapon = wp_supershotgun;
  p->ammo[am_shell] = 1;
  A_FireShotgun2(p, &p->psprites[ps_weapon]);
  EXPECT_EQ(p->ammo[am_shell], 0);
}

// States of no time that lead back to themselves end with a warning
// instead of hanging the game.
TEST_F(PatchedWeaponTest, ZeroTicCycleEndsWithAWarning)
{
  start(room_with_target(0));
  for (int i = 0; i < 3; i++) {
    states[FIRST + i] = states[S_PISTOL];
    states[FIRST + i].tics = 0;
    states[FIRST + i].action = actionf_t(A_Light1);
    states[FIRST + i].nextstate = static_cast<statenum_t>(FIRST + (i + 1) % 3);
  }
  testing::internal::CaptureStdout();
  P_SetPsprite(p, ps_weapon, FIRST);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("weapon state cycle"), std::string::npos) << out;
  EXPECT_EQ(p->extralight, 1);
  // The game goes on.
  P_MovePsprites(p);
}

// A ready state whose lowering leads straight back into itself feeds the
// state changes into each other; the chain is cut off.
TEST_F(PatchedWeaponTest, SelfFeedingStatesAreCutOff)
{
  start(room_with_target(0));
  states[FIRST] = states[S_PISTOL];
  states[FIRST].tics = 0;
  states[FIRST].action = actionf_t(A_WeaponReady);
  states[FIRST].nextstate = static_cast<statenum_t>(FIRST);
  weaponinfo[wp_pistol].downstate = FIRST;
  p->readyweapon = wp_pistol;
  p->pendingweapon = wp_shotgun;
  testing::internal::CaptureStdout();
  P_SetPsprite(p, ps_weapon, FIRST);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Warning"), std::string::npos) << out;
}

// A map object's action on a weapon state is not called with the player.
TEST_F(PatchedWeaponTest, MapObjectActionsAreNotCalledFromWeapons)
{
  start(room_with_target(0));
  states[FIRST] = states[S_PISTOL];
  states[FIRST].tics = 5;
  states[FIRST].action = actionf_t(A_Explode);
  P_SetPsprite(p, ps_weapon, FIRST);
  EXPECT_EQ(p->psprites[ps_weapon].state, &states[FIRST]);
  EXPECT_EQ(p->psprites[ps_weapon].tics, 5);
}

// And a weapon routine on a map object's state is not called with the
// object.
TEST_F(PatchedWeaponTest, WeaponActionsAreNotCalledFromMapObjects)
{
  start(room_with_target(200, 3004));
  mobj_t *target = find_type(MT_POSSESSED);
  ASSERT_NE(target, nullptr);
  mobj_t copy = *target;
  states[FIRST] = states[S_POSS_STND];
  states[FIRST].tics = 5;
  states[FIRST].action = actionf_t(A_Light2);
  states[FIRST].nextstate = static_cast<statenum_t>(FIRST);
  P_SetMobjState(target, FIRST);
  EXPECT_EQ(target->state, &states[FIRST]);
  EXPECT_EQ(target->tics, 5);
  EXPECT_EQ(target->health, copy.health);
  EXPECT_EQ(target->flags, copy.flags);
  EXPECT_EQ(target->target, copy.target);
}

// A lowering with nothing pending brings the same weapon back up.
TEST_F(PatchedWeaponTest, LoweringWithNothingPendingKeepsTheWeapon)
{
  start(room_with_target(0));
  ready(wp_pistol);
  p->pendingweapon = wp_nochange;
  P_SetPsprite(p, ps_weapon, S_PISTOLDOWN);
  EXPECT_GE(tics_until(p, S_PISTOL), 0);
  EXPECT_EQ(p->readyweapon, wp_pistol);
}

// A patch can place the weapon through a state's misc fields.
TEST_F(PatchedWeaponTest, StateOffsetsPlaceTheWeapon)
{
  start(room_with_target(0));
  states[FIRST] = states[S_PISTOL];
  states[FIRST].action = actionf_t();
  states[FIRST].tics = -1;
  states[FIRST].misc1 = 20;
  states[FIRST].misc2 = 50;
  P_SetPsprite(p, ps_weapon, FIRST);
  EXPECT_EQ(p->psprites[ps_weapon].sx, 20 * U);
  EXPECT_EQ(p->psprites[ps_weapon].sy, 50 * U);
}

using WeaponDeathTest = PatchedWeaponTest;

// A state number out of the table ends the game with a message naming it.
TEST_F(WeaponDeathTest, StateOutOfRangeIsFatal)
{
  start(room_with_target(0));
  weaponinfo[wp_pistol].upstate = NUMSTATES + 5;
  p->readyweapon = wp_pistol;
  EXPECT_EXIT(P_SetupPsprites(p), testing::ExitedWithCode(255),
              "weapon state " + std::to_string(NUMSTATES + 5) + " out of range");
}

}  // namespace
