// Screen buffers, the WAD picture format and the drawing primitives.
#ifndef V_VIDEO_H
#define V_VIDEO_H

#include <vorntype.h>
#include <v_screen.h>

// A picture lump, all numbers little-endian. The header is followed by one
// 32-bit offset per column, counted from the start of the lump, to the
// column's first post. A column is a run of posts ended by a byte 255 where
// the next post's first byte would be.
struct patch_t {
  int16_t width;
  int16_t height;
  int16_t leftoffset;   // drawing point lies this many columns right of the left edge
  int16_t topoffset;    // and this many rows below the top edge
  int32_t columnofs[8]; // really [width]
};

// One post: topdelta, length, a padding byte, length pixels, a padding
// byte; the next post begins length + 4 bytes after this one.
struct post_t {
  byte topdelta;        // 255 ends the column
  byte length;
};

// A column pointer points at its first post.
typedef post_t column_t;

#define PATCH_HEADER_SIZE 8   // width, height, leftoffset, topoffset
#define POST_END          255 // topdelta of the column terminator

// The five screen buffers. 0 is the visible frame (the video layer's 8-bit
// surface), 1 the background of a reduced view, 2 and 3 the two captures of
// a screen wipe, 4 the status bar background (allocated by the status bar).
#define NUMSCREENS 5
extern byte *screens[NUMSCREENS];

// Setting "hires": the physical buffers are the logical screen doubled in
// both directions and every logical pixel is a 2x2 block. Read at every call.
extern int hires;

// High resolution exists only where the largest buffer holds the doubled
// logical screen.
#define V_HIRES_AVAILABLE \
  (MAX_SCREENWIDTH >= 2 * SCREENWIDTH && MAX_SCREENHEIGHT >= 2 * SCREENHEIGHT)

// Physical size of the buffers made by the last V_Init.
int V_ScreenWidth(void);
int V_ScreenHeight(void);

// Colour ranges: 256-byte tables that recolour the game's red font.
enum crange_idx_e {
  CR_BRICK,
  CR_TAN,
  CR_GRAY,
  CR_GREEN,
  CR_BROWN,
  CR_GOLD,
  CR_RED,
  CR_BLUE,
  CR_ORANGE,
  CR_YELLOW,
  CR_LIMIT
};

struct crdef_t {
  const char *name;     // lump name; null ends the table
  byte **map1;          // named pointer
  byte **map2;          // slot of colrngs (or the named pointer again)
};

extern crdef_t crdefs[];
extern byte *colrngs[CR_LIMIT];
extern byte *cr_brick, *cr_tan, *cr_gray, *cr_green, *cr_brown, *cr_gold,
            *cr_red, *cr_blue, *cr_blue_status, *cr_orange, *cr_yellow;

// Gamma correction: row `usegamma` maps a palette component (0..255) to the
// value shown; row 0 is the identity.
#define NUMGAMMALEVELS 5
extern const byte gammatable[NUMGAMMALEVELS][256];
extern int usegamma;    // setting "usegamma", 0..4

void V_Init(void);
void V_InitColorTranslation(void);

// Pictures are drawn whole or not at all: one that does not fit the logical
// screen, or a bad screen number, is skipped silently.
void V_DrawPatchGeneral(int x, int y, int scrn, const patch_t *patch, boolean flipped);
void V_DrawPatchTranslated(int x, int y, int scrn, const patch_t *patch, const byte *outr);

#define V_DrawPatch(x, y, s, p)        V_DrawPatchGeneral(x, y, s, p, 0)
#define V_DrawPatchFlipped(x, y, s, p) V_DrawPatchGeneral(x, y, s, p, 1)

void V_CopyRect(int srcx, int srcy, int srcscrn, int width, int height,
                int destx, int desty, int destscrn);
void V_DrawBlock(int x, int y, int scrn, int width, int height, const byte *src);
void V_GetBlock(int x, int y, int scrn, int width, int height, byte *dest);

// Checks a picture against the size of the data that holds it: header,
// column offsets and every post must lie inside, and every column must end.
// Returns null when it is sound, else a short description of the fault.
const char *V_CheckPatch(const void *data, int size);

// Caches a picture lump and checks it once; a corrupt picture is fatal,
// naming the lump. Pictures taken from WAD files should come through here.
patch_t *V_CachePatchNum(int lump, int tag);
patch_t *V_CachePatchName(const char *name, int tag);
// Forgets which lumps were checked. A WAD directory built anew (tests and
// fuzz targets build several) may put other data of the same size at the
// address a checked lump had.
void V_ForgetCheckedPatches(void);
// Lets the screens go, as before the first V_Init: the buffers lived in a
// heap that a new start makes anew, and the resolution is settled again
// when they are made.
void V_Shutdown(void);

#endif
