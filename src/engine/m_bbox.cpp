// Axis-aligned bounding boxes of fixed-point coordinates.
#include <m_bbox.h>

void M_ClearBox(fixed_t *box)
{
  box[BOXTOP] = box[BOXRIGHT] = MININT;
  box[BOXBOTTOM] = box[BOXLEFT] = MAXINT;
}

// The right and top edges are only tested when the left and bottom ones
// were not moved, so a box of a single point keeps its cleared right and
// top; level boxes have always been built this way.
void M_AddToBox(fixed_t *box, fixed_t x, fixed_t y)
{
  if (x < box[BOXLEFT])
    box[BOXLEFT] = x;
  else if (x > box[BOXRIGHT])
    box[BOXRIGHT] = x;
  if (y < box[BOXBOTTOM])
    box[BOXBOTTOM] = y;
  else if (y > box[BOXTOP])
    box[BOXTOP] = y;
}
