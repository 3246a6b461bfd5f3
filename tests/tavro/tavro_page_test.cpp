// Tavro's title pages are drawn as they are: the page that the shared
// engine knows by its hash and covers with an overlay shows no overlay.
#include <gtest/gtest.h>

#include <stdint.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <d_page.h>
#include <d_title.h>
#include "program_run.h"
#include <v_video.h>
#include "vornfix.h"
#include <vornstat.h>
#include <w_wad.h>

using namespace vornfix;

namespace {

uint32_t PageHash(const Bytes &data)
{
  uint32_t h = 0;
  for (size_t i = data.size(); i-- > 0;)
    h = h * 3 + data[i];
  return h;
}

// The picture with bytes after its columns that bring its hash to want:
// byte i adds its value times 3 to the i, and 3 to the size is odd, so the
// rest is the missing amount over that power written in base 3.
Bytes WithHash(Bytes pic, uint32_t want)
{
  uint32_t power = 1;
  for (size_t i = 0; i < pic.size(); i++)
    power *= 3;
  uint32_t inverse = power;              // Newton's steps: inverse of an odd number mod 2^32
  for (int i = 0; i < 5; i++)
    inverse *= 2 - power * inverse;
  uint32_t rest = (want - PageHash(pic)) * inverse;
  while (rest) {
    pic.push_back((unsigned char)(rest % 3));
    rest /= 3;
  }
  return pic;
}

}  // namespace

TEST(TavroPage, TheKnownPageHasNoOverlay)
{
  Bytes page = WithHash(make_picture(solid_picture(8, 8, 5)), 0x8d7b6f2au);
  ASSERT_EQ(PageHash(page), 0x8d7b6f2au);
  Wad wad;
  wad.kind = IWAD;
  wad.add("TITLEPIC", page);
  wad.add("DOGOVRLY", make_picture(solid_picture(16, 16, 9)));
  std::string path = MakeTempDir("tavro-page") + "/page.wad";
  wad.write(path);
  char *files[] = {path.data(), nullptr};
  W_InitMultipleFiles(files);

  std::vector<byte> screen(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, 0xee);
  hires = 0;
  V_Init();
  screens[0] = screen.data();
  pagename = "TITLEPIC";
  D_PageDrawer();
  EXPECT_EQ(screen[2 * V_ScreenWidth() + 2], 5);
  EXPECT_EQ(screen[12 * V_ScreenWidth() + 12], 0xee) << "the overlay was drawn";
  screens[0] = nullptr;
  pagename = nullptr;
}
