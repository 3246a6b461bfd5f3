// Texture, flat and colormap data of the renderer.
#ifndef R_DATA_H
#define R_DATA_H

int  R_FlatNumForName(const char *name);
int  R_TextureNumForName(const char *name);
int  R_CheckTextureNumForName(const char *name);
int  R_ColormapNumForName(const char *name);
void R_PrecacheLevel(void);

// Settings of the translucency filter.
extern int general_translucency;  // setting translucency
extern int tran_filter_pct;       // foreground share of the filter, percent

#endif
