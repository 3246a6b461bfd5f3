// Tavro 1.00's savegames are read within its own tables: a state or thing
// type that only a larger build has (Tavro 1.05's beta rows, past 999 and
// 139) is refused by the reader's error, while the last rows of its own
// tables, the mushroom state and the dog, load.
#include <gtest/gtest.h>

#include <g_game.h>
#include "savegame_level.h"
#include <vornstat.h>

using namespace saveg;

TEST_F(SaveTest, Tavro100TableBounds)
{
  open_saves(saved_wad());
  start_level(10);
  save(0);
  Bytes good = ReadBytes(slot_file(0));
  Layout L = layout(good);
  ASSERT_FALSE(L.mobj_recs.empty());

  struct {
    size_t field;
    int64_t value;
    int size;
    const char *message;   // null: the file loads
  } cases[] = {
    {MOBJ_TYPE,  139,  4, nullptr},
    {MOBJ_TYPE,  140,  4, "type 140 outside 0 .. 139"},
    {MOBJ_TYPE,  143,  4, "type 143 outside 0 .. 139"},
    {MOBJ_STATE, 999,  8, nullptr},
    {MOBJ_STATE, 1000, 8, "state 1000 outside 0 .. 999"},
    {MOBJ_STATE, 1075, 8, "state 1075 outside 0 .. 999"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.value);
    Bytes f = good;
    Put(f, L.mobj_recs[0] + c.field, c.value, c.size);
    WriteBytes(slot_file(0), f);
    if (c.message) {
      EXPECT_EXIT(load(0), testing::ExitedWithCode(255), c.message);
    } else {
      EXPECT_TRUE(load(0));
    }
  }
  WriteBytes(slot_file(0), good);
  EXPECT_TRUE(load(0));
}
