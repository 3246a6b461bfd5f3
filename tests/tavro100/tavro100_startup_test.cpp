// Tavro 1.00 as a user runs it: the shared start-up lines and banner, the
// six shared IWAD names, tavro100.cfg beside the program with its 220
// settings, the exit line at a window close, and the options block of a
// recorded demo whatever "-beta" and the configuration say.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <m_defaults.h>
#include "program_run.h"
#include "vornfix.h"
#include "test_files.h"

using namespace vornfix;

namespace {

const std::string &CommercialIwad()
{
  static std::string path = [] {
    std::string p = MakeTempDir("tavro100-iwad") + "/vorn2.wad";
    IwadOptions opt;
    opt.sounds = false;
    minimal_iwad(opt).write(p);
    return p;
  }();
  return path;
}

// A run of a copy of the program in a directory of its own, with no IWAD
// reachable through the environment.
program_run_t FreshRun(const std::string &tag, std::string *exedir)
{
  program_run_t run;
  *exedir = MakeTempDir(tag + "-exe");
  run.program = CopyProgram(*exedir);
  run.dir = MakeTempDir(tag);
  run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir(tag + "-home")};
  return run;
}

std::string Expect(const program_result_t &r, const std::vector<std::string> &lines)
{
  std::string missing;
  if (InOrder(r.output, lines, &missing))
    return "";
  return "missing or out of order: \"" + missing + "\" in:\n" + r.output;
}

// The setting names of a configuration file's lines, in order.
std::vector<std::string> SettingLines(const std::string &text)
{
  std::vector<std::string> names;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == ';' || line[0] == '[' || line[0] == ' ')
      continue;
    names.push_back(line.substr(0, line.find(' ')));
  }
  return names;
}

}  // namespace

// Started on an IWAD and closed like a window: the shared order of the
// start-up steps, the shared banner and build date, the exit line, status
// 0, and tavro100.cfg written beside the program with every setting of the
// table once and no classic_bfg.
TEST(Tavro100Startup, StartsWritesItsConfigurationAndExits)
{
  std::string exedir;
  program_run_t run = FreshRun("t100-start", &exedir);
  run.args = {"-iwad", CommercialIwad(), "-nosound"};
  run.term_after = "ST_Init: Init status bar.";
  run.term_delay = 0.5;
  program_result_t r = RunProgram(run);
  ASSERT_TRUE(r.sent_term) << r.output;
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.status, 0) << r.output;
  std::string cfg = exedir + "/" + ProgramName() + ".cfg";
  EXPECT_EQ(ProgramName(), "tavro100");
  EXPECT_EQ(Expect(r, {"IWAD found: " + CommercialIwad(), "VORN 2 version", "VORN 2 Startup v2.03",
                       "Built on Jul 26 2021", "M_LoadDefaults: Load system defaults.",
                       "Warning: Cannot read " + cfg + " -- using built-in defaults",
                       "V_Init: allocate screens.", "W_Init: Init WADfiles.",
                       "M_Init: Init miscellaneous info.", "R_Init: Init VORN refresh daemon",
                       "P_Init: Init Playloop state.", "I_Init: Setting up machine state.",
                       "D_CheckNetGame: Checking network game status.", "S_Init: Setting up sound.",
                       "HU_Init: Setting up heads up display.", "ST_Init: Init status bar.",
                       "\nexiting.\n"}), "");
  EXPECT_FALSE(r.has("default file:")) << "reported only for -config";
  EXPECT_FALSE(r.has("Built on Dec 27 2021"));

  ASSERT_TRUE(Exists(cfg)) << r.output;
  std::vector<std::string> names = SettingLines(ReadText(cfg));
  ASSERT_EQ(names.size(), 220u) << ReadText(cfg);
  for (int i = 0; i < NUMDEFAULTS; i++)
    EXPECT_EQ(names[i], defaults[i].name) << "line of row " << i;
  for (const std::string &n : names)
    EXPECT_NE(n, "classic_bfg");
}

// "-config" names the file and reports it with the shared leading blank; a
// classic_bfg line in it is no setting and stays in the file as it was,
// while the settings around it are read and written back.
TEST(Tavro100Startup, ConfigurationKeepsAClassicBfgLineAsSuch)
{
  std::string exedir;
  program_run_t run = FreshRun("t100-config", &exedir);
  std::string cfg = run.dir + "/my.cfg";
  WriteText(cfg, "classic_bfg 1\nplayer_helpers 2\ndog_jumping 0\n");
  run.args = {"-iwad", CommercialIwad(), "-nosound", "-config", "my.cfg"};
  run.term_after = "ST_Init: Init status bar.";
  run.term_delay = 0.3;
  program_result_t r = RunProgram(run);
  ASSERT_TRUE(r.sent_term) << r.output;
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_EQ(Expect(r, {"M_LoadDefaults: Load system defaults.", " default file: my.cfg\n",
                       "V_Init: allocate screens."}), "");
  EXPECT_FALSE(r.has("Cannot read")) << r.output;
  EXPECT_FALSE(Exists(exedir + "/" + ProgramName() + ".cfg"));

  std::string text = ReadText(cfg);
  EXPECT_NE(text.find("classic_bfg 1\n"), std::string::npos) << text;
  std::vector<std::string> names = SettingLines(text);
  int kept = 0;
  for (const std::string &n : names)
    kept += n == "classic_bfg";
  EXPECT_EQ(kept, 1) << text;
  EXPECT_EQ(names.size(), 221u) << "220 settings and the kept line";
  EXPECT_NE(text.find("player_helpers                2\n"), std::string::npos) << text;
  EXPECT_NE(text.find("dog_jumping                   0\n"), std::string::npos) << text;
}

// Only the six shared names are searched: the free replacement IWADs that
// Tavro 1.05 also finds are none here.
TEST(Tavro100Startup, SearchesTheSixSharedIwadNames)
{
  struct {
    const char *file;
    bool found;
  } cases[] = {
    {"vorn2f.wad", true}, {"vorn2.wad", true}, {"quessara.wad", true}, {"zul.wad", true},
    {"vorn.wad", true},   {"vorn1.wad", true}, {"freevorn1.wad", false}, {"freevorn2.wad", false},
  };
  for (auto &c : cases) {
    std::string exedir;
    program_run_t run = FreshRun("t100-search", &exedir);
    std::ifstream in(CommercialIwad(), std::ios::binary);
    std::ofstream(run.dir + "/" + c.file, std::ios::binary) << in.rdbuf();
    run.term_after = "W_Init: Init WADfiles.";
    run.term_delay = 0;
    program_result_t r = RunProgram(run);
    EXPECT_FALSE(r.timed_out) << c.file;
    if (c.found) {
      EXPECT_EQ(Expect(r, {"Looking in .", std::string("IWAD found: ./") + c.file}), "") << c.file;
    } else {
      EXPECT_EQ(Expect(r, {"Looking in .", "Looking in " + exedir, "IWAD not found"}), "") << c.file;
      EXPECT_EQ(r.status, 255) << c.file;
      EXPECT_FALSE(r.has("\nexiting.\n")) << "an error replaces the farewell";
    }
  }
}

// A demo recorded with two dogs, no dog jumping, "-beta" on the command
// line and the old BFG in the configuration carries the dogs at offset 15
// and 24 of its options block and 0 at 16 and 17; played back, it runs to
// its end; a demo whose beta byte is set plays as well, without "-beta".
TEST(Tavro100Startup, RecordedDemoCarriesTheDogsAndNoBeta)
{
  std::string exedir;
  program_run_t rec = FreshRun("t100-record", &exedir);
  WriteText(exedir + "/" + ProgramName() + ".cfg", "classic_bfg 1\ndog_jumping 0\n");
  rec.args = {"-iwad", CommercialIwad(), "-nosound", "-warp", "1", "-dogs", "2", "-beta", "-record", "walk"};
  rec.term_after = "ST_Init: Init status bar.";
  rec.term_delay = 2.5;   // past the melt into the level
  rec.timeout = 60;
  program_result_t r = RunProgram(rec);
  ASSERT_TRUE(r.sent_term) << r.output;
  EXPECT_TRUE(r.has("Demo walk.lmp recorded")) << r.output;
  EXPECT_FALSE(r.has("betagrph.wad")) << r.output;
  std::string demo = ReadText(rec.dir + "/walk.lmp");
  ASSERT_GT(demo.size(), 110u) << "no tic recorded";
  const int options = 13;   // version, signature and six game bytes before the block
  struct {
    int offset, value;
  } bytes[] = {{15, 2}, {16, 0}, {17, 0}, {24, 0}};
  for (auto &b : bytes)
    EXPECT_EQ((unsigned char)demo[options + b.offset], b.value) << "offset " << b.offset;
  unsigned tics = (unsigned)(demo.size() - 110) / 4;

  for (int beta : {0, 1}) {
    std::string played = demo;
    played[options + 17] = (char)beta;
    played[options + 16] = (char)beta;
    program_run_t play = FreshRun("t100-play", &exedir);
    WriteText(play.dir + "/walk.lmp", played);
    play.args = {"-iwad", CommercialIwad(), "-nosound", "-timedemo", "walk", "-nodraw"};
    play.timeout = 60;
    program_result_t pr = RunProgram(play);
    EXPECT_FALSE(pr.timed_out) << beta;
    EXPECT_EQ(pr.status, 255) << "the timed demo's normal end\n" << pr.output;
    EXPECT_TRUE(pr.has("Timed " + std::to_string(tics) + " gametics in ")) << beta << "\n" << pr.output;
    EXPECT_FALSE(pr.has("-beta option is required")) << pr.output;
  }
}
