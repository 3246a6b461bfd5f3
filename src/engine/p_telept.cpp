// The teleporter with fog and a freeze: to a destination object in a
// sector tagged like the line, facing the destination's way.
#include <stdlib.h>

#include <d_player.h>
#include <vornstat.h>
#include <info.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_beta.h>
#include <p_spec.h>
#include <p_tick.h>
#include <p_user.h>
#include <r_defs.h>
#include <r_main.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <tables.h>

// The player whose body this is; a second body of the same player (a
// voodoo doll) has none.
static player_t *own_player(const mobj_t *thing)
{
  return thing->player && thing->player->mo == thing ? thing->player : NULL;
}

int EV_Teleport(line_t *line, int side, mobj_t *thing)
{
  if (side || (thing->flags & MF_MISSILE))
    return 0;   // crossed from the back, or a missile

  mobj_t *m = P_TeleportDestination(line);
  if (!m)
    return 0;

  player_t *player = own_player(thing);
  fixed_t oldx = thing->x, oldy = thing->y, oldz = thing->z;
  if (!P_TeleportMove(thing, m->x, m->y, false))
    return 0;

  thing->z = thing->floorz;
  if (player)
    player->viewz = thing->z + player->viewheight;

  S_StartSound(P_SpawnMobj(oldx, oldy, oldz, MT_TFOG), sfx_telept);
  unsigned an = m->angle >> ANGLETOFINESHIFT;
  S_StartSound(P_SpawnMobj(m->x + 20 * finecosine[an], m->y + 20 * finesine[an], thing->z,
                           MT_TFOG),
               sfx_telept);

  if (thing->player)
    thing->reactiontime = P_BetaRules() ? 4 : 18;   // frozen for a moment
  thing->angle = m->angle;
  thing->momx = thing->momy = thing->momz = 0;
  if (player)
    player->momx = player->momy = 0;
  return 1;
}

