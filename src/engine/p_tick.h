// Thinkers and the play tic.
#ifndef P_TICK_H
#define P_TICK_H

#include <d_think.h>
#include <vornkinds.h>

struct mobj_t;

// Class rings, searched by the monster AI for friends and enemies.
enum th_class {
  th_delete,      // removed, waiting for the walk to free them
  th_misc,        // everything else
VORN_ROWS_QEL(
  th_friends,     // living friendly monsters
)
  th_enemies,     // living hostile monsters
  NUMTHCLASS
};

extern thinker_t  thinkercap;                    // head of the main ring
extern thinker_t  thinkerclasscap[NUMTHCLASS];   // heads of the class rings
extern thinker_t *currentthinker;                // where the walk is
extern int        leveltime;                     // tics played in the level

void P_InitThinkers(void);
void P_AddThinker(thinker_t *thinker);
void P_RemoveThinker(thinker_t *thinker);
void P_RemoveThinkerDelayed(thinker_t *thinker);
void P_UpdateThinker(thinker_t *thinker);
void P_SetTarget(mobj_t **mop, mobj_t *targ);
void P_RunThinkers(void);
void P_Ticker(void);

#endif
