// The 3-D view: set-up, per-frame view state, projection and light tables,
// and the geometric routines (sides, angles, distances, point location)
// that the whole engine uses.
#ifndef R_MAIN_H
#define R_MAIN_H

#include <vorntype.h>
#include <m_fixed.h>
#include <tables.h>
#include <r_defs.h>
#include <r_draw.h>

struct player_t;

// Light levels: a sector's light (0..255) >> LIGHTSEGSHIFT picks one of
// LIGHTLEVELS rows; walls and sprites index the row by scale, planes by
// distance.
#define LIGHTLEVELS      16
#define LIGHTSEGSHIFT    4
#define MAXLIGHTSCALE    48
#define LIGHTSCALESHIFT  12
#define MAXLIGHTZ        128
#define LIGHTZSHIFT      20
#define NUMCOLORMAPS     32

// View window, in physical pixels unless named "scaled".
// Map coordinates and heights span the whole 16-bit range, so their sums
// and differences may pass 32 bits: they wrap as the map arithmetic does,
// without signed overflow.
inline fixed_t R_WrapAdd(fixed_t a, fixed_t b) { return (fixed_t)((uint32_t)a + (uint32_t)b); }
inline fixed_t R_WrapSub(fixed_t a, fixed_t b) { return (fixed_t)((uint32_t)a - (uint32_t)b); }

extern int setblocks;               // requested size 3..11 ("screenblocks")
extern int screenblocks;
extern boolean setsizeneeded;
extern int scaledviewwidth, scaledviewheight;
extern int viewwidth, viewheight;
extern int centerx, centery;
extern fixed_t centerxfrac, centeryfrac;
extern fixed_t projection;
extern fixed_t pspritescale, pspriteiscale;

// Projection tables.
extern int viewangletox[FINEANGLES / 2];
extern angle_t xtoviewangle[MAX_SCREENWIDTH + 1];
extern angle_t clipangle;
extern fixed_t distscale[MAX_SCREENWIDTH];
extern fixed_t yslope[MAX_SCREENHEIGHT];
extern int16_t screenheightarray[MAX_SCREENWIDTH];

// Light tables of every colormap lump, and the set chosen this frame.
extern lighttable_t *(*c_scalelight)[LIGHTLEVELS][MAXLIGHTSCALE];
extern lighttable_t *(*c_zlight)[LIGHTLEVELS][MAXLIGHTZ];
extern lighttable_t *(*scalelight)[MAXLIGHTSCALE];
extern lighttable_t *(*zlight)[MAXLIGHTZ];
extern lighttable_t *fixedcolormap;
extern lighttable_t *fixedwalllights[MAXLIGHTSCALE];
extern int extralight;

// Per-frame view state.
extern fixed_t viewx, viewy, viewz;
extern angle_t viewangle;
extern fixed_t viewsin, viewcos;
extern player_t *viewplayer;
extern int validcount;

// HOM indicator: flashes the parts of the view that nothing covered.
extern boolean autodetect_hom;
extern int flashing_hom;            // setting "flashing_hom"
extern int lastshottic;

void R_Init(void);
void R_SetViewSize(int blocks);
void R_ExecuteSetViewSize(void);
void R_RenderPlayerView(player_t *player);

// Side of a BSP partition or of a seg's line: 0 front, 1 back.
int R_PointOnSide(fixed_t x, fixed_t y, const node_t *node);
int R_PointOnSegSide(fixed_t x, fixed_t y, const seg_t *line);

// Angle from the view point to (x, y), and from (x1, y1) to (x2, y2).
angle_t R_PointToAngle(fixed_t x, fixed_t y);
angle_t R_PointToAngle2(fixed_t x1, fixed_t y1, fixed_t x2, fixed_t y2);

// Distance from the view point to (x, y).
fixed_t R_PointToDist(fixed_t x, fixed_t y);

// Wall scale at the column whose angle is visangle, for the wall in hand.
fixed_t R_ScaleFromGlobalAngle(angle_t visangle);

// The subsector holding the point; subsector 0 in a level without nodes.
subsector_t *R_PointInSubsector(fixed_t x, fixed_t y);

#endif
