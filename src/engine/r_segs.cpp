// Wall segments: the textured walls of each visible seg range, the rows
// they leave to the planes, and the draw segments that clip sprites.
//
// Every per-column quantity (scale, edge rows, texture column) is stepped
// from one column to the next; edge rows are kept in 20.12 fixed point so
// that large scales do not overflow FixedMul.
#include <limits.h>
#include <stdlib.h>
#include <string.h>

#include <vorntype.h>
#include <vorndata.h>
#include <vornstat.h>
#include <vornchecks.h>
#include <i_system.h>
#include <z_zone.h>
#include <w_wad.h>
#include <r_defs.h>
#include <r_state.h>
#include <r_main.h>
#include <r_bsp.h>
#include <r_data.h>
#include <r_draw.h>
#include <r_plane.h>
#include <r_sky.h>
#include <r_things.h>
#include <r_segs.h>

// Turns each visible column range of a seg into wall columns, plane rows and a drawseg record.
// R_StoreWallRange works out scales, texture alignment and edge steps in file-wide statics;
// R_RenderSegLoop then consumes them column by column, narrowing ceilingclip and floorclip, and
// the narrowed clips are copied for the sprites. Middle textures of two-sided lines are not drawn
// at that point: their texture columns are saved, and R_RenderMaskedSegRange draws them later from
// the drawseg. Segs have to arrive nearest first, because a column closed by one wall takes
// nothing from the walls behind it.
drawseg_t *drawsegs;
drawseg_t *ds_p;
unsigned   maxdrawsegs;

fixed_t rw_distance;
angle_t rw_normalangle;
lighttable_t **walllights;

static int     rw_x, rw_stopx;
static angle_t rw_centerangle;
static fixed_t rw_offset;
static fixed_t rw_scale, rw_scalestep;
static fixed_t rw_midtexturemid, rw_toptexturemid, rw_bottomtexturemid;

static boolean segtextured;
static boolean markfloor, markceiling;
static boolean maskedtexture;
static int     toptexture, bottomtexture, midtexture;

// Heights relative to viewz, in 16.16 while R_StoreWallRange compares them and in 20.12 once it
// has shifted them for the edge steps.
static int     worldtop, worldbottom, worldhigh, worldlow;
static fixed_t pixhigh, pixlow, pixhighstep, pixlowstep;
static fixed_t topfrac, topstep, bottomfrac, bottomstep;
// Biased so that it is indexed by screen column, not from 0.
static int16_t *maskedtexturecol;

// Light row for a wall's sector light, darker on horizontal map lines and
// lighter on vertical ones.
static lighttable_t **WallLights(int lightlevel, const seg_t *seg)
{
  int lightnum = (lightlevel >> LIGHTSEGSHIFT) + extralight;
  if (seg->v1->y == seg->v2->y)
    lightnum--;
  else if (seg->v1->x == seg->v2->x)
    lightnum++;
  if (lightnum < 0)
    return scalelight[0];
  if (lightnum >= LIGHTLEVELS)
    return scalelight[LIGHTLEVELS - 1];
  return scalelight[lightnum];
}

// Draws columns x1 to x2 of a stored middle texture. It may be called several times for one
// drawseg with different ranges, since finished columns are marked in the saved column list and
// passed over the next time.
void R_RenderMaskedSegRange(drawseg_t *ds, int x1, int x2)
{
  static sector_t tempsec;

  curline = ds->curline;
  colfunc = R_DrawColumn;
  const int tranlump = curline->linedef->tranlump;
  // A negative tranlump means opaque, 0 the main translucency map, and n above 0 the map in lump n
  // - 1.
  if (tranlump >= 0 && general_translucency) {
    colfunc = R_DrawTLColumn;
    tranmap = tranlump > 0 ? (const byte *)W_CacheLumpNum(tranlump - 1, PU_STATIC) : main_tranmap;
  }

  frontsector = curline->frontsector;
  backsector = curline->backsector;
  const int texnum = texturetranslation[curline->sidedef->midtexture];

  walllights = WallLights(R_FakeFlat(frontsector, &tempsec, NULL, NULL, false)->lightlevel, curline);

  int16_t *cols = ds->maskedtexturecol;
  rw_scalestep = ds->scalestep;
  // The stored scale belongs to ds->x1, so a later start steps it forward: from ds->x1 = 10 to x1
  // = 14 adds four steps.
  spryscale = ds->scale1 + (x1 - ds->x1) * rw_scalestep;
  mfloorclip = ds->sprbottomclip;
  mceilingclip = ds->sprtopclip;

  // Pegged to the bottom, the texture stands on the higher of the two floors; otherwise it hangs
  // from the lower of the two ceilings. Either way dc_texturemid ends up as the height of the
  // texture's top above the view.
  if (curline->linedef->flags & ML_DONTPEGBOTTOM) {
    dc_texturemid = frontsector->floorheight > backsector->floorheight
      ? frontsector->floorheight : backsector->floorheight;
    dc_texturemid = R_WrapSub(R_WrapAdd(dc_texturemid, textureheight[texnum]), viewz);
  } else {
    dc_texturemid = frontsector->ceilingheight < backsector->ceilingheight
      ? frontsector->ceilingheight : backsector->ceilingheight;
    dc_texturemid = R_WrapSub(dc_texturemid, viewz);
  }
  dc_texturemid = R_WrapAdd(dc_texturemid, curline->sidedef->rowoffset);

  if (fixedcolormap)
    dc_colormap = fixedcolormap;

  for (dc_x = x1; dc_x <= x2; dc_x++, spryscale += rw_scalestep) {
    // INT16_MAX marks a column that has already been drawn.
    if (cols[dc_x] == INT16_MAX)
      continue;
    if (!fixedcolormap) {
      unsigned index = spryscale >> (LIGHTSCALESHIFT + hires);
      if (index >= MAXLIGHTSCALE)
        index = MAXLIGHTSCALE - 1;
      dc_colormap = walllights[index];
    }
    // Columns whose screen position would overflow stay pending.
    int64_t t = ((int64_t)centeryfrac << FRACBITS) - (int64_t)dc_texturemid * spryscale;
    // t is the screen row of the texture's top in 32.32. A column wholly above row 0 or below the
    // largest screen is skipped before the narrowing to 16.16, and keeps its saved entry.
    if (t + (int64_t)textureheight[texnum] * spryscale < 0 || t > (int64_t)MAX_SCREENHEIGHT << 32)
      continue;
    sprtopscreen = (fixed_t)(t >> FRACBITS);
    // The texture step is the reciprocal of the scale: a scale of 65536 (1.0) gives 65535, just
    // under one texel per row. A scale of 0 or less takes the largest step instead of dividing.
    dc_iscale = spryscale > 0 ? 0xffffffffu / (unsigned)spryscale : 0xffffffffu;
    // R_GetColumn points at the pixels, while the masked drawer wants the post header that starts
    // 3 bytes before them.
    R_DrawMaskedColumn(R_GetColumn(texnum, cols[dc_x]) - 3);
    cols[dc_x] = INT16_MAX;
  }

  // Only a map cached by number above is released; main_tranmap was not cached here and must keep
  // its tag.
  if (tranlump > 0 && general_translucency)
    Z_ChangeTag((void *)tranmap, PU_CACHE);
  colfunc = R_DrawColumn;
}

#define HEIGHTBITS 12
#define HEIGHTUNIT (1 << HEIGHTBITS)

// Walks the columns from rw_x to rw_stopx. In each one it gives the planes their rows, draws the
// wall parts, and then moves the clips inward. The plane rows have to be recorded first, because
// they are measured against the clips as the nearer walls left them.
static void R_RenderSegLoop(void)
{
  fixed_t texturecolumn = 0;

  for (; rw_x < rw_stopx; rw_x++) {
    // The top edge rounds up and the bottom edge below rounds down, so a wall covers only rows
    // inside its edges: a topfrac of 10.25 (41984) gives row 11, a bottomfrac of 50.75 gives row
    // 50.
    int yl = R_WrapAdd(topfrac, HEIGHTUNIT - 1) >> HEIGHTBITS;
    if (yl < ceilingclip[rw_x] + 1)
      yl = ceilingclip[rw_x] + 1;

    // The ceiling takes the open rows above the wall: with ceilingclip at -1 and yl at 11 that is
    // rows 0 to 10. When no row is left, the plane's column is not written.
    if (markceiling) {
      int top = ceilingclip[rw_x] + 1;
      int bottom = yl - 1;
      if (bottom >= floorclip[rw_x])
        bottom = floorclip[rw_x] - 1;
      if (top <= bottom) {
        ceilingplane->top[rw_x] = (uint16_t)top;
        ceilingplane->bottom[rw_x] = (uint16_t)bottom;
      }
    }

    int yh = bottomfrac >> HEIGHTBITS;
    if (yh >= floorclip[rw_x])
      yh = floorclip[rw_x] - 1;

    if (markfloor) {
      // Starting below both the wall and ceilingclip keeps the floor out of rows already covered
      // from above.
      int top = (yh > ceilingclip[rw_x] ? yh : ceilingclip[rw_x]) + 1;
      int bottom = floorclip[rw_x] - 1;
      if (top <= bottom) {
        floorplane->top[rw_x] = (uint16_t)top;
        floorplane->bottom[rw_x] = (uint16_t)bottom;
      }
    }

    if (segtextured) {
      // a column 90 degrees or more from the wall's normal (a ray along
      // the wall, or far vertices) continues the tangent's period, which
      // leaves every angle inside the table as it is
      angle_t angle = ((rw_centerangle + xtoviewangle[rw_x]) >> ANGLETOFINESHIFT) & (FINEANGLES / 2 - 1);
      // rw_offset is the texture position where the wall's normal through the viewer meets it; the
      // tangent times the distance is how far along the wall this column lies from there.
      texturecolumn = R_WrapSub(rw_offset, FixedMul(finetangent[angle], rw_distance)) >> FRACBITS;
      unsigned index = rw_scale >> (LIGHTSCALESHIFT + hires);
      if (index >= MAXLIGHTSCALE)
        index = MAXLIGHTSCALE - 1;
      dc_colormap = walllights[index];
      dc_x = rw_x;
      // A scale stepped down to 0 would divide by zero.
      dc_iscale = rw_scale > 0 ? 0xffffffffu / (unsigned)rw_scale : 0xffffffffu;
    }

    if (midtexture) {
      dc_yl = yl;
      dc_yh = yh;
      dc_texturemid = rw_midtexturemid;
      dc_source = R_GetColumn(midtexture, texturecolumn);
      dc_texheight = textureheight[midtexture] >> FRACBITS;
      colfunc();
      // Closes the column: for any later wall yl becomes viewheight + 1 and yh becomes -2, so
      // neither wall nor plane finds a row.
      ceilingclip[rw_x] = (int16_t)viewheight;
      floorclip[rw_x] = -1;
    } else {
      if (toptexture) {
        int mid = pixhigh >> HEIGHTBITS;
        pixhigh = R_WrapAdd(pixhigh, pixhighstep);
        if (mid >= floorclip[rw_x])
          mid = floorclip[rw_x] - 1;
        if (mid >= yl) {
          dc_yl = yl;
          dc_yh = mid;
          dc_texturemid = rw_toptexturemid;
          dc_source = R_GetColumn(toptexture, texturecolumn);
          dc_texheight = textureheight[toptexture] >> FRACBITS;
          colfunc();
          ceilingclip[rw_x] = (int16_t)mid;
        } else {
          // The upper wall has no visible row here, but the rows above yl are still used up by the
          // ceiling.
          ceilingclip[rw_x] = (int16_t)(yl - 1);
        }
      } else if (markceiling) {
        ceilingclip[rw_x] = (int16_t)(yl - 1);
      }

      if (bottomtexture) {
        int mid = R_WrapAdd(pixlow, HEIGHTUNIT - 1) >> HEIGHTBITS;
        pixlow = R_WrapAdd(pixlow, pixlowstep);
        // ceilingclip may just have been lowered by the upper texture, so that part has to come
        // first; the lower texture then cannot draw over it.
        if (mid <= ceilingclip[rw_x])
          mid = ceilingclip[rw_x] + 1;
        if (mid <= yh) {
          dc_yl = mid;
          dc_yh = yh;
          dc_texturemid = rw_bottomtexturemid;
          dc_source = R_GetColumn(bottomtexture, texturecolumn);
          dc_texheight = textureheight[bottomtexture] >> FRACBITS;
          colfunc();
          floorclip[rw_x] = (int16_t)mid;
        } else {
          floorclip[rw_x] = (int16_t)(yh + 1);
        }
      } else if (markfloor) {
        floorclip[rw_x] = (int16_t)(yh + 1);
      }

      // Kept for R_RenderMaskedSegRange, which runs after the statics of this seg have been
      // replaced.
      if (maskedtexture)
        maskedtexturecol[rw_x] = (int16_t)texturecolumn;
    }

    rw_scale += rw_scalestep;
    topfrac = R_WrapAdd(topfrac, topstep);
    bottomfrac = R_WrapAdd(bottomfrac, bottomstep);
  }
}

// A texture mid plus the side's row offset, brought inside a texture
// whose height is not a power of two (the wrap path of the drawer needs it
// there; the remainder keeps the dividend's sign).
static fixed_t OffsetTextureMid(fixed_t mid, int texnum)
{
  mid = R_WrapAdd(mid, sidedef->rowoffset);
  fixed_t h = textureheight[texnum];
  // h & (h - 1) is zero only for powers of two: 128 & 127 is 0, but 72 & 71 is 64, so a 72-high
  // texture is reduced and a mid of -80 becomes -8. Testing h first avoids a remainder by zero.
  if (h && (h >> FRACBITS) & ((h >> FRACBITS) - 1))
    mid %= h;
  return mid;
}

// Takes columns start to stop of curline, both inclusive, and fills the next drawseg. It relies on
// curline, frontsector, backsector, rw_angle1 and the current planes having been set for this seg
// beforehand.
void R_StoreWallRange(int start, int stop)
{
  if (ds_p == drawsegs + maxdrawsegs) {
    // The block may move when it grows, so ds_p is rebuilt from its index. Other pointers into the
    // old array do not survive this.
    unsigned pos = ds_p - drawsegs;
    unsigned newmax = maxdrawsegs ? maxdrawsegs * 2 : 128;
    drawsegs = (drawseg_t *)Z_Realloc(drawsegs, newmax * sizeof(*drawsegs), PU_STATIC, 0);
    ds_p = drawsegs + pos;
    maxdrawsegs = newmax;
  }

  // a stop past the view would write past the clip arrays as well
  if (start >= viewwidth || start > stop || stop >= viewwidth) {
    if (RANGECHECK)
      I_Error("Bad R_RenderWallRange: %i to %i", start, stop);
    return;
  }

  sidedef = curline->sidedef;
  linedef = curline->linedef;
  linedef->flags |= ML_MAPPED;

  rw_normalangle = curline->angle + ANG90;
  angle_t offsetangle = rw_normalangle - rw_angle1;
  // Angles are unsigned, so a difference of 350 degrees is folded to 10. Capping at 90 keeps the
  // sine index below in range; there the distance becomes 0.
  if (offsetangle > ANG180)
    offsetangle = 0u - offsetangle;
  if (offsetangle > ANG90)
    offsetangle = ANG90;
  fixed_t hyp = R_PointToDist(curline->v1->x, curline->v1->y);
  // The perpendicular distance to the wall's line, as the sine of the complement: with hyp at 100
  // and an offset of 60 degrees it is about 50.
  rw_distance = FixedMul(hyp, finesine[(ANG90 - offsetangle) >> ANGLETOFINESHIFT]);

  ds_p->x1 = rw_x = start;
  ds_p->x2 = stop;
  ds_p->curline = curline;
  rw_stopx = stop + 1;

  ds_p->scale1 = rw_scale = R_ScaleFromGlobalAngle(viewangle + xtoviewangle[start]);
  // Scale is computed exactly at both ends and stepped evenly between them; a range of one column
  // has no interval to divide by.
  if (stop > start) {
    ds_p->scale2 = R_ScaleFromGlobalAngle(viewangle + xtoviewangle[stop]);
    ds_p->scalestep = rw_scalestep = (ds_p->scale2 - rw_scale) / (stop - start);
  } else {
    ds_p->scale2 = ds_p->scale1;
  }

  worldtop = R_WrapSub(frontsector->ceilingheight, viewz);
  worldbottom = R_WrapSub(frontsector->floorheight, viewz);
  midtexture = toptexture = bottomtexture = maskedtexture = 0;
  ds_p->maskedtexturecol = NULL;

  if (!backsector) {
    midtexture = texturetranslation[sidedef->midtexture];
    markfloor = markceiling = true;
    // A bottom-pegged texture has its last row on the floor, so its top lies one texture height
    // above that; otherwise it starts at the ceiling.
    if (linedef->flags & ML_DONTPEGBOTTOM)
      rw_midtexturemid = R_WrapSub(R_WrapAdd(frontsector->floorheight, textureheight[sidedef->midtexture]), viewz);
    else
      rw_midtexturemid = worldtop;
    rw_midtexturemid = OffsetTextureMid(rw_midtexturemid, sidedef->midtexture);

    // A solid wall hides everything behind it, so it uses the constant clip arrays and needs no
    // openings.
    ds_p->silhouette = SIL_BOTH;
    ds_p->sprtopclip = screenheightarray;
    ds_p->sprbottomclip = negonearray;
    ds_p->bsilheight = INT_MAX;
    ds_p->tsilheight = INT_MIN;
  } else {
    // NULL means that no clip is chosen yet; the code after the column loop copies one where it is
    // needed.
    ds_p->sprtopclip = ds_p->sprbottomclip = NULL;
    ds_p->silhouette = 0;

    if (frontsector->floorheight > backsector->floorheight) {
      ds_p->silhouette = SIL_BOTTOM;
      ds_p->bsilheight = frontsector->floorheight;
    } else if (backsector->floorheight > viewz) {
      ds_p->silhouette = SIL_BOTTOM;
      ds_p->bsilheight = INT_MAX;
    }
    if (frontsector->ceilingheight < backsector->ceilingheight) {
      ds_p->silhouette |= SIL_TOP;
      ds_p->tsilheight = frontsector->ceilingheight;
    } else if (backsector->ceilingheight < viewz) {
      ds_p->silhouette |= SIL_TOP;
      ds_p->tsilheight = INT_MIN;
    }

    // With no gap left between the sectors, the constant clips replace any partial silhouette, and
    // the saving step later finds them already set.
    if (doorclosed || backsector->ceilingheight <= frontsector->floorheight) {
      ds_p->sprbottomclip = negonearray;
      ds_p->bsilheight = INT_MAX;
      ds_p->silhouette |= SIL_BOTTOM;
    }
    if (doorclosed || backsector->floorheight >= frontsector->ceilingheight) {
      ds_p->sprtopclip = screenheightarray;
      ds_p->tsilheight = INT_MIN;
      ds_p->silhouette |= SIL_TOP;
    }

    worldhigh = R_WrapSub(backsector->ceilingheight, viewz);
    worldlow = R_WrapSub(backsector->floorheight, viewz);

    // No upper wall between two skies.
    if (frontsector->ceilingpic == skyflatnum && backsector->ceilingpic == skyflatnum)
      worldtop = worldhigh;

    // When the floor looks the same on both sides it is left unmarked. Its rows then stay open and
    // are gathered with a farther seg, instead of being split at this line.
    markfloor = !(worldlow == worldbottom &&
                  backsector->floorpic == frontsector->floorpic &&
                  backsector->lightlevel == frontsector->lightlevel &&
                  backsector->floor_xoffs == frontsector->floor_xoffs &&
                  backsector->floor_yoffs == frontsector->floor_yoffs &&
                  frontsector->heightsec == -1 &&
                  backsector->floorlightsec == frontsector->floorlightsec);

    markceiling = worldhigh != worldtop ||
                  backsector->ceilingpic != frontsector->ceilingpic ||
                  backsector->lightlevel != frontsector->lightlevel ||
                  backsector->ceiling_xoffs != frontsector->ceiling_xoffs ||
                  backsector->ceiling_yoffs != frontsector->ceiling_yoffs ||
                  (frontsector->heightsec != -1 && frontsector->ceilingpic != skyflatnum) ||
                  backsector->ceilinglightsec != frontsector->ceilinglightsec;

    // Nothing can be seen past a closed opening, so the front planes must be finished here even if
    // they match those behind.
    if (backsector->ceilingheight <= frontsector->floorheight ||
        backsector->floorheight >= frontsector->ceilingheight)
      markceiling = markfloor = true;

    if (worldhigh < worldtop) {
      toptexture = texturetranslation[sidedef->toptexture];
      // Pegged to the top, the texture starts at the front ceiling; otherwise its last row sits on
      // the back ceiling, so it moves with a door.
      rw_toptexturemid = linedef->flags & ML_DONTPEGTOP
        ? worldtop
        : R_WrapSub(R_WrapAdd(backsector->ceilingheight, textureheight[sidedef->toptexture]), viewz);
      rw_toptexturemid = OffsetTextureMid(rw_toptexturemid, sidedef->toptexture);
    }
    if (worldlow > worldbottom) {
      bottomtexture = texturetranslation[sidedef->bottomtexture];
      rw_bottomtexturemid = linedef->flags & ML_DONTPEGBOTTOM ? worldtop : worldlow;
      rw_bottomtexturemid = OffsetTextureMid(rw_bottomtexturemid, sidedef->bottomtexture);
    }

    if (sidedef->midtexture) {
      // Without room in the openings the masked texture is left out of
      // this frame rather than written past the buffer.
      int16_t *run = R_TakeOpenings(rw_stopx - rw_x);
      if (run) {
        maskedtexture = true;
        // Subtracting rw_x lets the loop index by screen column: with rw_x at 100, entry 100 is
        // run[0].
        ds_p->maskedtexturecol = maskedtexturecol = run - rw_x;
      }
    }
  }

  segtextured = midtexture | toptexture | bottomtexture | maskedtexture;
  if (segtextured) {
    angle_t oa = rw_normalangle - rw_angle1;
    offsetangle = oa > ANG180 ? 0u - oa : oa;
    if (offsetangle > ANG90)
      offsetangle = ANG90;
    // The distance along the wall from its first vertex to the foot of the normal; the sign below
    // depends on which side of the vertex that foot lies.
    rw_offset = FixedMul(hyp, finesine[offsetangle >> ANGLETOFINESHIFT]);
    if (oa < ANG180)
      rw_offset = -rw_offset;
    rw_offset = R_WrapAdd(rw_offset, R_WrapAdd(sidedef->textureoffset, curline->offset));
    // Shifted by 90 degrees because the middle of finetangent is the zero tangent: looking
    // straight along the normal gives 90 degrees, and the column is then rw_offset itself.
    rw_centerangle = ANG90 + viewangle - rw_normalangle;
    if (!fixedcolormap)
      walllights = WallLights(frontsector->lightlevel, curline);
  }

  // A floor at or above the eye, or a ceiling at or below it, shows no surface. Sky ceilings are
  // exempt, and so are sectors with a heightsec, whose own heights do not settle what is seen.
  if (frontsector->heightsec == -1) {
    if (frontsector->floorheight >= viewz)
      markfloor = false;
    if (frontsector->ceilingheight <= viewz && frontsector->ceilingpic != skyflatnum)
      markceiling = false;
  }

  // Goes from 16.16 to 20.12: 128 units become 128 * 4096, and multiplying by a 16.16 scale keeps
  // 12 fraction bits. The texture alignment above needs the unshifted values, so this has to come
  // after it.
  worldtop >>= 4;
  worldbottom >>= 4;
  topstep = R_WrapSub(0, FixedMul(rw_scalestep, worldtop));
  topfrac = R_WrapSub(centeryfrac >> 4, FixedMul(worldtop, rw_scale));
  bottomstep = R_WrapSub(0, FixedMul(rw_scalestep, worldbottom));
  bottomfrac = R_WrapSub(centeryfrac >> 4, FixedMul(worldbottom, rw_scale));

  if (backsector) {
    worldhigh >>= 4;
    worldlow >>= 4;
    if (worldhigh < worldtop) {
      pixhigh = R_WrapSub(centeryfrac >> 4, FixedMul(worldhigh, rw_scale));
      pixhighstep = R_WrapSub(0, FixedMul(rw_scalestep, worldhigh));
    }
    if (worldlow > worldbottom) {
      pixlow = R_WrapSub(centeryfrac >> 4, FixedMul(worldlow, rw_scale));
      pixlowstep = R_WrapSub(0, FixedMul(rw_scalestep, worldlow));
    }
  }

  // Done before the loop, because R_CheckPlane may return a different plane when these columns are
  // already taken. The loop writes through the pointer, so a null plane turns marking off.
  if (markceiling) {
    if (ceilingplane)
      ceilingplane = R_CheckPlane(ceilingplane, rw_x, rw_stopx - 1);
    else
      markceiling = false;
  }
  if (markfloor) {
    if (floorplane)
      floorplane = R_CheckPlane(floorplane, rw_x, rw_stopx - 1);
    else
      markfloor = false;
  }

  R_RenderSegLoop();

  // Save the clips for the sprites and masked textures behind this wall.
  if ((ds_p->silhouette & SIL_TOP || maskedtexture) && !ds_p->sprtopclip) {
    // Counted from start, as the loop has moved rw_x up to rw_stopx. Copying after the loop
    // includes the rows this wall itself covered.
    int16_t *run = R_TakeOpenings(rw_stopx - start);
    if (run) {
      memcpy(run, ceilingclip + start, sizeof(*run) * (rw_stopx - start));
      ds_p->sprtopclip = run - start;
    } else {
      // Without a saved clip the silhouette is dropped, so the flag does not stand beside a null
      // array.
      ds_p->silhouette &= ~SIL_TOP;
    }
  }
  if ((ds_p->silhouette & SIL_BOTTOM || maskedtexture) && !ds_p->sprbottomclip) {
    int16_t *run = R_TakeOpenings(rw_stopx - start);
    if (run) {
      memcpy(run, floorclip + start, sizeof(*run) * (rw_stopx - start));
      ds_p->sprbottomclip = run - start;
    } else {
      ds_p->silhouette &= ~SIL_BOTTOM;
    }
  }
  // R_RenderMaskedSegRange takes both clips from the drawseg, so a masked texture must not be left
  // with a null one. The constants used here close the column, as for a solid wall.
  if (maskedtexture && !ds_p->sprtopclip)
    ds_p->sprtopclip = screenheightarray;
  if (maskedtexture && !ds_p->sprbottomclip)
    ds_p->sprbottomclip = negonearray;
  if (maskedtexture && !(ds_p->silhouette & SIL_TOP)) {
    ds_p->silhouette |= SIL_TOP;
    ds_p->tsilheight = INT_MIN;
  }
  if (maskedtexture && !(ds_p->silhouette & SIL_BOTTOM)) {
    ds_p->silhouette |= SIL_BOTTOM;
    ds_p->bsilheight = INT_MAX;
  }
  // The record counts only from here; the early return above leaves the slot to be used again.
  ds_p++;
}
