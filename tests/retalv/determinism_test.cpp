// ReTALV's play is deterministic: a game recorded with monsters of several
// kinds fighting the player and each other plays back with the same play
// state on every tic.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "demo_fixture.h"
#include "game_fixture.h"
#include "state_hash.h"
#include <info.h>
#include <p_mobj.h>
#include "cross_build.h"

using namespace vornfix;

namespace {

// Every map object's motion in thinker order, the random streams and the
// level time.
uint64_t PlayStateHash()
{
  StateHash mix;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    if (th->function != (think_t)P_MobjThinker)
      continue;
    MixMobjMotion(mix, (const mobj_t *)th);
  }
  for (int i = 0; i < NUMPRCLASS; i++)
    mix((int64_t)rng.seed[i]);
  mix(rng.rndindex);
  mix(rng.prndindex);
  mix(leveltime);
  return mix.h;
}

// Walking, turning and firing in bursts, so that the player wakes the
// monsters and their shots cross each other.
ticcmd_t ScriptCmd(int t)
{
  ticcmd_t cmd = {};
  int phase = (t / 35) % 4;
  cmd.forwardmove = phase == 0 ? 40 : phase == 1 ? 20 : phase == 2 ? -20 : 0;
  cmd.sidemove = t % 70 < 20 ? 24 : t % 70 > 60 ? -30 : 0;
  cmd.angleturn = t % 50 < 10 ? 1024 : t % 90 < 7 ? -600 : 0;
  if (t % 15 < 4)
    cmd.buttons |= BT_ATTACK;
  if (t % 100 == 50)
    cmd.buttons |= BT_USE;
  return cmd;
}

const int SCRIPT_TICS = 600;

std::vector<uint64_t> ReadHashes(const std::string &path)
{
  std::vector<uint64_t> v;
  std::ifstream in(path);
  uint64_t h;
  while (in >> h)
    v.push_back(h);
  return v;
}

// The 100-room grid with monsters in every other room, of four kinds in
// turn (imps, zombiemen, shotgun guys, demons), so that stray shots start
// fights among them.
Wad fight_wad()
{
  Level lv = grid_level(10, true, 3004);
  const int kinds[] = {3001, 3004, 9, 3002};
  int n = 0;
  for (Thing &t : lv.things)
    if (t.type == 3004)
      t.type = kinds[n++ % 4];
  IwadOptions opt;
  opt.mode = MODE_COMMERCIAL;
  opt.sprites = false;
  opt.sounds = false;
  Wad wad = minimal_iwad(opt);
  wad.append(map_pwad("MAP01", lv));
  return wad;
}

// The fight recorded and played back: steps of the fixture's game, kept
// apart from the fixture, which the demo tests of another unit share.
struct Fight : GameFixture {
  // Recording in a child process (the end of a recording ends the
  // program), which leaves the demo and the hash of every tic behind.
  static void record(const std::string &demo, const std::string &hashes)
  {
    G_RecordDemo(demo.c_str());
    G_InitNew(sk_hard, 1, 1);
    G_BeginRecording();
    std::ofstream out(hashes);
    for (int t = 0; t < SCRIPT_TICS; t++) {
      tic(ScriptCmd(t));
      out << PlayStateHash() << "\n";
    }
    out.close();
    G_CheckDemoStatus();
  }

  // Plays the demo to its end: the hash after every tic, and whether a
  // monster ever had another monster as its target.
  static std::vector<uint64_t> play(const std::string &lump, bool *infight)
  {
    std::vector<uint64_t> hashes;
    G_DeferedPlayDemo(lump.c_str());
    tic();
    *infight = false;
    while (demoplayback) {
      hashes.push_back(PlayStateHash());
      for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
        if (th->function != (think_t)P_MobjThinker)
          continue;
        const mobj_t *mo = (const mobj_t *)th;
        if (!mo->player && (mo->flags & MF_COUNTKILL) && mo->target && !mo->target->player
            && (mo->target->flags & MF_COUNTKILL))
          *infight = true;
      }
      tic();
    }
    return hashes;
  }

  // Opens the fight's map with a demo file beside it and plays the demo
  // (the lump of the file's name) to its end.
  static std::vector<uint64_t> play_file(const std::string &dir, const Wad &wad, const std::string &lmp,
                                         bool *infight)
  {
    ResetEngineState();
    set_args({});
    Z_Init();
    gamemode = commercial;
    std::string wadpath = dir + "/grid.wad";
    wad.write(wadpath);
    std::string file = lmp;
    char *files[] = {wadpath.data(), file.data(), nullptr};
    W_InitMultipleFiles(files);
    R_InitData();
    reset_game();
    std::string name = lmp.substr(lmp.rfind('/') + 1);
    return play(name.substr(0, name.size() - 4), infight);
  }
};

}  // namespace

TEST_F(RetalvDemoTest, MonstersFightingPlayBackTicByTic)
{
  Wad wad = fight_wad();
  open(wad, commercial);
  std::string demo = dir + "/fight";
  std::string hashfile = dir + "/hashes.txt";
  EXPECT_EXIT(Fight::record(demo, hashfile), testing::ExitedWithCode(255), "Demo .*fight.lmp recorded");
  std::vector<uint64_t> recorded = ReadHashes(hashfile);
  ASSERT_EQ((int)recorded.size(), SCRIPT_TICS);
  EXPECT_NE(recorded.front(), recorded.back()) << "the script should change the play state";

  bool infight;
  std::vector<uint64_t> played = Fight::play_file(dir, wad, demo + ".lmp", &infight);
  EXPECT_TRUE(infight) << "the monsters should turn on each other";
  ASSERT_EQ(played.size(), recorded.size());
  for (size_t t = 0; t < played.size(); t++)
    ASSERT_EQ(played[t], recorded[t]) << "play state differs at tic " << t;
}

// The two builds of the program (64-bit and 32-bit) play each other's
// demos to the same play state on every tic. CI's cross-build step sets
// VORN_CROSS_DIR: CrossBuildRecord leaves this build's demo and hashes
// there under its pointer width, CrossBuildPlay plays the other width's.
TEST_F(RetalvDemoTest, CrossBuildRecord)
{
  if (!CrossDir())
    GTEST_SKIP() << "VORN_CROSS_DIR names no directory";
  Wad wad = fight_wad();
  open(wad, commercial);
  std::string base = CrossBuildFile("fight", false);
  EXPECT_EXIT(Fight::record(base, base + ".txt"), testing::ExitedWithCode(255), "recorded");
  EXPECT_EQ((int)ReadHashes(base + ".txt").size(), SCRIPT_TICS);
}

TEST_F(RetalvDemoTest, CrossBuildPlay)
{
  if (!CrossDir())
    GTEST_SKIP() << "VORN_CROSS_DIR names no directory";
  std::string base = CrossBuildFile("fight", true);
  std::vector<uint64_t> recorded = ReadHashes(base + ".txt");
  ASSERT_EQ((int)recorded.size(), SCRIPT_TICS) << "no demo of the other build in " << CrossDir();
  bool infight;
  std::vector<uint64_t> played = Fight::play_file(dir, fight_wad(), base + ".lmp", &infight);
  ASSERT_EQ(played.size(), recorded.size());
  for (size_t t = 0; t < played.size(); t++)
    ASSERT_EQ(played[t], recorded[t]) << "play state differs at tic " << t;
}
