// Renderer data from the WAD files: composite wall textures, flats, sprite
// lump sizes, colormaps and the translucency table.
#ifndef R_DATA_H
#define R_DATA_H

#include <vorntype.h>
#include <m_fixed.h>
#include <r_draw.h>

// One patch placement of a texture.
struct texpatch_t {
  int originx, originy;   // may be negative
  int patch;              // lump number of the picture, -1 when missing
};

struct texture_t {
  char    name[8];
  int     next;           // next texture of the same hash chain, -1 ends
  int     index;          // first texture of the chain of this bucket
  int16_t width;
  int16_t height;
  int16_t patchcount;
  texpatch_t patches[1];  // really [patchcount]
};

extern int          numtextures;
extern texture_t  **textures;
extern int16_t    **texturecolumnlump;
extern uint32_t   **texturecolumnofs;
extern byte       **texturecomposite;
extern int         *texturecompositesize;
extern int         *texturewidthmask;
extern fixed_t     *textureheight;
extern int         *texturetranslation;

extern int  firstflat, lastflat, numflats;
extern int *flattranslation;

extern int      firstspritelump, lastspritelump, numspritelumps;
extern fixed_t *spritewidth;
extern fixed_t *spriteoffset;
extern fixed_t *spritetopoffset;

extern lighttable_t **colormaps;
extern int numcolormaps;
extern int firstcolormaplump, lastcolormaplump;

extern byte *main_tranmap;
extern int   tran_filter_pct;        // setting "tran_filter_pct"
extern int   general_translucency;   // setting "translucency"

void R_InitData(void);
void R_InitTranMap(int progress);

// Builds main_tranmap (65536 bytes, allocated) from a 768-byte palette
// and tran_filter_pct, printing a dot every 32 rows when progress is set.
void R_BuildTranMap(const byte *playpal, int progress);

// Pixels of column `col` of texture `tex`, top row first; 3 bytes before
// them starts the column in post form.
const byte *R_GetColumn(int tex, int col);

int R_CheckTextureNumForName(const char *name);
int R_TextureNumForName(const char *name);
int R_FlatNumForName(const char *name);
int R_ColormapNumForName(const char *name);

void R_PrecacheLevel(void);

#endif
