// Tavro's program and savegame directories: the first argument less its
// file name (the working directory for a bare name), and "-save" kept with
// plain slashes.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <d_exedir.h>
#include <d_iwad.h>
#include <m_argv.h>
#include "program_run.h"
#include <vornstat.h>

namespace {

std::string Cwd()
{
  char buf[4096];
  return getcwd(buf, sizeof buf) ? buf : "";
}

std::string DirOf(const char *argv0)
{
  char *s = D_ExeDirOf(argv0);
  std::string r = s;
  free(s);
  return r;
}

// Runs in dir, and back where it was after.
struct InDir {
  std::string old = Cwd();
  explicit InDir(const std::string &dir) { EXPECT_EQ(chdir(dir.c_str()), 0) << dir; }
  ~InDir() { EXPECT_EQ(chdir(old.c_str()), 0); }
};

}  // namespace

TEST(TavroDirs, ProgramDirectoryFromTheFirstArgument)
{
  std::string cwd = Cwd();
  struct {
    const char *argv0;
    std::string dir;
  } cases[] = {
    {"tavro",                 cwd},
    {"",                      cwd},
    {nullptr,                 cwd},
    {"a/tavro",               "a"},     // a one-letter directory is one
    {"/tavro",                "/"},     // the root stays the root
    {"/usr/games/tavro",      "/usr/games"},
    {"./tavro",               "."},
    {"games\\tavro.exe",      "games"},
    {"c:\\games\\tavro.exe",  "c:\\games"},
    {"mixed\\dir/tavro",      "mixed\\dir"},
    {"dir/",                  "dir"},
  };
  for (auto &c : cases)
    EXPECT_EQ(DirOf(c.argv0), c.dir) << (c.argv0 ? c.argv0 : "(none)");
}

TEST(TavroDirs, WorkingDirectoryLongOrGone)
{
  // deeper than any fixed buffer of 1024 bytes
  std::string deep = MakeTempDir("tavro-deep");
  for (int i = 0; i < 12; i++) {
    deep += "/" + std::string(120, 'd');
    ASSERT_EQ(mkdir(deep.c_str(), 0755), 0);
  }
  {
    InDir in(deep);
    EXPECT_EQ(DirOf("tavro"), Cwd());
    EXPECT_GT(DirOf("tavro").size(), 1440u);
  }
  // a working directory that is gone: "." still names it
  std::string gone = MakeTempDir("tavro-gone") + "/here";
  ASSERT_EQ(mkdir(gone.c_str(), 0755), 0);
  {
    InDir in(gone);
    ASSERT_EQ(rmdir(gone.c_str()), 0);
    EXPECT_EQ(DirOf("tavro"), ".");
  }
}

TEST(TavroDirs, SaveDirectoryIsKeptWithPlainSlashes)
{
  std::string dir = MakeTempDir("tavro-save");
  ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
  std::string trailing = dir + "/sub/", doubled = dir + "//sub//", missing = dir + "/none";
  struct {
    std::vector<const char *> args;
    std::string saved;
    bool complaint;
  } cases[] = {
    {{"tavro"},                              ".",            false},
    {{"tavro", "-save", trailing.c_str()},   dir + "/sub",   false},
    {{"tavro", "-save", doubled.c_str()},    dir + "/sub",   false},
    {{"tavro", "-save", missing.c_str()},    ".",            true},
    {{"tavro", "-save"},                     ".",            false},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.saved);
    myargc = (int)c.args.size();
    myargv = const_cast<char **>(c.args.data());
    testing::internal::CaptureStdout();
    D_ChooseSaveDir();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::string(basesavegame), c.saved);
    EXPECT_EQ(out.find("Error: -save path does not exist, using current dir") != std::string::npos,
              c.complaint) << out;
  }
}
