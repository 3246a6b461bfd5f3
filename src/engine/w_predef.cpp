// The built-in lumps that start every WAD directory: pictures, sounds and
// tables the engine needs even when the IWAD lacks them. All contents are
// drawn here by code, from a tiny font and simple shapes, once before main.
// The rows of the QEL line's own features and those a program adds are
// chosen by the program's w_predefrows.h; the list stays one list.
#include <math.h>
#include <string.h>

#include <string>
#include <vector>

#include <w_wad.h>
#include <w_predefrows.h>

namespace {

// Makes the built-in lumps in memory and publishes them as directory entries. Drawing functions
// paint palette indices on a canvas_t, which encode_picture turns into a WAD picture; other
// functions write sound, table and colormap bytes directly. The rows of predefs pair a lump name
// with the function that makes it, in directory order. A static object at the end calls these
// functions before main, keeps their results in storage and points predefined_lumps at the bytes,
// so storage must not change afterwards.
typedef std::vector<unsigned char> bytes_t;

// A picture being drawn: -1 is transparent.
struct canvas_t {
  int width, height;
  // Row by row, so (x, y) is at y * width + x. An int per pixel leaves room for -1 beside all 256
  // palette indices.
  std::vector<int> pixel;
  canvas_t(int w, int h) : width(w), height(h), pixel((size_t)w * h, -1) {}
  // Points outside the canvas are dropped, which lets the shapes below overhang an edge without
  // writing outside the vector.
  void set(int x, int y, int c)
  {
    if (x >= 0 && x < width && y >= 0 && y < height)
      pixel[(size_t)y * width + x] = c;
  }
  void fill(int x0, int y0, int w, int h, int c)
  {
    for (int y = y0; y < y0 + h; y++)
      for (int x = x0; x < x0 + w; x++)
        set(x, y, c);
  }
  // The border is one pixel thick and lies inside the rectangle, hence the - 1 on the far row and
  // column.
  void frame(int x0, int y0, int w, int h, int c)
  {
    fill(x0, y0, w, 1, c);
    fill(x0, y0 + h - 1, w, 1, c);
    fill(x0, y0, 1, h, c);
    fill(x0 + w - 1, y0, 1, h, c);
  }
};

// Low byte first, whatever the host's byte order: 11025 (0x2B11) becomes 0x11, 0x2B. Bits above
// the sixteenth are lost.
void put16(bytes_t &b, int v)
{
  b.push_back((unsigned char)v);
  b.push_back((unsigned char)(v >> 8));
}

void put32(bytes_t &b, int32_t v)
{
  // The cast to unsigned makes the shift of a negative value bring in zeros, independent of the
  // compiler.
  for (int i = 0; i < 4; i++)
    b.push_back((unsigned char)((uint32_t)v >> (8 * i)));
}

// Picture format: width, height, left and top offsets (16-bit each), one
// 32-bit offset per column, then each column's posts (top, length, pad,
// pixels, pad) ended by 255.
bytes_t encode_picture(const canvas_t &c, int leftoffset, int topoffset)
{
  bytes_t b;
  put16(b, c.width);
  put16(b, c.height);
  put16(b, leftoffset);
  put16(b, topoffset);
  // Leaves room for the column offsets, which are not known until the posts before them are
  // written. In a picture 320 wide the first post therefore starts at byte 8 + 4 * 320 = 1288.
  b.resize(8 + 4 * (size_t)c.width);
  for (int x = 0; x < c.width; x++) {
    // The size before the column's first byte is its offset from the start of the lump, which is
    // what the format wants. It is stored byte by byte, low byte first, in the slot reserved
    // above.
    uint32_t ofs = (uint32_t)b.size();
    for (int i = 0; i < 4; i++)
      b[8 + 4 * x + i] = (unsigned char)(ofs >> (8 * i));
    for (int y = 0; y < c.height;) {
      // Transparent pixels are not stored; they are the gaps between posts. A wholly transparent
      // column ends up as the single end byte, which is still a valid column.
      if (c.pixel[(size_t)y * c.width + x] < 0) {
        y++;
        continue;
      }
      int top = y, length = 0;
      // The length has to fit in one byte, so a longer opaque run is split: the outer loop goes on
      // at y and opens another post there. The start row is a byte too, and 255 in its place ends
      // the column, so a post must start above row 255.
      while (y < c.height && length < 254 && c.pixel[(size_t)y * c.width + x] >= 0) {
        y++;
        length++;
      }
      b.push_back((unsigned char)top);
      b.push_back((unsigned char)length);
      // The format's padding byte before the pixels repeats the first pixel, and the one after
      // them repeats the last. With top and length they make the post length + 4 bytes long, the
      // distance a reader steps to reach the next one.
      b.push_back((unsigned char)c.pixel[(size_t)top * c.width + x]);
      for (int i = 0; i < length; i++)
        b.push_back((unsigned char)c.pixel[(size_t)(top + i) * c.width + x]);
      b.push_back((unsigned char)c.pixel[(size_t)(top + length - 1) * c.width + x]);
    }
    b.push_back(255);
  }
  return b;
}

// A 3 x 5 font: 15 cells per glyph, row by row.
struct glyph_t { char ch; const char *cells; };
// Read the cells in threes: '1' is .#. then ##. then .#. then .#. then ###. A string must hold 15
// characters, since draw_text indexes all of them without looking at the length. There are no
// lower-case letters.
const glyph_t font[] = {
  {'0', "####.##.##.####"}, {'1', ".#.##..#..#.###"}, {'2', "###..#####..###"},
  {'3', "###..#.##..####"}, {'4', "#.##.####..#..#"}, {'5', "####..###..####"},
  {'6', "####..####.####"}, {'7', "###..#.#..#..#."}, {'8', "####.#####.####"},
  {'9', "####.####..####"}, {'A', ".#.#.#####.##.#"}, {'B', "##.#.###.#.###."},
  {'C', ".###..#..#...##"}, {'D', "##.#.##.##.###."}, {'E', "####..##.#..###"},
  {'F', "####..##.#..#.."}, {'G', ".###..#.##.#.##"}, {'H', "#.##.#####.##.#"},
  {'I', "###.#..#..#.###"}, {'J', "..#..#..##.#.#."}, {'K', "#.##.###.#.##.#"},
  {'L', "#..#..#..#..###"}, {'M', "#.########.##.#"}, {'N', "##.#.##.##.##.#"},
  {'O', ".#.#.##.##.#.#."}, {'P', "##.#.###.#..#.."}, {'Q', ".#.#.##.###..##"},
  {'R', "##.#.###.#.##.#"}, {'S', ".###...#...###."}, {'T', "###.#..#..#..#."},
  {'U', "#.##.##.##.####"}, {'V', "#.##.##.##.#.#."}, {'W', "#.##.########.#"},
  {'X', "#.##.#.#.#.##.#"}, {'Y', "#.##.#.#..#..#."}, {'Z', "###..#.#.#..###"},
  {'-', "......###......"}, {'/', "..#..#.#.#..#.."}, {':', "....#.....#...."},
  {'[', "##.#..#..#..##."}, {']', ".##..#..#..#.##"}, {'`', "#...#.........."},
  {'!', ".#..#..#.....#."}, {'?', "###..#.#.....#."},
};

// Gives null for a character the font lacks, the space included; draw_text then leaves a blank
// cell.
const char *glyph_cells(char ch)
{
  for (const glyph_t &g : font)
    if (g.ch == ch)
      return g.cells;
  return nullptr;
}

// Draws text with the font at the given scale.
void draw_text(canvas_t &c, int x, int y, const char *text, int scale, int colour, int shade)
{
  // The step sits in the loop header so that a character without a glyph, skipped by continue,
  // still moves the pen. A step is three cells and one empty cell, times the scale.
  for (; *text; text++, x += 4 * scale) {
    const char *cells = glyph_cells(*text);
    if (!cells)
      continue;
    for (int row = 0; row < 5; row++)
      for (int col = 0; col < 3; col++) {
        // A nonzero shade moves further along the ramp on lower rows. With shade 8 the five rows
        // add 0, 1, 3, 4 and 6 to the colour.
        if (cells[row * 3 + col] == '#')
          c.fill(x + col * scale, y + row * scale, scale, scale, colour + (shade ? row * shade / 5 : 0));
      }
  }
}

// Takes off the empty cell after the last letter: "SETUP" at scale 2 is 5 * 4 * 2 - 2 = 38 pixels.
// The text must not be empty, or the width comes out negative.
int text_width(const char *text, int scale)
{
  return (int)strlen(text) * 4 * scale - scale;
}

// Palette indices of the game's ramps that the drawings use.
enum {
  // Each name is an index the drawings add small offsets to, so a changed value moves every shade
  // derived from it.
  RED = 176, GRAY = 80, BROWN = 128, GREEN = 112, BLUE = 200, YELLOW = 224,
  ORANGE = 208, WHITE = 4, BLACK = 0, GOLD = 160,
};

bytes_t glyph_picture(char ch, int colour)
{
  // The glyph is three wide; the fourth column stays transparent and gives the space between
  // characters set side by side.
  canvas_t c(4, 5);
  char s[2] = {ch, 0};
  draw_text(c, 0, 0, s, 1, colour, 0);
  return encode_picture(c, 0, 0);
}

bytes_t title_picture(const char *text)
{
  // Scaled letters are 10 rows high and the shadow lies one pixel right and down, so the canvas is
  // larger than the text. "SETUP" gives a picture of 40 x 12.
  canvas_t c(text_width(text, 2) + 2, 12);
  // The shadow goes first because the coloured text has to cover it where the two overlap.
  draw_text(c, 1, 1, text, 2, BLACK, 0);     // shadow
  draw_text(c, 0, 0, text, 2, RED, 8);
  return encode_picture(c, 0, 0);
}

bytes_t box_picture(int w, int h, int edge, int inside, int leftoffset = 0, int topoffset = 0)
{
  canvas_t c(w, h);
  // Fill before frame, or the inside colour would wipe out the border. A box two pixels high has
  // no inside left and is all edge.
  c.fill(0, 0, w, h, inside);
  c.frame(0, 0, w, h, edge);
  return encode_picture(c, leftoffset, topoffset);
}

// One piece of the message-box frame: which edges of an 8 x 8 tile carry
// the border.
bytes_t frame_piece(bool top, bool bottom, bool left, bool right)
{
  canvas_t c(8, 8);
  c.fill(0, 0, 8, 8, GRAY + 24);
  // Strips are two pixels thick, and a later one wins where two meet: in a corner piece the left
  // or right strip covers the end of the top or bottom one. With all four flags false the plain
  // fill remains, as for BOXCC.
  if (top) c.fill(0, 0, 8, 2, GRAY + 4);
  if (bottom) c.fill(0, 6, 8, 2, GRAY + 16);
  if (left) c.fill(0, 0, 2, 8, GRAY + 4);
  if (right) c.fill(6, 0, 2, 8, GRAY + 16);
  return encode_picture(c, 0, 0);
}

bytes_t status_bar(void)
{
  canvas_t c(320, 32);
  c.fill(0, 0, 320, 32, GRAY + 14);
  c.fill(0, 0, 320, 1, GRAY + 6);
  // The dividers start at row 1 and are 31 high, which keeps the line along the top edge unbroken.
  for (int x : {0, 48, 104, 143, 178, 237, 249, 319})  // panel dividers
    c.fill(x, 1, 1, 31, GRAY + 22);
  return encode_picture(c, 0, 0);
}

// A sprite: a blob of the given size and ramp, standing on its bottom
// edge, with a lighter band that moves with the frame number so that
// animation frames differ.
bytes_t sprite(int w, int h, int ramp, int frame, bool centred)
{
  canvas_t c(w, h);
  double cx = (w - 1) / 2.0, cy = (h - 1) / 2.0;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      // The offset from the centre is scaled by half the width and half the height, so d <= 1
      // describes an ellipse that fits the canvas. For a width of 16, cx is 7.5 and the leftmost
      // column has dx = -7.5 / 8 = -0.9375.
      double dx = (x - cx) / (w / 2.0), dy = (y - cy) / (h / 2.0);
      double d = dx * dx + dy * dy;
      // The distance adds 0 to 10 and the constant 4, less 4 in the band, so colours stay within
      // ramp + 0 to ramp + 14 and never leave a 16-step ramp. The band is every seventh column: 0,
      // 7 and 14 in frame 0, 4 and 11 in frame 1.
      if (d <= 1.0)
        c.set(x, y, ramp + (int)(d * 10) + ((x + frame * 3) % 7 == 0 ? -4 : 0) + 4);
    }
  // The left offset puts the drawing point at mid-width. The top offset puts it on the last row
  // for things that stand on the floor, or at mid-height for projectiles and bursts.
  return encode_picture(c, w / 2, centred ? h / 2 : h - 1);
}

bytes_t colour_box(void)
{
  // 16 x 16 swatches of 8 pixels inside a 4-pixel border.
  canvas_t c(137, 137);
  c.fill(0, 0, 137, 137, BLACK);
  c.frame(0, 0, 137, 137, GRAY + 8);
  // Row and column are the high and low four bits of the palette index. Index 200 is row 12,
  // column 8, so its swatch starts at x = 69, y = 101. Swatches are 7 pixels on an 8-pixel pitch,
  // which leaves black lines between them.
  for (int row = 0; row < 16; row++)
    for (int col = 0; col < 16; col++)
      c.fill(4 + 8 * col + 1, 4 + 8 * row + 1, 7, 7, row * 16 + col);
  return encode_picture(c, 0, 0);
}

// Unused by a program whose directory leaves the QEL line's rows out.
[[maybe_unused]] bytes_t credit_text(void)
{
  canvas_t c(179, 17);
  c.fill(0, 0, 179, 17, BLACK);
  const char *text = "QEL ENGINE";
  // At scale 3 the ten characters are 117 pixels wide, so the text starts at (179 - 117) / 2 = 31.
  draw_text(c, (179 - text_width(text, 3)) / 2, 1, text, 3, RED, 10);
  return encode_picture(c, 0, 0);
}

// Sound lump: format 3, rate, sample count, unsigned 8-bit samples.
bytes_t sound(int samples, double pitch, double sweep)
{
  bytes_t b;
  put16(b, 3);
  put16(b, 11025);
  put32(b, samples);
  double phase = 0;
  for (int i = 0; i < samples; i++) {
    double t = (double)i / samples;
    // The phase is summed sample by sample, in cycles, so the pitch can slide without jumps in the
    // wave. The sweep is the relative change reached at the end: 440 with sweep 1.0 rises towards
    // 880, and a negative sweep falls.
    phase += pitch * (1.0 + sweep * t) / 11025.0;
    // The factor 1 - t fades the sound out. The swing is at most 100 around the middle value 128,
    // so samples stay between 28 and 228 and the conversion to a byte cannot wrap.
    double v = sin(2 * 3.14159265358979 * phase) * (1.0 - t) * 100.0;
    b.push_back((unsigned char)(128 + (int)v));
  }
  return b;
}

// Switch pairs: SW1 texture, SW2 partner, episode (16-bit); 0 ends.
bytes_t switch_table(void)
{
  static const struct { const char *name; int episode; } pairs[] = {
    {"SW1BRCOM", 1}, {"SW1BRN1", 1},  {"SW1BRN2", 1},  {"SW1BRNGN", 1}, {"SW1BROWN", 1},
    {"SW1COMM", 1},  {"SW1COMP", 1},  {"SW1DIRT", 1},  {"SW1EXIT", 1},  {"SW1GRAY", 1},
    {"SW1GRAY1", 1}, {"SW1METAL", 1}, {"SW1PIPE", 1},  {"SW1SLAD", 1},  {"SW1STARG", 1},
    {"SW1STON1", 1}, {"SW1STON2", 1}, {"SW1STONE", 1}, {"SW1STRTN", 1},
    {"SW1BLUE", 2},  {"SW1CMT", 2},   {"SW1GARG", 2},  {"SW1GSTON", 2}, {"SW1HOT", 2},
    {"SW1LION", 2},  {"SW1SATYR", 2}, {"SW1SKIN", 2},  {"SW1VINE", 2},  {"SW1WOOD", 2},
    {"SW1PANEL", 3}, {"SW1ROCK", 3},  {"SW1MET2", 3},  {"SW1WDMET", 3}, {"SW1BRIK", 3},
    {"SW1MOD1", 3},  {"SW1ZIM", 3},   {"SW1STON6", 3}, {"SW1TEK", 3},   {"SW1MARB", 3},
    {"SW1SKULL", 3},
  };
  bytes_t b;
  // Names take nine bytes, padded with zeros, so even an eight-letter name such as SW1BRCOM keeps
  // a terminator.
  auto name9 = [&b](const std::string &s) {
    for (int i = 0; i < 9; i++)
      b.push_back(i < (int)s.size() ? (unsigned char)s[i] : 0);
  };
  for (auto &p : pairs) {
    std::string on(p.name);
    // The partner differs only in its third character: SW1EXIT becomes SW2EXIT. Every name in the
    // table must therefore start with SW1.
    on[2] = '2';
    name9(p.name);
    name9(on);
    put16(b, p.episode);
  }
  // A record is 9 + 9 + 2 = 20 bytes; twenty zero bytes make one whose episode is 0.
  b.resize(b.size() + 20, 0);  // end record
  return b;
}

// Animations: kind (0 flat, 1 texture), last and first frame names, speed.
bytes_t animation_table(void)
{
  static const struct { int istexture; const char *endname, *startname; } anims[] = {
    {0, "NUKAGE3", "NUKAGE1"},   {0, "FWATER4", "FWATER1"},   {0, "SWATER4", "SWATER1"},
    {0, "LAVA4", "LAVA1"},       {0, "BLOOD3", "BLOOD1"},     {0, "RROCK08", "RROCK05"},
    {0, "SLIME04", "SLIME01"},   {0, "SLIME08", "SLIME05"},   {0, "SLIME12", "SLIME09"},
    {1, "BLODGR4", "BLODGR1"},   {1, "SLADRIP3", "SLADRIP1"}, {1, "BLODRIP4", "BLODRIP1"},
    {1, "FIREWALL", "FIREWALA"}, {1, "GSTFONT3", "GSTFONT1"}, {1, "FIRELAVA", "FIRELAV3"},
    {1, "FIREMAG3", "FIREMAG1"}, {1, "FIREBLU2", "FIREBLU1"}, {1, "ROCKRED3", "ROCKRED1"},
    {1, "BFALL4", "BFALL1"},     {1, "SFALL4", "SFALL1"},     {1, "WFALL4", "WFALL1"},
    {1, "DBRAIN4", "DBRAIN1"},
  };
  bytes_t b;
  auto name9 = [&b](const char *s) {
    size_t n = strlen(s);
    for (size_t i = 0; i < 9; i++)
      b.push_back(i < n ? (unsigned char)s[i] : 0);
  };
  for (auto &a : anims) {
    // The last frame's name comes before the first one's, in the table as in the record. A record
    // is 1 + 9 + 9 + 4 = 23 bytes.
    b.push_back((unsigned char)a.istexture);
    name9(a.endname);
    name9(a.startname);
    put32(b, 8);
  }
  b.push_back(255);          // end of the list
  // The 22 records and the end byte take 22 * 23 + 1 = 507 bytes, so three zeros are added. One
  // more record would need 530, and this call would then cut off the tail, end byte included; the
  // size has to grow with the list.
  b.resize(510, 0);          // the lump has always been this long
  return b;
}

// Colour range: the red font ramp (176..191) moved onto another ramp.
bytes_t colour_range(int first, int count)
{
  bytes_t b(256);
  // Starts as the identity, so colours outside the red ramp pass through unchanged.
  for (int i = 0; i < 256; i++)
    b[i] = (unsigned char)i;
  // The 16 reds are spread over count target colours. With count 8 two neighbouring reds share a
  // colour; with count 32 every second one is used, so 176, 177, 178 become 80, 82, 84 for CRGRAY.
  for (int k = 0; k < 16; k++)
    b[176 + k] = (unsigned char)(first + k * count / 16);
  return b;
}

// An underwater colormap: 32 light levels fading into the blue ramp, then
// the invulnerability map and an all-black map.
bytes_t water_map(void)
{
  bytes_t b(34 * 256);
  for (int level = 0; level < 32; level++)
    for (int i = 0; i < 256; i++) {
      // Runs from 7 at the start of a 16-step ramp down to 0 at its end. The level then takes off
      // one step per four levels: for level 8 and an index whose low four bits are 4, bright is 5,
      // shade is 3 and the result is 200 + 7 - 3 = 204. From level 28 on everything is black.
      int bright = 7 - ((i & 15) * 8 / 16);   // position within a 16-step ramp
      int shade = bright - level * 8 / 32;
      b[level * 256 + i] = (unsigned char)(shade <= 0 ? BLACK : BLUE + 7 - shade);
    }
  // Map 32 sends every ramp to the even steps of gray, 80 to 110. Map 33 is not written at all:
  // the vector starts zero-filled, and 0 is BLACK.
  for (int i = 0; i < 256; i++)
    b[32 * 256 + i] = (unsigned char)(GRAY + (i & 15) * 2);
  return b;
}

// Markers carry no data; their name and place in the list are all that counts. The builder gives
// them size 0 and a null pointer.
bytes_t marker(void)
{
  return bytes_t();
}

struct predef_t {
  const char *name;
  bytes_t (*make)(void);
};

// A lambda without captures converts to the plain function pointer predef_t holds, so a row can
// name a call with arguments and nothing is drawn until the builder calls it.
#define PIC(expr) [] { return expr; }

// The order here is the order in the directory. Sprites have to stay between S_START and S_END,
// and WATERMAP between C_START and C_END.
const predef_t predefs[] = {
  {"M_HORSEN", PIC(title_picture("HORIZONTAL"))},
  {"M_VERSEN", PIC(title_picture("VERTICAL"))},
  PREDEF_QEL_ROWS(
  {"M_COMPAT", PIC(title_picture("COMPATIBILITY"))},
  {"M_GENERL", PIC(title_picture("GENERAL"))},
  )
  {"STBR123", PIC(box_picture(4, 8, GRAY + 4, GRAY + 10))},
  {"STBR124", PIC(box_picture(8, 8, GRAY + 4, GRAY + 24))},
  {"STBR125", PIC(box_picture(4, 8, GRAY + 4, GRAY + 10))},
  {"STBR126", PIC(box_picture(8, 8, RED, RED + 6))},
  {"STBR127", PIC(box_picture(8, 8, GRAY + 12, GRAY + 18))},
  {"DIG0", PIC(glyph_picture('0', RED))}, {"DIG1", PIC(glyph_picture('1', RED))},
  {"DIG2", PIC(glyph_picture('2', RED))}, {"DIG3", PIC(glyph_picture('3', RED))},
  {"DIG4", PIC(glyph_picture('4', RED))}, {"DIG5", PIC(glyph_picture('5', RED))},
  {"DIG6", PIC(glyph_picture('6', RED))}, {"DIG7", PIC(glyph_picture('7', RED))},
  {"DIG8", PIC(glyph_picture('8', RED))}, {"DIG9", PIC(glyph_picture('9', RED))},
  {"DIGA", PIC(glyph_picture('A', RED))}, {"DIGB", PIC(glyph_picture('B', RED))},
  {"DIGC", PIC(glyph_picture('C', RED))}, {"DIGD", PIC(glyph_picture('D', RED))},
  {"DIGE", PIC(glyph_picture('E', RED))}, {"DIGF", PIC(glyph_picture('F', RED))},
  {"DIGG", PIC(glyph_picture('G', RED))}, {"DIGH", PIC(glyph_picture('H', RED))},
  {"DIGI", PIC(glyph_picture('I', RED))}, {"DIGJ", PIC(glyph_picture('J', RED))},
  {"DIGK", PIC(glyph_picture('K', RED))}, {"DIGL", PIC(glyph_picture('L', RED))},
  {"DIGM", PIC(glyph_picture('M', RED))}, {"DIGN", PIC(glyph_picture('N', RED))},
  {"DIGO", PIC(glyph_picture('O', RED))}, {"DIGP", PIC(glyph_picture('P', RED))},
  {"DIGQ", PIC(glyph_picture('Q', RED))}, {"DIGR", PIC(glyph_picture('R', RED))},
  {"DIGS", PIC(glyph_picture('S', RED))}, {"DIGT", PIC(glyph_picture('T', RED))},
  {"DIGU", PIC(glyph_picture('U', RED))}, {"DIGV", PIC(glyph_picture('V', RED))},
  {"DIGW", PIC(glyph_picture('W', RED))}, {"DIGX", PIC(glyph_picture('X', RED))},
  {"DIGY", PIC(glyph_picture('Y', RED))}, {"DIGZ", PIC(glyph_picture('Z', RED))},
  {"DIG45", PIC(glyph_picture('-', RED))}, {"DIG47", PIC(glyph_picture('/', RED))},
  {"DIG58", PIC(glyph_picture(':', RED))}, {"DIG91", PIC(glyph_picture('[', RED))},
  {"DIG93", PIC(glyph_picture(']', RED))},
  {"STKEYS6", PIC(box_picture(7, 7, BLUE, BLUE + 3))},
  {"STKEYS7", PIC(box_picture(7, 7, YELLOW, YELLOW + 3))},
  {"STKEYS8", PIC(box_picture(7, 7, RED, RED + 3))},
  {"BOXUL", PIC(frame_piece(true, false, true, false))},
  {"BOXUC", PIC(frame_piece(true, false, false, false))},
  {"BOXUR", PIC(frame_piece(true, false, false, true))},
  {"BOXCL", PIC(frame_piece(false, false, true, false))},
  {"BOXCC", PIC(frame_piece(false, false, false, false))},
  {"BOXCR", PIC(frame_piece(false, false, false, true))},
  {"BOXLL", PIC(frame_piece(false, true, true, false))},
  {"BOXLC", PIC(frame_piece(false, true, false, false))},
  {"BOXLR", PIC(frame_piece(false, true, false, true))},
  {"STTMINUS", PIC(box_picture(6, 2, RED, RED))},
  {"WIMINUS", PIC(box_picture(10, 3, RED, RED))},
  {"M_NMARE", PIC(title_picture("NIGHTMARE!"))},
  {"STBAR", status_bar},
  {"DSGETPOW", PIC(sound(7928, 440.0, 1.0))},
  {"S_START", marker},
  {"ZUL1A0", PIC(sprite(16, 24, GREEN, 0, false))},
  PREDEF_QEL_ROWS(
  // the helper dog, eight rotations of frames A to H and its death frames
  {"DOGSD5", PIC(sprite(40, 30, BROWN, 3, false))},
  {"DOGSH5", PIC(sprite(40, 30, BROWN, 7, false))},
  {"DOGSC5", PIC(sprite(40, 30, BROWN, 2, false))},
  {"DOGSG5", PIC(sprite(40, 30, BROWN, 6, false))},
  {"DOGSB1", PIC(sprite(40, 30, BROWN, 1, false))},
  {"DOGSA5", PIC(sprite(40, 30, BROWN, 0, false))},
  {"DOGSE5", PIC(sprite(40, 30, BROWN, 4, false))},
  {"DOGSC1", PIC(sprite(40, 30, BROWN, 2, false))},
  {"DOGSD1", PIC(sprite(40, 30, BROWN, 3, false))},
  {"DOGSB5", PIC(sprite(40, 30, BROWN, 1, false))},
  {"DOGSF5", PIC(sprite(40, 30, BROWN, 5, false))},
  {"DOGSA1", PIC(sprite(40, 30, BROWN, 0, false))},
  {"DOGSE1", PIC(sprite(40, 30, BROWN, 4, false))},
  {"DOGSF1", PIC(sprite(40, 30, BROWN, 5, false))},
  {"DOGSD2D8", PIC(sprite(36, 30, BROWN, 3, false))},
  {"DOGSH2", PIC(sprite(36, 30, BROWN, 7, false))},
  {"DOGSG1", PIC(sprite(40, 30, BROWN, 6, false))},
  {"DOGSH8", PIC(sprite(36, 30, BROWN, 7, false))},
  {"DOGSE8", PIC(sprite(36, 30, BROWN, 4, false))},
  {"DOGSD4D6", PIC(sprite(44, 28, BROWN, 3, false))},
  {"DOGSH4", PIC(sprite(44, 28, BROWN, 7, false))},
  {"DOGSA2A8", PIC(sprite(36, 30, BROWN, 0, false))},
  {"DOGSE2", PIC(sprite(36, 30, BROWN, 4, false))},
  {"DOGSF8", PIC(sprite(36, 30, BROWN, 5, false))},
  {"DOGSH1", PIC(sprite(40, 30, BROWN, 7, false))},
  {"DOGSA4A6", PIC(sprite(44, 28, BROWN, 0, false))},
  {"DOGSE4", PIC(sprite(44, 28, BROWN, 4, false))},
  {"DOGSB4B6", PIC(sprite(44, 28, BROWN, 1, false))},
  {"DOGSF4", PIC(sprite(44, 28, BROWN, 5, false))},
  {"DOGSH6", PIC(sprite(44, 28, BROWN, 7, false))},
  {"DOGSB2B8", PIC(sprite(36, 30, BROWN, 1, false))},
  {"DOGSF2", PIC(sprite(36, 30, BROWN, 5, false))},
  {"DOGSC2C8", PIC(sprite(36, 30, BROWN, 2, false))},
  {"DOGSG2", PIC(sprite(36, 30, BROWN, 6, false))},
  {"DOGSG6", PIC(sprite(44, 28, BROWN, 6, false))},
  {"DOGSC4C6", PIC(sprite(44, 28, BROWN, 2, false))},
  {"DOGSG4", PIC(sprite(44, 28, BROWN, 6, false))},
  {"DOGSG8", PIC(sprite(36, 30, BROWN, 6, false))},
  {"DOGSF6", PIC(sprite(44, 28, BROWN, 5, false))},
  {"DOGSN0", PIC(sprite(48, 12, BROWN, 13, false))},
  {"DOGSE6", PIC(sprite(44, 28, BROWN, 4, false))},
  {"DOGSD3D7", PIC(sprite(48, 26, BROWN, 3, false))},
  {"DOGSH3", PIC(sprite(48, 26, BROWN, 7, false))},
  {"DOGSH7", PIC(sprite(48, 26, BROWN, 7, false))},
  {"DOGSI0", PIC(sprite(42, 26, BROWN, 8, false))},
  {"DOGSA3A7", PIC(sprite(48, 26, BROWN, 0, false))},
  {"DOGSE3", PIC(sprite(48, 26, BROWN, 4, false))},
  {"DOGSB3B7", PIC(sprite(48, 26, BROWN, 1, false))},
  {"DOGSF3", PIC(sprite(48, 26, BROWN, 5, false))},
  {"DOGSF7", PIC(sprite(48, 26, BROWN, 5, false))},
  {"DOGSE7", PIC(sprite(48, 26, BROWN, 4, false))},
  {"DOGSC3C7", PIC(sprite(48, 26, BROWN, 2, false))},
  {"DOGSG3", PIC(sprite(48, 26, BROWN, 6, false))},
  {"DOGSG7", PIC(sprite(48, 26, BROWN, 6, false))},
  {"DOGSJ0", PIC(sprite(44, 22, BROWN, 9, false))},
  {"DOGSK0", PIC(sprite(46, 18, BROWN, 10, false))},
  {"DOGSL0", PIC(sprite(48, 14, BROWN, 11, false))},
  {"DOGSM0", PIC(sprite(48, 12, BROWN, 12, false))},
  // the old plasma gun's two projectiles and their bursts
  {"PLS1A0", PIC(sprite(12, 12, GREEN, 0, true))},
  {"PLS1B0", PIC(sprite(12, 12, GREEN, 1, true))},
  {"PLS1C0", PIC(sprite(16, 16, GREEN, 2, true))},
  {"PLS1D0", PIC(sprite(20, 20, GREEN, 3, true))},
  {"PLS1E0", PIC(sprite(24, 24, GREEN, 4, true))},
  {"PLS1F0", PIC(sprite(28, 28, GREEN, 5, true))},
  {"PLS1G0", PIC(sprite(32, 32, GREEN, 6, true))},
  {"PLS2A0", PIC(sprite(12, 12, ORANGE, 0, true))},
  {"PLS2B0", PIC(sprite(12, 12, ORANGE, 1, true))},
  {"PLS2C0", PIC(sprite(18, 18, ORANGE, 2, true))},
  {"PLS2D0", PIC(sprite(24, 24, ORANGE, 3, true))},
  {"PLS2E0", PIC(sprite(30, 30, ORANGE, 4, true))},
  )
  {"S_END", marker},
  PREDEF_QEL_ROWS(
  {"DSDGSIT", PIC(sound(6000, 220.0, 0.5))},
  {"DSDGATK", PIC(sound(4000, 330.0, -0.3))},
  {"DSDGACT", PIC(sound(5000, 180.0, 0.2))},
  {"DSDGDTH", PIC(sound(21759, 260.0, -0.7))},
  {"DSDGPAIN", PIC(sound(5000, 400.0, -0.4))},
  {"DOGOVRLY", PIC(sprite(64, 48, BROWN, 0, false))},
  )
  {"SWITCHES", switch_table},
  {"ANIMATED", animation_table},
  {"M_SETUP", PIC(title_picture("SETUP"))},
  {"M_KEYBND", PIC(title_picture("KEY BINDINGS"))},
  {"M_AUTO", PIC(title_picture("AUTOMAP"))},
  {"M_CHAT", PIC(title_picture("CHAT STRINGS"))},
  {"M_ENEM", PIC(title_picture("ENEMIES"))},
  {"M_STAT", PIC(title_picture("STATUS BAR / HUD"))},
  {"M_WEAP", PIC(title_picture("WEAPONS"))},
  {"M_MESS", PIC(title_picture("MESSAGES"))},
  {"M_COLORS", colour_box},
  {"M_PALNO", [] {
     canvas_t c(7, 7);
     c.fill(0, 0, 7, 7, BLACK);
     // One step down draws a pixel of both diagonals; they cross at (3, 3).
     for (int i = 0; i < 7; i++) {
       c.set(i, i, RED);
       c.set(6 - i, i, RED);
     }
     return encode_picture(c, 0, 0);
   }},
  {"C_START", marker},
  {"WATERMAP", water_map},
  {"C_END", marker},
  {"STCFN096", PIC(glyph_picture('`', RED))},
  {"M_BUTT1", PIC(box_picture(23, 13, GRAY + 4, RED + 8))},
  {"M_BUTT2", PIC(box_picture(23, 13, WHITE, RED))},
  {"CRBRICK", PIC(colour_range(64, 16))},
  {"CRTAN", PIC(colour_range(48, 16))},
  {"CRGRAY", PIC(colour_range(80, 32))},
  {"CRGREEN", PIC(colour_range(112, 16))},
  {"CRBROWN", PIC(colour_range(128, 16))},
  {"CRGOLD", PIC(colour_range(GOLD, 8))},
  {"CRRED", PIC(colour_range(176, 16))},
  {"CRBLUE", PIC(colour_range(192, 16))},
  {"CRBLUE2", PIC(colour_range(200, 8))},
  {"CRORANGE", PIC(colour_range(208, 16))},
  {"CRYELLOW", PIC(colour_range(224, 8))},
  PREDEF_QEL_ROWS(
  {"QELTEXT", credit_text},
  )
  PREDEF_PROGRAM_ROWS
};

#undef PIC

const int NUM_PREDEFS = (int)(sizeof predefs / sizeof *predefs);
// Stops the build when rows are added or dropped, here or through the row macros, without
// NUMPREDEFS following.
static_assert(sizeof predefs / sizeof *predefs == NUMPREDEFS, "the directory starts with its built-in lumps");

// Owns the bytes for the whole run of the program. The directory entries point straight into these
// vectors, so resizing or reassigning one would leave its entry dangling.
bytes_t storage[NUM_PREDEFS];

}  // namespace

lumpinfo_t predefined_lumps[NUM_PREDEFS];
const int num_predefined_lumps = NUM_PREDEFS;

// Drawn before main, so the table is complete when the directory is built.
static const struct predef_builder_t {
  // The object must stay below storage: within one unit, objects are initialised in order of
  // definition. Between units the order is not fixed, so a static constructor elsewhere cannot
  // count on the table being filled.
  predef_builder_t()
  {
    for (int i = 0; i < NUM_PREDEFS; i++) {
      storage[i] = predefs[i].make();
      lumpinfo_t *l = &predefined_lumps[i];
      // Zeroing first also pads the name: for DIG0 only four characters are copied below, and no
      // terminator is.
      memset(l, 0, sizeof *l);
      memcpy(l->name, predefs[i].name, strnlen(predefs[i].name, 8));
      l->size = (int)storage[i].size();
      // data() of an empty vector need not be null, so markers are given NULL explicitly.
      l->data = storage[i].empty() ? NULL : storage[i].data();
      // No open file stands behind the lump; -1 is also what W_OpenFile gives when it opens none.
      l->handle = -1;
      l->li_namespace = ns_global;
      l->index = l->next = -1;
    }
  }
} predef_builder;
