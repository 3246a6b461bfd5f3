// Line and sector specials, animations and switches.
#ifndef P_SPEC_H
#define P_SPEC_H

#include "doomtype.h"

struct line_t;
struct mobj_t;
struct player_t;

void P_InitPicAnims(void);
void P_InitSwitchList(void);
void P_SpawnSpecials(void);
void P_UpdateSpecials(void);

// The player stands in a sector with a special: damage, secrets.
void P_PlayerInSpecialSector(player_t *player);

// Line triggers: walking over a line (side is the side the object came
// from), shooting it, using it (side 1 is its back).
void    P_CrossSpecialLine(line_t *line, int side, mobj_t *thing);
void    P_ShootSpecialLine(mobj_t *thing, line_t *line);
boolean P_UseSpecialLine(mobj_t *thing, line_t *line, int side);

#endif
