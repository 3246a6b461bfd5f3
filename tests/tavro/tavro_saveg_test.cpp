// Tavro's savegames: the options block carries none of the removed
// settings, and a savegame naming a state or thing type past Tavro's
// tables (those of the shared engine's dogs and beta rows) is refused by
// the reader's error.
#include <gtest/gtest.h>

#include <g_game.h>
#include "savegame_level.h"
#include <vornstat.h>

using namespace saveg;

TEST_F(SaveTest, TavroBlockAndTableBounds)
{
  open_saves(saved_wad());
  start_level(10);
  dogs = classic_bfg = beta_emulation = dog_jumping = 1;
  save(0);
  dogs = classic_bfg = beta_emulation = dog_jumping = 0;
  Bytes good = ReadBytes(slot_file(0));
  Layout L = layout(good);
  ASSERT_EQ(L.end + 1, good.size());
  size_t options = L.listend + 1 + 4 + 28 + 1;   // after the players in game, padding and music
  for (int offset : {15, 16, 17, 24})
    EXPECT_EQ(good[options + offset], 0) << "offset " << offset;
  EXPECT_EQ(good[options + 18] << 8 | good[options + 19], 128);

  struct {
    size_t field;
    int64_t value;
    int size;
    const char *message;
  } cases[] = {
    {MOBJ_TYPE,  139,  4, "type 139 outside 0 .. 138"},
    {MOBJ_TYPE,  143,  4, "type 143 outside 0 .. 138"},
    {MOBJ_STATE, 973,  8, "state 973 outside 0 .. 972"},
    {MOBJ_STATE, 1075, 8, "state 1075 outside 0 .. 972"},
  };
  ASSERT_FALSE(L.mobj_recs.empty());
  for (auto &c : cases) {
    SCOPED_TRACE(c.message);
    Bytes f = good;
    Put(f, L.mobj_recs[0] + c.field, c.value, c.size);
    WriteBytes(slot_file(0), f);
    EXPECT_EXIT(load(0), testing::ExitedWithCode(255), c.message);
  }
  // the file as saved loads
  WriteBytes(slot_file(0), good);
  EXPECT_TRUE(load(0));
}
