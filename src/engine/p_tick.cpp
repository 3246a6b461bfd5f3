// Thinkers and the play tic.
//
// Every thinker is in two rings at once. The main ring (thinkercap, through
// prev/next) is the order in which the play tic runs them; new records go
// at its tail, so a record added during the walk runs in the same walk.
// The class rings (thinkerclasscap[], through cprev/cnext) sort the
// records by kind so that the AI can search friends and enemies quickly;
// which ring a record belongs in is p_thclass's.
// Removal is deferred: P_RemoveThinker swaps in P_RemoveThinkerDelayed as
// the record's routine, and that routine frees the record when the walk
// next reaches it with no counted pointer (P_SetTarget) left to it. Only
// that routine unlinks from the main ring, and it steps currentthinker
// back so the walk never follows a freed link.
#include <stddef.h>

#include <vornstat.h>
#include <d_player.h>
#include <info.h>
#include <g_game.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_tick.h>
#include <p_user.h>
#include <z_zone.h>

thinker_t  thinkercap;
thinker_t  thinkerclasscap[NUMTHCLASS];
thinker_t *currentthinker;
int        leveltime;

void P_AddThinker(thinker_t *thinker)
{
  thinkercap.prev->next = thinker;
  thinker->next = &thinkercap;
  thinker->prev = thinkercap.prev;
  thinkercap.prev = thinker;

  thinker->references = 0;
  thinker->cnext = thinker->cprev = thinker;  // a ring of its own until classed
  P_UpdateThinker(thinker);
}

void P_RemoveThinkerDelayed(thinker_t *thinker)
{
  if (thinker->references)
    return;

  thinker_t *next = thinker->next;
  (next->prev = currentthinker = thinker->prev)->next = next;

  thinker->cnext->cprev = thinker->cprev;
  thinker->cprev->cnext = thinker->cnext;

  Z_Free(thinker);
}

void P_RemoveThinker(thinker_t *thinker)
{
  thinker->function = reinterpret_cast<think_t>(P_RemoveThinkerDelayed);
  P_UpdateThinker(thinker);
}

void P_SetTarget(mobj_t **mop, mobj_t *targ)
{
  if (*mop)
    (*mop)->thinker.references--;
  *mop = targ;
  if (targ)
    targ->thinker.references++;
}

void P_RunThinkers(void)
{
  for (currentthinker = thinkercap.next; currentthinker != &thinkercap;
       currentthinker = currentthinker->next) {
    if (currentthinker->function)
      currentthinker->function(currentthinker);
  }
}

void P_Ticker(void)
{
  // A menu stops a single-player game, except on the first tic of a level
  // (P_SetupLevel leaves viewz at 1 until the first player tic).
  if (paused || (menuactive && !demoplayback && !netgame &&
                 players[consoleplayer].viewz != 1))
    return;

  for (int i = 0; i < MAXPLAYERS; i++)
    if (playeringame[i])
      P_PlayerThink(&players[i]);

  P_RunThinkers();
  P_UpdateSpecials();
  P_RespawnSpecials();
  leveltime++;
}
