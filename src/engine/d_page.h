// The title pages: the page of the title sequence drawn full-screen.
#ifndef D_PAGE_H
#define D_PAGE_H

void D_PageDrawer(void);

#endif
