// The records a ReTALV savegame copies as they lie in memory, in both
// builds: the 32-bit build has 4-byte pointers and, as i386 lays out
// structures, 64-bit fields on 4-byte boundaries, so a savegame of one
// build is no savegame of the other.
#include <gtest/gtest.h>

#include <stddef.h>

#include <d_net.h>
#include <info.h>
#include <m_random.h>
#include <mus_rec.h>
#include <p_mobj.h>

namespace {

const bool wide = sizeof(void *) == 8;

TEST(RetalvRecords, StateRowFieldsInEachBuild)
{
  // 64-bit: the sprite is padded to the 8-byte frame; 32-bit: every field
  // follows the last on a 4-byte boundary.
  struct { size_t offset, at64, at32; const char *field; } cases[] = {
    {offsetof(state_t, sprite),     0,  0, "sprite"},
    {offsetof(state_t, frame),      8,  4, "frame"},
    {offsetof(state_t, tics),      16, 12, "tics"},
    {offsetof(state_t, action),    24, 20, "action"},
    {offsetof(state_t, nextstate), 32, 24, "nextstate"},
    {offsetof(state_t, misc1),     40, 28, "misc1"},
    {offsetof(state_t, misc2),     48, 36, "misc2"},
    {sizeof(state_t),              56, 44, "the whole row"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.offset, wide ? c.at64 : c.at32) << c.field;
}

TEST(RetalvRecords, MapObjectFieldsInEachBuild)
{
  // 32-bit: the thinker header is five 4-byte pointers and a count (24
  // bytes); the spawn record is five 16-bit values, so the pointer after it
  // starts at 152.
  struct { size_t offset, at64, at32; const char *field; } cases[] = {
    {offsetof(mobj_t, x),                    48,  24, "x"},
    {offsetof(mobj_t, snext),                64,  36, "snext"},
    {offsetof(mobj_t, angle),                80,  44, "angle"},
    {offsetof(mobj_t, bnext),                96,  56, "bnext"},
    {offsetof(mobj_t, subsector),           112,  64, "subsector"},
    {offsetof(mobj_t, floorz),              120,  68, "floorz"},
    {offsetof(mobj_t, momx),                136,  84, "momx"},
    {offsetof(mobj_t, type),                152, 100, "type"},
    {offsetof(mobj_t, info),                160, 104, "info"},
    {offsetof(mobj_t, tics),                168, 108, "tics"},
    {offsetof(mobj_t, state),               176, 112, "state"},
    {offsetof(mobj_t, health),              188, 120, "health"},
    {offsetof(mobj_t, target),              200, 128, "target"},
    {offsetof(mobj_t, player),              216, 136, "player"},
    {offsetof(mobj_t, spawnpoint),          226, 142, "spawnpoint"},
    {offsetof(mobj_t, tracer),              240, 152, "tracer"},
    {offsetof(mobj_t, touching_sectorlist), 272, 168, "touching_sectorlist"},
    {sizeof(mobj_t),                        280, 172, "the whole record"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.offset, wide ? c.at64 : c.at32) << c.field;
}

// The random state has no pointer: 50 seeds of 8 bytes and two 32-bit
// indices, the same 408 bytes in both builds.
TEST(RetalvRecords, RandomStateIsTheSameInBothBuilds)
{
  EXPECT_EQ(sizeof(rng_t), 50u * 8u + 4u + 4u);
  EXPECT_EQ(offsetof(rng_t, rndindex), 400u);
  EXPECT_EQ(offsetof(rng_t, prndindex), 404u);
}

// The MUS converter's track record: a 64-bit pending delta and buffer size,
// each on an 8-byte boundary in the 64-bit build and a 4-byte one in the
// 32-bit build; the delay it reads is 64 bits in both.
TEST(RetalvRecords, MusTrackRecordInEachBuild)
{
  struct { size_t offset, at64, at32; const char *field; } cases[] = {
    {offsetof(TrackInfo, velocity),  0,  0, "velocity"},
    {offsetof(TrackInfo, deltaT),    8,  4, "deltaT"},
    {offsetof(TrackInfo, lastEvt),  16, 12, "lastEvt"},
    {offsetof(TrackInfo, alloced),  24, 16, "alloced"},
    {sizeof(TrackInfo),             32, 24, "the whole record"},
    {sizeof(TrackInfo::deltaT),      8,  8, "the delta's width"},
    {sizeof(TrackInfo::alloced),     8,  8, "the size's width"},
    {sizeof(musdelay_t),             8,  8, "the delay's width"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.offset, wide ? c.at64 : c.at32) << c.field;
}

// The network control block: a 64-bit identification word, then the
// sixteen 16-bit fields from byte 8 and the packet from byte 40, in both
// builds; the packet itself keeps its 104 bytes.
TEST(RetalvRecords, NetworkControlBlockInEachBuild)
{
  struct { size_t offset, expect; const char *field; } cases[] = {
    {sizeof(vorncom_t::id),             8, "the identifier's width"},
    {offsetof(vorncom_t, intnum),       8, "intnum"},
    {offsetof(vorncom_t, drone),       38, "drone"},
    {offsetof(vorncom_t, data),        40, "data"},
    {sizeof(vorndata_t),              104, "the packet"},
    {sizeof(vorncom_t),               144, "the whole block"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(c.offset, c.expect) << c.field;
}

}  // namespace
