// Tavro's configuration: the shared settings without the helper dogs' and
// the old BFG's, hashed over their own count, and "tavro.cfg" beside the
// program unless "-config" names another file.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <string.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <d_main.h>
#include <g_game.h>
#include <m_argv.h>
#include <m_defaults.h>
#include <m_misc.h>
#include "program_run.h"
#include <s_sound.h>
#include <vornstat.h>
#include <z_zone.h>
#include "config_fixture.h"
#include "test_files.h"

namespace {

const char *const removed[] = {"classic_bfg", "player_helpers", "friend_distance", "dog_jumping"};

struct TavroConfigTest : ConfigTableTest {};

int RowOf(const char *name)
{
  for (int i = 0; defaults[i].name; i++)
    if (!strcmp(defaults[i].name, name))
      return i;
  return -1;
}

}  // namespace

TEST_F(TavroConfigTest, TableIsTheSharedOneWithoutFourRows)
{
  EXPECT_EQ(NUMDEFAULTS, 217);
  int rows = 0;
  while (defaults[rows].name)
    rows++;
  EXPECT_EQ(rows, 217);
  for (const char *name : removed) {
    EXPECT_EQ(RowOf(name), -1) << name;
    EXPECT_EQ(M_LookupDefault(name), nullptr) << name;
  }
  // the neighbours of the removed rows close up
  EXPECT_EQ(RowOf("vorn_weapon_toggles"), RowOf("weapon_recoil") + 1);
  EXPECT_EQ(RowOf("sts_always_red"), RowOf("help_friends") + 1);
  EXPECT_EQ(RowOf("config_help"), 0);
  EXPECT_EQ(RowOf("precache_sounds"), 216);
  EXPECT_NE(M_LookupDefault("pitched_sounds"), nullptr);

  // the hash runs over the 217 rows
  EXPECT_EQ(default_hash("\xe9"), 0xe9u % 217);
  EXPECT_EQ(default_hash("abc"), ((65u * 2 + 66) * 2 + 67) % 217);
  for (default_t *dp = defaults; dp->name; dp++) {
    EXPECT_LT(default_hash(dp->name), 217u);
    EXPECT_EQ(M_LookupDefault(dp->name), dp) << dp->name;
  }
}

// Lines naming a removed setting, from the file or from a WAD, are lines
// that name no setting: kept, and nothing changes.
TEST_F(TavroConfigTest, RemovedSettingsAreNoSettings)
{
  std::string cfg = dir + "/tavro.cfg";
  std::ofstream(cfg) << "classic_bfg 1\nplayer_helpers 3\nfriend_distance 5\ndog_jumping 0\nsfx_volume 3\n";
  SetArgs({"tavro", "-config", cfg.c_str()});
  testing::internal::CaptureStdout();
  M_LoadDefaults();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(snd_SfxVolume, 3);
  EXPECT_EQ(classic_bfg, 0);
  EXPECT_EQ(default_classic_bfg, 0);
  EXPECT_EQ(default_dogs, 0);
  EXPECT_EQ(default_friend_distance, 128);
  EXPECT_EQ(default_dog_jumping, 1);

  for (const char *line : {"classic_bfg 1\n", "player_helpers 3\n", "friend_distance 5\n", "dog_jumping 0\n"}) {
    EXPECT_EQ(M_ParseOption(line, 0), 1) << line;
    EXPECT_EQ(M_ParseOption(line, 1), 1) << line;
  }
  EXPECT_EQ(default_friend_distance, 128);
  EXPECT_EQ(friend_distance, 128);

  M_SaveDefaults();
  std::string saved = ReadText(cfg);
  for (const char *line : {"classic_bfg 1\n", "player_helpers 3\n", "friend_distance 5\n", "dog_jumping 0\n"})
    EXPECT_NE(saved.find(line), std::string::npos) << line << " was not kept";
}

TEST_F(TavroConfigTest, ChoosesAndReportsTheFile)
{
  std::string named = dir + "\\sub\\my.cfg";
  struct {
    std::vector<const char *> args;
    std::string file;
  } cases[] = {
    {{"tavro"}, std::string(D_VornExeDir()) + "/tavro.cfg"},
    {{"tavro", "-config", named.c_str()}, named},               // used as given
    {{"tavro", "-cdrom"}, std::string(D_VornExeDir()) + "/tavro.cfg"},
    {{"tavro", "-config"}, std::string(D_VornExeDir()) + "/tavro.cfg"},
  };
  // what the shared start-up leaves for "-cdrom" is not Tavro's file
  char cdrom[] = "c:/vorndata/tavro.cfg";
  basedefault = cdrom;
  for (auto &c : cases) {
    SCOPED_TRACE(c.file);
    ResetTable();
    SetArgs(c.args);
    testing::internal::CaptureStdout();
    M_LoadDefaults();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_STREQ(defaultfile, c.file.c_str());
    EXPECT_EQ(out.rfind("default file: " + c.file + "\n", 0), 0u) << out;
  }
  basedefault = nullptr;
}
