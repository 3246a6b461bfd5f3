// Tavro's tables: the shared rows without the helper dog and the beta
// emulation, so every row keeps its number and the last rows of each table
// are the ones code and patches reach by number.
#include <gtest/gtest.h>

#include <string.h>

#include <info.h>
#include <m_defaults.h>
#include <p_action.h>
#include <sounds.h>

TEST(TavroTables, Counts)
{
  EXPECT_EQ(NUMSTATES, 973);
  EXPECT_EQ(NUMMOBJTYPES, 139);
  EXPECT_EQ(NUMSPRITES, 139);
  EXPECT_EQ(NUMSFX, 109);
  EXPECT_EQ(sprnames[NUMSPRITES], nullptr);
}

TEST(TavroTables, LastStatesAreTheGrenadeEndAndTheMushroom)
{
  struct {
    int state;
    spritenum_t sprite;
    int frame;
    int tics;
    actionf_t action;
    int nextstate;
  } cases[] = {
    {S_DETONATE3, SPR_MISL, FF_FULLBRIGHT | 3, 10, nullptr,    S_NULL},
    {S_MUSHROOM,  SPR_MISL, FF_FULLBRIGHT | 1,  8, A_Mushroom, 128},
  };
  EXPECT_EQ(S_DETONATE3, 971);
  EXPECT_EQ(S_MUSHROOM, 972);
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
  // every link stays inside the smaller table
  for (int i = 0; i < NUMSTATES; i++) {
    EXPECT_GE(states[i].sprite, 0) << i;
    EXPECT_LT(states[i].sprite, NUMSPRITES) << i;
    EXPECT_LT(states[i].nextstate, NUMSTATES) << i;
  }
}

TEST(TavroTables, ThingTypesEndWithThePushers)
{
  EXPECT_EQ(MT_PUSH, 137);
  EXPECT_EQ(MT_PULL, 138);
  EXPECT_EQ(mobjinfo[MT_PUSH].vornednum, 5001);
  EXPECT_EQ(mobjinfo[MT_PULL].vornednum, 5002);
  for (int i = 0; i < NUMMOBJTYPES; i++) {
    const mobjinfo_t &m = mobjinfo[i];
    for (int st : {m.spawnstate, m.seestate, m.painstate, m.meleestate, m.missilestate,
                   m.deathstate, m.xdeathstate, m.raisestate})
      EXPECT_LT(st, NUMSTATES) << "type " << i;
    for (int snd : {m.seesound, m.attacksound, m.painsound, m.deathsound, m.activesound})
      EXPECT_LT(snd, NUMSFX) << "type " << i;
    // no editor number of the removed types is left
    EXPECT_NE(m.vornednum, 888) << i;
    EXPECT_NE(m.vornednum, 2016) << i;
    EXPECT_NE(m.vornednum, 2017) << i;
  }
}

TEST(TavroTables, SpritesAndSoundsEndBeforeTheRemovedRows)
{
  EXPECT_STREQ(sprnames[SPR_MISL], "MISL");
  EXPECT_STREQ(sprnames[138], "ZUL1");
  for (int i = 0; i < NUMSPRITES; i++)
    for (const char *gone : {"DOGS", "PLS1", "PLS2", "BON3", "BON4"})
      EXPECT_STRNE(sprnames[i], gone) << i;
  EXPECT_EQ(sfx_radio, 108);
  EXPECT_STREQ(S_sfx[sfx_radio].name, "radio");
  for (int i = 1; i < NUMSFX; i++)
    EXPECT_NE(strncmp(S_sfx[i].name, "dg", 2), 0) << S_sfx[i].name;
}
