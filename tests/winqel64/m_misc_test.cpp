// Configuration defaults, file reading and writing and the OPTIONS lines.
#include <gtest/gtest.h>

#include <dirent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <d_main.h>
#include <vornstat.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <m_argv.h>
#include <m_menu.h>
#include <m_defaults.h>
#include <m_misc.h>
#include <s_sound.h>
#include <z_zone.h>
#include "config_fixture.h"
#include "test_files.h"

namespace {

// Each test gets its own directory and a fresh table: the strings of the
// previous test lived in a zone heap that is gone.
struct ConfigTest : ConfigTableTest {
  // Path of the configuration file inside the test's own directory; it can be built once the base
  // SetUp has filled in dir.
  std::string cfg;

  // The order matters: the base class provides dir, cfg is built from it, and the zone must be up
  // before Z_Strdup can allocate the file name. Setting defaultfile by hand makes M_LoadDefaults
  // read cfg without a -config argument.
  void SetUp() override
  {
    ConfigTableTest::SetUp();
    cfg = dir + "/test.cfg";
    SetArgs({"prog"});
    Z_Init();
    defaultfile = Z_Strdup(cfg.c_str(), PU_STATIC, nullptr);
  }

  // Loads `text` as the configuration file; returns what was printed.
  std::string Load(const std::string &text)
  {
    // Replaces the whole file. The load then starts again from the built-in defaults, so a setting
    // the text leaves out does not keep its value from an earlier Load.
    WriteText(cfg, text);
    testing::internal::CaptureStdout();
    M_LoadDefaults();
    return testing::internal::GetCapturedStdout();
  }

  // Writes the settings and returns the text of the file. It reads cfg, not defaultfile, so a test
  // that points defaultfile elsewhere cannot use it; without a load beforehand M_SaveDefaults
  // writes nothing.
  std::string Save()
  {
    M_SaveDefaults();
    return ReadText(cfg);
  }

  // The line of the file that sets `name`, or "".
  static std::string SettingLine(const std::string &file, const std::string &name)
  {
    std::istringstream in(file);
    std::string line;
    // The space after the name belongs to the match, so asking for "sfx_volume" passes over a line
    // that starts with "sfx_volume2". The first match wins and comes back without its newline.
    while (std::getline(in, line))
      if (line.compare(0, name.size() + 1, name + " ") == 0)
        return line;
    return "";
  }

  // The line just before the one that sets `name`.
  static std::string LineBefore(const std::string &file, const std::string &name)
  {
    // An empty result means a blank line stands before the setting, or that the setting is the
    // first line; a setting that is not there at all gives "<missing>", so the two cannot be
    // confused.
    std::istringstream in(file);
    std::string line, prev;
    while (std::getline(in, line)) {
      if (line.compare(0, name.size() + 1, name + " ") == 0)
        return prev;
      prev = line;
    }
    return "<missing>";
  }
};

}  // namespace

TEST_F(ConfigTest, TableRowsAreConsistent)
{
  std::set<std::string> names;
  int rows = 0;
  // The table ends at a row with a null name. The rows are counted on the way, to be compared with
  // NUMDEFAULTS after the loop.
  for (default_t *dp = defaults; dp->name; dp++, rows++) {
    SCOPED_TRACE(dp->name);
    EXPECT_TRUE(names.insert(dp->name).second) << "duplicate name";
    EXPECT_NE(dp->location.i, nullptr);
    EXPECT_NE(dp->help, nullptr);
    // The pointer is tested again because a failed EXPECT_NE does not stop the test, and help[0]
    // would then read through null.
    EXPECT_TRUE(dp->help && dp->help[0]);
    EXPECT_GE(dp->setupscreen, ss_none);
    EXPECT_LT(dp->setupscreen, ss_max);
    // String rows need a built-in value and have no working copy; for numbers, the default must
    // lie inside the row's own limits.
    if (dp->isstr) {
      EXPECT_NE(dp->defaultvalue.s, nullptr);
      EXPECT_EQ(dp->current.s, nullptr);
    } else {
      // UL marks a side without a limit. It is a marker and not a bound, so it must not be
      // compared with the default.
      if (dp->limit.min != UL) {
        EXPECT_GE(dp->defaultvalue.i, dp->limit.min);
      }
      if (dp->limit.max != UL) {
        EXPECT_LE(dp->defaultvalue.i, dp->limit.max);
      }
    }
    // Key settings must span exactly 0 to 255.
    if (!strncmp(dp->name, "key_", 4)) {
      EXPECT_EQ(dp->limit.min, 0);
      EXPECT_EQ(dp->limit.max, 255);
    }
    // every working copy is a play rule a WAD may set
    if (dp->current.i) {
      EXPECT_TRUE(dp->wad_allowed || !strcmp(dp->name, "player_bobbing"));
    }
  }
  // NUMDEFAULTS counts the real rows and leaves out the terminator, which therefore sits at index
  // NUMDEFAULTS.
  EXPECT_EQ(rows, NUMDEFAULTS);
  EXPECT_EQ(defaults[NUMDEFAULTS].name, nullptr);
  // config_help must be row 0: the round-trip test below skips &defaults[0] in order to leave that
  // setting alone.
  EXPECT_EQ(defaults[0].location.i, &config_help);
}

// Programs without the helper dogs or the old BFG leave those rows out of
// this one list, so the rows stand where such programs expect their
// neighbours: the old BFG after recoil, the dogs' three after rescuing
// friends.
TEST_F(ConfigTest, RowsOfTheOptionalKindsStandBesideTheirNeighbours)
{
  // Gives the index of a row, or -1. Two neighbours that are both missing still fail the checks
  // below, since -1 is compared with -1 + 1 = 0.
  auto row = [](const char *name) {
    for (int i = 0; defaults[i].name; i++)
      if (!strcmp(defaults[i].name, name))
        return i;
    return -1;
  };
  const char *const order[] = {"demo_insurance", "weapon_recoil", "classic_bfg", "vorn_weapon_toggles",
                               "player_bobbing", "monsters_remember"};
  // Each name must sit exactly one row after the one before it, so a row inserted anywhere within
  // the run fails here.
  for (size_t i = 1; i < sizeof order / sizeof *order; i++)
    EXPECT_EQ(row(order[i]), row(order[i - 1]) + 1) << order[i];
  const char *const dogs[] = {"help_friends", "player_helpers", "friend_distance", "dog_jumping",
                              "sts_always_red"};
  for (size_t i = 1; i < sizeof dogs / sizeof *dogs; i++)
    EXPECT_EQ(row(dogs[i]), row(dogs[i - 1]) + 1) << dogs[i];
  EXPECT_EQ(row("config_help"), 0);
  EXPECT_EQ(row("precache_sounds"), NUMDEFAULTS - 1);
}

TEST_F(ConfigTest, SelectedRowsMatchTheGame)
{
  // A sample of rows spelled out by hand, so that a changed default, limit, screen or WAD
  // permission shows up as a difference. UL in min or max means no limit on that side; hascurrent
  // says whether the row has a working copy beside its stored value.
  struct {
    const char *name;
    int def, min, max;
    ss_types screen;
    int wad, hascurrent;
  } cases[] = {
    {"config_help",          1,    0,  1,    ss_none,    0, 0},
    {"default_skill",        3,    1,  5,    ss_none,    0, 0},
    {"traditional_menu",     1,    0,  1,    ss_none,    1, 0},
    {"mouse_sensitivity_horiz", 5, 0,  UL,   ss_none,    0, 0},
    {"joystick_num",        -1,   -1,  UL,   ss_none,    0, 0},
    {"joystickSens_x",       0, -32768, 32767, ss_none,  0, 0},
    {"video_scale",          1,    1,  5,    ss_none,    0, 0},
    {"key_pause",          255,    0,  255,  ss_keys,    0, 0},
    {"key_setup",          199,    0,  255,  ss_keys,    0, 0},
    {"mouseb_fire",          0,   -1,  2,    ss_keys,    0, 0},
    {"joyb_use",             3,    0,  UL,   ss_keys,    0, 0},
    {"weapon_recoil",        0,    0,  1,    ss_weap,    1, 1},
    {"player_bobbing",       1,    0,  1,    ss_weap,    0, 1},
    {"vorn_weapon_toggles",  1,    0,  1,    ss_weap,    0, 0},
    {"weapon_choice_9",      1,    1,  9,    ss_weap,    1, 0},
    {"ammo_yellow",         50,    0,  100,  ss_stat,    1, 0},
    {"mapcolor_back",      247,    0,  255,  ss_auto,    1, 0},
    {"hudcolor_xyco",        3,    0,  9,    ss_auto,    1, 0},
    {"player_helpers",       0,    0,  3,    ss_enem,    1, 1},
    {"friend_distance",    128,    0,  999,  ss_enem,    1, 1},
    {"chat_msg_timer",    4000,    0,  UL,   ss_mess,    1, 0},
    {"hud_msg_lines",        1,    1,  16,   ss_mess,    1, 0},
    {"sound_card",          -1,   -1,  0,    ss_general, 0, 0},
    {"realtic_clock_rate", 100,   10,  1000, ss_general, 0, 0},
    {"max_player_corpse",   32,   UL,  UL,   ss_general, 0, 0},
    {"snd_channels",        32,    1,  128,  ss_general, 0, 0},
    {"comp_stairs",          1,    0,  1,    ss_compat,  1, 1},
    {"comp_zerotags",        0,    0,  1,    ss_compat,  1, 1},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.name);
    default_t *dp = M_LookupDefault(c.name);
    ASSERT_NE(dp, nullptr);
    EXPECT_EQ(dp->isstr, 0);
    EXPECT_EQ(dp->defaultvalue.i, c.def);
    EXPECT_EQ(dp->limit.min, c.min);
    EXPECT_EQ(dp->limit.max, c.max);
    EXPECT_EQ(dp->setupscreen, c.screen);
    EXPECT_EQ(dp->wad_allowed, c.wad);
    // Checks that a working copy exists or not, without saying which variable it is.
    EXPECT_EQ(dp->current.i != nullptr, c.hascurrent != 0);
  }

  const char *macros[10] = {"No", "I'm ready to kick butt!", "I'm OK.", "I'm not looking too good!",
                            "Help!", "You suck!", "Next time, scumbag...", "Come here!",
                            "I'll take care of it.", "Yes"};
  // The digit in the name is also the index into chat_macros, so chatmacro0 must point at
  // chat_macros[0] with "No" and chatmacro9 at chat_macros[9] with "Yes".
  for (int i = 0; i < 10; i++) {
    std::string name = "chatmacro" + std::to_string(i);
    default_t *dp = M_LookupDefault(name.c_str());
    ASSERT_NE(dp, nullptr);
    EXPECT_EQ(dp->isstr, 1);
    EXPECT_STREQ(dp->defaultvalue.s, macros[i]);
    EXPECT_EQ(dp->location.s, &chat_macros[i]);
    EXPECT_EQ(dp->wad_allowed, 1);
  }
}

TEST_F(ConfigTest, LookupIgnoresCaseAndRejectsUnknownNames)
{
  // Comparing the address of the row, not just its name, means that a second row of the same name
  // would fail too. Both spellings must hash alike, or a lookup in capitals would search from the
  // wrong place.
  for (default_t *dp = defaults; dp->name; dp++) {
    std::string upper = dp->name;
    for (char &ch : upper)
      ch = (char)toupper((unsigned char)ch);
    EXPECT_EQ(M_LookupDefault(dp->name), dp);
    EXPECT_EQ(M_LookupDefault(upper.c_str()), dp);
    EXPECT_EQ(default_hash(dp->name), default_hash(upper.c_str()));
    EXPECT_LT(default_hash(dp->name), (unsigned)NUMDEFAULTS);
  }
  // h = 2h + upper-case character, modulo the number of rows
  struct { const char *name; unsigned want; } hashes[] = {
    {"", 0}, {"a", 65}, {"A", 65}, {"ab", 196}, {"abc", 17}, {"\xe9", 0xe9 % 221},
  };
  // Worked through: "ab" is 2*65 + 66 = 196, and "abc" is 2*196 + 67 = 459, which modulo 221 rows
  // leaves 17. The byte 0xe9 counts as 233 and not as a negative char, leaving 12. Adding or
  // removing rows changes the modulus, and these numbers with it.
  for (auto &h : hashes)
    EXPECT_EQ(default_hash(h.name), h.want) << h.name;
  // Near misses: a name cut short, a name with one character more, a bare prefix, and bytes that
  // occur in no name.
  for (const char *name : {"", "sfx_volum", "sfx_volume2", "key", "\xff\xfe"})
    EXPECT_EQ(M_LookupDefault(name), nullptr) << name;
  // the hash wraps rather than overflows on long names
  std::string longname(5000, 'z');
  // Doubling 5000 times goes far past the range of an unsigned, so what counts is that the result
  // is still a valid index.
  EXPECT_LT(default_hash(longname.c_str()), (unsigned)NUMDEFAULTS);
}

TEST_F(ConfigTest, ParsesOneLine)
{
  // No file exists yet, so this fills every row with its built-in default, the starting point for
  // the cases below.
  M_LoadDefaults();
  // The cases run in order on one table, and many expect what an earlier one left: "key_use 256"
  // is refused and leaves the 8 that octal 010 has just set. Result 0 means the line was
  // recognised as a setting, even when its number is out of range and the old value stays.
  struct {
    const char *line;
    int wad;
    int result;                  // 0: a setting, 1: not a setting
    const char *name;            // row to check afterwards
    int want;                    // its number, or
    const char *wantstr;         // its string
  } cases[] = {
    {"sfx_volume 3",                 0, 0, "sfx_volume",     3,   nullptr},
    {"SFX_VOLUME 4",                 0, 0, "sfx_volume",     4,   nullptr},
    {"   music_volume\t 5  \n",      0, 0, "music_volume",   5,   nullptr},
    {"screenblocks 12",              0, 0, "screenblocks",   10,  nullptr},  // out of range: kept
    {"screenblocks 2",               0, 0, "screenblocks",   10,  nullptr},
    {"screenblocks 3",               0, 0, "screenblocks",   3,   nullptr},
    {"key_fire 0x20",                0, 0, "key_fire",       32,  nullptr},
    {"key_use 010",                  0, 0, "key_use",        8,   nullptr},   // octal
    {"key_use 256",                  0, 0, "key_use",        8,   nullptr},
    {"mouseb_fire -1",               0, 0, "mouseb_fire",    -1,  nullptr},
    {"max_player_corpse -5",         0, 0, "max_player_corpse", -5, nullptr},
    {"max_player_corpse 99999999999999999999", 0, 0, "max_player_corpse", -5, nullptr},
    {"sfx_volume 7junk",             0, 0, "sfx_volume",     7,   nullptr},
    {"sfx_volume junk",              0, 1, "sfx_volume",     7,   nullptr},
    {"sfx_volume \"6\"",             0, 1, "sfx_volume",     7,   nullptr},
    {"sfx_volume",                   0, 1, "sfx_volume",     7,   nullptr},
    {"sfx_volume   \n",              0, 1, "sfx_volume",     7,   nullptr},
    {"no_such_setting 3",            0, 1, "sfx_volume",     7,   nullptr},
    {"_sfx_volume 3",                0, 1, "sfx_volume",     7,   nullptr},
    {"; sfx_volume 3",               0, 1, "sfx_volume",     7,   nullptr},
    {"",                             0, 1, "sfx_volume",     7,   nullptr},
    {"wadfile_1 extra.wad",          0, 1, "wadfile_1",      0,   ""},
    {"wadfile_1 \"extra.wad\"",      0, 0, "wadfile_1",      0,   "extra.wad"},
    {"wadfile_1 \"my file.wad\"  ",  0, 0, "wadfile_1",      0,   "my file.wad"},
    {"wadfile_1 \"\"",               0, 0, "wadfile_1",      0,   ""},
    {"wadfile_1 \"open",             0, 0, "wadfile_1",      0,   "open"},
    {"chatmacro3 \"say \"hi\"\"",    0, 0, "chatmacro3",     0,   "say \"hi\""},
    // an OPTIONS lump may set only the rows that allow it
    {"sfx_volume 1",                 1, 1, "sfx_volume",     7,   nullptr},
    {"wadfile_2 \"x.wad\"",          1, 1, "wadfile_2",      0,   ""},
    {"mapcolor_back 1",              1, 0, "mapcolor_back",  1,   nullptr},
    {"chatmacro0 \"Hi\"",            1, 0, "chatmacro0",     0,   "Hi"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(M_ParseOption(c.line, c.wad), c.result);
    default_t *dp = M_LookupDefault(c.name);
    ASSERT_NE(dp, nullptr);
    // A null wantstr marks a number row; the row is then read through location.i instead of
    // location.s.
    if (c.wantstr)
      EXPECT_STREQ(*dp->location.s, c.wantstr);
    else
      EXPECT_EQ(*dp->location.i, c.want);
  }
}

TEST_F(ConfigTest, OverlongValueIsNoSetting)
{
  M_LoadDefaults();
  // With its quotes this value is 122 characters long. The limit lies between 97 and 98 characters
  // of text, as WrittenFileGivesBackWhatWasRead shows.
  std::string line = "wadfile_1 \"" + std::string(120, 'a') + "\"";
  testing::internal::CaptureStdout();
  EXPECT_EQ(M_ParseOption(line.c_str(), 0), 1);
  std::string out = testing::internal::GetCapturedStdout();
  // The message has to name the setting; its wording is left open.
  EXPECT_NE(out.find("wadfile_1"), std::string::npos) << out;
  EXPECT_STREQ(wad_files[0], "");
}

TEST_F(ConfigTest, OptionsSetBothVariablesButTheFileKeepsTheOldValue)
{
  M_LoadDefaults();
  // Both the stored value and the working copy start at 0, so that the 1 found in each afterwards
  // must come from the option line.
  default_weapon_recoil = weapon_recoil = 0;
  setup_menu_t item = {};
  default_t *recoil = M_LookupDefault("weapon_recoil");
  // Stands in for the setup menu's entry of this row. Its flags start at zero, so SM_NOCURSOR can
  // only appear because the WAD set the option.
  recoil->setup_menu = &item;

  EXPECT_EQ(M_ParseOption("weapon_recoil 1", 1), 0);
  EXPECT_EQ(default_weapon_recoil, 1);
  EXPECT_EQ(weapon_recoil, 1);
  EXPECT_TRUE(item.m_flags & SM_NOCURSOR);
  EXPECT_EQ(M_ParseOption("weapon_recoil 0", 1), 0);   // a second lump
  EXPECT_EQ(M_ParseOption("weapon_recoil 1", 1), 0);
  // Two settings in a row test that the value kept for the file is the one from before the first:
  // keeping merely the previous value would save "from the wad" instead of the user's text.
  EXPECT_EQ(M_ParseOption("chatmacro1 \"from the wad\"", 1), 0);
  EXPECT_EQ(M_ParseOption("chatmacro1 \"and again\"", 1), 0);
  EXPECT_STREQ(chat_macros[1], "and again");

  std::string file = Save();
  // The layout is fixed too: the name is padded to 25 characters, then come a space and the
  // number, right-aligned in five. A string starts with its quote straight after the space.
  EXPECT_EQ(SettingLine(file, "weapon_recoil"), "weapon_recoil                 0");
  EXPECT_EQ(SettingLine(file, "chatmacro1"), "chatmacro1                \"I'm ready to kick butt!\"");
  // still in force for this run
  EXPECT_EQ(weapon_recoil, 1);
  EXPECT_STREQ(chat_macros[1], "and again");
}

TEST_F(ConfigTest, MissingFileWarnsAndUsesBuiltInDefaults)
{
  // A value unlike the default, so that the 8 below proves the load has written the variable.
  snd_SfxVolume = 1;
  testing::internal::CaptureStdout();
  M_LoadDefaults();
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "Warning: Cannot read " + cfg + " -- using built-in defaults\n");
  EXPECT_EQ(snd_SfxVolume, 8);
  EXPECT_STREQ(chat_macros[0], "No");
  // A missing file still counts as loaded, which lets the first run create the file when it saves.
  EXPECT_EQ(defaults_loaded, 1);
}

TEST_F(ConfigTest, SaveDoesNothingBeforeLoad)
{
  // Before a load the variables hold nothing worth keeping, so saving must not create or replace
  // the file.
  M_SaveDefaults();
  EXPECT_FALSE(Exists(cfg));
}

TEST_F(ConfigTest, RoundTripKeepsEveryValue)
{
  // Runs once without and once with help lines in the file, since the reader has to skip them
  // without losing a value.
  for (int help : {0, 1}) {
    SCOPED_TRACE(help);
    M_LoadDefaults();
    config_help = help;
    // a value other than the default in every row
    for (default_t *dp = defaults; dp->name; dp++) {
      if (dp->isstr) {
        std::string v = std::string("value of ") + dp->name;
        // The old string is a zone block owned by the row, so it is freed here and replaced by
        // another zone block.
        Z_Free(*dp->location.s);
        *dp->location.s = Z_Strdup(v.c_str(), PU_STATIC, nullptr);
      } else if (dp != &defaults[0]) {
        // One above the default, or one below where that would pass the maximum: key_pause, at 255
        // of 255, becomes 254, and weapon_recoil goes from 0 to 1.
        int v = dp->defaultvalue.i + 1;
        if (dp->limit.max != UL && v > dp->limit.max)
          v = dp->defaultvalue.i - 1;
        *dp->location.i = v;
      }
    }
    // String rows get a 0 as a placeholder, so that the index into numbers stays the index of the
    // row.
    std::vector<int> numbers;
    for (default_t *dp = defaults; dp->name; dp++)
      numbers.push_back(dp->isstr ? 0 : *dp->location.i);

    std::string first = Save();
    // Spoils every number in memory, so that a right value after the load can only have come from
    // the file.
    for (default_t *dp = defaults; dp->name; dp++)
      if (!dp->isstr)
        *dp->location.i = 12345;
    std::string out;
    testing::internal::CaptureStdout();
    M_LoadDefaults();
    out = testing::internal::GetCapturedStdout();
    // Silence means that the file was found and no line of it was complained about.
    EXPECT_EQ(out, "");

    size_t i = 0;
    for (default_t *dp = defaults; dp->name; dp++, i++) {
      SCOPED_TRACE(dp->name);
      if (dp->isstr)
        EXPECT_EQ(std::string(*dp->location.s), std::string("value of ") + dp->name);
      else
        EXPECT_EQ(*dp->location.i, numbers[i]);
    }
    // and the file is stable from the second writing on
    EXPECT_TRUE(Save() == first);
    // Makes the second pass begin like a first start: a fresh table, the file name set again, and
    // no file left from which the changed values could be read.
    ResetTable();
    defaultfile = Z_Strdup(cfg.c_str(), PU_STATIC, nullptr);
    remove(cfg.c_str());
  }
}

TEST_F(ConfigTest, HelpLinesAndHeader)
{
  M_LoadDefaults();
  config_help = 1;
  std::string file = Save();
  std::string header = std::string(";") + D_VornExeName() + ".cfg format:\n"
                       ";[min-max(default)] description of variable\n"
                       ";* at end indicates variable is settable in wads\n"
                       ";variable   value\n\n";
  // Compares just the beginning of the file; the blank line that closes the header is part of the
  // match.
  EXPECT_EQ(file.compare(0, header.size(), header), 0) << file.substr(0, 200);

  // The forms a help line can take: "?" stands for a missing limit, a string shows its default in
  // quotes without a range, and the star follows if a WAD may set the row. Without the star the
  // line still ends in a space.
  struct { const char *name, *help; } cases[] = {
    {"config_help",       "[0-1(1)] 1 to show help strings about each variable in config file "},
    {"default_skill",     "[1-5(3)] selects default skill 1=TYTD 2=NTR 3=HMP 4=UV 5=NM "},
    {"max_player_corpse", "[?-?(32)] number of dead bodies in view supported (negative value = no limit) "},
    {"joystick_num",      "[-1-?(-1)] SDL joystick device number, -1 to disable "},
    {"traditional_menu",  "[0-1(1)] 1 to use Vorn's main menu ordering *"},
    {"chatmacro0",        "[(\"No\")] chat string associated with 0 key *"},
    {"snd_channels",      "[1-128(32)] number of sound effects handled simultaneously "},
  };
  for (auto &c : cases)
    EXPECT_EQ(LineBefore(file, c.name), c.help);
  EXPECT_EQ(SettingLine(file, "config_help"), "config_help                   1");
  EXPECT_EQ(SettingLine(file, "chatmacro0"), "chatmacro0                \"No\"");

  // read back, the header and the help lines are not doubled
  Load(file);
  // The reader has to notice that the file already has the header, or the next save would write it
  // a second time.
  EXPECT_EQ(config_help_header, 1);
  EXPECT_TRUE(Save() == file);

  // with help switched off the old help lines are dropped
  config_help = 0;
  std::string plain = Save();
  // This is how the help line of config_help began, so finding it would mean that old help lines
  // had survived.
  EXPECT_EQ(plain.find("[0-1(1)]"), std::string::npos);
  EXPECT_EQ(LineBefore(plain, "default_skill"), "");
}

TEST_F(ConfigTest, CommentsStayBesideTheirSettings)
{
  M_LoadDefaults();
  config_help = 0;
  std::string file = Save();

  // a note before sfx_volume, an old help line before screenblocks, a bad
  // line before usegamma, three blank lines before autorun
  auto insert_before = [&](const std::string &name, const std::string &text) {
    // Searching from the newline matches the name at the start of a line and not inside another
    // line; inserting at + 1 puts the text after that newline. A setting on the very first line
    // would not be found.
    size_t at = file.find("\n" + name + " ");
    ASSERT_NE(at, std::string::npos) << name;
    file.insert(at + 1, text);
  };
  insert_before("sfx_volume", "   ; turned down at night\n");
  insert_before("screenblocks", "[0-1(1)] text\n");
  insert_before("usegamma", "wadfile_1 extra.wad\n");
  insert_before("autorun", "\n\n\n");
  // a bad value is dropped from the file
  size_t at = file.find("screenblocks ");
  // Replaces the row up to its newline, value included.
  file.replace(at, file.find('\n', at) - at, "screenblocks 12");

  Load(file);
  EXPECT_EQ(screenblocks, 10);
  std::string out = Save();
  // The note keeps its place, but the blanks in front of the semicolon are gone.
  EXPECT_EQ(LineBefore(out, "sfx_volume"), "; turned down at night");
  EXPECT_EQ(LineBefore(out, "screenblocks"), "");        // help lines off: dropped
  EXPECT_EQ(out.find("[0-1(1)] text"), std::string::npos);
  // A line that is not a valid setting is kept as it stands, like a comment, so the user can still
  // correct it.
  EXPECT_EQ(LineBefore(out, "usegamma"), "wadfile_1 extra.wad");
  EXPECT_EQ(SettingLine(out, "screenblocks"), "screenblocks                 10");
  // Three newlines together would be two blank lines in a row; a run of blank lines shrinks to
  // one.
  EXPECT_EQ(out.find("\n\n\n"), std::string::npos);

  // with help on, the old help line stands in for the generated one
  Load(file);
  // Must come after the load, because the file itself sets config_help to 0.
  config_help = 1;
  out = Save();
  EXPECT_EQ(LineBefore(out, "screenblocks"), "[0-1(1)] text");
  // The user's note does not count as a help line, so the generated one is still written, between
  // the note and the setting.
  EXPECT_NE(LineBefore(out, "sfx_volume").find("adjust sound effects volume"), std::string::npos);
}

TEST_F(ConfigTest, CorruptFilesNeverCrash)
{
  std::string binary;
  // 7919 is odd, so any 256 steps in a row give every byte value once, NUL and newline among them.
  for (int i = 0; i < 2000; i++)
    binary.push_back((char)((i * 7919) & 0xff));
  // An overlong line is refused as a whole: neither the 3 at its front nor a setting in the part
  // past the buffer may take effect, so both leave the default 8. The length 18 is given for the
  // NUL case because the string would otherwise end at the NUL.
  struct {
    const char *what;
    std::string text;
    int sfx;                     // sfx_volume after loading
  } cases[] = {
    {"overlong line",       std::string(300, 'x') + "\nsfx_volume 3\n", 3},
    {"overlong setting",    "sfx_volume 3" + std::string(300, ' ') + "\n", 8},
    {"tail of long line",   std::string(255, ';') + "sfx_volume 4\n", 8},
    {"no final newline",    "sfx_volume 5", 5},
    {"NUL inside a line",   std::string("sfx_volume 6\0junk\n", 18), 6},
    {"binary bytes",        binary + "\nsfx_volume 2\n", 2},
    {"carriage returns",    "sfx_volume 9\r\nwadfile_1 \"a.wad\"\r\n", 9},
    {"only blanks",         "\n\n   \n\t\n", 8},
    {"empty",               "", 8},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.text);
    EXPECT_EQ(snd_SfxVolume, c.sfx);
    std::string out = Save();
    EXPECT_NE(SettingLine(out, "sfx_volume"), "");
    // once written, the file comes back unchanged
    Load(out);
    // The first save may still tidy what the damaged file held; from the second on, loading and
    // saving must change nothing.
    out = Save();
    Load(out);
    EXPECT_TRUE(Save() == out);
  }
  // The carriage return after the closing quote must not become part of the name.
  Load("wadfile_1 \"a.wad\"\r\n");
  EXPECT_STREQ(wad_files[0], "a.wad");
}

// What one start read, the file it writes must give back at the next start,
// even for lines at the edge of the length limits.
TEST_F(ConfigTest, WrittenFileGivesBackWhatWasRead)
{
  // These valid lines put the overlong one further down than sfx_volume's own row. Were it written
  // back without its 250 blanks, it would be a short, valid setting at the next start, and coming
  // later it would turn the 8 into 3.
  std::string ten_settings;
  for (int i = 0; i < 10; i++)
    ten_settings += "config_help 1\n";
  struct {
    const char *what;
    std::string text;
    const char *name;
    std::string want;   // the value read, then read again from the file written
  } cases[] = {
    // the quotes written around it would take the line past its limit
    {"98 characters, no closing quote", "chatmacro0 \"" + std::string(98, 'x') + "\n",
     "chatmacro0", "No"},
    {"97 characters, no closing quote", "chatmacro0 \"" + std::string(97, 'x') + "\n",
     "chatmacro0", std::string(97, 'x')},
    {"97 characters, quoted", "chatmacro0 \"" + std::string(97, 'x') + "\"\n",
     "chatmacro0", std::string(97, 'x')},
    // overlong only through its leading blanks; kept after sfx_volume's row
    {"overlong through blanks", ten_settings + std::string(250, ' ') + "sfx_volume 3\n",
     "sfx_volume", "8"},
    {"blanks, within the limit", ten_settings + std::string(200, ' ') + "sfx_volume 3\n",
     "sfx_volume", "3"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    default_t *dp = M_LookupDefault(c.name);
    ASSERT_NE(dp, nullptr);
    // Reads the row when called, so the same lambda serves after both loads.
    auto value = [dp] { return dp->isstr ? std::string(*dp->location.s)
                                         : std::to_string(*dp->location.i); };
    Load(c.text);
    EXPECT_EQ(value(), c.want);
    // Plays the next start: the text just written is loaded again, and the value must not move.
    Load(Save());
    EXPECT_EQ(value(), c.want);
  }
}

TEST_F(ConfigTest, OverlongLineIsKeptAsAComment)
{
  std::string longline = "; " + std::string(400, 'n');
  // Too long for one read, yet it must be reported once by its line number and come back whole,
  // not cut or split, even with help lines off.
  std::string printed = Load(longline + "\n");
  EXPECT_NE(printed.find("line 1"), std::string::npos) << printed;
  config_help = 0;
  std::string out = Save();
  EXPECT_NE(out.find(longline + "\n"), std::string::npos);
}

TEST_F(ConfigTest, ConfigOptionChoosesTheFile)
{
  // The two files hold different volumes, so the volume after loading tells which one was read.
  std::string other = dir + "/other.cfg";
  WriteText(other, "sfx_volume 2\n");
  WriteText(cfg, "sfx_volume 11\n");

  struct {
    std::vector<const char *> args;
    std::string file;
    int sfx;
  } cases[] = {
    {{"prog", "-config", other.c_str()}, other, 2},
    {{"prog", "-CONFIG", other.c_str()}, other, 2},
    {{"prog", "-config"}, cfg, 11},             // no argument: the base name
    {{"prog"}, cfg, 11},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.file);
    // Clears the choice made by the previous case; a defaultfile that is already set would be used
    // as it is.
    ResetTable();
    SetArgs(c.args);
    basedefault = const_cast<char *>(cfg.c_str());
    testing::internal::CaptureStdout();
    M_LoadDefaults();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_STREQ(defaultfile, c.file.c_str());
    EXPECT_EQ(snd_SfxVolume, c.sfx);
    if (c.file == other) {
      // The exact text also shows that no warning was printed.
      EXPECT_EQ(out, " default file: " + other + "\n");
    }
  }
  // basedefault borrowed the characters of cfg, which go away with the fixture, so it must not
  // outlive this test.
  basedefault = nullptr;

  // the file name is normalised
  ResetTable();
  // Backslashes become slashes and the doubled slash becomes one, while ".." stays in the name.
  std::string messy = dir + "//sub\\..\\other.cfg";
  SetArgs({"prog", "-config", messy.c_str()});
  // The system resolves "sub/.." by way of sub, so the directory has to exist for the file to
  // open.
  mkdir((dir + "/sub").c_str(), 0755);
  testing::internal::CaptureStdout();
  M_LoadDefaults();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(std::string(defaultfile), dir + "/sub/../other.cfg");
  EXPECT_EQ(snd_SfxVolume, 2);
}

// The names in a directory that begin with "tmp".
static std::vector<std::string> TempNames(const std::string &dir)
{
  // A directory that cannot be opened gives an empty list.
  std::vector<std::string> names;
  if (DIR *d = opendir(dir.c_str())) {
    while (const dirent *e = readdir(d))
      if (!strncmp(e->d_name, "tmp", 3))
        names.push_back(e->d_name);
    closedir(d);
  }
  return names;
}

// The temporary configuration of the process running it: the program's
// name, then the process number, so that two programs quitting at once in
// one directory never share one.
static std::string TempConfig(const std::string &dir)
{
  // Takes at most five characters of the program's name: process 1234 gives "tmp", those
  // characters, then "1234.cfg". It must agree with the name M_SaveDefaults picks, and must be
  // called in the process that saves, as the death test does inside its statement.
  return dir + "/tmp" + std::string(D_VornExeName()).substr(0, 5) + std::to_string((long)getpid()) + ".cfg";
}

TEST_F(ConfigTest, FailedWriteKeepsTheOldFile)
{
  WriteText(cfg, "sfx_volume 3\n");
  Load(ReadText(cfg));
  // the temporary file cannot be made (the death test runs in a process of
  // its own, whose number the name carries)
  EXPECT_EXIT(
      {
        if (mkdir(TempConfig(dir).c_str(), 0755) == 0)
          M_SaveDefaults();
      },
      testing::ExitedWithCode(255), "Could not write defaults to .*tmp.*left unchanged");
  // The child process failed before the real file was touched, so its old text is still there.
  EXPECT_EQ(ReadText(cfg), "sfx_volume 3\n");
  // The directory made by the child carries the child's process number, so it is found by its
  // prefix. It has to go, or the check for leftover temporary files further down would find it.
  for (const std::string &name : TempNames(dir))
    rmdir((dir + "/" + name).c_str());

  // the configuration name is a directory: it is read as no file and
  // left as it is at exit, without a temporary file behind
  ResetTable();
  std::string cfgdir = dir + "/cfgdir";
  ASSERT_EQ(mkdir(cfgdir.c_str(), 0755), 0);
  // A file inside shows that the directory was neither replaced nor emptied.
  WriteText(cfgdir + "/keep", "x");
  defaultfile = Z_Strdup(cfgdir.c_str(), PU_STATIC, nullptr);
  testing::internal::CaptureStdout();
  // Saving does nothing before a load, so this call is needed for M_SaveDefaults to reach its
  // check of the file type.
  M_LoadDefaults();
  testing::internal::GetCapturedStdout();
  testing::internal::CaptureStdout();
  M_SaveDefaults();
  EXPECT_NE(testing::internal::GetCapturedStdout().find("cfgdir is not a regular file -- the settings are not saved"),
            std::string::npos);
  EXPECT_TRUE(TempNames(dir).empty());
  EXPECT_EQ(ReadText(cfgdir + "/keep"), "x");
}
