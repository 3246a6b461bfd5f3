// Items, damage and death over a fixture room: what each pickup gives and
// when it stays, armour and the shields against damage, thrust, pain and
// retargeting, deaths with their states, counts and drops.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <d_deh.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_random.h>
#include <p_inter.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_tick.h>
#include "play_level.h"
#include <r_state.h>
#include "vornfix.h"

namespace {

// One map unit in fixed point. Coordinates, heights and expected momenta below are written as
// whole units times U, so 10 * U / 8 is a push of one and a quarter units.
const fixed_t U = FRACUNIT;

// SetUp runs once per test, while a table-driven test calls start() once per row. A rule set
// before the loop therefore holds for every row, and a rule changed inside the loop must be set
// again by each row or put back by hand.
struct InterTest : PlayLevelTest {
  void SetUp() override
  {
    PlayLevelTest::SetUp();
    // Runs after the base set-up so that the values written here are the ones the test begins
    // with.
    reset_rules();
  }

  // Play rules and shared state these tests change, back to the defaults.
  static void reset_rules()
  {
    beta_emulation = false;
    classic_bfg = 0;
    monster_infighting = 1;
    demo_insurance = 0;
    automapactive = false;
    demoplayback = false;
    // Clearing the whole array turns every compatibility option off, so a test switches on just
    // the one it is about, as the god mode test does with comp_god.
    memset(comp, 0, sizeof(comp));
    maxhealth = 100;
    // Version 203 stands for the current rules. Tests step down to 202 for an older targeting rule
    // and to 199 for the old random table.
    demo_version = 203;
    netgame = false;
    deathmatch = 0;
  }

  // A 512 by 512 room with player 1 at its centre (256, 256), the player
  // set up as at the start of a new life.
  player_t *start(skill_t skill = sk_medium)
  {
    // Each call builds the room anew, so objects spawned for the previous row are not carried over
    // and counts of objects can be compared exactly. Rules such as maxhealth or beta_emulation are
    // left alone here.
    load_as(vornfix::single_room(512, 512), skill, true);
    player_t *p = &players[0];
    // Health is kept twice, in the player and in its body, and the two must agree. Tests that
    // start from another value assign both in one statement.
    p->health = p->mo->health = 100;
    // The pending weapon is the pistol, not wp_nochange. A test that expects no weapon change
    // after a pickup must therefore look for wp_pistol unless it sets the field itself.
    p->readyweapon = p->pendingweapon = wp_pistol;
    p->weaponowned[wp_fist] = p->weaponowned[wp_pistol] = true;
    p->ammo[am_clip] = 50;
    // Copies the global limits, which already hold any patch, into the player. A backpack doubles
    // the player's copy and leaves the globals as the measure to compare with.
    for (int i = 0; i < NUMAMMO; i++)
      p->maxammo[i] = maxammo[i];
    return p;
  }
};

// Takes x and y in whole map units but z in fixed point, so a caller with a height has to multiply
// it by U first. The default z is the marker that puts the object on the floor.
mobj_t *spawn(int x, int y, mobjtype_t type, fixed_t z = ONFLOORZ)
{
  return P_SpawnMobj(x * U, y * U, z, type);
}

// The pickup type shown by a sprite.
mobjtype_t item_type(spritenum_t sprite)
{
  // Searches the type table in order and takes the first match. The MF_SPECIAL test is needed
  // because a sprite alone does not tell a pickup from scenery that shows the same picture.
  for (int t = 0; t < NUMMOBJTYPES; t++)
    if ((mobjinfo[t].flags & MF_SPECIAL) && states[mobjinfo[t].spawnstate].sprite == sprite)
      return static_cast<mobjtype_t>(t);
  // ADD_FAILURE marks the test as failed but does not stop it, so a real type still has to be
  // returned for the caller to spawn.
  ADD_FAILURE() << "no pickup shows sprite " << sprite;
  return MT_CLIP;
}

bool removed(const mobj_t *mo)
{
  // Removal is delayed: it first only swaps the thinker's function, and the memory is freed when
  // the thinkers next run. That is why a test can still read the object right after the touch, and
  // why this check belongs before P_RunThinkers.
  return mo->thinker.function == reinterpret_cast<think_t>(P_RemoveThinkerDelayed);
}

using levelload::objects_of;

bool in_ring(const mobj_t *mo, th_class cls)
{
  // The ring is circular and its cap is a marker, not an object. An empty ring has the cap linked
  // to itself, so the loop ends at once and the answer is false.
  const thinker_t *cap = &thinkerclasscap[cls];
  for (const thinker_t *th = cap->cnext; th != cap; th = th->cnext)
    if (th == &mo->thinker)
      return true;
  return false;
}

// One pickup walked over: the player before, what must hold after.
struct PickupCase {
  const char *name;
  spritenum_t sprite;
  // Runs after start() and before the item is spawned; null keeps the fresh player with 100
  // health, 50 bullets and no armour.
  std::function<void(player_t *)> before;
  bool taken;
  // Holds the address of the text variable, not the text, so the value is read at the moment of
  // comparison.
  const char *const *message;   // the text pointer expected; null: none
  std::function<void(const player_t *)> after;
  // Last and with a default, so a row in a table can leave it out and means a placed item.
  bool dropped = false;
};

// Plays each case on a fresh player: prepare, spawn, touch, compare. The checks common to pickups
// live here, and a case adds just its own amounts. Rules set by the caller before the call apply
// to every case.
void run_pickups(InterTest &t, const std::vector<PickupCase> &cases, skill_t skill = sk_medium)
{
  for (const PickupCase &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = t.start(skill);
    if (c.before)
      c.before(p);
    // The item lies exactly where the player stands and the touch is called directly, so collision
    // plays no part here; WalkingOverPickups covers that path.
    mobj_t *item = spawn(256, 256, item_type(c.sprite));
    if (c.dropped)
      item->flags |= MF_DROPPED;
    // The copy is made after the case has prepared the player, so what is compared below is the
    // effect of the touch alone.
    player_t was = *p;
    P_TouchSpecialThing(item, p->mo);
    EXPECT_EQ(removed(item), c.taken);
    // The flash is added to what was there. A refused item must leave the count as it was.
    EXPECT_EQ(p->bonuscount, was.bonuscount + (c.taken ? BONUSADD : 0));
    // EXPECT_EQ on two char pointers compares addresses, so this demands the very same text object
    // and not just equal words.
    if (c.message)
      EXPECT_EQ(p->message, *c.message);
    else
      EXPECT_EQ(p->message, was.message);
    // Checked for every case, since a pickup that raised one of the two health values and forgot
    // the other would show up only later in play.
    EXPECT_EQ(p->mo->health, p->health);
    if (!c.taken) {
      // A refused pickup changes nothing at all.
      EXPECT_EQ(memcmp(&was, p, sizeof(was)), 0);
    }
    if (c.after)
      c.after(p);
  }
}

TEST_F(InterTest, HealthAndArmourPickups)
{
  // Healing adds a fixed amount up to a cap: a stimpack 10 and a medikit 25 up to 100, a soul
  // sphere 100 up to 200. The medikit's text depends on the health before healing: 24 is below 25
  // and ends at 49 with the needed text, 25 ends at 50 with the plain one.
  std::vector<PickupCase> cases = {
    {"stimpack at 100 stays", SPR_STIM, nullptr, false, nullptr, nullptr},
    {"stimpack at 50", SPR_STIM, [](player_t *p) { p->health = p->mo->health = 50; }, true,
     &s_GOTSTIM, [](const player_t *p) { EXPECT_EQ(p->health, 60); }},
    {"stimpack at 95 stops at 100", SPR_STIM, [](player_t *p) { p->health = p->mo->health = 95; },
     true, &s_GOTSTIM, [](const player_t *p) { EXPECT_EQ(p->health, 100); }},
    {"medikit at 10 is really needed", SPR_MEDI,
     [](player_t *p) { p->health = p->mo->health = 10; }, true, &s_GOTMEDINEED,
     [](const player_t *p) { EXPECT_EQ(p->health, 35); }},
    {"medikit at 24 is really needed", SPR_MEDI,
     [](player_t *p) { p->health = p->mo->health = 24; }, true, &s_GOTMEDINEED,
     [](const player_t *p) { EXPECT_EQ(p->health, 49); }},
    {"medikit at 25 is a plain one", SPR_MEDI,
     [](player_t *p) { p->health = p->mo->health = 25; }, true, &s_GOTMEDIKIT,
     [](const player_t *p) { EXPECT_EQ(p->health, 50); }},
    {"medikit at 30", SPR_MEDI, [](player_t *p) { p->health = p->mo->health = 30; }, true,
     &s_GOTMEDIKIT, [](const player_t *p) { EXPECT_EQ(p->health, 55); }},
    {"medikit at 100 stays", SPR_MEDI, nullptr, false, nullptr, nullptr},
    {"health bonus goes over 100", SPR_BON1, nullptr, true, &s_GOTHTHBONUS,
     [](const player_t *p) { EXPECT_EQ(p->health, 101); }},
    {"health bonus at 200 is taken, gives nothing", SPR_BON1,
     [](player_t *p) { p->health = p->mo->health = 200; }, true, &s_GOTHTHBONUS,
     [](const player_t *p) { EXPECT_EQ(p->health, 200); }},
    {"soul sphere at 150 stops at 200", SPR_SOUL,
     [](player_t *p) { p->health = p->mo->health = 150; }, true, &s_GOTSUPER,
     [](const player_t *p) { EXPECT_EQ(p->health, 200); }},
    {"soul sphere at 50", SPR_SOUL, [](player_t *p) { p->health = p->mo->health = 50; }, true,
     &s_GOTSUPER, [](const player_t *p) { EXPECT_EQ(p->health, 150); }},
    {"megasphere sets 200 and blue armour", SPR_MEGA,
     [](player_t *p) { p->health = p->mo->health = 150; }, true, &s_GOTMSPHERE,
     [](const player_t *p) {
       // The megasphere assigns its values and does not add them, so 150 health becomes 200 and a
       // player without armour gets the full 200 points of class 2.
       EXPECT_EQ(p->health, 200);
       EXPECT_EQ(p->armorpoints, 200);
       EXPECT_EQ(p->armortype, 2);
     }},
    {"megasphere above 200 health sets it back to 200", SPR_MEGA,
     [](player_t *p) {
       // Starting above the cap shows the assignment from the other side: 230 health is lowered to
       // 200, and full blue armour is no reason to refuse the item.
       p->health = p->mo->health = 230;
       p->armorpoints = 200;
       p->armortype = 2;
     },
     true, &s_GOTMSPHERE, [](const player_t *p) { EXPECT_EQ(p->health, 200); }},
    {"armour bonus without armour is green", SPR_BON2, nullptr, true, &s_GOTARMBONUS,
     [](const player_t *p) {
       // The first point needs an armour class to go with it, or it would absorb nothing; class 1
       // is given when the player has none.
       EXPECT_EQ(p->armorpoints, 1);
       EXPECT_EQ(p->armortype, 1);
     }},
    {"armour bonus keeps blue armour blue", SPR_BON2,
     [](player_t *p) {
       // Any class already worn is kept, so a bonus adds a point to blue armour without turning it
       // green.
       p->armorpoints = 50;
       p->armortype = 2;
     },
     true, &s_GOTARMBONUS,
     [](const player_t *p) {
       EXPECT_EQ(p->armorpoints, 51);
       EXPECT_EQ(p->armortype, 2);
     }},
    {"armour bonus at 200 is taken, gives nothing", SPR_BON2,
     [](player_t *p) {
       // A bonus is taken even at the cap, unlike a suit of armour, which stays when it would not
       // raise the points.
       p->armorpoints = 200;
       p->armortype = 2;
     },
     true, &s_GOTARMBONUS, [](const player_t *p) { EXPECT_EQ(p->armorpoints, 200); }},
    {"green armour", SPR_ARM1, nullptr, true, &s_GOTARMOR,
     [](const player_t *p) {
       EXPECT_EQ(p->armorpoints, 100);
       EXPECT_EQ(p->armortype, 1);
     }},
    {"green armour at 100 stays", SPR_ARM1,
     [](player_t *p) {
       // The suit is refused when the player's points are at least what it gives, here 100 against
       // 100.
       p->armorpoints = 100;
       p->armortype = 1;
     },
     false, nullptr, nullptr},
    {"green armour over 50 blue points makes it green 100", SPR_ARM1,
     [](player_t *p) {
       // Only points decide, not protection: 50 is less than 100, so the green suit is taken and
       // replaces the better blue class.
       p->armorpoints = 50;
       p->armortype = 2;
     },
     true, &s_GOTARMOR,
     [](const player_t *p) {
       EXPECT_EQ(p->armorpoints, 100);
       EXPECT_EQ(p->armortype, 1);
     }},
    {"blue armour over 150 green", SPR_ARM2,
     [](player_t *p) {
       // 150 points are below the 200 of blue armour, so both the points and the class are
       // replaced.
       p->armorpoints = 150;
       p->armortype = 1;
     },
     true, &s_GOTMEGA,
     [](const player_t *p) {
       EXPECT_EQ(p->armorpoints, 200);
       EXPECT_EQ(p->armortype, 2);
     }},
    {"blue armour at 200 stays", SPR_ARM2,
     [](player_t *p) {
       // The same rule refuses an upgrade: 200 points of class 1 equal what blue armour gives, so
       // the suit stays although its class is better.
       p->armorpoints = 200;
       p->armortype = 1;
     },
     false, nullptr, nullptr},
  };
  run_pickups(*this, cases);
}

TEST_F(InterTest, PatchedLimitsMove)
{
  // A patch lowering the health limit moves the bonus cap with it.
  maxhealth = 50;
  // With a limit of 50 the bonus cap is 2 × 50 = 100. The second player starts at 100, so the
  // bonus is taken, as it is at its usual cap, and adds nothing.
  std::vector<PickupCase> cases = {
    {"stimpack at 50 stays", SPR_STIM, [](player_t *p) { p->health = p->mo->health = 50; }, false,
     nullptr, nullptr},
    {"bonus stops at twice the limit", SPR_BON1, nullptr, true, &s_GOTHTHBONUS,
     [](const player_t *p) { EXPECT_EQ(p->health, 100); }},
  };
  run_pickups(*this, cases);
}

TEST_F(InterTest, MegasphereOnlyInTheCommercialGame)
{
  player_t *p = start();
  // Set after the room is loaded, so it affects only the touch. With any health below 200 the item
  // would otherwise be taken, which makes the refusal down to the game mode.
  gamemode = registered;
  p->health = p->mo->health = 50;
  mobj_t *mega = spawn(256, 256, MT_MEGA);
  P_TouchSpecialThing(mega, p->mo);
  EXPECT_FALSE(removed(mega));
  EXPECT_EQ(p->health, 50);
  // gamemode is not among the rules that reset_rules restores, so it has to be put back here. The
  // checks above are EXPECT ones, which let the test run on to this line even when they fail.
  gamemode = commercial;
}

TEST_F(InterTest, AmmoPickups)
{
  // One clip is 10 bullets, 4 shells, 20 cells or 1 rocket, and a box holds five clips. A placed
  // clip takes the player from 50 to 60 bullets and a dropped one gives half, to 55. Ammunition is
  // refused only when the player is already at the limit: 195 is filled to 200.
  std::vector<PickupCase> cases = {
    {"clip", SPR_CLIP, nullptr, true, &s_GOTCLIP,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_clip], 60); }},
    {"dropped clip is half", SPR_CLIP, nullptr, true, &s_GOTCLIP,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_clip], 55); }, true},
    {"clip at 195 stops at 200", SPR_CLIP, [](player_t *p) { p->ammo[am_clip] = 195; }, true,
     &s_GOTCLIP, [](const player_t *p) { EXPECT_EQ(p->ammo[am_clip], 200); }},
    {"clip at 200 stays", SPR_CLIP, [](player_t *p) { p->ammo[am_clip] = 200; }, false, nullptr,
     nullptr},
    {"box of bullets", SPR_AMMO, nullptr, true, &s_GOTCLIPBOX,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_clip], 100); }},
    {"rocket", SPR_ROCK, nullptr, true, &s_GOTROCKET,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_misl], 1); }},
    {"box of rockets", SPR_BROK, nullptr, true, &s_GOTROCKBOX,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_misl], 5); }},
    {"cell", SPR_CELL, nullptr, true, &s_GOTCELL,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_cell], 20); }},
    {"cell pack", SPR_CELP, nullptr, true, &s_GOTCELLBOX,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_cell], 100); }},
    {"shells", SPR_SHEL, nullptr, true, &s_GOTSHELLS,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_shell], 4); }},
    {"box of shells", SPR_SBOX, nullptr, true, &s_GOTSHELLBOX,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_shell], 20); }},
    {"box of shells at 50 stays", SPR_SBOX, [](player_t *p) { p->ammo[am_shell] = 50; }, false,
     nullptr, nullptr},
    {"backpack doubles the limits and gives a clip of each", SPR_BPAK, nullptr, true,
     &s_GOTBACKPACK,
     [](const player_t *p) {
       EXPECT_TRUE(p->backpack);
       // The arrays follow the order bullets, shells, cells, rockets. One clip of each is added to
       // 50, 0, 0 and 0, and the limits are twice the global ones.
       const int max[NUMAMMO] = {400, 100, 600, 100}, have[NUMAMMO] = {60, 4, 20, 1};
       for (int i = 0; i < NUMAMMO; i++) {
         EXPECT_EQ(p->maxammo[i], max[i]) << i;
         EXPECT_EQ(p->ammo[i], have[i]) << i;
       }
     }},
    {"second backpack does not double again, is taken when full", SPR_BPAK,
     [](player_t *p) {
       // The flag tells the pickup that the limits were doubled before. Filling the ammunition to
       // those limits also shows that a backpack, unlike a clip, is taken when it can give
       // nothing.
       p->backpack = true;
       for (int i = 0; i < NUMAMMO; i++)
         p->ammo[i] = p->maxammo[i] = 2 * maxammo[i];
     },
     true, &s_GOTBACKPACK,
     [](const player_t *p) {
       for (int i = 0; i < NUMAMMO; i++)
         EXPECT_EQ(p->maxammo[i], 2 * maxammo[i]) << i;
     }},
  };
  run_pickups(*this, cases);
}

TEST_F(InterTest, AmmoDoublesInTheEasiestAndHardestSkills)
{
  // The halving for a dropped clip and the doubling for the skill combine: in the easiest skill a
  // placed clip gives 20 bullets, 50 + 20 = 70, and a dropped one gives 5 × 2 = 10, so 60.
  struct {
    skill_t skill;
    bool dropped;
    int clip;
  } cases[] = {
    {sk_baby, false, 70},      {sk_baby, true, 60},       {sk_easy, false, 60},
    {sk_medium, true, 55},     {sk_hard, false, 60},      {sk_nightmare, false, 70},
    {sk_nightmare, true, 60},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "skill " << c.skill << (c.dropped ? " dropped" : ""));
    player_t *p = start(c.skill);
    mobj_t *clip = spawn(256, 256, MT_CLIP);
    if (c.dropped)
      clip->flags |= MF_DROPPED;
    P_TouchSpecialThing(clip, p->mo);
    EXPECT_EQ(p->ammo[am_clip], c.clip);
  }
}

TEST_F(InterTest, EmptyPlayerSwitchesUpFromTheWeakestWeapons)
{
  // A switch needs the player to have been out of that ammunition, to hold a weak enough weapon
  // and to own the better one. Which weapon counts as weak differs by type: shells and cells
  // replace the fist or the pistol, bullets and rockets only the fist.
  struct {
    const char *name;
    ammotype_t ammo;
    weapontype_t ready;
    weapontype_t owned;    // wp_nochange: none beyond fist and pistol
    int had;
    weapontype_t pending;  // expected; wp_nochange: left alone
  } cases[] = {
    {"clip with the fist: pistol", am_clip, wp_fist, wp_nochange, 0, wp_pistol},
    {"clip with the fist: chaingun when owned", am_clip, wp_fist, wp_chaingun, 0, wp_chaingun},
    {"clip with the pistol: no change", am_clip, wp_pistol, wp_chaingun, 0, wp_nochange},
    {"clip when not out: no change", am_clip, wp_fist, wp_chaingun, 3, wp_nochange},
    {"shells with the pistol: shotgun", am_shell, wp_pistol, wp_shotgun, 0, wp_shotgun},
    {"shells with the fist: shotgun", am_shell, wp_fist, wp_shotgun, 0, wp_shotgun},
    {"shells, only a super shotgun: no change", am_shell, wp_pistol, wp_supershotgun, 0,
     wp_nochange},
    {"shells with the chaingun: no change", am_shell, wp_chaingun, wp_shotgun, 0, wp_nochange},
    {"cells with the pistol: plasma", am_cell, wp_pistol, wp_plasma, 0, wp_plasma},
    {"cells, only a BFG: no change", am_cell, wp_fist, wp_bfg, 0, wp_nochange},
    {"rockets with the fist: launcher", am_misl, wp_fist, wp_missile, 0, wp_missile},
    {"rockets with the pistol: no change", am_misl, wp_pistol, wp_missile, 0, wp_nochange},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    p->readyweapon = c.ready;
    // Overrides the pistol that start() leaves pending, so an untouched field can be told from a
    // switch to the pistol.
    p->pendingweapon = wp_nochange;
    // wp_nochange is a marker outside the range of real weapons and must not be used as an index.
    if (c.owned != wp_nochange)
      p->weaponowned[c.owned] = true;
    // Replaces the 50 bullets from start(); without this the rows about an empty player would not
    // be empty for bullets.
    p->ammo[c.ammo] = c.had;
    EXPECT_TRUE(P_GiveAmmo(p, c.ammo, 1));
    EXPECT_EQ(p->pendingweapon, c.pending);
  }
}

TEST_F(InterTest, GiveAmmoTypes)
{
  player_t *p = start();
  // am_noammo is the type of weapons that use none. It is refused quietly, while a value outside
  // the real types ends the program.
  EXPECT_FALSE(P_GiveAmmo(p, am_noammo, 1));
  // The call exits, so it runs in a child process and the test itself goes on. NUMAMMO is 4, the
  // first value past the real types, and 255 is what an exit code of -1 becomes in eight bits.
  EXPECT_EXIT(P_GiveAmmo(p, NUMAMMO, 1), testing::ExitedWithCode(255), "P_GiveAmmo: bad type 4");
  EXPECT_EXIT(P_GiveAmmo(p, static_cast<ammotype_t>(-1), 1), testing::ExitedWithCode(255),
              "P_GiveAmmo: bad type -1");
}

TEST_F(InterTest, WeaponPickups)
{
  // A placed weapon brings two clips and a dropped one a single clip, so 8 shells against 4. A
  // weapon is taken when either the weapon or its ammunition is of use, and refused when neither
  // is.
  std::vector<PickupCase> cases = {
    {"placed shotgun gives two clips", SPR_SHOT, nullptr, true, &s_GOTSHOTGUN,
     [](const player_t *p) {
       EXPECT_TRUE(p->weaponowned[wp_shotgun]);
       EXPECT_EQ(p->ammo[am_shell], 8);
       EXPECT_EQ(p->pendingweapon, wp_shotgun);
     }},
    {"dropped shotgun gives one", SPR_SHOT, nullptr, true, &s_GOTSHOTGUN,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_shell], 4); }, true},
    {"owned shotgun is taken for its shells", SPR_SHOT,
     [](player_t *p) {
       // Already owned, so only the ammunition counts: 2 + 8 = 10 shells make the item worth
       // taking.
       p->weaponowned[wp_shotgun] = true;
       p->ammo[am_shell] = 2;
     },
     true, &s_GOTSHOTGUN,
     [](const player_t *p) {
       EXPECT_EQ(p->ammo[am_shell], 10);
       // No switch takes place for a weapon already owned; wp_pistol is what start() left pending.
       EXPECT_EQ(p->pendingweapon, wp_pistol);
     }},
    {"owned shotgun with full shells stays", SPR_SHOT,
     [](player_t *p) {
       // With the weapon owned and 50 shells, the limit, nothing is left to give and the gun stays
       // on the floor.
       p->weaponowned[wp_shotgun] = true;
       p->ammo[am_shell] = 50;
     },
     false, nullptr, nullptr},
    {"dropped chaingun gives half of two clips", SPR_MGUN, nullptr, true, &s_GOTCHAINGUN,
     [](const player_t *p) {
       EXPECT_TRUE(p->weaponowned[wp_chaingun]);
       // Two clips would be 20 bullets; half of that is 10, which takes the player from 50 to 60.
       EXPECT_EQ(p->ammo[am_clip], 60);
     }, true},
    {"super shotgun", SPR_SGN2, nullptr, true, &s_GOTSHOTGUN2,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_shell], 8); }},
    {"rocket launcher", SPR_LAUN, nullptr, true, &s_GOTLAUNCHER,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_misl], 2); }},
    {"plasma rifle", SPR_PLAS, nullptr, true, &s_GOTPLASMA,
     [](const player_t *p) { EXPECT_EQ(p->ammo[am_cell], 40); }},
    {"BFG", SPR_BFUG, nullptr, true, &s_GOTBFG9000,
     [](const player_t *p) { EXPECT_TRUE(p->weaponowned[wp_bfg]); }},
    {"chainsaw", SPR_CSAW, nullptr, true, &s_GOTCHAINSAW,
     [](const player_t *p) { EXPECT_EQ(p->pendingweapon, wp_chainsaw); }},
    {"owned chainsaw stays: it has no ammunition", SPR_CSAW,
     [](player_t *p) { p->weaponowned[wp_chainsaw] = true; }, false, nullptr, nullptr},
  };
  run_pickups(*this, cases);

  // The old name of the BFG is a fixed text.
  classic_bfg = 1;
  // A fresh player, so the message cannot be left over from the table above.
  player_t *p = start();
  P_TouchSpecialThing(spawn(256, 256, item_type(SPR_BFUG)), p->mo);
  ASSERT_NE(p->message, nullptr);
  // Compared by content, because this text has no variable whose address could be compared.
  EXPECT_STREQ(p->message, "You got the BFG2704!  Oh, yes.");
}

TEST_F(InterTest, PlacedWeaponsStayInNetworkGames)
{
  // Shells come in clips of 4: two clips are 8, the five of deathmatch 20, and a dropped gun gives
  // 4. A gun that stays hands out its weapon and ammunition without being removed.
  struct {
    const char *name;
    int deathmatch;
    bool dropped;
    bool taken;
    int shells;
  } cases[] = {
    {"cooperative: two clips, stays", 0, false, false, 8},
    {"deathmatch: five clips, stays", 1, false, false, 20},
    {"alternative deathmatch: taken as alone", 2, false, true, 8},
    {"a dropped one is taken", 0, true, true, 4},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    // Switched on only after the level is loaded and off again at the end of the row, so the next
    // start() loads the room under the same conditions.
    netgame = true;
    deathmatch = c.deathmatch;
    mobj_t *gun = spawn(256, 256, MT_SHOTGUN);
    if (c.dropped)
      gun->flags |= MF_DROPPED;
    P_TouchSpecialThing(gun, p->mo);
    EXPECT_EQ(removed(gun), c.taken);
    EXPECT_TRUE(p->weaponowned[wp_shotgun]);
    EXPECT_EQ(p->ammo[am_shell], c.shells);
    EXPECT_EQ(p->pendingweapon, wp_shotgun);
    EXPECT_EQ(p->bonuscount, BONUSADD);
    // The gun is still there and the player keeps standing on it, so without the ownership check
    // each touch would give more shells and another flash.
    if (!c.taken) {
      // Once per player: the second touch gives nothing.
      P_TouchSpecialThing(gun, p->mo);
      EXPECT_EQ(p->ammo[am_shell], c.shells);
      EXPECT_EQ(p->bonuscount, BONUSADD);
    }
    netgame = false;
    deathmatch = 0;
  }
}

TEST_F(InterTest, Keys)
{
  struct {
    spritenum_t sprite;
    card_t card;
    const char *const *message;
  } keys[] = {
    {SPR_BKEY, it_bluecard, &s_GOTBLUECARD},   {SPR_YKEY, it_yellowcard, &s_GOTYELWCARD},
    {SPR_RKEY, it_redcard, &s_GOTREDCARD},     {SPR_BSKU, it_blueskull, &s_GOTBLUESKUL},
    {SPR_YSKU, it_yellowskull, &s_GOTYELWSKUL}, {SPR_RSKU, it_redskull, &s_GOTREDSKULL},
  };
  struct {
    const char *name;
    bool net;
    bool owned;
  } modes[] = {
    {"alone", false, false},
    {"alone, owned: taken without message", false, true},
    {"network: given, stays", true, false},
  };
  // Runs every key in every mode, 18 combinations, each with a fresh player.
  for (const auto &k : keys)
    for (const auto &m : modes) {
      SCOPED_TRACE(testing::Message() << m.name << ", card " << k.card);
      player_t *p = start();
      netgame = m.net;
      // The card is given straight to the player, without a message, so a text seen later can only
      // come from the touch.
      p->cards[k.card] = m.owned;
      mobj_t *key = spawn(256, 256, item_type(k.sprite));
      P_TouchSpecialThing(key, p->mo);
      EXPECT_TRUE(p->cards[k.card]);
      // A fresh player has no message, and a key already owned must leave it so.
      EXPECT_EQ(p->message, m.owned ? nullptr : *k.message);
      // In a network game the key stays so that the other players can have it as well.
      EXPECT_EQ(removed(key), !m.net);
      // The card's own flash is set, not added; a taken key adds the usual.
      int flash = (m.owned ? 0 : BONUSADD) + (m.net ? 0 : BONUSADD);
      // A new key taken alone flashes twice BONUSADD, one from the card and one from the removal.
      // An owned key taken alone flashes once, from the removal, and a new key in a network game
      // once, from the card.
      EXPECT_EQ(p->bonuscount, flash);
      netgame = false;
    }
}

TEST_F(InterTest, Powers)
{
  // Durations are in tics, 35 to the second: 1050 is 30 seconds, 2100 is 60 and 4200 is 120. A
  // timed power is set to its full length and not added to, so 7 tics left become 4200. A negative
  // value means endless and is not overwritten. The map is a plain flag, which is why a second one
  // is refused.
  std::vector<PickupCase> cases = {
    {"invulnerability", SPR_PINV, nullptr, true, &s_GOTINVUL,
     [](const player_t *p) { EXPECT_EQ(p->powers[pw_invulnerability], 1050); }},
    {"invisibility shades the body", SPR_PINS, nullptr, true, &s_GOTINVIS,
     [](const player_t *p) {
       EXPECT_EQ(p->powers[pw_invisibility], 2100);
       // The shading is a flag on the body, separate from the timer in the player, so both have to
       // be set.
       EXPECT_TRUE(p->mo->flags & MF_SHADOW);
     }},
    {"radiation suit", SPR_SUIT, nullptr, true, &s_GOTSUIT,
     [](const player_t *p) { EXPECT_EQ(p->powers[pw_ironfeet], 2100); }},
    {"visor", SPR_PVIS, nullptr, true, &s_GOTVISOR,
     [](const player_t *p) { EXPECT_EQ(p->powers[pw_infrared], 4200); }},
    {"visor renews a running one", SPR_PVIS, [](player_t *p) { p->powers[pw_infrared] = 7; },
     true, &s_GOTVISOR, [](const player_t *p) { EXPECT_EQ(p->powers[pw_infrared], 4200); }},
    {"endless visor stays endless", SPR_PVIS, [](player_t *p) { p->powers[pw_infrared] = -1; },
     true, &s_GOTVISOR, [](const player_t *p) { EXPECT_EQ(p->powers[pw_infrared], -1); }},
    {"computer map", SPR_PMAP, nullptr, true, &s_GOTMAP,
     [](const player_t *p) { EXPECT_EQ(p->powers[pw_allmap], 1); }},
    {"computer map held stays", SPR_PMAP, [](player_t *p) { p->powers[pw_allmap] = 1; }, false,
     nullptr, nullptr},
    {"berserk heals and takes out the fist", SPR_PSTR,
     [](player_t *p) { p->health = p->mo->health = 30; }, true, &s_GOTBERSERK,
     [](const player_t *p) {
       // Berserk heals up to 100, so 30 becomes 100, and its value starts at 1 because this power
       // counts up rather than down.
       EXPECT_EQ(p->health, 100);
       EXPECT_EQ(p->powers[pw_strength], 1);
       // The weapon change is a request in pendingweapon, replacing the pistol left there by
       // start().
       EXPECT_EQ(p->pendingweapon, wp_fist);
     }},
    {"berserk with the fist ready", SPR_PSTR,
     [](player_t *p) { p->readyweapon = p->pendingweapon = wp_fist; }, true, &s_GOTBERSERK,
     [](const player_t *p) { EXPECT_EQ(p->pendingweapon, wp_fist); }},
  };
  run_pickups(*this, cases);
}

TEST_F(InterTest, BetaItems)
{
  // Set once for the whole test, since start() does not touch it; the next test's SetUp clears it
  // again.
  beta_emulation = true;
  struct {
    const char *name;
    spritenum_t sprite;
    const char *message;
  } cases[] = {
    {"dagger", SPR_BON1, "You pick up a demonic dagger."},
    {"skullchest", SPR_BON2, "You pick up a skullchest."},
    {"sceptre", SPR_BON3, "Picked up an evil sceptre"},
    {"bible", SPR_BON4, "Picked up an unholy bible"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    mobj_t *item = spawn(256, 256, item_type(c.sprite));
    P_TouchSpecialThing(item, p->mo);
    EXPECT_TRUE(removed(item));
    ASSERT_NE(p->message, nullptr);
    EXPECT_STREQ(p->message, c.message);
    // These sprites normally belong to bonuses that would give 101 health or one armour point.
    // Here they are taken for their message alone.
    EXPECT_EQ(p->health, 100);
    EXPECT_EQ(p->armorpoints, 0);
  }

  // Beta suit and visor last for ever; beta berserk raises the fist only
  // from the pistol.
  player_t *p = start();
  P_TouchSpecialThing(spawn(256, 256, item_type(SPR_SUIT)), p->mo);
  P_TouchSpecialThing(spawn(256, 256, item_type(SPR_PVIS)), p->mo);
  // -1 marks an endless power, the same value that the ordinary visor leaves untouched.
  EXPECT_EQ(p->powers[pw_ironfeet], -1);
  EXPECT_EQ(p->powers[pw_infrared], -1);
  // With the shotgun ready, berserk must leave the pending weapon as it is.
  p->readyweapon = p->pendingweapon = wp_shotgun;
  P_TouchSpecialThing(spawn(256, 256, item_type(SPR_PSTR)), p->mo);
  EXPECT_EQ(p->pendingweapon, wp_shotgun);
  // Only the ready weapon changes here; the pending one is still the shotgun, so the fist seen
  // afterwards must come from the second berserk.
  p->readyweapon = wp_pistol;
  P_TouchSpecialThing(spawn(256, 256, item_type(SPR_PSTR)), p->mo);
  EXPECT_EQ(p->pendingweapon, wp_fist);
}

TEST_F(InterTest, WhoCanPickUp)
{
  struct {
    const char *name;
    // The reach goes from 8 units below the feet to the player's height of 56 above them, both
    // ends included.
    int z;          // of the item above the player's feet
    int health;
    bool monster;   // a monster given MF_PICKUP
    bool taken;
  } cases[] = {
    {"at the feet", 0, 100, false, true},
    {"at the top of the head", 56, 100, false, true},
    {"above the head", 57, 100, false, false},
    {"8 below", -8, 100, false, true},
    {"9 below", -9, 100, false, false},
    {"a sliding corpse", 0, 0, false, false},
    {"a monster that picks up", 0, 100, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    mobj_t *toucher = p->mo;
    if (c.monster) {
      // The flag makes the monster touch items, but it has no player to receive them, so the clip
      // must stay and player 1 gain nothing.
      toucher = spawn(256, 256, MT_POSSESSED);
      toucher->flags |= MF_PICKUP;
    }
    // Only the body's health is set. A body at 0 is a corpse, which can still slide over items and
    // must not collect them.
    toucher->health = c.health;
    // The offset is taken from the toucher's own height and converted to fixed point, as spawn()
    // expects for z.
    mobj_t *clip = spawn(256, 256, MT_CLIP, toucher->z + c.z * U);
    P_TouchSpecialThing(clip, toucher);
    EXPECT_EQ(removed(clip), c.taken);
    EXPECT_EQ(p->ammo[am_clip], c.taken ? 60 : 50);
  }
}

TEST_F(InterTest, CountedItems)
{
  player_t *p = start();
  mobj_t *bonus = spawn(256, 256, item_type(SPR_BON1));  // a health bonus counts
  // Checks the type table first, with ASSERT, because the count below would prove nothing if the
  // bonus did not carry the flag.
  ASSERT_TRUE(bonus->flags & MF_COUNTITEM);
  P_TouchSpecialThing(bonus, p->mo);
  mobj_t *clip = spawn(256, 256, MT_CLIP);
  ASSERT_FALSE(clip->flags & MF_COUNTITEM);
  P_TouchSpecialThing(clip, p->mo);
  // Two items were taken and one of them carried the flag, so the count is 1.
  EXPECT_EQ(p->itemcount, 1);

  // A refused counted item is not counted.
  p->health = p->mo->health = 100;
  mobj_t *stim = spawn(256, 256, item_type(SPR_STIM));
  // The flag is put on by hand, so the refusal at full health is the only thing that can keep the
  // count at 1.
  stim->flags |= MF_COUNTITEM;
  P_TouchSpecialThing(stim, p->mo);
  EXPECT_EQ(p->itemcount, 1);

  // A sprite that is no pickup does nothing.
  mobj_t *odd = spawn(256, 256, MT_CLIP);
  // What an item gives is chosen by its sprite and not by its type: this clip, showing another
  // sprite, is neither used up nor given.
  odd->sprite = SPR_TROO;
  P_TouchSpecialThing(odd, p->mo);
  EXPECT_FALSE(removed(odd));
}

TEST_F(InterTest, WalkingOverPickups)
{
  // The player walks east over a stimpack (refused at full health), a clip
  // and a box of shells, through the collision code.
  player_t *p = start();
  // The refused item comes first, which shows that it neither blocks the way nor ends the check
  // for the ones behind it.
  mobj_t *stim = spawn(296, 256, item_type(SPR_STIM));
  mobj_t *clip = spawn(336, 256, MT_CLIP);
  mobj_t *shells = spawn(376, 256, item_type(SPR_SBOX));
  // Steps of 8 units are far smaller than the objects, so no item can be jumped over. The same
  // stimpack is touched in several steps and refused each time.
  for (int x = 256; x <= 400; x += 8)
    ASSERT_TRUE(P_TryMove(p->mo, x * U, 256 * U, false)) << x;
  EXPECT_FALSE(removed(stim));
  EXPECT_TRUE(removed(clip));
  EXPECT_TRUE(removed(shells));
  EXPECT_EQ(p->ammo[am_clip], 60);
  EXPECT_EQ(p->ammo[am_shell], 20);
  // Two items were taken, so two flashes were added. No tics run during the walk, so the count has
  // not begun to fade.
  EXPECT_EQ(p->bonuscount, 2 * BONUSADD);
}

//
// Damage
//

TEST_F(InterTest, ArmourAbsorbs)
{
  // Class 1 saves damage / 3 and higher classes damage / 2, both rounded down, and never more than
  // the points left. Green against 31 saves 10, so 21 gets through and health is 79. Blue with 10
  // points against 40 would save 20 but has only 10, so 30 gets through. Armour whose points are
  // used up loses its class.
  struct {
    const char *name;
    int armortype, armorpoints, damage;
    int health, points_left, type_left;
  } cases[] = {
    {"no armour", 0, 0, 30, 70, 0, 0},
    {"green saves a third", 1, 100, 30, 80, 90, 1},
    {"green rounds the saving down", 1, 100, 31, 79, 90, 1},
    {"blue saves a half", 2, 100, 30, 85, 85, 2},
    {"blue with 10 saves 10 and is gone", 2, 10, 40, 70, 0, 0},
    {"green with exactly the saving is gone", 1, 10, 30, 80, 0, 0},
    {"green with 5 saves 5", 1, 5, 30, 75, 0, 0},
    {"a patched class above 2 saves a half", 3, 100, 30, 85, 85, 3},
    {"health stops at 0", 0, 0, 150, 0, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    p->armortype = c.armortype;
    p->armorpoints = c.armorpoints;
    P_DamageMobj(p->mo, nullptr, nullptr, c.damage);
    EXPECT_EQ(p->health, c.health);
    EXPECT_EQ(p->armorpoints, c.points_left);
    EXPECT_EQ(p->armortype, c.type_left);
    // The red flash counts the damage left after armour, up to 100: blue armour against 30 gives
    // 15, and a bare hit of 150 gives 100.
    EXPECT_EQ(p->damagecount, std::min(100, c.damage - (c.armorpoints - c.points_left)));
  }
}

TEST_F(InterTest, ShieldsAgainstDamage)
{
  // A telefrag does 10000 damage, enough to pass invulnerability; 999 is stopped by either shield.
  // The old rule makes god mode behave like invulnerability for such a hit.
  struct {
    const char *name;
    bool god, invulnerable, comp_god;
    int damage;
    bool hurt;
  } cases[] = {
    {"invulnerable, 999", false, true, false, 999, false},
    {"invulnerable, telefrag", false, true, false, 10000, true},
    {"god mode, telefrag", true, false, false, 10000, false},
    {"god mode, telefrag, old rule", true, false, true, 10000, true},
    {"god mode, 999, old rule", true, false, true, 999, false},
    {"nothing, 1", false, false, false, 1, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    // Written in every row, so the old rule set by one row does not reach the next.
    comp[comp_god] = c.comp_god;
    if (c.god)
      p->cheats |= CF_GODMODE;
    if (c.invulnerable)
      p->powers[pw_invulnerability] = 100;
    P_DamageMobj(p->mo, nullptr, nullptr, c.damage);
    // Player and body are checked separately, since a shield must protect both copies of the
    // health.
    EXPECT_EQ(p->health < 100, c.hurt);
    EXPECT_EQ(p->mo->health < 100, c.hurt);
    // The player starts with 100 health and no armour, so a hit of 100 or more that gets through
    // must kill.
    if (c.damage >= 100 && c.hurt) {
      EXPECT_EQ(p->playerstate, PST_DEAD);
      EXPECT_EQ(p->damagecount, 100);   // the flash is capped
    }
  }
}

TEST_F(InterTest, PlayerDamageRules)
{
  // The easiest skill halves what players take, not what monsters take.
  player_t *p = start(sk_baby);
  // 31 is halved and rounded down to 15, which leaves 85.
  P_DamageMobj(p->mo, nullptr, nullptr, 31);
  EXPECT_EQ(p->health, 85);
  mobj_t *zombie = spawn(100, 100, MT_POSSESSED);
  P_DamageMobj(zombie, nullptr, nullptr, 10);
  // The zombie has 20 health and takes the full 10 in the same skill.
  EXPECT_EQ(zombie->health, 10);

  // The level-ending floor leaves one point.
  p = start();
  // The special belongs to the sector under the player's body. The 500 damage is cut to the
  // player's health less one, so it does not count as a death.
  p->mo->subsector->sector->special = 11;
  P_DamageMobj(p->mo, nullptr, nullptr, 500);
  EXPECT_EQ(p->health, 1);
  EXPECT_EQ(p->mo->health, 1);
  EXPECT_EQ(p->playerstate, PST_LIVE);

  // The attacker is remembered, and under the current rules the body's
  // target too, so that friends know whom to fight.
  p = start();
  mobj_t *imp = spawn(100, 100, MT_TROOP);
  P_DamageMobj(p->mo, imp, imp, 5);
  EXPECT_EQ(p->attacker, imp);
  EXPECT_EQ(p->mo->target, imp);

  // Things that are not shootable, or already dead, take nothing.
  mobj_t *lamp = spawn(300, 300, MT_MISC32);
  // Both flags have to go, because a bouncing object can be damaged even when it is not shootable.
  lamp->flags &= ~(MF_SHOOTABLE | MF_BOUNCES);
  int h = lamp->health;
  P_DamageMobj(lamp, nullptr, nullptr, 50);
  EXPECT_EQ(lamp->health, h);
  zombie = spawn(100, 400, MT_POSSESSED);
  // Set directly, so the flags still say shootable and it is the health check that must stop the
  // hit.
  zombie->health = 0;
  P_DamageMobj(zombie, nullptr, nullptr, 50);
  // A hit that got through would have left -50.
  EXPECT_EQ(zombie->health, 0);
}

TEST_F(InterTest, Thrust)
{
  // A zombie (mass 100) at (300, 256) hit from (200, 256): pushed along +x
  // by damage × 1/8 unit × 100 / 100.
  struct {
    const char *name;
    int damage;
    bool chainsaw;     // the source is a player holding the chainsaw
    bool noclip;
    bool inflictor;
    fixed_t momx;
  } cases[] = {
    {"a punch pushes", 10, false, false, true, 10 * U / 8},
    {"a chainsaw holds", 10, true, false, true, 0},
    {"a no-clipping target is not pushed", 10, false, true, true, 0},
    {"no inflictor, no push", 10, false, false, false, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    p->readyweapon = c.chainsaw ? wp_chainsaw : wp_fist;
    // The body is linked into lists that depend on its position, so it is taken out before the
    // coordinates change and put back afterwards. Moving it while linked would leave it listed at
    // the old place.
    P_UnsetThingPosition(p->mo);
    p->mo->x = 200 * U;
    p->mo->y = 256 * U;
    P_SetThingPosition(p->mo);
    mobj_t *zombie = spawn(300, 256, MT_POSSESSED);
    // Enough to survive the hit, so neither the corpse nor the draw for falling forwards comes
    // into play.
    zombie->health = 1000;
    if (c.noclip)
      zombie->flags |= MF_NOCLIP;
    P_DamageMobj(zombie, c.inflictor ? p->mo : nullptr, p->mo, c.damage);
    // The angle goes through the tables: a few fractions off straight.
    EXPECT_NEAR(zombie->momx, c.momx, 8);
    EXPECT_NEAR(zombie->momy, 0, 64);
  }

  // Heavy damage wraps in 32 bits as it always did: 3000 × 8192 × 100
  // overflows to a negative push, which pulls the target in.
  player_t *p = start();
  // The barrel stands east of the inflictor, so an ordinary push would be along +x and a negative
  // one can only come from the overflow.
  mobj_t *barrel = spawn(356, 256, MT_BARREL);
  barrel->health = 100000;
  mobj_t *spot = spawn(256, 256, MT_POSSESSED);
  P_DamageMobj(barrel, spot, nullptr, 3000);
  // Calculated unsigned because signed overflow is undefined. The product 2457600000 less 2 to the
  // 32nd is -1837367296, and divided by the mass of 100 it gives a pull of about 280 units.
  int32_t wrapped = static_cast<int32_t>(3000u * 8192u * 100u);
  EXPECT_LT(barrel->momx, 0);
  EXPECT_NEAR(barrel->momx, wrapped / 100, 1024);
  (void)p;

  // A patched mass of 0 gives no push instead of a division by zero.
  int mass = mobjinfo[MT_BARREL].mass;
  // The type table is shared by the whole program and start() does not restore it, so the old mass
  // is kept and written back at the end.
  mobjinfo[MT_BARREL].mass = 0;
  barrel = spawn(356, 200, MT_BARREL);
  P_DamageMobj(barrel, spot, nullptr, 5);
  EXPECT_EQ(barrel->momx, 0);
  mobjinfo[MT_BARREL].mass = mass;
}

TEST_F(InterTest, FallForwardsOnlyWhenAllThreeHold)
{
  // The zombie stands on a ledge; the draw is made only for a killing hit
  // under 40 from more than 64 units below, and an odd number throws the
  // victim forwards over the inflictor with four times the push.
  struct {
    const char *name;
    int damage, health, above;
    bool draws;
  } cases[] = {
    {"all three", 30, 20, 70, true},
    {"not killing", 30, 40, 70, false},
    {"40 or more", 40, 20, 70, false},
    {"only 64 above", 30, 20, 64, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    (void)p;
    // The type does not matter here; the object only serves as the inflictor, with a place and a
    // height.
    mobj_t *rocket = spawn(200, 256, MT_POSSESSED);
    mobj_t *zombie = spawn(300, 256, MT_POSSESSED);
    zombie->z = rocket->z + c.above * U;
    zombie->health = c.health;
    demo_insurance = 1;   // a stream per class shows which were drawn
    M_ClearRandom();
    // A copy of the whole generator. A stream's seed changes when it is drawn from, so comparing
    // seeds shows whether a draw was made without knowing its value.
    rng_t was = rng;
    P_DamageMobj(zombie, rocket, nullptr, c.damage);
    EXPECT_EQ(rng.seed[pr_damagemobj] != was.seed[pr_damagemobj], c.draws);
  }

  // Under the old table, index 2 holds an odd number (109): forwards.
  demo_version = 199;
  for (int index : {0, 1}) {   // next values 8 (even) and 109 (odd)
    SCOPED_TRACE(index);
    start();
    demo_version = 199;
    mobj_t *rocket = spawn(200, 256, MT_POSSESSED);
    mobj_t *zombie = spawn(300, 256, MT_POSSESSED);
    zombie->z = rocket->z + 70 * U;
    // Set right before the hit, because spawning draws random numbers too and would move the index
    // on.
    rng.rndindex = index;
    P_DamageMobj(zombie, rocket, nullptr, 30);
    fixed_t push = 30 * U / 8;
    // The victim is east of the inflictor, so the plain push is +3.75 units, and falling forwards
    // turns it round and makes it four times as large, -15 units.
    EXPECT_NEAR(zombie->momx, index == 1 ? -4 * push : push, 32);
  }
}

TEST_F(InterTest, RandomDrawsOfAHitAndAKill)
{
  // Pain is drawn for every hit that does not kill; a kill draws only the
  // corpse's tics.
  struct {
    const char *name;
    int damage;
    bool pain, killtics;
  } cases[] = {
    {"wounding hit", 5, true, false},
    {"killing hit", 50, false, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start();
    mobj_t *zombie = spawn(300, 256, MT_POSSESSED);
    demo_insurance = 1;
    M_ClearRandom();
    rng_t was = rng;
    P_DamageMobj(zombie, nullptr, nullptr, c.damage);
    EXPECT_EQ(rng.seed[pr_painchance] != was.seed[pr_painchance], c.pain);
    EXPECT_EQ(rng.seed[pr_killtics] != was.seed[pr_killtics], c.killtics);
    // Without an inflictor there is no push, so the draw for falling forwards must not be made
    // even by the killing hit.
    EXPECT_EQ(rng.seed[pr_damagemobj], was.seed[pr_damagemobj]);
  }
}

TEST_F(InterTest, PainByChance)
{
  // The zombie's pain chance is 200 of 256: under the old table a draw of
  // 8 hurts, one of 220 does not; a charging soul never flinches.
  struct {
    const char *name;
    mobjtype_t type;
    int index;       // next value rndtable[index + 1]
    bool skullfly;
    bool pain;
  } cases[] = {
    {"low draw: pain", MT_POSSESSED, 0, false, true},
    {"high draw: none", MT_POSSESSED, 2, false, false},
    {"charging soul: none", MT_SKULL, 0, true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start();
    demo_version = 199;
    mobj_t *mo = spawn(300, 256, c.type);
    // Keeps the hit from killing, since a kill makes no pain draw.
    mo->health = 1000;
    if (c.skullfly) {
      mo->flags |= MF_SKULLFLY;
      // Given a speed so that the checks at the end can show that the hit stops the charge.
      mo->momx = mo->momy = mo->momz = 5 * U;
    }
    rng.rndindex = c.index;
    P_DamageMobj(mo, nullptr, nullptr, 1);
    EXPECT_EQ(mo->state == &states[mo->info->painstate], c.pain);
    EXPECT_EQ((mo->flags & MF_JUSTHIT) != 0, c.pain);
    // Holds for every row: a hit wakes its victim whether or not it flinches.
    EXPECT_EQ(mo->reactiontime, 0);
    if (c.skullfly) {
      EXPECT_EQ(mo->momx, 0);
      EXPECT_EQ(mo->momy, 0);
      EXPECT_EQ(mo->momz, 0);
    }
  }
}

TEST_F(InterTest, Retargeting)
{
  // ENEMY and ENEMY2 both become imps. Two names are needed so that a row can have one enemy hit
  // by another.
  enum Who { PLAYER, ENEMY, FRIEND, VILE, ENEMY2 };
  struct {
    const char *name;
    Who target, source;
    // The threshold is what is left of the victim's intent on its present target. The infighting
    // option is honoured from version 203 on, so with 202 the monsters fight although it is off.
    int infighting, version, threshold;
    bool retargets;
  } cases[] = {
    {"monster hit by the player", ENEMY, PLAYER, 1, 203, 0, true},
    {"monster hit by a friend", ENEMY, FRIEND, 0, 203, 0, true},
    {"monster hit by a monster, infighting", ENEMY, ENEMY2, 1, 203, 0, true},
    {"monster hit by a monster, no infighting", ENEMY, ENEMY2, 0, 203, 0, false},
    {"no infighting under old rules still fights", ENEMY, ENEMY2, 0, 202, 0, true},
    {"an arch-vile is never the new target", ENEMY, VILE, 1, 203, 0, false},
    {"intent on another while the threshold runs", ENEMY, PLAYER, 1, 203, 50, false},
    {"an arch-vile changes target at once", VILE, PLAYER, 1, 203, 50, true},
    {"friend hit by a monster", FRIEND, ENEMY, 0, 203, 0, true},
    {"friend hit by the player, no infighting", FRIEND, PLAYER, 0, 203, 0, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    monster_infighting = c.infighting;
    demo_version = c.version;
    // Builds the object for a role. The player already exists, so its x is ignored; the others are
    // spawned in one row at y 100, well apart.
    auto make = [&](Who w, int x) -> mobj_t * {
      switch (w) {
      case PLAYER: return p->mo;
      case VILE: return spawn(x, 100, MT_VILE);
      case FRIEND: {
        mobj_t *mo = spawn(x, 100, MT_TROOP);
        mo->flags |= MF_FRIEND;
        // The flag alone does not move the object between the rings of friends and enemies, so its
        // thinker has to be sorted again after the change.
        P_UpdateThinker(&mo->thinker);
        return mo;
      }
      default: return spawn(x, 100, MT_TROOP);
      }
    };
    mobj_t *target = make(c.target, 100);
    mobj_t *source = make(c.source, 400);
    target->health = 1000;
    target->threshold = static_cast<int16_t>(c.threshold);
    P_DamageMobj(target, source, source, 1);
    // No victim has a target beforehand, so where no retargeting is due the field must still
    // differ from the source.
    EXPECT_EQ(target->target == source, c.retargets);
    if (c.retargets) {
      // Set to the full count; a see state's chase action, run on entry,
      // has already counted one tic of it.
      EXPECT_GE(target->threshold, BASETHRESHOLD - 1);
      EXPECT_LE(target->threshold, BASETHRESHOLD);
      // Woken from its spawn state into its see state (unless in pain).
      EXPECT_NE(target->state, &states[target->info->spawnstate]);
    }
  }
}

TEST_F(InterTest, LastEnemyIsRemembered)
{
  struct {
    const char *name;
    int version;
    // Under version 203 the old target replaces a last enemy on the victim's own side and leaves
    // one on the other side. Under 202 the question is only whether the last enemy is a player.
    int last;          // 0 none, 1 a live enemy-side monster, 2 a live player
    bool replaced;     // lastenemy becomes the old target
  } cases[] = {
    {"none: the old target is kept as last", 203, 0, true},
    {"same side, other source: replaced", 203, 1, true},
    {"the player, other side: kept", 203, 2, false},
    {"old rule: a monster is replaced", 202, 1, true},
    {"old rule: a player is kept", 202, 2, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    demo_version = c.version;
    mobj_t *imp = spawn(100, 100, MT_TROOP);
    mobj_t *old_target = spawn(200, 100, MT_TROOP);
    mobj_t *other = spawn(300, 100, MT_TROOP);
    mobj_t *hitter = spawn(400, 100, MT_TROOP);
    imp->health = 1000;
    // Goes through P_SetTarget because these pointers are counted references; a plain assignment
    // would upset the count of the object pointed to.
    P_SetTarget(&imp->target, old_target);
    mobj_t *last = c.last == 0 ? nullptr : c.last == 1 ? other : p->mo;
    P_SetTarget(&imp->lastenemy, last);
    P_DamageMobj(imp, hitter, hitter, 1);
    EXPECT_EQ(imp->target, hitter);
    // The new target is the hitter in every row. What differs is whether the target it pushed out
    // is remembered or the earlier last enemy is kept.
    EXPECT_EQ(imp->lastenemy, c.replaced ? old_target : last);
  }
}

TEST_F(InterTest, FriendsDoNotReturnFireAtFriends)
{
  // A friend hurt by the player, with the pain chance made certain: it
  // fights back at once unless it is busy with another friend.
  enum Busy { NOTHING, OTHER_PLAYER, ENEMY, THE_PLAYER };
  struct {
    const char *name;
    Busy target;
    bool justhit;
  } cases[] = {
    {"busy with another friend: no return fire", OTHER_PLAYER, false},
    {"no target: fights back", NOTHING, true},
    {"busy with an enemy: attacks it at once", ENEMY, true},
    {"already after the player", THE_PLAYER, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    monster_infighting = 0;
    mobj_t *dog = spawn(100, 100, MT_TROOP);
    dog->flags |= MF_FRIEND;
    dog->health = 1000;
    // A player's body that belongs to no player entry, which is enough for it to count as a
    // friend.
    mobj_t *p2 = spawn(100, 400, MT_PLAYER);
    mobj_t *imp = spawn(400, 400, MT_TROOP);
    mobj_t *busy = c.target == OTHER_PLAYER ? p2
                 : c.target == ENEMY        ? imp
                 : c.target == THE_PLAYER   ? p->mo
                                            : nullptr;
    P_SetTarget(&dog->target, busy);
    int chance = mobjinfo[MT_TROOP].painchance;
    // A draw lies between 0 and 255, so a chance of 256 cannot miss. The table is shared, so the
    // old value goes back straight after the hit, before any check.
    mobjinfo[MT_TROOP].painchance = 256;
    P_DamageMobj(dog, p->mo, p->mo, 1);
    mobjinfo[MT_TROOP].painchance = chance;
    EXPECT_EQ((dog->flags & MF_JUSTHIT) != 0, c.justhit);
    // Without infighting a friend does not turn on a friend.
    EXPECT_EQ(dog->target, busy);
  }
}

TEST_F(InterTest, BadlyHurtMovesToTheFrontOfItsRing)
{
  start();
  mobj_t *a = spawn(100, 100, MT_TROOP);   // 60 health
  mobj_t *b = spawn(200, 100, MT_TROOP);
  // New objects join at the end of the ring, so the first imp is at the front. ASSERT is used
  // because the later checks start from this order.
  ASSERT_EQ(thinkerclasscap[th_enemies].cnext, &a->thinker);
  // The move needs health below half of the 60 an imp spawns with: 40 leaves the order alone, 20
  // brings the imp to the front.
  P_DamageMobj(b, nullptr, nullptr, 20);    // 40 of 60: not below half
  EXPECT_EQ(thinkerclasscap[th_enemies].cnext, &a->thinker);
  P_DamageMobj(b, nullptr, nullptr, 20);    // 20 of 60
  EXPECT_EQ(thinkerclasscap[th_enemies].cnext, &b->thinker);
  EXPECT_TRUE(in_ring(a, th_enemies));
  // The ring stays whole both ways.
  int n = 0;
  // Walks backwards, while in_ring() walks forwards, so a move that mended only one of the two
  // links would be noticed.
  for (thinker_t *th = thinkerclasscap[th_enemies].cprev; th != &thinkerclasscap[th_enemies];
       th = th->cprev)
    n++;
  EXPECT_EQ(n, 2);
  // Dead, it leaves the ring.
  P_DamageMobj(b, nullptr, nullptr, 100);
  EXPECT_FALSE(in_ring(b, th_enemies));
  // A dead monster is still a thinker and has to be in some ring; it moves to the one for
  // everything else.
  EXPECT_TRUE(in_ring(b, th_misc));
}

//
// Death
//

TEST_F(InterTest, DeathAndGibbing)
{
  // The zombie has 20 health: it is gibbed when left below -20.
  struct {
    const char *name;
    int damage;
    bool gibbed;
  } cases[] = {
    {"just dead", 20, false},
    {"down to -20: not gibbed", 40, false},
    {"down to -21: gibbed", 41, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    start();
    mobj_t *zombie = spawn(300, 256, MT_POSSESSED);
    // Read before the kill, because dying cuts the height to a quarter.
    fixed_t height = zombie->height;
    P_DamageMobj(zombie, nullptr, nullptr, c.damage);
    // The state is a pointer into the table, so subtracting the start gives its number for
    // comparing and for looking up its tics.
    int st = static_cast<int>(zombie->state - states);
    EXPECT_EQ(st, c.gibbed ? S_POSS_XDIE1 : S_POSS_DIE1);
    EXPECT_FALSE(zombie->flags & MF_SHOOTABLE);
    EXPECT_TRUE(zombie->flags & MF_CORPSE);
    EXPECT_TRUE(zombie->flags & MF_DROPOFF);
    EXPECT_EQ(zombie->height, height / 4);
    // A random few tics are taken off the first death state so that bodies do not fall in step,
    // but at least one remains. The result is therefore checked as a range.
    EXPECT_GE(zombie->tics, 1);
    EXPECT_LE(zombie->tics, states[st].tics);
  }

  // A type without an extreme death dies the plain way however hard hit;
  // a lost soul keeps floating.
  start();
  mobj_t *vile = spawn(300, 256, MT_VILE);
  P_DamageMobj(vile, nullptr, nullptr, 5000);
  EXPECT_EQ(vile->state, &states[S_VILE_DIE1]);
  mobj_t *soul = spawn(100, 100, MT_SKULL);
  // Set by hand, so the check below shows that death ends the charge.
  soul->flags |= MF_SKULLFLY;
  P_DamageMobj(soul, nullptr, nullptr, 500);
  EXPECT_TRUE(soul->flags & MF_NOGRAVITY);
  EXPECT_FALSE(soul->flags & (MF_SKULLFLY | MF_FLOAT));
  mobj_t *head = spawn(400, 400, MT_HEAD);
  P_DamageMobj(head, nullptr, nullptr, 5000);
  // This floater, unlike the soul, loses its freedom from gravity too, so its corpse falls.
  EXPECT_FALSE(head->flags & (MF_NOGRAVITY | MF_FLOAT));
}

TEST_F(InterTest, Drops)
{
  struct {
    mobjtype_t victim;
    // MT_PLAYER can serve as the mark for nothing because no victim in the table drops one.
    mobjtype_t item;   // MT_PLAYER: nothing
  } cases[] = {
    {MT_POSSESSED, MT_CLIP},
    {MT_BRAKSS, MT_CLIP},
    {MT_SHOTGUY, MT_SHOTGUN},
    {MT_CHAINGUY, MT_CHAINGUN},
    {MT_TROOP, MT_PLAYER},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.victim);
    start();
    // Counted before the kill and summed over the three types afterwards, so one more object in
    // total together with the type check rules out an extra drop of another kind.
    size_t clips = objects_of(MT_CLIP).size(), guns = objects_of(MT_SHOTGUN).size(),
           chainguns = objects_of(MT_CHAINGUN).size();
    mobj_t *mo = spawn(300, 200, c.victim);
    P_DamageMobj(mo, nullptr, nullptr, 10000);
    size_t after = objects_of(MT_CLIP).size() + objects_of(MT_SHOTGUN).size() +
                   objects_of(MT_CHAINGUN).size();
    if (c.item == MT_PLAYER) {
      EXPECT_EQ(after, clips + guns + chainguns);
      continue;
    }
    EXPECT_EQ(after, clips + guns + chainguns + 1);
    std::vector<mobj_t *> items = objects_of(c.item);
    ASSERT_FALSE(items.empty());
    // The list is in the order of spawning, so the last entry is the new drop.
    mobj_t *drop = items.back();
    EXPECT_TRUE(drop->flags & MF_DROPPED);
    EXPECT_EQ(drop->x, mo->x);
    EXPECT_EQ(drop->y, mo->y);
    EXPECT_EQ(drop->z, drop->floorz);
  }

  // A dropped shotgun is worth one clip of shells.
  player_t *p = start();
  mobj_t *sarge = spawn(256, 256, MT_SHOTGUY);
  P_DamageMobj(sarge, nullptr, nullptr, 10000);
  mobj_t *gun = objects_of(MT_SHOTGUN).back();
  P_TouchSpecialThing(gun, p->mo);
  EXPECT_EQ(p->ammo[am_shell], 4);
}

TEST_F(InterTest, KillCounts)
{
  enum Src { NONE, PLAYER1, PLAYER2, MONSTER };
  struct {
    const char *name;
    Src source;
    bool net;
    bool friendly;
    // Alone, a kill by anything counts for the first player; in a network game only a kill by a
    // player counts, and for that player. A friend's death counts for nobody. The numbers are
    // absolute, so each row relies on start() setting both counts to zero.
    int kills0, kills1;
  } cases[] = {
    {"by the player", PLAYER1, false, false, 1, 0},
    {"by the level, alone", NONE, false, false, 1, 0},
    {"by a monster, alone", MONSTER, false, false, 1, 0},
    {"by a monster, network", MONSTER, true, false, 0, 0},
    {"by the second player, network", PLAYER2, true, false, 0, 1},
    {"a friend by the player", PLAYER1, false, true, 0, 0},
    {"a friend by the level", NONE, false, true, 0, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    mobj_t *p2 = spawn(100, 400, MT_PLAYER);
    // Body and player entry have to point at each other. Without the link from the body the kill
    // could not be credited to the second player.
    p2->player = &players[1];
    players[1].mo = p2;
    mobj_t *imp = spawn(400, 400, MT_TROOP);
    mobj_t *victim = spawn(400, 100, MT_POSSESSED);
    if (c.friendly)
      victim->flags |= MF_FRIEND;
    netgame = c.net;
    mobj_t *src = c.source == PLAYER1 ? p->mo
                : c.source == PLAYER2 ? p2
                : c.source == MONSTER ? imp
                                      : nullptr;
    // The source is passed as the inflictor as well; 10000 damage kills whatever the push does.
    P_DamageMobj(victim, src, src, 10000);
    EXPECT_EQ(players[0].killcount, c.kills0);
    EXPECT_EQ(players[1].killcount, c.kills1);
    netgame = false;
  }
}

TEST_F(InterTest, BarrelBlastKills)
{
  // The player shoots a barrel dead; it blames nobody, and its blast kills
  // a zombie beside it a few tics later. Alone, the kill still counts for
  // the first player; in a network game nobody gets it. The zombie drops
  // its clip either way.
  for (bool net : {false, true}) {
    SCOPED_TRACE(net ? "network" : "alone");
    player_t *p = start();
    mobj_t *barrel = spawn(200, 100, MT_BARREL);
    mobj_t *zombie = spawn(240, 100, MT_POSSESSED);
    netgame = net;
    P_DamageMobj(barrel, p->mo, p->mo, 100);
    // The barrel does not remember who shot it, so its blast has no player as source. This is what
    // makes the two modes count differently below.
    EXPECT_EQ(barrel->target, nullptr);
    // The blast comes from a later death state, so tics have to run. The limit of 35, one second,
    // keeps a barrel that fails to explode from looping for ever.
    for (int tic = 0; tic < 35 && zombie->health > 0; tic++)
      P_RunThinkers();
    EXPECT_TRUE(zombie->flags & MF_CORPSE);
    EXPECT_EQ(p->killcount, net ? 0 : 1);
    // The room is new in each round, so the one clip can only be the zombie's.
    EXPECT_EQ(objects_of(MT_CLIP).size(), 1u);
    netgame = false;
  }
}

TEST_F(InterTest, PlayerDeaths)
{
  struct {
    const char *name;
    bool by_other;
    int frags_self, frags_other;
  } cases[] = {
    {"by the level counts against oneself", false, 1, 0},
    {"by the other player is his frag", true, 0, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    player_t *p = start();
    mobj_t *p2 = spawn(100, 400, MT_PLAYER);
    // Linked both ways, as for kill counts, so that the death can be credited to the second
    // player.
    p2->player = &players[1];
    players[1].mo = p2;
    P_DamageMobj(p->mo, c.by_other ? p2 : nullptr, c.by_other ? p2 : nullptr, 10000);
    EXPECT_EQ(p->playerstate, PST_DEAD);
    EXPECT_FALSE(p->mo->flags & MF_SOLID);
    EXPECT_EQ(p->health, 0);
    // The index is the number of the player who died, here 0. A death with no source goes into the
    // victim's own row, and one by the other player into the row of the killer.
    EXPECT_EQ(p->frags[0], c.frags_self);
    EXPECT_EQ(players[1].frags[0], c.frags_other);
    EXPECT_EQ(p->killcount, 0);   // players do not count as kills
  }
}

}  // namespace
