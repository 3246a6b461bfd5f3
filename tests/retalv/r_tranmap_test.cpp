// ReTALV's translucency cache "tranmap.dat" beside the program: a
// percentage byte, the whole first palette, then the table. A file in that
// layout for this percentage and palette is read; any other, the layout
// with a 256-byte palette among them, is built again and rewritten through
// a temporary file.
#include <gtest/gtest.h>

#include <dirent.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <d_main.h>
#include <m_argv.h>
#include <r_data.h>
#include <r_draw.h>
#include "program_run.h"
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>
#include "test_files.h"
#include "tranmap_cache.h"

namespace {

using vornfix::Bytes;

using trancache::CachePath;
using trancache::HEADER;
using trancache::HoldsBuiltTable;
using trancache::TABLE;

// The names in the program's directory, so that a temporary left behind
// shows.
std::vector<std::string> DirNames()
{
  std::vector<std::string> names;
  if (DIR *d = opendir(D_VornExeDir())) {
    while (dirent *e = readdir(d))
      if (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))
        names.push_back(e->d_name);
    closedir(d);
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct RetalvTranMap : testing::Test {
  char here[4096] = {};
  std::vector<const char *> args{"retalv", nullptr};
  std::string wad;

  void SetUp() override
  {
    ASSERT_NE(getcwd(here, sizeof here), nullptr);
    ASSERT_EQ(chdir(MakeTempDir("retalv-tranmap").c_str()), 0);
    myargc = 1;
    myargv = const_cast<char **>(args.data());
  }
  void TearDown() override
  {
    Z_Close();
    remove(CachePath().c_str());
    if (!wad.empty())
      remove(wad.c_str());
    tran_filter_pct = 66;
    EXPECT_EQ(chdir(here), 0);
  }

  void LoadWad(const Bytes &playpal, const Bytes *tranmap = nullptr)
  {
    Z_Close();   // a fresh heap from the next block on
    vornfix::Wad w;
    w.kind = vornfix::IWAD;
    w.add("PLAYPAL", playpal);
    if (tranmap)
      w.add("TRANMAP", *tranmap);
    wad = testing::TempDir() + "retalv_tranmap." + std::to_string((long)getpid()) + ".wad";
    w.write(wad);
    char *files[] = {wad.data(), nullptr};
    W_InitMultipleFiles(files);
  }
};

}  // namespace

TEST_F(RetalvTranMap, OnlyAWholeMatchingFileIsRead)
{
  const Bytes pal = vornfix::make_playpal();
  Bytes otherpal = pal;
  otherpal[700] ^= 1;   // past the first 256 bytes, which a 257-byte header would hold
  Bytes shorttable = trancache::CacheFile(66, pal, 768);
  shorttable.pop_back();
  Bytes longer = trancache::CacheFile(66, pal, 768);
  longer.push_back(7);
  Bytes headeronly = trancache::CacheFile(66, pal, 768);
  headeronly.resize(HEADER);
  struct {
    const char *what;
    Bytes file;
    bool exists;
    bool read;
  } cases[] = {
    {"matching", trancache::CacheFile(66, pal, 768), true, true},
    {"other percentage", trancache::CacheFile(50, pal, 768), true, false},
    {"other palette byte", trancache::CacheFile(66, otherpal, 768), true, false},
    {"257-byte header", trancache::CacheFile(66, pal, 256), true, false},
    {"short table", shorttable, true, false},
    {"header alone", headeronly, true, false},
    {"a byte past the table", longer, true, false},
    {"empty", Bytes(), true, false},
    {"none", Bytes(), false, false},
  };
  const std::string path = CachePath();
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    LoadWad(pal);
    tran_filter_pct = 66;
    remove(path.c_str());
    if (c.exists)
      WriteBytes(path, c.file);
    struct stat before = {};
    stat(path.c_str(), &before);
    testing::internal::CaptureStdout();
    R_InitTranMap(1);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(main_tranmap, nullptr);
    bool sevens = std::all_of(main_tranmap, main_tranmap + TABLE, [](byte b) { return b == 7; });
    EXPECT_EQ(sevens, c.read);
    if (!c.read) {
      EXPECT_TRUE(HoldsBuiltTable(66));
    }
    EXPECT_EQ(out, "........");   // a hit, or a dot every 32 rows of the build
    // What is left behind is always the whole, matching file, and a
    // rewritten one is a new file put in the old one's place.
    Bytes file = ReadBytes(path);
    ASSERT_EQ(file.size(), HEADER + TABLE);
    EXPECT_EQ(file[0], 66);
    EXPECT_TRUE(std::equal(pal.begin(), pal.begin() + 768, file.begin() + 1));
    EXPECT_TRUE(std::equal(main_tranmap, main_tranmap + TABLE, file.begin() + HEADER));
    struct stat after = {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    if (c.exists) {
      EXPECT_EQ(after.st_ino != before.st_ino, !c.read);
    }
    EXPECT_EQ(DirNames(), std::vector<std::string>{"tranmap.dat"});
  }
}

// A second start reads what the first wrote; a new percentage builds the
// table again; an unwritable place (a directory of that name) only costs
// the build.
TEST_F(RetalvTranMap, StartsReuseTheirOwnCache)
{
  const std::string path = CachePath();
  const Bytes pal = vornfix::make_playpal();
  remove(path.c_str());
  struct { int pct; bool built; } starts[] = {{66, true}, {66, false}, {30, true}, {30, false}};
  for (auto &s : starts) {
    SCOPED_TRACE(s.pct);
    LoadWad(pal);
    tran_filter_pct = s.pct;
    struct stat before = {};
    bool existed = stat(path.c_str(), &before) == 0;
    R_InitTranMap(0);
    EXPECT_TRUE(HoldsBuiltTable(s.pct));
    struct stat after = {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    if (existed) {
      EXPECT_EQ(after.st_ino != before.st_ino, s.built);
    }
  }
  remove(path.c_str());
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  LoadWad(pal);
  tran_filter_pct = 20;
  R_InitTranMap(0);
  EXPECT_TRUE(HoldsBuiltTable(20));
  EXPECT_EQ(DirNames(), std::vector<std::string>{"tranmap.dat"});
  rmdir(path.c_str());
}

// A "TRANMAP" lump is the table as it is: no cache is read or written and
// nothing is printed. One shorter than a table stops the program.
TEST_F(RetalvTranMap, ATranmapLumpIsTheTable)
{
  const std::string path = CachePath();
  const Bytes pal = vornfix::make_playpal();
  Bytes lump(TABLE);
  for (size_t i = 0; i < TABLE; i++)
    lump[i] = (uint8_t)(i * 31 + i / 256);
  remove(path.c_str());
  WriteBytes(path + ".keep", trancache::CacheFile(66, pal, 768));   // a matching cache under another name
  LoadWad(pal, &lump);
  testing::internal::CaptureStdout();
  R_InitTranMap(1);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  ASSERT_NE(main_tranmap, nullptr);
  EXPECT_TRUE(std::equal(lump.begin(), lump.end(), main_tranmap));
  EXPECT_EQ(DirNames(), std::vector<std::string>{"tranmap.dat.keep"}) << "no cache written";
  remove((path + ".keep").c_str());

  Bytes shortlump(TABLE - 1, 3);
  LoadWad(pal, &shortlump);
  EXPECT_EXIT(R_InitTranMap(0), testing::ExitedWithCode(255),
              "R_InitTranMap: TRANMAP holds 65535 bytes, not 65536");
}
