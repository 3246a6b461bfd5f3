// Sprites: their definitions from the sprite lumps, the frame's lists of
// visible sprites, and the masked pass that draws them back to front with
// the masked middle textures and the weapon. Projection (r_project), the
// weapon overlays (r_psprite) and the sort (r_sprsort) are units of their
// own.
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
#include <p_feature.h>
#include <r_defs.h>
#include <r_state.h>
#include <r_main.h>
#include <r_bsp.h>
#include <r_data.h>
#include <r_draw.h>
#include <r_segs.h>
#include <r_things.h>

// Builds the sprite table once at start-up, then each frame turns the visible sprites into clipped
// columns. R_InitSprites must run before any drawing, and R_ClearSprites empties the list before a
// new frame's sprites are added. R_DrawMasked then sorts that list, and R_DrawSprite works out
// clips per screen column. These reach R_DrawVisSprite and R_DrawMaskedColumn through the shared
// globals below, not through parameters.
spritedef_t *sprites;
int numsprites;

// Both clips are exclusive and indexed by screen column: a column may draw only the rows strictly
// between mceilingclip[x] and mfloorclip[x].
int16_t *mfloorclip;
int16_t *mceilingclip;
fixed_t spryscale;
fixed_t sprtopscreen;

int16_t negonearray[MAX_SCREENWIDTH];

const lighttable_t *const *spritelights;

static spriteframe_t sprtemp[MAXSPRITEFRAMES];
static int maxframe;
static const char *spritename;

vissprite_t *vissprites, **vissprite_ptrs;
size_t num_vissprite, num_vissprite_alloc, num_vissprite_ptrs;

//
// Sprite definitions
//

static void R_InstallSpriteLump(int lump, unsigned frame, unsigned rotation, boolean flipped)
{
  // Both numbers are unsigned, so a character below 'A' or '0' wraps to a huge value and fails
  // this one test too: '@' - 'A' gives 4294967295.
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
    // Only empty slots are filled, so the first lump installed for a view keeps it. After this
    // loop all eight are taken, and no later lump can change the frame.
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
  // The sum can be negative; the cast before the modulo keeps the index in 0 .. n-1. TROO gives 84
  // + 316 + 158 - 492 = 66.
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
  // One array holds two things: index is the head of a bucket's chain, while next belongs to the
  // lump with that number and links it to the following one.
  hashent_t *hash = (hashent_t *)Z_Malloc(sizeof(*hash) * n, PU_STATIC, NULL);
  for (unsigned i = 0; i < n; i++)
    hash[i].index = -1;
  for (unsigned i = 0; i < n; i++) {
    unsigned j = SpriteNameHash(lumpinfo[i + firstspritelump].name, n);
    // Each lump goes in at the head, so a chain runs from the last lump to the first. As
    // installing fills only empty slots, a later lump wins over an earlier one for the same frame
    // and view.
    hash[i].next = hash[j].index;
    hash[j].index = i;
  }

  for (int i = 0; i < numsprites; i++) {
    spritename = namelist[i];
    int j = hash[SpriteNameHash(spritename, n)].index;
    if (j < 0)
      continue;

    // Setting every byte to 0xff makes rotate and each lump read as -1, the mark for not
    // installed.
    memset(sprtemp, -1, sizeof sprtemp);
    maxframe = -1;
    do {
      const lumpinfo_t *lump = &lumpinfo[j + firstspritelump];
      // Different names can share a bucket, so the four characters are compared again.
      if (!strncmp(lump->name, spritename, 4)) {
        R_InstallSpriteLump(j + firstspritelump, (unsigned)(lump->name[4] - 'A'),
                            (unsigned)(lump->name[5] - '0'), false);
        // A second frame and rotation pair reuses the picture mirrored: TROOA2A8 serves view 2 as
        // it is and view 8 flipped.
        if (lump->name[6])
          R_InstallSpriteLump(j + firstspritelump, (unsigned)(lump->name[6] - 'A'),
                              (unsigned)(lump->name[7] - '0'), true);
      }
    } while ((j = hash[j].next) >= 0);

    // The increment turns the highest frame index into a count; -1, when no lump matched, becomes
    // 0 and skips the block.
    if ((sprites[i].numframes = ++maxframe)) {
      for (int frame = 0; frame < maxframe; frame++) {
        // A frame with rotate 0 needs no check, since installing it filled all eight views.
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

//
// Drawing
//

void R_DrawMaskedColumn(const byte *column)
{
  const fixed_t basetexturemid = dc_texturemid;
  dc_texheight = 0;   // masked columns never wrap

  // A post is its top row, its length, a pad byte, the pixels and another pad byte, hence length +
  // 4 to the next one and pixels at offset 3.
  for (const byte *post = column; *post != POST_END; post += post[1] + 4) {
    // The products are taken in 64 bits, since a large scale times a row can exceed 32.
    int64_t topscreen = sprtopscreen + (int64_t)spryscale * post[0];
    int64_t bottomscreen = topscreen + (int64_t)spryscale * post[1];
    // The top rounds up and the bottom stops just short of its edge, so touching posts never share
    // a row: an edge at 20.0 ends one post at row 19 and starts the next at row 20.
    dc_yl = (int)((topscreen + FRACUNIT - 1) >> FRACBITS);
    dc_yh = (int)((bottomscreen - 1) >> FRACBITS);
    if (dc_yh >= mfloorclip[dc_x])
      dc_yh = mfloorclip[dc_x] - 1;
    if (dc_yl <= mceilingclip[dc_x])
      dc_yl = mceilingclip[dc_x] + 1;
    if (dc_yl <= dc_yh && dc_yh < viewheight) {
      dc_source = post + 3;
      // dc_source starts at the post's first pixel, not the picture's, so the texture origin moves
      // by the same number of rows. The saved value is the base for every post and is put back at
      // the end for the next column.
      dc_texturemid = basetexturemid - (post[0] << FRACBITS);
      colfunc();
    }
  }
  dc_texturemid = basetexturemid;
}

void R_DrawVisSprite(const vissprite_t *vis)
{
  const byte *patch = (const byte *)W_CacheLumpNum(vis->patch + firstspritelump, PU_CACHE);
  const patch_t *pic = (const patch_t *)patch;

  dc_colormap = vis->colormap;
  if (!dc_colormap) {
    colfunc = R_DrawFuzzColumn;
  } else if (vis->mobjflags & MF_TRANSLATION) {
    colfunc = R_DrawTranslatedColumn;
    // Translation values start at 1 in this branch and each table has 256 bytes, so value 1 gives
    // 256 - 256 = 0, the first table.
    dc_translation = translationtables - 256 + ((vis->mobjflags & MF_TRANSLATION) >> (MF_TRANSSHIFT - 8));
  } else if (vis->mobjflags & MF_TRANSLUCENT && general_translucency) {
    colfunc = R_DrawTLColumn;
    tranmap = main_tranmap;
  } else {
    colfunc = R_DrawColumn;
  }

  // The sign of xiscale only sets the direction across the picture; the step down a column needs
  // its size.
  dc_iscale = abs(vis->xiscale);
  dc_texturemid = vis->texturemid;
  fixed_t frac = vis->startfrac;
  spryscale = vis->scale;
  // Screen position of the picture's row 0: with the centre at 100, a texturemid of 40 and a scale
  // of 0.5 it is 80.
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
    // Column offsets follow the 8-byte header, 4 bytes each, counted from the start of the patch;
    // column 3's is at byte 20. The copy avoids relying on alignment.
    memcpy(&ofs, patch + 8 + 4 * texturecolumn, 4);
    R_DrawMaskedColumn(patch + ofs);
  }
  colfunc = R_DrawColumn;
}

const lighttable_t *const *R_SpriteLights(int lightnum)
{
  if (lightnum < 0)
    return scalelight[0];
  if (lightnum >= LIGHTLEVELS)
    return scalelight[LIGHTLEVELS - 1];
  return scalelight[lightnum];
}

static void R_DrawSprite(vissprite_t *spr)
{
  int16_t clipbot[MAX_SCREENWIDTH];
  int16_t cliptop[MAX_SCREENWIDTH];

  // -2 marks a column with no clip yet; -1 cannot serve, as it is a real top clip that leaves row
  // 0 open. Only x1 .. x2 are set, so nothing outside them may be read.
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
    // A larger scale is nearer. The wall is behind if even its larger end is below the sprite's
    // scale; if only its smaller end is, the side test decides. For a sprite at 1.0, a wall from
    // 1.5 to 2.0 is in front at once, while one from 0.5 to 2.0 needs the test.
    if (scale < spr->scale ||
        (lowscale < spr->scale && !R_PointOnSegSide(spr->gx, spr->gy, ds->curline))) {
      if (ds->maskedtexturecol)
        R_RenderMaskedSegRange(ds, r1, r2);
      continue;
    }
    int silhouette = ds->silhouette;
    // A sprite wholly above the bottom silhouette, or wholly below the top one, is not clipped by
    // it.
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
    // The order matters: mh becomes relative to the eye before it is scaled, and h becomes a row
    // only once known not to be negative. The test of mh against 0 below relies on that relative
    // value.
    if ((mh = hs->floorheight) > spr->gz &&
        (h = R_WrapSub(centeryfrac, FixedMul(mh = R_WrapSub(mh, viewz), spr->scale))) >= 0 &&
        (h >>= FRACBITS) < viewheight) {
      if (mh <= 0 || (phs != -1 && viewz > sectors[phs].floorheight)) {
        // The tighter clip wins: a smaller row for the bottom, a larger one for the top.
        for (int x = spr->x1; x <= spr->x2; x++)
          if (clipbot[x] == -2 || h < clipbot[x])
            clipbot[x] = (int16_t)h;
      } else if (R_FakeFloorsFromAnySector() || (phs != -1 && viewz <= sectors[phs].floorheight)) {
        for (int x = spr->x1; x <= spr->x2; x++)
          if (cliptop[x] == -2 || h > cliptop[x])
            cliptop[x] = (int16_t)h;
      }
    }
    if ((mh = hs->ceilingheight) < spr->gzt &&
        (h = R_WrapSub(centeryfrac, FixedMul(R_WrapSub(mh, viewz), spr->scale))) >= 0 &&
        (h >>= FRACBITS) < viewheight) {
      // An eye at or above its own sector's height ceiling loses the sprite's part below the row;
      // otherwise the part above it is hidden.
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

  // Columns still unclipped get the whole view, rows 0 .. viewheight - 1.
  for (int x = spr->x1; x <= spr->x2; x++) {
    if (clipbot[x] == -2)
      clipbot[x] = (int16_t)viewheight;
    if (cliptop[x] == -2)
      cliptop[x] = -1;
  }
  // These point into this call's own arrays, so they hold only until it returns; a later masked
  // draw has to set its own.
  mfloorclip = clipbot;
  mceilingclip = cliptop;
  R_DrawVisSprite(spr);
}

void R_DrawMasked(void)
{
  R_SortVisSprites();
  // The sort puts the largest scale first, so walking from the end draws far sprites before near
  // ones.
  for (size_t i = num_vissprite; i--;)
    R_DrawSprite(vissprite_ptrs[i]);
  // Draws the masked textures that no sprite caused to be drawn earlier. The weapon comes last
  // because it covers everything in the view.
  for (size_t i = ds_p - drawsegs; i--;)
    if (drawsegs[i].maskedtexturecol)
      R_RenderMaskedSegRange(&drawsegs[i], drawsegs[i].x1, drawsegs[i].x2);
  R_DrawPlayerSprites();
}
