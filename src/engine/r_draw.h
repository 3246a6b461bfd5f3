// Column and span drawers, the view window's place on the screen, the
// player colour translations and the view border.
#ifndef R_DRAW_H
#define R_DRAW_H

#include <vorntype.h>
#include <m_fixed.h>
#include <v_screen.h>

typedef byte lighttable_t;

// Column drawer inputs.
extern int           dc_x, dc_yl, dc_yh;
extern fixed_t       dc_iscale, dc_texturemid;
extern int           dc_texheight;     // rows for wrapping; 0 = no wrapping
extern const byte   *dc_source;
extern const lighttable_t *dc_colormap;
extern const byte   *dc_translation;
extern const byte   *tranmap;          // translucency table in use

// The current column drawer.
extern void (*colfunc)(void);

// Span drawer inputs.
extern int           ds_y, ds_x1, ds_x2;
extern fixed_t       ds_xfrac, ds_yfrac, ds_xstep, ds_ystep;
extern const lighttable_t *ds_colormap;
extern const byte   *ds_source;

// Screen addressing of the view window, in physical pixels of screen 0.
extern int   rowstride;
extern int   viewwindowx, viewwindowy;
// The view window's logical size, as R_InitBuffer placed it.
extern int   viewwindowwidth, viewwindowheight;
extern int   columnofs[MAX_SCREENWIDTH];
extern byte *ylookup[MAX_SCREENHEIGHT];

// The fuzz pattern's position; it flows on across columns and frames.
extern int fuzzpos;

// Three 256-byte player colour translations (gray, brown, red).
extern byte *translationtables;

// Light table base used by the fuzz drawer (the current full colormap).
extern lighttable_t *fullcolormap;

void R_DrawColumn(void);
void R_DrawTLColumn(void);
void R_DrawFuzzColumn(void);
void R_DrawTranslatedColumn(void);
void R_DrawSpan(void);

void R_InitTranslationTables(void);
void R_InitBuffer(int width, int height);

// The view border (r_border): the back screen (screen 1) made for a reduced
// view, a span of it copied back to screen 0, and the whole border area so.
void R_FillBackScreen(void);
// Its ground: the border flat tiled over the back screen (r_backtile).
void R_TileBackScreen(const char *flat);
void R_VideoErase(unsigned ofs, int count);
void R_DrawViewBorder(void);

#endif
