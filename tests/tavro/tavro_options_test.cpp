// Tavro's game options block: the places of the helper dogs, the old BFG
// and beta emulation are written as 0 and never read, so a demo of the
// shared engine with those set plays here like any other.
#include <gtest/gtest.h>

#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <g_game.h>
#include <m_random.h>
#include <vornstat.h>
#include "program_run.h"
#include "vornfix.h"
#include "test_files.h"

using namespace vornfix;

namespace {

// Where the options block starts in a demo of version 203.
const size_t OPTIONS_AT = 13;

// The removed settings, set to values no block of Tavro's may show.
void SetRemovedSettings(int v)
{
  dogs = classic_bfg = beta_emulation = dog_jumping = v;
}

program_run_t GameRun(const std::string &tag, const std::vector<std::string> &args)
{
  static std::string iwad = [] {
    std::string path = MakeTempDir("tavro-opt-data") + "/vorn2.wad";
    IwadOptions opt;
    opt.sounds = false;
    minimal_iwad(opt).write(path);
    return path;
  }();
  program_run_t run;
  run.dir = MakeTempDir(tag);
  run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir(tag + "-home")};
  run.args = {"-iwad", iwad, "-nosound"};
  run.args.insert(run.args.end(), args.begin(), args.end());
  run.timeout = 60;
  return run;
}

}  // namespace

TEST(TavroOptions, WrittenBlockHasNoRemovedSettings)
{
  SetRemovedSettings(1);
  dogs = 3;
  monster_infighting = 1;
  friend_distance = 128;
  monkeys = 1;
  rngseed = 0x01020304;
  byte block[GAME_OPTION_SIZE + 8];
  memset(block, 0xee, sizeof block);
  byte *end = G_WriteOptions(block);
  EXPECT_EQ(end, block + GAME_OPTION_SIZE);
  EXPECT_EQ(block[GAME_OPTION_SIZE], 0xee) << "nothing written past the block";
  struct {
    int offset;
    int value;
  } cases[] = {
    {10, 1}, {13, 4}, {14, 1}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 128}, {24, 0}, {25, 1},
  };
  for (auto &c : cases)
    EXPECT_EQ(block[c.offset], c.value) << "offset " << c.offset;
  SetRemovedSettings(0);
  monkeys = 0;
}

// Every byte against the fixture's own encoder of the block: what the
// shared engine writes for the same settings with the four removed ones 0,
// and read back the same.
TEST(TavroOptions, WholeBlockMatchesTheSharedLayoutLessFourSettings)
{
  DemoOptions o;
  o.monsters_remember = 0, o.variable_friction = 1, o.weapon_recoil = 1, o.allow_pushers = 0;
  o.player_bobbing = 0, o.respawnparm = 1, o.fastparm = 1, o.nomonsters = 1, o.demo_insurance = 1;
  o.rngseed = 0xa1b2c3d4;
  o.monster_infighting = 0, o.friend_distance = 0x1234, o.monster_backing = 1;
  o.monster_avoid_hazards = 0, o.monster_friction = 0, o.help_friends = 0, o.monkeys = 1;
  for (int i = 0; i < COMP_TOTAL; i++)
    o.comp[i] = i % 3 == 0;
  o.dogs = o.classic_bfg = o.beta_emulation = o.dog_jumping = 0;
  Bytes want = make_options_block(o);
  ASSERT_EQ(want.size(), (size_t)GAME_OPTION_SIZE);

  monsters_remember = o.monsters_remember, variable_friction = o.variable_friction;
  weapon_recoil = o.weapon_recoil, allow_pushers = o.allow_pushers, player_bobbing = o.player_bobbing;
  respawnparm = o.respawnparm, fastparm = o.fastparm, nomonsters = o.nomonsters;
  demo_insurance = o.demo_insurance, rngseed = o.rngseed, monster_infighting = o.monster_infighting;
  friend_distance = o.friend_distance, monster_backing = o.monster_backing;
  monster_avoid_hazards = o.monster_avoid_hazards, monster_friction = o.monster_friction;
  help_friends = o.help_friends, monkeys = o.monkeys;
  for (int i = 0; i < COMP_TOTAL; i++)
    comp[i] = o.comp[i] ? 7 : 0;       // any set flag is written as 1
  SetRemovedSettings(1);
  byte block[GAME_OPTION_SIZE];
  G_WriteOptions(block);
  SetRemovedSettings(0);
  EXPECT_EQ(Bytes(block, block + GAME_OPTION_SIZE), want);

  // read into cleared settings, the same settings come back
  monsters_remember = variable_friction = weapon_recoil = allow_pushers = player_bobbing = 9;
  respawnparm = fastparm = nomonsters = demo_insurance = monster_infighting = 9;
  friend_distance = monster_backing = monster_avoid_hazards = monster_friction = help_friends = monkeys = 9;
  rngseed = 0;
  demo_version = 203;
  G_ReadOptions(want.data());
  byte again[GAME_OPTION_SIZE];
  G_WriteOptions(again);
  EXPECT_EQ(Bytes(again, again + GAME_OPTION_SIZE), want);
  EXPECT_EQ(rngseed, 0xa1b2c3d4u);
  EXPECT_EQ(friend_distance, 0x1234);
}

TEST(TavroOptions, ReadBlockSkipsRemovedSettings)
{
  DemoOptions o;
  o.dogs = 2;
  o.classic_bfg = 1;
  o.beta_emulation = 1;
  o.dog_jumping = 0;
  o.friend_distance = 300;
  o.monkeys = 1;
  o.help_friends = 0;
  o.comp[3] = 1;
  Bytes block = make_options_block(o);
  struct {
    int version;
    int friend_distance, monkeys, help_friends, comp3;
  } cases[] = {
    {203, 300, 1, 0, 1},
    {202, 128, 0, 0, 0},      // old demos: the shared defaults, with compatibility 0
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.version);
    SetRemovedSettings(7);
    friend_distance = 128;
    demo_version = c.version;
    compatibility = 0;
    EXPECT_EQ(G_ReadOptions(block.data()), block.data() + GAME_OPTION_SIZE);
    EXPECT_EQ(dogs, 7);
    EXPECT_EQ(classic_bfg, 7);
    EXPECT_EQ(beta_emulation, 7);
    EXPECT_EQ(dog_jumping, 7);
    EXPECT_EQ(friend_distance, c.friend_distance);
    EXPECT_EQ(monkeys, c.monkeys);
    EXPECT_EQ(help_friends, c.help_friends);
    EXPECT_EQ(comp[3], c.comp3);
  }
  SetRemovedSettings(0);
  demo_version = DEMO_VERSION;
}

// A demo recorded with "-beta" and "-dogs" carries none of them.
TEST(TavroOptions, RecordedDemoCarriesZeros)
{
  program_run_t rec = GameRun("tavro-rec", {"-warp", "1", "-beta", "-dogs", "3", "-record", "walk"});
  rec.term_after = "ST_Init: Init status bar.";
  rec.term_delay = 2.5;
  program_result_t r = RunProgram(rec);
  ASSERT_TRUE(r.sent_term) << r.output;
  // the recording ends through the error path, as every program's does
  EXPECT_TRUE(r.has("Demo walk.lmp recorded")) << r.output;
  Bytes demo = ReadBytes(rec.dir + "/walk.lmp");
  ASSERT_GT(demo.size(), OPTIONS_AT + GAME_OPTION_SIZE) << r.output;
  EXPECT_EQ(demo[0], 203);
  for (int offset : {15, 16, 17, 24})
    EXPECT_EQ(demo[OPTIONS_AT + offset], 0) << "offset " << offset;
  EXPECT_EQ(demo[OPTIONS_AT + 18], 0);
  EXPECT_EQ(demo[OPTIONS_AT + 19], 128);
}

// A demo of the shared engine recorded in beta emulation with dogs plays.
TEST(TavroOptions, SharedBetaDemoPlays)
{
  Demo d;
  d.options.beta_emulation = 1;
  d.options.classic_bfg = 1;
  d.options.dogs = 3;
  d.tics.resize(40, DemoTic{25, 0, 0, 0});
  program_run_t run = GameRun("tavro-play", {"-playdemo", "beta", "-nodraw"});
  WriteBytes(run.dir + "/beta.lmp", make_demo(d));
  program_result_t r = RunProgram(run);
  EXPECT_FALSE(r.timed_out) << r.output;
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_FALSE(r.has("-beta option")) << r.output;
}
