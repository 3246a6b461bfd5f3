// Where a line of the review list goes: the row of its age, the newest at
// the top (at the bottom with hud_msg_scrollup), 4 pixels in and a line
// lower on a background. The line keeps that place.
#include <hu_lib.h>
#include <hu_stuff.h>

void HUlib_drawMLine(hu_mtext_t *m, hu_textline_t *l, int age)
{
  l->x = m->x;
  l->y = m->y + HU_REFRESHSPACING * (hud_msg_scrollup ? m->nl - age - 1 : age);
  if (hud_list_bgon) {
    l->x += 4;
    l->y += HU_REFRESHSPACING;
  }
  HUlib_drawTextLine(l, false);
}
