// The built-in end screen: a double-lined box on blue with a shadow, red
// title bars, a few lines about the program and a thank-you box, drawn
// here cell by cell. A WAD's own "ENDTALV" replaces it by the ordinary
// lookup. No attribute blinks, so the screen's wait never wakes by itself.
#include <string.h>

#include <w_endtalv.h>

namespace {

enum {
  ON_BLUE_YELLOW = 0x1e,
  ON_BLUE_WHITE = 0x1f,
  ON_BLUE_GREEN = 0x1a,
  ON_BLUE_RED = 0x1c,
  ON_RED_WHITE = 0x4f,
  ON_RED_BLACK = 0x40,
  ON_RED_CYAN = 0x4b,
  ON_BLACK_YELLOW = 0x0e,
  ON_BLACK_GREY = 0x07,
};

// code page line characters
enum {
  D_TOPLEFT = 0xc9, D_TOPRIGHT = 0xbb, D_BOTTOMLEFT = 0xc8, D_BOTTOMRIGHT = 0xbc,
  D_ACROSS = 0xcd, D_DOWN = 0xba,
  S_TOPLEFT = 0xda, S_TOPRIGHT = 0xbf, S_BOTTOMLEFT = 0xc0, S_BOTTOMRIGHT = 0xd9,
  S_ACROSS = 0xc4, S_DOWN = 0xb3,
  LIGHT_SHADE = 0xb0,
};

struct text_row_t {
  int row;
  int attr;
  const char *text;   // centred in the box
};

const text_row_t texts[] = {
  {2,  ON_RED_WHITE,   "ReTALV  -  an engine of the TALV line for VORN"},
  {3,  ON_RED_CYAN,    "brought to you by the ReTALV developers"},
  {5,  ON_BLUE_WHITE,  "This release plays the TALV line's demos and savegames, keeps"},
  {6,  ON_BLUE_WHITE,  "its rules and settings, and runs in 64 and 32 bits on SDL2."},
  {7,  ON_BLUE_WHITE,  "Bug reports and patches are welcome."},
  {9,  ON_BLUE_YELLOW, "The ReTALV developers keep all rights to their own work."},
  {13, ON_BLUE_GREEN,  "Thank you for playing!"},
  {16, ON_BLUE_WHITE,  "VORN belongs to its owners. This engine is built on the public"},
  {17, ON_BLUE_WHITE,  "release of the original game's source."},
  {19, ON_BLUE_YELLOW, "News and updates: see the ReTALV developers' web page."},
};

const int W = 80, H = 25;
const int BOX_LEFT = 2, BOX_RIGHT = 76, BOX_TOP = 1, BOX_BOTTOM = 21;
const int INNER_LEFT = 20, INNER_RIGHT = 58, INNER_TOP = 12, INNER_BOTTOM = 14;

void Put(unsigned char *s, int x, int y, int c, int attr)
{
  if (x >= 0 && x < W && y >= 0 && y < H) {
    s[(y * W + x) * 2] = (unsigned char)c;
    s[(y * W + x) * 2 + 1] = (unsigned char)attr;
  }
}

void Frame(unsigned char *s, int left, int top, int right, int bottom, bool twin, int attr)
{
  for (int x = left + 1; x < right; x++) {
    Put(s, x, top, twin ? D_ACROSS : S_ACROSS, attr);
    Put(s, x, bottom, twin ? D_ACROSS : S_ACROSS, attr);
  }
  for (int y = top + 1; y < bottom; y++) {
    Put(s, left, y, twin ? D_DOWN : S_DOWN, attr);
    Put(s, right, y, twin ? D_DOWN : S_DOWN, attr);
  }
  Put(s, left, top, twin ? D_TOPLEFT : S_TOPLEFT, attr);
  Put(s, right, top, twin ? D_TOPRIGHT : S_TOPRIGHT, attr);
  Put(s, left, bottom, twin ? D_BOTTOMLEFT : S_BOTTOMLEFT, attr);
  Put(s, right, bottom, twin ? D_BOTTOMRIGHT : S_BOTTOMRIGHT, attr);
}

}  // namespace

void W_EndTalvLump(unsigned char out[ENDTALV_BYTES])
{
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++)
      Put(out, x, y, LIGHT_SHADE, ON_BLACK_GREY);

  // the box, then its shadow one cell right and below
  for (int y = BOX_TOP; y <= BOX_BOTTOM; y++)
    for (int x = BOX_LEFT; x <= BOX_RIGHT; x++)
      Put(out, x, y, ' ', ON_BLUE_WHITE);
  Frame(out, BOX_LEFT, BOX_TOP, BOX_RIGHT, BOX_BOTTOM, true, ON_BLUE_YELLOW);
  for (int y = BOX_TOP + 1; y <= BOX_BOTTOM + 1; y++)
    Put(out, BOX_RIGHT + 1, y, ' ', ON_BLACK_GREY);
  for (int x = BOX_LEFT + 1; x <= BOX_RIGHT + 1; x++)
    Put(out, x, BOX_BOTTOM + 1, ' ', ON_BLACK_GREY);

  Frame(out, INNER_LEFT, INNER_TOP, INNER_RIGHT, INNER_BOTTOM, false, ON_BLUE_RED);

  for (const text_row_t &t : texts) {
    int len = (int)strlen(t.text);
    int x0 = (BOX_LEFT + BOX_RIGHT + 1 - len) / 2;
    bool bar = (t.attr >> 4) == 4;   // title bars span the box's inside
    if (bar)
      for (int x = BOX_LEFT + 2; x <= BOX_RIGHT - 2; x++)
        Put(out, x, t.row, ' ', t.attr);
    for (int i = 0; i < len; i++)
      Put(out, x0 + i, t.row, (unsigned char)t.text[i], t.attr);
  }
  // the release number stands out of the title bar
  Put(out, BOX_RIGHT - 8, 2, '[', ON_RED_BLACK);
  for (int i = 0; i < 4; i++)
    Put(out, BOX_RIGHT - 7 + i, 2, "3.02"[i], ON_RED_BLACK);
  Put(out, BOX_RIGHT - 3, 2, ']', ON_RED_BLACK);

  static const char prompt[] = "Press a key to leave";
  for (int i = 0; prompt[i]; i++)
    Put(out, (W - (int)sizeof prompt + 1) / 2 + i, H - 1, (unsigned char)prompt[i], ON_BLACK_YELLOW);
}
