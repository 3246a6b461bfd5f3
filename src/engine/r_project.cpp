// Projection of the map objects of a sector into visible-sprite records:
// placement on the screen, the picture by rotation, the clip against fake
// floors and ceilings, and the colour map by distance and light.
#include <stdlib.h>
#include <string.h>

#include <vorntype.h>
#include <vornstat.h>
#include <vornchecks.h>
#include <p_feature.h>
#include <r_spritecheck.h>
#include <i_system.h>
#include <z_zone.h>
#include <w_wad.h>
#include <info.h>
#include <d_player.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <r_defs.h>
#include <r_state.h>
#include <r_main.h>
#include <r_bsp.h>
#include <r_data.h>
#include <r_draw.h>
#include <r_segs.h>
#include <r_things.h>

// Objects nearer to the view plane than this are not drawn.
#define MINZ (FRACUNIT * 4)

static vissprite_t *R_NewVisSprite(void)
{
  if (num_vissprite >= num_vissprite_alloc) {
    num_vissprite_alloc = num_vissprite_alloc ? num_vissprite_alloc * 2 : 128;
    vissprites = (vissprite_t *)Z_Realloc(vissprites, num_vissprite_alloc * sizeof(*vissprites),
                                          PU_STATIC, 0);
  }
  return vissprites + num_vissprite++;
}

static void R_ProjectSprite(mobj_t *thing)
{
  fixed_t tr_x = R_WrapSub(thing->x, viewx);
  fixed_t tr_y = R_WrapSub(thing->y, viewy);
  fixed_t tz = R_WrapAdd(FixedMul(tr_x, viewcos), FixedMul(tr_y, viewsin));
  if (tz < MINZ)
    return;
  fixed_t xscale = FixedDiv(projection, tz);

  fixed_t tx = R_WrapSub(FixedMul(tr_x, viewsin), FixedMul(tr_y, viewcos));
  if (D_abs(tx) > (fixed_t)((uint32_t)tz << 2))
    return;

  if ((unsigned)thing->sprite >= (unsigned)numsprites) {
    if (RANGECHECK)
      R_BadThingSprite(thing->sprite);
    return;
  }
  const spritedef_t *sprdef = &sprites[thing->sprite];
  if ((thing->frame & FF_FRAMEMASK) >= sprdef->numframes) {
    if (RANGECHECK)
      R_BadThingFrame(thing->sprite, thing->frame);
    return;
  }
  const spriteframe_t *sprframe = &sprdef->spriteframes[thing->frame & FF_FRAMEMASK];

  int lump;
  boolean flip;
  if (sprframe->rotate) {
    angle_t ang = R_PointToAngle(thing->x, thing->y);
    unsigned rot = (ang - thing->angle + (angle_t)(ANG45 / 2) * 9) >> 29;
    lump = sprframe->lump[rot];
    flip = sprframe->flip[rot];
  } else {
    lump = sprframe->lump[0];
    flip = sprframe->flip[0];
  }

  tx = R_WrapSub(tx, spriteoffset[lump]);
  int x1 = (centerxfrac + FixedMul(tx, xscale)) >> FRACBITS;
  if (x1 > viewwidth)
    return;
  tx = R_WrapAdd(tx, spritewidth[lump]);
  int x2 = ((centerxfrac + FixedMul(tx, xscale)) >> FRACBITS) - 1;
  if (x2 < 0)
    return;

  fixed_t gzt = R_WrapAdd(thing->z, spritetopoffset[lump]);
  if (thing->z > R_WrapAdd(viewz, FixedDiv(centeryfrac, xscale)) ||
      gzt < R_WrapSub(viewz, FixedDiv(centeryfrac - viewheight, xscale)))
    return;

  // An object across a fake floor or ceiling from the viewer is not drawn.
  int heightsec = thing->subsector->sector->heightsec;
  if (heightsec != -1) {
    int phs = viewplayer->mo->subsector->sector->heightsec;
    const sector_t *hs = &sectors[heightsec];
    if (phs != -1 && viewz < sectors[phs].floorheight ? thing->z >= hs->floorheight
                                                        : gzt < hs->floorheight)
      return;
    if (phs != -1 && viewz > sectors[phs].ceilingheight
          ? gzt < hs->ceilingheight && viewz >= hs->ceilingheight
          : thing->z >= hs->ceilingheight)
      return;
  }

  vissprite_t *vis = R_NewVisSprite();
  vis->heightsec = heightsec;
  vis->mobjflags = thing->flags;
  vis->scale = xscale;
  vis->gx = thing->x;
  vis->gy = thing->y;
  vis->gz = thing->z;
  vis->gzt = gzt;
  vis->texturemid = R_WrapSub(gzt, viewz);
  vis->x1 = x1 < 0 ? 0 : x1;
  vis->x2 = x2 >= viewwidth ? viewwidth - 1 : x2;
  fixed_t iscale = FixedDiv(FRACUNIT, xscale);
  if (flip) {
    vis->startfrac = spritewidth[lump] - 1;
    vis->xiscale = -iscale;
  } else {
    vis->startfrac = 0;
    vis->xiscale = iscale;
  }
  if (vis->x1 > x1)
    vis->startfrac += vis->xiscale * (vis->x1 - x1);
  vis->patch = lump;

  if (thing->flags & MF_SHADOW) {
    vis->colormap = NULL;
  } else if (fixedcolormap) {
    vis->colormap = fixedcolormap;
  } else if (thing->frame & FF_FULLBRIGHT) {
    vis->colormap = fullcolormap;
  } else {
    unsigned index = xscale >> (LIGHTSCALESHIFT + hires);
    if (index >= MAXLIGHTSCALE)
      index = MAXLIGHTSCALE - 1;
    vis->colormap = spritelights[index];
  }
}

// The things of a sector are lit by lightlevel, the level the caller made
// of the sector's floor and ceiling lights, or by the sector's own level
// where R_SpritesTakeSectorLight says so.
void R_AddSprites(sector_t *sec, int lightlevel)
{
  if (sec->validcount == validcount)
    return;
  sec->validcount = validcount;
  if (R_SpritesTakeSectorLight())
    lightlevel = sec->lightlevel;
  spritelights = R_SpriteLights((lightlevel >> LIGHTSEGSHIFT) + extralight);
  for (mobj_t *thing = sec->thinglist; thing; thing = thing->snext)
    R_ProjectSprite(thing);
}
