// The player think: thrust, turning and top speeds from tic commands, the
// teleport freeze, the view height with its squat and bob, the death view,
// weapon changes on command, the use key and the power-up counters.
#include <gtest/gtest.h>

#include <math.h>
#include <stdlib.h>

#include <algorithm>
#include <vector>

#include "level_load.h"
#include <p_inter.h>
#include "player_level.h"
#include <tables.h>

namespace {

const fixed_t U = FRACUNIT;
const angle_t ANG5_TEST = ANG90 / 18;   // the death view's turn per tic

using PlayerMoveTest = PlayerLevelTest;

// One tic of movement thrusts the body by the command's speed times 2048
// along its facing (after the turn of the same command); strafing right
// pushes towards the facing minus 90 degrees. On a normal floor the bobbing
// momentum gets the same push.
TEST_F(PlayerMoveTest, CommandsThrustAndTurnTheBody)
{
  struct Case {
    angle_t facing;
    int forward, side, turn;
    angle_t angle;          // facing after the tic
    fixed_t momx, momy;     // thrust of the tic
  } cases[] = {
    {0,     25,   0,      0,      0,          25 * 2048,   0},
    {0,     50,   0,      0,      0,          50 * 2048,   0},
    {0,    -25,   0,      0,      0,         -25 * 2048,   0},
    {0,      0,  24,      0,      0,          0,         -24 * 2048},
    {0,      0, -40,      0,      0,          0,          40 * 2048},
    {ANG90, 25,   0,      0,      ANG90,      0,          25 * 2048},
    {0,      0,   0,      0x4000, ANG90,      0,           0},
    {0,     25,   0,      0x4000, ANG90,      0,          25 * 2048},   // turn first
    {0,      0,   0,     -0x4000, ANG270,     0,           0},
    {ANG180, 25, 24,      0,      ANG180,   -25 * 2048,   24 * 2048},
  };
  start(vornfix::single_room());
  for (const Case &c : cases) {
    mo->angle = c.facing;
    mo->momx = mo->momy = 0;
    p->momx = p->momy = 0;
    p->cmd = command(c.forward, c.side, c.turn);
    P_MovePlayer(p);
    SCOPED_TRACE(testing::Message() << "forward " << c.forward << " side " << c.side
                                    << " turn " << c.turn);
    EXPECT_EQ(mo->angle, c.angle);
    // The fine tables sample angles half a step off, so a push along an
    // axis has a sliver across it.
    EXPECT_NEAR(mo->momx, c.momx, 64);
    EXPECT_NEAR(mo->momy, c.momy, 64);
    EXPECT_EQ(p->momx, mo->momx);
    EXPECT_EQ(p->momy, mo->momy);
  }
}

// Thrust and friction settle at a top speed of the push / (1 - friction):
// 8.33 units a tic walking, 16.67 running, 8 strafing, 13.33 strafing at a
// run.
TEST_F(PlayerMoveTest, TopSpeedsOfWalkingAndRunning)
{
  struct Case {
    int forward, side;
    double speed;   // units per tic
  } cases[] = {
    {25, 0, 25 * 2048 / (65536 * (1 - 0xE800 / 65536.0))},
    {50, 0, 50 * 2048 / (65536 * (1 - 0xE800 / 65536.0))},
    {0, 24, 24 * 2048 / (65536 * (1 - 0xE800 / 65536.0))},
    {0, 40, 40 * 2048 / (65536 * (1 - 0xE800 / 65536.0))},
  };
  for (const Case &c : cases) {
    start(vornfix::single_room(2048, 2048));
    tick(command(c.forward, c.side), 60);
    fixed_t x = mo->x, y = mo->y;
    tick(command(c.forward, c.side));
    double moved = sqrt(double(mo->x - x) * (mo->x - x) + double(mo->y - y) * (mo->y - y)) / U;
    EXPECT_NEAR(moved, c.speed, c.speed * 0.01) << "forward " << c.forward << " side " << c.side;
    PlayLevelTest::TearDown();
    PlayLevelTest::SetUp();
  }
}

// On ice the body gets a fraction of the push but the view bobs as on any
// floor; on mud both get the reduced push (the first, slow steps).
TEST_F(PlayerMoveTest, IceAndMudSplitThrustFromBob)
{
  const int FRICTION_SPECIAL = 0x100;   // the sector bit of ice and mud
  struct Case {
    const char *floor;
    int friction, movefactor;
    fixed_t thrust, bob;
  } cases[] = {
    {"normal", 0xE800, 2048, 25 * 2048, 25 * 2048},
    {"ice",    0xF900, 512,  25 * 512,  25 * 2048},
    {"mud",    0xD000, 1024, 25 * 1024, 25 * 1024},
  };
  start(vornfix::single_room());
  for (const Case &c : cases) {
    sector_t *sec = mo->subsector->sector;
    sec->special = c.friction == 0xE800 ? 0 : FRICTION_SPECIAL;
    sec->friction = c.friction;
    sec->movefactor = c.movefactor;
    mo->angle = 0;
    mo->momx = mo->momy = 0;
    p->momx = p->momy = 0;
    p->cmd = command(25);
    P_MovePlayer(p);
    EXPECT_NEAR(mo->momx, c.thrust, 64) << c.floor;
    EXPECT_NEAR(p->momx, c.bob, 64) << c.floor;
  }
}

// In the air the command turns the body but gives no thrust; the running
// pose starts either way.
TEST_F(PlayerMoveTest, NoThrustInTheAir)
{
  start(vornfix::single_room());
  P_SetMobjState(mo, S_PLAY);
  mo->z = mo->floorz + 10 * U;
  p->cmd = command(50, 40, 0x100);
  P_MovePlayer(p);
  EXPECT_FALSE(onground);
  EXPECT_EQ(mo->momx, 0);
  EXPECT_EQ(mo->momy, 0);
  EXPECT_EQ(mo->angle, 0x1000000u);
  EXPECT_EQ(mo->state, &states[S_PLAY_RUN1]);
}

// A teleported player stands frozen while its reactiontime runs out: no
// move and no turn, but weapon changes still happen.
TEST_F(PlayerMoveTest, TeleportFreezeHoldsMovementButNotWeapons)
{
  start(vornfix::single_room());
  p->weaponowned[wp_shotgun] = true;
  p->ammo[am_shell] = 10;
  mo->reactiontime = 18;
  ticcmd_t cmd = command(25, 0, 0x400, BT_CHANGE | (wp_shotgun << BT_WEAPONSHIFT));
  think(cmd, 18);
  EXPECT_EQ(mo->reactiontime, 0);
  EXPECT_EQ(mo->angle, 0u);
  EXPECT_EQ(mo->momx, 0);
  EXPECT_EQ(p->pendingweapon == wp_shotgun || p->readyweapon == wp_shotgun, true);
  think(cmd);
  EXPECT_EQ(mo->angle, 0x4000000u);
  EXPECT_GT(mo->momx, 0);
}

// The chainsaw's bite takes over the next command: straight ahead at 100.
TEST_F(PlayerMoveTest, ChainsawBiteDrivesTheNextTic)
{
  start(vornfix::single_room());
  mo->flags |= MF_JUSTATTACKED;
  think(command(-25, 30, 0x800));
  EXPECT_FALSE(mo->flags & MF_JUSTATTACKED);
  EXPECT_EQ(mo->angle, 0u);
  EXPECT_NEAR(mo->momx, 100 * 2048, 100);
  EXPECT_NEAR(mo->momy, 0, 100);
}

// The no-clipping cheat is carried to the body every tic.
TEST_F(PlayerMoveTest, NoClipCheatFollowsThePlayer)
{
  start(vornfix::single_room());
  p->cheats = CF_NOCLIP;
  think(command());
  EXPECT_TRUE(mo->flags & MF_NOCLIP);
  p->cheats = 0;
  think(command());
  EXPECT_FALSE(mo->flags & MF_NOCLIP);
}

using PlayerViewTest = PlayerLevelTest;

// The squat and its recovery, one tic of P_CalcHeight on the ground: the
// eye moves by deltaviewheight, stays between half and full height, and a
// moving eye speeds up by a quarter unit a tic (never settling at 0).
TEST_F(PlayerViewTest, SquatAndRecoveryRules)
{
  struct Case {
    fixed_t viewheight, delta;
    fixed_t new_viewheight, new_delta;
  } cases[] = {
    {41 * U,  0,          41 * U,          0},
    {30 * U,  2 * U,      32 * U,          2 * U + U / 4},
    {40 * U,  2 * U,      41 * U,          0},                // reaches the top
    {15 * U,  0,          41 * U / 2,      1 + U / 4},        // below half height
    {25 * U, -3 * U,      22 * U,         -3 * U + U / 4},    // a landing sinks on
    {22 * U, -3 * U,      41 * U / 2,      1 + U / 4},        // and turns at half height
    {30 * U, -U / 4,      30 * U - U / 4,  1},                // never stops halfway
  };
  start(vornfix::single_room());
  player_bobbing = 0;
  for (const Case &c : cases) {
    p->viewheight = c.viewheight;
    p->deltaviewheight = c.delta;
    onground = true;
    P_CalcHeight(p);
    SCOPED_TRACE(testing::Message() << "viewheight " << c.viewheight << " delta " << c.delta);
    EXPECT_EQ(p->viewheight, c.new_viewheight);
    EXPECT_EQ(p->deltaviewheight, c.new_delta);
    EXPECT_EQ(p->viewz, mo->z + c.new_viewheight);
  }
}

// In the air the eye sits at full height whatever the squat; the eye never
// comes closer than 4 units to the ceiling.
TEST_F(PlayerViewTest, AirborneEyeAndCeilingGap)
{
  start(vornfix::single_room());
  p->viewheight = 25 * U;
  onground = false;
  P_CalcHeight(p);
  EXPECT_EQ(p->viewz, mo->z + VIEWHEIGHT);
  EXPECT_EQ(p->viewheight, 25 * U);

  mo->ceilingz = mo->z + 30 * U;
  onground = true;
  p->viewheight = VIEWHEIGHT;
  P_CalcHeight(p);
  EXPECT_EQ(p->viewz, mo->z + 26 * U);
}

// Walking up a 24-unit step: the body rises at once, the eye smoothly.
TEST_F(PlayerViewTest, EyeClimbsAStepSmoothly)
{
  start(vornfix::step_rooms(24));
  player_bobbing = 0;
  std::vector<fixed_t> viewz, z, viewheight;
  for (int i = 0; i < 40; i++) {
    tick(command(25));
    viewz.push_back(p->viewz);
    z.push_back(mo->z);
    viewheight.push_back(p->viewheight);
  }
  ASSERT_EQ(z.back(), 24 * U) << "the player should be on the step";
  int stepped = 0;
  fixed_t lowest = VIEWHEIGHT;
  for (size_t i = 1; i < z.size(); i++) {
    if (z[i] - z[i - 1] == 24 * U)
      stepped++;
    EXPECT_GE(viewz[i], viewz[i - 1]) << "tic " << i;
    EXPECT_LT(viewz[i] - viewz[i - 1], 5 * U) << "tic " << i;
    lowest = std::min(lowest, viewheight[i]);
  }
  EXPECT_EQ(stepped, 1);
  EXPECT_EQ(lowest, VIEWHEIGHT - 24 * U);   // the squat is the height of the step
  EXPECT_EQ(p->viewz, 24 * U + VIEWHEIGHT);
}

// The bob is a quarter of the squared bobbing speed, at most 16 units, and
// none at all with player_bobbing off; the eye swings by half of it.
TEST_F(PlayerViewTest, BobFollowsTheBobbingMomentum)
{
  struct Case {
    int bobbing;
    fixed_t momx, momy;
    fixed_t bob;
  } cases[] = {
    {1, 4 * U, 0,     4 * U},
    {1, 3 * U, 4 * U, 25 * U / 4},
    {1, 8 * U, 0,     16 * U},
    {1, 30 * U, 30 * U, 16 * U},
    {0, 8 * U, 0,     0},
  };
  start(vornfix::single_room());
  for (const Case &c : cases) {
    player_bobbing = c.bobbing;
    p->momx = c.momx;
    p->momy = c.momy;
    p->viewheight = VIEWHEIGHT;
    p->deltaviewheight = 0;
    leveltime = 5;   // a quarter of the 20-tic cycle: the top of the swing
    onground = true;
    P_CalcHeight(p);
    SCOPED_TRACE(testing::Message() << "bobbing " << c.bobbing << " momx " << c.momx);
    EXPECT_EQ(p->bob, c.bob);
    EXPECT_NEAR(p->viewz - (mo->z + VIEWHEIGHT), c.bob / 2, c.bob / 200 + 1);
  }
}

// Walking makes the eye swing with bobbing on; with it off the eye holds
// still while the body walks just as fast.
TEST_F(PlayerViewTest, WalkingBobsOnlyWithBobbingOn)
{
  for (int bobbing : {1, 0}) {
    start(vornfix::single_room(2048, 256));
    player_bobbing = bobbing;
    fixed_t lo = MAXINT, hi = MININT;
    for (int i = 0; i < 40; i++) {
      tick(command(25));
      if (i >= 20) {
        lo = std::min(lo, p->viewz);
        hi = std::max(hi, p->viewz);
      }
    }
    EXPECT_GT(mo->x, 1024 * U + 200 * U);
    if (bobbing)
      EXPECT_GT(hi - lo, 4 * U);
    else
      EXPECT_EQ(hi - lo, 0);
    PlayLevelTest::TearDown();
    PlayLevelTest::SetUp();
  }
}

// Walking off a ledge: a long fall lands hard and squats the view, which
// then recovers to full height; a short drop lands softly.
TEST_F(PlayerViewTest, HardLandingSquatsTheView)
{
  struct Case {
    int drop;
    bool squats;
  } cases[] = {
    {24, false},
    {128, true},
  };
  for (const Case &c : cases) {
    start(vornfix::ledge_rooms(c.drop));
    player_bobbing = 0;
    fixed_t lowest = VIEWHEIGHT;
    for (int i = 0; i < 80; i++) {
      tick(command(i < 20 ? 25 : 0));
      lowest = std::min(lowest, p->viewheight);
    }
    EXPECT_EQ(mo->z, 0) << "drop " << c.drop;
    EXPECT_EQ(lowest < VIEWHEIGHT, c.squats) << "drop " << c.drop;
    EXPECT_GE(lowest, VIEWHEIGHT / 2);
    EXPECT_EQ(p->viewheight, VIEWHEIGHT) << "drop " << c.drop;
    EXPECT_EQ(p->viewz, VIEWHEIGHT);
    PlayLevelTest::TearDown();
    PlayLevelTest::SetUp();
  }
}

using PlayerDeathTest = PlayerLevelTest;

// A dead player's body turns 5 degrees a tic towards its killer and then
// faces it exactly; the red flash only fades once it faces the killer.
TEST_F(PlayerDeathTest, DeadBodyTurnsToTheKiller)
{
  struct Case {
    int dx, dy;       // killer's offset from the body
    int turning_tics; // tics of 5-degree turns before facing
    int sign;         // +1 turning left, -1 right
  } cases[] = {
    {200, 0, 0, 0},
    {200, 10, 0, 0},     // within 5 degrees: faces at once
    {0, 200, 18, 1},     // 90 degrees left: 18 steps of ANG90 / 18 leave 10 over
    {0, -200, 18, -1},   // 90 degrees right
    {-200, 1, 35, 1},    // behind, just left of straight back
  };
  start(vornfix::single_room(1024, 1024));
  for (const Case &c : cases) {
    mobj_t *killer = levelload::make_object(mo->x / U + c.dx, mo->y / U + c.dy);
    p->playerstate = PST_DEAD;
    p->attacker = killer;
    p->damagecount = 100;
    mo->angle = 0;
    angle_t target = R_PointToAngle2(mo->x, mo->y, killer->x, killer->y);
    SCOPED_TRACE(testing::Message() << "killer at " << c.dx << "," << c.dy);
    for (int i = 0; i < c.turning_tics; i++) {
      angle_t before = mo->angle;
      think(command());
      EXPECT_EQ(mo->angle - before, c.sign > 0 ? ANG5_TEST : -ANG5_TEST) << "tic " << i;
      EXPECT_EQ(p->damagecount, 100);
    }
    think(command());
    EXPECT_EQ(mo->angle, target);
    EXPECT_EQ(p->damagecount, 99);
  }
}

// The dead eye sinks a unit a tic to 6 units; use asks for rebirth.
TEST_F(PlayerDeathTest, EyeSinksAndUseRespawns)
{
  start(vornfix::single_room());
  p->playerstate = PST_DEAD;
  p->viewheight = VIEWHEIGHT;
  p->damagecount = 2;
  think(command(), 34);
  EXPECT_EQ(p->viewheight, 7 * U);
  EXPECT_EQ(p->damagecount, 0);   // no killer: the flash fades at once
  think(command(), 5);
  EXPECT_EQ(p->viewheight, 6 * U);
  EXPECT_EQ(p->viewz, mo->z + 6 * U);
  EXPECT_EQ(p->playerstate, PST_DEAD);
  think(command(50, 0, 0x1000, BT_ATTACK));
  EXPECT_EQ(p->playerstate, PST_DEAD);
  EXPECT_EQ(mo->angle, 0u);   // a dead player does not move or turn
  EXPECT_EQ(mo->momx, 0);
  think(command(0, 0, 0, BT_USE));
  EXPECT_EQ(p->playerstate, PST_REBORN);
}

// A whole life in a network game: hurt, killed (the weapon goes down and
// stays down, the eye sinks), use asks for rebirth, and the game spawns a
// fresh body at the start while the old one stays as a corpse.
TEST_F(PlayerDeathTest, HurtKilledAndReborn)
{
  start(vornfix::single_room());
  netgame = true;
  ready(wp_pistol);
  P_DamageMobj(mo, nullptr, nullptr, 30);
  EXPECT_EQ(p->health, 70);
  EXPECT_GT(p->damagecount, 0);
  P_DamageMobj(mo, nullptr, nullptr, 1000);
  EXPECT_EQ(p->playerstate, PST_DEAD);
  think(command(25, 0, 0, BT_ATTACK), 40);
  EXPECT_EQ(p->viewheight, 6 * U);
  EXPECT_EQ(p->psprites[ps_weapon].sy, WEAPONBOTTOM);
  EXPECT_EQ(p->ammo[am_clip], 50);   // a dead player does not fire
  think(command(0, 0, 0, BT_USE));
  EXPECT_EQ(p->playerstate, PST_REBORN);

  mobj_t *corpse = mo;
  G_DoReborn(0);
  EXPECT_EQ(corpse->player, nullptr);
  ASSERT_NE(p->mo, nullptr);
  EXPECT_NE(p->mo, corpse);
  EXPECT_EQ(p->playerstate, PST_LIVE);
  EXPECT_EQ(p->health, 100);
  EXPECT_EQ(p->readyweapon, wp_pistol);
  EXPECT_EQ(p->psprites[ps_weapon].state, &states[S_PISTOLUP]);
  mo = p->mo;
  think(command(), 20);
  EXPECT_EQ(weapon_state(), S_PISTOL);
  netgame = false;
}

using PlayerWeaponChangeTest = PlayerLevelTest;

// The weapon number of a change command becomes the pending weapon when it
// is owned and not already ready. Old demos map the fist key to the
// chainsaw and the shotgun key to the super shotgun.
TEST_F(PlayerWeaponChangeTest, ChangeCommandPicksTheWeapon)
{
  struct Case {
    int version;
    weapontype_t ready;
    int number;
    bool chainsaw, ssg, shotgun, berserk;
    weapontype_t pending;
  } cases[] = {
    {203, wp_pistol,   wp_shotgun, false, false, true,  false, wp_shotgun},
    {203, wp_pistol,   wp_shotgun, false, false, false, false, wp_nochange},   // not owned
    {203, wp_shotgun,  wp_shotgun, false, false, true,  false, wp_nochange},   // already ready
    {203, wp_pistol,   wp_fist,    true,  false, false, false, wp_fist},
    {203, wp_pistol,   9,          true,  true,  true,  false, wp_nochange},   // not a weapon
    {203, wp_pistol,   15,         true,  true,  true,  false, wp_nochange},
    {199, wp_pistol,   wp_fist,    true,  false, false, false, wp_chainsaw},
    {199, wp_chainsaw, wp_fist,    true,  false, false, true,  wp_fist},
    {199, wp_chainsaw, wp_fist,    true,  false, false, false, wp_nochange},
    {199, wp_pistol,   wp_shotgun, false, true,  true,  false, wp_supershotgun},
    {199, wp_supershotgun, wp_shotgun, false, true, true, false, wp_shotgun},
  };
  start(vornfix::single_room());
  for (const Case &c : cases) {
    demo_version = c.version;
    p->weaponowned[wp_chainsaw] = c.chainsaw;
    p->weaponowned[wp_supershotgun] = c.ssg;
    p->weaponowned[wp_shotgun] = c.shotgun;
    p->weaponowned[c.ready] = true;
    p->powers[pw_strength] = c.berserk;
    p->readyweapon = c.ready;
    p->pendingweapon = wp_nochange;
    p->cmd = command(0, 0, 0, BT_CHANGE | ((c.number << BT_WEAPONSHIFT) & BT_WEAPONMASK));
    // Only the change step: the overlays would act on the pending weapon.
    pspdef_t saved[NUMPSPRITES];
    memcpy(saved, p->psprites, sizeof(saved));
    for (pspdef_t &psp : p->psprites)
      psp.state = nullptr;
    P_PlayerThink(p);
    memcpy(p->psprites, saved, sizeof(saved));
    EXPECT_EQ(p->pendingweapon, c.pending)
        << "version " << c.version << " ready " << c.ready << " number " << c.number;
  }
}

// The pause and save buttons are not play input: their bits mean nothing
// to the player, whatever they hold.
TEST_F(PlayerWeaponChangeTest, SpecialButtonsAreNoPlayInput)
{
  start(vornfix::single_room());
  p->weaponowned[wp_shotgun] = true;
  p->ammo[am_shell] = 4;
  think(command(0, 0, 0, BT_SPECIAL | BT_CHANGE | (wp_shotgun << BT_WEAPONSHIFT) | BT_USE));
  EXPECT_EQ(p->pendingweapon, wp_nochange);
  EXPECT_FALSE(p->usedown);
  EXPECT_EQ(p->cmd.buttons, 0);
}

// Use acts on the press: held, it does not repeat until released.
TEST_F(PlayerWeaponChangeTest, UseActsOncePerPress)
{
  start(vornfix::single_room());
  const struct {
    int buttons;
    bool usedown;
  } steps[] = {{BT_USE, true}, {BT_USE, true}, {0, false}, {BT_USE, true}};
  for (const auto &s : steps) {
    think(command(0, 0, 0, s.buttons));
    EXPECT_EQ(p->usedown, s.usedown);
  }
}

using PlayerPowerTest = PlayerLevelTest;

// One tic of the counters: powers run down (strength runs up), the end of
// invisibility makes the body solid-looking again, the screen flashes fade.
TEST_F(PlayerPowerTest, PowersCountDown)
{
  start(vornfix::single_room());
  p->powers[pw_invulnerability] = 10;
  p->powers[pw_strength] = 1;
  p->powers[pw_invisibility] = 1;
  p->powers[pw_ironfeet] = 5;
  p->powers[pw_infrared] = -1;   // no count-down below 0
  p->powers[pw_allmap] = 1;      // the map is no counter
  p->damagecount = 3;
  p->bonuscount = 1;
  mo->flags |= MF_SHADOW;
  think(command());
  EXPECT_EQ(p->powers[pw_invulnerability], 9);
  EXPECT_EQ(p->powers[pw_strength], 2);
  EXPECT_EQ(p->powers[pw_invisibility], 0);
  EXPECT_FALSE(mo->flags & MF_SHADOW);
  EXPECT_EQ(p->powers[pw_ironfeet], 4);
  EXPECT_EQ(p->powers[pw_infrared], -1);
  EXPECT_EQ(p->powers[pw_allmap], 1);
  EXPECT_EQ(p->damagecount, 2);
  EXPECT_EQ(p->bonuscount, 0);
}

// The colormap the powers force on the view, from the counters after the
// tic's count-down (given here as the values before it). In the last 128
// tics an effect shows only while bit 3 of its counter is set.
TEST_F(PlayerPowerTest, PowersChooseTheViewColormap)
{
  struct Case {
    bool beta;
    int invul, infrared, invis;
    int colormap;
  } cases[] = {
    {false, 201, 0,   0,   32},
    {false, 129, 0,   0,   0},    // 128: bit 3 clear
    {false, 121, 0,   0,   32},   // 120: bit 3 set
    {false, 0,   301, 0,   1},
    {false, 301, 301, 0,   32},
    {false, 0,   0,   301, 0},
    {true,  0,   301, 0,   32},
    {true,  0,   0,   301, 33},
    {true,  121, 0,   0,   33},
    {true,  301, 0,   0,   0},
  };
  start(vornfix::single_room());
  for (const Case &c : cases) {
    beta_emulation = c.beta;
    p->powers[pw_invulnerability] = c.invul;
    p->powers[pw_infrared] = c.infrared;
    p->powers[pw_invisibility] = c.invis;
    think(command());
    EXPECT_EQ(p->fixedcolormap, c.colormap)
        << "beta " << c.beta << " invul " << c.invul << " infrared " << c.infrared
        << " invis " << c.invis;
  }
}

// Invulnerability in its last 128 tics blinks every 8 tics.
TEST_F(PlayerPowerTest, EndingInvulnerabilityBlinks)
{
  start(vornfix::single_room());
  p->powers[pw_invulnerability] = 129;
  std::vector<int> maps;
  for (int i = 0; i < 32; i++) {
    think(command());
    maps.push_back(p->fixedcolormap);
  }
  // Counters 128 (off), 127..120 (on), 119..112 (off), 111..104 (on), ...
  for (int i = 0; i < 32; i++)
    EXPECT_EQ(maps[i], i > 0 && ((i - 1) / 8) % 2 == 0 ? 32 : 0) << "tic " << i;
}

}  // namespace
