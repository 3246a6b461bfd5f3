// Sprites and masked drawing.
#ifndef R_THINGS_H
#define R_THINGS_H

void R_InitSprites(const char *const *namelist);

#endif
