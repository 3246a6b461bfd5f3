// The mkwad command writes each standard fixture by name.
#include <gtest/gtest.h>
#include <unistd.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <string>

#include "vornfix.h"

using namespace vornfix;

// A file that can't be opened gives empty bytes, which a caller can't tell from an empty file.
static Bytes slurp(const std::string &path)
{
  Bytes b;
  FILE *f = fopen(path.c_str(), "rb");
  if (!f)
    return b;
  // An int keeps a data byte of 0xff distinct from EOF.
  int c;
  while ((c = fgetc(f)) != EOF)
    b.push_back((uint8_t)c);
  fclose(f);
  return b;
}

// The shell splits args into words, so several arguments fit in one string. The result is the exit
// code, or -1 if the command did not exit normally.
static int run(const std::string &args)
{
  int st = system((std::string(VORN_MKWAD_PATH) + " " + args + " >/dev/null 2>&1").c_str());
  return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

TEST(Mkwad, WritesEachFixture)
{
  struct { const char *args; WadKind kind; const char *must_have; } cases[] = {
    {"minimal-iwad", IWAD, "MAP32"},
    {"minimal-iwad-shareware", IWAD, "E1M9"},
    {"minimal-iwad-retail", IWAD, "E4M9"},
    {"room", PWAD, "MAP01"},
    {"--map E1M1 door", PWAD, "E1M1"},
    {"bench100", PWAD, "BLOCKMAP"},
    {"textures", PWAD, "TEXTURE1"},
  };
  std::string out = testing::TempDir() + "mkwad_fixture_" + std::to_string(getpid()) + ".wad";
  for (auto &c : cases) {
    // The cases share one output path, so a failed run must stop the test: the file of the case
    // before would be read instead.
    ASSERT_EQ(run(std::string(c.args) + " " + out), 0) << c.args;
    Wad w = read_wad(slurp(out));
    EXPECT_EQ(w.kind, c.kind) << c.args;
    EXPECT_GE(w.find(c.must_have), 0) << c.args;
  }
  remove(out.c_str());
}

TEST(Mkwad, HelpAndBadUse)
{
  // Code 2 is for a wrong command line, 1 for a file that can't be written.
  struct { const char *args; int code; } cases[] = {
    {"--help", 0},
    {"", 2},
    {"no-such-fixture /dev/null", 2},
    {"room /nonexistent-dir/x.wad", 1},
  };
  for (auto &c : cases)
    EXPECT_EQ(run(c.args), c.code) << c.args;
}
