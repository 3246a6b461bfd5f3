// Drawing the message review list: its background frame, then its lines,
// newest first, each where HUlib_drawMLine places it.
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
    HUlib_drawMLine(m, &m->l[idx], i);
  }
}
