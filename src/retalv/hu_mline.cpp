// ReTALV's review-list line: it stays in the slot HUlib_initMText gave it;
// on a background it is drawn 4 pixels in from the frame's edge for that
// frame only, so the slots never drift.
//
// The slots of a list on a background already lie a line lower than those
// of a bare list (HUlib_initMText), which is the drop under the frame's top
// edge; lowering them once more would put the lowest slot under the frame.
#include <hu_lib.h>
#include <hu_stuff.h>

void HUlib_drawMLine(hu_mtext_t *m, hu_textline_t *l, int age)
{
  const int slot_x = l->x;
  if (hud_list_bgon)
    l->x += 4;
  HUlib_drawTextLine(l, false);
  l->x = slot_x;
}
