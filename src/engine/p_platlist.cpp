// The list of active plats.
//
// A plat is its sector's floordata and has one node in activeplats until
// it is removed. A plat stopped by a stop line stays in the thinker ring
// with a null routine and status in_stasis, its status kept in oldstatus
// for the line that starts it again.
#include <string.h>

#include <vornstat.h>
#include <g_game.h>
#include <m_fixed.h>
#include <m_random.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <z_zone.h>

platlist_t *activeplats;

void P_ActivateInStasis(int tag)
{
  for (platlist_t *pl = activeplats; pl; pl = pl->next) {
    plat_t *plat = pl->plat;
    if (plat->tag == tag && plat->status == in_stasis) {
      if (plat->type == toggleUpDn)
        plat->status = plat->oldstatus == up ? down : up;
      else
        plat->status = plat->oldstatus;
      plat->thinker.function = reinterpret_cast<think_t>(T_PlatRaise);
    }
  }
}

int EV_StopPlat(line_t *line)
{
  for (platlist_t *pl = activeplats; pl; pl = pl->next) {
    plat_t *plat = pl->plat;
    if (plat->status != in_stasis && plat->tag == line->tag) {
      plat->oldstatus = plat->status;
      plat->status = in_stasis;
      plat->thinker.function = nullptr;
    }
  }
  return 1;
}

void P_AddActivePlat(plat_t *plat)
{
  platlist_t *list = (platlist_t *)Z_Malloc(sizeof(*list), PU_STATIC, 0);
  list->plat = plat;
  plat->list = list;
  list->next = activeplats;
  if (list->next)
    list->next->prev = &list->next;
  list->prev = &activeplats;
  activeplats = list;
}

void P_RemoveActivePlat(plat_t *plat)
{
  platlist_t *list = plat->list;
  plat->sector->floordata = nullptr;
  P_RemoveThinker(&plat->thinker);
  if (list) {
    *list->prev = list->next;
    if (list->next)
      list->next->prev = list->prev;
    Z_Free(list);
    plat->list = nullptr;
  }
}

void P_RemoveAllActivePlats(void)
{
  while (activeplats) {
    platlist_t *next = activeplats->next;
    Z_Free(activeplats);
    activeplats = next;
  }
}
