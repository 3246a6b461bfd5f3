// ReTALV's finale column drawer on the 320x200 screen: each post of the
// picture column copied down from its top delta into screen 0 at column x,
// stride 320; a column off the screen or the picture draws nothing, and a
// post running past the bottom row is cut there.
#include <gtest/gtest.h>
#include <string.h>

#include <vector>

#include <f_finale.h>
#include <v_video.h>
#include "vornfix.h"

namespace {

const byte BG = 0xEE;

struct RetalvFinaleColumn : testing::Test {
  std::vector<byte> buffer;   // screen 0 with 320 guard bytes on each side
  byte *saved;
  void SetUp() override
  {
    saved = screens[0];
    buffer.assign(SCREENWIDTH * SCREENHEIGHT + 2 * SCREENWIDTH, BG);
    screens[0] = buffer.data() + SCREENWIDTH;
  }
  void TearDown() override { screens[0] = saved; }
  byte At(int x, int y) const { return screens[0][y * SCREENWIDTH + x]; }
};

}  // namespace

TEST_F(RetalvFinaleColumn, PostsLandFromTheirTopDeltaAndStopAtTheScreen)
{
  // column 0: rows 2-4 colours 10-12 and rows 190-209 colours 100-119 (past
  // the bottom); column 1: one post at row 0, colour 50
  std::vector<vornfix::Post> col0 = {{2, {10, 11, 12}}, {190, {}}};
  for (int i = 0; i < 20; i++)
    col0[1].pixels.push_back((uint8_t)(100 + i));
  const vornfix::Bytes lump = vornfix::make_picture_posts(2, 210, 0, 0, {col0, {{0, {50}}}});
  const patch_t *pic = (const patch_t *)lump.data();
  struct {
    int x, col;
    bool drawn;
  } cases[] = {
    {0, 0, true}, {319, 0, true}, {160, 1, true},
    {320, 0, false}, {-1, 0, false}, {5, 2, false}, {5, -1, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "x " << c.x << " column " << c.col);
    std::fill(buffer.begin(), buffer.end(), BG);
    F_DrawPatchCol(c.x, pic, c.col);
    int changed = 0;
    for (byte b : buffer)
      changed += b != BG;
    if (!c.drawn) {
      EXPECT_EQ(changed, 0);
      continue;
    }
    if (c.col == 1) {
      EXPECT_EQ(At(c.x, 0), 50);
      EXPECT_EQ(changed, 1);
      continue;
    }
    for (int r = 2; r <= 4; r++)
      EXPECT_EQ(At(c.x, r), 10 + r - 2);
    for (int r = 190; r < 200; r++)
      EXPECT_EQ(At(c.x, r), 100 + r - 190);
    EXPECT_EQ(changed, 3 + 10);   // nothing below row 199
  }
}
