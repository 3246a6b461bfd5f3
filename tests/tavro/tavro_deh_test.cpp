// The patch loader on Tavro's smaller tables: numbers past the last state,
// thing type or sound are refused with the shared messages and counts, and
// the last rows are reached by their own numbers.
#include <gtest/gtest.h>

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
#include <z_zone.h>
#include "patch_fixture.h"

namespace {

struct TavroDehTest : PatchTest {};

}  // namespace

// Numbers the shared engine's tables have and Tavro's lack.
TEST_F(TavroDehTest, NumbersPastTheTablesAreRefused)
{
  struct {
    const char *patch;
    const char *logged;
  } cases[] = {
    {"Frame 973\nDuration = 1\n",                "Bad frame number 973 of 973\n"},
    {"Frame 1075\nDuration = 1\n",               "Bad frame number 1075 of 973\n"},
    {"Frame 7\nNext frame = 973\n",              "out of range 0 to 972"},
    {"[CODEPTR]\nFRAME 973 = Look\n",            "Bad pointer number 973 of 973\n"},
    {"Pointer 3 (Frame 973)\nCodep Frame = 1\n", "Bad pointer number 973 of 973\n"},
    {"Pointer 3 (Frame 10)\nCodep Frame = 973\n", "Bad pointer number 973 of 973\n"},
    {"Sound 109\nValue = 1\n",                   "Bad sound number 109 of 109\n"},
    {"Sound 113\nValue = 1\n",                   "Bad sound number 113 of 109\n"},
    {"Thing 140\nHit points = 1\n",              "Bad thing number 140 of 139\n"},
    {"Thing 144\nHit points = 1\n",              "Bad thing number 144 of 139\n"},
    {"Thing 1\nDeath sound = 109\n",             "out of range 0 to 108"},
  };
  for (auto &c : cases) {
    std::string log = Apply(c.patch);
    EXPECT_TRUE(Unchanged()) << c.patch;
    EXPECT_NE(log.find(c.logged), std::string::npos) << c.patch << "\n" << log;
  }
}

// The last row of each table is patched by its own number.
TEST_F(TavroDehTest, LastRowsArePatched)
{
  std::string log = Apply("[CODEPTR]\nFRAME 972 = Look\n");
  EXPECT_TRUE(states[S_MUSHROOM].action == A_Look) << log;
  EXPECT_NE(log.find("Processing pointer at index 972: "), std::string::npos) << log;

  log = Apply("Frame 972\nDuration = 3\nNext frame = 971\n");
  EXPECT_EQ(states[972].tics, 3) << log;
  EXPECT_EQ(states[972].nextstate, 971) << log;

  // a Pointer block reads the built-in routine of the mushroom state
  log = Apply("Pointer 0 (Frame 100)\nCodep Frame = 972\n");
  EXPECT_TRUE(states[100].action == A_Mushroom) << log;

  log = Apply("Thing 139\nHit points = 77\n");
  EXPECT_EQ(mobjinfo[MT_PULL].spawnhealth, 77) << log;

  log = Apply("Sound 108\nValue = 99\n");
  EXPECT_EQ(S_sfx[108].priority, 99) << log;
}
