// The sky: its flat number and texture.
#ifndef R_SKY_H
#define R_SKY_H

// Flat number of "F_SKY1": a ceiling with it shows the sky.
extern int skyflatnum;

#endif
