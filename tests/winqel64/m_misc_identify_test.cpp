// Screenshots as another program reads them: ImageMagick's identify must
// take every file the screenshot service writes for a picture of the right
// format and size, with the screen's top-left and bottom-right pixels in
// the colours the palette gives them. Skipped where identify is missing.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <m_argv.h>
#include <m_file.h>
#include <m_misc.h>
#include <m_shot.h>
#include <m_text.h>
#include <v_screen.h>
#include <v_video.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>

namespace {

using vornfix::Bytes;

bool HaveIdentify()
{
  return system("command -v identify >/dev/null 2>&1") == 0;
}

// What identify says of a file, in the given -format.
std::string Identify(const std::string &path, const char *format)
{
  std::string cmd = std::string("identify -format '") + format + "' '" + path + "' 2>&1";
  FILE *p = popen(cmd.c_str(), "r");
  if (!p)
    return "(identify did not start)";
  std::string out;
  char buf[256];
  while (fgets(buf, sizeof buf, p))
    out += buf;
  pclose(p);
  return out;
}

// The colour of palette entry c as identify prints a pixel.
std::string Colour(const Bytes &pal, int c)
{
  char s[64];
  snprintf(s, sizeof s, "srgb(%d,%d,%d)", pal[c * 3], pal[c * 3 + 1], pal[c * 3 + 2]);
  return s;
}

// The names in dir that start with "vorn".
std::vector<std::string> Shots(const std::string &dir)
{
  std::vector<std::string> names;
  std::string cmd = "ls -A '" + dir + "'";
  FILE *p = popen(cmd.c_str(), "r");
  char line[256];
  while (p && fgets(line, sizeof line, p)) {
    line[strcspn(line, "\n")] = 0;
    if (!strncmp(line, "vorn", 4))
      names.push_back(line);
  }
  if (p)
    pclose(p);
  return names;
}

struct IdentifyTest : testing::Test {
  std::string dir;
  char cwd[4096];
  bool made_screens = false;   // the screens of this test's zone are to be put back

  void SetUp() override
  {
    if (!HaveIdentify())
      GTEST_SKIP() << "ImageMagick's identify is not installed (Debian package imagemagick)";
    char tmpl[] = "/tmp/m_identifyXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(chdir(dir.c_str()), 0);
    myargc = 0;
    myargv = nullptr;
    Z_Init();
  }
  void TearDown() override
  {
    if (dir.empty())
      return;
    hires = 0;
    if (made_screens)
      V_Init();
    screens[0] = nullptr;
    usegamma = 0;
    screenshot_pcx = 1;
    Z_Close();
    ASSERT_EQ(chdir(cwd), 0);
    std::string cmd = "rm -rf '" + dir + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
  }
};

}  // namespace

TEST_F(IdentifyTest, ScreenshotsReadAsPicturesOfTheScreenSize)
{
  vornfix::Wad wad;
  Bytes playpal = vornfix::make_playpal();
  wad.add("PLAYPAL", playpal);
  std::string wadpath = dir + "/pal.wad";
  wad.write(wadpath);
  char *names[] = {const_cast<char *>(wadpath.c_str()), nullptr};
  testing::internal::CaptureStdout();
  W_InitMultipleFiles(names);
  testing::internal::GetCapturedStdout();
  usegamma = 0;

  Bytes screen0(MAX_SCREENWIDTH * MAX_SCREENHEIGHT);
  struct {
    int pcx, hi;
    const char *format;   // identify's name of the file format
  } cases[] = {
    {1, 0, "PCX"},
    {0, 0, "BMP3"},   // BMP3: the 40-byte header of Windows 3
    {1, 1, "PCX"},
    {0, 1, "BMP3"},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(std::string(c.format) + (c.hi ? " high resolution" : ""));
    hires = c.hi;
    V_Init();
    made_screens = true;
    const int width = V_ScreenWidth(), height = V_ScreenHeight();
    // distinct corners, so that a picture upside down or mirrored shows
    for (size_t i = 0; i < screen0.size(); i++)
      screen0[i] = (uint8_t)(i % 200);
    screen0[0] = 201;
    screen0[(size_t)width * height - 1] = 254;
    screens[0] = screen0.data();
    screenshot_pcx = c.pcx;

    M_ScreenShot();
    std::vector<std::string> shots = Shots(dir);
    ASSERT_EQ(shots.size(), 1u);
    std::string path = dir + "/" + shots[0];

    std::string want = std::string(c.format) + " " + std::to_string(width) + "x" +
                       std::to_string(height);
    EXPECT_EQ(Identify(path, "%m %wx%h"), want) << path;
    std::string corners = "%[pixel:p{0,0}] %[pixel:p{" + std::to_string(width - 1) + "," +
                          std::to_string(height - 1) + "}]";
    EXPECT_EQ(Identify(path, corners.c_str()),
              Colour(playpal, 201) + " " + Colour(playpal, 254)) << path;
    remove(path.c_str());
  }
}

// The writers at sizes the screen never has: BMP rows padded to four bytes,
// PCX rows of odd length.
TEST_F(IdentifyTest, WritersAtOddSizes)
{
  Bytes pal(768);
  for (int i = 0; i < 768; i++)
    pal[i] = (uint8_t)(i * 5 + 1);
  struct { int width, height; } sizes[] = {{5, 3}, {1, 1}, {6, 2}, {3, 7}};
  for (auto &s : sizes) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    Bytes pixels((size_t)s.width * s.height);
    for (size_t i = 0; i < pixels.size(); i++)
      pixels[i] = (uint8_t)(i * 37 + 3);
    std::string last = std::to_string(s.width - 1) + "," + std::to_string(s.height - 1);
    std::string format = "%m %wx%h %[pixel:p{0,0}] %[pixel:p{" + last + "}]";
    std::string tail = std::to_string(s.width) + "x" + std::to_string(s.height) + " " +
                       Colour(pal, pixels[0]) + " " + Colour(pal, pixels.back());

    std::string pcx = dir + "/odd.pcx", bmp = dir + "/odd.bmp";
    ASSERT_EQ(WritePCXfile(pcx.c_str(), pixels.data(), s.width, s.height, pal.data()), 1);
    ASSERT_EQ(WriteBMPfile(bmp.c_str(), pixels.data(), s.width, s.height, pal.data()), 1);
    EXPECT_EQ(Identify(pcx, format.c_str()), "PCX " + tail);
    EXPECT_EQ(Identify(bmp, format.c_str()), "BMP3 " + tail);
  }
}
