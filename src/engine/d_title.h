// The title sequence: title pages and demos in turn.
#ifndef D_TITLE_H
#define D_TITLE_H

#include <vorntype.h>

extern int demosequence;          // row of the demo table, -1 before the first
extern int pagetic;               // tics left on the current page
extern const char *pagename;      // lump of the current page, or null
extern boolean advancedemo;       // step the sequence at the next tic

void D_StartTitle(void);
void D_AdvanceDemo(void);
void D_DoAdvanceDemo(void);
void D_PageTicker(void);
void D_SetPageName(const char *name);
void D_DrawTitle1(const char *name);
void D_DrawTitle2(const char *name);

#endif
