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
#include <info.h>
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
