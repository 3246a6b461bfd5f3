// The silent teleporters: to a destination object keeping height and
// momentum, and from one line to another; and the search for a
// destination object that every teleporter uses.
#include <stdlib.h>

#include <d_player.h>
#include <vornstat.h>
#include <info.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_tick.h>
#include <p_user.h>
#include <r_defs.h>
#include <r_main.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <tables.h>

// Corrections of one raw unit that may push a line teleporter's exit point
// onto the right side of the exit line.
enum { FUDGEFACTOR = 10 };

// The first teleport destination standing in a sector tagged like the
// line: tagged sectors in chain order, the thinker ring from its start.
mobj_t *P_TeleportDestination(const line_t *line)
{
  for (int i = -1; (i = P_FindSectorFromLineTag(line, i)) >= 0;)
    for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
      if (th->function != reinterpret_cast<think_t>(P_MobjThinker))
        continue;
      mobj_t *m = reinterpret_cast<mobj_t *>(th);
      if (m->type == MT_TELEPORTMAN && m->subsector && m->subsector->sector - sectors == i)
        return m;
    }
  return NULL;
}

// The player whose body this is; a second body of the same player (a
// voodoo doll) has none.
static player_t *own_player(const mobj_t *thing)
{
  return thing->player && thing->player->mo == thing ? thing->player : NULL;
}

// Recomputes the view of a player moved without a jolt.
static void settle_view(player_t *player)
{
  fixed_t delta = player->deltaviewheight;
  player->deltaviewheight = 0;
  P_CalcHeight(player);
  player->deltaviewheight = delta;
}

int EV_SilentTeleport(line_t *line, int side, mobj_t *thing)
{
  if (side || (thing->flags & MF_MISSILE))
    return 0;

  mobj_t *m = P_TeleportDestination(line);
  if (!m)
    return 0;

  // Height above the floor, and the turn from the line's direction to the
  // destination's facing, are kept.
  fixed_t z = thing->z - thing->floorz;
  angle_t angle = R_PointToAngle2(0, 0, line->dx, line->dy) - m->angle + ANG90;
  fixed_t s = finesine[angle >> ANGLETOFINESHIFT];
  fixed_t c = finecosine[angle >> ANGLETOFINESHIFT];
  fixed_t momx = thing->momx, momy = thing->momy;
  player_t *player = thing->player;

  if (!P_TeleportMove(thing, m->x, m->y, false))
    return 0;

  thing->angle += angle;
  thing->z = z + thing->floorz;
  thing->momx = FixedMul(momx, c) - FixedMul(momy, s);
  thing->momy = FixedMul(momy, c) + FixedMul(momx, s);
  if (player && player->mo == thing)
    settle_view(player);
  return 1;
}

int EV_SilentLineTeleport(line_t *line, int side, mobj_t *thing, boolean reverse)
{
  if (side || (thing->flags & MF_MISSILE))
    return 0;

  for (int i = -1; (i = P_FindLineFromLineTag(line, i)) >= 0;) {
    line_t *l = &lines[i];
    if (l == line || !l->backsector || !l->frontsector)
      continue;   // an exit needs both sides

    // Where along the entry line the object is, as a fraction of it.
    fixed_t pos = abs(line->dx) > abs(line->dy) ? FixedDiv(thing->x - line->v1->x, line->dx)
                                                : FixedDiv(thing->y - line->v1->y, line->dy);
    angle_t angle = R_PointToAngle2(0, 0, l->dx, l->dy) - R_PointToAngle2(0, 0, line->dx, line->dy);
    if (reverse)
      pos = FRACUNIT - pos;
    else
      angle += ANG180;

    fixed_t x = l->v2->x - FixedMul(pos, l->dx);
    fixed_t y = l->v2->y - FixedMul(pos, l->dy);
    fixed_t s = finesine[angle >> ANGLETOFINESHIFT];
    fixed_t c = finecosine[angle >> ANGLETOFINESHIFT];

    player_t *player = own_player(thing);
    // A player stepping down comes out on the higher floor's side.
    int stepdown = l->frontsector->floorheight < l->backsector->floorheight;
    fixed_t z = thing->z - thing->floorz;
    int exitside = reverse || (player && stepdown);

    for (int fudge = FUDGEFACTOR; P_PointOnLineSide(x, y, l) != exitside && --fudge >= 0;) {
      if (abs(l->dx) > abs(l->dy))
        y -= ((l->dx < 0) != exitside) ? -1 : 1;
      else
        x += ((l->dy < 0) != exitside) ? -1 : 1;
    }

    if (!P_TeleportMove(thing, x, y, false))
      return 0;

    thing->z = z + sides[l->sidenum[stepdown]].sector->floorheight;
    thing->angle += angle;
    fixed_t momx = thing->momx, momy = thing->momy;
    thing->momx = FixedMul(momx, c) - FixedMul(momy, s);
    thing->momy = FixedMul(momy, c) + FixedMul(momx, s);
    if (player)
      settle_view(player);
    return 1;
  }
  return 0;
}
