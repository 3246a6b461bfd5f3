// ReTALV's screenshots are pictures of the 320x200 screen, in either
// format, even when the high-resolution flag is asked for.
#include <gtest/gtest.h>
#include <glob.h>
#include <stdio.h>
#include <unistd.h>

#include <string>

#include <m_misc.h>
#include <m_shot.h>
#include "program_run.h"
#include "vornfix.h"
#include <v_video.h>
#include <w_wad.h>
#include "test_files.h"

namespace {

using vornfix::Bytes;

// The one shot of that kind in the fresh directory: the name counter
// lives for the whole process.
std::string OnlyShot(const char *pattern)
{
  glob_t g;
  std::string name;
  if (glob(pattern, 0, nullptr, &g) == 0 && g.gl_pathc == 1)
    name = g.gl_pathv[0];
  globfree(&g);
  return name;
}

TEST(RetalvShot, PicturesAre320x200)
{
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  ASSERT_EQ(chdir(MakeTempDir("retalv-shot").c_str()), 0);

  vornfix::Wad wad;
  Bytes playpal = vornfix::make_playpal();
  wad.add("PLAYPAL", playpal);
  std::string path = testing::TempDir() + "retalv_shot." + std::to_string((long)getpid()) + ".wad";
  wad.write(path);
  char *files[] = {path.data(), nullptr};
  W_InitMultipleFiles(files);

  hires = 1;   // a setting the program cannot honour
  V_Init();
  EXPECT_EQ(V_ScreenWidth(), 320);
  EXPECT_EQ(V_ScreenHeight(), 200);
  Bytes screen0(320 * 200);
  for (size_t i = 0; i < screen0.size(); i++)
    screen0[i] = (uint8_t)(i % 251);
  screens[0] = screen0.data();
  usegamma = 0;

  screenshot_pcx = 1;
  M_ScreenShot();
  screenshot_pcx = 0;
  M_ScreenShot();

  std::string pcxname = OnlyShot("vorn*.pcx"), bmpname = OnlyShot("vorn*.bmp");
  ASSERT_FALSE(pcxname.empty());
  ASSERT_FALSE(bmpname.empty());
  Bytes pcx = ReadBytes(pcxname.c_str());
  ASSERT_GT(pcx.size(), 128u + 769u);
  EXPECT_EQ(pcx[8] | pcx[9] << 8, 319);    // last column
  EXPECT_EQ(pcx[10] | pcx[11] << 8, 199);  // last row
  Bytes bmp = ReadBytes(bmpname.c_str());
  ASSERT_EQ(bmp.size(), 54u + 1024 + 320 * 200);
  EXPECT_EQ(bmp[18] | bmp[19] << 8, 320);
  EXPECT_EQ(bmp[22] | bmp[23] << 8, 200);
  // the screen's top row is the file's last
  EXPECT_EQ(Bytes(bmp.end() - 320, bmp.end()), Bytes(screen0.begin(), screen0.begin() + 320));

  remove(pcxname.c_str());
  remove(bmpname.c_str());
  remove(path.c_str());
  screens[0] = nullptr;
  hires = 0;
  V_Init();
  screenshot_pcx = 1;
  EXPECT_EQ(chdir(cwd), 0);
}

}  // namespace
