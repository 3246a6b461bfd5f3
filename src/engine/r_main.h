// Renderer set-up and frame: view state and point location.
#ifndef R_MAIN_H
#define R_MAIN_H

#include "m_fixed.h"
#include "r_defs.h"
#include "tables.h"

// Visit mark shared by the BSP walk and the play code's queries: a record
// whose validcount equals it was handled in the current pass.
extern int validcount;

int          R_PointOnSide(fixed_t x, fixed_t y, const node_t *node);
subsector_t *R_PointInSubsector(fixed_t x, fixed_t y);

// The angle of the direction from (x1, y1) to (x2, y2).
angle_t      R_PointToAngle2(fixed_t x1, fixed_t y1, fixed_t x2, fixed_t y2);

extern int flashing_hom;          // flash the areas the view left unpainted

extern boolean setsizeneeded;   // the view size changes before the next frame

#endif
