// The fixture builder's WAD, picture and texture lumps read back as they were meant.
#include <gtest/gtest.h>
#include <unistd.h>
#include <stdio.h>
#include <string.h>

#include <string>

#include "vornfix.h"

using namespace vornfix;

TEST(VornfixWad, RoundTripKeepsOrderNamesAndData)
{
  Wad w;
  w.kind = IWAD;
  // add stores names in upper case, so "first" comes back as "FIRST", while marker adds a lump
  // without data.
  w.add("first", {1, 2, 3}).marker("S_START").add("EIGHTCHR", {9}).marker("S_END");
  Bytes b = w.bytes();
  ASSERT_GE(b.size(), 12u);
  EXPECT_EQ(memcmp(b.data(), "IWAD", 4), 0);
  EXPECT_EQ(get32(b, 4), 4);
  // The data starts right after the 12-byte header, and the two markers add nothing to it.
  EXPECT_EQ(get32(b, 8), 12 + 3 + 1);  // directory after the data
  Wad r = read_wad(b);
  EXPECT_EQ(r.kind, IWAD);
  ASSERT_EQ(r.lumps.size(), 4u);
  const char *names[] = {"FIRST", "S_START", "EIGHTCHR", "S_END"};
  for (int i = 0; i < 4; i++)
    EXPECT_EQ(r.lumps[i].name, names[i]);
  EXPECT_EQ(r.get("first"), (Bytes{1, 2, 3}));
  EXPECT_TRUE(r.get("S_END").empty());
}

TEST(VornfixWad, LookupFindsTheLastLumpOfAName)
{
  Wad w;
  // The third add becomes a second "A", and the later index 2 wins over 0. The raw name stays in
  // lower case, but find ignores case and still reaches it.
  w.add("A", {1}).add("B", {2}).add("a", {3}).add_raw("map01", {4});
  EXPECT_EQ(w.find("A"), 2);
  EXPECT_EQ(w.find("MAP01"), 3);
  EXPECT_EQ(read_wad(w.bytes()).lumps[3].name, "map01") << "a raw name keeps its case";
  EXPECT_EQ(w.find("C"), -1);
  // set replaces the data of the lump already there, so the count stays at 4.
  w.set("B", {4});
  EXPECT_EQ(w.get("B"), Bytes{4});
  EXPECT_EQ(w.lumps.size(), 4u);
  Wad d;
  d.add_dehacked("Thing 1\n").add_text("OPTIONS", "a 1\n");
  EXPECT_EQ(d.lumps[0].name, "DEHACKED");
  EXPECT_EQ(std::string(d.get("DEHACKED").begin(), d.get("DEHACKED").end()), "Thing 1\n");
}

TEST(VornfixWad, BadInputThrows)
{
  Wad w;
  EXPECT_THROW(w.add("NINECHARS", {}), std::invalid_argument);
  Bytes good = w.add("X", {1, 2}).bytes();
  // Each case damages one thing in a good file. Byte 8 is the low byte of the directory offset.
  // The directory entry is the last 16 bytes, made of position, size and name, so the byte 12 from
  // the end is the low byte of the lump's size.
  struct { const char *what; Bytes file; } cases[] = {
    {"short header", Bytes(good.begin(), good.begin() + 8)},
    {"bad id", [&] { Bytes b = good; b[0] = 'X'; return b; }()},
    {"directory past end", [&] { Bytes b = good; b[8] = 200; return b; }()},
    {"lump past end", [&] { Bytes b = good; b[b.size() - 12] = 100; return b; }()},
  };
  for (auto &c : cases)
    EXPECT_ANY_THROW(read_wad(c.file)) << c.what;
  // an empty lump may name any offset
  Wad m;
  m.marker("MARK");
  Bytes b = m.bytes();
  // The byte 16 from the end is the low byte of the entry's position, which now points past this
  // 28-byte file.
  b[b.size() - 16] = 0xff;
  EXPECT_EQ(read_wad(b).lumps.at(0).name, "MARK");
}

TEST(VornfixWad, WriteGoesToTheFile)
{
  std::string path = testing::TempDir() + "vornfix_write_" + std::to_string(getpid()) + ".wad";
  Wad w;
  w.add("DATA", {5, 6, 7});
  w.write(path);
  FILE *f = fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  // The buffer is larger than the 31 bytes expected, so surplus bytes in the file would show in
  // the comparison.
  Bytes b(1000);
  b.resize(fread(b.data(), 1, b.size(), f));
  fclose(f);
  EXPECT_EQ(b, w.bytes());
  remove(path.c_str());
}

TEST(VornfixGfx, PaletteAndColormapFollowTheirFormulas)
{
  Bytes pal = make_playpal(), cm = make_colormap();
  ASSERT_EQ(pal.size(), 14u * 768);
  ASSERT_EQ(cm.size(), 34u * 256);
  for (int p = 0; p < 14; p++)
    for (int i = 0; i < 256; i += 51)
      for (int c = 0; c < 3; c++)
        EXPECT_EQ(pal[p * 768 + i * 3 + c], palette_rgb(p, i, c));
  EXPECT_EQ(pal[200 * 3 + 1], 200);                   // palette 0 is the grey ramp
  EXPECT_EQ(cm[0 * 256 + 77], 77);                   // full light keeps the index
  // The rows tested fit index * (32 - row) / 32: row 16 turns 200 into 100, and row 31 turns 255
  // into 7.
  EXPECT_EQ(cm[16 * 256 + 200], 100);                // half light halves it
  EXPECT_EQ(cm[31 * 256 + 255], 255 / 32);
  EXPECT_EQ(cm[32 * 256 + 10], 245);                 // invulnerability inverts
  EXPECT_EQ(cm[33 * 256 + 99], 0);
}

// Counts the posts of column x of a picture lump.
static int post_count(const Bytes &lump, int x)
{
  // Column offsets are 4 bytes each after the 8-byte picture header and count from the start of
  // the lump.
  size_t at = (size_t)get32(lump, 8 + 4 * x);
  int n = 0;
  while (lump[at] != 255) {
    n++;
    // A post is its top row, its length, a pad byte, the pixels and another pad byte, so one with
    // 4 pixels takes 8 bytes. A top row of 255 ends the column.
    at += lump[at + 1] + 4;
  }
  return n;
}

TEST(VornfixGfx, PicturesSplitPostsAtHolesAndLongRuns)
{
  struct Case {
    const char *what;
    int height;
    std::vector<int> column;  // one column, -1 transparent; empty: all opaque
    int posts;
  } cases[] = {
    {"solid column", 8, {}, 1},
    {"hole in the middle", 6, {1, 2, -1, -1, 5, 6}, 2},
    {"holes at both ends", 5, {-1, 2, 3, 4, -1}, 1},
    {"fully transparent", 4, {-1, -1, -1, -1}, 0},
    {"every other row", 6, {1, -1, 3, -1, 5, -1}, 3},
    {"255 rows fit one post", 255, {}, 1},
  };
  for (const Case &c : cases) {
    // With a width of 1, pixels[y] is simply row y.
    Picture p = solid_picture(1, c.height, 7, 3, -2);
    if (!c.column.empty())
      for (int y = 0; y < c.height; y++)
        p.pixels[y] = c.column[y];
    Bytes lump = make_picture(p);
    EXPECT_EQ(post_count(lump, 0), c.posts) << c.what;
    Picture back = read_picture(lump);
    EXPECT_EQ(back.pixels, p.pixels) << c.what;
    EXPECT_EQ(back.leftoffset, 3) << c.what;
    EXPECT_EQ(back.topoffset, -2) << c.what;
  }
}

TEST(VornfixGfx, PictureRowsBelow254CannotBeStored)
{
  // One post can cover rows 0 to 254. The next would have to start at row 255, and that byte value
  // means the end of the column.
  Picture tall = solid_picture(2, 300, 9);
  EXPECT_THROW(make_picture(tall), std::invalid_argument);
  // Pixels are stored row by row, two to a row here. Clearing from row 255 on leaves nothing that
  // needs a later post.
  for (int y = 255; y < 300; y++)
    tall.pixels[y * 2] = tall.pixels[y * 2 + 1] = -1;
  EXPECT_EQ(read_picture(make_picture(tall)).pixels, tall.pixels);
}

TEST(VornfixGfx, HandMadePostsAndDamagedPictures)
{
  // Column 0 has no posts, column 1 has an empty post before a real one, and column 2 fills the
  // last row. The reader must step over the empty post without losing its place.
  Bytes odd = make_picture_posts(3, 10, 0, 0, {{}, {{0, {}}, {2, {4, 5}}}, {{9, {8}}}});
  Picture p = read_picture(odd);
  EXPECT_EQ(p.at(0, 0), -1);
  EXPECT_EQ(p.at(1, 2), 4);
  EXPECT_EQ(p.at(1, 3), 5);
  EXPECT_EQ(p.at(2, 9), 8);
  // Two pixels from row 3 would reach row 4 of a picture whose last row is 3.
  Bytes below = make_picture_posts(1, 4, 0, 0, {{{3, {1, 2}}}});
  EXPECT_THROW(read_picture(below), std::invalid_argument);
  Bytes cut(odd.begin(), odd.end() - 3);
  EXPECT_ANY_THROW(read_picture(cut));
}

TEST(VornfixTextures, TextureLumpListsPlacementsByPnamesIndex)
{
  std::vector<Texture> t1 = {single_patch_texture("ONE", "PA", 64, 128)};
  Texture two{"TWO", 100, 72, {{"PB", -8, 4}, {"PA", 32, 0}}};
  t1.push_back(two);
  std::vector<Texture> t2 = {single_patch_texture("THREE", "PC", 16, 16)};
  Wad w;
  // PNAMES lists each patch once, in order of first use across both texture lists: PA from ONE, PB
  // from TWO, PC from THREE.
  add_textures(w, t1, t2);
  Bytes pn = w.get("PNAMES");
  ASSERT_EQ(get32(pn, 0), 3);
  EXPECT_EQ(get_name8(pn, 4), "PA");
  EXPECT_EQ(get_name8(pn, 12), "PB");
  EXPECT_EQ(get_name8(pn, 20), "PC");
  Bytes tx = w.get("TEXTURE1");
  ASSERT_EQ(get32(tx, 0), 2);
  // The count is followed by one 4-byte offset per texture, so the second offset is at 8.
  size_t r = (size_t)get32(tx, 8);  // second record
  EXPECT_EQ(get_name8(tx, r), "TWO");
  EXPECT_EQ(get16s(tx, r + 12), 100);
  EXPECT_EQ(get16s(tx, r + 14), 72);
  EXPECT_EQ(get16s(tx, r + 20), 2);
  EXPECT_EQ(get16s(tx, r + 22), -8);  // first placement: origin x, y, patch
  EXPECT_EQ(get16s(tx, r + 24), 4);
  EXPECT_EQ(get16s(tx, r + 26), 1);
  // Placements are 10 bytes each from byte 22 of the record, with the patch index 4 bytes in: 22 +
  // 10 + 4 = 36. TWO uses PA second, but its index is still 0.
  EXPECT_EQ(get16s(tx, r + 36), 0);   // second placement's patch
  EXPECT_EQ(get32(w.get("TEXTURE2"), 0), 1);
  // THREE needs PC, which this name list lacks.
  EXPECT_THROW(make_texture_lump(t2, {"PA"}), std::invalid_argument);
}

// The edition that the engine's IWAD identification decides from these names.
static const char *edition_of(const Wad &w)
{
  int e1 = 0, e23 = 0, e4 = 0, maps = 0, secret = 0, cav = 0, mc = 0;
  for (const Lump &l : w.lumps) {
    // Nine zeroed bytes leave a terminator after a full eight-character name, so the fixed
    // positions tested below can be read for shorter names too.
    char n[9] = {0};
    strncpy(n, l.name.c_str(), 8);
    // The zero at n[4] limits this to four-character names such as E1M9, and keeps longer names
    // with the same start out of the count.
    if (n[0] == 'E' && n[2] == 'M' && n[4] == 0) {
      e1 += n[1] == '1';
      e23 += n[1] == '2' || n[1] == '3';
      e4 += n[1] == '4';
    }
    if (!strncmp(n, "MAP", 3) && n[5] == 0 && n[3] && n[4]) {
      maps++;
      secret += n[3] == '3' && (n[4] == '1' || n[4] == '2');
    }
    cav += !strncmp(n, "CAV", 3) && n[7] == 0;
    mc += !strncmp(n, "MC", 2) && n[2] && n[3] == 0;
  }
  // The pack names are tested before the secret maps, so a pack is recognised whether or not it
  // has MAP31 and MAP32.
  if (maps >= 30)
    return cav >= 4 ? "zul" : mc >= 8 ? "quss" : secret >= 2 ? "vorn2" : "vorn2-nosecret";
  // The largest edition is tested first, because a retail set also has enough maps to pass the
  // smaller tests.
  return e4 >= 9 ? "retail" : e23 >= 18 ? "registered" : e1 >= 9 ? "shareware" : "unknown";
}

TEST(VornfixIwad, EachModeIdentifiesAsItsEdition)
{
  struct { IwadMode mode; const char *edition; } cases[] = {
    {MODE_SHAREWARE, "shareware"},   {MODE_REGISTERED, "registered"},
    {MODE_RETAIL, "retail"},         {MODE_COMMERCIAL, "vorn2"},
    {MODE_COMMERCIAL_NOSECRET, "vorn2-nosecret"},
    {MODE_PACK_ZUL, "zul"},          {MODE_PACK_QUSS, "quss"},
  };
  for (auto &c : cases) {
    Wad w = minimal_iwad(c.mode);
    EXPECT_EQ(w.kind, IWAD);
    EXPECT_STREQ(edition_of(w), c.edition) << c.edition;
    for (const char *need : {"PLAYPAL", "COLORMAP", "PNAMES", "TEXTURE1", "F_START", "F_SKY1",
                             "F_END", "TITLEPIC", "CREDIT", "HELP2", "STCFN033", "S_START",
                             "PLAYA0", "VILE]0", "S_END", "DSPISTOL", "D_RUNNIN", "DEMO4",
                             "GRNROCK", "END6"})
      EXPECT_GE(w.find(need), 0) << c.edition << " lacks " << need;
    EXPECT_EQ(w.get("SSECTORS").size(), 2u * 4) << "every map is the start room";
    // every picture of the IWAD decodes
    for (const Lump &l : w.lumps)
      if (l.name == "TITLEPIC" || l.name.rfind("STF", 0) == 0 || l.name.rfind("M_", 0) == 0) {
        // rfind with position 0 matches only at the start of a name, so this covers the title
        // picture and the lumps that begin with STF or M_.
        EXPECT_NO_THROW(read_picture(l.data)) << l.name;
      }
  }
}
