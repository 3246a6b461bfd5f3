// Tavro 1.00's tables: the shared rows without the beta emulation's, so the
// helper dog keeps its states 972 to 998 and its type 139, the mushroom
// becomes state 999, and the sounds and settings are the shared ones but
// for the old BFG's setting.
#include <gtest/gtest.h>

#include <ctype.h>
#include <string.h>

#include <info.h>
#include <m_defaults.h>
#include <m_misc.h>
#include <p_action.h>
#include <sounds.h>

TEST(Tavro100Tables, Counts)
{
  EXPECT_EQ(NUMSTATES, 1000);
  EXPECT_EQ(NUMMOBJTYPES, 140);
  EXPECT_EQ(NUMSPRITES, 140);
  EXPECT_EQ(NUMSFX, 114);
  EXPECT_EQ(NUMDEFAULTS, 220);
  EXPECT_EQ(sprnames[NUMSPRITES], nullptr);
  EXPECT_EQ(defaults[NUMDEFAULTS].name, nullptr);
}

// The rows at the edges of the dog's run and the mushroom after it.
TEST(Tavro100Tables, StatesAtTheEdges)
{
  struct {
    int state;
    spritenum_t sprite;
    int frame;
    int tics;
    actionf_t action;
    int nextstate;
  } cases[] = {
    {971, SPR_MISL, FF_FULLBRIGHT | 3, 10, nullptr,    S_NULL},        // the grenade's end
    {972, SPR_DOGS, 0,                 10, A_Look,     973},           // the dog standing
    {998, SPR_DOGS, 8,                  5, nullptr,    974},           // the dog's last raise frame
    {999, SPR_MISL, FF_FULLBRIGHT | 1,  8, A_Mushroom, 128},           // the mushroom
  };
  EXPECT_EQ(S_DETONATE3, 971);
  EXPECT_EQ(S_DOGS_STND, 972);
  EXPECT_EQ(S_DOGS_RUN1, 974);
  EXPECT_EQ(S_DOGS_RAISE6, 998);
  EXPECT_EQ(S_MUSHROOM, 999);
  EXPECT_EQ(S_EXPLODE2, 128);
  for (auto &c : cases) {
    SCOPED_TRACE(c.state);
    const state_t &st = states[c.state];
    EXPECT_EQ(st.sprite, c.sprite);
    EXPECT_EQ(st.frame, c.frame);
    EXPECT_EQ(st.tics, c.tics);
    EXPECT_TRUE(st.action == c.action);
    EXPECT_EQ(st.nextstate, c.nextstate);
  }
  for (int i = 0; i < NUMSTATES; i++) {
    EXPECT_GE(states[i].sprite, 0) << i;
    EXPECT_LT(states[i].sprite, NUMSPRITES) << i;
    EXPECT_LT(states[i].nextstate, NUMSTATES) << i;
  }
}

TEST(Tavro100Tables, ThingTypesEndWithTheDog)
{
  EXPECT_EQ(MT_PULL, 138);
  EXPECT_EQ(MT_DOGS, 139);
  EXPECT_EQ(mobjinfo[138].vornednum, 5002);
  const mobjinfo_t &dog = mobjinfo[139];
  EXPECT_EQ(dog.vornednum, 888);
  EXPECT_EQ(dog.spawnstate, 972);
  EXPECT_EQ(dog.seestate, 974);
  EXPECT_EQ(dog.raisestate, S_DOGS_RAISE1);
  EXPECT_EQ(dog.seesound, sfx_dgsit);
  EXPECT_EQ(dog.spawnhealth, 500);
  for (int i = 0; i < NUMMOBJTYPES; i++) {
    const mobjinfo_t &m = mobjinfo[i];
    for (int st : {m.spawnstate, m.seestate, m.painstate, m.meleestate, m.missilestate,
                   m.deathstate, m.xdeathstate, m.raisestate})
      EXPECT_LT(st, NUMSTATES) << "type " << i;
    for (int snd : {m.seesound, m.attacksound, m.painsound, m.deathsound, m.activesound})
      EXPECT_LT(snd, NUMSFX) << "type " << i;
    // the beta's two pick-ups are gone with their types
    EXPECT_NE(m.vornednum, 2016) << i;
    EXPECT_NE(m.vornednum, 2017) << i;
  }
}

TEST(Tavro100Tables, SpritesKeepTheDogAndSoundsAreTheShared)
{
  EXPECT_EQ(SPR_DOGS, 139);
  EXPECT_STREQ(sprnames[139], "DOGS");
  EXPECT_STREQ(sprnames[138], "ZUL1");
  for (int i = 0; i < NUMSPRITES; i++)
    for (const char *gone : {"PLS1", "PLS2", "BON3", "BON4"})
      EXPECT_STRNE(sprnames[i], gone) << i;
  EXPECT_EQ(sfx_dgsit, 109);
  EXPECT_EQ(sfx_dgpain, 113);
  EXPECT_STREQ(S_sfx[109].name, "dgsit");
  EXPECT_STREQ(S_sfx[113].name, "dgpain");
}

// The bucket of a name by the hash rule: h = 2h + the upper-case
// character, in 32 bits, modulo the row count.
static unsigned Bucket(const char *name, unsigned rows)
{
  unsigned h = 0;
  for (; *name; name++)
    h = h * 2 + (unsigned)toupper((unsigned char)*name);
  return h % rows;
}

// The shared table less classic_bfg, in the shared order, hashed modulo
// 220; the dogs' three settings stay.
TEST(Tavro100Tables, SettingsAreTheSharedLessTheOldBfg)
{
  EXPECT_EQ(M_LookupDefault("classic_bfg"), nullptr);
  for (const char *kept : {"player_helpers", "friend_distance", "dog_jumping", "pitched_sounds"})
    EXPECT_NE(M_LookupDefault(kept), nullptr) << kept;

  // Around the gap: weapon_recoil is followed by vorn_weapon_toggles, and
  // the dogs' rows follow help_friends.
  struct {
    const char *name, *next;
  } order[] = {
    {"demo_insurance", "weapon_recoil"},
    {"weapon_recoil", "vorn_weapon_toggles"},
    {"help_friends", "player_helpers"},
    {"player_helpers", "friend_distance"},
    {"friend_distance", "dog_jumping"},
  };
  for (auto &o : order) {
    const default_t *dp = M_LookupDefault(o.name);
    ASSERT_NE(dp, nullptr) << o.name;
    EXPECT_STREQ(dp[1].name, o.next) << o.name;
  }
  EXPECT_STREQ(defaults[0].name, "config_help");
  EXPECT_STREQ(defaults[NUMDEFAULTS - 1].name, "precache_sounds");

  int differ = 0;
  for (default_t *dp = defaults; dp->name; dp++) {
    EXPECT_EQ(default_hash(dp->name), Bucket(dp->name, 220)) << dp->name;
    EXPECT_EQ(M_LookupDefault(dp->name), dp) << dp->name;
    differ += Bucket(dp->name, 220) != Bucket(dp->name, 221);
  }
  EXPECT_GT(differ, 0);   // the modulus is seen, not only the names
}
