// Wall segments: the textured walls of each visible seg range, the rows
// they leave to the planes, and the draw segments that clip sprites.
#ifndef R_SEGS_H
#define R_SEGS_H

#include <vorntype.h>
#include <m_fixed.h>
#include <tables.h>
#include <r_defs.h>
#include <r_draw.h>

// Silhouette bits of a draw segment.
#define SIL_NONE   0
#define SIL_BOTTOM 1
#define SIL_TOP    2
#define SIL_BOTH   3

struct drawseg_t {
  seg_t   *curline;
  int      x1, x2;
  fixed_t  scale1, scale2, scalestep;
  int      silhouette;         // SIL_ bits
  fixed_t  bsilheight;         // clip sprites whose bottom is below this
  fixed_t  tsilheight;         // clip sprites whose top is above this
  int16_t *sprtopclip;         // indexed by screen column; null none
  int16_t *sprbottomclip;
  int16_t *maskedtexturecol;   // 32767 where done or absent
};

extern drawseg_t *drawsegs;
extern drawseg_t *ds_p;
extern unsigned   maxdrawsegs;

extern fixed_t rw_distance;
extern angle_t rw_normalangle;
extern lighttable_t **walllights;

void R_StoreWallRange(int start, int stop);
void R_RenderMaskedSegRange(drawseg_t *ds, int x1, int x2);

#endif
