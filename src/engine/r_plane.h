// Visplanes: floors and ceilings gathered per surface while the walls are
// walked, then drawn as spans (or as sky columns).
#ifndef R_PLANE_H
#define R_PLANE_H

#include <vorntype.h>
#include <m_fixed.h>
#include <v_screen.h>

// A row value of an unused column.
#define VP_UNUSED 0xffff

struct visplane_t {
  visplane_t *next;        // hash chain, or the free list
  int      picnum;         // flat; the sky flat; or line number | 1 << 31
  int      lightlevel;
  int      minx, maxx;
  fixed_t  height;
  fixed_t  xoffs, yoffs;
  uint16_t *top;           // per column, VP_UNUSED when unused; entries
  uint16_t *bottom;        // -1 and MAX_SCREENWIDTH exist as spares
  uint16_t topbuf[MAX_SCREENWIDTH + 2];
  uint16_t bottombuf[MAX_SCREENWIDTH + 2];
};

// Per-column open range: rows above ceilingclip and below floorclip are
// already covered.
extern int16_t floorclip[MAX_SCREENWIDTH];
extern int16_t ceilingclip[MAX_SCREENWIDTH];

extern visplane_t *floorplane;
extern visplane_t *ceilingplane;

void R_InitPlanes(void);
void R_ClearPlanes(void);
visplane_t *R_FindPlane(fixed_t height, int picnum, int lightlevel, fixed_t xoffs, fixed_t yoffs);
visplane_t *R_CheckPlane(visplane_t *pl, int start, int stop);
void R_DrawPlanes(void);
// Draws row y of the plane being drawn from column x1 to x2 (the flat,
// height and light of the last do_draw_plane).
void R_MapPlane(int y, int x1, int x2);
// Draws one visplane: the sky columns, or the flat span by span.
void do_draw_plane(visplane_t *pl);

// A run of n entries of this frame's openings buffer, or null when it is
// full (the caller then leaves out what it wanted to save).
int16_t *R_TakeOpenings(int n);

#endif
