// Savegame archive sections: the play state of a level (players, world,
// map objects, moving specials, random numbers, automap marks), written
// after the savegame header and read back over a freshly loaded level.
#ifndef P_SAVEG_H
#define P_SAVEG_H

#include <stdint.h>

struct mobj_t;
struct state_t;

// Each works at save_p (writing) or in savein (reading), in this order.
void P_ArchivePlayers(void);
void P_UnArchivePlayers(void);
void P_ArchiveWorld(void);
void P_UnArchiveWorld(void);
void P_ArchiveThinkers(void);
void P_UnArchiveThinkers(void);
void P_ArchiveSpecials(void);
void P_UnArchiveSpecials(void);
void P_ArchiveRNG(void);
void P_UnArchiveRNG(void);
void P_ArchiveMap(void);
void P_UnArchiveMap(void);

// *mop = null, then targ through P_SetTarget: restored references are
// counted from zero.
void P_SetNewTarget(mobj_t **mop, mobj_t *targ);

// A value of the file that indexes something must lie in [lo, hi]; else the
// load ends as a bad savegame naming what.
int64_t P_SaveChecked(int64_t v, int64_t lo, int64_t hi, const char *what);
// A state's row number, 0 for none.
int64_t P_SaveStateNumber(const state_t *st);

#endif
