// The OPTIONS lump and screenshots, with WAD files made by the fixture builder.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <am_map.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <m_argv.h>
#include <m_menu.h>
#include <m_file.h>
#include <m_defaults.h>
#include <m_misc.h>
#include <m_shot.h>
#include <m_text.h>
#include <r_data.h>
#include <s_sound.h>
#include <v_screen.h>
#include <v_video.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>
#include "test_files.h"

namespace {

using vornfix::Bytes;

struct MiscWadTest : testing::Test {
  std::string dir;

  void SetUp() override
  {
    char tmpl[] = "/tmp/m_misc_wadXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    myargc = 0;
    myargv = nullptr;
    Z_Init();
  }
  void TearDown() override
  {
    for (default_t *dp = defaults; dp->name; dp++) {
      if (dp->isstr)
        *dp->location.s = nullptr;
      dp->modified = 0;
      dp->setup_menu = nullptr;
    }
    defaults_loaded = 0;
    defaultfile = nullptr;
    Z_Close();
    std::string cmd = "rm -rf '" + dir + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
  }

  // Opens one PWAD built from `wad` as the whole directory.
  void Open(const vornfix::Wad &wad)
  {
    std::string path = dir + "/test.wad";
    wad.write(path);
    char *names[] = {const_cast<char *>(path.c_str()), nullptr};
    testing::internal::CaptureStdout();
    W_InitMultipleFiles(names);
    testing::internal::GetCapturedStdout();
    general_translucency = 0;   // these WADs hold no palette to build a map from
  }

  void LoadDefaults()
  {
    defaultfile = Z_Strdup((dir + "/none.cfg").c_str(), PU_STATIC, nullptr);
    testing::internal::CaptureStdout();
    M_LoadDefaults();
    testing::internal::GetCapturedStdout();
  }
};

}  // namespace

TEST_F(MiscWadTest, OptionsLumpSetsOnlyWadSettings)
{
  LoadDefaults();
  vornfix::Wad wad;
  // lines end in '\n', '\r\n', a NUL, or the end of the lump
  std::string text = "weapon_recoil 1\n"
                     "sfx_volume 2\n"                  // not settable by a WAD
                     "mapcolor_back 4\r\n"
                     "comp_stairs 0";
  text += std::string(1, '\0') + "chatmacro2 \"wad says hi\"\n"
          "screenblocks 5\n"
          "hud_msg_lines 99\n"                         // out of range
          "garbage line\n"
          "monster_infighting 0";                       // no newline at the end
  wad.add_text("OPTIONS", text);
  Open(wad);

  EXPECT_EQ(M_ParseOption("hud_msg_lines 3", 0), 0);
  M_LoadOptions();

  struct { int *var; int want; } cases[] = {
    {&default_weapon_recoil, 1},      {&weapon_recoil, 1},
    {&snd_SfxVolume, 8},
    {&mapcolor_back, 4},
    {&default_comp[comp_stairs], 0},  {&comp[comp_stairs], 0},
    {&screenblocks, 10},
    {&hud_msg_lines, 3},
    {&default_monster_infighting, 0}, {&monster_infighting, 0},
  };
  for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++)
    EXPECT_EQ(*cases[i].var, cases[i].want) << i;
  EXPECT_STREQ(chat_macros[2], "wad says hi");

  // the file keeps what the user had
  M_SaveDefaults();
  std::ifstream in(defaultfile);
  std::string line, file;
  while (std::getline(in, line))
    file += line + "\n";
  EXPECT_NE(file.find("\nweapon_recoil                 0\n"), std::string::npos);
  EXPECT_NE(file.find("\nmapcolor_back               247\n"), std::string::npos);
  EXPECT_NE(file.find("\nchatmacro2                \"I'm OK.\"\n"), std::string::npos);
  EXPECT_NE(file.find("\nhud_msg_lines                 3\n"), std::string::npos);
}

TEST_F(MiscWadTest, NoOrEmptyOptionsLumpChangesNothing)
{
  LoadDefaults();
  vornfix::Wad empty;
  empty.add("OPTIONS", {});
  empty.add_text("OTHER", "weapon_recoil 1\n");
  Open(empty);
  weapon_recoil = 0;
  M_LoadOptions();
  EXPECT_EQ(weapon_recoil, 0);
  EXPECT_EQ(default_weapon_recoil, 0);
}

TEST_F(MiscWadTest, BinaryOptionsLumpIsHarmless)
{
  LoadDefaults();
  Bytes junk(5000);
  for (size_t i = 0; i < junk.size(); i++)
    junk[i] = (uint8_t)(i * 131 + 7);
  std::string tail = "\nmapcolor_grid 9\n";
  junk.insert(junk.end(), tail.begin(), tail.end());
  vornfix::Wad wad;
  wad.add("OPTIONS", junk);
  Open(wad);
  M_LoadOptions();
  EXPECT_EQ(mapcolor_grid, 9);
}

// One test for the whole name sequence: the counter lives for the program.
TEST_F(MiscWadTest, ScreenshotsTakeTheNextFreeNameAndNeverOverwrite)
{
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(dir.c_str()), 0);

  vornfix::Wad wad;
  Bytes playpal = vornfix::make_playpal();
  wad.add("PLAYPAL", playpal);
  Open(wad);
  hires = 0;
  V_Init();
  Bytes screen0(MAX_SCREENWIDTH * MAX_SCREENHEIGHT);
  for (size_t i = 0; i < screen0.size(); i++)
    screen0[i] = (uint8_t)(i % 251);
  screens[0] = screen0.data();

  for (int i = 0; i < 5; i++) {
    char name[16];
    snprintf(name, sizeof name, "vorn%02d.pcx", i);
    FILE *f = fopen(name, "wb");
    fputs("keep", f);
    fclose(f);
  }

  screenshot_pcx = 1;
  usegamma = 2;
  M_ScreenShot();
  ASSERT_TRUE(Exists("vorn05.pcx"));
  Bytes pcx = ReadBytes("vorn05.pcx");
  ASSERT_GT(pcx.size(), 769u);
  // header size and the gamma-corrected palette at the end
  EXPECT_EQ(pcx[8] | pcx[9] << 8, SCREENWIDTH - 1);
  EXPECT_EQ(pcx[10] | pcx[11] << 8, SCREENHEIGHT - 1);
  Bytes pal(pcx.end() - 768, pcx.end());
  for (int i = 0; i < 768; i++)
    ASSERT_EQ(pal[i], gammatable[2][playpal[i]]) << i;
  for (int i = 0; i < 5; i++) {
    char name[16];
    snprintf(name, sizeof name, "vorn%02d.pcx", i);
    EXPECT_EQ(ReadBytes(name), Bytes({'k', 'e', 'e', 'p'})) << name;
    remove(name);
  }

  // the counter goes on even though the early names are free again
  screenshot_pcx = 0;
  usegamma = 0;
  M_ScreenShot();
  ASSERT_TRUE(Exists("vorn06.bmp"));
  Bytes bmp = ReadBytes("vorn06.bmp");
  ASSERT_EQ(bmp.size(), 54u + 1024 + SCREENWIDTH * SCREENHEIGHT);
  // the top row of the screen is the last row of the file
  EXPECT_EQ(Bytes(bmp.end() - SCREENWIDTH, bmp.end()),
            Bytes(screen0.begin(), screen0.begin() + SCREENWIDTH));
  EXPECT_EQ(bmp[54 + 5 * 4 + 2], playpal[5 * 3]);   // red of colour 5

  // high resolution: the picture is the doubled screen
  hires = 1;
  V_Init();
  screenshot_pcx = 1;
  M_ScreenShot();
  ASSERT_TRUE(Exists("vorn07.pcx"));
  pcx = ReadBytes("vorn07.pcx");
  EXPECT_EQ(pcx[8] | pcx[9] << 8, 2 * SCREENWIDTH - 1);
  EXPECT_EQ(pcx[10] | pcx[11] << 8, 2 * SCREENHEIGHT - 1);

  // no palette: nothing is written, the game goes on
  vornfix::Wad nopal;
  nopal.add_text("OTHER", "x");
  Open(nopal);
  testing::internal::CaptureStdout();
  M_ScreenShot();
  std::string said = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(Exists("vorn08.pcx"));

  hires = 0;
  V_Init();
  screens[0] = nullptr;
  usegamma = 0;
  screenshot_pcx = 1;
  ASSERT_EQ(chdir(cwd), 0);
}
