// ReTALV's tables and records: the TALV line's counts, the widths its patch
// loader and savegames rely on, and the rows its play rules name by number.
#include <gtest/gtest.h>

#include <string.h>

#include <d_program.h>
#include <info.h>
#include <m_random.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <sounds.h>
#include <w_wad.h>

TEST(RetalvTables, CountsAreTheTalvLines)
{
  EXPECT_EQ(NUMSTATES, 968);
  EXPECT_EQ(NUMMOBJTYPES, 139);
  EXPECT_EQ(NUMSPRITES, 139);
  EXPECT_EQ(NUMSFX, 109);
  EXPECT_EQ(NUMPRCLASS, 50);
  EXPECT_EQ(NUMTHCLASS, 3);
  EXPECT_EQ(th_enemies, 2);
}

// The last row of each table is the TALV line's last.
TEST(RetalvTables, LastRowsEndTheTalvLine)
{
  EXPECT_EQ(S_ZUL1, NUMSTATES - 1);
  EXPECT_EQ(MT_PULL, NUMMOBJTYPES - 1);
  EXPECT_STREQ(sprnames[NUMSPRITES - 1], "ZUL1");
  EXPECT_EQ(sprnames[NUMSPRITES], nullptr);
  EXPECT_STREQ(S_sfx[NUMSFX - 1].name, "radio");
  EXPECT_EQ(pr_all_in_one, NUMPRCLASS - 1);
}

TEST(RetalvTables, RecordSizes)
{
  const bool wide = sizeof(void *) == 8;
  EXPECT_EQ(sizeof(mobj_t), wide ? 280u : 172u);
  EXPECT_EQ(sizeof(state_t), wide ? 56u : 44u);
  EXPECT_EQ(sizeof(mobjinfo_t), 23u * 4u);
  EXPECT_EQ(sizeof(rng_t), 408u);
  EXPECT_EQ(sizeof(rng.seed[0]), 8u);
  EXPECT_EQ(sizeof(states[0].frame), 8u);
  EXPECT_EQ(sizeof(states[0].tics), 8u);
  EXPECT_EQ(sizeof(states[0].misc1), 8u);
  EXPECT_EQ(sizeof(states[0].misc2), 8u);
}

// The map-object record in the TALV order: the savegame stores it as it
// lies in memory, so the offsets are the format (64-bit build).
TEST(RetalvTables, MapObjectFieldOffsets)
{
  if (sizeof(void *) != 8)
    GTEST_SKIP() << "offsets of the 64-bit build";
  struct { size_t offset, expected; const char *field; } cases[] = {
    {offsetof(mobj_t, x),                   48, "x"},
    {offsetof(mobj_t, snext),               64, "snext"},
    {offsetof(mobj_t, angle),               80, "angle"},
    {offsetof(mobj_t, bnext),               96, "bnext"},
    {offsetof(mobj_t, subsector),          112, "subsector"},
    {offsetof(mobj_t, floorz),             120, "floorz"},
    {offsetof(mobj_t, radius),             128, "radius"},
    {offsetof(mobj_t, momx),               136, "momx"},
    {offsetof(mobj_t, validcount),         148, "validcount"},
    {offsetof(mobj_t, type),               152, "type"},
    {offsetof(mobj_t, info),               160, "info"},
    {offsetof(mobj_t, tics),               168, "tics"},
    {offsetof(mobj_t, state),              176, "state"},
    {offsetof(mobj_t, flags),              184, "flags"},
    {offsetof(mobj_t, health),             188, "health"},
    {offsetof(mobj_t, movedir),            192, "movedir"},
    {offsetof(mobj_t, movecount),          194, "movecount"},
    {offsetof(mobj_t, target),             200, "target"},
    {offsetof(mobj_t, reactiontime),       208, "reactiontime"},
    {offsetof(mobj_t, threshold),          210, "threshold"},
    {offsetof(mobj_t, player),             216, "player"},
    {offsetof(mobj_t, lastlook),           224, "lastlook"},
    {offsetof(mobj_t, spawnpoint),         226, "spawnpoint"},
    {offsetof(mobj_t, tracer),             240, "tracer"},
    {offsetof(mobj_t, lastenemy),          248, "lastenemy"},
    {offsetof(mobj_t, above_thing),        256, "above_thing"},
    {offsetof(mobj_t, below_thing),        264, "below_thing"},
    {offsetof(mobj_t, touching_sectorlist), 272, "touching_sectorlist"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.offset, c.expected) << c.field;
}

// Rows the TALV play rules test by number keep those numbers.
TEST(RetalvTables, RowsNamedByNumber)
{
  struct { int value, number; const char *name; } cases[] = {
    {S_PLAY,        149, "S_PLAY"},
    {S_PLAY_RUN1,   150, "S_PLAY_RUN1"},
    {S_PLAY_RUN2,   151, "S_PLAY_RUN2"},
    {S_PLAY_RUN3,   152, "S_PLAY_RUN3"},
    {S_PLAY_RUN4,   153, "S_PLAY_RUN4"},
    {S_VILE_HEAL1,  266, "S_VILE_HEAL1"},
    {S_PAIN_DIE6,   719, "S_PAIN_DIE6"},
    {S_GIBS,        895, "S_GIBS"},
    {MT_VILE,         3, "MT_VILE"},
    {MT_FIRE,         4, "MT_FIRE"},
    {MT_UNDEAD,       5, "MT_UNDEAD"},
    {MT_SKULL,       18, "MT_SKULL"},
    {MT_SPIDER,      19, "MT_SPIDER"},
    {MT_BABY,        20, "MT_BABY"},
    {MT_CYBORG,      21, "MT_CYBORG"},
    {MT_PAIN,        22, "MT_PAIN"},
    {MT_BOSSTARGET,  27, "MT_BOSSTARGET"},
    {MT_SPAWNSHOT,   28, "MT_SPAWNSHOT"},
    {MT_SPAWNFIRE,   29, "MT_SPAWNFIRE"},
    {MT_TROOPSHOT,   31, "MT_TROOPSHOT"},
    {MT_HEADSHOT,    32, "MT_HEADSHOT"},
    {MT_ROCKET,      33, "MT_ROCKET"},
    {MT_PLASMA,      34, "MT_PLASMA"},
    {MT_BFG,         35, "MT_BFG"},
    {MT_BLOOD,       38, "MT_BLOOD"},
    {MT_IFOG,        40, "MT_IFOG"},
    {MT_EXTRABFG,    42, "MT_EXTRABFG"},
    {MT_INV,         56, "MT_INV"},
    {MT_INS,         58, "MT_INS"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.value, c.number) << c.name;

  // The rows themselves: what the rules read through those numbers.
  EXPECT_EQ(mobjinfo[MT_SKULL].vornednum, 3006);
  EXPECT_EQ(mobjinfo[MT_INV].vornednum, 2022);
  EXPECT_EQ(mobjinfo[MT_INS].vornednum, 2024);
  EXPECT_EQ(mobjinfo[MT_BOSSTARGET].vornednum, 87);
  EXPECT_EQ(states[S_PLAY].nextstate, S_NULL);   // it stands for ever
  EXPECT_EQ(states[S_PLAY_RUN4].nextstate, S_PLAY_RUN1);
  EXPECT_EQ(states[S_PLAY].tics, -1);
}

// The shared engine's touchy, bouncing and friendly flags mean nothing
// here: no row carries them, and the top bit is still translucency.
TEST(RetalvTables, FlagsOfFeaturesAbsent)
{
  EXPECT_EQ((uint32_t)MF_FRIEND, 0u);
  EXPECT_EQ((uint32_t)MF_BOUNCES, 0u);
  EXPECT_EQ((uint32_t)MF_TOUCHY, 0u);
  EXPECT_EQ((uint32_t)MF_TRANSLUCENT, 0x80000000u);
  for (int i = 0; i < NUMMOBJTYPES; i++)
    EXPECT_EQ(mobjinfo[i].flags & 0x70000000u, 0u) << "type " << i;
}

TEST(RetalvIdentity, NameConfigurationAndResolution)
{
  EXPECT_STREQ(vornprogram.name, "ReTALV");
  EXPECT_STREQ(vornprogram.config_name, "retalv.cfg");
  EXPECT_FALSE(vornprogram.hires);
}

TEST(RetalvTables, LumpsKnowTheirSource)
{
  lumpinfo_t l = {};
  l.source = 2;
  EXPECT_EQ(l.source, 2);
}
