// HUD widgets: text lines, scrolling messages, the review list, input lines.
//
// A text line holds at most HU_MAXTEXT characters and at most
// HU_MAXLINELENGTH in each visual line (between '\n's); characters that do
// not fit are refused, so text from the network can never overrun it.
// Widgets draw in 320 x 200 units. In a reduced view the border under a
// line is restored for HU_NEEDSUPDATE frames after each change, because the
// border is not redrawn every frame.
#include <ctype.h>
#include <string.h>

#include <hu_lib.h>
#include <vornstat.h>
#include <hu_stuff.h>
#include <m_misc.h>
#include <r_draw.h>
#include <r_main.h>
#include <v_video.h>

void HUlib_init(void)
{
}

// ---------------------------------------------------------------------------
// Text lines

void HUlib_clearTextLine(hu_textline_t *l)
{
  l->linelen = 0;
  l->len = 0;
  l->l[0] = 0;
  l->needsupdate = 1;
}

void HUlib_initTextLine(hu_textline_t *l, int x, int y, patch_t **f, int sc, const byte *cr)
{
  l->x = x;
  l->y = y;
  l->f = f;
  l->sc = sc;
  l->cr = cr;
  HUlib_clearTextLine(l);
}

boolean HUlib_addCharToTextLine(hu_textline_t *l, char ch)
{
  if (l->linelen == HU_MAXLINELENGTH || l->len >= HU_MAXTEXT)
    return false;
  if (ch == '\n')
    l->linelen = 0;
  else
    l->linelen++;
  l->l[l->len++] = ch;
  l->l[l->len] = 0;
  l->needsupdate = HU_NEEDSUPDATE;
  return true;
}

boolean HUlib_delCharFromTextLine(hu_textline_t *l)
{
  if (!l->len)
    return false;
  l->l[--l->len] = 0;
  if (l->linelen > 0)
    l->linelen--;
  l->needsupdate = HU_NEEDSUPDATE;
  return true;
}

// The glyph of character c, or null when the font has none.
static patch_t *glyph(const hu_textline_t *l, int c)
{
  if (!l->f || c < l->sc || c > HU_FONTEND)
    return nullptr;
  return l->f[c - l->sc];
}

void HUlib_drawTextLine(hu_textline_t *l, boolean drawcursor)
{
  const byte *cr = l->cr;
  int x = l->x, y = l->y;

  for (int i = 0; i < l->len; i++) {
    int c = toupper((unsigned char)l->l[i]);
    if (c == '\n') {
      x = 0;
      y += HU_REFRESHSPACING;
    } else if (c == '\t') {
      x = x - x % 80 + 80;
    } else if (c == '\x1b') {
      // an escape colours what follows up to the next one, in this drawing only
      if (++i < l->len) {
        int d = l->l[i] - '0';
        if (d >= 0 && d < CR_LIMIT)
          cr = colrngs[d];
      }
    } else if (c == ' ' || c < l->sc || c > HU_FONTEND || !glyph(l, c)) {
      x += 4;
      if (x >= SCREENWIDTH)
        break;
    } else {
      patch_t *p = glyph(l, c);
      if (x + p->width > SCREENWIDTH)
        break;
      V_DrawPatchTranslated(x, y, 0, p, cr);
      x += p->width;
    }
  }
  patch_t *cursor = glyph(l, '_');
  if (drawcursor && cursor && x + cursor->width <= SCREENWIDTH)
    V_DrawPatch(x, y, 0, cursor);
}

// Restores the border under `rows` rows from y: rows outside the view
// window in full width, the others only left and right of the view.
static void erase_rows(int y, int rows)
{
  const int left = viewwindowx >> hires, top = viewwindowy >> hires;
  if (!screens[0] || !screens[1])
    return;
  for (int r = y; r < y + rows; r++) {
    if (r < 0 || r >= SCREENHEIGHT)
      continue;
    unsigned ofs = r * SCREENWIDTH;
    if (r < top || r >= top + scaledviewheight) {
      R_VideoErase(ofs, SCREENWIDTH);
    } else {
      R_VideoErase(ofs, left);
      R_VideoErase(ofs + left + scaledviewwidth, left);
    }
  }
}

// Height of a font's first glyph, 0 without a font.
static int font_height(patch_t **f)
{
  return f && f[0] ? f[0]->height : 0;
}

void HUlib_eraseTextLine(hu_textline_t *l)
{
  if (!automapactive && (viewwindowx >> hires) && l->needsupdate)
    erase_rows(l->y, font_height(l->f) + 1);
  if (l->needsupdate)
    l->needsupdate--;
}

// ---------------------------------------------------------------------------
// Scrolling messages

void HUlib_initSText(hu_stext_t *s, int x, int y, int h, patch_t **font, int startchar,
                     const byte *cr, boolean *on)
{
  if (h < 1)
    h = 1;
  if (h > HU_MAXLINES)
    h = HU_MAXLINES;
  s->h = h;
  s->on = on;
  s->laston = true;
  s->cl = 0;
  for (int i = 0; i < h; i++)
    HUlib_initTextLine(&s->l[i], x, y - i * (font_height(font) + 1), font, startchar, cr);
}

void HUlib_addLineToSText(hu_stext_t *s)
{
  if (++s->cl == s->h)
    s->cl = 0;
  HUlib_clearTextLine(&s->l[s->cl]);
  for (int i = 0; i < s->h; i++)
    s->l[i].needsupdate = HU_NEEDSUPDATE;
}

// Adds the prefix and the message to a line, as far as they fit.
static void add_message(hu_textline_t *l, const char *prefix, const char *msg)
{
  if (prefix)
    while (*prefix)
      HUlib_addCharToTextLine(l, *prefix++);
  if (msg)
    while (*msg)
      HUlib_addCharToTextLine(l, *msg++);
}

void HUlib_addMessageToSText(hu_stext_t *s, const char *prefix, const char *msg)
{
  HUlib_addLineToSText(s);
  add_message(&s->l[s->cl], prefix, msg);
}

void HUlib_drawSText(hu_stext_t *s)
{
  if (!*s->on)
    return;
  for (int i = 0; i < s->h; i++) {
    int idx = s->cl - i;
    if (idx < 0)
      idx += s->h;
    HUlib_drawTextLine(&s->l[idx], false);
  }
}

void HUlib_eraseSText(hu_stext_t *s)
{
  for (int i = 0; i < s->h; i++) {
    if (s->laston && !*s->on)
      s->l[i].needsupdate = HU_NEEDSUPDATE;
    HUlib_eraseTextLine(&s->l[i]);
  }
  s->laston = *s->on;
}

// ---------------------------------------------------------------------------
// Message review list

int HUlib_msgLines(void)
{
  return hud_msg_lines < 1 ? 1 : hud_msg_lines > HU_MAXMESSAGES ? HU_MAXMESSAGES : hud_msg_lines;
}

void HUlib_initMText(hu_mtext_t *m, int x, int y, int w, int h, patch_t **font, int startchar,
                     const byte *cr, patch_t **bgfont, boolean *on)
{
  const int lines = HUlib_msgLines();
  m->nl = 0;
  m->nr = 0;
  m->cl = -1;
  m->x = x;
  m->y = y;
  m->w = w;
  m->h = h;
  m->bg = bgfont;
  m->on = on;
  m->laston = true;
  int ly = y + HU_REFRESHSPACING * lines + HU_REFRESHSPACING;
  if (!hud_list_bgon)
    ly -= HU_REFRESHSPACING;
  for (int i = 0; i < lines; i++, ly -= HU_REFRESHSPACING)
    HUlib_initTextLine(&m->l[i], x, ly, font, startchar, cr);
}

void HUlib_addLineToMText(hu_mtext_t *m)
{
  const int lines = HUlib_msgLines();
  if (++m->cl >= lines)
    m->cl = 0;
  HUlib_clearTextLine(&m->l[m->cl]);
  if (m->nl < lines)
    m->nl++;
  m->l[m->cl].needsupdate = HU_NEEDSUPDATE;
}

void HUlib_addMessageToMText(hu_mtext_t *m, const char *prefix, const char *msg)
{
  HUlib_addLineToMText(m);
  add_message(&m->l[m->cl], prefix, msg);
}

void HUlib_drawMBg(int x, int y, int w, int h, patch_t **bgp)
{
  for (int i = 0; i < 9; i++)
    if (!bgp || !bgp[i])
      return;
  const int bw = bgp[0]->width, bh = bgp[0]->height;
  if (bw <= 0 || bh <= 0)
    return;
  int cx, cy = y;

  // one row: its left piece, centre pieces, right piece
  auto row = [&](int first) {
    V_DrawPatch(x, cy, 0, bgp[first]);
    for (cx = x + bw; cx < x + w - bw; cx += bw)
      V_DrawPatch(cx, cy, 0, bgp[first + 1]);
    V_DrawPatch(cx, cy, 0, bgp[first + 2]);
  };
  row(0);
  for (cy = y + bh; cy < y + h - bh; cy += bh)
    row(3);
  row(6);
}

void HUlib_eraseMBg(hu_mtext_t *m)
{
  if (!automapactive && (viewwindowx >> hires))
    erase_rows(m->y, (font_height(m->l[0].f) + 1) * (HUlib_msgLines() + 2));
}

void HUlib_eraseMText(hu_mtext_t *m)
{
  if (hud_list_bgon)
    HUlib_eraseMBg(m);
  const int lines = HUlib_msgLines();
  for (int i = 0; i < m->nl && i < lines; i++) {
    m->l[i].needsupdate = HU_NEEDSUPDATE;
    HUlib_eraseTextLine(&m->l[i]);
  }
}

// ---------------------------------------------------------------------------
// Input lines

void HUlib_initIText(hu_itext_t *it, int x, int y, patch_t **font, int startchar,
                     const byte *cr, boolean *on)
{
  it->lm = 0;
  it->on = on;
  it->laston = true;
  HUlib_initTextLine(&it->l, x, y, font, startchar, cr);
}

void HUlib_delCharFromIText(hu_itext_t *it)
{
  if (it->l.len != it->lm)
    HUlib_delCharFromTextLine(&it->l);
}

void HUlib_eraseLineFromIText(hu_itext_t *it)
{
  while (it->lm != it->l.len && HUlib_delCharFromTextLine(&it->l)) {
  }
}

void HUlib_resetIText(hu_itext_t *it)
{
  it->lm = 0;
  HUlib_clearTextLine(&it->l);
}

void HUlib_addPrefixToIText(hu_itext_t *it, const char *str)
{
  while (*str)
    HUlib_addCharToTextLine(&it->l, *str++);
  it->lm = it->l.len;
}

boolean HUlib_keyInIText(hu_itext_t *it, unsigned char ch)
{
  if (ch >= ' ' && ch <= '_') {
    HUlib_addCharToTextLine(&it->l, (char)ch);
  } else if (ch == key_backspace) {
    HUlib_delCharFromIText(it);
  } else {
    return ch == key_enter;
  }
  return true;
}

void HUlib_drawIText(hu_itext_t *it)
{
  if (*it->on)
    HUlib_drawTextLine(&it->l, true);
}

void HUlib_eraseIText(hu_itext_t *it)
{
  if (it->laston && !*it->on)
    it->l.needsupdate = HU_NEEDSUPDATE;
  HUlib_eraseTextLine(&it->l);
  it->laston = *it->on;
}
