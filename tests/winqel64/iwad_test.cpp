// Game identification from the IWAD directory, and its refusal of files
// that are not IWADs.
#include <gtest/gtest.h>
#include <stdio.h>

#include <string>

#include <d_iwad.h>
#include "program_run.h"
#include "vornfix.h"

using namespace vornfix;

// Files in a directory of this test process, so that parallel runs of the
// tests never share one.
static std::string TempPath(const std::string &name)
{
  // Made on the first call and kept for the life of the process, so later calls get the same
  // directory. Tests therefore share it and remove their own files. An empty name gives the
  // directory itself with a slash at the end.
  static std::string dir = MakeTempDir("iwadtest");
  return dir + "/" + name;
}

// fmt must contain exactly one integer conversion, since it goes to snprintf as it is. first is
// the starting number and count is how many names to add: "MAP%02d", 1, 30 gives MAP01 to MAP30.
static Wad MapNames(const std::string &fmt, int first, int count)
{
  Wad w;
  w.kind = IWAD;
  for (int i = first; i < first + count; i++) {
    // Eight characters of a lump name and the closing null. CAVERNS1 fills it completely.
    char name[9];
    snprintf(name, sizeof name, fmt.c_str(), i);
    w.marker(name);
  }
  return w;
}

// Both episode bounds are included: 2, 3, 9 gives E2M1 to E3M9, 18 names.
static Wad Episodes(int episode_from, int episode_to, int maps)
{
  Wad w;
  w.kind = IWAD;
  for (int e = episode_from; e <= episode_to; e++)
    for (int m = 1; m <= maps; m++) {
      char name[9];
      snprintf(name, sizeof name, "E%dM%d", e, m);
      w.marker(name);
    }
  return w;
}

TEST(IwadTest, EditionFromLumpNames)
{
  // The rows sit on both sides of each limit. Eight E1 maps are not enough and nine are; 29 MAPxx
  // maps are not enough and 30 are. The secret flag needs MAP31 and MAP32 together. Four CAV lumps
  // or eight MC lumps select a mission pack, while three and seven don't count.
  struct {
    const char *what;
    Wad wad;
    GameMode_t mode;
    GameMission_t mission;
    boolean secret;
  } cases[] = {
    {"nine E1 maps",             Episodes(1, 1, 9),            shareware,    vorn,      false},
    {"eight E1 maps",            Episodes(1, 1, 8),            indetermined, vorn,      false},
    {"three episodes",           Episodes(1, 3, 9),            registered,   vorn,      false},
    {"E2 and E3 only",           Episodes(2, 3, 9),            registered,   vorn,      false},
    {"four episodes",            Episodes(1, 4, 9),            retail,       vorn,      false},
    {"29 MAPxx maps",            MapNames("MAP%02d", 1, 29),   indetermined, vorn,      false},
    {"30 MAPxx maps",            MapNames("MAP%02d", 1, 30),   commercial,   vorn2,     false},
    {"32 MAPxx maps",            MapNames("MAP%02d", 1, 32),   commercial,   vorn2,     true},
    {"MAP31 without MAP32",      MapNames("MAP%02d", 1, 31),   commercial,   vorn2,     false},
    {"32 maps, 4 CAV",           MapNames("MAP%02d", 1, 32).append(MapNames("CAVERN%d", 1, 4)),
                                                               commercial,   pack_zul,  true},
    {"32 maps, 3 CAV, 8 MC",     MapNames("MAP%02d", 1, 32).append(MapNames("CAVERN%d", 1, 3))
                                                               .append(MapNames("MC%d", 1, 8)),
                                                               commercial,   pack_quss, true},
    {"32 maps, 7 MC",            MapNames("MAP%02d", 1, 32).append(MapNames("MC%d", 1, 7)),
                                                               commercial,   vorn2,     true},
    // an eight-character CAV name is not a CAV lump
    {"32 maps, CAVERNS1..4",     MapNames("MAP%02d", 1, 32).append(MapNames("CAVERNS%d", 1, 4)),
                                                               commercial,   vorn2,     true},
    {"five-letter map names",    MapNames("E1M1%d", 1, 9),     indetermined, vorn,      false},
    {"minimal retail IWAD",      minimal_iwad(MODE_RETAIL),    retail,       vorn,      false},
    {"minimal second game",      minimal_iwad(MODE_COMMERCIAL_NOSECRET), commercial, vorn2, false},
  };
  for (auto &c : cases) {
    std::string path = TempPath("edition.wad");
    c.wad.write(path);
    GameMode_t mode = shareware;
    // No row expects none, so a mission that CheckIWAD failed to store would show up.
    GameMission_t mission = none;
    boolean secret = 7;
    CheckIWAD(path.c_str(), &mode, &mission, &secret);
    EXPECT_EQ(mode, c.mode) << c.what;
    EXPECT_EQ(mission, c.mission) << c.what;
    EXPECT_EQ(secret, c.secret) << c.what;
    remove(path.c_str());
  }
}

// A directory that promises more entries than the file holds, or lies
// outside it, is read as far as it goes.
TEST(IwadTest, ShortOrMisplacedDirectoryIsReadAsFarAsItGoes)
{
  // Nine E1 maps, which give shareware when the directory can be read. Each case damages a fresh
  // copy of these bytes.
  Bytes good = Episodes(1, 1, 9).bytes();
  // A dirofs of -1 means keep the real offset; -12 and 1 << 30 are written as they stand. With the
  // count too large, the nine real entries are still found and give shareware. In the other cases
  // no entry can be read, so the edition stays undetermined.
  struct { const char *what; int numlumps; int dirofs; GameMode_t mode; } cases[] = {
    {"count larger than the file", 100000, -1, shareware},
    {"negative count",             -5,     -1, indetermined},
    {"directory past the end",     9,      1 << 30, indetermined},
    {"negative directory offset",  9,      -12, indetermined},
  };
  for (auto &c : cases) {
    Bytes b = good;
    Bytes header;
    put32(header, c.numlumps);
    put32(header, c.dirofs < 0 && c.dirofs != -12 ? get32(good, 8) : c.dirofs);
    // Overwrites bytes 4 to 11, the lump count and the directory offset, and leaves the
    // four-letter tag in front of them alone, so the file still passes as an IWAD.
    std::copy(header.begin(), header.end(), b.begin() + 4);
    std::string path = TempPath("misplaced.wad");
    FILE *f = fopen(path.c_str(), "wb");
    fwrite(b.data(), 1, b.size(), f);
    fclose(f);
    // Nothing is preset here: the comparison below relies on CheckIWAD storing a mode even when it
    // could read no entry.
    GameMode_t mode;
    GameMission_t mission;
    boolean secret;
    CheckIWAD(path.c_str(), &mode, &mission, &secret);
    EXPECT_EQ(mode, c.mode) << c.what;
    remove(path.c_str());
  }
}

TEST(IwadDeathTest, NotAnIwad)
{
  std::string pwad = TempPath("pwad.wad"), shortfile = TempPath("short.wad");
  Wad w = Episodes(1, 1, 9);
  // The maps are the same nine that pass elsewhere; only the tag differs, so the refusal can't
  // come from the contents.
  w.kind = PWAD;
  w.write(pwad);
  FILE *f = fopen(shortfile.c_str(), "wb");
  // The tag is right, but six bytes are too few for the twelve-byte header, and the file is
  // refused with the same message as a wrong tag.
  fwrite("IWAD\1\0", 1, 6, f);
  fclose(f);

  GameMode_t mode;
  GameMission_t mission;
  boolean secret;
  // CheckIWAD ends the program on failure, so each call runs in a child process, where gtest
  // checks the exit code and matches the error output against the pattern.
  EXPECT_EXIT(CheckIWAD(pwad.c_str(), &mode, &mission, &secret),
              testing::ExitedWithCode(255), "IWAD tag not present: .*pwad.wad");
  EXPECT_EXIT(CheckIWAD(shortfile.c_str(), &mode, &mission, &secret),
              testing::ExitedWithCode(255), "IWAD tag not present: .*short.wad");
  EXPECT_EXIT(CheckIWAD("/nonexistent/vorn.wad", &mode, &mission, &secret),
              testing::ExitedWithCode(255), "Can't open IWAD: /nonexistent/vorn.wad");
  // Removed only after the last child has run, as the children open the files by name.
  remove(pwad.c_str());
  remove(shortfile.c_str());
}

TEST(IwadTest, WadFileStatusTriesTheWadEnding)
{
  std::string base = TempPath("status");
  Wad w = Episodes(1, 1, 9);
  w.write(base + ".wad");
  // Only the name with the .wad ending exists on disk. The third column is what the buffer must
  // hold afterwards: the full name on success, the caller's own text on failure. The .WAD row
  // counts on a file system that tells upper and lower case apart.
  struct { std::string name; boolean found; std::string after; } cases[] = {
    {base,                 true,  base + ".wad"},
    {base + ".wad",        true,  base + ".wad"},
    {base + ".WAD",        false, base + ".WAD"},   // no second ending tried
    {base + "x",           false, base + "x"},      // restored on failure
    {"",                   false, ""},
  };
  for (auto &c : cases) {
    // Full size and writable, because WadFileStatus adds the ending in place.
    char buf[IWAD_PATH_MAX] = "";
    snprintf(buf, sizeof buf, "%s", c.name.c_str());
    // Starts as true so that the check below proves it was cleared, even for a name that isn't
    // found.
    boolean isdir = true;
    EXPECT_EQ(WadFileStatus(buf, &isdir), c.found) << c.name;
    EXPECT_EQ(std::string(buf), c.after) << c.name;
    EXPECT_FALSE(isdir) << c.name;
  }
  // Starts the other way round here, since a directory has to set it.
  boolean isdir = false;
  char dir[IWAD_PATH_MAX];
  snprintf(dir, sizeof dir, "%s", TempPath("").c_str());
  EXPECT_TRUE(WadFileStatus(dir, &isdir));
  EXPECT_TRUE(isdir);
  // A null name counts as not found.
  EXPECT_FALSE(WadFileStatus(nullptr, &isdir));
  remove((base + ".wad").c_str());
}
