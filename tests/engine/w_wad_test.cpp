// WAD directory: built-in lumps, overriding, namespaces, single-lump
// files, untrusted headers and directories, the lump cache, file names.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>
#include "test_files.h"

using vornfix::Bytes;
using vornfix::Wad;

namespace {

// A directory of its own under the test temporary directory.
std::string scratch_dir()
{
  // The counter separates tests within one process, and the process id separates test programs
  // running at the same time.
  static int serial;
  std::string dir = testing::TempDir() + "w_wad_test_" + std::to_string(getpid()) + "_" +
                    std::to_string(serial++);
  mkdir(dir.c_str(), 0700);
  return dir;
}

Bytes text(const char *s)
{
  // The terminating zero is left out, so a lump made from "b" is one byte long.
  return Bytes(s, s + strlen(s));
}

// Builds the directory from these files.
void init_files(const std::vector<std::string> &paths)
{
  // The list holds pointers into the strings of paths, which must stay alive and unchanged during
  // the call.
  std::vector<char *> names;
  for (const std::string &p : paths)
    names.push_back(const_cast<char *>(p.c_str()));
  // The list carries no count, so the null pointer marks its end.
  names.push_back(nullptr);
  W_InitMultipleFiles(names.data());
}

std::string lump_text(int lump)
{
  // A PU_CACHE block may be purged by a later allocation, so the text is copied at once. Lumps
  // have no terminating zero, hence the explicit length.
  const char *p = (const char *)W_CacheLumpNum(lump, PU_CACHE);
  return std::string(p, p + W_LumpLength(lump));
}

// The fixture gives each test a heap of its own and a scratch directory that is removed
// afterwards.
struct WadTest : testing::Test {
  std::string dir;
  void SetUp() override
  {
    Z_Close();   // a fresh heap from the next block on
    dir = scratch_dir();
  }
  void TearDown() override
  {
    // With an error_code, a failed removal is reported there instead of being thrown out of the
    // teardown.
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  // Writes the WAD into the scratch directory and returns its path, ready for init_files.
  std::string wad(const std::string &name, const Wad &w)
  {
    std::string path = dir + "/" + name;
    WriteBytes(path, w.bytes());
    return path;
  }
};

}

TEST_F(WadTest, BuiltInLumpsAreValid)
{
  // The indices below are fixed positions in this table, so the count is checked before they are
  // used.
  ASSERT_EQ(num_predefined_lumps, 176);
  // A size of -1 leaves the size unchecked.
  struct { int index; const char *name; int size; } fixed[] = {
    {0, "M_HORSEN", -1},
    {65, "STBAR", 13128},
    {66, "DSGETPOW", 7936},
    {67, "S_START", 0},
    {139, "S_END", 0},
    {143, "DSDGDTH", 21767},
    {146, "SWITCHES", 820},
    {147, "ANIMATED", 510},
    {156, "M_COLORS", 20010},
    {158, "C_START", 0},
    {159, "WATERMAP", 8704},
    {160, "C_END", 0},
    {175, "QELTEXT", 4662},
  };
  for (auto &f : fixed) {
    // A name of eight characters, such as M_HORSEN, fills its field without a terminating zero, so
    // the length is limited with strnlen.
    EXPECT_EQ(std::string(predefined_lumps[f.index].name, strnlen(predefined_lumps[f.index].name, 8)), f.name);
    if (f.size >= 0) {
      EXPECT_EQ(predefined_lumps[f.index].size, f.size) << f.name;
    }
  }
  for (int i = 164; i <= 174; i++)
    EXPECT_EQ(predefined_lumps[i].size, 256) << predefined_lumps[i].name;

  // Every lump that is not a table, a sound or a marker is a picture that
  // decodes within its bytes.
  for (int i = 0; i < num_predefined_lumps; i++) {
    const lumpinfo_t &l = predefined_lumps[i];
    std::string name(l.name, strnlen(l.name, 8));
    Bytes data((const uint8_t *)l.data, (const uint8_t *)l.data + l.size);
    if (!l.size || name == "SWITCHES" || name == "ANIMATED" || name == "WATERMAP" ||
        name.compare(0, 2, "CR") == 0)
      continue;
    if (name.compare(0, 2, "DS") == 0) {
      ASSERT_GT(l.size, 8) << name;
      EXPECT_EQ(vornfix::get16u(data, 0), 3u) << name;
      // The sample count leaves out the 8 header bytes: DSGETPOW with 7936 bytes holds 7928
      // samples.
      EXPECT_EQ(vornfix::get32(data, 4), l.size - 8) << name;
      continue;
    }
    EXPECT_NO_THROW(vornfix::read_picture(data)) << name;
  }
}

TEST_F(WadTest, BuiltInBracketsFormNamespaces)
{
  // With no files given, the directory holds only the built-in lumps.
  init_files({});
  // A lump between markers belongs to that namespace alone: DOGSA1 is found as a sprite but not as
  // a global lump, and STBAR the other way round.
  struct { const char *name; int ns; bool found; } cases[] = {
    {"DOGSA1", ns_sprites, true},
    {"DOGSA1", ns_global, false},
    {"PLS2E0", ns_sprites, true},
    {"WATERMAP", ns_colormaps, true},
    {"WATERMAP", ns_global, false},
    {"STBAR", ns_global, true},
    {"stbar", ns_global, true},   // names compare without case
    {"STBAR", ns_sprites, false},
    {"NOSUCH", ns_global, false},
  };
  for (auto &c : cases)
    EXPECT_EQ(W_CheckNumForName(c.name, c.ns) >= 0, c.found) << c.name << " in " << c.ns;

  // The brackets moved behind every unmarked lump, markers kept around them.
  int s_start = W_CheckNumForName("S_START");
  int s_end = W_CheckNumForName("S_END");
  ASSERT_GE(s_start, 0);
  EXPECT_EQ(s_end - s_start - 1, 71);   // ZUL1A0, 58 dog and 12 plasma frames
  EXPECT_GT(s_start, W_CheckNumForName("QELTEXT"));
  // Both brackets have one start and one end marker already, so the regrouping neither adds nor
  // drops a lump.
  EXPECT_EQ(numlumps, 176);
}

TEST_F(WadTest, LaterFilesOverrideEarlierOnes)
{
  Wad a, b;
  a.add("STBAR", text("from a")).add("ONLYA", text("a only")).add("BOTH", text("a"));
  b.add("BOTH", text("b"));
  // The order of the paths decides which BOTH wins, so b.wad must come last.
  init_files({wad("a.wad", a), wad("b.wad", b)});

  struct { const char *name; const char *want; } cases[] = {
    {"STBAR", "from a"},   // a file overrides a built-in lump
    {"BOTH", "b"},         // the later file wins
    {"ONLYA", "a only"},
  };
  for (auto &c : cases)
    EXPECT_EQ(lump_text(W_GetNumForName(c.name)), c.want) << c.name;
}

TEST_F(WadTest, MarkedLumpsMergeIntoOneBracketPerNamespace)
{
  Wad iwad, pwad;
  iwad.kind = vornfix::IWAD;
  // FLOOR1 exists once outside and once inside the markers. Both must survive, because the
  // namespace is part of the lookup.
  iwad.add("FLOOR1", text("global floor"))
      .marker("F_START").add("FLOOR1", text("iwad flat")).add("FLOOR2", text("f2")).marker("F_END")
      .add("AFTER", text("after"));
  // The FF_ markers are another spelling for the flats, and their lumps join the F_ bracket.
  pwad.marker("FF_START").add("FLOOR3", text("pwad flat")).marker("FF_END")
      .add("LAST", text("last"));
  init_files({wad("iwad.wad", iwad), wad("pwad.wad", pwad)});

  EXPECT_EQ(lump_text(W_CheckNumForName("FLOOR1", ns_global)), "global floor");
  EXPECT_EQ(lump_text(W_CheckNumForName("FLOOR1", ns_flats)), "iwad flat");
  EXPECT_EQ(W_CheckNumForName("FLOOR3", ns_global), -1);

  // F_START, the three flats in directory order, F_END: after all else.
  int start = W_CheckNumForName("F_START");
  // Lumps from both files end up in one bracket, with the flat of the later file after those of
  // the earlier one.
  const char *order[] = {"F_START", "FLOOR1", "FLOOR2", "FLOOR3", "F_END"};
  for (int i = 0; i < 5; i++)
    EXPECT_EQ(strncmp(lumpinfo[start + i].name, order[i], 8), 0) << i;
  EXPECT_GT(start, W_CheckNumForName("LAST"));
  EXPECT_EQ(W_CheckNumForName("FF_START"), -1);
  // Two markers and three flats take five places.
  EXPECT_EQ(start + 5, W_CheckNumForName("C_START"));   // the colormap bracket follows
}

TEST_F(WadTest, SingleFilesAndDemoNames)
{
  WriteBytes(dir + "/DEMO1.LMP", text("demo bytes"));
  WriteBytes(dir + "/notes.txt", text("some notes"));
  WriteBytes(dir + "/plain.lmp", text("plain"));
  // The missing .lmp is passed over and adds nothing, while a missing file without an extension
  // ends the program, as LookupAndFileErrors shows. "plain" has no extension, so both are tried.
  init_files({dir + "/DEMO1.LMP", dir + "/missing.lmp", dir + "/notes.txt", dir + "/plain"});

  EXPECT_EQ(lump_text(W_GetNumForName("DEMO1")), "demo bytes");
  EXPECT_EQ(lump_text(W_GetNumForName("NOTES")), "some notes");
  EXPECT_EQ(lump_text(W_GetNumForName("PLAIN")), "plain");   // ".lmp" tried after ".wad"
  EXPECT_EQ(W_CheckNumForName("MISSING"), -1);
  // 176 built-in lumps and the three files that exist.
  EXPECT_EQ(numlumps, 179);
}

TEST_F(WadTest, CacheReadsRetagsAndReloads)
{
  Wad w;
  w.add("DATA", text("0123456789")).marker("EMPTY");
  // The directory is built without any cached data, and DATA is read on the first request.
  init_files({wad("c.wad", w)});
  int lump = W_GetNumForName("DATA");

  void *p = W_CacheLumpNum(lump, PU_STATIC);
  EXPECT_EQ(memcmp(p, "0123456789", 10), 0);
  // Asking again with another tag returns the same block but changes its tag to PU_CACHE. That is
  // what lets the next line free it.
  EXPECT_EQ(W_CacheLumpNum(lump, PU_CACHE), p);   // cached: same block
  Z_FreeTags(PU_CACHE, PU_CACHE);
  // The purge must clear the slot: a stale pointer there would be handed out as cached data
  // instead of reading the lump again.
  EXPECT_EQ(lumpcache[lump], nullptr);              // purged: owner cleared
  p = W_CacheLumpNum(lump, PU_STATIC);
  EXPECT_EQ(memcmp(p, "0123456789", 10), 0);

  // A marker has no bytes to hold, so callers get a null pointer for it and must be ready for
  // that.
  EXPECT_EQ(W_CacheLumpNum(W_GetNumForName("EMPTY"), PU_STATIC), nullptr);

  char buf[256];
  // W_ReadLump takes no buffer size, so the length is checked against buf before the read.
  ASSERT_EQ(W_LumpLength(W_GetNumForName("CRRED")), 256);
  W_ReadLump(W_GetNumForName("CRRED"), buf);        // built-in data
  // The escapes are octal, so \10 and \11 are 8 and 9, and the ten bytes count from 0 to 9. memcmp
  // is needed because the first one is zero.
  EXPECT_EQ(memcmp(buf, "\0\1\2\3\4\5\6\7\10\11", 10), 0);
}

TEST(WadNames, HashFollowsTheFirstEightCharacters)
{
  // The first character counts three times, and the sum is doubled before each character from the
  // third on: "AB" gives 261 and "abc" gives 261 * 2 + 67 = 589, with letters taken in upper case.
  // Seven characters are doubled once more for the empty eighth place, and characters after the
  // eighth change nothing.
  struct { const char *name; unsigned want; } cases[] = {
    {"", 0},
    {"A", 65},
    {"AB", 3 * 65 + 66},
    {"abc", (3 * 65 + 66) * 2 + 67},
    {"ABCDEFG", ((((((3u * 65 + 66) * 2 + 67) * 2 + 68) * 2 + 69) * 2 + 70) * 2 + 71) * 2},
    {"ABCDEFGH", ((((((3u * 65 + 66) * 2 + 67) * 2 + 68) * 2 + 69) * 2 + 70) * 2 + 71) * 2 + 72},
    {"ABCDEFGHIJ", ((((((3u * 65 + 66) * 2 + 67) * 2 + 68) * 2 + 69) * 2 + 70) * 2 + 71) * 2 + 72},
  };
  for (auto &c : cases)
    EXPECT_EQ(W_LumpNameHash(c.name), c.want) << c.name;
}

TEST(WadNames, PathHelpers)
{
  // Runs of slashes shrink to one and a trailing slash goes, except when it is the whole path.
  struct { const char *in, *want; } slashes[] = {
    {"a\\b\\c", "a/b/c"}, {"a//b///c/", "a/b/c"}, {"dir/", "dir"}, {"/", "/"}, {"", ""},
  };
  for (auto &c : slashes) {
    char buf[64];
    // The helper edits the string in place, so it needs a writable copy.
    strcpy(buf, c.in);
    NormalizeSlashes(buf);
    EXPECT_STREQ(buf, c.want) << c.in;
  }

  // The extension may come with or without its dot. Only a dot after the last slash or backslash
  // counts as an extension, so "dir.d/game" still gets one, and an existing extension is kept
  // whatever its case.
  struct { const char *in, *ext, *want; } exts[] = {
    {"game", ".wad", "game.wad"}, {"game", "wad", "game.wad"}, {"game.WAD", ".wad", "game.WAD"},
    {"dir.d/game", ".wad", "dir.d/game.wad"}, {"dir\\x.y\\game", ".lmp", "dir\\x.y\\game.lmp"},
    {"a.b/c.d", ".wad", "a.b/c.d"},
  };
  for (auto &c : exts) {
    char buf[64];
    strcpy(buf, c.in);
    EXPECT_STREQ(AddDefaultExtension(buf, c.ext), c.want) << c.in;
  }

  // The base name ends at the dot, so ".hidden" leaves nothing before it.
  struct { const char *in; const char *want; } bases[] = {
    {"c:\\games\\demo1.lmp", "DEMO1"}, {"/x/y/eightchr.wad", "EIGHTCHR"}, {"noext", "NOEXT"},
    {"dir/.hidden", ""},
  };
  for (auto &c : bases) {
    // Nine zeroed bytes keep a terminator after an eight-character base such as EIGHTCHR.
    char dest[9] = {0};
    ExtractFileBase(c.in, dest);
    EXPECT_STREQ(dest, c.want) << c.in;
  }
}

using WadDeathTest = WadTest;

// googletest runs suites whose names end in DeathTest before the others. The alias gives this
// suite such a name with the same fixture.
TEST_F(WadDeathTest, UntrustedFilesEndInAClearError)
{
  // Makes the 12-byte header: four id characters, the lump count and the directory offset.
  auto header = [](const char *id, int32_t count, int32_t ofs) {
    Bytes b(id, id + 4);
    vornfix::put32(b, count);
    vornfix::put32(b, ofs);
    return b;
  };
  // Appends one 16-byte directory entry to a copy of the header, so a file built this way is 28
  // bytes long.
  auto entry = [](Bytes b, int32_t pos, int32_t size, const char *name) {
    vornfix::put32(b, pos);
    vornfix::put32(b, size);
    vornfix::put_name8(b, name);
    return b;
  };
  // The messages are regular expressions, hence the escaped brackets. 0x10000000 entries of 16
  // bytes make 2^32, which is 0 in 32 bits, and 0x7ffffff0 twice passes the 32-bit signed range,
  // so both cases need checks that don't wrap. The size of 29 is one byte more than the whole
  // file.
  struct { const char *what; Bytes file; const char *message; } cases[] = {
    {"empty file", Bytes(), "too short for its header"},
    {"short header", Bytes{'P', 'W', 'A', 'D', 1, 0}, "too short for its header"},
    {"wrong id", header("ZWAD", 0, 12), "doesn't have IWAD or PWAD id"},
    {"negative count", header("PWAD", -1, 12), "has a directory of -1 lumps"},
    {"negative offset", header("PWAD", 1, -12), "has a directory of 1 lumps at offset -12"},
    {"directory past the end", header("PWAD", 1, 12), "has a directory of 1 lumps"},
    {"count overflows", header("PWAD", 0x10000000, 12), "has a directory of 268435456 lumps"},
    {"lump past the end", entry(header("PWAD", 1, 12), 0, 29, "BIG"), "lump 0 \\(BIG\\) of 29 bytes at offset 0 lies outside"},
    {"negative size", entry(header("PWAD", 1, 12), 0, -1, "NEG"), "lump 0 \\(NEG\\) of -1 bytes"},
    {"negative position", entry(header("PWAD", 1, 12), -4, 4, "NEGPOS"), "lies outside the file"},
    {"position plus size overflows", entry(header("PWAD", 1, 12), 0x7ffffff0, 0x7ffffff0, "WRAP"), "lies outside the file"},
  };
  for (auto &c : cases) {
    std::string path = dir + "/bad.wad";
    WriteBytes(path, c.file);
    // The load runs in a child process, so its exit ends neither this loop nor the test, and the
    // next case can write over the same file.
    EXPECT_EXIT(init_files({path}), testing::ExitedWithCode(255), c.message) << c.what;
  }

  // An empty lump may point anywhere: it is never read.
  WriteBytes(dir + "/marker.wad", entry(header("PWAD", 1, 12), 0x7fffffff, 0, "MARK"));
  init_files({dir + "/marker.wad"});
  EXPECT_GE(W_CheckNumForName("MARK"), 0);
}

TEST_F(WadDeathTest, LookupAndFileErrors)
{
  WriteBytes(dir + "/toolongname.txt", text("x"));
  // Each case loads its own directory inside the child, because nothing is loaded in the parent.
  // With only built-in lumps the valid numbers are 0 to 175, so 176 is the first one refused, and
  // -1 is refused with the same message.
  struct { const char *what; std::function<void()> run; const char *message; } cases[] = {
    {"missing file", [&] { init_files({dir + "/nothere"}); }, "Error: couldn't open .*nothere"},
    {"a directory", [&] { init_files({dir}); }, "Error: couldn't open "},
    {"long base name", [&] { init_files({dir + "/toolongname.txt"}); }, "Filename base of .*toolongname.txt >8 chars"},
    {"unknown name", [] { init_files({}); W_GetNumForName("NOSUCH"); }, "W_GetNumForName: NOSUCH not found!"},
    {"length of lump past the end", [] { init_files({}); W_LumpLength(176); }, "W_LumpLength: 176 >= numlumps"},
    {"read of a negative lump", [] { char b; init_files({}); W_ReadLump(-1, &b); }, "W_ReadLump: -1 >= numlumps"},
    {"cache of lump past the end", [] { init_files({}); W_CacheLumpNum(1000, PU_STATIC); }, "W_CacheLumpNum: 1000 >= numlumps"},
  };
  for (auto &c : cases)
    EXPECT_EXIT(c.run(), testing::ExitedWithCode(255), c.message) << c.what;
}

TEST_F(WadDeathTest, FileShrunkAfterLoading)
{
  Wad w;
  w.add("DATA", text("0123456789"));
  std::string path = wad("shrink.wad", w);
  init_files({path});
  int lump = W_GetNumForName("DATA");
  // The order matters: the directory is already in memory, but the data is read only when the lump
  // is cached. The 16 bytes left are 12 of header and 4 of data.
  ASSERT_EQ(truncate(path.c_str(), 16), 0);   // header and 4 data bytes remain
  EXPECT_EXIT(W_CacheLumpNum(lump, PU_STATIC), testing::ExitedWithCode(255),
              "W_ReadLump: only read 4 of 10 on lump " + std::to_string(lump));
}

TEST_F(WadDeathTest, DumpOfBuiltInLumps)
{
  // The message gives the name without an extension, but the file written has .wad added.
  std::string base = dir + "/predef";
  // The dump ends its process, so it runs in a child, and the file it leaves behind is read by the
  // parent below.
  EXPECT_EXIT(WritePredefinedLumpWad(base.c_str()), testing::ExitedWithCode(255),
              "Predefined lumps wad, .*predef written, exiting");
  WritePredefinedLumpWad("");   // no name: nothing happens

  FILE *f = fopen((base + ".wad").c_str(), "rb");
  ASSERT_NE(f, nullptr);
  Bytes file;
  int ch;
  while ((ch = fgetc(f)) != EOF)
    file.push_back((uint8_t)ch);
  fclose(f);

  EXPECT_EQ(vornfix::get32(file, 4), 176);
  EXPECT_EQ(vornfix::get32(file, 8), 12);
  // This is the position field of the first entry: 12 header bytes and 176 entries of 16 bytes
  // make 2828. The directory comes before the data here, while Wad::bytes puts it after.
  EXPECT_EQ(vornfix::get32(file, 12), 2828);  // first lump right after the directory
  Wad back = vornfix::read_wad(file);
  ASSERT_EQ(back.lumps.size(), 176u);
  // The dump must keep the order of the table, since names and data are compared index by index.
  // Markers compare as empty.
  for (int i = 0; i < 176; i++) {
    const lumpinfo_t &l = predefined_lumps[i];
    EXPECT_EQ(back.lumps[i].name, std::string(l.name, strnlen(l.name, 8)));
    EXPECT_EQ(back.lumps[i].data, Bytes((const uint8_t *)l.data, (const uint8_t *)l.data + l.size));
  }
}
