// Demos: recording and playing back reproduce the play state tic by tic;
// the header of every version; tic records; and bad demo lumps, which end
// in a clear message without reading past the lump.
#include <gtest/gtest.h>

#include <stdio.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "game_fixture.h"
#include "program_run.h"
#include "state_hash.h"
#include <info.h>
#include <p_mobj.h>
#include <d_title.h>
#include "test_files.h"

using namespace vornfix;

namespace {

// A hash of the play state: every map object's position, momentum, angle,
// state, tics, health and flags in thinker order, the random-number
// streams and the level time. Pointer values never enter it.
uint64_t PlayStateHash()
{
  StateHash mix;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    if (th->function != (think_t)P_MobjThinker)
      continue;
    const mobj_t *mo = (const mobj_t *)th;
    MixMobjMotion(mix, mo);
  }
  for (int i = 0; i < NUMPRCLASS; i++)
    mix(rng.seed[i]);
  mix(rng.rndindex);
  mix(rng.prndindex);
  mix(leveltime);
  return mix.h;
}

// The scripted input of tic t: walking, strafing, turning both ways, firing
// in bursts, using, a weapon change, and one full backward move (-128,
// which a record cannot hold as such).
ticcmd_t ScriptCmd(int t)
{
  ticcmd_t cmd = {};
  int phase = (t / 35) % 4;
  cmd.forwardmove = phase == 0 ? 50 : phase == 1 ? 25 : phase == 2 ? -25 : 0;
  if (t == 77)
    cmd.forwardmove = -128;
  cmd.sidemove = t % 70 < 20 ? 24 : t % 70 > 60 ? -40 : 0;
  cmd.angleturn = t % 50 < 10 ? 1280 : t % 90 < 7 ? -700 : 0;
  if (t % 20 < 3)
    cmd.buttons |= BT_ATTACK;
  if (t % 100 == 50)
    cmd.buttons |= BT_USE;
  if (t == 300)
    cmd.buttons |= BT_CHANGE | (wp_fist << BT_WEAPONSHIFT);
  return cmd;
}

const int SCRIPT_TICS = 700;

// Recording in a child process (the end of a recording ends the program),
// which leaves the demo file and the hash of every tic behind.
void RecordScript(const std::string &demo, const std::string &hashes)
{
  G_RecordDemo(demo.c_str());
  G_InitNew(sk_hard, 1, 1);
  G_BeginRecording();
  std::ofstream out(hashes);
  for (int t = 0; t < SCRIPT_TICS; t++) {
    GameFixture::tic(ScriptCmd(t));
    out << PlayStateHash() << "\n";
  }
  out.close();
  G_CheckDemoStatus();
}

std::vector<uint64_t> ReadHashes(const std::string &path)
{
  std::vector<uint64_t> v;
  std::ifstream in(path);
  uint64_t h;
  while (in >> h)
    v.push_back(h);
  return v;
}

}  // namespace

struct DemoTest : GameFixture {
  std::string dir;

  void SetUp() override { dir = MakeTempDir("demo"); }
  void close_game() { ResetEngineState(); }

  // The commercial IWAD with MAP01 made the 100-room grid with monsters.
  static Wad grid_wad()
  {
    Wad wad = game_wad(MODE_COMMERCIAL);
    wad.append(map_pwad("MAP01", grid_level(10, true)));
    return wad;
  }

  // Plays the demo lump to its end; the hash after every tic.
  static std::vector<uint64_t> play(const std::string &lump)
  {
    std::vector<uint64_t> hashes;
    G_DeferedPlayDemo(lump.c_str());
    tic();
    while (demoplayback) {
      hashes.push_back(PlayStateHash());
      tic();
    }
    return hashes;
  }
};

TEST_F(DemoTest, PlaybackRepeatsTheRecordingTicByTic)
{
  Wad wad = grid_wad();
  open(wad, commercial);
  std::string demo = dir + "/script";
  std::string hashfile = dir + "/hashes.txt";
  EXPECT_EXIT(RecordScript(demo, hashfile), testing::ExitedWithCode(255),
              "Demo .*script.lmp recorded");
  std::vector<uint64_t> recorded = ReadHashes(hashfile);
  ASSERT_EQ((int)recorded.size(), SCRIPT_TICS);
  EXPECT_NE(recorded.front(), recorded.back()) << "the script should change the play state";

  std::string lmp = demo + ".lmp";
  Bytes file = ReadBytes(lmp);
  ASSERT_EQ(file.size(), 109u + 4u * SCRIPT_TICS + 1u) << "header, one record a tic, end marker";
  EXPECT_EQ(file[0], 203);
  EXPECT_EQ(file[8], sk_hard);
  EXPECT_EQ(file.back(), 0x80);
  EXPECT_EQ((int8_t)file[109 + 4 * 77], -127) << "-128 is stored as -127";

  // play it back twice in a row, with the demo file as a data file
  close_game();
  set_args({});
  Z_Init();
  gamemode = commercial;
  std::string wadpath = dir + "/grid.wad";
  wad.write(wadpath);
  char *files[] = {wadpath.data(), lmp.data(), nullptr};
  W_InitMultipleFiles(files);
  R_InitData();
  reset_game();

  for (int run = 0; run < 2; run++) {
    SCOPED_TRACE(run ? "second playback" : "first playback");
    std::vector<uint64_t> played = play("script");
    ASSERT_EQ(played.size(), recorded.size());
    for (size_t t = 0; t < played.size(); t++)
      ASSERT_EQ(played[t], recorded[t]) << "play state differs at tic " << t;
  }
}

TEST_F(DemoTest, RecordedTurnKeepsItsHighByte)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  G_RecordDemo((dir + "/turn").c_str());
  G_InitNew(sk_medium, 1, 1);
  G_BeginRecording();
  struct {
    int turn, plays;
  } cases[] = {{300, 256}, {-300, -256}, {127, 0}, {128, 256}, {-32768, -32768}, {32767, -32768}};
  for (const auto &c : cases) {
    ticcmd_t cmd = {};
    cmd.angleturn = (int16_t)c.turn;
    G_WriteDemoTiccmd(&cmd);
    EXPECT_EQ(cmd.angleturn, c.plays) << "turn " << c.turn;
  }
  demorecording = false;
}

// Headers of every version: the level, the players and the rules each
// version restores, and where the tic records start.
TEST_F(DemoTest, HeadersOfEveryVersion)
{
  struct {
    const char *what;
    int version;
    int skill, map, consoleplayer;
    bool players[4];
    int want_compat;       // compatibility after the header
    int want_comp;         // one of the comp switches
    int want_friction;
  } cases[] = {
    {"current",                  203, 3, 2, 0, {true}, 0, 0, 1},
    {"older extended",           202, 1, 3, 0, {true}, 0, 0, 1},
    {"version 200 (192 more)",   200, 2, 4, 0, {true}, 0, 0, 1},
    {"first engine 1.9",         109, 2, 5, 0, {true}, 1, 1, 0},
    {"oldest, skill first",        4, 4, 6, 0, {true}, 1, 1, 0},
    {"two players, second sees", 203, 2, 7, 1, {true, true}, 0, 0, 1},
    // a skill byte past nightmare plays as nightmare
    {"current, skill 200",       203, 200, 2, 0, {true}, 0, 0, 1},
    {"engine 1.9, skill 255",    109, 255, 2, 0, {true}, 1, 1, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Demo d;
    d.version = c.version;
    d.skill = c.skill;
    d.map = c.map;
    d.consoleplayer = c.consoleplayer;
    for (int i = 0; i < 4; i++)
      d.playeringame[i] = c.players[i];
    int nplayers = 0;
    for (bool p : c.players)
      nplayers += p;
    // three tics of walking: the records must start where the header ends
    DemoTic walk;
    walk.forward = 25;
    d.tics.assign(3 * nplayers, walk);
    Wad wad = game_wad(MODE_COMMERCIAL);
    wad.add("DEMOX", make_demo(d));
    open(wad, commercial);
    G_DeferedPlayDemo("demox");
    tic();
    EXPECT_TRUE(demoplayback);
    EXPECT_EQ(demo_version, c.version);
    EXPECT_EQ(gameskill, c.skill < sk_nightmare ? c.skill : sk_nightmare);
    EXPECT_EQ(gamemap, c.map);
    EXPECT_EQ(consoleplayer, c.consoleplayer);
    EXPECT_EQ(compatibility, c.want_compat);
    EXPECT_EQ(comp[comp_zombie], c.want_comp);
    EXPECT_EQ(variable_friction, c.want_friction);
    EXPECT_EQ(netdemo, nplayers > 1);
    EXPECT_EQ(players[consoleplayer].cmd.forwardmove, 25);
    tic();
    tic();
    EXPECT_TRUE(demoplayback);
    tic();
    EXPECT_FALSE(demoplayback) << "the end marker follows the third tic";
    close_game();
  }
}

// A demo that ends without its marker, or inside a record, stops where its
// data stops.
TEST_F(DemoTest, CutDemosEndWhereTheirDataEnds)
{
  struct {
    const char *what;
    int cut;          // bytes taken off the end
    int tics_played;
  } cases[] = {
    {"no end marker", 1, 5},
    {"cut inside the last record", 3, 4},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Demo d;
    d.tics.resize(5);
    Bytes b = make_demo(d);
    b.resize(b.size() - c.cut);
    Wad wad = game_wad(MODE_COMMERCIAL);
    wad.add("DEMOCUT", b);
    open(wad, commercial);
    G_DeferedPlayDemo("democut");
    int tics = 0;
    testing::internal::CaptureStdout();
    tic();
    while (demoplayback && tics < 100) {
      tics++;
      tic();
    }
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(tics, c.tics_played);
    EXPECT_NE(out.find("G_ReadDemoTiccmd: demo"), std::string::npos) << out;
    close_game();
  }
}

// Bad demo lumps end in a clear message (fatal), never in a read past the
// lump or a crash.
TEST_F(DemoTest, BadDemosAreRefused)
{
  auto demo = [](auto change) {
    Demo d;
    d.tics.resize(3);
    change(d);
    return make_demo(d);
  };
  Bytes good = demo([](Demo &) {});
  struct {
    const char *what;
    Bytes lump;
    const char *message;
  } cases[] = {
    {"empty", {}, "shorter than its header"},
    {"cut in the header", Bytes(good.begin(), good.begin() + 40), "shorter than its header"},
    {"cut in the old header", Bytes{109, 2, 1, 1, 0}, "shorter than its header"},
    {"unknown new version", demo([](Demo &d) { d.version = 204; }), "unknown version 204"},
    {"unknown old version", Bytes{50, 1, 1, 1, 0, 0, 0, 0x80}, "unknown version 50"},
    {"console player out of range", demo([](Demo &d) { d.consoleplayer = 9; }),
     "names player 10, of 4 players"},
    {"no player", demo([](Demo &d) { d.playeringame[0] = false; }), "has no player in the game"},
    {"console player not in game", demo([](Demo &d) { d.consoleplayer = 2; }),
     "seen by player 3, who is not in the game"},
    {"map the WADs lack", demo([](Demo &d) { d.map = 40; }), "plays MAP40, which the WADs lack"},
    {"beta demo without -beta", demo([](Demo &d) { d.options.beta_emulation = 1; }),
     "The -beta option is required to play back beta emulation demos"},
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

TEST_F(DemoTest, MissingDemoLump)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  // in the title sequence the next page follows
  testing::internal::CaptureStdout();
  G_DeferedPlayDemo("demo9");
  tic();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(advancedemo);
  EXPECT_FALSE(demoplayback);
  EXPECT_NE(out.find("no demo DEMO9"), std::string::npos) << out;
  // a demo asked for on the command line must exist
  singledemo = true;
  G_DeferedPlayDemo("nothere.lmp");
  EXPECT_EXIT(tic(), testing::ExitedWithCode(255), "demo NOTHERE not found");
}

TEST_F(DemoTest, RecordingWhilePlayingIsRefused)
{
  Demo d;
  d.tics.resize(3);
  Wad wad = game_wad(MODE_COMMERCIAL);
  wad.add("PLAYED", make_demo(d));
  open(wad, commercial);
  std::string out = dir + "/played";
  G_RecordDemo(out.c_str());
  G_DeferedPlayDemo("played");
  EXPECT_EXIT(tic(), testing::ExitedWithCode(255), "cannot be recorded while one is played");
  struct stat sb;
  EXPECT_NE(stat((out + ".lmp").c_str(), &sb), 0) << "nothing was written";
  demorecording = false;
}

TEST_F(DemoTest, RecordingEndsInItsMessage)
{
  struct {
    const char *what;
    std::string name;
    int tics;
    const char *message;
  } cases[] = {
    {"written", "/ok", 10, "Demo .*/ok.lmp recorded"},
    // 40000 records outgrow the first 128 KiB of the buffer
    {"longer than the first buffer", "/long", 40000, "Demo .*/long.lmp recorded"},
    {"directory missing", "/no/such/dir/x", 10,
     "Error recording demo .*/no/such/dir/x.lmp: No such file or directory"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    open(game_wad(MODE_COMMERCIAL), commercial);
    std::string name = dir + c.name;
    auto record = [&] {
      G_RecordDemo(name.c_str());
      G_InitNew(sk_medium, 1, 1);
      G_BeginRecording();
      for (int t = 0; t < c.tics; t++)
        tic(ScriptCmd(t));
      G_CheckDemoStatus();
    };
    EXPECT_EXIT(record(), testing::ExitedWithCode(255), c.message);
    if (c.name != "/no/such/dir/x") {
      Bytes file = ReadBytes(name + ".lmp");
      EXPECT_EQ(file.size(), 109u + 4u * c.tics + 1u);
      if (!file.empty()) {
        EXPECT_EQ(file.back(), 0x80);
      }
    }
    close_game();
  }
}

TEST_F(DemoTest, TimedDemoReportsAFiniteRate)
{
  open(game_wad(MODE_COMMERCIAL), commercial);
  auto finish = [] {
    timingdemo = true;
    demoplayback = true;
    gametic = 100;
    starttime = I_GetTime_RealTime();
    G_CheckDemoStatus();
  };
  // no real tic may have passed: the rate is still a number
  EXPECT_EXIT(finish(), testing::ExitedWithCode(255),
              "Timed 100 gametics in [0-9]+ realtics = [0-9]+\\.[0-9] frames per second");
}
