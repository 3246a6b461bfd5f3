// The game flow as a user runs it: games started from the command line,
// demos recorded until the program is asked to quit and played back with
// -playdemo, -timedemo and -fastdemo, with and without drawing, and the
// refusals of bad demos and of a recording that cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "vornfix.h"
#include "test_files.h"

using namespace vornfix;

namespace {

// The commercial IWAD and the 100-room grid level as a PWAD, once per run.
struct data_t {
  std::string iwad, pwad;
};

const data_t &Data()
{
  static data_t d = [] {
    data_t d;
    std::string dir = MakeTempDir("gameflow-data");
    d.iwad = dir + "/vorn2.wad";
    d.pwad = dir + "/grid.wad";
    IwadOptions opt;
    opt.sounds = false;
    minimal_iwad(opt).write(d.iwad);
    map_pwad("MAP01", grid_level(10, true)).write(d.pwad);
    return d;
  }();
  return d;
}

program_run_t GameRun(const std::string &tag, const std::vector<std::string> &args)
{
  program_run_t run;
  run.dir = MakeTempDir(tag);
  run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir(tag + "-home")};
  run.args = {"-iwad", Data().iwad, "-file", Data().pwad, "-nosound"};
  run.args.insert(run.args.end(), args.begin(), args.end());
  run.timeout = 60;
  return run;
}

}  // namespace

// Record a game started with -warp until the quit request, then play the
// demo back every way: each playback runs the recorded number of tics.
TEST(GameProgram, RecordUntilQuitThenPlayBack)
{
  program_run_t rec = GameRun("record", {"-warp", "1", "-skill", "4", "-record", "walk"});
  rec.term_after = "ST_Init: Init status bar.";
  // The melt into the level holds the loop for about a second first.
  rec.term_delay = 2.5;
  program_result_t r = RunProgram(rec);
  ASSERT_TRUE(r.sent_term) << r.output;
  EXPECT_FALSE(r.timed_out);
  EXPECT_TRUE(r.has("Demo walk.lmp recorded")) << r.output;
  Bytes demo = ReadBytes(rec.dir + "/walk.lmp");
  ASSERT_GT(demo.size(), 110u) << "no tic recorded";
  EXPECT_EQ(demo[0], 203);
  EXPECT_EQ(demo[8], 3) << "skill 4 is stored as 3";
  EXPECT_EQ(demo[10], 1);
  EXPECT_EQ(demo.back(), 0x80);
  EXPECT_EQ((demo.size() - 110) % 4, 0u);
  unsigned tics = (unsigned)(demo.size() - 110) / 4;
  EXPECT_GT(tics, 20u) << "about 35 tics a second were recorded";
  EXPECT_FALSE(Exists(rec.dir + "/walk.lmp.tmp")) << "the temporary file is gone";

  struct {
    const char *what;
    std::vector<std::string> args;
    int status;
    bool timed;
  } plays[] = {
    {"-timedemo", {"-timedemo", "walk"}, 255, true},
    {"-timedemo -nodraw", {"-timedemo", "walk", "-nodraw"}, 255, true},
    {"-fastdemo -nodraw", {"-fastdemo", "walk", "-nodraw"}, 255, true},
    {"-playdemo -nodraw", {"-playdemo", "walk", "-nodraw"}, 0, false},
  };
  for (const auto &p : plays) {
    program_run_t run = GameRun("play", p.args);
    WriteBytes(run.dir + "/walk.lmp", demo);
    program_result_t pr = RunProgram(run);
    EXPECT_FALSE(pr.timed_out) << p.what;
    EXPECT_EQ(pr.status, p.status) << p.what << "\n" << pr.output;
    if (p.timed) {
      std::string want = "Timed " + std::to_string(tics) + " gametics in ";
      EXPECT_TRUE(pr.has(want)) << p.what << ": wanted \"" << want << "\" in\n" << pr.output;
      EXPECT_TRUE(pr.has(" frames per second")) << p.what;
      EXPECT_FALSE(pr.has("inf frames") || pr.has("nan frames")) << p.what;
    }
  }
}

// A new game from the command line runs, with and without drawing and one
// tic a frame, until the quit request.
TEST(GameProgram, WarpedGameRunsUntilQuit)
{
  struct {
    const char *what;
    std::vector<std::string> args;
  } cases[] = {
    {"drawing", {"-warp", "1", "-skill", "3"}},
    {"-nodraw", {"-warp", "1", "-skill", "5", "-nodraw"}},
    {"-singletics", {"-warp", "2", "-singletics"}},
    {"a negative skill", {"-warp", "1", "-skill", "-"}},
    {"a skill past nightmare", {"-warp", "1", "-skill", "99"}},
  };
  for (const auto &c : cases) {
    program_run_t run = GameRun("warp", c.args);
    run.term_after = "ST_Init: Init status bar.";
    run.term_delay = 1.0;
    program_result_t r = RunProgram(run);
    EXPECT_TRUE(r.sent_term) << c.what << "\n" << r.output;
    EXPECT_FALSE(r.timed_out) << c.what;
    EXPECT_EQ(r.status, 0) << c.what << "\n" << r.output;
    EXPECT_TRUE(r.has("WinQEL64 exiting.")) << c.what;
  }
}

TEST(GameProgram, RefusedDemosAndRecordings)
{
  Demo ok;
  ok.tics.resize(50);
  Demo noplayer = ok;
  noplayer.playeringame[0] = false;
  Demo nomap = ok;
  nomap.map = 50;
  Bytes cut = make_demo(ok);
  cut.resize(60);
  struct {
    const char *what;
    std::vector<std::string> args;
    Bytes demo;                      // written as d.lmp when not empty
    std::string message;
    std::string not_written;         // a file that must not exist afterwards
  } cases[] = {
    {"no player", {"-playdemo", "d"}, make_demo(noplayer), "demo D has no player in the game", ""},
    {"missing map", {"-timedemo", "d"}, make_demo(nomap), "demo D plays MAP50, which the WADs lack", ""},
    {"cut header", {"-playdemo", "d"}, cut, "demo D is shorter than its header", ""},
    {"no such demo", {"-playdemo", "nothere"}, {}, "demo NOTHERE not found", ""},
    {"recording while playing", {"-record", "out", "-playdemo", "d"}, make_demo(ok),
     "a demo cannot be recorded while one is played back", "out.lmp"},
    {"recording into a missing directory", {"-warp", "1", "-record", "no/such/dir/out"}, {},
     "Error recording demo no/such/dir/out.lmp: No such file or directory", ""},
  };
  for (const auto &c : cases) {
    program_run_t run = GameRun("refused", c.args);
    if (!c.demo.empty())
      WriteBytes(run.dir + "/d.lmp", c.demo);
    if (c.message.find("Error recording") == 0) {
      run.term_after = "ST_Init: Init status bar.";
      run.term_delay = 0.5;
    }
    program_result_t r = RunProgram(run);
    EXPECT_FALSE(r.timed_out) << c.what;
    EXPECT_EQ(r.status, 255) << c.what << "\n" << r.output;
    EXPECT_TRUE(r.has(c.message)) << c.what << ": wanted \"" << c.message << "\" in\n" << r.output;
    EXPECT_FALSE(r.has(" recorded\n")) << c.what << ": no success after a failure";
    if (!c.not_written.empty()) {
      EXPECT_FALSE(Exists(run.dir + "/" + c.not_written)) << c.what;
    }
  }
}
