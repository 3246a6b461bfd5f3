// ReTALV's patch tables: the TALV line's bounds (968 states, 139 thing
// types, 109 sounds), its 32 flag names with the low 32 bits stored, its 74
// code pointers, and Pointer blocks that take a frame's built-in action.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include <d_deh.h>
#include <d_items.h>
#include <info.h>
#include <p_inter.h>
#include <p_action.h>
#include <sounds.h>
#include "patch_fixture.h"

namespace {

struct RetalvDehTest : PatchTest {
  // Applies patch text under a patch file's header; returns the patch log.
  std::string Apply(const std::string &text)
  {
    return PatchTest::Apply("Patch File for DeHackEd v3.0\nDoom version = 21\nPatch format = 6\n\n" + text);
  }
};

bool Has(const std::string &log, const std::string &line)
{
  return log.find(line) != std::string::npos;
}

}  // namespace

// "Bits" sums the named flags in 64 bits and keeps the low 32; a name only
// the shared engine has is no flag here.
TEST_F(RetalvDehTest, BitsNamesTheTalvFlags)
{
  struct { const char *bits; uint32_t stored; const char *logged; } cases[] = {
    {"SOLID+SHOOTABLE",          0x6,        "Bits = 0x00000006 = 6 \n"},
    {"SOLID | TRANSLUCENT",      0x80000002, "Bits = 0x80000002 = 2147483650 \n"},
    {"UNUSED4, UNUSED1",         0x48000000, "ORed value 0x40000000 UNUSED4\n"},
    {"SOLID+TOUCHY",             0x2,        "Could not find bit mnemonic TOUCHY\n"},
    {"FRIEND",                   0x0,        "Could not find bit mnemonic FRIEND\n"},
  };
  for (const auto &c : cases) {
    mobjinfo[MT_TROOP].flags = 0xdeadbeef;
    std::string log = Apply(std::string("Thing 12 (Imp)\nBits = ") + c.bits + "\n");
    EXPECT_EQ(mobjinfo[MT_TROOP].flags, c.stored) << c.bits;
    EXPECT_TRUE(Has(log, c.logged)) << c.bits << "\n" << log;
  }
}

TEST_F(RetalvDehTest, ThingNumbersEndAtTheLastType)
{
  int before = mobjinfo[NUMMOBJTYPES - 1].spawnhealth;
  std::string log = Apply("Thing 139 (Point puller)\nHit points = 77\n\nThing 140 (None)\nHit points = 5\n");
  EXPECT_EQ(mobjinfo[MT_PULL].spawnhealth, 77);
  EXPECT_NE(before, 77);
  EXPECT_TRUE(Has(log, "Assigned 77 to Hit points(138) at index 2\n")) << log;
  EXPECT_TRUE(Has(log, "Bad thing number 140 of 139\n")) << log;
}

// Frame 967 is the last; its numbers are 64-bit; 968 is refused.
TEST_F(RetalvDehTest, FramesAreBoundedAndWide)
{
  std::string log = Apply("Frame 967\nDuration = 12\nUnknown 1 = -5\nSprite number = 138\n\n"
                          "Frame 968\nDuration = 3\n");
  EXPECT_EQ(states[967].tics, 12);
  EXPECT_EQ(states[967].misc1, -5);
  EXPECT_EQ(states[967].sprite, SPR_ZUL1);
  EXPECT_TRUE(Has(log, " - tics = 12\n")) << log;
  EXPECT_TRUE(Has(log, " - misc1 = -5\n")) << log;
  EXPECT_TRUE(Has(log, "Bad frame number 968 of 968\n")) << log;
}

// Numbers outside the tables are logged and not stored.
TEST_F(RetalvDehTest, ValuesOutsideTheTablesAreNotStored)
{
  const char *cases[] = {
    "Frame 10\nSprite number = 139\n",
    "Frame 10\nNext frame = 968\n",
    "Frame 10\nSprite number = -1\nNext frame = -1\n",
  };
  for (const char *patch : cases) {
    state_t before = states[10];
    Apply(patch);
    EXPECT_EQ(states[10].sprite, before.sprite) << patch;
    EXPECT_EQ(states[10].nextstate, before.nextstate) << patch;
  }
  int seesound = mobjinfo[MT_TROOP].seesound;
  Apply("Thing 12 (Imp)\nAlert sound = 109\nInitial frame = 968\n");
  EXPECT_EQ(mobjinfo[MT_TROOP].seesound, seesound);
  EXPECT_EQ(mobjinfo[MT_TROOP].spawnstate, S_TROO_STND);

  std::string log = Apply("Sound 109\nValue = 3\n\nSound 108\nValue = 77\n");
  EXPECT_TRUE(Has(log, "Bad sound number 109 of 109\n")) << log;
  EXPECT_EQ(S_sfx[108].priority, 77);
}

// A Pointer block takes the source frame's built-in action, even after
// another patch changed it.
TEST_F(RetalvDehTest, PointerTakesTheBuiltInAction)
{
  actionf_t look = states[S_TROO_STND].action;
  actionf_t chase = states[S_TROO_RUN1].action;
  ASSERT_FALSE(look == chase);
  Apply("[CODEPTR]\nFRAME " + std::to_string(S_TROO_STND) + " = Chase\n");
  EXPECT_TRUE(states[S_TROO_STND].action == chase);

  std::string log = Apply("Pointer 0 (Frame 5)\nCodep Frame = " + std::to_string(S_TROO_STND) + "\n\n"
                          "Pointer 0 (Frame 968)\nCodep Frame = 1\n\n"
                          "Pointer 0 (Frame 6)\nCodep Frame = 968\n");
  EXPECT_TRUE(states[5].action == look);
  EXPECT_TRUE(Has(log, "Bad pointer number 968 of 968\n")) << log;
  EXPECT_TRUE(Has(log, " to states[5]\n")) << log;
}

// [CODEPTR] names the 74 TALV routines; the shared engine's further ones
// are unknown here.
TEST_F(RetalvDehTest, CodePointerNamesAreTheTalvLines)
{
  struct { const char *name; bool known; } cases[] = {
    {"BrainExplode", true}, {"Light0", true}, {"chase", true},
    {"Mushroom", false}, {"Spawn", false}, {"LineEffect", false}, {"RandomJump", false},
  };
  for (const auto &c : cases) {
    states[100].action = nullptr;
    std::string log = Apply(std::string("[CODEPTR]\nFRAME 100 = ") + c.name + "\n");
    EXPECT_EQ(states[100].action.acp1 != nullptr, c.known) << c.name;
    EXPECT_EQ(Has(log, std::string("Invalid frame pointer mnemonic '") + c.name + "' at 100\n"), !c.known)
        << c.name << "\n" << log;
  }
  std::string log = Apply("[CODEPTR]\nFRAME 968 = Look\n");
  EXPECT_TRUE(Has(log, "Bad pointer number 968 of 968\n")) << log;
}

// Block numbers are read in 64 bits and printed in full: a number past 32
// bits names no row (read as an int it would wrap onto row 0 or 1) and
// changes nothing; the rows themselves take their values as before.
TEST_F(RetalvDehTest, BlockNumbersPast32BitsNameNoRow)
{
  struct {
    const char *patch;
    const char *logged;
  } cases[] = {
    {"Ammo 4294967296\nMax ammo = 77\n",     "Processing Ammo at index 4294967296: Ammo\n"
                                              "Bad ammo number 4294967296 of 4\n"},
    {"Ammo 4294967297\nPer ammo = 9\n",      "Bad ammo number 4294967297 of 4\n"},
    {"Ammo -4294967296\nMax ammo = 77\n",    "Bad ammo number -4294967296 of 4\n"},
    {"Weapon 4294967297\nAmmo type = 2\n",   "Processing Weapon at index 4294967297: Weapon\n"
                                              "Bad weapon number 4294967297 of 9\n"},
    {"Weapon 8589934592\nSelect frame = 1\n", "Bad weapon number 8589934592 of 9\n"},
    {"Frame 4294967296\nDuration = 3\n",     "Bad frame number 4294967296 of 968\n"},
    {"Sound 4294967297\nValue = 3\n",        "Bad sound number 4294967297 of 109\n"},
    {"Pointer 0 (Frame 4294967297)\nCodep Frame = 5\n", "Bad pointer number 4294967297 of 968\n"},
  };
  for (const auto &c : cases) {
    int maxammo0 = maxammo[0], clipammo1 = clipammo[1];
    weaponinfo_t weapon0 = weaponinfo[0], weapon1 = weaponinfo[1];
    state_t state0 = states[0], state1 = states[1];
    int priority1 = S_sfx[1].priority;
    std::string log = Apply(c.patch);
    EXPECT_TRUE(Has(log, c.logged)) << c.patch << "\n" << log;
    EXPECT_EQ(maxammo[0], maxammo0) << c.patch;
    EXPECT_EQ(clipammo[1], clipammo1) << c.patch;
    EXPECT_EQ(weaponinfo[0].downstate, weapon0.downstate) << c.patch;
    EXPECT_EQ(weaponinfo[1].ammo, weapon1.ammo) << c.patch;
    EXPECT_EQ(states[0].tics, state0.tics) << c.patch;
    EXPECT_TRUE(states[1].action == state1.action) << c.patch;
    EXPECT_EQ(S_sfx[1].priority, priority1) << c.patch;
  }

  std::string log = Apply("Ammo 3\nMax ammo = 77\nPer ammo = 2\n\nWeapon 8\nAmmo type = 5\n");
  EXPECT_TRUE(Has(log, "Processing Ammo at index 3: Ammo\n")) << log;
  EXPECT_EQ(maxammo[3], 77);
  EXPECT_EQ(clipammo[3], 2);
  EXPECT_EQ(weaponinfo[8].ammo, am_noammo);
}
