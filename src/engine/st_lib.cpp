// Status bar widgets: drawing numbers, percentages and icons.
#include <st_lib.h>

#include <i_system.h>
#include <m_swap.h>
#include <st_stuff.h>
#include <w_wad.h>
#include <z_zone.h>

patch_t *sttminus;

static int PatchShort(const int16_t *field)
{
  return (int16_t)SHORT((uint16_t)*field);
}

// Copies a box of the background to the frame, clipped to the bar: a
// picture of a patch wider or lower than the bar erases only what lies on it.
static void EraseBox(int x, int y, int w, int h)
{
  if (x < 0) {
    w += x;
    x = 0;
  }
  if (x + w > ST_WIDTH)
    w = ST_WIDTH - x;
  if (y + h > ST_Y + ST_HEIGHT)
    h = ST_Y + ST_HEIGHT - y;
  if (w <= 0 || h <= 0 || !screens[ST_BG] || !screens[ST_FG])
    return;
  V_CopyRect(x, y - ST_Y, ST_BG, w, h, x, y, ST_FG);
}

void STlib_init(void)
{
  sttminus = V_CachePatchName("STTMINUS", PU_STATIC);
}

void STlib_initNum(st_number_t *n, int x, int y, patch_t **pl, int *num, boolean *on, int width)
{
  n->x = x;
  n->y = y;
  n->oldnum = 0;
  n->width = width;
  n->num = num;
  n->on = on;
  n->p = pl;
  n->data = 0;
}

void STlib_initPercent(st_percent_t *per, int x, int y, patch_t **pl, int *num, boolean *on,
                       patch_t *percent)
{
  STlib_initNum(&per->n, x, y, pl, num, on, 3);
  per->p = percent;
}

void STlib_initMultIcon(st_multicon_t *mi, int x, int y, patch_t **il, int *inum, boolean *on)
{
  mi->x = x;
  mi->y = y;
  mi->oldinum = -1;
  mi->inum = inum;
  mi->on = on;
  mi->p = il;
  mi->data = 0;
}

void STlib_initBinIcon(st_binicon_t *bi, int x, int y, patch_t *i, boolean *val, boolean *on)
{
  bi->x = x;
  bi->y = y;
  bi->oldval = false;
  bi->val = val;
  bi->on = on;
  bi->p = i;
  bi->data = 0;
}

static void DrawDigit(int x, int y, const patch_t *patch, const byte *outrng)
{
  if (outrng && !sts_always_red)
    V_DrawPatchTranslated(x, y, ST_FG, patch, outrng);
  else
    V_DrawPatchGeneral(x, y, ST_FG, patch, false);
}

void STlib_drawNum(st_number_t *n, const byte *outrng, boolean refresh)
{
  int numdigits = n->width;
  int num = *n->num;
  int w = PatchShort(&n->p[0]->width);
  int h = PatchShort(&n->p[0]->height);
  int x = n->x;

  n->oldnum = num;

  boolean neg = num < 0;
  if (neg) {
    if (numdigits == 2 && num < -9)
      num = -9;
    else if (numdigits == 3 && num < -99)
      num = -99;
    num = -num;
  }

  if (n->y - ST_Y < 0) {
    I_Error("drawNum: n->y - ST_Y < 0");
    return;
  }
  EraseBox(x - numdigits * w, n->y, numdigits * w, h);

  if (num == ST_LARGEAMMO)
    return;

  if (!num) {
    x -= w;
    DrawDigit(x, n->y, n->p[0], outrng);
  }
  while (num && numdigits--) {
    x -= w;
    DrawDigit(x, n->y, n->p[num % 10], outrng);
    num /= 10;
  }

  if (neg && sttminus)
    DrawDigit(x - 8, n->y, sttminus, outrng);
}

void STlib_updateNum(st_number_t *n, const byte *outrng, boolean refresh)
{
  if (*n->on)
    STlib_drawNum(n, outrng, refresh);
}

// The sign is drawn on every update while the widget is on, and never while
// it is off: a full refresh of a hidden bar must not paint it over the view.
void STlib_updatePercent(st_percent_t *per, const byte *outrng, boolean refresh)
{
  if (*per->n.on) {
    if (sts_always_red)
      V_DrawPatchGeneral(per->n.x, per->n.y, ST_FG, per->p, false);
    else
      V_DrawPatchTranslated(per->n.x, per->n.y, ST_FG, per->p,
                            sts_pct_always_gray ? cr_gray : outrng);
  }
  STlib_updateNum(&per->n, outrng, refresh);
}

// The box a picture covers when drawn at (x, y); fatal above the bar.
static void PictureBox(const patch_t *p, int x, int y, int *bx, int *by, int *bw, int *bh,
                       const char *who)
{
  *bx = x - PatchShort(&p->leftoffset);
  *by = y - PatchShort(&p->topoffset);
  *bw = PatchShort(&p->width);
  *bh = PatchShort(&p->height);
  if (*by - ST_Y < 0)
    I_Error("%s: y - ST_Y < 0", who);
}

void STlib_updateMultIcon(st_multicon_t *mi, boolean refresh)
{
  if (!*mi->on || (mi->oldinum == *mi->inum && !refresh))
    return;
  if (mi->oldinum != -1) {
    int x, y, w, h;
    PictureBox(mi->p[mi->oldinum], mi->x, mi->y, &x, &y, &w, &h, "updateMultIcon");
    EraseBox(x, y, w, h);
  }
  if (*mi->inum != -1)
    V_DrawPatchGeneral(mi->x, mi->y, ST_FG, mi->p[*mi->inum], false);
  mi->oldinum = *mi->inum;
}

void STlib_updateBinIcon(st_binicon_t *bi, boolean refresh)
{
  if (!*bi->on || (bi->oldval == *bi->val && !refresh))
    return;
  int x, y, w, h;
  PictureBox(bi->p, bi->x, bi->y, &x, &y, &w, &h, "updateBinIcon");
  if (*bi->val)
    V_DrawPatchGeneral(bi->x, bi->y, ST_FG, bi->p, false);
  else
    EraseBox(x, y, w, h);
  bi->oldval = *bi->val;
}
