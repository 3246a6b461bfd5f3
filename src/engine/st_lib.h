// Status bar widgets: numbers, percentages and icons that draw themselves
// from pointers to the live values they show.
//
// Every widget draws on screen 0 and erases from screen 4, the status bar
// background, whose row 0 is screen row ST_Y. A widget draws only while
// *on is true; icons redraw only when their value changed or a full
// refresh is asked for, numbers erase and redraw their own area each time.
#ifndef ST_LIB_H
#define ST_LIB_H

#include <vorntype.h>
#include <v_video.h>

// Top row of the status bar on the logical screen, its width and height.
#define ST_Y      168
#define ST_WIDTH  SCREENWIDTH
#define ST_HEIGHT 32

// Screens the widgets draw on and erase from.
#define ST_FG 0
#define ST_BG 4

// A right-aligned decimal number.
struct st_number_t {
  int       x, y;     // right edge, top of the digits
  int       width;    // digit places
  int       oldnum;   // the value last drawn
  int      *num;
  boolean  *on;
  patch_t **p;        // digits 0 to 9
  int       data;     // user data
};

struct st_percent_t {
  st_number_t n;
  patch_t    *p;      // the percent sign
};

// One picture of a set, chosen by index; -1 shows none.
struct st_multicon_t {
  int       x, y;
  int       oldinum;
  int      *inum;
  boolean  *on;
  patch_t **p;
  int       data;
};

// One picture, shown or hidden.
struct st_binicon_t {
  int       x, y;
  boolean   oldval;
  boolean  *val;
  boolean  *on;
  patch_t  *p;
  int       data;
};

// A number this large is not drawn: the area stays blank.
#define ST_LARGEAMMO 1994

extern patch_t *sttminus;

void STlib_init(void);
void STlib_initNum(st_number_t *n, int x, int y, patch_t **pl, int *num, boolean *on, int width);
void STlib_initPercent(st_percent_t *per, int x, int y, patch_t **pl, int *num, boolean *on,
                       patch_t *percent);
void STlib_initMultIcon(st_multicon_t *mi, int x, int y, patch_t **il, int *inum, boolean *on);
void STlib_initBinIcon(st_binicon_t *bi, int x, int y, patch_t *i, boolean *val, boolean *on);

// The colour is a colour-range table, or null for the pictures' own colours.
void STlib_drawNum(st_number_t *n, const byte *outrng, boolean refresh);
void STlib_updateNum(st_number_t *n, const byte *outrng, boolean refresh);
void STlib_updatePercent(st_percent_t *per, const byte *outrng, boolean refresh);
void STlib_updateMultIcon(st_multicon_t *mi, boolean refresh);
void STlib_updateBinIcon(st_binicon_t *bi, boolean refresh);

#endif
