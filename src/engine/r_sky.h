// The sky: its texture, its flat and the row drawn at the view's centre.
#ifndef R_SKY_H
#define R_SKY_H

#include <m_fixed.h>

// Name of the flat that shows the sky.
#define SKYFLATNAME "F_SKY1"

extern int     skyflatnum;
extern int     skytexture;
extern fixed_t skytexturemid;

void R_InitSkyMap(void);

#endif
