// Texture, flat, colormap and translucency data from fixture WADs: name
// lookups, column sources, and the errors of damaged lumps.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdio.h>
#include <string>
#include <vector>

#include <vornstat.h>
#include <r_data.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>

namespace {

using vornfix::Bytes;
using vornfix::Texture;
using vornfix::Wad;

// The lumps R_InitData needs besides textures: palette, colormap, the
// flat, sprite and colormap markers (the built-in lumps supply the latter
// two).
Wad BaseWad()
{
  Wad w;
  w.kind = vornfix::IWAD;
  w.add("PLAYPAL", vornfix::make_playpal());
  w.add("COLORMAP", vornfix::make_colormap());
  vornfix::add_flats(w, {{"FLOOR", vornfix::make_flat(96)}, {"CEIL", vornfix::make_flat(64)}});
  return w;
}

void Load(const Wad &w)
{
  Z_Close();   // a fresh heap from the next block on
  const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
  std::string path = testing::TempDir() + "rdata_" + info->name() + "_" + std::to_string((long)getpid()) + ".wad";
  w.write(path);
  char *files[] = {path.data(), nullptr};
  W_InitMultipleFiles(files);
  general_translucency = 0;
  devparm = 0;
  R_InitData();
}

// Four textures: a two-patch one, a narrow one 100 columns wide, one of a
// 64-row patch in a 128-row texture, and the same name again (in TEXTURE2).
Wad TextureWad()
{
  Wad w = BaseWad();
  w.add("P1", vornfix::make_picture(vornfix::solid_picture(32, 128, 10)));
  w.add("P2", vornfix::make_picture(vornfix::solid_picture(32, 128, 20)));
  w.add("P3", vornfix::make_picture(vornfix::solid_picture(100, 128, 30)));
  w.add("P4", vornfix::make_picture(vornfix::solid_picture(64, 64, 40)));
  Texture two{"TWO", 64, 128, {{"P1", 0, 0}, {"P2", 32, 0}}};
  Texture overlap{"OVER", 48, 128, {{"P1", 0, 0}, {"P2", 16, 0}}};
  Texture wide{"WIDE", 100, 128, {{"P3", 0, 0}}};
  Texture shortpatch{"SHORT", 64, 128, {{"P4", 0, 0}}};
  Texture again{"TWO", 64, 128, {{"P3", 0, 0}}};
  vornfix::add_textures(w, {vornfix::single_patch_texture("NONE", "P3", 100, 128), two, overlap,
                            wide, shortpatch},
                        {again});
  return w;
}

TEST(RenderData, TextureNameLookups)
{
  Load(TextureWad());
  struct Case { const char *name; int number; };
  const Case cases[] = {
    {"-", 0}, {"-ANYTHING", 0}, {"NONE", 0}, {"TWO", 1}, {"two", 1}, {"OVER", 2},
    {"WIDE", 3}, {"SHORT", 4}, {"SHORTXXXX", -1}, {"", -1}, {"NOSUCH", -1},
  };
  for (const Case &c : cases)
    EXPECT_EQ(R_CheckTextureNumForName(c.name), c.number) << "'" << c.name << "'";
  EXPECT_EQ(numtextures, 6);
}

TEST(RenderData, ColumnsComeFromThePatchOrTheComposite)
{
  Load(TextureWad());
  // One patch over a column: straight from the patch lump.
  EXPECT_GT(texturecolumnlump[1][0], 0);
  EXPECT_GT(texturecolumnlump[1][40], 0);
  EXPECT_EQ(R_GetColumn(1, 5)[0], 10);
  EXPECT_EQ(R_GetColumn(1, 40)[127], 20);
  // Two patches over a column: from the composite, later placement on top.
  EXPECT_EQ(texturecolumnlump[2][20], -1);
  EXPECT_EQ(R_GetColumn(2, 20)[64], 20);
  EXPECT_EQ(R_GetColumn(2, 10)[64], 10);
  EXPECT_NE(texturecomposite[2], nullptr);
  // A 100-column texture repeats every 64 columns.
  EXPECT_EQ(texturewidthmask[3], 63);
  EXPECT_EQ(R_GetColumn(3, 70), R_GetColumn(3, 6));
  // A patch shorter than its texture cannot serve a whole column.
  EXPECT_EQ(texturecolumnlump[4][63], -1);
  const byte *col = R_GetColumn(4, 63);
  EXPECT_EQ(col[0], 40);
  EXPECT_EQ(col[63], 40);
}

TEST(RenderData, FlatsAndColormaps)
{
  Load(TextureWad());
  EXPECT_EQ(R_FlatNumForName("FLOOR"), 0);
  EXPECT_EQ(R_FlatNumForName("CEIL"), 1);
  EXPECT_EQ(R_ColormapNumForName("COLORMAP"), 0);
  EXPECT_EQ(R_ColormapNumForName("colormap"), 0);
  EXPECT_EQ(R_ColormapNumForName("NOSUCH"), -1);
  EXPECT_GE(R_ColormapNumForName("WATERMAP"), 1);   // a built-in colormap
}

// Damaged lumps, each fatal with a message naming the fault.
struct Damage {
  const char *what;
  void (*damage)(Wad &);
  const char *message;
};

void ShortPnames(Wad &w) { w.set("PNAMES", Bytes{5, 0, 0, 0, 'P', '1'}); }
void HugePnames(Wad &w)
{
  Bytes b = w.get("PNAMES");
  b[3] = 0x7f;
  w.set("PNAMES", b);
}
void BadDirectory(Wad &w)
{
  Bytes b = w.get("TEXTURE1");
  b[4] = 0xff;
  b[5] = 0xff;
  w.set("TEXTURE1", b);
}
void TruncatedRecord(Wad &w)
{
  Bytes b = w.get("TEXTURE1");
  b.erase(b.end() - 4, b.end());
  w.set("TEXTURE1", b);
}
void MissingPatch(Wad &w)
{
  Wad fresh = BaseWad();
  for (const vornfix::Lump &l : w.lumps)
    if (l.name != "P2")
      fresh.lumps.push_back(l);
  w = fresh;
}
void ShortColormap(Wad &w) { w.set("COLORMAP", Bytes(256 * 20, 0)); }
void ZeroWidthTexture(Wad &w)
{
  Bytes b = w.get("TEXTURE1");
  int32_t ofs = vornfix::get32(b, 4);
  b[ofs + 12] = 0;
  b[ofs + 13] = 0;
  w.set("TEXTURE1", b);
}

TEST(RenderDataDeathTest, DamagedLumpsAreFatal)
{
  const Damage cases[] = {
    {"short PNAMES", ShortPnames, "PNAMES"},
    {"PNAMES count past its end", HugePnames, "PNAMES"},
    {"texture offset past the lump", BadDirectory, "bad texture directory"},
    {"texture record cut short", TruncatedRecord, "bad texture directory"},
    {"patch lump missing", MissingPatch, "errors"},
    {"COLORMAP of 20 tables", ShortColormap, "fewer than 34 tables"},
    {"texture of width 0", ZeroWidthTexture, "bad size"},
  };
  for (const Damage &c : cases) {
    Wad w = TextureWad();
    c.damage(w);
    EXPECT_EXIT(Load(w), testing::ExitedWithCode(255), c.message) << c.what;
  }
}

// The translucency table is built from the palette and cached in
// "tranmap.dat"; a cache for another percentage is rebuilt.
TEST(RenderData, TranslucencyCacheFollowsThePercentage)
{
  // A directory of its own: the cache sits in the current directory here.
  std::string dir = testing::TempDir() + "rdata_cache_" + std::to_string((long)getpid());
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  Wad w = TextureWad();
  Load(w);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  struct Case { int pct; };
  for (int pct : {66, 66, 100, 0}) {
    tran_filter_pct = pct;
    main_tranmap = NULL;
    R_InitTranMap(0);
    // Palette 0 of the fixture is a grey ramp: the mix of f over b is the
    // grey nearest to pct% of f plus the rest of b.
    for (int b : {0, 100, 255})
      for (int f : {0, 50, 200}) {
        int mix = (pct * f + (100 - pct) * b + 50) / 100;
        EXPECT_NEAR(main_tranmap[b * 256 + f], mix, 1) << pct << " " << b << " " << f;
      }
    FILE *cache = fopen("./tranmap.dat", "rb");
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(fgetc(cache), pct);
    fseek(cache, 0, SEEK_END);
    EXPECT_EQ(ftell(cache), 65793);
    fclose(cache);
  }
  tran_filter_pct = 66;
  remove("./tranmap.dat");
  ASSERT_EQ(chdir(here), 0);
  rmdir(dir.c_str());
}

// A cache file is taken only when it is exactly one header and one table
// long: a file of the 769-byte-header layout (percentage, the whole
// palette, the table), whose first 256 palette bytes match, and a file
// with a byte past the table are built again and rewritten.
TEST(RenderData, TranslucencyCacheOfAnotherLengthIsRebuilt)
{
  std::string dir = testing::TempDir() + "rdata_len_" + std::to_string((long)getpid());
  ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  Wad w = TextureWad();
  Load(w);
  ASSERT_EQ(chdir(dir.c_str()), 0);
  const Bytes pal = vornfix::make_playpal();
  struct Case {
    const char *what;
    size_t palette_bytes;
    size_t extra;
  } cases[] = {
    {"whole palette in the header", 768, 0},
    {"a byte past the table", 256, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Bytes file;
    file.push_back(66);
    file.insert(file.end(), pal.begin(), pal.begin() + c.palette_bytes);
    file.insert(file.end(), 65536 + c.extra, 7);
    FILE *f = fopen("./tranmap.dat", "wb");
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(fwrite(file.data(), 1, file.size(), f), file.size());
    fclose(f);
    tran_filter_pct = 66;
    R_InitTranMap(0);
    // the grey-ramp mix of 66% of f over b, not the file's 7s
    for (int b : {0, 100, 255})
      for (int fg : {0, 50, 200})
        EXPECT_NEAR(main_tranmap[b * 256 + fg], (66 * fg + 34 * b + 50) / 100, 1) << b << " " << fg;
    FILE *cache = fopen("./tranmap.dat", "rb");
    ASSERT_NE(cache, nullptr);
    fseek(cache, 0, SEEK_END);
    EXPECT_EQ(ftell(cache), 65793);
    fclose(cache);
  }
  remove("./tranmap.dat");
  ASSERT_EQ(chdir(here), 0);
  rmdir(dir.c_str());
}

}  // namespace
