// ReTALV's review list: its lines stay in the slots HUlib_initMText gave
// them, drawn newest first; on a background they are drawn 4 pixels in
// from the frame's edge for that frame only, so the slots never drift.
//
// The slots of a list on a background already lie a line lower than those
// of a bare list (HUlib_initMText), which is the drop under the frame's top
// edge; lowering them once more would put the lowest slot under the frame.
#include <hu_lib.h>
#include <hu_stuff.h>

void HUlib_drawMText(hu_mtext_t *m)
{
  if (!*m->on)
    return;
  if (hud_list_bgon)
    HUlib_drawMBg(m->x, m->y, m->w, m->h, m->bg);
  const int lines = HUlib_msgLines();
  for (int i = 0; i < m->nl && i < lines; i++) {
    int idx = m->cl - i;
    if (idx < 0)
      idx += lines;
    if (idx < 0 || idx >= lines)
      continue;
    hu_textline_t *l = &m->l[idx];
    const int slot_x = l->x;
    if (hud_list_bgon)
      l->x += 4;
    HUlib_drawTextLine(l, false);
    l->x = slot_x;
  }
}
