// ReTALV's damage, its aftermath, the light line with bright 0, recoil and
// the berserk pack, under the classic rules and the TALV line's.
#include <gtest/gtest.h>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_random.h>
#include <p_inter.h>
#include <p_local.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <p_spec.h>
#include <p_tick.h>
#include <p_user.h>
#include <r_state.h>
#include <tables.h>
#include "play_level.h"
#include "vornfix.h"

namespace {

const fixed_t U = FRACUNIT;

struct RetalvDamage : PlayLevelTest {
  static void rules(bool classic, int version = 203)
  {
    compatibility = classic;
    demo_version = version;
  }
};

mobj_t *spawn(int x, int y, mobjtype_t type, fixed_t z = ONFLOORZ)
{
  return P_SpawnMobj(x * U, y * U, z, type);
}

TEST_F(RetalvDamage, TelefragThroughGodMode)
{
  // 10000 damage (a telefrag) kills a player in god mode by the classic
  // rules only; below 1000 god mode shields by both, and invulnerability
  // alone never stops a telefrag.
  struct {
    const char *name;
    bool classic, god, invulnerable;
    int damage;
    bool dies;
  } cases[] = {
    {"classic rules, god mode, telefrag", true, true, false, 10000, true},
    {"talv rules, god mode, telefrag", false, true, false, 10000, false},
    {"classic rules, god mode, 999", true, true, false, 999, false},
    {"talv rules, god mode, 999", false, true, false, 999, false},
    {"talv rules, invulnerable, telefrag", false, false, true, 10000, true},
    {"talv rules, invulnerable, 999", false, false, true, 999, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(), true);
    rules(c.classic);
    if (c.god)
      players[0].cheats |= CF_GODMODE;
    players[0].powers[pw_invulnerability] = c.invulnerable ? 30 : 0;
    P_DamageMobj(players[0].mo, NULL, NULL, c.damage);
    EXPECT_EQ(players[0].mo->health <= 0, c.dies);
    EXPECT_EQ(players[0].playerstate == PST_DEAD, c.dies);
  }
}

TEST_F(RetalvDamage, ThrustWrapsAndMassZeroGivesNone)
{
  // damage x 8192 x 100 / mass, pushed east from an inflictor due west:
  // 10 damage on a zombieman (mass 100) gives 81920; a patched mass of 0
  // gives no push; 3000 damage wraps in 32 bits (3000 x 819200 =
  // 2457600000, stored as -1837367296) before the division by the mass.
  struct {
    const char *name;
    int damage, mass;
    fixed_t thrust;
  } cases[] = {
    {"ordinary", 10, 100, 81920},
    {"mass 0", 10, 0, 0},
    {"wraps", 3000, 100, -1837367296 / 100},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room());
    rules(false);
    int saved = mobjinfo[MT_POSSESSED].mass;
    mobjinfo[MT_POSSESSED].mass = c.mass;
    mobj_t *target = spawn(128, 128, MT_POSSESSED);
    mobj_t *inflictor = spawn(64, 128, MT_TROOP);
    P_DamageMobj(target, inflictor, NULL, c.damage);
    mobjinfo[MT_POSSESSED].mass = saved;
    EXPECT_EQ(target->momx, FixedMul(c.thrust, finecosine[0]));
    EXPECT_EQ(target->momy, FixedMul(c.thrust, finesine[0]));
  }
}

TEST_F(RetalvDamage, HurtMonsterRemembersOnlyALivingPlayer)
{
  // A zombieman intent on `before`, with `last` remembered, is hurt by an
  // imp (threshold 0). It turns on the imp; the remembered enemy is kept
  // only while it is a living player, else it becomes the old target.
  // Whether the old target was the imp itself plays no part.
  enum Who { NOBODY, PLAYER, IMP, DEMON };
  struct {
    const char *name;
    Who before, last;
    Who remembered;
  } cases[] = {
    {"living player remembered, hit by another", DEMON, PLAYER, PLAYER},
    {"monster remembered, hit by its own target", IMP, DEMON, IMP},
    {"monster remembered, hit by another", PLAYER, DEMON, PLAYER},
    {"nothing remembered", PLAYER, NOBODY, PLAYER},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(), true);
    rules(false);
    mobj_t *imp = spawn(64, 200, MT_TROOP);
    mobj_t *demon = spawn(200, 200, MT_SERGEANT);
    mobj_t *who[] = {NULL, players[0].mo, imp, demon};
    mobj_t *zombie = spawn(128, 200, MT_POSSESSED);
    zombie->health = 1000;   // survives, whatever the draw
    P_SetTarget(&zombie->target, who[c.before]);
    P_SetTarget(&zombie->lastenemy, who[c.last]);
    zombie->threshold = 0;
    P_DamageMobj(zombie, imp, imp, 1);
    EXPECT_EQ(zombie->target, imp);
    EXPECT_EQ(zombie->threshold, BASETHRESHOLD);
    EXPECT_EQ(zombie->lastenemy, who[c.remembered]);
  }
}

TEST_F(RetalvDamage, HurtPlayerKeepsItsTarget)
{
  // No friend learns who hurts a player: while its threshold holds, the
  // player's object names nobody.
  load(vornfix::single_room(), true);
  rules(false);
  mobj_t *imp = spawn(64, 64, MT_TROOP);
  players[0].mo->threshold = 50;
  P_DamageMobj(players[0].mo, imp, imp, 5);
  EXPECT_EQ(players[0].mo->target, nullptr);
  EXPECT_EQ(players[0].attacker, imp);
  EXPECT_EQ(players[0].health, 95);
}

TEST_F(RetalvDamage, PainDrawDecidesJustHit)
{
  // The imp's pain chance is 200: a draw below it sets the pain state and
  // MF_JUSTHIT, any other leaves the imp as it was.
  for (int skip = 0; skip < 16; skip++) {
    SCOPED_TRACE(skip);
    load(vornfix::single_room());
    rules(false);
    mobj_t *imp = spawn(128, 128, MT_TROOP);
    for (int i = 0; i < skip; i++)
      P_Random(pr_painchance);
    rng_t saved = rng;
    bool pain = P_Random(pr_painchance) < mobjinfo[MT_TROOP].painchance;
    rng = saved;
    P_DamageMobj(imp, NULL, NULL, 1);
    EXPECT_EQ((imp->flags & MF_JUSTHIT) != 0, pain);
    EXPECT_EQ(imp->state == &states[mobjinfo[MT_TROOP].painstate], pain);
    EXPECT_EQ(imp->reactiontime, 0);
  }
}

// Two sectors tagged 7 in rows apart: sector 1 between lights 200 and
// 160, sector 4 between 90 and 60.
vornfix::Level two_lamps()
{
  vornfix::MapBuilder b;
  vornfix::SectorDef s;
  s.light = 200;
  b.rect(0, 0, 128, 128, s);       // 0
  s.light = 100;
  s.tag = 7;
  b.rect(128, 0, 256, 128, s);     // 1, tagged
  s.tag = 0;
  s.light = 160;
  b.rect(256, 0, 384, 128, s);     // 2
  s.light = 90;
  b.rect(0, 256, 128, 384, s);     // 3
  s.light = 50;
  s.tag = 7;
  b.rect(128, 256, 256, 384, s);   // 4, tagged
  s.tag = 0;
  s.light = 60;
  b.rect(256, 256, 384, 384, s);   // 5
  b.thing(64, 64, 1);
  return b.build();
}

TEST_F(RetalvDamage, LightOnWithBrightZero)
{
  // Lit with bright 0, the classic rules give both tagged sectors the
  // first one's brightest neighbour; the TALV line's give each its own. A
  // bright level other than 0 is set as it is.
  struct {
    const char *name;
    bool classic;
    int bright;
    int first, second;
  } cases[] = {
    {"talv rules, bright 0", false, 0, 200, 90},
    {"classic rules, bright 0", true, 0, 200, 200},
    {"talv rules, bright 33", false, 33, 33, 33},
    {"classic rules, bright 33", true, 33, 33, 33},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(two_lamps());
    rules(c.classic);
    line_t probe = {};
    probe.tag = 7;
    EXPECT_EQ(EV_LightTurnOn(&probe, c.bright), 1);
    EXPECT_EQ(sectors[1].lightlevel, c.first);
    EXPECT_EQ(sectors[4].lightlevel, c.second);
  }
}

TEST_F(RetalvDamage, RecoilNeverByTheClassicRules)
{
  // The rocket launcher kicks back 100 x 2048 along the facing + 180
  // degrees; never in a demo of the first engine (classic rules), nor in
  // a game of this program saved or recorded with the classic switch on.
  struct {
    const char *name;
    bool classic;
    int version;
    int recoil;
    bool noclip;
    bool kicks;
  } cases[] = {
    {"talv rules, recoil on", false, 203, 1, false, true},
    {"talv rules, recoil off", false, 203, 0, false, false},
    {"talv rules, no-clipping", false, 203, 1, true, false},
    {"old demo, recoil on", true, 109, 1, false, false},
    {"classic switch at version 203", true, 203, 1, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(), true);
    rules(c.classic, c.version);
    weapon_recoil = c.recoil;
    player_t *p = &players[0];
    p->readyweapon = wp_missile;
    p->mo->angle = 0;
    p->mo->momx = p->mo->momy = 0;
    if (c.noclip)
      p->mo->flags |= MF_NOCLIP;
    P_WeaponRecoil(p);
    const int back = ANG180 >> ANGLETOFINESHIFT;
    EXPECT_EQ(p->mo->momx, c.kicks ? FixedMul(100 * 2048, finecosine[back]) : 0);
    EXPECT_EQ(p->mo->momy, c.kicks ? FixedMul(100 * 2048, finesine[back]) : 0);
  }
}

TEST_F(RetalvDamage, BerserkTakesEveryWeaponButTheFistToTheFist)
{
  // Every ready weapon but the fist makes the fist pending; the pistol is
  // no exception here.
  struct {
    weapontype_t ready;
    weapontype_t pending;
  } cases[] = {
    {wp_fist, wp_nochange},
    {wp_pistol, wp_fist},
    {wp_shotgun, wp_fist},
    {wp_plasma, wp_fist},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.ready);
    load(vornfix::single_room(), true);
    rules(false);
    player_t *p = &players[0];
    p->readyweapon = c.ready;
    p->pendingweapon = wp_nochange;
    mobj_t *pack = P_SpawnMobj(p->mo->x, p->mo->y, ONFLOORZ, MT_MISC13);
    P_TouchSpecialThing(pack, p->mo);
    EXPECT_EQ(p->pendingweapon, c.pending);
    EXPECT_GT(p->powers[pw_strength], 0);
    EXPECT_EQ(p->health, 100);
  }
}

TEST_F(RetalvDamage, RaisedWeaponStartsAtTheBottom)
{
  // 128 units down, in a game of this program as in an old demo; the up
  // state's first raise (6 units) runs at once, leaving it at 122.
  for (int version : {109, 203}) {
    SCOPED_TRACE(version);
    load(vornfix::single_room(), true);
    demo_version = version;
    player_t *p = &players[0];
    p->pendingweapon = wp_shotgun;
    p->weaponowned[wp_shotgun] = true;
    P_BringUpWeapon(p);
    EXPECT_EQ(p->psprites[ps_weapon].sy, (128 - 6) * U);
    EXPECT_EQ(p->pendingweapon, wp_nochange);
  }
}

TEST_F(RetalvDamage, UnknownPickupStopsTheGame)
{
  // A special object whose sprite no pickup names (a patch gave the
  // berserk pack the imp's sprite) stops the game when touched.
  testing::FLAGS_gtest_death_test_style = "threadsafe";
  load(vornfix::single_room(), true);
  player_t *p = &players[0];
  mobj_t *odd = P_SpawnMobj(p->mo->x, p->mo->y, ONFLOORZ, MT_MISC13);
  odd->sprite = SPR_TROO;
  EXPECT_DEATH(P_TouchSpecialThing(odd, p->mo), "P_SpecialThing: Unknown gettable thing");
}

}  // namespace
