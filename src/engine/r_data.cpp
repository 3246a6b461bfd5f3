// Renderer data from the WAD files: composite wall textures, flats, sprite
// lump sizes, colormaps and the translucency table.
//
// Textures are numbered in the order of TEXTURE1 then TEXTURE2; number 0
// also means "no texture", so the first texture is never drawn. A column
// covered by exactly one patch is served straight from that patch lump; a
// column covered by several is served from the texture's composite block,
// built on first use and purgeable afterwards. Name lookups go through hash
// chains embedded in the texture records, each chain in ascending texture
// numbers so that the first of several equal names wins.
//
// Texture and picture lumps are untrusted: every count, offset and post is
// checked against the lump's length here, once, so that the drawers can
// trust the columns they are handed.
#include <stdio.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include <string>

#include <vorntype.h>
#include <vorndef.h>
#include <vornstat.h>
#include <i_system.h>
#include <m_argv.h>
#include <m_file.h>
#include <z_zone.h>
#include <w_wad.h>
#include <v_video.h>
#include <d_main.h>
#include <i_video.h>
#include <r_defs.h>
#include <r_state.h>
#include <r_data.h>
#include <r_sky.h>
#include <r_things.h>
#include <p_tick.h>
#include <p_mobj.h>

int          numtextures;
texture_t  **textures;
int16_t    **texturecolumnlump;
uint32_t   **texturecolumnofs;
byte       **texturecomposite;
int         *texturecompositesize;
int         *texturewidthmask;
fixed_t     *textureheight;
int         *texturetranslation;

int  firstflat, lastflat, numflats;
int *flattranslation;

int      firstspritelump, lastspritelump, numspritelumps;
fixed_t *spritewidth;
fixed_t *spriteoffset;
fixed_t *spritetopoffset;

lighttable_t **colormaps;
int numcolormaps;
int firstcolormaplump, lastcolormaplump;

byte *main_tranmap;
int   tran_filter_pct = 66;
int   general_translucency = 1;

// Little-endian reads from a lump whose bounds the caller has checked.
static inline int16_t ReadShort(const byte *p) { return (int16_t)(p[0] | (p[1] << 8)); }
static inline int32_t ReadLong(const byte *p)
{
  return (int32_t)((uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24));
}

// Loads a picture used as a wall patch; a corrupt one is fatal.
static const byte *CachePatch(int lump)
{
  return (const byte *)V_CachePatchNum(lump, PU_CACHE);
}

static inline int PatchWidth(const byte *p) { return ReadShort(p); }
static inline uint32_t PatchColumnOfs(const byte *p, int x) { return (uint32_t)ReadLong(p + 8 + 4 * x); }

//
// Textures
//

// The texture columns x1..x2-1 that a placement's picture covers, clipped
// to the texture; the picture is loaded (and checked) on the way.
static const byte *PlacementSpan(const texture_t *texture, const texpatch_t *tp, int *x1, int *x, int *x2)
{
  const byte *patch = CachePatch(tp->patch);
  *x1 = tp->originx;
  *x2 = *x1 + PatchWidth(patch);
  *x = *x1 < 0 ? 0 : *x1;
  if (*x2 > texture->width)
    *x2 = texture->width;
  return patch;
}

// Number of posts in column x of a checked picture, and whether a post
// starts further from the column's start than `limit` bytes.
static unsigned CountPosts(const byte *patch, int x, unsigned limit, boolean *bad)
{
  const byte *col = patch + PatchColumnOfs(patch, x);
  const byte *p = col;
  unsigned n = 0;
  while (*p != POST_END) {
    if ((unsigned)(p - col) > limit) {
      *bad = true;
      break;
    }
    n++;
    p += p[1] + 4;
  }
  return n;
}

// Builds the column lump and offset tables of one texture; returns the
// number of errors found.
static int R_GenerateLookup(int texnum)
{
  texture_t *texture = textures[texnum];
  const int width = texture->width, height = texture->height;
  struct count_t { unsigned patches, posts; };
  count_t *count = (count_t *)Z_Calloc(width, sizeof(count_t), PU_STATIC, NULL);
  int16_t *collump = texturecolumnlump[texnum];
  uint32_t *colofs = texturecolumnofs[texnum];
  int errors = 0;

  for (int i = 0; i < texture->patchcount; i++) {
    const texpatch_t *tp = &texture->patches[i];
    if (tp->patch < 0)
      continue;
    if (tp->patch > INT16_MAX)
      I_Error("R_GenerateLookup: patch lump %d of texture %.8s is beyond the column table's range",
              tp->patch, texture->name);
    int x1, x, x2;
    const byte *patch = PlacementSpan(texture, tp, &x1, &x, &x2);
    for (; x < x2; x++) {
      count[x].patches++;
      collump[x] = (int16_t)tp->patch;
      colofs[x] = PatchColumnOfs(patch, x - x1) + 3;
    }
  }

  // The wall drawers read a whole texture height from a column. A column
  // served from a patch whose data ends before that (a patch shorter than
  // the texture, at the end of its lump) is built as a composite instead,
  // so that the read stays inside memory the column owns.
  for (int x = 0; x < width; x++)
    if (count[x].patches == 1 && (int64_t)colofs[x] + height > W_LumpLength(collump[x]))
      count[x].patches = 2;

  // Posts are counted for every composite column, whatever the texture's
  // height: the composite is sized from them, and a tall texture with holes
  // needs room for each of its posts too.
  {
    boolean warned = false;
    for (int i = 0; i < texture->patchcount; i++) {
      const texpatch_t *tp = &texture->patches[i];
      if (tp->patch < 0)
        continue;
      int x1, x, x2;
      const byte *patch = PlacementSpan(texture, tp, &x1, &x, &x2);
      for (; x < x2; x++) {
        if (count[x].patches <= 1)
          continue;
        boolean bad = false;
        unsigned limit = height < 256 ? 3u * height + 3 : ~0u;
        count[x].posts += CountPosts(patch, x - x1, limit, &bad);
        if (bad && !warned && devparm) {
          printf("\nWarning: Texture %8.8s (height %d) has bad column(s) starting at x = %d.",
                 texture->name, height, x);
          warned = true;
        }
      }
    }
  }

  texturecomposite[texnum] = NULL;
  int csize = 0;
  boolean nopatch = false;
  for (int x = width - 1; x >= 0; x--) {
    if (!count[x].patches) {
      if (devparm)
        printf("\nR_GenerateLookup: Column %d is without a patch in texture %.8s", x, texture->name);
      else
        nopatch = true;
      errors++;
    } else if (count[x].patches > 1) {
      collump[x] = -1;
      colofs[x] = csize + 3;
      csize += 4 * count[x].posts + 5;
    }
    csize += height;
  }
  if (nopatch) {
    printf("\nR_GenerateLookup: Column without a patch in texture %.8s", texture->name);
    errors = 1;
  }
  texturecompositesize[texnum] = csize;
  Z_Free(count);
  return errors;
}

// Copies the posts of one patch column into a linear texture column,
// clipped to the texture's height, and marks the rows it covers.
static void R_DrawColumnInCache(const byte *patchcol, byte *cache, int originy,
                                int cacheheight, byte *marks)
{
  for (const byte *p = patchcol; *p != POST_END; p += p[1] + 4) {
    int count = p[1];
    int position = originy + p[0];
    const byte *source = p + 3;
    if (position < 0) {
      count += position;
      source -= position;
      position = 0;
    }
    if (position + count > cacheheight)
      count = cacheheight - position;
    if (count > 0) {
      memcpy(cache + position, source, count);
      memset(marks + position, 0xff, count);
    }
  }
}

static void R_GenerateComposite(int texnum)
{
  texture_t *texture = textures[texnum];
  const int width = texture->width, height = texture->height;
  byte *block = (byte *)Z_Malloc(texturecompositesize[texnum], PU_STATIC,
                                 (void **)&texturecomposite[texnum]);
  byte *marks = (byte *)Z_Calloc(width, height, PU_STATIC, NULL);
  const int16_t *collump = texturecolumnlump[texnum];
  const uint32_t *colofs = texturecolumnofs[texnum];

  for (int i = 0; i < texture->patchcount; i++) {
    const texpatch_t *tp = &texture->patches[i];
    if (tp->patch < 0)
      continue;
    int x1, x, x2;
    const byte *patch = PlacementSpan(texture, tp, &x1, &x, &x2);
    for (; x < x2; x++) {
      if (collump[x] >= 0)
        continue;
      R_DrawColumnInCache(patch + PatchColumnOfs(patch, x - x1), block + colofs[x],
                          tp->originy, height, marks + x * height);
    }
  }

  // Rebuild each composite column in place as posts: one post per run of
  // covered rows. A post starts at most at row 254 and holds at most 255
  // rows, so rows a post cannot reach in a tall texture are left out.
  byte *source = (byte *)Z_Malloc(height, PU_STATIC, NULL);
  for (int x = 0; x < width; x++) {
    if (collump[x] >= 0)
      continue;
    const byte *mark = marks + x * height;
    byte *col = block + colofs[x] - 3;
    memcpy(source, block + colofs[x], height);
    int row = 0;
    for (;;) {
      while (row < height && !mark[row])
        row++;
      if (row >= height || row > 254)
        break;
      int run = row;
      while (run < height && mark[run] && run - row < 255)
        run++;
      *col++ = (byte)row;
      *col++ = (byte)(run - row);
      *col++ = 0;
      memcpy(col, source + row, run - row);
      col += run - row;
      *col++ = 0;
      row = run;
    }
    *col = POST_END;
  }
  Z_Free(source);
  Z_Free(marks);
  Z_ChangeTag(block, PU_CACHE);
}

const byte *R_GetColumn(int tex, int col)
{
  col &= texturewidthmask[tex];
  int lump = texturecolumnlump[tex][col];
  uint32_t ofs = texturecolumnofs[tex][col];
  if (lump > 0)
    return (const byte *)W_CacheLumpNum(lump, PU_CACHE) + ofs;
  if (!texturecomposite[tex])
    R_GenerateComposite(tex);
  return texturecomposite[tex] + ofs;
}

// Reads one TEXTURE lump's directory entry, checking the record fits.
static const byte *TextureRecord(const byte *lump, int length, int i)
{
  int32_t offset = ReadLong(lump + 4 + 4 * i);
  if (offset < 0 || offset > length || length - offset < 22)
    I_Error("R_InitTextures: bad texture directory");
  const byte *rec = lump + offset;
  int patchcount = ReadShort(rec + 20);
  if (patchcount < 0 || length - offset - 22 < 10 * patchcount)
    I_Error("R_InitTextures: bad texture directory");
  return rec;
}

static int TextureCount(const byte *lump, int length, const char *name)
{
  if (length < 4)
    I_Error("R_InitTextures: %s is too short", name);
  int32_t n = ReadLong(lump);
  if (n < 0 || (length - 4) / 4 < n)
    I_Error("R_InitTextures: %s holds a bad texture count %d", name, n);
  return n;
}

static void R_InitTextures(void)
{
  // Patch lookup from PNAMES.
  int pnameslump = W_GetNumForName("PNAMES");
  const byte *pnames = (const byte *)W_CacheLumpNum(pnameslump, PU_STATIC);
  int pnameslen = W_LumpLength(pnameslump);
  if (pnameslen < 4)
    I_Error("R_InitTextures: PNAMES is too short");
  int nummappatches = ReadLong(pnames);
  if (nummappatches < 0 || (pnameslen - 4) / 8 < nummappatches)
    I_Error("R_InitTextures: PNAMES holds a bad patch count %d", nummappatches);
  int *patchlookup = (int *)Z_Malloc(sizeof(int) * (nummappatches ? nummappatches : 1), PU_STATIC, NULL);
  for (int i = 0; i < nummappatches; i++) {
    char name[9];
    memcpy(name, pnames + 4 + 8 * i, 8);
    name[8] = 0;
    int lump = W_CheckNumForName(name, ns_global);
    if (lump == -1)
      lump = W_CheckNumForName(name, ns_sprites);
    patchlookup[i] = lump;
    if (lump == -1 && devparm)
      printf("\nWarning: patch %.8s, index %d does not exist", name, i);
  }
  Z_ChangeTag((void *)pnames, PU_CACHE);

  int tex1lump = W_GetNumForName("TEXTURE1");
  const byte *maptex1 = (const byte *)W_CacheLumpNum(tex1lump, PU_STATIC);
  int maxoff1 = W_LumpLength(tex1lump);
  int numtextures1 = TextureCount(maptex1, maxoff1, "TEXTURE1");
  const byte *maptex2 = NULL;
  int maxoff2 = 0, numtextures2 = 0;
  int tex2lump = W_CheckNumForName("TEXTURE2", ns_global);
  if (tex2lump != -1) {
    maptex2 = (const byte *)W_CacheLumpNum(tex2lump, PU_STATIC);
    maxoff2 = W_LumpLength(tex2lump);
    numtextures2 = TextureCount(maptex2, maxoff2, "TEXTURE2");
  }
  numtextures = numtextures1 + numtextures2;

  textures             = (texture_t **)Z_Malloc(numtextures * sizeof(*textures) + 1, PU_STATIC, 0);
  texturecolumnlump    = (int16_t **)Z_Malloc(numtextures * sizeof(*texturecolumnlump) + 1, PU_STATIC, 0);
  texturecolumnofs     = (uint32_t **)Z_Malloc(numtextures * sizeof(*texturecolumnofs) + 1, PU_STATIC, 0);
  texturecomposite     = (byte **)Z_Calloc(numtextures + 1, sizeof(*texturecomposite), PU_STATIC, 0);
  texturecompositesize = (int *)Z_Malloc(numtextures * sizeof(int) + 1, PU_STATIC, 0);
  texturewidthmask     = (int *)Z_Malloc(numtextures * sizeof(int) + 1, PU_STATIC, 0);
  textureheight        = (fixed_t *)Z_Malloc(numtextures * sizeof(fixed_t) + 1, PU_STATIC, 0);

  // A progress frame that the dots of the texture, sprite and translucency
  // set-up fill.
  {
    int f = W_GetNumForName("S_START");
    int s = W_GetNumForName("S_END") - 1;
    int n = (s - f + 255) / 128 + (numtextures + 255) / 128 + 8;
    putchar('[');
    for (int i = 0; i < n; i++)
      putchar(' ');
    putchar(']');
    for (int i = 0; i < n; i++)
      putchar('\b');
  }

  int errors = 0;
  const byte *maptex = maptex1;
  int maxoff = maxoff1;
  for (int i = 0, j = 0; i < numtextures; i++, j++) {
    if (!(i & 127))
      putchar('.');
    if (i == numtextures1) {
      maptex = maptex2;
      maxoff = maxoff2;
      j = 0;
    }
    const byte *rec = TextureRecord(maptex, maxoff, j);
    int patchcount = ReadShort(rec + 20);
    texture_t *texture = textures[i] = (texture_t *)Z_Malloc(
        sizeof(texture_t) + sizeof(texpatch_t) * (patchcount > 0 ? patchcount - 1 : 0), PU_STATIC, 0);
    memcpy(texture->name, rec, 8);
    texture->width = ReadShort(rec + 12);
    texture->height = ReadShort(rec + 14);
    texture->patchcount = (int16_t)patchcount;
    if (texture->width <= 0 || texture->height <= 0)
      I_Error("R_InitTextures: texture %.8s has a bad size %dx%d",
              texture->name, texture->width, texture->height);

    const byte *mp = rec + 22;
    for (int k = 0; k < patchcount; k++, mp += 10) {
      texpatch_t *tp = &texture->patches[k];
      tp->originx = ReadShort(mp);
      tp->originy = ReadShort(mp + 2);
      int index = ReadShort(mp + 4);
      // An index outside PNAMES is taken as a missing patch.
      tp->patch = index >= 0 && index < nummappatches ? patchlookup[index] : -1;
      if (tp->patch == -1) {
        printf("\nR_InitTextures: Missing patch %d in texture %.8s", index, texture->name);
        errors++;
      }
    }
    texturecolumnlump[i] = (int16_t *)Z_Malloc(texture->width * sizeof(int16_t), PU_STATIC, 0);
    texturecolumnofs[i] = (uint32_t *)Z_Malloc(texture->width * sizeof(uint32_t), PU_STATIC, 0);
    int w = 1;
    while (w * 2 <= texture->width)
      w <<= 1;
    texturewidthmask[i] = w - 1;
    textureheight[i] = texture->height << FRACBITS;
  }
  Z_Free(patchlookup);
  Z_ChangeTag((void *)maptex1, PU_CACHE);
  if (maptex2)
    Z_ChangeTag((void *)maptex2, PU_CACHE);
  if (errors)
    I_Error("\n\n%d errors.", errors);

  for (int i = 0; i < numtextures; i++)
    errors += R_GenerateLookup(i);
  if (errors)
    I_Error("\n\n%d errors.", errors);

  texturetranslation = (int *)Z_Malloc((numtextures + 1) * sizeof(int), PU_STATIC, 0);
  for (int i = 0; i < numtextures; i++)
    texturetranslation[i] = i;

  for (int i = 0; i < numtextures; i++)
    textures[i]->index = -1;
  for (int i = numtextures - 1; i >= 0; i--) {
    int b = W_LumpNameHash(textures[i]->name) % (unsigned)numtextures;
    textures[i]->next = textures[b]->index;
    textures[b]->index = i;
  }
}

static void R_InitFlats(void)
{
  firstflat = W_GetNumForName("F_START") + 1;
  lastflat = W_GetNumForName("F_END") - 1;
  numflats = lastflat - firstflat + 1;
  if (numflats < 0)
    numflats = 0;
  flattranslation = (int *)Z_Malloc((numflats + 1) * sizeof(int), PU_STATIC, 0);
  for (int i = 0; i < numflats; i++)
    flattranslation[i] = i;
}

static void R_InitSpriteLumps(void)
{
  firstspritelump = W_GetNumForName("S_START") + 1;
  lastspritelump = W_GetNumForName("S_END") - 1;
  numspritelumps = lastspritelump - firstspritelump + 1;
  if (numspritelumps < 0)
    numspritelumps = 0;
  spritewidth = (fixed_t *)Z_Malloc((numspritelumps + 1) * sizeof(fixed_t), PU_STATIC, 0);
  spriteoffset = (fixed_t *)Z_Malloc((numspritelumps + 1) * sizeof(fixed_t), PU_STATIC, 0);
  spritetopoffset = (fixed_t *)Z_Malloc((numspritelumps + 1) * sizeof(fixed_t), PU_STATIC, 0);
  for (int i = 0; i < numspritelumps; i++) {
    if (!(i & 127))
      putchar('.');
    const patch_t *patch = V_CachePatchNum(firstspritelump + i, PU_CACHE);
    spritewidth[i] = patch->width << FRACBITS;
    spriteoffset[i] = patch->leftoffset << FRACBITS;
    spritetopoffset[i] = patch->topoffset << FRACBITS;
  }
}

// A colormap lump must hold the 32 light levels and the invulnerability
// table that the renderer indexes.
#define COLORMAP_TABLES 34

static lighttable_t *CacheColormap(int lump)
{
  if (W_LumpLength(lump) < COLORMAP_TABLES * 256)
    I_Error("R_InitColormaps: colormap %.8s holds %d bytes, fewer than %d tables",
            lumpinfo[lump].name, W_LumpLength(lump), COLORMAP_TABLES);
  return (lighttable_t *)W_CacheLumpNum(lump, PU_STATIC);
}

static void R_InitColormaps(void)
{
  firstcolormaplump = W_GetNumForName("C_START");
  lastcolormaplump = W_GetNumForName("C_END");
  numcolormaps = lastcolormaplump - firstcolormaplump;
  if (numcolormaps < 1)
    numcolormaps = 1;
  colormaps = (lighttable_t **)Z_Malloc(sizeof(*colormaps) * numcolormaps, PU_STATIC, 0);
  colormaps[0] = CacheColormap(W_GetNumForName("COLORMAP"));
  for (int i = 1; i < numcolormaps; i++)
    colormaps[i] = CacheColormap(i + firstcolormaplump);
}

int R_ColormapNumForName(const char *name)
{
  if (!strncasecmp(name, "COLORMAP", 8))
    return 0;
  int i = W_CheckNumForName(name, ns_colormaps);
  if (i != -1)
    i -= firstcolormaplump;
  return i;
}

//
// Translucency
//

#define TRANMAP_SIZE   65536

// Nearest palette colour to each mixture of foreground f over background
// b, by squared distance; on a tie the higher colour index wins.
void R_BuildTranMap(const byte *playpal, int progress)
{
  const unsigned w1 = ((unsigned)tran_filter_pct << 12) / 100;
  const unsigned w2 = (1u << 12) - w1;
  int pal[3][256], tot[256], pal_w1[3][256];

  for (int i = 0; i < 256; i++) {
    int r = playpal[3 * i], g = playpal[3 * i + 1], b = playpal[3 * i + 2];
    pal[0][i] = r;
    pal[1][i] = g;
    pal[2][i] = b;
    pal_w1[0][i] = w1 * r;
    pal_w1[1][i] = w1 * g;
    pal_w1[2][i] = w1 * b;
    tot[i] = (r * r + g * g + b * b) << 11;
  }

  byte *tp = main_tranmap;
  for (int i = 0; i < 256; i++) {
    if (!(i & 31) && progress)
      putchar('.');
    if (!(~i & 15)) {
      if (i & 32)
        I_EndRead();
      else
        I_BeginRead();
    }
    const int r1 = pal[0][i] * w2, g1 = pal[1][i] * w2, b1 = pal[2][i] * w2;
    for (int j = 0; j < 256; j++, tp++) {
      const int r = pal_w1[0][j] + r1, g = pal_w1[1][j] + g1, b = pal_w1[2][j] + b1;
      int color = 255;
      int best = tot[255] - pal[0][255] * r - pal[1][255] * g - pal[2][255] * b;
      for (int k = 254; k >= 0; k--) {
        int err = tot[k] - pal[0][k] * r - pal[1][k] * g - pal[2][k] * b;
        if (err < best) {
          best = err;
          color = k;
        }
      }
      *tp = (byte)color;
    }
  }
}

void R_InitData(void)
{
  R_InitTextures();
  R_InitFlats();
  R_InitSpriteLumps();
  if (general_translucency)
    R_InitTranMap(1);
  R_InitColormaps();
}

//
// Lookups
//

int R_FlatNumForName(const char *name)
{
  int i = W_CheckNumForName(name, ns_flats);
  if (i == -1)
    I_Error("R_FlatNumForName: %.8s not found", name);
  return i - firstflat;
}

int R_CheckTextureNumForName(const char *name)
{
  if (*name == '-')
    return 0;
  if (numtextures <= 0)
    return -1;
  int i = textures[W_LumpNameHash(name) % (unsigned)numtextures]->index;
  while (i >= 0 && strncasecmp(textures[i]->name, name, 8))
    i = textures[i]->next;
  return i;
}

int R_TextureNumForName(const char *name)
{
  int i = R_CheckTextureNumForName(name);
  if (i == -1)
    I_Error("R_TextureNumForName: %.8s not found", name);
  return i;
}

// Loads the level's flats, wall patches and sprites into the cache before
// play, so that the first frames do not stall on disk reads.
void R_PrecacheLevel(void)
{
  if (demoplayback)
    return;

  int size = numflats > numtextures ? numflats : numtextures;
  if (size < numsprites)
    size = numsprites;
  byte *hitlist = (byte *)Z_Malloc(size ? size : 1, PU_STATIC, 0);

  memset(hitlist, 0, numflats);
  for (int i = numsectors; --i >= 0;)
    hitlist[sectors[i].floorpic] = hitlist[sectors[i].ceilingpic] = 1;
  for (int i = numflats; --i >= 0;)
    if (hitlist[i])
      W_CacheLumpNum(firstflat + i, PU_CACHE);

  memset(hitlist, 0, numtextures);
  for (int i = numsides; --i >= 0;)
    hitlist[sides[i].bottomtexture] = hitlist[sides[i].toptexture] = hitlist[sides[i].midtexture] = 1;
  hitlist[skytexture] = 1;
  for (int i = numtextures; --i >= 0;)
    if (hitlist[i]) {
      const texture_t *texture = textures[i];
      for (int j = texture->patchcount; --j >= 0;)
        if (texture->patches[j].patch >= 0)
          W_CacheLumpNum(texture->patches[j].patch, PU_CACHE);
    }

  memset(hitlist, 0, numsprites);
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    if (th->function == (think_t)P_MobjThinker) {
      int sprite = ((mobj_t *)th)->sprite;
      if ((unsigned)sprite < (unsigned)numsprites)
        hitlist[sprite] = 1;
    }
  for (int i = numsprites; --i >= 0;)
    if (hitlist[i])
      for (int j = sprites[i].numframes; --j >= 0;) {
        const int16_t *sflump = sprites[i].spriteframes[j].lump;
        for (int k = 0; k < 8; k++)
          W_CacheLumpNum(firstspritelump + sflump[k], PU_CACHE);
      }
  Z_Free(hitlist);
}
