// WAD directory and lump cache.
#ifndef W_WAD_H
#define W_WAD_H

struct lumpinfo_t {
  char name[8];
  int  size;
};

extern lumpinfo_t *lumpinfo;
extern int numlumps;

int   W_GetNumForName(const char *name);
int   W_LumpLength(int lump);
void *W_CacheLumpNum(int lump, int tag);

#endif
