// Scrolling walls and flats, conveyors, ice and mud, wind, currents and
// point pushers: the line types that act on every tic from level start.
//
// Scrollers and pushers are thinkers made once at level start and kept to
// its end. Their affectee and control numbers come from the map (or from a
// savegame), so the thinkers check them against the level's arrays before
// they use them; a bad number makes the thinker do nothing.
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>

#include <p_scroll.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_bbox.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_main.h>
#include <r_state.h>
#include <tables.h>
#include <z_zone.h>

#define SCROLL_SHIFT 5        // a line's length >> this is its scroll per tic
#define CARRYFACTOR  6144     // conveyors move objects 3/32 of the flat's speed
#define PUSH_MASK    0x200    // sector special bit that lets its pushers act
#define PUSH_FACTOR  7        // wind and current: whole units << (16 - this)

// The savegame copies both records whole: their sizes and the places of
// their fields are part of its format, which is each build's own memory
// layout (the thinker header holds five pointers).
static constexpr bool wide_pointers = sizeof(void *) == 8;
static_assert(wide_pointers ? sizeof(scroll_t) == 88 && offsetof(scroll_t, dx) == 48 && offsetof(scroll_t, type) == 80
                            : sizeof(scroll_t) == 60 && offsetof(scroll_t, dx) == 24 && offsetof(scroll_t, type) == 56,
              "scroller record layout");
static_assert(wide_pointers ? sizeof(pusher_t) == 96 && offsetof(pusher_t, source) == 56 && offsetof(pusher_t, affectee) == 88
                            : sizeof(pusher_t) == 60 && offsetof(pusher_t, source) == 28 && offsetof(pusher_t, affectee) == 56,
              "pusher record layout");

// The point pusher PIT_PushThing is applying.
pusher_t *tmpusher;

// Floor plus ceiling height; wraps rather than overflows, since only the
// change from one tic to the next is used.
static fixed_t control_height(const sector_t *sec)
{
  return (fixed_t)((uint32_t)sec->floorheight + (uint32_t)sec->ceilingheight);
}

// Scrollers

void T_Scroll(scroll_t *s)
{
  fixed_t dx = s->dx, dy = s->dy;

  if (s->control != -1) {
    if (s->control < 0 || s->control >= numsectors)
      return;
    fixed_t height = control_height(&sectors[s->control]);
    fixed_t delta = (fixed_t)((uint32_t)height - (uint32_t)s->last_height);
    s->last_height = height;
    dx = FixedMul(dx, delta);
    dy = FixedMul(dy, delta);
  }

  if (s->accel) {
    s->vdx = dx = (fixed_t)((uint32_t)s->vdx + (uint32_t)dx);
    s->vdy = dy = (fixed_t)((uint32_t)s->vdy + (uint32_t)dy);
  }

  if (!(dx | dy))
    return;

  switch (s->type) {
  case sc_side: {
    if (s->affectee < 0 || s->affectee >= numsides)
      return;
    side_t *side = &sides[s->affectee];
    side->textureoffset += dx;
    side->rowoffset += dy;
    break;
  }
  case sc_floor:
    if (s->affectee < 0 || s->affectee >= numsectors)
      return;
    sectors[s->affectee].floor_xoffs += dx;
    sectors[s->affectee].floor_yoffs += dy;
    break;
  case sc_ceiling:
    if (s->affectee < 0 || s->affectee >= numsectors)
      return;
    sectors[s->affectee].ceiling_xoffs += dx;
    sectors[s->affectee].ceiling_yoffs += dy;
    break;
  case sc_carry: {
    if (s->affectee < 0 || s->affectee >= numsectors)
      return;
    sector_t *sec = &sectors[s->affectee];
    fixed_t height = sec->floorheight;
    fixed_t waterheight = INT32_MIN;
    if (sec->heightsec >= 0 && sec->heightsec < numsectors
        && sectors[sec->heightsec].floorheight > height)
      waterheight = sectors[sec->heightsec].floorheight;
    // Objects on the floor, or under the water of a deep sector, ride.
    for (msecnode_t *node = sec->touching_thinglist; node; node = node->m_snext) {
      mobj_t *thing = node->m_thing;
      if (!thing || (thing->flags & MF_NOCLIP))
        continue;
      if ((!(thing->flags & MF_NOGRAVITY) && thing->z <= height) || thing->z < waterheight) {
        thing->momx += dx;
        thing->momy += dy;
      }
    }
    break;
  }
  }
}

void Add_Scroller(int type, fixed_t dx, fixed_t dy, int control, int affectee, int accel)
{
  scroll_t *s = (scroll_t *)Z_Malloc(sizeof *s, PU_LEVSPEC, NULL);
  memset(s, 0, sizeof *s);
  s->thinker.function = (think_t)T_Scroll;
  s->type = (scrolltype_e)type;
  s->dx = dx;
  s->dy = dy;
  s->accel = accel;
  s->vdx = s->vdy = 0;
  s->control = control;
  if (control >= 0 && control < numsectors)
    s->last_height = control_height(&sectors[control]);
  s->affectee = affectee;
  P_AddThinker(&s->thinker);
}

void Add_WallScroller(fixed_t dx, fixed_t dy, const line_t *l, int control, int accel)
{
  fixed_t x = abs(l->dx), y = abs(l->dy);
  if (y > x) {
    fixed_t t = x;
    x = y;
    y = t;
  }
  // A line without length has no direction to scroll along.
  if (x == 0 || l->sidenum[0] < 0)
    return;
  fixed_t d = FixedDiv(x, finesine[(tantoangle[FixedDiv(y, x) >> DBITS] + ANG90) >> ANGLETOFINESHIFT]);
  if (d == 0)
    return;
  fixed_t sx = (fixed_t)(((int64_t)dy * -(int64_t)l->dy - (int64_t)dx * l->dx) / d);
  fixed_t sy = (fixed_t)(((int64_t)dy * l->dx - (int64_t)dx * l->dy) / d);
  Add_Scroller(sc_side, sx, sy, control, l->sidenum[0], accel);
}

void P_SpawnScrollers(void)
{
  for (int i = 0; i < numlines; i++) {
    line_t *l = &lines[i];
    fixed_t dx = l->dx >> SCROLL_SHIFT;
    fixed_t dy = l->dy >> SCROLL_SHIFT;
    int control = -1, accel = 0;
    int special = l->special;

    // Displacement and accelerative scrollers follow the height changes
    // of the sector in front of their line.
    if ((special >= 245 && special <= 249) || (special >= 214 && special <= 218)) {
      accel = special <= 218;
      special += accel ? 250 - 214 : 250 - 245;
      if (!l->frontsector)
        continue;
      control = (int)(l->frontsector - sectors);
    }

    switch (special) {
    case 250:
      for (int s = -1; (s = P_FindSectorFromLineTag(l, s)) >= 0;)
        Add_Scroller(sc_ceiling, -dx, dy, control, s, accel);
      break;
    case 251:
    case 253:
      for (int s = -1; (s = P_FindSectorFromLineTag(l, s)) >= 0;)
        Add_Scroller(sc_floor, -dx, dy, control, s, accel);
      if (special == 251)
        break;
      [[fallthrough]];
    case 252:
      for (int s = -1; (s = P_FindSectorFromLineTag(l, s)) >= 0;)
        Add_Scroller(sc_carry, FixedMul(dx, CARRYFACTOR), FixedMul(dy, CARRYFACTOR), control, s, accel);
      break;
    case 254:
      for (int s = -1; (s = P_FindLineFromLineTag(l, s)) >= 0;)
        if (s != i)
          Add_WallScroller(dx, dy, &lines[s], control, accel);
      break;
    case 255:
      if (l->sidenum[0] >= 0) {
        const side_t *side = &sides[l->sidenum[0]];
        Add_Scroller(sc_side, -side->textureoffset, side->rowoffset, -1, l->sidenum[0], accel);
      }
      break;
    case 48:
      if (l->sidenum[0] >= 0)
        Add_Scroller(sc_side, FRACUNIT, 0, -1, l->sidenum[0], accel);
      break;
    case 85:
      if (l->sidenum[0] >= 0)
        Add_Scroller(sc_side, -FRACUNIT, 0, -1, l->sidenum[0], accel);
      break;
    }
  }
}

// Friction

void P_SpawnFriction(void)
{
  for (int s = 0; s < numsectors; s++) {
    sectors[s].friction = ORIG_FRICTION;
    sectors[s].movefactor = ORIG_FRICTION_FACTOR;
  }

  for (int i = 0; i < numlines; i++) {
    line_t *l = &lines[i];
    if (l->special != 223)
      continue;
    // The longer the line, the slipperier the floor: a larger friction
    // keeps more of the speed each tic.
    int length = P_AproxDistance(l->dx, l->dy) >> FRACBITS;
    int friction = (0x1EB8 * length) / 0x80 + 0xD000;
    int movefactor;
    if (friction > ORIG_FRICTION)
      movefactor = ((0x10092 - friction) * 0x70) / 0x158;
    else
      movefactor = ((friction - 0xDB34) * 0xA) / 0x80;

    if (demo_version >= 203) {
      if (friction > FRACUNIT)
        friction = FRACUNIT;
      if (friction < 0)
        friction = 0;
      if (movefactor < 32)
        movefactor = 32;
    }

    for (int s = -1; (s = P_FindSectorFromLineTag(l, s)) >= 0;) {
      sectors[s].friction = friction;
      sectors[s].movefactor = movefactor;
    }
  }
}

// Pushers (PIT_PushThing, the push of one point on one object, is
// p_pushthing's)

// Cell number of a map coordinate, clamped to the blockmap.
static int push_cell(int64_t coord, fixed_t origin, int cells)
{
  int64_t c = (coord - origin) >> MAPBLOCKSHIFT;
  if (c < 0)
    return 0;
  if (c >= cells)
    return cells - 1;
  return (int)c;
}

static void push_point(pusher_t *p)
{
  if (!p->source || bmapwidth <= 0 || bmapheight <= 0)
    return;
  tmpusher = p;
  int64_t r = p->radius;
  tmbbox[BOXTOP]    = (fixed_t)std::min<int64_t>((int64_t)p->y + r, INT32_MAX);
  tmbbox[BOXBOTTOM] = (fixed_t)std::max<int64_t>((int64_t)p->y - r, INT32_MIN);
  tmbbox[BOXRIGHT]  = (fixed_t)std::min<int64_t>((int64_t)p->x + r, INT32_MAX);
  tmbbox[BOXLEFT]   = (fixed_t)std::max<int64_t>((int64_t)p->x - r, INT32_MIN);

  int xl = push_cell((int64_t)tmbbox[BOXLEFT] - MAXRADIUS, bmaporgx, bmapwidth);
  int xh = push_cell((int64_t)tmbbox[BOXRIGHT] + MAXRADIUS, bmaporgx, bmapwidth);
  int yl = push_cell((int64_t)tmbbox[BOXBOTTOM] - MAXRADIUS, bmaporgy, bmapheight);
  int yh = push_cell((int64_t)tmbbox[BOXTOP] + MAXRADIUS, bmaporgy, bmapheight);
  for (int bx = xl; bx <= xh; bx++)
    for (int by = yl; by <= yh; by++)
      P_BlockThingsIterator(bx, by, PIT_PushThing);
}

void T_Pusher(pusher_t *p)
{
  if (!allow_pushers || p->affectee < 0 || p->affectee >= numsectors)
    return;
  sector_t *sec = &sectors[p->affectee];
  if (!(sec->special & PUSH_MASK))
    return;

  if (p->type == p_push) {
    push_point(p);
    return;
  }

  boolean deep = sec->heightsec >= 0 && sec->heightsec < numsectors;
  fixed_t ht = deep ? sectors[sec->heightsec].floorheight : 0;

  for (msecnode_t *node = sec->touching_thinglist; node; node = node->m_snext) {
    mobj_t *thing = node->m_thing;
    if (!thing || !thing->player || (thing->flags & (MF_NOGRAVITY | MF_NOCLIP)))
      continue;
    int xspeed = p->x_mag, yspeed = p->y_mag;
    if (p->type == p_wind) {
      // Full force in the air, half on the ground, none under water.
      if (!deep) {
        if (thing->z <= thing->floorz)
          xspeed >>= 1, yspeed >>= 1;
      } else if (thing->z <= ht) {
        if (thing->player->viewz < ht)
          xspeed = yspeed = 0;
        else
          xspeed >>= 1, yspeed >>= 1;
      }
    } else {
      // A current moves only what is down in it.
      if (thing->z > (deep ? ht : sec->floorheight))
        xspeed = yspeed = 0;
    }
    thing->momx += xspeed * (1 << (FRACBITS - PUSH_FACTOR));
    thing->momy += yspeed * (1 << (FRACBITS - PUSH_FACTOR));
  }
}

void Add_Pusher(int type, int x_mag, int y_mag, mobj_t *source, int affectee)
{
  pusher_t *p = (pusher_t *)Z_Malloc(sizeof *p, PU_LEVSPEC, NULL);
  memset(p, 0, sizeof *p);
  p->thinker.function = (think_t)T_Pusher;
  P_SetTarget(&p->source, source);
  p->type = (pushertype_e)type;
  p->x_mag = x_mag >> FRACBITS;
  p->y_mag = y_mag >> FRACBITS;
  p->magnitude = P_AproxDistance(p->x_mag, p->y_mag);
  if (source) {
    // Twice the magnitude in map units; held within the fixed-point range
    // for the longest lines a map can have.
    int64_t radius = (int64_t)p->magnitude << (FRACBITS + 1);
    p->radius = (fixed_t)std::min<int64_t>(radius, INT32_MAX);
    p->x = source->x;
    p->y = source->y;
  }
  p->affectee = affectee;
  P_AddThinker(&p->thinker);
}

mobj_t *P_GetPushThing(int secnum)
{
  if (secnum < 0 || secnum >= numsectors)
    return NULL;
  for (mobj_t *thing = sectors[secnum].thinglist; thing; thing = thing->snext)
    if (thing->type == MT_PUSH || thing->type == MT_PULL)
      return thing;
  return NULL;
}

void P_SpawnPushers(void)
{
  for (int i = 0; i < numlines; i++) {
    line_t *l = &lines[i];
    switch (l->special) {
    case 224:
      for (int s = -1; (s = P_FindSectorFromLineTag(l, s)) >= 0;)
        Add_Pusher(p_wind, l->dx, l->dy, NULL, s);
      break;
    case 225:
      for (int s = -1; (s = P_FindSectorFromLineTag(l, s)) >= 0;)
        Add_Pusher(p_current, l->dx, l->dy, NULL, s);
      break;
    case 226:
      for (int s = -1; (s = P_FindSectorFromLineTag(l, s)) >= 0;) {
        mobj_t *thing = P_GetPushThing(s);
        if (thing)
          Add_Pusher(p_push, l->dx, l->dy, thing, s);
      }
      break;
    }
  }
}
