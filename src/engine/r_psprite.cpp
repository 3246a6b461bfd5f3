// The weapon overlays: each overlay with a state projected from its screen
// position and drawn over the view, lit by the view player's sector (the
// average of its floor and ceiling lights, or its own level where
// R_SpritesTakeSectorLight says so).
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

// R_DrawPlayerSprites picks one light table and opens the clip limits, then hands each overlay
// that has a state to R_DrawPSprite. That order matters, because spritelights, mfloorclip and
// mceilingclip are globals that have to be set before an overlay is drawn. R_DrawPSprite fills a
// vissprite on its own stack, so overlays take no entry in the shared sprite list.
static void R_DrawPSprite(const pspdef_t *psp)
{
  const state_t *st = psp->state;
  if ((unsigned)st->sprite >= (unsigned)numsprites) {
    if (RANGECHECK)
      R_BadWeaponSprite(st->sprite);
    return;
  }
  const spritedef_t *sprdef = &sprites[st->sprite];
  if ((st->frame & FF_FRAMEMASK) >= sprdef->numframes) {
    if (RANGECHECK)
      R_BadWeaponFrame(st->sprite, st->frame);
    return;
  }
  const spriteframe_t *sprframe = &sprdef->spriteframes[st->frame & FF_FRAMEMASK];
  int lump = sprframe->lump[0];
  boolean flip = sprframe->flip[0];

  // sx counts on a 320-wide screen whose middle is 160: with sx at 160 and no sprite offset, tx is
  // 0 and the left edge lands on centerxfrac.
  fixed_t tx = psp->sx - 160 * FRACUNIT - spriteoffset[lump];
  int x1 = (centerxfrac + FixedMul(tx, pspritescale)) >> FRACBITS;
  if (x1 > viewwidth)
    return;
  tx += spritewidth[lump];
  int x2 = ((centerxfrac + FixedMul(tx, pspritescale)) >> FRACBITS) - 1;
  if (x2 < 0)
    return;

  vissprite_t avis, *vis = &avis;
  vis->mobjflags = 0;
  vis->texturemid = 100 * FRACUNIT - (psp->sy - spritetopoffset[lump]);
  vis->x1 = x1 < 0 ? 0 : x1;
  vis->x2 = x2 >= viewwidth ? viewwidth - 1 : x2;
  vis->scale = pspritescale;
  if (flip) {
    vis->xiscale = -pspriteiscale;
    vis->startfrac = spritewidth[lump] - 1;
  } else {
    vis->xiscale = pspriteiscale;
    vis->startfrac = 0;
  }
  // Skips the columns hidden past the left edge: an x1 of -5 moves startfrac on by five steps,
  // backwards when flipped.
  if (vis->x1 > x1)
    vis->startfrac += vis->xiscale * (vis->x1 - x1);
  vis->patch = lump;

  vis->colormap = R_PSpriteColormap(st->frame, spritelights[MAXLIGHTSCALE - 1]);
  R_DrawVisSprite(vis);
}

void R_DrawPlayerSprites(void)
{
  sector_t *sec = viewplayer->mo->subsector->sector;
  int lightlevel;
  if (R_SpritesTakeSectorLight()) {
    lightlevel = sec->lightlevel;
  } else {
    static sector_t tempsec;
    int floorlight, ceilinglight;
    R_FakeFlat(sec, &tempsec, &floorlight, &ceilinglight, false);
    lightlevel = (floorlight + ceilinglight) >> 1;
  }
  spritelights = R_SpriteLights((lightlevel >> LIGHTSEGSHIFT) + extralight);

  // These limits leave the columns fully open, so walls do not cut the overlays.
  mfloorclip = screenheightarray;
  mceilingclip = negonearray;

  const pspdef_t *psp = viewplayer->psprites;
  for (int i = 0; i < NUMPSPRITES; i++, psp++)
    if (psp->state)
      R_DrawPSprite(psp);
}
