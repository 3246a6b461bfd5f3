// Line and sector specials, animations and switches.
#ifndef P_SPEC_H
#define P_SPEC_H

void P_InitPicAnims(void);
void P_InitSwitchList(void);
void P_SpawnSpecials(void);
void P_UpdateSpecials(void);

#endif
