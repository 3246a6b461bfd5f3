// The patch loader on Tavro 1.00's tables: frames 0 to 999, things 1 to 140
// and the shared sounds; numbers past them are refused with the shared
// messages and this build's counts, and the rows at the edges (the dog's
// first state, the mushroom, the dog type) are reached by their numbers.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <d_deh.h>
#include <info.h>
#include <p_action.h>
#include "program_run.h"
#include <sounds.h>
#include "patch_fixture.h"

namespace {

struct Tavro100DehTest : PatchTest {};

}  // namespace

// Numbers the shared engine's tables have and this build's lack.
TEST_F(Tavro100DehTest, NumbersPastTheTablesAreRefused)
{
  struct {
    const char *patch;
    const char *logged;
  } cases[] = {
    {"Frame 1000\nDuration = 1\n",                 "Bad frame number 1000 of 1000\n"},
    {"Frame 1075\nDuration = 1\n",                 "Bad frame number 1075 of 1000\n"},
    {"Frame 7\nNext frame = 1000\n",               "out of range 0 to 999"},
    {"[CODEPTR]\nFRAME 1000 = Look\n",             "Bad pointer number 1000 of 1000\n"},
    {"Pointer 3 (Frame 1000)\nCodep Frame = 1\n",  "Bad pointer number 1000 of 1000\n"},
    {"Pointer 3 (Frame 10)\nCodep Frame = 1000\n", "Bad pointer number 1000 of 1000\n"},
    {"Sound 114\nValue = 1\n",                     "Bad sound number 114 of 114\n"},
    {"Thing 141\nHit points = 1\n",                "Bad thing number 141 of 140\n"},
    {"Thing 144\nHit points = 1\n",                "Bad thing number 144 of 140\n"},
    {"Thing 1\nDeath sound = 114\n",               "out of range 0 to 113"},
  };
  for (auto &c : cases) {
    std::string log = Apply(c.patch);
    EXPECT_TRUE(Unchanged()) << c.patch;
    EXPECT_NE(log.find(c.logged), std::string::npos) << c.patch << "\n" << log;
  }
}

// The rows at the edges are patched by their own numbers.
TEST_F(Tavro100DehTest, EdgeRowsArePatched)
{
  std::string log = Apply("[CODEPTR]\nFRAME 999 = Look\n");
  EXPECT_TRUE(states[S_MUSHROOM].action == A_Look) << log;
  EXPECT_NE(log.find("Processing pointer at index 999: "), std::string::npos) << log;

  log = Apply("[CODEPTR]\nFRAME 972 = Scream\n");
  EXPECT_TRUE(states[S_DOGS_STND].action == A_Scream) << log;

  log = Apply("Frame 998\nDuration = 3\nNext frame = 999\n");
  EXPECT_EQ(states[S_DOGS_RAISE6].tics, 3) << log;
  EXPECT_EQ(states[S_DOGS_RAISE6].nextstate, 999) << log;

  // a Pointer block reads the built-in routine of the mushroom state
  log = Apply("Pointer 0 (Frame 100)\nCodep Frame = 999\n");
  EXPECT_TRUE(states[100].action == A_Mushroom) << log;

  log = Apply("Thing 140\nHit points = 77\n");
  EXPECT_EQ(mobjinfo[MT_DOGS].spawnhealth, 77) << log;

  log = Apply("Sound 113\nValue = 99\n");
  EXPECT_EQ(S_sfx[sfx_dgpain].priority, 99) << log;
}
