// Sprites: their definitions from the sprite lumps, the objects projected
// each frame, and the masked pass that draws them back to front with the
// masked middle textures and the weapon.
#ifndef R_THINGS_H
#define R_THINGS_H

#include <stddef.h>

#include <vorntype.h>
#include <m_fixed.h>
#include <r_defs.h>
#include <r_draw.h>
#include <v_video.h>

#define MAXSPRITEFRAMES 29   // frame letters 'A' to ']'

struct spriteframe_t {
  int     rotate;            // 0 one picture for all views, 1 eight
  int16_t lump[8];           // relative to firstspritelump
  byte    flip[8];           // 1 draws the picture mirrored
};

struct spritedef_t {
  int            numframes;
  spriteframe_t *spriteframes;
};

struct vissprite_t {
  int     x1, x2;
  fixed_t gx, gy;            // map position, for the side test against walls
  fixed_t gz, gzt;           // bottom and top height
  fixed_t startfrac;         // picture column at x1
  fixed_t scale;
  fixed_t xiscale;           // negative when mirrored
  fixed_t texturemid;
  int     patch;             // relative to firstspritelump
  int     mobjflags;
  const lighttable_t *colormap;   // null: draw as a shadow
  int     heightsec;         // -1 none
};

extern spritedef_t *sprites;
extern int numsprites;

// Clips of the masked column drawer.
extern int16_t *mfloorclip;
extern int16_t *mceilingclip;
extern fixed_t spryscale;
extern fixed_t sprtopscreen;

extern int16_t negonearray[MAX_SCREENWIDTH];

// The frame's visible sprites (r_project adds them, the array grows in the
// zone heap) and the pointers the sort orders them by (r_sprsort).
extern vissprite_t *vissprites, **vissprite_ptrs;
extern size_t num_vissprite, num_vissprite_alloc, num_vissprite_ptrs;

// The sprite light maps of the current light level, by scale.
extern const lighttable_t *const *spritelights;

// The row of sprite light maps for a light level (0-15, clamped).
const lighttable_t *const *R_SpriteLights(int lightnum);

// Draws the columns of a visible sprite with the clips in mfloorclip and
// mceilingclip; a null colour map draws a shadow.
void R_DrawVisSprite(const vissprite_t *vis);

// Draws the view player's weapon overlays over the view.
void R_DrawPlayerSprites(void);

void R_InitSprites(const char *const *namelist);
void R_ClearSprites(void);
void R_AddSprites(sector_t *sec, int lightlevel);
void R_DrawMasked(void);
// Orders the visible sprites of the frame from the nearest to the farthest.
void R_SortVisSprites(void);
void R_DrawMaskedColumn(const byte *column);

// The colour map of a weapon overlay of this frame for the view player:
// null for the shadow drawer, else the forced colormap, full bright, or
// lit, the light of the player's sector.
const lighttable_t *R_PSpriteColormap(int frame, const lighttable_t *lit);

#endif
