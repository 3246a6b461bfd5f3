// ReTALV's data files: the 98 built-in lumps that start every directory,
// its end screen last, their source, and the PWAD of them that -dumplumps
// writes.
#include <gtest/gtest.h>

#include <string.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <w_wad.h>
#include <z_zone.h>
#include "program_run.h"
#include "vornfix.h"
#include "test_files.h"

using namespace vornfix;

namespace {

// The shared list in its order without the QEL line's own rows (the helper
// dog's sprites and sounds, the old plasma balls, the dog overlay, the
// general and compatibility titles, the credit text), the end screen last.
const char *const talv_predefs[] = {
  "M_HORSEN", "M_VERSEN", "STBR123", "STBR124", "STBR125", "STBR126", "STBR127", "DIG0", "DIG1",
  "DIG2", "DIG3", "DIG4", "DIG5", "DIG6", "DIG7", "DIG8", "DIG9", "DIGA", "DIGB", "DIGC", "DIGD",
  "DIGE", "DIGF", "DIGG", "DIGH", "DIGI", "DIGJ", "DIGK", "DIGL", "DIGM", "DIGN", "DIGO", "DIGP",
  "DIGQ", "DIGR", "DIGS", "DIGT", "DIGU", "DIGV", "DIGW", "DIGX", "DIGY", "DIGZ", "DIG45", "DIG47",
  "DIG58", "DIG91", "DIG93", "STKEYS6", "STKEYS7", "STKEYS8", "BOXUL", "BOXUC", "BOXUR", "BOXCL",
  "BOXCC", "BOXCR", "BOXLL", "BOXLC", "BOXLR", "STTMINUS", "WIMINUS", "M_NMARE", "STBAR",
  "DSGETPOW", "S_START", "ZUL1A0", "S_END", "SWITCHES", "ANIMATED", "M_SETUP", "M_KEYBND",
  "M_AUTO", "M_CHAT", "M_ENEM", "M_STAT", "M_WEAP", "M_MESS", "M_COLORS", "M_PALNO", "C_START",
  "WATERMAP", "C_END", "STCFN096", "M_BUTT1", "M_BUTT2", "CRBRICK", "CRTAN", "CRGRAY", "CRGREEN",
  "CRBROWN", "CRGOLD", "CRRED", "CRBLUE", "CRBLUE2", "CRORANGE", "CRYELLOW", "ENDTALV",
};

int32_t Le32(const std::string &b, size_t at)
{
  return (int32_t)((uint32_t)(unsigned char)b[at] | (uint32_t)(unsigned char)b[at + 1] << 8 |
                   (uint32_t)(unsigned char)b[at + 2] << 16 | (uint32_t)(unsigned char)b[at + 3] << 24);
}

// A pattern for the death-test matcher that matches text as it stands.
std::string Literal(const std::string &text)
{
  std::string out;
  for (char c : text) {
    if (strchr(".[]{}()\\*+?^$|", c))
      out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

TEST(RetalvWad, NinetyEightBuiltInLumpsEndWithTheEndScreen)
{
  ASSERT_EQ(sizeof talv_predefs / sizeof *talv_predefs, 98u);
  ASSERT_EQ(num_predefined_lumps, 98);
  for (int i = 0; i < 98; i++)
    EXPECT_EQ(std::string(predefined_lumps[i].name, strnlen(predefined_lumps[i].name, 8)), talv_predefs[i])
        << "row " << i;
  EXPECT_EQ(predefined_lumps[97].size, 4000);

  W_InitMultipleFiles(nullptr);
  EXPECT_EQ(numlumps, 98);
  int end = W_CheckNumForName("ENDTALV");
  ASSERT_GE(end, 0);
  EXPECT_EQ(W_LumpLength(end), 4000);
  // every built-in lump says so; the namespace brackets are made anew
  for (int i = 0; i < numlumps; i++) {
    if (strncmp(lumpinfo[i].name, "S_", 2) && strncmp(lumpinfo[i].name, "C_", 2)) {
      EXPECT_EQ(lumpinfo[i].source, 3) << i;
    }
  }
  for (const char *gone : {"DOGOVRLY", "M_GENERL", "M_COMPAT", "QELTEXT", "DSDGSIT", "PLS1A0"})
    EXPECT_EQ(W_CheckNumForName(gone), -1) << gone;
  EXPECT_EQ(W_CheckNumForName("DOGSA1", ns_sprites), -1);
}

// A data file's own end screen takes the place of the built-in one.
TEST(RetalvWad, AFileReplacesTheEndScreen)
{
  std::string dir = MakeTempDir("retalv-endtalv");
  Wad w;
  w.add("ENDTALV", Bytes(4000, 7));
  w.write(dir + "/end.wad");
  std::string name = dir + "/end.wad";
  char *files[] = {name.data(), nullptr};
  int sources[] = {1};
  testing::internal::CaptureStdout();
  W_InitMultipleFiles(files, sources);
  testing::internal::GetCapturedStdout();
  int lump = W_CheckNumForName("ENDTALV");
  ASSERT_GE(lump, 0);
  EXPECT_EQ(lumpinfo[lump].source, 1);
  const unsigned char *data = (const unsigned char *)W_CacheLumpNum(lump, PU_STATIC);
  EXPECT_EQ(data[0], 7);
  EXPECT_EQ(data[3999], 7);
}

// -dumplumps: a PWAD of the 98 lumps whose data starts at 12 + 98 * 16, in
// place of whatever the file held (a longer old file is cut to it), then
// the exit message; no settings are written, as none were read.
TEST(RetalvWad, DumpLumpsWritesTheBuiltInLumps)
{
  program_run_t run;
  run.dir = MakeTempDir("retalv-dump");
  std::string exedir = MakeTempDir("retalv-dump-exe");
  run.program = CopyProgram(exedir);
  run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir("retalv-home")};
  minimal_iwad(MODE_COMMERCIAL).write(run.dir + "/fixture.wad");
  std::ofstream(run.dir + "/lumps.wad", std::ios::binary) << std::string(1 << 20, 'x');
  run.args = {"-iwad", run.dir + "/fixture.wad", "-nosound", "-dumplumps", "lumps"};
  program_result_t r = RunProgram(run);

  EXPECT_FALSE(r.timed_out) << r.output;
  EXPECT_EQ(r.status, 255) << r.output;
  EXPECT_TRUE(r.has("Predefined lumps wad, lumps written, exiting\n")) << r.output;
  EXPECT_FALSE(r.has("M_LoadDefaults")) << r.output;
  struct stat st;
  EXPECT_NE(stat((exedir + "/retalv.cfg").c_str(), &st), 0) << "no settings were read, none written";

  std::string wad = ReadText(run.dir + "/lumps.wad");
  ASSERT_GE(wad.size(), 1580u);
  EXPECT_EQ(wad.substr(0, 4), "PWAD");
  EXPECT_EQ(Le32(wad, 4), 98);
  EXPECT_EQ(Le32(wad, 8), 12);
  EXPECT_EQ(Le32(wad, 12), 1580);
  size_t total = 1580;
  for (int i = 0; i < 98; i++) {
    size_t entry = 12 + 16 * i;
    EXPECT_EQ(Le32(wad, entry), (int32_t)total) << i;
    EXPECT_EQ(std::string(wad.data() + entry + 8, strnlen(wad.data() + entry + 8, 8)), talv_predefs[i]) << i;
    total += Le32(wad, entry + 4);
  }
  EXPECT_EQ(Le32(wad, 12 + 16 * 97 + 4), 4000);
  EXPECT_EQ(wad.size(), total) << "nothing of the old file is left behind the data";
}

// Without an IWAD the program ends before any data file is open: the quit
// routine runs and shows the message, no end screen keeps it waiting.
TEST(RetalvWad, NoEndScreenBeforeTheDataFilesOpen)
{
  program_run_t run;
  run.dir = MakeTempDir("retalv-noiwad");
  run.program = CopyProgram(MakeTempDir("retalv-noiwad-exe"));
  run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir("retalv-home")};
  run.args = {"-iwad", run.dir + "/missing.wad"};
  run.timeout = 15;
  program_result_t r = RunProgram(run);
  EXPECT_FALSE(r.timed_out) << r.output;
  EXPECT_EQ(r.status, 255) << r.output;
  size_t at = r.find("IWAD not found");
  ASSERT_NE(at, std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("IWAD not found", at + 1), std::string::npos) << "the message once:\n" << r.output;
}

// A data file is opened by the name start-up stored, as it stands: no
// extension is added, no slash rewritten, no ".lmp" tried; only a missing
// demo name ending in ".lmp" is passed over (the demo may be a lump).
TEST(RetalvWad, FilesOpenByTheNameAsStored)
{
  std::string dir = MakeTempDir("retalv-addfile");
  Wad one;
  one.add("ONELUMP", Bytes(8, 1));
  one.write(dir + "/one.wad");
  one.write(dir + "/back\\slash.wad");   // a backslash is part of the name here
  std::ofstream(dir + "/story.txt", std::ios::binary) << "twelve bytes";
  std::ofstream(dir + "/plain.lmp", std::ios::binary) << "demo";
  mkdir((dir + "/sub").c_str(), 0755);
  one.write(dir + "/sub/two.wad");

  struct {
    const char *name;    // under dir
    const char *lump;    // the lump added, or null when nothing is
    int size;
  } cases[] = {
    {"/one.wad",          "ONELUMP", 8},
    {"/back\\slash.wad",  "ONELUMP", 8},
    {"/story.txt",        "STORY",   12},
    {"/plain.lmp",        "PLAIN",   4},
    {"/sub//two.wad",     "ONELUMP", 8},   // a run of slashes is a path as it stands
    {"/missing.lmp",      nullptr,   0},
    {"/MISSING.LMP",      nullptr,   0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = dir + c.name;
    char *files[] = {name.data(), nullptr};
    int sources[] = {2};
    testing::internal::CaptureStdout();
    W_InitMultipleFiles(files, sources);
    std::string out = testing::internal::GetCapturedStdout();
    if (!c.lump) {
      EXPECT_EQ(numlumps, 98);
      EXPECT_EQ(out, "");
      continue;
    }
    EXPECT_EQ(out, " adding " + name + "\n");
    int lump = W_CheckNumForName(c.lump);
    ASSERT_GE(lump, 0);
    EXPECT_EQ(W_LumpLength(lump), c.size);
    EXPECT_EQ(lumpinfo[lump].source, 2);
  }
}

// A name that opens nothing is fatal with the name as given, even where
// the name with ".lmp" or ".wad" is a file; a file that is no data file is
// refused as the shared loader refuses it.
TEST(RetalvWad, NamesThatOpenNoDataFileAreFatal)
{
  std::string dir = MakeTempDir("retalv-addfile-bad");
  std::ofstream(dir + "/demo.lmp", std::ios::binary) << "demo";
  Wad one;
  one.add("ONELUMP", Bytes(8, 1));
  one.write(dir + "/one.wad");
  std::ofstream(dir + "/short.wad", std::ios::binary) << "PWAD";
  std::ofstream(dir + "/other.wad", std::ios::binary) << std::string(12, 'x');
  mkdir((dir + "/folder.wad").c_str(), 0755);

  struct {
    const char *name;
    std::string message;
  } cases[] = {
    {"/demo",       "Error: couldn't open " + dir + "/demo\n"},
    {"/one",        "Error: couldn't open " + dir + "/one\n"},
    {"/none.wad",   "Error: couldn't open " + dir + "/none.wad\n"},
    {"/short.wad",  "Wad file " + dir + "/short.wad is too short for its header"},
    {"/other.wad",  "Wad file " + dir + "/other.wad doesn't have IWAD or PWAD id"},
    {"/folder.wad", "W_AddFile: " + dir + "/folder.wad is not a regular file"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    std::string name = dir + c.name;
    auto add = [&] {
      char *files[] = {name.data(), nullptr};
      W_InitMultipleFiles(files);
      fprintf(stderr, "opened\n");
      exit(0);
    };
    EXPECT_EXIT(add(), testing::ExitedWithCode(255), Literal(c.message));
  }
}

// Backslashes become slashes and one trailing separator goes; runs of
// slashes stay, and a lone separator is the root.
TEST(RetalvWad, SlashesKeepTheirRuns)
{
  struct {
    const char *in, *out;
  } cases[] = {
    {"",                ""},
    {"dir",             "dir"},
    {"dir/",            "dir"},
    {"dir\\",           "dir"},
    {"dir//",           "dir/"},
    {"a\\b\\c.wad",     "a/b/c.wad"},
    {"a//b",            "a//b"},
    {"c:\\vorndata\\",  "c:/vorndata"},
    {"\\\\host\\share", "//host/share"},
    {"/",               "/"},
    {"\\",              "/"},
  };
  for (const auto &c : cases) {
    std::string s = c.in;
    NormalizeSlashes(s.data());
    EXPECT_STREQ(s.c_str(), c.out) << '"' << c.in << '"';
  }
  NormalizeSlashes(nullptr);   // nothing to do, nothing touched
}
