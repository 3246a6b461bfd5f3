// The built-in end screen: 4000 bytes of a double-lined box on blue with
// its shadow, red title bars, the thank-you box in bright green, plain
// colours only and no blinking cell.
#include <gtest/gtest.h>
#include <string.h>
#include <set>
#include <string>

#include <w_endtalv.h>

namespace {

// The buffer runs eight bytes past the lump and is filled with 0xee first, so a write beyond the
// end changes the tail.
struct screen_t {
  unsigned char b[ENDTALV_BYTES + 8];
  screen_t()
  {
    memset(b, 0xee, sizeof b);
    W_EndTalvLump(b);
  }
  // A cell is two bytes, character then attribute, 80 cells to a row: (40, 1) is cell 120, at
  // bytes 240 and 241.
  int ch(int x, int y) const { return b[(y * 80 + x) * 2]; }
  int attr(int x, int y) const { return b[(y * 80 + x) * 2 + 1]; }
  std::string row(int y) const
  {
    std::string s;
    for (int x = 0; x < 80; x++)
      s += (char)ch(x, y);
    return s;
  }
};

TEST(BuiltInEndScreen, IsABoxWithAShadowOnBlueInPlainColours)
{
  screen_t s;
  for (int i = ENDTALV_BYTES; i < ENDTALV_BYTES + 8; i++)
    EXPECT_EQ(s.b[i], 0xee) << "written past 4000 bytes";

  struct { int x, y, ch; } corners[] = {
    {2, 1, 0xc9}, {76, 1, 0xbb}, {2, 21, 0xc8}, {76, 21, 0xbc},   // double lines
    {20, 12, 0xda}, {58, 12, 0xbf}, {20, 14, 0xc0}, {58, 14, 0xd9}, // single lines
    {40, 1, 0xcd}, {2, 10, 0xba},
  };
  for (auto &c : corners)
    EXPECT_EQ(s.ch(c.x, c.y), c.ch) << c.x << "," << c.y;

  // The box spans columns 2 to 76 and rows 1 to 21; its shadow lies one cell right and down. The
  // attribute's high nibble is the background, here black.
  for (int y = 2; y <= 22; y++)
    EXPECT_EQ(s.attr(77, y) >> 4, 0) << "shadow right, row " << y;
  for (int x = 3; x <= 77; x++)
    EXPECT_EQ(s.attr(x, 22) >> 4, 0) << "shadow below, column " << x;
  EXPECT_EQ(s.attr(10, 10) >> 4, 1) << "blue inside";

  for (int x = 4; x <= 74; x++) {
    EXPECT_EQ(s.attr(x, 2) >> 4, 4) << "red title bar " << x;
    EXPECT_EQ(s.attr(x, 3) >> 4, 4) << "red credit bar " << x;
  }
  size_t thanks = s.row(13).find("Thank you");
  // Stops here when the text is missing, as npos cast to int would give column -1, the last cell
  // of row 12.
  ASSERT_NE(thanks, std::string::npos);
  EXPECT_EQ(s.attr((int)thanks, 13), 0x1a);

  const std::set<int> plain = {0x1e, 0x1f, 0x1a, 0x1c, 0x4f, 0x40, 0x4b, 0x0e, 0x07};
  // Attributes sit at the odd offsets; bit 7 is the blink bit.
  for (int i = 1; i < ENDTALV_BYTES; i += 2) {
    EXPECT_EQ(s.b[i] & 0x80, 0) << "cell " << i / 2 << " blinks";
    EXPECT_TRUE(plain.count(s.b[i])) << "cell " << i / 2 << " attribute " << (int)s.b[i];
  }
}

}  // namespace
