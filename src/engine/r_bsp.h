// BSP walk: front-to-back traversal with solid-seg clipping, and the
// substitution of sectors by their height-transfer copies.
#ifndef R_BSP_H
#define R_BSP_H

#include <vorntype.h>
#include <tables.h>
#include <r_defs.h>

// Walk state shared with the wall code.
extern seg_t    *curline;
extern side_t   *sidedef;
extern line_t   *linedef;
extern sector_t *frontsector;
extern sector_t *backsector;
extern boolean   doorclosed;
extern angle_t   rw_angle1;

void R_ClearClipSegs(void);
void R_ClearDrawSegs(void);
void R_RenderBSPNode(int bspnum);

// The sector to draw in place of sec: sec itself, or tempsec filled with
// its substituted copy. The light outputs may be null.
sector_t *R_FakeFlat(sector_t *sec, sector_t *tempsec, int *floorlightlevel,
                     int *ceilinglightlevel, boolean back);

#endif
