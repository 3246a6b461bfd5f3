// Colour ranges, gamma tables and the check and cache of WAD pictures. The
// screen buffers and the drawing primitives are v_draw.
#include <string.h>
#include <vector>

#include <vorntype.h>
#include <i_system.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

// Holds the colour translation pointers and gamma curves, and hands out pictures only after their
// bytes have been walked once for damage. V_InitColorTranslation fills the translation pointers
// from lumps, and those pointers are null until it has run. A picture request goes from a name to
// a lump number, then to the cached lump, and through V_CheckPatch unless the same address and
// size have already passed. The drawing code follows column offsets and posts without knowing the
// lump's size, so it relies on this check having been made.
int hires = 0;
int usegamma = 0;

// Each slot holds the same pointer as the matching cr_ variable. V_DrawPatchTranslated recognises
// red by comparing pointers with cr_red, so a separate copy of the red table would no longer take
// its shortcut.
byte *colrngs[CR_LIMIT];
byte *cr_brick, *cr_tan, *cr_gray, *cr_green, *cr_brown, *cr_gold,
     *cr_red, *cr_blue, *cr_blue_status, *cr_orange, *cr_yellow;

// Each row gives a lump name and the two pointers that receive its table. CRBLUE2 has no slot in
// colrngs, so its row names cr_blue_status twice. The row with a null name ends the loop in
// V_InitColorTranslation and must stay last.
crdef_t crdefs[] = {
  {"CRBRICK",  &cr_brick,       &colrngs[CR_BRICK]},
  {"CRTAN",    &cr_tan,         &colrngs[CR_TAN]},
  {"CRGRAY",   &cr_gray,        &colrngs[CR_GRAY]},
  {"CRGREEN",  &cr_green,       &colrngs[CR_GREEN]},
  {"CRBROWN",  &cr_brown,       &colrngs[CR_BROWN]},
  {"CRGOLD",   &cr_gold,        &colrngs[CR_GOLD]},
  {"CRRED",    &cr_red,         &colrngs[CR_RED]},
  {"CRBLUE",   &cr_blue,        &colrngs[CR_BLUE]},
  {"CRORANGE", &cr_orange,      &colrngs[CR_ORANGE]},
  {"CRYELLOW", &cr_yellow,      &colrngs[CR_YELLOW]},
  {"CRBLUE2",  &cr_blue_status, &cr_blue_status},
  {NULL,       NULL,            NULL}
};

// Power curves 255 * (v / 255) ^ (1 / (1 + 0.2 * level)): each level brightens
// the dark end more than the last, and 0 and 255 stay put.
const byte gammatable[NUMGAMMALEVELS][256] = {
  { // level 0
      0,  1,  2,  3,  4,  5,  6,  7,  8,  9, 10, 11, 12, 13, 14, 15,
     16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
     32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47,
     48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63,
     64, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79,
     80, 81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95,
     96, 97, 98, 99,100,101,102,103,104,105,106,107,108,109,110,111,
    112,113,114,115,116,117,118,119,120,121,122,123,124,125,126,127,
    128,129,130,131,132,133,134,135,136,137,138,139,140,141,142,143,
    144,145,146,147,148,149,150,151,152,153,154,155,156,157,158,159,
    160,161,162,163,164,165,166,167,168,169,170,171,172,173,174,175,
    176,177,178,179,180,181,182,183,184,185,186,187,188,189,190,191,
    192,193,194,195,196,197,198,199,200,201,202,203,204,205,206,207,
    208,209,210,211,212,213,214,215,216,217,218,219,220,221,222,223,
    224,225,226,227,228,229,230,231,232,233,234,235,236,237,238,239,
    240,241,242,243,244,245,246,247,248,249,250,251,252,253,254,255,
  },
  { // level 1
      0,  3,  4,  6,  8, 10, 11, 13, 14, 16, 17, 19, 20, 21, 23, 24,
     25, 27, 28, 29, 31, 32, 33, 34, 36, 37, 38, 39, 40, 42, 43, 44,
     45, 46, 48, 49, 50, 51, 52, 53, 54, 56, 57, 58, 59, 60, 61, 62,
     63, 65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 80,
     81, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91, 92, 93, 94, 95, 96,
     97, 98, 99,100,101,102,103,104,105,106,107,108,109,110,111,112,
    113,114,115,116,117,118,119,120,121,122,123,124,125,126,127,128,
    128,129,130,131,132,133,134,135,136,137,138,139,140,141,142,143,
    144,145,145,146,147,148,149,150,151,152,153,154,155,156,157,157,
    158,159,160,161,162,163,164,165,166,167,168,168,169,170,171,172,
    173,174,175,176,177,177,178,179,180,181,182,183,184,185,185,186,
    187,188,189,190,191,192,193,193,194,195,196,197,198,199,200,200,
    201,202,203,204,205,206,207,207,208,209,210,211,212,213,213,214,
    215,216,217,218,219,219,220,221,222,223,224,225,225,226,227,228,
    229,230,231,231,232,233,234,235,236,237,237,238,239,240,241,242,
    242,243,244,245,246,247,247,248,249,250,251,252,252,253,254,255,
  },
  { // level 2
      0,  5,  8, 11, 13, 15, 18, 20, 22, 23, 25, 27, 29, 30, 32, 34,
     35, 37, 38, 40, 41, 43, 44, 46, 47, 49, 50, 51, 53, 54, 55, 57,
     58, 59, 60, 62, 63, 64, 65, 67, 68, 69, 70, 72, 73, 74, 75, 76,
     77, 78, 80, 81, 82, 83, 84, 85, 86, 87, 89, 90, 91, 92, 93, 94,
     95, 96, 97, 98, 99,100,101,102,103,104,105,106,107,108,109,110,
    111,112,113,114,115,116,117,118,119,120,121,122,123,124,125,126,
    127,128,129,130,131,132,133,133,134,135,136,137,138,139,140,141,
    142,143,143,144,145,146,147,148,149,150,151,151,152,153,154,155,
    156,157,158,158,159,160,161,162,163,164,164,165,166,167,168,169,
    170,170,171,172,173,174,175,175,176,177,178,179,180,180,181,182,
    183,184,184,185,186,187,188,188,189,190,191,192,192,193,194,195,
    196,196,197,198,199,200,200,201,202,203,204,204,205,206,207,207,
    208,209,210,211,211,212,213,214,214,215,216,217,217,218,219,220,
    220,221,222,223,223,224,225,226,226,227,228,229,229,230,231,232,
    232,233,234,235,235,236,237,238,238,239,240,241,241,242,243,243,
    244,245,246,246,247,248,249,249,250,251,251,252,253,254,254,255,
  },
  { // level 3
      0,  8, 12, 16, 19, 22, 24, 27, 29, 32, 34, 36, 38, 40, 42, 43,
     45, 47, 49, 50, 52, 54, 55, 57, 58, 60, 61, 63, 64, 66, 67, 68,
     70, 71, 72, 74, 75, 76, 78, 79, 80, 81, 83, 84, 85, 86, 87, 89,
     90, 91, 92, 93, 94, 96, 97, 98, 99,100,101,102,103,104,105,106,
    107,109,110,111,112,113,114,115,116,117,118,119,120,121,122,123,
    124,125,125,126,127,128,129,130,131,132,133,134,135,136,137,138,
    138,139,140,141,142,143,144,145,146,146,147,148,149,150,151,152,
    152,153,154,155,156,157,158,158,159,160,161,162,162,163,164,165,
    166,167,167,168,169,170,171,171,172,173,174,175,175,176,177,178,
    178,179,180,181,181,182,183,184,185,185,186,187,188,188,189,190,
    191,191,192,193,194,194,195,196,196,197,198,199,199,200,201,202,
    202,203,204,204,205,206,207,207,208,209,209,210,211,211,212,213,
    214,214,215,216,216,217,218,218,219,220,220,221,222,222,223,224,
    225,225,226,227,227,228,229,229,230,231,231,232,233,233,234,235,
    235,236,236,237,238,238,239,240,240,241,242,242,243,244,244,245,
    246,246,247,247,248,249,249,250,251,251,252,252,253,254,254,255,
  },
  { // level 4
      0, 12, 17, 22, 25, 29, 32, 35, 37, 40, 42, 44, 47, 49, 51, 53,
     55, 57, 58, 60, 62, 64, 65, 67, 69, 70, 72, 73, 75, 76, 78, 79,
     80, 82, 83, 85, 86, 87, 89, 90, 91, 92, 94, 95, 96, 97, 98,100,
    101,102,103,104,105,107,108,109,110,111,112,113,114,115,116,117,
    118,119,120,121,122,123,124,125,126,127,128,129,130,131,132,133,
    134,135,136,137,138,139,139,140,141,142,143,144,145,146,146,147,
    148,149,150,151,152,152,153,154,155,156,157,157,158,159,160,161,
    161,162,163,164,165,165,166,167,168,169,169,170,171,172,172,173,
    174,175,175,176,177,178,178,179,180,181,181,182,183,183,184,185,
    186,186,187,188,188,189,190,191,191,192,193,193,194,195,195,196,
    197,198,198,199,200,200,201,202,202,203,204,204,205,206,206,207,
    208,208,209,209,210,211,211,212,213,213,214,215,215,216,217,217,
    218,218,219,220,220,221,222,222,223,223,224,225,225,226,226,227,
    228,228,229,230,230,231,231,232,233,233,234,234,235,236,236,237,
    237,238,238,239,240,240,241,241,242,243,243,244,244,245,245,246,
    247,247,248,248,249,249,250,251,251,252,252,253,253,254,254,255,
  },
};

void V_InitColorTranslation(void)
{
  for (const crdef_t *p = crdefs; p->name; p++) {
    int lump = W_GetNumForName(p->name);
    // A translation is indexed by every palette value: a shorter lump would
    // be read past its end.
    if (W_LumpLength(lump) < 256) {
      // The pointers of this row are set only after the length test, so a short lump never gets
      // into them.
      I_Error("V_InitColorTranslation: colour range %s has %d bytes, needs 256",
              p->name, W_LumpLength(lump));
      return;
    }
    *p->map1 = *p->map2 = (byte *)W_CacheLumpNum(lump, PU_STATIC);
  }
}

//
// Pictures
//

static int16_t ReadShort(const byte *p)
{
  // Built byte by byte, low byte first, so neither the machine's byte order nor the alignment of p
  // matters. The cast brings back the sign: bytes FE FF give -2.
  return (int16_t)(p[0] | (p[1] << 8));
}

static int32_t ReadLong(const byte *p)
{
  // The bytes are widened to unsigned before shifting, because a top byte of 128 or more would not
  // fit a signed int when shifted by 24.
  return (int32_t)((uint32_t)p[0] | ((uint32_t)p[1] << 8)
                   | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24));
}

// Returns NULL for a sound picture, otherwise a constant string naming the first fault found,
// which the caller must not free. It walks the posts with the same steps as DrawColumn in v_draw,
// so a change to the step there has to be made here too.
const char *V_CheckPatch(const void *data, int size)
{
  const byte *base = (const byte *)data;

  if (!base || size < PATCH_HEADER_SIZE)
    return "shorter than its header";
  int width = ReadShort(base + 0);
  int height = ReadShort(base + 2);
  if (width < 0 || height < 0)
    return "negative width or height";
  // The table holds one four-byte offset per column, so a width of 64 needs 256 bytes after the
  // header. Passing this test makes the ReadLong calls below stay inside the lump. A width of 0
  // passes and leaves no columns to walk.
  if (PATCH_HEADER_SIZE + 4 * (int64_t)width > size)
    return "column offsets run past the end";

  // Post starts already followed to their column's end: columns may share
  // posts, and marking them keeps the walk linear in the lump's size.
  std::vector<byte> sound((size_t)size, 0);
  // Posts met in the current column; they are marked sound only once the walk has reached an end
  // mark or a post already known to lead to one.
  std::vector<int64_t> walked;

  for (int col = 0; col < width; col++) {
    int64_t p = ReadLong(base + PATCH_HEADER_SIZE + 4 * col);
    if (p < 0 || p >= size)
      return "a column offset points outside the picture";

    walked.clear();
    for (;;) {
      if (p >= size)
        return "a column runs past the end without its end mark";
      // The rest of this chain was followed for an earlier column. If column 0 went through posts
      // at 100 and 110, a column starting at 110 stops here at once.
      if (sound[p])
        break;
      walked.push_back(p);
      if (base[p] == POST_END)
        break;
      // topdelta, length, pad and the pixels must be inside; the next
      // post's first byte is checked on the next turn.
      if (p + 3 > size || p + 3 + base[p + 1] > size)
        return "a post runs past the end";
      // The step covers topdelta, length, a pad byte, the pixels and a closing pad byte. A post at
      // 100 with length 5 has its pixels at 103 to 107 and the next post at 109. In a lump of 108
      // bytes the pixels pass the test above, and the missing end mark is caught on the next turn.
      // The step is at least 4, so the walk always ends.
      p += base[p + 1] + 4;
    }
    for (int64_t w : walked)
      sound[w] = 1;
  }
  return NULL;
}

// Lumps already checked, with the cached data and size they were checked
// at; a purged and reloaded lump is checked again.
struct checkedpatch_t {
  const void *data;
  int size;
};
// Indexed by lump number; an entry of NULL and 0 means the lump has not passed a check yet.
static std::vector<checkedpatch_t> checkedpatches;

// Caches the lump with the given tag on every call, even when the check can be skipped, and
// returns NULL after reporting a bad number or a corrupt picture.
patch_t *V_CachePatchNum(int lump, int tag)
{
  if (lump < 0 || lump >= numlumps) {
    I_Error("V_CachePatchNum: %i >= numlumps", lump);
    return NULL;
  }
  patch_t *patch = (patch_t *)W_CacheLumpNum(lump, tag);
  int size = W_LumpLength(lump);

  if ((size_t)lump >= checkedpatches.size())
    checkedpatches.resize(lump + 1, checkedpatch_t{NULL, 0});
  // The reference is taken after the resize, which may move the entries.
  checkedpatch_t &c = checkedpatches[lump];
  // Without the test of patch itself, a null pointer with size 0 would match a fresh entry and
  // count as checked.
  if (patch && c.data == patch && c.size == size)
    return patch;

  const char *fault = V_CheckPatch(patch, size);
  if (fault) {
    // At most eight characters are printed, so a name that fills all eight without a terminator is
    // not read further.
    I_Error("V_CachePatchNum: picture %.8s is corrupt: %s", lumpinfo[lump].name, fault);
    return NULL;
  }
  // Recorded only after the check has passed, so a corrupt picture is examined again on each
  // request.
  c.data = patch;
  c.size = size;
  return patch;
}

patch_t *V_CachePatchName(const char *name, int tag)
{
  return V_CachePatchNum(W_GetNumForName(name), tag);
}

// V_Shutdown calls this. It drops the record of checks and not the cached pictures; the next
// request for a lump grows the table again and repeats the full walk.
void V_ForgetCheckedPatches(void)
{
  checkedpatches.clear();
}
