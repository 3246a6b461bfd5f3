// HUD widgets: text lines, scrolling messages, the message review list and
// the input line, drawn in a font given as an array of pictures.
#ifndef HU_LIB_H
#define HU_LIB_H

#include <vorntype.h>

struct patch_t;

#define HU_MAXLINELENGTH   80    // characters in one visual line
#define HU_MAXTEXT         2000  // characters a text line holds in all
#define HU_MAXLINES        4     // lines of a scrolling message widget
#define HU_MAXMESSAGES     16    // lines of the review list
#define HU_REFRESHSPACING  8     // pixels from one line to the next
#define HU_NEEDSUPDATE     4     // frames the border under a changed line is restored

// One line of text. `linelen` counts the characters since the last '\n'.
struct hu_textline_t {
  int x, y;                   // where the line starts
  patch_t **f;                // the font
  int sc;                     // the character of f[0]
  const byte *cr;             // colour range drawn through
  int linelen;                // characters in the current visual line
  char l[HU_MAXTEXT + 1];     // the text, terminated
  int len;                    // characters in l
  int needsupdate;            // frames the border is still to be restored
};

// Scrolling messages: the newest line is `cl`.
struct hu_stext_t {
  hu_textline_t l[HU_MAXLINES];
  int h;                      // lines in use, 1..HU_MAXLINES
  int cl;                     // the newest line
  boolean *on;                // shows the widget
  boolean laston;             // *on at the last erase
};

// The message review list, optionally on a framed background.
struct hu_mtext_t {
  hu_textline_t l[HU_MAXMESSAGES];
  int nl;                     // lines filled, up to hud_msg_lines
  int nr;                     // reserved, not read
  int cl;                     // the newest line, -1 before the first
  int x, y, w, h;             // the background frame
  patch_t **bg;               // its nine pictures
  boolean *on;
  boolean laston;
};

// An input line: the first `lm` characters are a prefix that stays.
struct hu_itext_t {
  hu_textline_t l;
  int lm;
  boolean *on;
  boolean laston;
};

void HUlib_init(void);

void    HUlib_initTextLine(hu_textline_t *l, int x, int y, patch_t **f, int sc, const byte *cr);
void    HUlib_clearTextLine(hu_textline_t *l);
boolean HUlib_addCharToTextLine(hu_textline_t *l, char ch);
boolean HUlib_delCharFromTextLine(hu_textline_t *l);
void    HUlib_drawTextLine(hu_textline_t *l, boolean drawcursor);
void    HUlib_eraseTextLine(hu_textline_t *l);

void HUlib_initSText(hu_stext_t *s, int x, int y, int h, patch_t **font, int startchar,
                     const byte *cr, boolean *on);
void HUlib_addLineToSText(hu_stext_t *s);
void HUlib_addMessageToSText(hu_stext_t *s, const char *prefix, const char *msg);
void HUlib_drawSText(hu_stext_t *s);
void HUlib_eraseSText(hu_stext_t *s);

void HUlib_initMText(hu_mtext_t *m, int x, int y, int w, int h, patch_t **font, int startchar,
                     const byte *cr, patch_t **bgfont, boolean *on);
void HUlib_addLineToMText(hu_mtext_t *m);
void HUlib_addMessageToMText(hu_mtext_t *m, const char *prefix, const char *msg);
void HUlib_drawMBg(int x, int y, int w, int h, patch_t **bgp);
void HUlib_drawMText(hu_mtext_t *m);
// Draws line l of the review list, age lines older than the newest, at
// the place a program gives it (hu_mline).
void HUlib_drawMLine(hu_mtext_t *m, hu_textline_t *l, int age);
// Lines in use by the review list: hud_msg_lines, kept within the array.
int  HUlib_msgLines(void);
void HUlib_eraseMBg(hu_mtext_t *m);
void HUlib_eraseMText(hu_mtext_t *m);

void    HUlib_initIText(hu_itext_t *it, int x, int y, patch_t **font, int startchar,
                        const byte *cr, boolean *on);
void    HUlib_delCharFromIText(hu_itext_t *it);
void    HUlib_eraseLineFromIText(hu_itext_t *it);
void    HUlib_resetIText(hu_itext_t *it);
void    HUlib_addPrefixToIText(hu_itext_t *it, const char *str);
boolean HUlib_keyInIText(hu_itext_t *it, unsigned char ch);
void    HUlib_drawIText(hu_itext_t *it);
void    HUlib_eraseIText(hu_itext_t *it);

#endif
