// ReTALV's start-up and exit: its program directory, the 256-entry file
// lists, "-file" up to the first option word, response files of up to 1000
// words, the title loop, and runs of the program that end in order with
// retalv.cfg written beside it.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <d_exedir.h>
#include <d_main.h>
#include <d_player.h>
#include <d_title.h>
#include <g_game.h>
#include <m_argv.h>
#include <vornstat.h>
#include <w_wad.h>
#include <z_zone.h>
#include "program_run.h"
#include "vornfix.h"
#include "test_files.h"

using namespace vornfix;

namespace {

std::string WorkingDir()
{
  char buf[4096];
  return getcwd(buf, sizeof buf) ? buf : ".";
}

int Settings(const std::string &cfg)
{
  int n = 0;
  for (size_t at = 0; at < cfg.size();) {
    if (isalpha((unsigned char)cfg[at]))
      n++;
    size_t end = cfg.find('\n', at);
    if (end == std::string::npos)
      break;
    at = end + 1;
  }
  return n;
}

struct Args {
  std::vector<std::string> words;
  std::vector<char *> argv;
  void Set(std::vector<std::string> w)
  {
    words = std::move(w);
    argv.clear();
    for (auto &s : words)
      argv.push_back(s.data());
    argv.push_back(nullptr);
    myargc = (int)words.size();
    myargv = argv.data();
  }
};

}  // namespace

TEST(RetalvStartup, ProgramDirectoryOfTheFirstArgument)
{
  std::string cwd = WorkingDir();
  struct {
    const char *argv0;
    std::string dir;
  } cases[] = {
    {"/usr/games/retalv", "/usr/games"},
    {"ab/retalv", "ab"},
    {"C:\\games\\retalv.exe", "C:\\games"},
    {"a/b\\retalv", "a/b"},
    // shorter than two characters: the working directory
    {"a/retalv", cwd},
    {"./retalv", cwd},
    {"/retalv", cwd},
    {"retalv", cwd},          // no separator: nothing before the name is walked
    {"", cwd},
    {nullptr, cwd},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.argv0 ? c.argv0 : "(none)");
    char *dir = D_ExeDirOf(c.argv0);
    EXPECT_EQ(std::string(dir), c.dir);
    free(dir);
  }
}

// The 256th file is taken; the 257th is refused by name of the limit.
TEST(RetalvStartup, AtMost256DataFiles)
{
  auto add = [] {
    for (int i = 0; i < 256; i++)
      D_AddFile("x", 1);
    fprintf(stderr, "256 taken\n");
    D_AddFile("x", 1);
  };
  EXPECT_EXIT(add(), testing::ExitedWithCode(255), "256 taken\n(.|\n)*Error: Number of WAD files exceeds limit of 256");
}

// With all 256 entries used there is no null entry of a file of their own:
// the directory is built from the count, every file with its source.
TEST(RetalvStartup, AllFilesOfAFullListAreOpened)
{
  std::string dir = MakeTempDir("retalv-256");
  auto open_all = [&] {
        Wad w;
        w.add("ONE", Bytes(4, 1));
        for (int i = 0; i < 256; i++) {
          std::string name = dir + "/f" + std::to_string(i) + (i == 0 ? ".wad" : ".lmp");
          if (i == 0)
            w.write(name);
          else
            std::ofstream(name, std::ios::binary) << "lump";
          D_AddFile(name.c_str(), i == 0 ? 0 : i == 255 ? 2 : 1);
        }
        testing::internal::CaptureStdout();
        D_OpenWadFiles();
        testing::internal::GetCapturedStdout();
        int one = W_CheckNumForName("ONE"), first = W_CheckNumForName("F1"), last = W_CheckNumForName("F255");
        bool ok = numlumps == num_predefined_lumps + 256 && one >= 0 && first >= 0 && last >= 0 &&
                  lumpinfo[one].source == 0 && lumpinfo[first].source == 1 && lumpinfo[last].source == 2 &&
                  lumpinfo[0].source == 3;
        fprintf(stderr, ok ? "all opened\n" : "wrong directory\n");
        exit(ok ? 0 : 1);
  };
  EXPECT_EXIT(open_all(), testing::ExitedWithCode(0), "all opened");
}

TEST(RetalvStartup, FileOptionTakesWordsUpToTheFirstOption)
{
  struct {
    std::vector<std::string> args;
    std::vector<std::string> files;
    bool modified;
  } cases[] = {
    {{"retalv", "-file", "a", "-nomonsters", "b"}, {"a.wad"}, true},
    {{"retalv", "-file", "a.pk", "b", "-file", "c"}, {"a.pk", "b.wad"}, true},
    {{"retalv", "-file"}, {}, true},
    {{"retalv", "-file", "-file", "a"}, {}, true},
    {{"retalv", "a", "b"}, {}, false},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.args[1]);
    auto add = [&] {
          Args a;
          a.Set(c.args);
          modifiedgame = false;
          D_AddPwadFiles();
          bool ok = modifiedgame == c.modified;
          size_t i = 0;
          for (; i < c.files.size(); i++)
            ok = ok && wadfiles[i] && c.files[i] == wadfiles[i];
          ok = ok && !wadfiles[i];
          exit(ok ? 0 : 1);
    };
    EXPECT_EXIT(add(), testing::ExitedWithCode(0), "");
  }
}

// The expanded list holds up to 1000 entries: the program name, the words
// of the file and the arguments after the "@" argument.
TEST(RetalvStartup, ResponseFileOfUpTo1000Entries)
{
  std::string dir = MakeTempDir("retalv-rsp");
  auto Words = [](int n) {
    std::string text;
    for (int i = 0; i < n; i++)
      text += "-w" + std::to_string(i) + (i % 7 ? " " : "\n");
    return text;
  };
  std::string fits = dir + "/fits.rsp", over = dir + "/over.rsp";
  std::ofstream(fits) << Words(998);   // + program name + one after = 1000
  std::ofstream(over) << Words(999);   // + program name + one after = 1001

  Args a;
  a.Set({"retalv", "@" + fits, "-last"});
  testing::internal::CaptureStdout();
  FindResponseFile();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(myargc, 1000);
  EXPECT_STREQ(myargv[1], "-w0");
  EXPECT_STREQ(myargv[998], "-w997");
  EXPECT_STREQ(myargv[999], "-last");
  EXPECT_EQ(myargv[1000], nullptr);
  EXPECT_EQ(M_CheckParm("-w500"), 501);

  a.Set({"retalv", "@" + over, "-last"});
  EXPECT_EXIT(FindResponseFile(), testing::ExitedWithCode(255),
              "Response file " + over + " has too many arguments: at most 999");
  a.Set({"retalv", "@" + dir + "/none.rsp"});
  EXPECT_EXIT(FindResponseFile(), testing::ExitedWithCode(255), "No such response file!");
  myargc = 0;
  myargv = nullptr;
}

// The title loop by edition: pages with their tics and demos in turn,
// seven steps in the retail edition and six in the others.
TEST(RetalvStartup, TitleLoopByEdition)
{
  struct step_t {
    const char *page;   // a page, or null for a demo
    int tics;           // the page's tics
    const char *demo;
  };
  struct {
    GameMode_t mode;
    std::vector<step_t> steps;
  } cases[] = {
    {commercial, {{"TITLEPIC", 385}, {nullptr, 0, "demo1"}, {"CREDIT", 200}, {nullptr, 0, "demo2"},
                  {"TITLEPIC", 385}, {nullptr, 0, "demo3"}, {"TITLEPIC", 385}}},
    {retail, {{"TITLEPIC", 170}, {nullptr, 0, "demo1"}, {"CREDIT", 200}, {nullptr, 0, "demo2"},
              {"CREDIT", 200}, {nullptr, 0, "demo3"}, {nullptr, 0, "demo4"}, {"TITLEPIC", 170}}},
    {registered, {{"TITLEPIC", 170}, {nullptr, 0, "demo1"}, {"CREDIT", 200}, {nullptr, 0, "demo2"},
                  {"HELP2", 200}, {nullptr, 0, "demo3"}, {"TITLEPIC", 170}}},
    {shareware, {{"TITLEPIC", 170}, {nullptr, 0, "demo1"}, {"CREDIT", 200}, {nullptr, 0, "demo2"},
                 {"HELP2", 200}, {nullptr, 0, "demo3"}, {"TITLEPIC", 170}}},
  };
  nosfxparm = nomusicparm = true;
  for (auto &c : cases) {
    SCOPED_TRACE(c.mode);
    gamemode = c.mode;
    D_StartTitle();
    for (size_t i = 0; i < c.steps.size(); i++) {
      SCOPED_TRACE(i);
      const step_t &s = c.steps[i];
      gamestate = GS_LEVEL;
      pagename = nullptr;
      pagetic = -5;
      defdemoname[0] = 0;
      paused = 1;
      usergame = true;
      D_DoAdvanceDemo();
      EXPECT_EQ(paused, 0);
      EXPECT_FALSE(usergame);
      EXPECT_FALSE(advancedemo);
      if (s.page) {
        EXPECT_STREQ(pagename, s.page);
        EXPECT_EQ(pagetic, s.tics);
        EXPECT_EQ(gamestate, GS_DEMOSCREEN);
        EXPECT_EQ(gameaction, ga_nothing);
      } else {
        EXPECT_STREQ(defdemoname, s.demo);
        EXPECT_EQ(gameaction, ga_playdemo);
        EXPECT_EQ(gamestate, GS_LEVEL);
        EXPECT_EQ(pagetic, -5);
      }
    }
  }
}

// The page timer runs out also while a single demo plays.
TEST(RetalvStartup, PageTimerRunsOutDuringASingleDemo)
{
  singledemo = true;
  advancedemo = false;
  pagetic = 1;
  D_PageTicker();       // 0: not yet
  EXPECT_FALSE(advancedemo);
  D_PageTicker();       // -1: the page is done
  EXPECT_TRUE(advancedemo);
}

// End to end: a copy of the program in a directory of its own, closed by a
// window close; the shared start-up lines with the program's own file, no
// exit banner, status 0 and the settings written beside the program.
TEST(RetalvStartup, RunsAndExitsInOrder)
{
  struct {
    const char *what;
    bool bare;                  // started by bare name from its directory
    std::vector<std::string> extra;
    std::vector<std::string> printed;
    std::vector<std::string> absent;
  } cases[] = {
    {"named", false, {}, {}, {}},
    {"bare name", true, {}, {}, {}},
    {"-file up to the first option", false, {"-file", "one.wad", "-nomonsters", "two.wad"},
     {" adding one.wad\n"}, {"two.wad"}},
    {"a missing demo is a lump", false, {"-timedemo", "nodemo", "-nodraw"},
     {"Playing demo nodemo.lmp\n", "G_DoPlayDemo: demo NODEMO not found"}, {" adding nodemo"}},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    program_run_t run;
    run.dir = MakeTempDir("retalv-run");
    std::string exedir;
    if (c.bare) {
      CopyProgram(run.dir);
      run.program = ProgramName();
      exedir = run.dir;
    } else {
      exedir = MakeTempDir("retalv-exe");
      run.program = CopyProgram(exedir);
    }
    run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir("retalv-home")};
    std::string iwad = run.dir + "/fixture.wad";
    minimal_iwad(MODE_COMMERCIAL).write(iwad);
    Wad one;
    one.add("ONELUMP", Bytes(8, 0));
    one.write(run.dir + "/one.wad");
    one.write(run.dir + "/two.wad");
    run.args = {"-iwad", iwad, "-nosound"};
    run.args.insert(run.args.end(), c.extra.begin(), c.extra.end());
    bool fatal = !c.printed.empty() && c.printed.back().find("not found") != std::string::npos;
    // the end screen follows the settings: close it too
    run.term_again_after_file = exedir + "/retalv.cfg";
    run.term_delay = 1.0;
    if (!fatal)
      run.term_after = "ST_Init: Init status bar.";
    program_result_t r = RunProgram(run);

    EXPECT_FALSE(r.timed_out) << r.output;
    EXPECT_EQ(r.status, fatal ? 255 : 0) << r.output;
    std::vector<std::string> lines = {"IWAD found: " + iwad, "Built on Dec 31 2026",
                                      "M_LoadDefaults: Load system defaults.\n"
                                      "default file: " + exedir + "/retalv.cfg\n",
                                      "W_Init: Init WADfiles.", "ST_Init: Init status bar."};
    for (auto &p : c.printed)
      EXPECT_TRUE(r.has(p)) << p << " not in:\n" << r.output;
    std::string missing;
    EXPECT_TRUE(InOrder(r.output, lines, &missing))
        << "missing or out of order: \"" << missing << "\" in:\n" << r.output;
    for (auto &a : c.absent)
      EXPECT_FALSE(r.has(a)) << a << " in:\n" << r.output;
    EXPECT_FALSE(r.has("exiting")) << r.output;
    EXPECT_FALSE(r.has("Press any key")) << r.output;
    if (fatal) {
      // the message once, from the quit routine
      size_t at = r.find("G_DoPlayDemo: demo NODEMO not found");
      EXPECT_EQ(r.output.find("G_DoPlayDemo: demo NODEMO not found", at + 1), std::string::npos) << r.output;
    }
    EXPECT_EQ(Settings(ReadText(exedir + "/retalv.cfg")), 179) << "settings written beside the program";
  }
}

// "-cdrom" as a user sees it: the CD-ROM line before the settings, the
// directory c:/vorndata made where it can be (here below a "c:" folder of
// the working directory; without one nothing is made and the run goes on),
// savegames named there, and the settings still read and written beside
// the program. "-save" names the savegame folder with its slashes made
// plain; "-cdrom" takes the place of both.
TEST(RetalvStartup, CdromAndSaveNameWhereGamesAreKept)
{
  struct {
    const char *what;
    bool drive;                      // the working directory has a "c:" folder
    std::vector<std::string> extra;  // after the IWAD; "@" stands for the run's directory
    std::string savefile;            // "@" likewise
  } cases[] = {
    {"-cdrom with a drive folder", true, {"-cdrom"}, "c:/vorndata/retalv_sav3.dsg"},
    {"-cdrom without one", false, {"-cdrom"}, "c:/vorndata/retalv_sav3.dsg"},
    {"-cdrom over -save", true, {"-save", "@/saves", "-cdrom"}, "c:/vorndata/retalv_sav3.dsg"},
    {"-save with a trailing slash", false, {"-save", "@/saves/"}, "@/saves/retalv_sav3.dsg"},
    {"no option", false, {}, "./retalv_sav3.dsg"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    program_run_t run;
    run.dir = MakeTempDir("retalv-cdrom");
    std::string exedir = MakeTempDir("retalv-cdrom-exe");
    run.program = CopyProgram(exedir);
    run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir("retalv-home")};
    auto here = [&](std::string s) {
      if (s[0] == '@')
        s = run.dir + s.substr(1);
      return s;
    };
    std::string iwad = run.dir + "/fixture.wad";
    minimal_iwad(MODE_COMMERCIAL).write(iwad);
    if (c.drive)
      mkdir((run.dir + "/c:").c_str(), 0755);
    mkdir((run.dir + "/saves").c_str(), 0755);
    run.args = {"-iwad", iwad, "-nosound", "-nodraw"};
    for (auto &e : c.extra)
      run.args.push_back(here(e));
    run.args.insert(run.args.end(), {"-loadgame", "3"});
    run.term_after = "Could not read savegame";
    run.term_again_after_file = exedir + "/retalv.cfg";
    run.term_delay = 1.0;
    program_result_t r = RunProgram(run);

    EXPECT_FALSE(r.timed_out) << r.output;
    EXPECT_EQ(r.status, 0) << r.output;
    bool cdrom = c.savefile.rfind("c:", 0) == 0;
    std::vector<std::string> lines = {"Built on",
                                      "M_LoadDefaults: Load system defaults.\n"
                                      "default file: " + exedir + "/retalv.cfg\n",
                                      "Could not read savegame " + here(c.savefile) + ": No such file"};
    if (cdrom)
      lines.insert(lines.begin() + 1, "CD-ROM Version: default.cfg from c:\\vorndata\n");
    else
      EXPECT_FALSE(r.has("CD-ROM")) << r.output;
    std::string missing;
    EXPECT_TRUE(InOrder(r.output, lines, &missing))
        << "missing or out of order: \"" << missing << "\" in:\n" << r.output;
    struct stat st;
    EXPECT_EQ(stat((run.dir + "/c:/vorndata").c_str(), &st) == 0 && S_ISDIR(st.st_mode), cdrom && c.drive);
    EXPECT_NE(stat((run.dir + "/c:/vorndata/retalv.cfg").c_str(), &st), 0) << "the settings stay beside the program";
    EXPECT_EQ(Settings(ReadText(exedir + "/retalv.cfg")), 179);
  }
}
