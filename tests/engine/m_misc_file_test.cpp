// Whole-file reading and writing and the screenshot file formats.
#include <gtest/gtest.h>

#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <hu_stuff.h>
#include <m_file.h>
#include <m_misc.h>
#include <m_shot.h>
#include <m_text.h>
#include <v_screen.h>
#include <v_video.h>
#include "vornfix.h"
#include <z_zone.h>
#include "test_files.h"

namespace {

typedef std::vector<uint8_t> Bytes;

// Low byte first. The index is not checked, so callers assert the file size before they read
// fields.
int LE16(const Bytes &b, size_t at) { return b[at] | b[at + 1] << 8; }
uint32_t LE32(const Bytes &b, size_t at)
{
  // The top byte is made unsigned before the shift, since a value of 0x80 or more would otherwise
  // be shifted into the sign bit of an int.
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | (uint32_t)b[at + 3] << 24;
}

struct MiscFileTest : testing::Test {
  // A directory of the test's own, so Listing shows just what the code under test has left there.
  std::string dir;
  void SetUp() override
  {
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a string literal.
    char tmpl[] = "/tmp/m_file_testXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    Z_Close();   // a fresh heap from the next block on
  }
  void TearDown() override
  {
    Z_Close();
    std::string cmd = "rm -rf '" + dir + "'";
    ASSERT_EQ(system(cmd.c_str()), 0);
  }
  std::vector<std::string> Listing()
  {
    std::vector<std::string> names;
    // The -A option lists names that begin with a dot too, so a hidden leftover would not go
    // unnoticed.
    std::string cmd = "ls -A '" + dir + "'";
    FILE *p = popen(cmd.c_str(), "r");
    char line[256];
    while (fgets(line, sizeof line, p)) {
      // Cuts at the newline, or at the end of the text if there is none.
      line[strcspn(line, "\n")] = 0;
      names.push_back(line);
    }
    pclose(p);
    return names;
  }
};

// 256 colours of three bytes. Neighbouring bytes differ by 5 modulo 256, so swapped red, green and
// blue would show in the comparisons.
Bytes Palette()
{
  Bytes pal(768);
  for (int i = 0; i < 768; i++)
    pal[i] = (uint8_t)(i * 5 + 1);
  return pal;
}

}  // namespace

TEST_F(MiscFileTest, WriteAndReadBack)
{
  // The binary case holds zeros, line ends and 0x1a, which string handling or a text-mode stream
  // could cut short or change.
  struct { const char *what; Bytes data; } cases[] = {
    {"empty", {}},
    {"one byte", {0x42}},
    {"binary with zeros", {0, 1, 0, 255, 0, 0x0a, 0x0d, 0x1a}},
    {"large", Bytes(300000, 0xab)},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The name is the same in each pass, so from the second case on the write has to replace an
    // existing file.
    std::string name = dir + "/file.dat";
    // For the empty case data() may be null. With length 0 that is still a valid write, while null
    // with a length of 5 is refused in the next test.
    ASSERT_EQ(M_WriteFile(name.c_str(), c.data.data(), (int)c.data.size()), 1);
    EXPECT_EQ(ReadBytes(name), c.data);
    byte *buf = nullptr;
    int len = M_ReadFile(name.c_str(), &buf);
    ASSERT_EQ(len, (int)c.data.size());
    // Even an empty file yields a buffer, since there is always the terminating zero to hold.
    ASSERT_NE(buf, nullptr);
    EXPECT_EQ(Bytes(buf, buf + len), c.data);
    // The buffer is one byte longer than the returned length, and the terminator is not counted in
    // it.
    EXPECT_EQ(buf[len], 0);   // terminated for text scanners
    // The buffer belongs to the caller and comes from the zone heap, so it is released with Z_Free
    // and not free.
    Z_Free(buf);
  }
  // nothing but the file itself is left in the directory
  EXPECT_EQ(Listing(), std::vector<std::string>{"file.dat"});
}

TEST_F(MiscFileTest, FailedWriteKeepsTheOldFile)
{
  std::string name = dir + "/save.dsg";
  Bytes old = {1, 2, 3};
  ASSERT_EQ(M_WriteFile(name.c_str(), old.data(), 3), 1);

  // the temporary name is taken by a directory: the write cannot start
  ASSERT_EQ(mkdir((name + ".tmp").c_str(), 0755), 0);
  Bytes fresh(100, 9);
  // Cleared first, so a value found afterwards was set by this call and can tell the caller why
  // the write failed.
  errno = 0;
  EXPECT_EQ(M_WriteFile(name.c_str(), fresh.data(), 100), 0);
  EXPECT_NE(errno, 0);
  EXPECT_EQ(ReadBytes(name), old);
  // With the directory left in place, the later calls on this name would fail for its sake and not
  // for their bad arguments.
  rmdir((name + ".tmp").c_str());

  // a directory in the way of the rename: the old entry stays, no temporary
  std::string blocked = dir + "/blocked";
  ASSERT_EQ(mkdir(blocked.c_str(), 0755), 0);
  // A file cannot be renamed over a directory, and the entry inside also keeps the directory from
  // being removed as an empty one.
  ASSERT_EQ(mkdir((blocked + "/inside").c_str(), 0755), 0);
  EXPECT_EQ(M_WriteFile(blocked.c_str(), fresh.data(), 100), 0);
  struct stat st;
  // Here the temporary file was written before the rename failed, so the writer has to delete it
  // again.
  EXPECT_EQ(stat((blocked + ".tmp").c_str(), &st), -1);

  // into a directory that does not exist
  EXPECT_EQ(M_WriteFile((dir + "/none/x.dsg").c_str(), fresh.data(), 100), 0);
  // bad arguments
  EXPECT_EQ(M_WriteFile(name.c_str(), nullptr, 5), 0);
  EXPECT_EQ(M_WriteFile(name.c_str(), fresh.data(), -1), 0);
  EXPECT_EQ(ReadBytes(name), old);
}

TEST_F(MiscFileTest, ReadFailuresAreFatal)
{
  byte *buf;
  std::string missing = dir + "/missing.dsg";
  // M_ReadFile does not return on failure, so callers have no error value to check. The child
  // process must end with status 255, and its error output must match the pattern.
  EXPECT_EXIT(M_ReadFile(missing.c_str(), &buf), testing::ExitedWithCode(255),
              "Couldn't read file .*missing.dsg: No such file or directory");
  EXPECT_EXIT(M_ReadFile(dir.c_str(), &buf), testing::ExitedWithCode(255),
              "Couldn't read file .*: not a regular file");
}

// Only regular files are opened, and nothing else is waited on: a FIFO
// without a writer, a device that never ends, a directory.
TEST_F(MiscFileTest, OnlyRegularFilesAreOpened)
{
  std::string file = dir + "/file", fifo = dir + "/fifo";
  std::ofstream(file, std::ios::binary) << "0123456789";
  // A plain open for reading would wait here until some process opened the other end for writing,
  // and the test would hang.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  struct {
    std::string name;
    int want;   // 1 opened, else the failure
  } cases[] = {
    {file, 1},
    {fifo, M_NOTREGULAR},
    {"/dev/zero", M_NOTREGULAR},
    {dir, M_NOTREGULAR},
    {dir + "/missing", -1},
  };
  for (const auto &c : cases) {
    int fd = M_OpenRegular(c.name.c_str());
    // A descriptor can be any number from 0 up, so success is folded to 1 before the comparison.
    // Failures keep their code, which tells a file of the wrong kind from a missing one.
    EXPECT_EQ(fd >= 0 ? 1 : fd, c.want) << c.name;
    // Starts at a value that is neither 0 nor 1, so the check below also proves that the flag is
    // written in each case, success included.
    int notregular = -1;
    FILE *f = M_FopenRegular(c.name.c_str(), "rb", &notregular);
    EXPECT_EQ(f != nullptr, c.want == 1) << c.name;
    EXPECT_EQ(notregular, c.want == M_NOTREGULAR) << c.name;
    if (fd >= 0) {
      char b[16];
      // All ten bytes are still there, because the stream opened above has a file position of its
      // own.
      EXPECT_EQ(read(fd, b, sizeof b), 10) << "reads block as usual once opened";
      close(fd);
    }
    if (f)
      fclose(f);
  }
  byte *buf;
  EXPECT_EXIT(M_ReadFile(fifo.c_str(), &buf), testing::ExitedWithCode(255),
              "Couldn't read file .*fifo: not a regular file");
}

TEST_F(MiscFileTest, PcxHeaderPackingAndPalette)
{
  struct { int width, height; } sizes[] = {{320, 200}, {640, 400}, {3, 2}, {1, 1}};
  Bytes pal = Palette();
  for (auto &s : sizes) {
    SCOPED_TRACE(s.width);
    Bytes pixels((size_t)s.width * s.height);
    // As 37 is odd, the pixels run through all 256 values in the larger pictures, so both plain
    // and escaped bytes occur.
    for (size_t i = 0; i < pixels.size(); i++)
      pixels[i] = (uint8_t)(i * 37);
    std::string name = dir + "/shot.pcx";
    ASSERT_EQ(WritePCXfile(name.c_str(), pixels.data(), s.width, s.height, pal.data()), 1);
    Bytes f = ReadBytes(name);
    // 128 bytes of header, then a marker byte and 768 palette bytes at the end. Smaller files
    // would make the reads below run past the end.
    ASSERT_GE(f.size(), 128u + 769u);

    EXPECT_EQ(f[0], 0x0a);
    EXPECT_EQ(f[1], 5);
    EXPECT_EQ(f[2], 1);
    EXPECT_EQ(f[3], 8);
    EXPECT_EQ(LE16(f, 4), 0);
    EXPECT_EQ(LE16(f, 6), 0);
    // The header stores the last column and row, not the size: 320 by 200 gives 319 and 199.
    EXPECT_EQ(LE16(f, 8), s.width - 1);
    EXPECT_EQ(LE16(f, 10), s.height - 1);
    EXPECT_EQ(LE16(f, 12), s.width);
    EXPECT_EQ(LE16(f, 14), s.height);
    for (int i = 16; i < 65; i++)
      EXPECT_EQ(f[i], 0) << i;
    EXPECT_EQ(f[65], 1);
    // The line length is the exact width, with no rounding up to an even number: 3 stays 3.
    EXPECT_EQ(LE16(f, 66), s.width);
    EXPECT_EQ(LE16(f, 68), 2);
    for (int i = 70; i < 128; i++)
      EXPECT_EQ(f[i], 0) << i;

    // unpack: every byte of 0xC0 or more comes as 0xC1, byte
    Bytes unpacked;
    size_t p = 128;
    while (unpacked.size() < pixels.size() && p < f.size()) {
      // The two top bits mark a repeat count in the lower six, so a pixel of 0xC0 or more cannot
      // stand alone. The writer uses a count of one, 0xC1, and does not pack longer runs.
      if ((f[p] & 0xc0) == 0xc0) {
        EXPECT_EQ(f[p], 0xc1);
        unpacked.push_back(f[p + 1]);
        p += 2;
      } else
        unpacked.push_back(f[p++]);
    }
    EXPECT_EQ(unpacked, pixels);
    // The palette marker must follow the last pixel directly, and nothing may come after the
    // palette.
    ASSERT_EQ(f.size(), p + 769);
    EXPECT_EQ(f[p], 0x0c);
    EXPECT_EQ(Bytes(f.begin() + p + 1, f.end()), pal);
  }

  // the two telling bytes
  uint8_t two[2] = {0xc5, 0xbf};
  std::string name = dir + "/two.pcx";
  // 0xc5 needs the escape and becomes c1 c5. 0xbf is the highest value that stands for itself, and
  // the 0x0c after it is already the palette marker.
  ASSERT_EQ(WritePCXfile(name.c_str(), two, 2, 1, pal.data()), 1);
  Bytes f = ReadBytes(name);
  EXPECT_EQ(Bytes(f.begin() + 128, f.begin() + 132), (Bytes{0xc1, 0xc5, 0xbf, 0x0c}));
}

TEST_F(MiscFileTest, BmpHeaderRowsAndPadding)
{
  // Rows are padded to a multiple of four bytes, so width 5 takes 8, while 640 needs no padding.
  struct { int width, height; uint32_t stride; } sizes[] = {
    {640, 400, 640}, {320, 200, 320}, {5, 3, 8}, {1, 1, 4}, {6, 2, 8},
  };
  Bytes pal = Palette();
  for (auto &s : sizes) {
    SCOPED_TRACE(s.width);
    Bytes pixels((size_t)s.width * s.height);
    for (size_t i = 0; i < pixels.size(); i++)
      pixels[i] = (uint8_t)(i * 13 + 7);
    std::string name = dir + "/shot.bmp";
    ASSERT_EQ(WriteBMPfile(name.c_str(), pixels.data(), s.width, s.height, pal.data()), 1);
    Bytes f = ReadBytes(name);
    uint32_t image = s.stride * s.height;
    // File header, info header, 256 colours of four bytes, then the rows. For 5 by 3 that is 1078
    // + 3 * 8 = 1102 bytes.
    ASSERT_EQ(f.size(), 14 + 40 + 1024 + image);

    // The letters BM read as a little-endian word, 0x4D42.
    EXPECT_EQ(LE16(f, 0), 19778);
    EXPECT_EQ(LE32(f, 2), 14 + 40 + 1024 + image);
    EXPECT_EQ(LE16(f, 6), 0);
    EXPECT_EQ(LE16(f, 8), 0);
    EXPECT_EQ(LE32(f, 10), 14u + 40 + 1024);
    EXPECT_EQ(LE32(f, 14), 40u);
    EXPECT_EQ(LE32(f, 18), (uint32_t)s.width);
    // A positive height tells readers that the rows run from bottom to top, which the row check
    // below relies on.
    EXPECT_EQ(LE32(f, 22), (uint32_t)s.height);
    EXPECT_EQ(LE16(f, 26), 1);
    EXPECT_EQ(LE16(f, 28), 8);
    EXPECT_EQ(LE32(f, 30), 0u);
    EXPECT_EQ(LE32(f, 34), image);
    EXPECT_EQ(LE32(f, 38), 0u);
    EXPECT_EQ(LE32(f, 42), 0u);
    EXPECT_EQ(LE32(f, 46), 256u);
    EXPECT_EQ(LE32(f, 50), 256u);
    // The file wants blue, green, red and a zero, the reverse of the palette's red, green, blue.
    for (int i = 0; i < 256; i++) {
      EXPECT_EQ(f[54 + i * 4 + 0], pal[i * 3 + 2]);
      EXPECT_EQ(f[54 + i * 4 + 1], pal[i * 3 + 1]);
      EXPECT_EQ(f[54 + i * 4 + 2], pal[i * 3 + 0]);
      EXPECT_EQ(f[54 + i * 4 + 3], 0);
    }
    // bottom row first; padding zeroed
    for (int y = 0; y < s.height; y++) {
      // For 5 by 3, the top row y = 0 lies at 1078 + 2 * 8 = 1094, behind the two rows below it.
      size_t row = 54 + 1024 + (size_t)(s.height - 1 - y) * s.stride;
      for (int x = 0; x < s.width; x++)
        ASSERT_EQ(f[row + x], pixels[(size_t)y * s.width + x]) << x << "," << y;
      for (uint32_t x = s.width; x < s.stride; x++)
        ASSERT_EQ(f[row + x], 0);
    }
  }
}

TEST_F(MiscFileTest, WritersRefuseBadPictures)
{
  Bytes pal = Palette();
  Bytes pixels(16);
  // Each row has one bad argument. The width of 100000 does not fit the 16-bit PCX fields, and the
  // pixels are just 16 bytes, so the refusal must come before the data is read.
  struct { const uint8_t *data; int w, h; const uint8_t *pal; } cases[] = {
    {pixels.data(), 0, 4, pal.data()},
    {pixels.data(), 4, -1, pal.data()},
    {pixels.data(), 100000, 1, pal.data()},
    {nullptr, 4, 4, pal.data()},
    {pixels.data(), 4, 4, nullptr},
  };
  std::string name = dir + "/bad";
  for (auto &c : cases) {
    EXPECT_EQ(WritePCXfile(name.c_str(), c.data, c.w, c.h, c.pal), 0);
    EXPECT_EQ(WriteBMPfile(name.c_str(), c.data, c.w, c.h, c.pal), 0);
  }
  // The arguments are checked before a file is created, so not even an empty one remains.
  EXPECT_TRUE(Listing().empty());
  // unwritable place: no file, no temporary
  std::string none = dir + "/none/shot.bmp";
  EXPECT_EQ(WriteBMPfile(none.c_str(), pixels.data(), 4, 4, pal.data()), 0);
  EXPECT_EQ(WritePCXfile(none.c_str(), pixels.data(), 4, 4, pal.data()), 0);
}

// Small-font text: each glyph drawn at the running x; characters without a
// glyph advance 4; a glyph that would pass the right edge ends the text.
struct MiscTextTest : testing::Test {
  Bytes screen0;
  // hu_font points into these buffers, so they must neither change nor go away while a test draws.
  std::vector<Bytes> glyphs;

  void SetUp() override
  {
    Z_Close();   // a fresh heap from the next block on
    // Selects the 320-pixel-wide screen, on which the edge cases of the table depend.
    hires = 0;
    V_Init();
    screen0.assign(MAX_SCREENWIDTH * MAX_SCREENHEIGHT, 0);
    screens[0] = screen0.data();
    // 'A' 5 wide in colour 1, 'B' 7 wide in colour 2, '!' 2 wide in colour 3
    glyphs = {vornfix::make_picture(vornfix::solid_picture(5, 7, 1)),
              vornfix::make_picture(vornfix::solid_picture(7, 7, 2)),
              vornfix::make_picture(vornfix::solid_picture(2, 7, 3))};
    // The font array starts at HU_FONTSTART, so a character's slot is its code minus that.
    // Characters without a glyph here take the path of a plain space.
    hu_font['A' - HU_FONTSTART] = (patch_t *)glyphs[0].data();
    hu_font['B' - HU_FONTSTART] = (patch_t *)glyphs[1].data();
    hu_font['!' - HU_FONTSTART] = (patch_t *)glyphs[2].data();
  }
  // colours along row y + 3 from x0, one character per pixel ('.' for 0)
  std::string Row(int y, int x0, int n)
  {
    std::string s;
    // Row 3 of a glyph 7 high lies well inside it, so each drawn glyph crosses this line and shows
    // its width and colour.
    for (int x = x0; x < x0 + n; x++)
      s += screen0[(y + 3) * SCREENWIDTH + x] ? (char)('0' + screen0[(y + 3) * SCREENWIDTH + x]) : '.';
    return s;
  }
};

TEST_F(MiscTextTest, DrawsGlyphsAndSpaces)
{
  // The expected number is the x after the text: A, a space and B from 10 give 10 + 5 + 4 + 7 =
  // 26. Lower case uses the capital's glyph. The \xe9 literal is split because the A after it
  // would be read as another hex digit.
  struct { const char *text; int x, want; const char *row; } cases[] = {
    {"AB",    10, 22,  "111112222222.."},
    {"ab",    10, 22,  "111112222222.."},
    {"A B",   10, 26,  "11111....2222222"},
    {"A{B",   10, 26,  "11111....2222222"},   // beyond the grave accent: a space
    {"ACB",   10, 26,  "11111....2222222"},   // no glyph loaded
    {"!A",    10, 17,  "3311111.."},
    {"",      10, 10,  ".."},
    {"\xe9" "A", 10, 19, "....11111"},
    {"AAA",  310, 320, "1111111111"},          // the last one ends exactly at the edge
    {"AAB",  310, 320, "1111111111"},          // B would pass it: the text ends
    {"AAA",  312, 317, "11111..."},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(c.text);
    // Pixels of the case before would otherwise show up as glyphs where nothing is drawn.
    std::fill(screen0.begin(), screen0.end(), 0);
    EXPECT_EQ(M_DrawText(c.x, 20, 0, c.text), c.want);
    EXPECT_EQ(Row(20, c.x, (int)strlen(c.row)), c.row);
  }
}
