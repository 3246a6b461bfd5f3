// ReTALV's configuration: its 179 settings in the order retalv.cfg is
// written, their TALV defaults and limits, the hash over 179 buckets, the
// lines of settings it lacks kept and written back, the choice of the file,
// and setup screens bound to exactly these settings.
#include <gtest/gtest.h>

#include <ctype.h>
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
#include <m_menu.h>
#include <m_misc.h>
#include <m_setup.h>
#include <r_data.h>
#include <s_sound.h>
#include <v_video.h>
#include <w_wad.h>
#include "program_run.h"
#include "vornfix.h"
#include <vornstat.h>
#include <z_zone.h>
#include "config_fixture.h"
#include "test_files.h"

namespace {

// The file's order, which is the table's.
const char *const talv_order[] = {
  "config_help", "orig_vorn_compatibility", "default_skill", "sound_card", "page_flip", "use_vsync",
  "music_card", "detect_voices", "realtic_clock_rate", "disk_icon", "pitched_sounds", "translucency",
  "tran_filter_pct", "max_player_corpse", "demo_insurance", "weapon_recoil", "player_bobbing",
  "monsters_remember", "sts_always_red", "sts_pct_always_gray", "sts_traditional_keys",
  "traditional_menu", "leds_always_off", "mouse_sensitivity_horiz", "mouse_sensitivity_vert",
  "sfx_volume", "music_volume", "show_messages", "autorun", "screenblocks", "usegamma", "key_right",
  "key_left", "key_up", "key_down", "key_menu_right", "key_menu_left", "key_menu_up", "key_menu_down",
  "key_menu_backspace", "key_menu_escape", "key_menu_enter", "key_strafeleft", "key_straferight",
  "key_fire", "key_use", "key_strafe", "key_speed", "key_savegame", "key_loadgame", "key_soundvolume",
  "key_hud", "key_quicksave", "key_endgame", "key_messages", "key_quickload", "key_quit", "key_gamma",
  "key_spy", "key_pause", "key_autorun", "key_chat", "key_backspace", "key_enter", "key_map",
  "key_map_right", "key_map_left", "key_map_up", "key_map_down", "key_map_zoomin", "key_map_zoomout",
  "key_map_gobig", "key_map_follow", "key_map_mark", "key_map_clear", "key_map_grid", "key_reverse",
  "key_zoomin", "key_zoomout", "key_chatplayer1", "key_chatplayer2", "key_chatplayer3",
  "key_chatplayer4", "key_weapontoggle", "key_weapon1", "key_weapon2", "key_weapon3", "key_weapon4",
  "key_weapon5", "key_weapon6", "key_weapon7", "key_weapon8", "key_weapon9", "key_screenshot",
  "key_setup", "screenshot_pcx", "use_mouse", "mouseb_fire", "mouseb_strafe", "mouseb_forward",
  "use_joystick", "joyb_fire", "joyb_strafe", "joyb_speed", "joyb_use", "snd_channels", "chatmacro0",
  "chatmacro1", "chatmacro2", "chatmacro3", "chatmacro4", "chatmacro5", "chatmacro6", "chatmacro7",
  "chatmacro8", "chatmacro9", "mapcolor_back", "mapcolor_grid", "mapcolor_wall", "mapcolor_fchg",
  "mapcolor_cchg", "mapcolor_clsd", "mapcolor_rkey", "mapcolor_bkey", "mapcolor_ykey", "mapcolor_rdor",
  "mapcolor_bdor", "mapcolor_ydor", "mapcolor_tele", "mapcolor_secr", "mapcolor_exit", "mapcolor_unsn",
  "mapcolor_flat", "mapcolor_sprt", "mapcolor_hair", "mapcolor_sngl", "mapcolor_ply1", "mapcolor_ply2",
  "mapcolor_ply3", "mapcolor_ply4", "map_secret_after", "hudcolor_titl", "hudcolor_xyco",
  "hudcolor_mesg", "hudcolor_chat", "hudcolor_list", "hud_msg_lines", "hud_list_bgon",
  "hud_distributed", "health_red", "health_yellow", "health_green", "armor_red", "armor_yellow",
  "armor_green", "ammo_red", "ammo_yellow", "hud_active", "hud_displayed", "hud_nosecrets",
  "talv_hud_stats_always_on", "weapon_choice_1", "weapon_choice_2", "weapon_choice_3",
  "weapon_choice_4", "weapon_choice_5", "weapon_choice_6", "weapon_choice_7", "weapon_choice_8",
  "weapon_choice_9", "joystick_num", "joystickSens_x", "joystickSens_y", "wait_at_exit",
  "force_flip_pan", "grabmouse", "video_scale", "correct_aspect_ratio", "precache_sounds",
};

// Settings of the shared engine the TALV line has not.
const char *const shared_only[] = {
  "hires", "flashing_hom", "classic_bfg", "vorn_weapon_toggles", "monster_infighting",
  "monster_backing", "monster_avoid_hazards", "monkeys", "monster_friction", "help_friends",
  "player_helpers", "friend_distance", "dog_jumping", "wadfile_1", "wadfile_2", "dehfile_1",
  "dehfile_2", "comp_zombie", "comp_telefrag", "comp_zerotags", "mapcolor_frnd", "map_point_coord",
  "chat_msg_timer", "hud_msg_scrollup", "hud_msg_timed", "hud_msg_timer", "message_list",
  "message_timer",
};

// Adds a way to load a configuration file from a known start. Load empties the table's state,
// points -config at the file and returns what M_LoadDefaults printed. Tests then look at the
// engine's variables, or call M_SaveDefaults and read the file again.
struct RetalvConfigTest : ConfigTableTest {
  // Loads the file at path (written from text first unless text is null).
  std::string Load(const std::string &path, const char *text)
  {
    // A null text leaves the file as it is, or missing. The stream is a temporary, so the file is
    // closed and complete by the end of this statement, before anything reads it.
    if (text)
      std::ofstream(path, std::ios::binary) << text;
    // Must come before the load: a refused value leaves a setting as it was, so without the reset
    // it would show what an earlier load had put there.
    ResetTable();
    SetArgs({"retalv", "-config", path.c_str()});
    testing::internal::CaptureStdout();
    M_LoadDefaults();
    return testing::internal::GetCapturedStdout();
  }
};

// Finds a row by walking the table, without the hash, so it can be set against M_LookupDefault.
// Gives -1 when the name is not there.
int RowOf(const char *name)
{
  for (int i = 0; defaults[i].name; i++)
    if (!strcmp(defaults[i].name, name))
      return i;
  return -1;
}

// The setting names of a written file, in the order they stand.
std::vector<std::string> SettingNames(const std::string &text)
{
  // A line counts when its first character is a letter, which passes over help lines such as
  // "[1-5(0)] ..." and notes that begin with a semicolon. Kept lines that begin with a letter
  // count too. The name runs to the next space, so every counted line needs one after its first
  // word.
  std::vector<std::string> names;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    // The last line may lack its newline; it then ends with the text.
    if (end == std::string::npos)
      end = text.size();
    // isalpha is defined only for values an unsigned char can hold (and EOF), and a kept line may
    // begin with a byte above 127.
    if (isalpha((unsigned char)text[at]))
      names.push_back(text.substr(at, text.find(' ', at) - at));
    at = end + 1;
  }
  return names;
}

}  // namespace

TEST_F(RetalvConfigTest, TableHoldsTheTalvSettingsInTheirOrder)
{
  // The count leaves out the closing row, whose name is null and which stands at index 179.
  EXPECT_EQ(NUMDEFAULTS, 179);
  // Checked before the loop, which reads talv_order up to index 178.
  ASSERT_EQ(sizeof talv_order / sizeof *talv_order, 179u);
  for (int i = 0; i < 179; i++)
    EXPECT_STREQ(defaults[i].name, talv_order[i]) << "row " << i;
  EXPECT_EQ(defaults[179].name, nullptr);
  // Both ways of finding a setting are asked, since a name could be missing from the rows and
  // still be reached through the hash, or the other way round.
  for (const char *name : shared_only) {
    EXPECT_EQ(RowOf(name), -1) << name;
    EXPECT_EQ(M_LookupDefault(name), nullptr) << name;
  }
  // no row sits on a screen this program has not
  for (default_t *dp = defaults; dp->name; dp++)
    EXPECT_LT((int)dp->setupscreen, (int)ss_general) << dp->name;
}

TEST_F(RetalvConfigTest, TellingRowsHaveTheTalvValues)
{
  // The mark for a side without a limit; max_player_corpse has it on both sides.
  const int none = UL;
  // One row per setting: the built-in value, its limits, the setup screen that shows it, whether a
  // data file may set it, and the help text written above it. The default need not lie inside the
  // limits, as orig_vorn_compatibility with 0 and 1 to 5 shows.
  struct {
    const char *name;
    int def, min, max;
    ss_types screen;
    int wad;
    const char *help;
  } rows[] = {
    {"config_help", 1, 0, 1, ss_none, 0, "1 to show help strings about each variable in config file"},
    {"orig_vorn_compatibility", 0, 1, 5, ss_none, 0, "1 to make the game as close to original VORN as practical"},
    {"default_skill", 3, 1, 5, ss_none, 0, "selects default skill 1=TYTD 2=NTR 3=HMP 4=UV 5=NM"},
    {"realtic_clock_rate", 100, 10, 1000, ss_none, 0, "Percentage of normal speed (35 fps) realtic clock runs at"},
    {"max_player_corpse", 32, none, none, ss_none, 0, "number of dead bodies in view supported (negative value = no limit)"},
    {"demo_insurance", 2, 0, 2, ss_none, 0, "1=take special steps ensuring demo sync, 2=only during recordings"},
    {"weapon_recoil", 1, 0, 1, ss_weap, 1, "1 to enable recoil from weapon fire"},
    {"sts_always_red", 0, 0, 1, ss_stat, 1, "1 to disable use of color on status bar"},
    {"sts_pct_always_gray", 1, 0, 1, ss_stat, 1, "1 to make percent signs on status bar always gray"},
    {"sts_traditional_keys", 0, 0, 1, ss_stat, 1, "1 to disable doubled card and skull key display on status bar"},
    {"traditional_menu", 0, 0, 1, ss_none, 1, "1 to use Vorn's main menu ordering"},
    {"screenblocks", 10, 3, 11, ss_none, 0, "initial play screen size"},
    {"usegamma", 2, 0, 4, ss_none, 0, "screen brightness (gamma correction)"},
    {"snd_channels", 32, 1, 128, ss_none, 0, "number of sound effects handled simultaneously"},
    {"map_secret_after", 0, 0, 1, ss_auto, 1, "1 to not show secret sectors till after entered"},
    {"hud_msg_lines", 1, 1, 16, ss_mess, 1, "number of lines in review display"},
    {"hud_active", 2, 0, 2, ss_none, 1, "0 for HUD off, 1 for HUD small, 2 for full HUD"},
    {"hud_nosecrets", 0, 0, 1, ss_stat, 1, "1 to disable display of kills/items/secrets on HUD"},
    {"talv_hud_stats_always_on", 1, 0, 1, ss_stat, 1,
     "0 to disable permanent hud stats on screen - cannot be enabled with hud_nosecrets set to 1"},
    {"wait_at_exit", 0, 0, 1, ss_none, 0, "1 to wait for input at program exit (allows reading error messages)"},
    {"video_scale", 1, 1, 5, ss_none, 0, "video scaling factor"},
    {"precache_sounds", 1, 0, 1, ss_none, 0, "1 to precache all sound effects"},
    // rows of the shared general screen have none here
    {"page_flip", 1, 0, 1, ss_none, 0, "1 to enable page flipping to avoid display tearing"},
    {"pitched_sounds", 0, 0, 1, ss_none, 1, "1 to enable variable pitch in sound effects"},
    {"monsters_remember", 1, 0, 1, ss_enem, 1, "1 to enable monsters remembering enemies after killing others"},
  };
  for (auto &r : rows) {
    SCOPED_TRACE(r.name);
    // The lookup goes through the hash, so each row here also tests that its name can be found. It
    // is fatal on failure because the checks below read through the pointer.
    const default_t *dp = M_LookupDefault(r.name);
    ASSERT_NE(dp, nullptr);
    // All of these rows are numbers, so it is the number member of the default that is compared.
    EXPECT_EQ(dp->isstr, 0);
    EXPECT_EQ(dp->defaultvalue.i, r.def);
    EXPECT_EQ(dp->limit.min, r.min);
    EXPECT_EQ(dp->limit.max, r.max);
    EXPECT_EQ(dp->setupscreen, r.screen);
    EXPECT_EQ(dp->wad_allowed, r.wad);
    EXPECT_STREQ(dp->help, r.help);
  }
}

TEST_F(RetalvConfigTest, HashRunsOverTheTableRows)
{
  // 65 and 66 are the capitals A and B: letters are folded to upper case, and the running value is
  // doubled before the next one is added.
  EXPECT_EQ(default_hash("ab"), (65u * 2 + 66) % 179);           // 196 -> 17
  EXPECT_EQ(default_hash("Ab"), default_hash("aB"));
  // 0xe9 is 233, and 233 - 179 leaves 54. Read as a signed char the byte would be -23 and would
  // not give this bucket.
  EXPECT_EQ(default_hash("\xe9"), 0xe9u % 179);                  // bytes above 127 unsigned
  int chained = 0;
  for (default_t *dp = defaults; dp->name; dp++) {
    EXPECT_LT(default_hash(dp->name), 179u);
    // The pointer must be the row itself, so a lookup that stopped at another name in the same
    // bucket would fail.
    EXPECT_EQ(M_LookupDefault(dp->name), dp) << dp->name;
    // Starting one row further on counts each pair once. Three names in one bucket add three to
    // the count.
    for (default_t *other = dp + 1; other->name; other++)
      if (default_hash(other->name) == default_hash(dp->name))
        chained++;
  }
  // 179 names over 179 buckets share some: the lookups above went down chains
  EXPECT_GT(chained, 0);
}

TEST_F(RetalvConfigTest, DefaultsAreWrittenInTableOrder)
{
  // Nothing has been written there yet, so the first load finds no file and falls back on the
  // built-in values.
  std::string cfg = dir + "/retalv.cfg";
  std::string out = Load(cfg, nullptr);
  // Searched for anywhere in the output, because the line naming the default file is printed
  // before it.
  EXPECT_NE(out.find("Warning: Cannot read " + cfg + " -- using built-in defaults\n"), std::string::npos) << out;
  // These are the engine's own variables rather than table entries, so they show that the load
  // passed the defaults on.
  EXPECT_EQ(orig_vorn_compatibility, 0);
  EXPECT_EQ(talv_hud_stats_always_on, 1);
  EXPECT_EQ(usegamma, 2);
  M_SaveDefaults();

  std::string text = ReadText(cfg);
  // rfind with position 0 can match only at the very start, so this asks whether the text begins
  // with the header.
  EXPECT_EQ(text.rfind(";retalv.cfg format:\n", 0), 0u) << text.substr(0, 80);
  std::vector<std::string> names = SettingNames(text);
  ASSERT_EQ(names.size(), 179u);
  for (int i = 0; i < 179; i++)
    EXPECT_EQ(names[i], talv_order[i]) << "line of setting " << i;
  // Each setting is written as two lines. The first gives the limits, the default in parentheses
  // and the help; the second the name, padded so that a number starts after 30 characters: 23
  // letters and 7 spaces here.
  EXPECT_NE(text.find("[1-5(0)] 1 to make the game as close to original VORN as practical \n"
                      "orig_vorn_compatibility       0\n"), std::string::npos);
  // The newline in front ties the match to the start of a line.
  EXPECT_NE(text.find("\ntalv_hud_stats_always_on      1\n"), std::string::npos);
  EXPECT_NE(text.find("\nchatmacro0                \"No\"\n"), std::string::npos);

  // and read back, the file changes nothing
  Load(cfg, nullptr);
  // The second save starts from values read out of the file instead of the built-in ones. Equal
  // text shows that writing and reading lose nothing, padding and quotes included.
  M_SaveDefaults();
  EXPECT_EQ(ReadText(cfg), text);
}

// A value outside the limits changes nothing: the built-in 0 of
// orig_vorn_compatibility lies outside its own 1..5.
TEST_F(RetalvConfigTest, CompatibilitySettingTakesOnlyOneToFive)
{
  // 5 is the last value accepted. 6 and -1 leave the built-in 0, not the 5 of the row before,
  // because Load resets the table each time.
  struct {
    const char *line;
    int value;
  } cases[] = {
    {"orig_vorn_compatibility 0\n", 0},
    {"orig_vorn_compatibility 3\n", 3},
    {"orig_vorn_compatibility 5\n", 5},
    {"orig_vorn_compatibility 6\n", 0},
    {"orig_vorn_compatibility -1\n", 0},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.line);
    // The stream truncates the file when it opens it, so each round reads only its own line.
    Load(dir + "/c.cfg", c.line);
    EXPECT_EQ(orig_vorn_compatibility, c.value);
  }
}

// Lines of settings only the shared engine has, and lines that are no
// settings at all, are kept where they stood and written back as they were.
TEST_F(RetalvConfigTest, OtherLinesAreKeptAndWrittenBack)
{
  std::string cfg = dir + "/retalv.cfg";
  // 313 characters with its newline. It opens with a real setting and a value within limits, so
  // only its length keeps it from being taken as one.
  std::string longline = "sfx_volume 1" + std::string(300, ' ') + "\n";
  // Three well-formed lines for settings this program has not, one comment and one plain sentence;
  // each must come back byte for byte.
  const char *kept[] = {
    "comp_zombie                   1\n",
    "wadfile_1                 \"extra.wad\"\n",
    "monster_infighting 0\n",
    "; a note of the player\n",
    "not a setting at all\n",
  };
  // The accepted value comes first. If the long line's 1 or the later 99 were taken, the volume
  // would no longer be 4.
  std::string text = "sfx_volume 4\n";
  for (const char *k : kept)
    text += k;
  text += "music_volume 12\n" + longline + "screenblocks \"7\"\nsfx_volume 99\n";
  // Control bytes, a byte above 127 and a zero byte: reading must get through them, and the checks
  // below must still hold. The zero is pushed on its own because appending a C string would stop
  // at it.
  text += std::string("\x01\x02\xff garbage\n");
  text.push_back('\0');
  text += "after a zero byte\n";
  // Written here and not through Load, whose text is a C string and would end at the zero byte.
  std::ofstream(cfg, std::ios::binary) << text;
  Load(cfg, nullptr);

  EXPECT_EQ(snd_SfxVolume, 4);        // the out-of-range 99 and the long line change nothing
  EXPECT_EQ(snd_MusicVolume, 12);
  EXPECT_EQ(screenblocks, 10);         // a text for a number
  M_SaveDefaults();
  std::string saved = ReadText(cfg);
  for (const char *k : kept)
    EXPECT_NE(saved.find(k), std::string::npos) << k << "was not kept in:\n" << saved.substr(0, 600);
  // the shared-only lines stay before the setting they preceded
  EXPECT_LT(saved.find("comp_zombie"), saved.find("\nmusic_volume"));
  // Together with the check above, this places the line between two settings, so kept lines cannot
  // simply be gathered at the top or the end of the file.
  EXPECT_GT(saved.find("comp_zombie"), saved.find("\nconfig_help"));
  std::vector<std::string> names = SettingNames(saved);
  // 179 settings and six kept lines that begin with a letter: the three
  // shared-only settings, the sentence, the overlong line and the quoted
  // number; the out-of-range value is no line of its own
  EXPECT_EQ(names.size(), 179u + 6);
  // The whole line is searched for, all 300 spaces included, so a line kept only in part would
  // fail.
  EXPECT_NE(saved.find(longline), std::string::npos);
  // The quoted number stays as a kept line next to the regular screenblocks line, which is why
  // that name is counted twice above.
  EXPECT_NE(saved.find("\nscreenblocks \"7\"\n"), std::string::npos);
  // A known setting with a number out of range is not kept as text; the regular line with 4 takes
  // its place.
  EXPECT_EQ(saved.find("sfx_volume 99"), std::string::npos);
}

TEST_F(RetalvConfigTest, ChoosesAndReportsTheFile)
{
  // Backslashes in the name must reach defaultfile unchanged, with no conversion to forward
  // slashes.
  std::string named = dir + "\\sub\\my.cfg";
  // Both -cdrom and a -config with no name after it leave the file in the program's own directory.
  // The named file need not exist, since only the choice and the report are checked.
  struct {
    std::vector<const char *> args;
    std::string file;
  } cases[] = {
    {{"retalv"}, std::string(D_VornExeDir()) + "/retalv.cfg"},
    {{"retalv", "-config", named.c_str()}, named},               // as given, slashes and all
    {{"retalv", "-cdrom"}, std::string(D_VornExeDir()) + "/retalv.cfg"},
    {{"retalv", "-config"}, std::string(D_VornExeDir()) + "/retalv.cfg"},
  };
  // the name start-up forms is never the file read
  char cdrom[] = "c:/vorndata/retalv.cfg";
  // Points at a local array, so it has to be set back to null before the test returns. The path
  // differs from every expected one, so using it would show.
  basedefault = cdrom;
  for (auto &c : cases) {
    SCOPED_TRACE(c.file);
    ResetTable();
    SetArgs(c.args);
    testing::internal::CaptureStdout();
    M_LoadDefaults();
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_STREQ(defaultfile, c.file.c_str());
    // The report must be the first thing printed, ahead of any warning about a file that cannot be
    // read.
    EXPECT_EQ(out.rfind("default file: " + c.file + "\n", 0), 0u) << out;
  }
  basedefault = nullptr;
}

// Every value row of the seven screens finds its setting, on the screen the
// setting names; every setting that names a screen is shown there, so its
// reset button reaches it.
TEST_F(RetalvConfigTest, SetupScreensShowExactlyTheirSettings)
{
  // Has to come before the walk below, which follows pointers in both directions: from a screen
  // row to its setting through var.def, and from the setting back through setup_menu.
  M_InitDefaults();
  int screens = 0;
  // A null entry ends the list of screens.
  while (setup_screens[screens])
    screens++;
  EXPECT_EQ(screens, 7);

  // Counts, for each table row, how many screen items show it.
  std::vector<int> shown(NUMDEFAULTS, 0);
  bool setup_key_row = false;
  const setup_menu_t *use = nullptr, *forward = nullptr;
  // Three levels with three kinds of end: the screens by the count above, a screen's pages by a
  // null pointer, and a page's items by the SM_END flag.
  for (int s = 0; s < screens; s++)
    for (setup_menu_t **page = setup_screens[s]; *page; page++)
      for (setup_menu_t *item = *page; !(item->m_flags & SM_END); item++) {
        // A key row holds a pointer to the key's variable in var, not to a setting, so it is
        // looked at before the value rows and through m_key. Its text may be null and is tested
        // before strcmp reads it.
        if (item->m_flags & SM_KEY) {
          setup_key_row |= item->var.m_key == &key_setup;
          if (item->m_text && !strcmp(item->m_text, "USE"))
            use = item;
          if (item->m_text && !strcmp(item->m_text, "FORWARD"))
            forward = item;
        }
        // Only items with a value kind hold a setting in var.def; reading that member from any
        // other item would misread the pointer.
        if (!(item->m_flags & SM_VALUEKINDS))
          continue;
        default_t *dp = item->var.def;
        // Fatal checks, because dp is read next and then turned into an index for shown; a pointer
        // outside the table would write out of bounds.
        ASSERT_GE(dp, defaults);
        ASSERT_LT(dp, defaults + NUMDEFAULTS);
        // Screens are numbered from 1 in ss_types, so the first entry of setup_screens, at index
        // 0, is screen 1.
        EXPECT_EQ((int)dp->setupscreen, s + 1) << dp->name;
        // The setting must lead back to this very item. A setting shown by two items would fail
        // here for one of them.
        EXPECT_EQ(dp->setup_menu, item) << dp->name;
        shown[dp - defaults]++;
      }
  for (int i = 0; i < NUMDEFAULTS; i++) {
    // Settings on the keys screen are left out because their rows point at key variables and never
    // reach the counter.
    bool value_row = defaults[i].setupscreen != ss_none && defaults[i].setupscreen != ss_keys;
    EXPECT_EQ(shown[i], value_row ? 1 : 0) << defaults[i].name;
  }
  EXPECT_FALSE(setup_key_row) << "no setup key: nothing tests it";
  ASSERT_NE(use, nullptr);
  ASSERT_NE(forward, nullptr);
  // The USE and FORWARD rows share one mouse button variable, so binding a button on either row
  // changes both.
  EXPECT_EQ(use->m_mouse, &mouseb_forward);
  EXPECT_EQ(forward->m_mouse, &mouseb_forward);
}

// The OPTIONS lump of a new game sets the settings a data file may set;
// the translucency map stays the one start-up built, even when the lump
// turns translucency on and a data file holds a map of its own.
TEST(RetalvOptionsLump, SetsItsSettingsAndKeepsTheTranslucencyMap)
{
  std::string dir = MakeTempDir("retalv-options");
  vornfix::Wad w;
  // Three settings a data file may set, and usegamma, which the table keeps from data files.
  w.add_text("OPTIONS", "translucency 1\ntraditional_menu 1\ntran_filter_pct 40\nusegamma 4\n");
  // A full map of 256 by 256 bytes, so it is not a wrong size that keeps it from being used.
  w.add("TRANMAP", vornfix::Bytes(256 * 256, 5));
  std::string name = dir + "/opts.wad";
  w.write(name);
  char *files[] = {name.data(), nullptr};
  // Captured only to keep the loading messages out of the test's output; the text is thrown away.
  testing::internal::CaptureStdout();
  W_InitMultipleFiles(files);
  testing::internal::GetCapturedStdout();

  // Each starting value differs from the lump's, so a line that was skipped shows: 66 would stay
  // where 40 is expected.
  general_translucency = 0;
  traditional_menu = 0;
  tran_filter_pct = 66;
  usegamma = 2;
  // Serves only as a recognisable address. With a single byte it is no usable map, so nothing may
  // draw through main_tranmap until it is cleared at the end.
  byte before[1] = {0};
  main_tranmap = before;
  testing::internal::CaptureStdout();
  M_LoadOptions();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(general_translucency, 1);
  EXPECT_EQ(traditional_menu, 1);
  EXPECT_EQ(tran_filter_pct, 40);
  EXPECT_EQ(usegamma, 2) << "not a setting a data file may set";
  EXPECT_EQ(main_tranmap, before) << "the map is not built again";
  // The array ends with this function, so the global must not go on pointing at it.
  main_tranmap = nullptr;
}
