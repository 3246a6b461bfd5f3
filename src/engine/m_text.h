// Small-font text straight onto the screen.
#ifndef M_TEXT_H
#define M_TEXT_H

#include <vorntype.h>

int M_DrawText(int x, int y, boolean direct, const char *string);

#endif
