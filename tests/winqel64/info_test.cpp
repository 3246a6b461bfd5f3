// Checks of the state, thing-type, sprite, sound and music tables: the rows
// other code depends on by number, and the links between the tables.
#include <gtest/gtest.h>

#include <set>
#include <string.h>

#include <info.h>
#include <m_fixed.h>
#include <p_action.h>
#include <sounds.h>

namespace {

// A state row as the code that enters it by number expects it.
struct StateCase {
  int         state;
  // The expected sprite has the enum type, so rows must use SPR_ names; a plain number would not
  // compile here.
  spritenum_t sprite;
  // The whole frame word is compared, brightness bit included. FF_FULLBRIGHT | 5 means the sixth
  // picture drawn bright, and a table row holding a plain 5 would fail.
  int         frame;      // with FF_FULLBRIGHT when bright
  // A value of -1 is legal and is what resting rows such as S_PLAY and S_GIBS carry. It is the
  // lowest number the range test lets through.
  int         tics;
  // nullptr stands for a state without an action.
  actionf_t   action;
  // A plain int, so that a row can name its successor by enumerator or by number, as the old-style
  // BFG rows do with 1000 and 1001.
  int         nextstate;
};

TEST(InfoTables, Sizes)
{
  // The count is one more than the last state: S_MUSHROOM is 1075, so 1076 rows. The type, sprite,
  // sound and music counts work the same way, with last entries 143, 143, 113 and 67. Appending an
  // entry means changing the count here and adding its number to the lists below.
  EXPECT_EQ(NUMSTATES, 1076);
  EXPECT_EQ(NUMMOBJTYPES, 144);
  EXPECT_EQ(NUMSPRITES, 144);
  EXPECT_EQ(NUMSFX, 114);
  EXPECT_EQ(NUMMUSIC, 68);
  // Room for exactly 23 four-byte fields. A new field, or one widened to eight bytes such as a
  // pointer, changes the size and fails here.
  EXPECT_EQ(sizeof(mobjinfo_t), 23u * 4);
}

TEST(InfoTables, SpriteNamesAreFourLettersAndNullTerminated)
{
  // Holds copies of the text, not pointers, so two rows with equal spelling count as duplicates
  // even when their literals lie at different addresses.
  std::set<std::string> seen;
  for (int i = 0; i < NUMSPRITES; i++) {
    // An ASSERT, because strlen on a null name would crash the test program instead of reporting
    // the row.
    ASSERT_NE(sprnames[i], nullptr) << i;
    EXPECT_EQ(strlen(sprnames[i]), 4u) << i;
    EXPECT_TRUE(seen.insert(sprnames[i]).second) << "duplicate " << sprnames[i];
  }
  // The array has one entry beyond the last sprite, index 144, and it must be null so that a
  // reader can walk the names without knowing the count.
  EXPECT_EQ(sprnames[NUMSPRITES], nullptr);

  // Ties numbers to names at chosen points. The last six sprites are given as plain numbers 138 to
  // 143, so a sprite inserted before them shows up as a wrong name.
  const struct { int num; const char *name; } named[] = {
    {SPR_TROO, "TROO"}, {SPR_PLAY, "PLAY"}, {SPR_SKUL, "SKUL"}, {SPR_PLIM, "PLIM"},
    {SPR_MISL, "MISL"}, {138, "ZUL1"},      {139, "DOGS"},      {140, "PLS1"},
    {141, "PLS2"},      {142, "BON3"},      {143, "BON4"},
  };
  for (const auto &c : named)
    EXPECT_STREQ(sprnames[c.num], c.name);
}

TEST(InfoTables, EveryStateFieldIsInRange)
{
  // Starts at 0, since the row of S_NULL has to keep the same ranges as the others.
  for (int i = 0; i < NUMSTATES; i++) {
    const state_t &st = states[i];
    EXPECT_GE(st.sprite, 0) << "state " << i;
    EXPECT_LT(st.sprite, NUMSPRITES) << "state " << i;
    // Clears the brightness bit and the picture number. Anything left over is a stray bit that
    // belongs to neither.
    EXPECT_EQ(st.frame & ~(FF_FULLBRIGHT | FF_FRAMEMASK), 0) << "state " << i;
    EXPECT_LT(st.frame & FF_FRAMEMASK, 29) << "state " << i;  // 'A' .. '\\'+1
    // -1 is the one negative duration allowed; 0 is allowed too, and NoZeroTicChainLoops looks
    // after those rows.
    EXPECT_GE(st.tics, -1) << "state " << i;
    // Other tests here index states[] with nextstate unchecked, so a value outside the table would
    // make them read past it.
    EXPECT_GE(st.nextstate, 0) << "state " << i;
    EXPECT_LT(st.nextstate, NUMSTATES) << "state " << i;
    EXPECT_EQ(st.misc1, 0) << "state " << i;
    EXPECT_EQ(st.misc2, 0) << "state " << i;
  }
}

// A chain of 0-tic states must reach a state that lasts, or the object
// would be stuck in one tic forever.
TEST(InfoTables, NoZeroTicChainLoops)
{
  // State 0 is skipped because S_NULL is where a chain may end.
  for (int i = 1; i < NUMSTATES; i++) {
    int s = i, steps = 0;
    // A state lasts when its tics are anything but 0, -1 included. State 1040 has 0 tics and leads
    // to S_OLDBFG43 with 20, so its walk ends after one step.
    while (s != S_NULL && states[s].tics == 0 && steps <= NUMSTATES) {
      s = states[s].nextstate;
      steps++;
    }
    // A walk that never repeats a state can't take more than NUMSTATES steps. A loop runs until
    // the counter reaches NUMSTATES + 1, which is 1077, and fails here instead of hanging the
    // test.
    EXPECT_LE(steps, NUMSTATES) << "0-tic loop from state " << i;
  }
}

TEST(InfoTables, EveryTypeFieldIsInRange)
{
  for (int t = 0; t < NUMMOBJTYPES; t++) {
    const mobjinfo_t &mi = mobjinfo[t];
    // The eight state fields are gathered in an array so that one loop checks them alike. S_NULL
    // passes and means the type has no such state, as with the player's melee state.
    const int statefields[] = {mi.spawnstate, mi.seestate,   mi.painstate,   mi.meleestate,
                               mi.missilestate, mi.deathstate, mi.xdeathstate, mi.raisestate};
    for (int s : statefields) {
      EXPECT_GE(s, 0) << "type " << t;
      EXPECT_LT(s, NUMSTATES) << "type " << t;
    }
    // Number 0 is sfx_None, so a type without one of these sounds still passes.
    const int soundfields[] = {mi.seesound, mi.attacksound, mi.painsound, mi.deathsound,
                               mi.activesound};
    for (int s : soundfields) {
      EXPECT_GE(s, 0) << "type " << t;
      EXPECT_LT(s, NUMSFX) << "type " << t;
    }
    EXPECT_GE(mi.painchance, 0) << "type " << t;
    // The upper bound is 256 and not 255, because the lost soul's row uses 256.
    EXPECT_LE(mi.painchance, 256) << "type " << t;
    EXPECT_GT(mi.mass, 0) << "type " << t;  // divided by in thrust and the vile's lift
    // The translation bits have to be clear in the table for each type, the player included.
    EXPECT_EQ(mi.flags & MF_TRANSLATION, 0u) << "type " << t;
  }
}

// Map object states call their action with a map object, weapon states
// with a player and an overlay: a weapon action reached from a thing type
// (or the reverse) would be called with the wrong arguments.
TEST(InfoTables, ActionKindsMatchTheirStates)
{
  // The list is what makes an action a weapon action for this test. A new one has to be added
  // here: left out, it would fail in its own weapon state, yet go unnoticed if a thing state used
  // it.
  const actionf_t weapon[] = {
    A_Light0, A_WeaponReady, A_Lower, A_Raise, A_Punch, A_ReFire, A_FirePistol, A_Light1,
    A_FireShotgun, A_Light2, A_FireShotgun2, A_CheckReload, A_OpenShotgun2, A_LoadShotgun2,
    A_CloseShotgun2, A_FireCGun, A_GunFlash, A_FireMissile, A_Saw, A_FirePlasma, A_BFGsound,
    A_FireBFG, A_FireTwinPlasma,
  };
  // A null action matches nothing in the list and so gives false. That suits the thing states, but
  // the weapon check has to allow null separately.
  auto isweapon = [&](const actionf_t &a) {
    for (const actionf_t &w : weapon)
      if (a == w)
        return true;
    return false;
  };

  // Serves both as the result and as the record of states already visited.
  std::set<int> thingstates;
  for (int t = 0; t < NUMMOBJTYPES; t++) {
    const mobjinfo_t &mi = mobjinfo[t];
    const int roots[] = {mi.spawnstate, mi.seestate,   mi.painstate,   mi.meleestate,
                         mi.missilestate, mi.deathstate, mi.xdeathstate, mi.raisestate};
    // Follows nextstate from each root until S_NULL or a state already in the set. Without the
    // second condition a cycle would never end: the dog's 972 leads to 973 and back to 972, where
    // the insert reports a repeat and the walk stops. A chain that runs into one walked earlier
    // stops there as well, its tail being recorded already.
    for (int s : roots)
      while (s != S_NULL && thingstates.insert(s).second)
        s = states[s].nextstate;
  }
  // The beta lost soul and the detonating projectile are reached only
  // through start-up switches and patches.
  for (int s = S_GRENADE; s <= S_DETONATE3; s++)
    thingstates.insert(s);
  // Both ranges include their last state and rely on the sequence being numbered without gaps.
  // They have to be added before the checks below, which read the finished set.
  for (int s = S_BSKUL_STND; s <= S_BSKUL_DIE8; s++)
    thingstates.insert(s);
  for (int s : thingstates)
    EXPECT_FALSE(isweapon(states[s].action)) << "thing state " << s;

  // Checks the other direction for a closed range of state numbers: each state has a weapon action
  // or none, and no thing type leads into it.
  auto checkweapon = [&](int first, int last) {
    for (int s = first; s <= last; s++) {
      EXPECT_TRUE(states[s].action == nullptr || isweapon(states[s].action)) << "weapon state " << s;
      EXPECT_EQ(thingstates.count(s), 0u) << "weapon state " << s << " reached from a type";
    }
  };
  // Weapon states lie in two blocks: the one that starts at state 1, and the old-style BFG
  // sequence from 999 to 1041, just before S_PLS1BALL at 1042.
  checkweapon(S_LIGHTDONE, S_BFGFLASH2);
  checkweapon(S_OLDBFG1, S_OLDBFG43);
}

TEST(InfoTables, StateNumbersNamedByOtherCode)
{
  // Sets each enumerator against its literal number. One state inserted before S_PLAY would move
  // it from 149 to 150 and shift the later ones too, so that code using the plain number would
  // enter a neighbouring state. New states therefore go at the end.
  const struct { int value, expected; } nums[] = {
    {S_LIGHTDONE, 1},    {S_PUNCH, 2},         {S_CHAIN1, 52},       {S_SAW, 67},
    {S_BFG1, 84},        {S_BLOOD2, 91},       {S_BLOOD3, 92},       {S_PUFF3, 95},
    {S_EXPLODE2, 128},   {S_PLAY, 149},        {S_PLAY_RUN1, 150},   {S_PLAY_ATK1, 154},
    {S_PLAY_ATK2, 155},  {S_PLAY_PAIN, 156},   {S_PLAY_DIE1, 158},   {S_PLAY_XDIE1, 165},
    {S_POSS_ATK2, 185},  {S_SPOS_ATK2, 218},   {S_VILE_ATK2, 256},   {S_VILE_HEAL1, 266},
    {S_SKEL_FIST2, 336}, {S_SKEL_FIST4, 338},  {S_SKEL_MISS2, 340},  {S_FATT_ATK2, 377},
    {S_FATT_ATK5, 380},  {S_FATT_ATK8, 383},   {S_CPOS_ATK2, 417},   {S_CPOS_ATK4, 419},
    {S_TROO_ATK3, 454},  {S_SARG_RUN1, 477},   {S_SARG_ATK2, 486},   {S_SARG_PAIN2, 489},
    {S_HEAD_ATK2, 505},  {S_BOSS_ATK2, 538},   {S_BOS2_ATK2, 567},   {S_SKULL_ATK2, 590},
    {S_SPID_ATK2, 616},  {S_SPID_ATK3, 617},   {S_BSPI_ATK2, 648},   {S_CYBER_ATK2, 685},
    {S_CYBER_ATK4, 687}, {S_CYBER_ATK6, 689},  {S_PAIN_ATK3, 710},   {S_BRAINEXPLODE1, 799},
    {S_GIBS, 895},       {S_ZUL1, 967},        {S_GRENADE, 968},     {S_DOGS_STND, 972},
    {S_DOGS_RUN1, 974},  {S_DOGS_ATK1, 982},   {S_DOGS_PAIN, 985},   {S_DOGS_DIE1, 987},
    {S_DOGS_RAISE1, 993}, {S_OLDBFG1, 999},    {S_PLS1BALL, 1042},   {S_PLS2BALL, 1049},
    {S_BON3, 1054},      {S_BON4, 1055},       {S_BSKUL_STND, 1056}, {S_BSKUL_RUN1, 1057},
    {S_BSKUL_ATK1, 1061}, {S_BSKUL_PAIN1, 1064}, {S_BSKUL_DIE1, 1067}, {S_MUSHROOM, 1075},
  };
  for (const auto &c : nums)
    EXPECT_EQ(c.value, c.expected);
}

TEST(InfoTables, NamedStateRows)
{
  // Short name that keeps the table readable: B | 26 is picture 26 drawn bright.
  const int B = FF_FULLBRIGHT;
  // Each row is a state, then its sprite, frame, tics, action and next state. Long sequences are
  // checked at their ends only: the 40 twin-plasma shots are states 1000 to 1039, and just those
  // two have rows, with 999 leading in and 1040 leading out. Rows that name themselves as next,
  // such as S_ZUL1 and S_BON3, must keep doing so, or the object would move on to another state.
  const StateCase cases[] = {
    // entering state 0 removes the object
    {S_NULL,          SPR_TROO, 0,     -1, nullptr,          S_NULL},
    // the weapon code enters these by number
    {S_SAW,           SPR_SAWG, 2,      4, A_WeaponReady,    S_SAWB},
    {S_CHAIN1,        SPR_CHGG, 0,      4, A_FireCGun,       S_CHAIN2},
    {S_CHAIN2,        SPR_CHGG, 1,      4, A_FireCGun,       S_CHAIN3},
    {S_BFG1,          SPR_BFGG, 0,     20, A_BFGsound,       S_BFG2},
    {S_PLAY,          SPR_PLAY, 0,     -1, nullptr,          S_NULL},
    {S_PLAY_ATK1,     SPR_PLAY, 4,     12, nullptr,          S_PLAY},
    {S_PLAY_ATK2,     SPR_PLAY, B | 5,  6, nullptr,          S_PLAY_ATK1},
    // puffs and blood skip frames by entering later states
    {S_BLOOD2,        SPR_BLUD, 1,      8, nullptr,          S_BLOOD3},
    {S_BLOOD3,        SPR_BLUD, 0,      8, nullptr,          S_NULL},
    {S_PUFF3,         SPR_PUFF, 2,      4, nullptr,          S_PUFF4},
    {S_EXPLODE2,      SPR_MISL, B | 2,  6, nullptr,          S_EXPLODE3},
    // the arch-vile's raise, the brain's explosions, crushed bodies
    {S_VILE_HEAL1,    SPR_VILE, B | 26, 10, nullptr,         S_VILE_HEAL2},
    {S_BRAINEXPLODE1, SPR_MISL, B | 1, 10, nullptr,          S_BRAINEXPLODE2},
    {S_BRAINEXPLODE3, SPR_MISL, B | 3, 10, A_BrainExplode,   S_NULL},
    {S_GIBS,          SPR_POL5, 0,     -1, nullptr,          S_NULL},
    {S_PAIN_DIE6,     SPR_PAIN, B | 12, 8, nullptr,          S_NULL},
    // the invisible state of the point pushers
    {S_ZUL1,          SPR_ZUL1, 0,     -1, nullptr,          S_ZUL1},
    // detonating projectile
    {S_GRENADE,       SPR_MISL, B | 0, 1000, A_Die,          S_GRENADE},
    {S_DETONATE,      SPR_MISL, B | 1,  4, A_Scream,         S_DETONATE2},
    {S_DETONATE2,     SPR_MISL, B | 2,  6, A_Detonate,       S_DETONATE3},
    // helper dog
    {S_DOGS_STND,     SPR_DOGS, 0,     10, A_Look,           S_DOGS_STND2},
    {S_DOGS_STND2,    SPR_DOGS, 1,     10, A_Look,           S_DOGS_STND},
    {S_DOGS_RUN1,     SPR_DOGS, 0,      2, A_Chase,          S_DOGS_RUN2},
    {S_DOGS_RUN8,     SPR_DOGS, 3,      2, A_Chase,          S_DOGS_RUN1},
    {S_DOGS_ATK3,     SPR_DOGS, 6,      8, A_SargAttack,     S_DOGS_RUN1},
    {S_DOGS_PAIN2,    SPR_DOGS, 7,      2, A_Pain,           S_DOGS_RUN1},
    {S_DOGS_DIE6,     SPR_DOGS, 13,    -1, nullptr,          S_NULL},
    {S_DOGS_RAISE6,   SPR_DOGS, 8,      5, nullptr,          S_DOGS_RUN1},
    // old-style BFG sequence: sound, 40 twin-plasma shots, light off, refire
    {S_OLDBFG1,       SPR_BFGG, 0,     10, A_BFGsound,       1000},
    {1000,            SPR_BFGG, 1,      1, A_FireTwinPlasma, 1001},
    {1039,            SPR_BFGG, 1,      1, A_FireTwinPlasma, 1040},
    {1040,            SPR_BFGG, 1,      0, A_Light0,         S_OLDBFG43},
    {S_OLDBFG43,      SPR_BFGG, 1,     20, A_ReFire,         S_BFG},
    // old-style plasma balls
    {S_PLS1BALL2,     SPR_PLS1, B | 1,  6, nullptr,          S_PLS1BALL},
    {S_PLS1EXP5,      SPR_PLS1, B | 6,  4, nullptr,          S_NULL},
    {S_PLS2BALL2,     SPR_PLS2, B | 1,  4, nullptr,          S_PLS2BALL},
    {S_PLS2BALLX3,    SPR_PLS2, B | 4,  6, nullptr,          S_NULL},
    // the two pickups
    {S_BON3,          SPR_BON3, 0,      6, nullptr,          S_BON3},
    {S_BON4,          SPR_BON4, 0,      6, nullptr,          S_BON4},
    // old-style lost soul
    {S_BSKUL_STND,    SPR_SKUL, 0,     10, A_Look,           S_BSKUL_STND},
    {S_BSKUL_RUN1,    SPR_SKUL, 1,      5, A_Chase,          S_BSKUL_RUN2},
    {S_BSKUL_ATK2,    SPR_SKUL, 5,      5, A_OldSkullAttack, S_BSKUL_ATK3},
    {S_BSKUL_PAIN2,   SPR_SKUL, 7,      2, A_Pain,           S_BSKUL_RUN1},
    {S_BSKUL_DIE8,    SPR_SKUL, 16,     5, A_HaltMomentum,   S_BSKUL_DIE8},
    // mushroom explosion
    {S_MUSHROOM,      SPR_MISL, B | 1,  8, A_Mushroom,       128},
  };
  // The expected row picks the table entry by its number, so the order of the cases doesn't
  // matter.
  for (const StateCase &c : cases) {
    const state_t &st = states[c.state];
    EXPECT_EQ(st.sprite, c.sprite) << "state " << c.state;
    EXPECT_EQ(st.frame, c.frame) << "state " << c.state;
    EXPECT_EQ(st.tics, c.tics) << "state " << c.state;
    // Compared with the action type's own ==, so a failure names the state but doesn't print the
    // two actions.
    EXPECT_TRUE(st.action == c.action) << "state " << c.state;
    EXPECT_EQ(st.nextstate, c.nextstate) << "state " << c.state;
  }
}

// The cast call plays an attack sound when a monster enters one of these
// states; each must be the state of that attack.
TEST(InfoTables, CastCallAttackStatesHoldTheirAttacks)
{
  // The states are given as literal numbers on purpose. With enumerators the test would follow a
  // renumbering and still pass, while code that compares against 185 or 617 would then play a
  // sound for the wrong state.
  const struct { int state; actionf_t action; } cases[] = {
    {185, A_PosAttack},   {218, A_SPosAttack},  {417, A_CPosAttack}, {418, A_CPosAttack},
    {419, A_CPosRefire},  {616, A_SPosAttack},  {617, A_SPosAttack}, {256, A_FaceTarget},
    {336, A_SkelWhoosh},  {338, A_SkelFist},    {340, A_FaceTarget}, {377, A_FatAttack1},
    {380, A_FatAttack2},  {383, A_FatAttack3},  {505, A_FaceTarget}, {538, A_FaceTarget},
    {567, A_FaceTarget},  {454, A_TroopAttack}, {486, A_FaceTarget}, {590, A_SkullAttack},
    {710, A_FaceTarget},  {648, A_BspiAttack},  {685, A_CyberAttack}, {687, A_CyberAttack},
    {689, A_CyberAttack},
  };
  for (const auto &c : cases)
    EXPECT_TRUE(states[c.state].action == c.action) << "state " << c.state;
  // States 710 and 340 above only turn the monster to its target. These two states hold the
  // attacks themselves, so the actions are pinned there as well.
  EXPECT_TRUE(states[S_PAIN_ATK4].action == actionf_t(A_PainAttack));
  EXPECT_TRUE(states[S_SKEL_MISS3].action == actionf_t(A_SkelMissile));
}

// The fast-monster switch halves the tics of the demon's run, attack and
// pain states and nothing else.
TEST(InfoTables, FastMonsterStatesAreTheDemons)
{
  // The range runs from 477 to 489, both included, and must hold nothing but the demon's states.
  // Another monster's state numbered in between would be sped up along with them.
  for (int s = S_SARG_RUN1; s <= S_SARG_PAIN2; s++) {
    EXPECT_EQ(states[s].sprite, SPR_SARG) << "state " << s;
    // Halving makes sense only for a real duration, so neither 0 nor -1 may appear in the range.
    EXPECT_GT(states[s].tics, 0) << "state " << s;
  }
  // Ties the range to the type: the demon has to enter its run and pain sequences through these
  // states.
  EXPECT_EQ(mobjinfo[MT_SERGEANT].seestate, S_SARG_RUN1);
  EXPECT_EQ(mobjinfo[MT_SERGEANT].painstate, S_SARG_PAIN);
}

TEST(InfoTables, EditorNumbers)
{
  // Listed in type order, with -1 for a type that has no editor number. The last seven entries are
  // types 137 to 143: 5001 and 5002 for MT_PUSH and MT_PULL, 888 for MT_DOGS, -1 for the two
  // plasma balls, then 2016 and 2017 for the pickups. An entry too many doesn't compile, while one
  // too few leaves a 0 at the end, which then fails against 2017.
  const int ednums[NUMMOBJTYPES] = {
    -1, 3004, 9, 64, -1, 66, -1, -1, 67, -1, 65, 3001, 3002, 58, 3005, 3003, -1, 69, 3006, 7,
    68, 16, 71, 84, 72, 88, 89, 87, -1, -1, 2035, -1, -1, -1, -1, -1, -1, -1, -1, -1,
    -1, 14, -1, 2018, 2019, 2014, 2015, 5, 13, 6, 39, 38, 40, 2011, 2012, 2013, 2022, 2023,
    2024, 2025, 2026, 2045, 83, 2007, 2048, 2010, 2046, 2047, 17, 2008, 2049, 8, 2006, 2002,
    2005, 2003, 2004, 2001, 82, 85, 86, 2028, 30, 31, 32, 33, 37, 36, 41, 42, 43, 44, 45,
    46, 55, 56, 57, 47, 48, 34, 35, 49, 50, 51, 52, 53, 59, 60, 61, 62, 63, 22, 15, 18, 21,
    23, 20, 19, 10, 12, 28, 24, 27, 29, 25, 26, 54, 70, 73, 74, 75, 76, 77, 78, 79, 80, 81,
    5001, 5002, 888, -1, -1, 2016, 2017,
  };
  for (int t = 0; t < NUMMOBJTYPES; t++)
    EXPECT_EQ(mobjinfo[t].vornednum, ednums[t]) << "type " << t;

  // Type numbers are pinned like the state numbers. The editor numbers above depend on position
  // too, so a type inserted in the middle breaks both lists.
  const struct { int value, expected; } nums[] = {
    {MT_PLAYER, 0},     {MT_VILE, 3},       {MT_FIRE, 4},         {MT_TRACER, 6},
    {MT_SMOKE, 7},      {MT_FATSHOT, 9},    {MT_BRUISERSHOT, 16}, {MT_SKULL, 18},
    {MT_PLIM, 24},      {MT_BOSSTARGET, 27}, {MT_SPAWNSHOT, 28},  {MT_SPAWNFIRE, 29},
    {MT_TROOPSHOT, 31}, {MT_HEADSHOT, 32},  {MT_ROCKET, 33},      {MT_BFG, 35},
    {MT_ARACHPLAZ, 36}, {MT_PUFF, 37},      {MT_BLOOD, 38},       {MT_TFOG, 39},
    {MT_IFOG, 40},      {MT_TELEPORTMAN, 41}, {MT_INV, 56},       {MT_INS, 58},
    {MT_PUSH, 137},     {MT_PULL, 138},     {MT_DOGS, 139},       {MT_PLS1, 140},
    {MT_PLS2, 141},     {MT_BON3, 142},     {MT_BON4, 143},
  };
  for (const auto &c : nums)
    EXPECT_EQ(c.value, c.expected);
}

TEST(InfoTables, NamedTypeRows)
{
  // Speeds come in two scales: walkers such as the dog have small plain numbers, projectiles have
  // fixed-point values like 25 * FRACUNIT. The radius and height of the pushers are a bare 8
  // without FRACUNIT, a tiny fraction of a map unit, and must not be scaled to match the other
  // rows.
  const struct {
    int      type;
    int      health, speed, radius, height, painchance, mass, damage;
    uint32_t flags;
  } cases[] = {
    {MT_PLAYER, 100, 0, 16 * FRACUNIT, 56 * FRACUNIT, 255, 100, 0,
     MF_SOLID | MF_SHOOTABLE | MF_DROPOFF | MF_PICKUP | MF_NOTDMATCH},
    {MT_SKULL, 100, 8, 16 * FRACUNIT, 56 * FRACUNIT, 256, 50, 3,
     MF_SOLID | MF_SHOOTABLE | MF_FLOAT | MF_NOGRAVITY},
    {MT_PUSH, 1000, 0, 8, 8, 0, 10, 0, MF_NOBLOCKMAP},
    {MT_PULL, 1000, 0, 8, 8, 0, 10, 0, MF_NOBLOCKMAP},
    {MT_DOGS, 500, 10, 12 * FRACUNIT, 28 * FRACUNIT, 180, 100, 0,
     MF_SOLID | MF_SHOOTABLE | MF_COUNTKILL},
    {MT_PLS1, 1000, 25 * FRACUNIT, 13 * FRACUNIT, 8 * FRACUNIT, 0, 100, 4,
     MF_NOBLOCKMAP | MF_NOGRAVITY | MF_DROPOFF | MF_MISSILE | MF_BOUNCES},
    {MT_PLS2, 1000, 25 * FRACUNIT, 13 * FRACUNIT, 8 * FRACUNIT, 0, 100, 4,
     MF_NOBLOCKMAP | MF_NOGRAVITY | MF_DROPOFF | MF_MISSILE | MF_BOUNCES},
  };
  for (const auto &c : cases) {
    const mobjinfo_t &mi = mobjinfo[c.type];
    EXPECT_EQ(mi.spawnhealth, c.health) << "type " << c.type;
    EXPECT_EQ(mi.speed, c.speed) << "type " << c.type;
    EXPECT_EQ(mi.radius, c.radius) << "type " << c.type;
    EXPECT_EQ(mi.height, c.height) << "type " << c.type;
    EXPECT_EQ(mi.painchance, c.painchance) << "type " << c.type;
    EXPECT_EQ(mi.mass, c.mass) << "type " << c.type;
    EXPECT_EQ(mi.damage, c.damage) << "type " << c.type;
    // The whole flag word is compared, so an extra flag fails just as a missing one does.
    EXPECT_EQ(mi.flags, c.flags) << "type " << c.type;
  }

  // the arch-vile's corpse search reaches as far as its radius
  EXPECT_EQ(mobjinfo[MT_VILE].radius, 20 * FRACUNIT);
  // the fast-monster switch restores these projectile speeds
  EXPECT_EQ(mobjinfo[MT_BRUISERSHOT].speed, 15 * FRACUNIT);
  EXPECT_EQ(mobjinfo[MT_HEADSHOT].speed, 10 * FRACUNIT);
  EXPECT_EQ(mobjinfo[MT_TROOPSHOT].speed, 10 * FRACUNIT);
  for (int t : {MT_BON3, MT_BON4})
    EXPECT_EQ(mobjinfo[t].flags, uint32_t(MF_SPECIAL | MF_COUNTITEM)) << "type " << t;
  // Only the pickup bit is required of these two; their other flags are free to differ.
  for (int t : {MT_INV, MT_INS})
    EXPECT_TRUE(mobjinfo[t].flags & MF_SPECIAL) << "type " << t;
}

TEST(InfoTables, StateFieldsOfNamedTypes)
{
  // A 0 is S_NULL, meaning that the type has no such state: the dog has a melee state but no
  // missile state, and the player can't be raised. Both pushers rest in S_ZUL1, which leads back
  // to itself.
  const struct {
    int type, spawn, see, pain, melee, missile, death, xdeath, raise;
  } cases[] = {
    {MT_PLAYER, 149, 150, 156, 0, 154, 158, 165, 0},
    {MT_DOGS, 972, 974, 985, 982, 0, 987, 0, 993},
    {MT_PLS1, S_PLS1BALL, 0, 0, 0, 0, S_PLS1EXP, 0, 0},
    {MT_PLS2, S_PLS2BALL, 0, 0, 0, 0, S_PLS2BALLX1, 0, 0},
    {MT_BON3, S_BON3, 0, 0, 0, 0, 0, 0, 0},
    {MT_BON4, S_BON4, 0, 0, 0, 0, 0, 0, 0},
    {MT_PUSH, S_ZUL1, 0, 0, 0, 0, 0, 0, 0},
    {MT_PULL, S_ZUL1, 0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto &c : cases) {
    const mobjinfo_t &mi = mobjinfo[c.type];
    EXPECT_EQ(mi.spawnstate, c.spawn) << "type " << c.type;
    EXPECT_EQ(mi.seestate, c.see) << "type " << c.type;
    EXPECT_EQ(mi.painstate, c.pain) << "type " << c.type;
    EXPECT_EQ(mi.meleestate, c.melee) << "type " << c.type;
    EXPECT_EQ(mi.missilestate, c.missile) << "type " << c.type;
    EXPECT_EQ(mi.deathstate, c.death) << "type " << c.type;
    EXPECT_EQ(mi.xdeathstate, c.xdeath) << "type " << c.type;
    EXPECT_EQ(mi.raisestate, c.raise) << "type " << c.type;
  }
  // the dog's sounds are the last five of the sound table
  const mobjinfo_t &dog = mobjinfo[MT_DOGS];
  // The numbers follow the table's order of see, attack, active, death and pain, which isn't the
  // field order of mobjinfo_t. With 114 sounds in all, 113 is the last.
  EXPECT_EQ(dog.seesound, 109);
  EXPECT_EQ(dog.attacksound, 110);
  EXPECT_EQ(dog.activesound, 111);
  EXPECT_EQ(dog.deathsound, 112);
  EXPECT_EQ(dog.painsound, 113);
}

// Start-up switches the lost soul to the beta states by number; they must
// be a look, a chase, a charge, a pain and a death sequence.
TEST(InfoTables, BetaLostSoulStates)
{
  // Literal numbers again, because the switch at start-up uses them and would not follow a shift
  // of the enumerators.
  EXPECT_TRUE(states[1056].action == actionf_t(A_Look));
  EXPECT_TRUE(states[1057].action == actionf_t(A_Chase));
  EXPECT_TRUE(states[1061].action == actionf_t(A_FaceTarget));
  // State 1061 only faces the target; the charge belongs to the state after it, so the check goes
  // through nextstate.
  EXPECT_TRUE(states[states[1061].nextstate].action == actionf_t(A_OldSkullAttack));
  // The pain sequence also has its action in the second state, 1065, and not in the one that is
  // entered.
  EXPECT_EQ(states[1064].nextstate, 1065);
  EXPECT_TRUE(states[1065].action == actionf_t(A_Pain));
  // the death runs to a last state that stops all momentum and repeats
  int s = 1067, steps = 0;
  // Walks the death sequence until a state names itself as next. The limit of 20 steps stops a
  // sequence that circles through several states, which would otherwise hang the test; the walk
  // should end at 1074, seven numbers after its start.
  while (states[s].nextstate != s && steps++ < 20)
    s = states[s].nextstate;
  EXPECT_EQ(s, 1074);
  EXPECT_TRUE(states[1074].action == actionf_t(A_HaltMomentum));
  // All 19 states of the block have to draw the lost soul's sprite.
  for (int i = 1056; i <= 1074; i++)
    EXPECT_EQ(states[i].sprite, SPR_SKUL) << "state " << i;
}

TEST(SoundTables, NamesNumberedByOtherCode)
{
  // Position in the table is the sound's number, so each pair fails if a row is added or removed
  // before it. Entry 0 has a real name, "none", unlike entry 0 of the music table.
  const struct { int num; const char *name; } cases[] = {
    {sfx_None, "none"},  {1, "pistol"},   {2, "shotgn"},  {4, "dshtgn"},  {5, "dbopn"},
    {6, "dbcls"},        {7, "dbload"},   {9, "bfg"},     {10, "sawup"},  {11, "sawidl"},
    {12, "sawful"},      {13, "sawhit"},  {31, "slop"},   {32, "itemup"}, {33, "wpnup"},
    {34, "oof"},         {35, "telept"},  {53, "skepch"}, {54, "vilatk"}, {55, "claw"},
    {56, "skeswg"},      {57, "pldeth"},  {58, "pdiehi"}, {59, "podth1"}, {61, "podth3"},
    {62, "bgdth1"},      {63, "bgdth2"},  {79, "bspwlk"}, {81, "noway"},  {82, "barexp"},
    {83, "punch"},       {84, "hoof"},    {85, "metal"},  {86, "chgun"},  {90, "itmbk"},
    {91, "flame"},       {92, "flamst"},  {93, "getpow"}, {94, "bospit"}, {95, "boscub"},
    {96, "bossit"},      {97, "bospn"},   {98, "bosdth"}, {99, "manatk"}, {108, "radio"},
    {109, "dgsit"},      {110, "dgatk"},  {111, "dgact"}, {112, "dgdth"}, {113, "dgpain"},
  };
  for (const auto &c : cases)
    EXPECT_STREQ(S_sfx[c.num].name, c.name) << "sound " << c.num;
  for (int i = 0; i < NUMSFX; i++) {
    // Stops before strlen would read a null name.
    ASSERT_NE(S_sfx[i].name, nullptr);
    // Two letters of prefix and six of name fill the eight characters of a lump name exactly.
    EXPECT_LE(strlen(S_sfx[i].name), 6u) << "sound " << i;  // "DS" + name fits a lump name
  }
}

TEST(SoundTables, SingularitiesPrioritiesAndLinks)
{
  // Row 0 is the "none" entry and is left out of these rules.
  for (int i = 1; i < NUMSFX; i++) {
    const sfxinfo_t &s = S_sfx[i];
    // Works out the expected group from the sound number: none unless one of the lines below says
    // otherwise. sfx_oof and sfx_noway share a group, while the other groups have one sound each.
    int sg = sg_none;
    if (i == sfx_itemup) sg = sg_itemup;
    if (i == sfx_wpnup) sg = sg_wpnup;
    if (i == sfx_oof || i == sfx_noway) sg = sg_oof;
    if (i == sfx_getpow) sg = sg_getpow;
    EXPECT_EQ(s.singularity, sg) << s.name;
    EXPECT_GE(s.priority, 32) << s.name;
    EXPECT_LE(s.priority, 120) << s.name;
    // The chaingun is the only sound linked to another. The link must point at the pistol's row in
    // this same table, so addresses are compared, not names. Pitch and volume are checked just for
    // this row.
    if (i == sfx_chgun) {
      EXPECT_EQ(s.link, &S_sfx[sfx_pistol]);
      EXPECT_EQ(s.pitch, 150);
      EXPECT_EQ(s.volume, 0);
    } else {
      EXPECT_EQ(s.link, nullptr) << s.name;
    }
    // The table has to start with no sample data and no length in any of these rows.
    EXPECT_EQ(s.data, nullptr) << s.name;
    EXPECT_EQ(s.alen, 0u) << s.name;
  }
  // Spot checks, including both ends of the allowed range: 32 for sounds such as sfx_telept and
  // 120 for the monsters' active sounds.
  const struct { int num, priority; } pri[] = {
    {sfx_telept, 32}, {sfx_flame, 32},   {sfx_pldeth, 32}, {sfx_cybdth, 32},
    {sfx_posact, 120}, {sfx_bgact, 120}, {sfx_dmact, 120}, {sfx_dgact, 120},
    {sfx_sawidl, 118}, {sfx_stnmov, 119},
  };
  for (const auto &c : pri)
    EXPECT_EQ(S_sfx[c.num].priority, c.priority) << S_sfx[c.num].name;
}

TEST(SoundTables, MusicRows)
{
  // Music 0 has no name at all, which is why the loop below starts at 1.
  EXPECT_EQ(S_music[mus_None].name, nullptr);
  // The episode tracks come first, nine to an episode: map m of episode e is 9 * (e - 1) + m, so
  // e2m1 is 10 and e3m9 is 27. Numbers 28 to 32 are the screens' tracks.
  const struct { int num; const char *name; } cases[] = {
    {1, "e1m1"},    {9, "e1m9"},    {10, "e2m1"},   {27, "e3m9"},   {28, "inter"},
    {29, "intro"},  {30, "bunny"},  {31, "victor"}, {32, "introa"}, {33, "runnin"},
    {37, "vorn"},   {45, "vorn2"},  {50, "quilvo"}, {62, "openin"}, {63, "evil"},
    {64, "ultima"}, {65, "read_m"}, {66, "vn2ttl"}, {67, "vn2int"},
  };
  for (const auto &c : cases)
    EXPECT_STREQ(S_music[c.num].name, c.name) << "music " << c.num;
  // MAP01 .. MAP32 follow the screens' tracks: 32 + map number
  EXPECT_EQ(mus_runnin, 32 + 1);
  // Checking both ends, 33 for MAP01 and 64 for MAP32, shows that exactly 32 numbers are set aside
  // for the maps.
  EXPECT_EQ(mus_ultima, 32 + 32);
  for (int i = 1; i < NUMMUSIC; i++) {
    ASSERT_NE(S_music[i].name, nullptr);
    EXPECT_LE(strlen(S_music[i].name), 6u) << "music " << i;  // "d_" + name
    // Lump numbers have to be 0 in the table, with no lump filled in beforehand.
    EXPECT_EQ(S_music[i].lumpnum, 0) << "music " << i;
  }
}

} // namespace
