// Sprites: their definitions from the sprite lumps, the objects projected
// each frame, and the masked pass that draws them back to front with the
// masked middle textures and the weapon.
//
// Visible sprites are kept in a growing array and sorted by scale with a
// merge sort, since the BSP order leaves them nearly sorted already.
#include <stdlib.h>
#include <string.h>

#include <vorntype.h>
#include <vornstat.h>
#include <vornchecks.h>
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

spritedef_t *sprites;
int numsprites;

int16_t *mfloorclip;
int16_t *mceilingclip;
fixed_t spryscale;
fixed_t sprtopscreen;

int16_t negonearray[MAX_SCREENWIDTH];

// Objects nearer to the view plane than this are not drawn.
#define MINZ (FRACUNIT * 4)

static const lighttable_t *const *spritelights;

static spriteframe_t sprtemp[MAXSPRITEFRAMES];
static int maxframe;
static const char *spritename;

static vissprite_t *vissprites, **vissprite_ptrs;
static size_t num_vissprite, num_vissprite_alloc, num_vissprite_ptrs;

//
// Sprite definitions
//

static void R_InstallSpriteLump(int lump, unsigned frame, unsigned rotation, boolean flipped)
{
  if (frame >= MAXSPRITEFRAMES || rotation > 8)
    I_Error("R_InstallSpriteLump: Bad frame characters in lump %i", lump);

  // Frames keep sprite lumps in 16 bits, relative to the first one.
  if (lump - firstspritelump > INT16_MAX)
    I_Error("R_InstallSpriteLump: sprite lump %i is beyond the %d a frame can name",
            lump, INT16_MAX);
  if ((int)frame > maxframe)
    maxframe = frame;

  spriteframe_t *f = &sprtemp[frame];
  if (rotation == 0) {
    for (int r = 0; r < 8; r++)
      if (f->lump[r] == -1) {
        f->lump[r] = (int16_t)(lump - firstspritelump);
        f->flip[r] = (byte)flipped;
        f->rotate = 0;
      }
    return;
  }
  if (f->lump[--rotation] == -1) {
    f->lump[rotation] = (int16_t)(lump - firstspritelump);
    f->flip[rotation] = (byte)flipped;
    f->rotate = 1;
  }
}

static unsigned SpriteNameHash(const char *s, unsigned n)
{
  return (unsigned)((byte)s[0] + 4 * (byte)s[3] + 2 * (byte)s[2] - 6 * (byte)s[1]) % n;
}

static void R_InitSpriteDefs(const char *const *namelist)
{
  const unsigned n = numspritelumps;
  if (!n || !namelist)
    return;

  for (numsprites = 0; namelist[numsprites]; numsprites++)
    ;
  // Calloc: a name without lumps reads as 0 frames.
  sprites = (spritedef_t *)Z_Calloc(numsprites, sizeof(*sprites), PU_STATIC, NULL);

  struct hashent_t { int index, next; };
  hashent_t *hash = (hashent_t *)Z_Malloc(sizeof(*hash) * n, PU_STATIC, NULL);
  for (unsigned i = 0; i < n; i++)
    hash[i].index = -1;
  for (unsigned i = 0; i < n; i++) {
    unsigned j = SpriteNameHash(lumpinfo[i + firstspritelump].name, n);
    hash[i].next = hash[j].index;
    hash[j].index = i;
  }

  for (int i = 0; i < numsprites; i++) {
    spritename = namelist[i];
    int j = hash[SpriteNameHash(spritename, n)].index;
    if (j < 0)
      continue;

    memset(sprtemp, -1, sizeof sprtemp);
    maxframe = -1;
    do {
      const lumpinfo_t *lump = &lumpinfo[j + firstspritelump];
      if (!strncmp(lump->name, spritename, 4)) {
        R_InstallSpriteLump(j + firstspritelump, (unsigned)(lump->name[4] - 'A'),
                            (unsigned)(lump->name[5] - '0'), false);
        if (lump->name[6])
          R_InstallSpriteLump(j + firstspritelump, (unsigned)(lump->name[6] - 'A'),
                              (unsigned)(lump->name[7] - '0'), true);
      }
    } while ((j = hash[j].next) >= 0);

    if ((sprites[i].numframes = ++maxframe)) {
      for (int frame = 0; frame < maxframe; frame++) {
        switch (sprtemp[frame].rotate) {
        case -1:
          I_Error("R_InitSprites: No patches found for %.8s frame %c", spritename, frame + 'A');
        case 1:
          for (int r = 0; r < 8; r++)
            if (sprtemp[frame].lump[r] == -1)
              I_Error("R_InitSprites: Sprite %.8s frame %c is missing rotations",
                      spritename, frame + 'A');
          break;
        }
      }
      sprites[i].spriteframes =
          (spriteframe_t *)Z_Malloc(maxframe * sizeof(spriteframe_t), PU_STATIC, NULL);
      memcpy(sprites[i].spriteframes, sprtemp, maxframe * sizeof(spriteframe_t));
    }
  }
  Z_Free(hash);
}

void R_InitSprites(const char *const *namelist)
{
  for (int i = 0; i < MAX_SCREENWIDTH; i++)
    negonearray[i] = -1;
  // The sprite lists grow in the zone heap; start them anew with it.
  vissprites = NULL;
  vissprite_ptrs = NULL;
  num_vissprite = num_vissprite_alloc = num_vissprite_ptrs = 0;
  R_InitSpriteDefs(namelist);
}

void R_ClearSprites(void)
{
  num_vissprite = 0;
}

static vissprite_t *R_NewVisSprite(void)
{
  if (num_vissprite >= num_vissprite_alloc) {
    num_vissprite_alloc = num_vissprite_alloc ? num_vissprite_alloc * 2 : 128;
    vissprites = (vissprite_t *)Z_Realloc(vissprites, num_vissprite_alloc * sizeof(*vissprites),
                                          PU_STATIC, 0);
  }
  return vissprites + num_vissprite++;
}

//
// Drawing
//

void R_DrawMaskedColumn(const byte *column)
{
  const fixed_t basetexturemid = dc_texturemid;
  dc_texheight = 0;   // masked columns never wrap

  for (const byte *post = column; *post != POST_END; post += post[1] + 4) {
    int64_t topscreen = sprtopscreen + (int64_t)spryscale * post[0];
    int64_t bottomscreen = topscreen + (int64_t)spryscale * post[1];
    dc_yl = (int)((topscreen + FRACUNIT - 1) >> FRACBITS);
    dc_yh = (int)((bottomscreen - 1) >> FRACBITS);
    if (dc_yh >= mfloorclip[dc_x])
      dc_yh = mfloorclip[dc_x] - 1;
    if (dc_yl <= mceilingclip[dc_x])
      dc_yl = mceilingclip[dc_x] + 1;
    if (dc_yl <= dc_yh && dc_yh < viewheight) {
      dc_source = post + 3;
      dc_texturemid = basetexturemid - (post[0] << FRACBITS);
      colfunc();
    }
  }
  dc_texturemid = basetexturemid;
}

static void R_DrawVisSprite(const vissprite_t *vis)
{
  const byte *patch = (const byte *)W_CacheLumpNum(vis->patch + firstspritelump, PU_CACHE);
  const patch_t *pic = (const patch_t *)patch;

  dc_colormap = vis->colormap;
  if (!dc_colormap) {
    colfunc = R_DrawFuzzColumn;
  } else if (vis->mobjflags & MF_TRANSLATION) {
    colfunc = R_DrawTranslatedColumn;
    dc_translation = translationtables - 256 + ((vis->mobjflags & MF_TRANSLATION) >> (MF_TRANSSHIFT - 8));
  } else if (vis->mobjflags & MF_TRANSLUCENT && general_translucency) {
    colfunc = R_DrawTLColumn;
    tranmap = main_tranmap;
  } else {
    colfunc = R_DrawColumn;
  }

  dc_iscale = abs(vis->xiscale);
  dc_texturemid = vis->texturemid;
  fixed_t frac = vis->startfrac;
  spryscale = vis->scale;
  sprtopscreen = centeryfrac - FixedMul(dc_texturemid, spryscale);

  const int width = pic->width;
  for (dc_x = vis->x1; dc_x <= vis->x2; dc_x++, frac += vis->xiscale) {
    int texturecolumn = frac >> FRACBITS;
    if (frac < 0 || texturecolumn >= width) {
      if (RANGECHECK)
        I_Error("R_DrawSpriteRange: bad texturecolumn");
      continue;
    }
    int32_t ofs;
    memcpy(&ofs, patch + 8 + 4 * texturecolumn, 4);
    R_DrawMaskedColumn(patch + ofs);
  }
  colfunc = R_DrawColumn;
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
      I_Error("R_ProjectSprite: invalid sprite number %i", thing->sprite);
    return;
  }
  const spritedef_t *sprdef = &sprites[thing->sprite];
  if ((thing->frame & FF_FRAMEMASK) >= sprdef->numframes) {
    if (RANGECHECK)
      I_Error("R_ProjectSprite: invalid frame %i for sprite %s", thing->frame & FF_FRAMEMASK,
              sprnames[thing->sprite]);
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

static const lighttable_t *const *SpriteLights(int lightnum)
{
  if (lightnum < 0)
    return scalelight[0];
  if (lightnum >= LIGHTLEVELS)
    return scalelight[LIGHTLEVELS - 1];
  return scalelight[lightnum];
}

void R_AddSprites(sector_t *sec, int lightlevel)
{
  if (sec->validcount == validcount)
    return;
  sec->validcount = validcount;
  spritelights = SpriteLights((lightlevel >> LIGHTSEGSHIFT) + extralight);
  for (mobj_t *thing = sec->thinglist; thing; thing = thing->snext)
    R_ProjectSprite(thing);
}

static void R_DrawPSprite(const pspdef_t *psp)
{
  const state_t *st = psp->state;
  if ((unsigned)st->sprite >= (unsigned)numsprites) {
    if (RANGECHECK)
      I_Error("R_DrawPSprite: invalid sprite number %i", st->sprite);
    return;
  }
  const spritedef_t *sprdef = &sprites[st->sprite];
  if ((st->frame & FF_FRAMEMASK) >= sprdef->numframes) {
    if (RANGECHECK)
      I_Error("R_DrawPSprite: invalid frame %i for sprite %s", (int)(st->frame & FF_FRAMEMASK),
              sprnames[st->sprite]);
    return;
  }
  const spriteframe_t *sprframe = &sprdef->spriteframes[st->frame & FF_FRAMEMASK];
  int lump = sprframe->lump[0];
  boolean flip = sprframe->flip[0];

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
  if (vis->x1 > x1)
    vis->startfrac += vis->xiscale * (vis->x1 - x1);
  vis->patch = lump;

  vis->colormap = R_PSpriteColormap(st->frame, spritelights[MAXLIGHTSCALE - 1]);
  R_DrawVisSprite(vis);
}

static void R_DrawPlayerSprites(void)
{
  static sector_t tempsec;
  int floorlight, ceilinglight;
  R_FakeFlat(viewplayer->mo->subsector->sector, &tempsec, &floorlight, &ceilinglight, false);
  spritelights = SpriteLights(((floorlight + ceilinglight) >> (LIGHTSEGSHIFT + 1)) + extralight);

  mfloorclip = screenheightarray;
  mceilingclip = negonearray;

  const pspdef_t *psp = viewplayer->psprites;
  for (int i = 0; i < NUMPSPRITES; i++, psp++)
    if (psp->state)
      R_DrawPSprite(psp);
}

// Sorts a run by scale, largest first; equal scales keep their order.
static void R_SortVisSpriteRun(vissprite_t **v, vissprite_t **w, size_t n)
{
  if (n < 16) {
    for (size_t i = 1; i < n; i++) {
      vissprite_t *t = v[i];
      size_t j = i;
      for (; j > 0 && v[j - 1]->scale < t->scale; j--)
        v[j] = v[j - 1];
      v[j] = t;
    }
    return;
  }
  size_t n1 = n / 2, n2 = n - n1;
  vissprite_t **v1 = v, **v2 = v + n1, **d = w;
  R_SortVisSpriteRun(v1, w, n1);
  R_SortVisSpriteRun(v2, w, n2);
  while (n1 && n2)
    *d++ = (*v1)->scale > (*v2)->scale ? (n1--, *v1++) : (n2--, *v2++);
  if (n2)
    memcpy(d, v2, n2 * sizeof *v);
  else
    memcpy(d, v1, n1 * sizeof *v);
  memcpy(v, w, n * sizeof *v);
}

void R_SortVisSprites(void)
{
  if (!num_vissprite)
    return;
  if (num_vissprite_ptrs < num_vissprite * 2) {
    Z_Free(vissprite_ptrs);
    num_vissprite_ptrs = num_vissprite_alloc * 2;
    vissprite_ptrs = (vissprite_t **)Z_Malloc(num_vissprite_ptrs * sizeof *vissprite_ptrs,
                                              PU_STATIC, 0);
  }
  for (size_t i = 0; i < num_vissprite; i++)
    vissprite_ptrs[i] = vissprites + i;
  R_SortVisSpriteRun(vissprite_ptrs, vissprite_ptrs + num_vissprite, num_vissprite);
}

static void R_DrawSprite(vissprite_t *spr)
{
  int16_t clipbot[MAX_SCREENWIDTH];
  int16_t cliptop[MAX_SCREENWIDTH];

  for (int x = spr->x1; x <= spr->x2; x++)
    clipbot[x] = cliptop[x] = -2;

  // Walls in front of the sprite clip it; masked textures behind it are
  // drawn first.
  // by index: a frame that stored no wall has no draw segments to step back over
  for (size_t i = ds_p - drawsegs; i--;) {
    drawseg_t *ds = &drawsegs[i];
    if (ds->x1 > spr->x2 || ds->x2 < spr->x1 || (!ds->silhouette && !ds->maskedtexturecol))
      continue;
    int r1 = ds->x1 < spr->x1 ? spr->x1 : ds->x1;
    int r2 = ds->x2 > spr->x2 ? spr->x2 : ds->x2;
    fixed_t lowscale, scale;
    if (ds->scale1 > ds->scale2) {
      lowscale = ds->scale2;
      scale = ds->scale1;
    } else {
      lowscale = ds->scale1;
      scale = ds->scale2;
    }
    if (scale < spr->scale ||
        (lowscale < spr->scale && !R_PointOnSegSide(spr->gx, spr->gy, ds->curline))) {
      if (ds->maskedtexturecol)
        R_RenderMaskedSegRange(ds, r1, r2);
      continue;
    }
    int silhouette = ds->silhouette;
    if (spr->gz >= ds->bsilheight)
      silhouette &= ~SIL_BOTTOM;
    if (spr->gzt <= ds->tsilheight)
      silhouette &= ~SIL_TOP;
    if (silhouette & SIL_BOTTOM)
      for (int x = r1; x <= r2; x++)
        if (clipbot[x] == -2)
          clipbot[x] = ds->sprbottomclip[x];
    if (silhouette & SIL_TOP)
      for (int x = r1; x <= r2; x++)
        if (cliptop[x] == -2)
          cliptop[x] = ds->sprtopclip[x];
  }

  if (spr->heightsec != -1) {
    const int phs = viewplayer->mo->subsector->sector->heightsec;
    const sector_t *hs = &sectors[spr->heightsec];
    fixed_t h, mh;
    if ((mh = hs->floorheight) > spr->gz &&
        (h = R_WrapSub(centeryfrac, FixedMul(mh = R_WrapSub(mh, viewz), spr->scale))) >= 0 &&
        (h >>= FRACBITS) < viewheight) {
      if (mh <= 0 || (phs != -1 && viewz > sectors[phs].floorheight)) {
        for (int x = spr->x1; x <= spr->x2; x++)
          if (clipbot[x] == -2 || h < clipbot[x])
            clipbot[x] = (int16_t)h;
      } else if (phs != -1 && viewz <= sectors[phs].floorheight) {
        for (int x = spr->x1; x <= spr->x2; x++)
          if (cliptop[x] == -2 || h > cliptop[x])
            cliptop[x] = (int16_t)h;
      }
    }
    if ((mh = hs->ceilingheight) < spr->gzt &&
        (h = R_WrapSub(centeryfrac, FixedMul(R_WrapSub(mh, viewz), spr->scale))) >= 0 &&
        (h >>= FRACBITS) < viewheight) {
      if (phs != -1 && viewz >= sectors[phs].ceilingheight) {
        for (int x = spr->x1; x <= spr->x2; x++)
          if (clipbot[x] == -2 || h < clipbot[x])
            clipbot[x] = (int16_t)h;
      } else {
        for (int x = spr->x1; x <= spr->x2; x++)
          if (cliptop[x] == -2 || h > cliptop[x])
            cliptop[x] = (int16_t)h;
      }
    }
  }

  for (int x = spr->x1; x <= spr->x2; x++) {
    if (clipbot[x] == -2)
      clipbot[x] = (int16_t)viewheight;
    if (cliptop[x] == -2)
      cliptop[x] = -1;
  }
  mfloorclip = clipbot;
  mceilingclip = cliptop;
  R_DrawVisSprite(spr);
}

void R_DrawMasked(void)
{
  R_SortVisSprites();
  for (size_t i = num_vissprite; i--;)
    R_DrawSprite(vissprite_ptrs[i]);
  for (size_t i = ds_p - drawsegs; i--;)
    if (drawsegs[i].maskedtexturecol)
      R_RenderMaskedSegRange(&drawsegs[i], drawsegs[i].x1, drawsegs[i].x2);
  R_DrawPlayerSprites();
}
