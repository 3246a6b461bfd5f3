// Tavro end to end: a copy of the program in a directory of its own starts
// on a fixture IWAD, reports its build and configuration file, and a window
// close ends it in order with its settings written beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "program_run.h"
#include "vornfix.h"
#include "test_files.h"

using namespace vornfix;

namespace {

// The program copied under a name into a fresh directory: its
// configuration lives beside it, so runs never share one.
std::string CopyOfProgram(const std::string &tag, const std::string &name)
{
  std::string exedir = MakeTempDir(tag + "-exe");
  std::string program = exedir + "/" + name;
  {
    std::ifstream in(VORN_PROGRAM_PATH, std::ios::binary);
    std::ofstream out(program, std::ios::binary);
    out << in.rdbuf();
  }
  if (chmod(program.c_str(), 0755) != 0)
    ADD_FAILURE() << "cannot make " << program << " runnable";
  return program;
}

}  // namespace

TEST(TavroStartup, RunsAndExitsOnAWindowClose)
{
  struct {
    const char *what;
    const char *name;          // the program file's name
    bool iwad_beside;          // freevorn2.wad beside the program, no -iwad
  } cases[] = {
    {"named tavro, IWAD named", "tavro", false},
    {"renamed, free IWAD beside it", "game", true},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    program_run_t run;
    run.program = CopyOfProgram("tavro-run", c.name);
    std::string exedir = run.program.substr(0, run.program.rfind('/'));
    run.dir = MakeTempDir("tavro-run");
    run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir("tavro-home")};
    std::string iwad = c.iwad_beside ? exedir + "/freevorn2.wad" : run.dir + "/fixture.wad";
    minimal_iwad(MODE_COMMERCIAL).write(iwad);
    if (!c.iwad_beside)
      run.args = {"-iwad", iwad};
    run.term_after = "ST_Init: Init status bar.";
    run.term_delay = 1.0;
    program_result_t r = RunProgram(run);

    EXPECT_TRUE(r.sent_term) << r.output;
    EXPECT_FALSE(r.timed_out) << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    std::string missing;
    EXPECT_TRUE(InOrder(r.output, {"IWAD found: " + iwad, "VORN 2 Startup v2.03", "Built on Dec 27 2021",
                                   "M_LoadDefaults: Load system defaults.",
                                   "default file: " + exedir + "/tavro.cfg\n",
                                   "ST_Init: Init status bar.", "\nexiting.\n"},
                        &missing))
        << "missing or out of order: \"" << missing << "\" in:\n" << r.output;
    EXPECT_FALSE(r.has(" default file:")) << r.output;

    // the settings are written beside the program, the removed ones not at all
    std::string cfg = ReadText(exedir + "/tavro.cfg");
    EXPECT_NE(cfg.find("\nweapon_recoil "), std::string::npos) << cfg.substr(0, 300);
    int settings = 0;
    for (size_t at = 0; at < cfg.size(); at = cfg.find('\n', at) + 1) {
      if (isalpha((unsigned char)cfg[at]))
        settings++;
      if (cfg.find('\n', at) == std::string::npos)
        break;
    }
    EXPECT_EQ(settings, 217);
    for (const char *gone : {"classic_bfg", "player_helpers", "friend_distance", "dog_jumping"})
      EXPECT_EQ(cfg.find(gone), std::string::npos) << gone;
  }
}

// Options Tavro does not have start it as without them; "-cdrom" makes the
// CD-ROM directory but keeps tavro.cfg beside the program.
TEST(TavroStartup, OptionsWithoutEffect)
{
  struct {
    std::vector<std::string> args;
    const char *printed;       // also printed, or null
  } cases[] = {
    {{"-beta", "-dogs", "3", "-heapsize", "1"}, nullptr},
    {{"-cdrom"}, "CD-ROM Version: default.cfg from c:\\vorndata\n"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.args[0]);
    program_run_t run;
    std::string exedir = MakeTempDir("tavro-opt-exe");
    run.program = CopyProgram(exedir);
    run.dir = MakeTempDir("tavro-opt-run");
    run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir("tavro-home")};
    std::string iwad = run.dir + "/fixture.wad";
    minimal_iwad(MODE_COMMERCIAL).write(iwad);
    run.args = {"-iwad", iwad, "-nosound"};
    run.args.insert(run.args.end(), c.args.begin(), c.args.end());
    run.term_after = "ST_Init: Init status bar.";
    run.term_delay = 1.0;
    program_result_t r = RunProgram(run);

    EXPECT_TRUE(r.sent_term) << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    std::vector<std::string> lines = {"IWAD found: " + iwad, "Built on Dec 27 2021"};
    if (c.printed)
      lines.push_back(c.printed);
    lines.insert(lines.end(), {"default file: " + exedir + "/tavro.cfg\n", "\nexiting.\n"});
    std::string missing;
    EXPECT_TRUE(InOrder(r.output, lines, &missing))
        << "missing or out of order: \"" << missing << "\" in:\n" << r.output;
    EXPECT_FALSE(r.has("betagrph")) << r.output;
    EXPECT_FALSE(r.has(" adding ") && r.output.find(" adding ", r.find(" adding ") + 1) != std::string::npos)
        << "one data file only:\n" << r.output;
    struct stat st;
    EXPECT_EQ(stat((run.dir + "/c:/vorndata").c_str(), &st) == 0, c.printed != nullptr);
  }
}

// Started by bare name, the program's directory is the working directory.
TEST(TavroStartup, BareNameUsesTheWorkingDirectory)
{
  program_run_t run;
  run.dir = MakeTempDir("tavro-bare");
  CopyProgram(run.dir);
  run.program = ProgramName();      // relative: found in the working directory
  run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir("tavro-home")};
  minimal_iwad(MODE_COMMERCIAL).write(run.dir + "/freevorn1.wad");
  run.args = {"-nosound"};
  run.term_after = "ST_Init: Init status bar.";
  run.term_delay = 1.0;
  program_result_t r = RunProgram(run);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_TRUE(r.has("IWAD found: ./freevorn1.wad\n")) << r.output;
  EXPECT_TRUE(r.has("default file: " + run.dir + "/tavro.cfg\n")) << r.output;
  struct stat st;
  EXPECT_EQ(stat((run.dir + "/tavro.cfg").c_str(), &st), 0) << "settings written beside it";
}
