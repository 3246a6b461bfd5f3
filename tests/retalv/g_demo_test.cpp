// ReTALV's demos: the TALV header a recording writes, the buffer -maxdemo
// sizes, the headers of every version played to their end marker with the
// rules each version sets, and bad headers, which end in the reader's error.
#include <gtest/gtest.h>

#include <stdio.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "demo_fixture.h"
#include "game_fixture.h"
#include <g_demostate.h>
#include "test_files.h"

using namespace vornfix;

namespace {

// The options block of a TALV recording: the QEL line's settings from byte
// 14 on are all zero.
DemoOptions TalvOptions()
{
  DemoOptions o;
  o.monster_infighting = o.dogs = o.classic_bfg = o.beta_emulation = 0;
  o.friend_distance = o.monster_backing = o.monster_avoid_hazards = 0;
  o.monster_friction = o.help_friends = o.dog_jumping = o.monkeys = 0;
  return o;
}

}  // namespace

// A recording is the TALV header, a record a tic and the end byte: the same
// bytes the fixture builder lays out for the TALV line.
TEST_F(RetalvDemoTest, RecordingWritesTheTalvLayout)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  std::string name = dir + "/talv";
  const int TICS = 5;
  auto record = [&] {
    G_RecordDemo(name.c_str());
    G_InitNew(sk_hard, 1, 3);
    monsters_remember = 1;
    variable_friction = 0;
    weapon_recoil = 1;
    allow_pushers = 0;
    player_bobbing = 1;
    respawnparm = 1;
    fastparm = 0;
    nomonsters = 1;
    demo_insurance = 1;
    rngseed = 0x89abcdef;
    G_BeginRecording();
    EXPECT_EQ(demo_version, 203);
    ticcmd_t walk = {};
    walk.forwardmove = 25;
    for (int t = 0; t < TICS; t++)
      tic(walk);
    G_CheckDemoStatus();
  };
  EXPECT_EXIT(record(), testing::ExitedWithCode(255), "Demo .*talv.lmp recorded");

  Demo want;
  want.talv_signature = true;
  want.skill = sk_hard;
  want.episode = 1;
  want.map = 3;
  want.options = TalvOptions();
  want.options.monsters_remember = 1;
  want.options.variable_friction = 0;
  want.options.weapon_recoil = 1;
  want.options.allow_pushers = 0;
  want.options.player_bobbing = 1;
  want.options.respawnparm = 1;
  want.options.fastparm = 0;
  want.options.nomonsters = 1;
  want.options.demo_insurance = 1;
  want.options.rngseed = 0x89abcdef;
  DemoTic walk;
  walk.forward = 25;
  want.tics.assign(TICS, walk);
  Bytes file = ReadBytes(name + ".lmp");
  Bytes expect = make_demo(want);
  ASSERT_EQ(file.size(), 109u + 4u * TICS + 1u);
  EXPECT_EQ(file, expect);
  EXPECT_EQ(Bytes(file.begin(), file.begin() + 7), (Bytes{203, 29, 'T', 'a', 'l', 'v', 230}));
  EXPECT_EQ(Bytes(file.begin() + 23, file.begin() + 27), (Bytes{0x89, 0xab, 0xcd, 0xef}))
      << "the seed, high byte first, at block offset 10";
  EXPECT_EQ(file[109], 25) << "the first tic at offset 109";
  EXPECT_EQ(file.back(), 128);
}

// -maxdemo counts KiB; less than 128 KiB becomes 128 KiB.
TEST_F(RetalvDemoTest, MaxdemoSizesTheBuffer)
{
  struct {
    std::vector<std::string> args;
    int size;
  } cases[] = {
    {{}, 131072},
    {{"-maxdemo"}, 131072},          // the last word: no number
    {{"-maxdemo", "10"}, 131072},
    {{"-maxdemo", "128"}, 131072},
    {{"-maxdemo", "1000"}, 1024000},
    {{"-maxdemo", "junk"}, 131072},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.args.size() > 1 ? c.args[1] : "none");
    open(game_wad(MODE_COMMERCIAL), commercial, c.args);
    G_RecordDemo((dir + "/sized").c_str());
    EXPECT_EQ(maxdemosize, c.size);
    EXPECT_EQ(demo_end - demobuffer, c.size);
    demorecording = false;
    close_game();
  }
  open(game_wad(MODE_COMMERCIAL), commercial, {"-maxdemo", "4194304"});
  EXPECT_EXIT(G_RecordDemo((dir + "/huge").c_str()), testing::ExitedWithCode(255),
              "-maxdemo 4194304 is more than 1048576 KiB");
}

// Every header version plays to its end marker with the rules it sets: the
// classic ones turn the classic rules on and friction, recoil and pushers
// off; a TALV or QEL block sets its first 14 bytes and nothing else.
TEST_F(RetalvDemoTest, EveryVersionPlaysToItsEnd)
{
  struct {
    const char *what;
    int version;
    bool talv;
    int compat, skill, map;
    int want_compat, want_friction, want_recoil, want_pushers, want_bobbing;
    uint32_t want_seed;
  } cases[] = {
    {"TALV 203",            203, true,  0, 3, 2, 0, 0, 1, 0, 0, 0x01020304},
    {"QEL-line 203",        203, false, 0, 1, 4, 0, 0, 1, 0, 0, 0x01020304},
    {"202",                 202, true,  1, 2, 3, 1, 0, 1, 0, 0, 0x01020304},
    {"201",                 201, false, 0, 2, 5, 0, 0, 1, 0, 0, 0x01020304},
    {"200, 192 bytes more", 200, false, 0, 4, 6, 0, 0, 1, 0, 0, 0x01020304},
    {"classic 1.9",         109, false, 0, 2, 7, 1, 0, 0, 0, 1, 1993},
    {"classic, skill first",  3, false, 0, 3, 8, 1, 0, 0, 0, 1, 1993},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Demo d;
    d.version = c.version;
    d.talv_signature = c.talv;
    d.compatibility = c.compat;
    d.skill = c.skill;
    d.map = c.map;
    d.options.variable_friction = 0;
    d.options.weapon_recoil = 1;
    d.options.allow_pushers = 0;
    d.options.player_bobbing = 0;
    d.options.rngseed = 0x01020304;
    // the QEL line's settings past byte 14, which have no effect here
    d.options.monster_infighting = 0;
    d.options.dogs = 3;
    d.options.beta_emulation = 1;
    DemoTic walk;
    walk.forward = 25;
    d.tics.assign(4, walk);
    Wad wad = game_wad(MODE_COMMERCIAL);
    wad.add("DEMOX", make_demo(d));
    open(wad, commercial);
    int infighting = monster_infighting, dogs_before = dogs, beta = beta_emulation;
    G_DeferedPlayDemo("demox");
    tic();
    ASSERT_TRUE(demoplayback);
    EXPECT_EQ(demo_version, c.version);
    EXPECT_EQ(gameskill, c.skill);
    EXPECT_EQ(gamemap, c.map);
    EXPECT_EQ(compatibility, c.want_compat);
    EXPECT_EQ(variable_friction, c.want_friction);
    EXPECT_EQ(weapon_recoil, c.want_recoil);
    EXPECT_EQ(allow_pushers, c.want_pushers);
    EXPECT_EQ(player_bobbing, c.want_bobbing);
    EXPECT_EQ(rngseed, c.want_seed);
    EXPECT_EQ(monster_infighting, infighting);
    EXPECT_EQ(dogs, dogs_before);
    EXPECT_EQ(beta_emulation, beta);
    EXPECT_EQ(players[0].cmd.forwardmove, 25) << "the records start where the header ends";
    for (int t = 0; t < 3; t++)
      tic();
    EXPECT_TRUE(demoplayback);
    tic();
    EXPECT_FALSE(demoplayback) << "the end marker follows the fourth tic";
    close_game();
  }
}

// A timed demo ends in the shared timing line, by the system's error path.
TEST_F(RetalvDemoTest, TimedDemoPrintsTheTimingLine)
{
  Demo d;
  d.version = 203;
  d.talv_signature = true;
  d.options = TalvOptions();
  DemoTic walk;
  walk.forward = 25;
  d.tics.assign(6, walk);
  Wad wad = game_wad(MODE_COMMERCIAL);
  wad.add("DEMOT", make_demo(d));
  open(wad, commercial);
  EXPECT_EXIT({
    singletics = true;
    timingdemo = true;
    singledemo = true;
    G_DeferedPlayDemo("demot");
    for (int t = 0; t < 20; t++)
      tic();
  }, testing::ExitedWithCode(255), "Timed 6 gametics in [0-9]+ realtics = [0-9.]+ frames per second");
}

// A version-203 demo reads its block again after the new game has applied
// the OPTIONS lump, so the lump cannot change what the demo recorded.
TEST_F(RetalvDemoTest, OptionsLumpCannotChangeA203Demo)
{
  Demo d;
  d.talv_signature = true;
  d.options.weapon_recoil = 0;
  d.tics.resize(2);
  Wad wad = game_wad(MODE_COMMERCIAL);
  wad.add("OPTIONS", Bytes{'w', 'e', 'a', 'p', 'o', 'n', '_', 'r', 'e', 'c', 'o', 'i', 'l', ' ', '1', '\n'});
  wad.add("DEMOX", make_demo(d));
  open(wad, commercial);
  G_DeferedPlayDemo("demox");
  tic();
  ASSERT_TRUE(demoplayback);
  EXPECT_EQ(weapon_recoil, 0);
}

// A second player in the header makes a network demo.
TEST_F(RetalvDemoTest, SecondPlayerMakesANetworkDemo)
{
  Demo d;
  d.talv_signature = true;
  d.playeringame[1] = true;
  d.consoleplayer = 1;
  d.tics.resize(4);   // two tics of two players
  Wad wad = game_wad(MODE_COMMERCIAL);
  wad.add("DEMOX", make_demo(d));
  open(wad, commercial);
  G_DeferedPlayDemo("demox");
  tic();
  EXPECT_TRUE(netgame);
  EXPECT_TRUE(netdemo);
  EXPECT_EQ(consoleplayer, 1);
  tic();
  EXPECT_TRUE(demoplayback);
  tic();
  EXPECT_FALSE(demoplayback);
}

// Bad headers end in the reader's message, never in a read past the lump.
TEST_F(RetalvDemoTest, BadHeadersAreRefused)
{
  auto demo = [](auto change) {
    Demo d;
    d.talv_signature = true;
    d.tics.resize(3);
    change(d);
    return make_demo(d);
  };
  Bytes good = demo([](Demo &) {});
  Bytes v200 = demo([](Demo &d) { d.version = 200; });
  struct {
    const char *what;
    Bytes lump;
    const char *message;
  } cases[] = {
    {"empty", {}, "shorter than its header"},
    {"version byte only", Bytes{203}, "shorter than its header"},
    {"cut in the options block", Bytes(good.begin(), good.begin() + 40), "shorter than its header"},
    {"cut in the player slots", Bytes(good.begin(), good.begin() + 90), "shorter than its header"},
    {"cut inside the 192-byte skip", Bytes(v200.begin(), v200.begin() + 13 + 64 + 100),
     "shorter than its header"},
    {"cut in the classic header", Bytes{109, 2, 1, 1, 0}, "shorter than its header"},
    {"unknown version", demo([](Demo &d) { d.version = 204; }), "unknown version 204"},
    {"console player out of range", demo([](Demo &d) { d.consoleplayer = 7; }),
     "names player 8, of 4 players"},
    {"no player", demo([](Demo &d) { d.playeringame[0] = false; }), "has no player in the game"},
    {"map the WADs lack", demo([](Demo &d) { d.map = 40; }), "plays MAP40, which the WADs lack"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Wad wad = game_wad(MODE_COMMERCIAL);
    wad.add("DEMOBAD", c.lump);
    open(wad, commercial);
    singledemo = true;
    G_DeferedPlayDemo("demobad");
    EXPECT_EXIT(tic(), testing::ExitedWithCode(255), c.message);
    close_game();
  }
}
