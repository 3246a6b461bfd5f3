// Axis-aligned bounding boxes of fixed-point coordinates.
#ifndef M_BBOX_H
#define M_BBOX_H

#include <m_fixed.h>

enum { BOXTOP, BOXBOTTOM, BOXLEFT, BOXRIGHT };

void M_ClearBox(fixed_t *box);
void M_AddToBox(fixed_t *box, fixed_t x, fixed_t y);

#endif
