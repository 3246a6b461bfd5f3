// Visplanes: floors and ceilings gathered per surface while the walls are
// walked, then drawn as spans (or as sky columns).
//
// A visplane is one flat at one height, light and offset with the rows it
// covers in each screen column. Planes live in 128 hash buckets during a
// frame and go back to a free list at the next; they are allocated as
// needed and never freed, so there is no limit on their number.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vorntype.h>
#include <vornstat.h>
#include <vornchecks.h>
#include <g_game.h>
#include <i_system.h>
#include <z_zone.h>
#include <w_wad.h>
#include <p_feature.h>
#include <r_defs.h>
#include <r_state.h>
#include <r_main.h>
#include <r_data.h>
#include <r_draw.h>
#include <r_sky.h>
#include <r_plane.h>

#define MAXVISPLANES 128    // hash buckets
#define MAXOPENINGS  (MAX_SCREENWIDTH * MAX_SCREENHEIGHT)

#define FLATSIZE (64 * 64)

// A sky texture spans 1024 columns per full turn.
#define ANGLETOSKYSHIFT 22

int16_t floorclip[MAX_SCREENWIDTH];
int16_t ceilingclip[MAX_SCREENWIDTH];

visplane_t *floorplane;
visplane_t *ceilingplane;

static visplane_t *visplanes[MAXVISPLANES];
static visplane_t *freetail;
static visplane_t **freehead = &freetail;

static int16_t openings[MAXOPENINGS];
static int16_t *lastopening;

static int spanstart[MAX_SCREENHEIGHT];

static lighttable_t **planezlight;
static fixed_t planeheight;
static fixed_t basexscale, baseyscale;
static fixed_t xoffs, yoffs;

static fixed_t cachedheight[MAX_SCREENHEIGHT];
static fixed_t cacheddistance[MAX_SCREENHEIGHT];
static fixed_t cachedxstep[MAX_SCREENHEIGHT];
static fixed_t cachedystep[MAX_SCREENHEIGHT];

static inline unsigned visplane_hash(int picnum, int lightlevel, fixed_t height)
{
  return ((unsigned)picnum * 3 + (unsigned)lightlevel + (unsigned)height * 7) & (MAXVISPLANES - 1);
}

// Starts with no planes: they come from the zone heap, so a new heap
// begins a new set.
void R_InitPlanes(void)
{
  for (int i = 0; i < MAXVISPLANES; i++)
    visplanes[i] = NULL;
  freetail = NULL;
  freehead = &freetail;
}

int16_t *R_TakeOpenings(int n)
{
  if (n < 0 || openings + MAXOPENINGS - lastopening < n) {
    static int warned;
    if (!warned) {
      printf("R_TakeOpenings: the frame's %d clip entries are used up; "
             "some masked textures and sprite clips are left out\n", MAXOPENINGS);
      warned = 1;
    }
    return NULL;
  }
  int16_t *run = lastopening;
  lastopening += n;
  return run;
}

void R_ClearPlanes(void)
{
  for (int i = 0; i < viewwidth; i++) {
    floorclip[i] = (int16_t)viewheight;
    ceilingclip[i] = -1;
  }
  for (int i = 0; i < MAXVISPLANES; i++)
    for (*freehead = visplanes[i], visplanes[i] = NULL; *freehead;)
      freehead = &(*freehead)->next;

  lastopening = openings;
  memset(cachedheight, 0, sizeof cachedheight);

  angle_t angle = (viewangle - ANG90) >> ANGLETOFINESHIFT;
  basexscale = FixedDiv(finecosine[angle], centerxfrac);
  baseyscale = -FixedDiv(finesine[angle], centerxfrac);
}

static visplane_t *new_visplane(unsigned hash)
{
  visplane_t *check = freetail;
  if (!check) {
    check = (visplane_t *)Z_Calloc(1, sizeof(*check), PU_STATIC, 0);
    check->top = check->topbuf + 1;
    check->bottom = check->bottombuf + 1;
  } else if (!(freetail = freetail->next))
    freehead = &freetail;
  check->next = visplanes[hash];
  visplanes[hash] = check;
  return check;
}

visplane_t *R_FindPlane(fixed_t height, int picnum, int lightlevel, fixed_t xoffs, fixed_t yoffs)
{
  // Skies of one kind share a plane whatever their sector.
  if (picnum == skyflatnum || (P_HasSkyTransfers() && picnum < 0))
    height = lightlevel = 0;

  unsigned hash = visplane_hash(picnum, lightlevel, height);
  visplane_t *check;
  for (check = visplanes[hash]; check; check = check->next)
    if (height == check->height && picnum == check->picnum && lightlevel == check->lightlevel &&
        xoffs == check->xoffs && yoffs == check->yoffs)
      return check;

  check = new_visplane(hash);
  check->height = height;
  check->picnum = picnum;
  check->lightlevel = lightlevel;
  check->minx = viewwidth;
  check->maxx = -1;
  check->xoffs = xoffs;
  check->yoffs = yoffs;
  memset(check->topbuf, 0xff, sizeof check->topbuf);
  return check;
}

visplane_t *R_CheckPlane(visplane_t *pl, int start, int stop)
{
  int intrl, intrh, unionl, unionh;
  if (start < pl->minx)
    intrl = pl->minx, unionl = start;
  else
    unionl = pl->minx, intrl = start;
  if (stop > pl->maxx)
    intrh = pl->maxx, unionh = stop;
  else
    unionh = pl->maxx, intrh = stop;

  int x;
  for (x = intrl; x <= intrh && pl->top[x] == VP_UNUSED; x++)
    ;
  if (x > intrh) {
    pl->minx = unionl;
    pl->maxx = unionh;
    return pl;
  }

  // The range overlaps columns in use: same surface, new plane.
  visplane_t *npl = new_visplane(visplane_hash(pl->picnum, pl->lightlevel, pl->height));
  npl->height = pl->height;
  npl->picnum = pl->picnum;
  npl->lightlevel = pl->lightlevel;
  npl->xoffs = pl->xoffs;
  npl->yoffs = pl->yoffs;
  npl->minx = start;
  npl->maxx = stop;
  memset(npl->topbuf, 0xff, sizeof npl->topbuf);
  return npl;
}

void R_MapPlane(int y, int x1, int x2)
{
  if (x2 < x1 || x1 < 0 || x2 >= viewwidth || (unsigned)y >= (unsigned)viewheight) {
    if (RANGECHECK)
      I_Error("R_MapPlane: %i, %i at %i", x1, x2, y);
    return;
  }

  fixed_t distance;
  if (planeheight != cachedheight[y]) {
    cachedheight[y] = planeheight;
    distance = cacheddistance[y] = FixedMul(planeheight, yslope[y]);
    ds_xstep = cachedxstep[y] = FixedMul(distance, basexscale);
    ds_ystep = cachedystep[y] = FixedMul(distance, baseyscale);
  } else {
    distance = cacheddistance[y];
    ds_xstep = cachedxstep[y];
    ds_ystep = cachedystep[y];
  }

  fixed_t length = FixedMul(distance, distscale[x1]);
  angle_t angle = (viewangle + xtoviewangle[x1]) >> ANGLETOFINESHIFT;
  ds_xfrac = R_WrapAdd(R_WrapAdd(viewx, FixedMul(finecosine[angle], length)), xoffs);
  ds_yfrac = R_WrapAdd(R_WrapSub(R_WrapSub(0, viewy), FixedMul(finesine[angle], length)), yoffs);

  if (fixedcolormap) {
    ds_colormap = fixedcolormap;
  } else {
    unsigned index = (unsigned)distance >> LIGHTZSHIFT;
    if (index >= MAXLIGHTZ)
      index = MAXLIGHTZ - 1;
    ds_colormap = planezlight[index];
  }
  ds_y = y;
  ds_x1 = x1;
  ds_x2 = x2;
  R_DrawSpan();
}

// Rows the previous column covered and this one does not end a span here;
// rows newly covered start one. Rows compare unsigned, so an unused
// column (0xffff) lies below every row.
static void R_MakeSpans(int x, unsigned t1, unsigned b1, unsigned t2, unsigned b2)
{
  for (; t1 < t2 && t1 <= b1; t1++)
    R_MapPlane(t1, spanstart[t1], x - 1);
  for (; b1 > b2 && b1 >= t1; b1--)
    R_MapPlane(b1, spanstart[b1], x - 1);
  while (t2 < t1 && t2 <= b2)
    spanstart[t2++] = x;
  while (b2 > b1 && b2 >= t2)
    spanstart[b2--] = x;
}

static void DrawSky(visplane_t *pl)
{
  angle_t an = viewangle;
  int texture;
  boolean flip = false;

  if (P_HasSkyTransfers() && pl->picnum < 0) {
    // A sky taken from the first side of a sky-transfer line.
    int linenum = pl->picnum & ~(1u << 31);
    const line_t *l = &lines[linenum];
    const side_t *s = &sides[l->sidenum[0]];
    texture = texturetranslation[s->toptexture];
    an += s->textureoffset;
    dc_texturemid = s->rowoffset - 28 * FRACUNIT;
    flip = l->special != 272;
  } else {
    dc_texturemid = skytexturemid;
    texture = skytexture;
  }

  dc_colormap = R_SkyIgnoresFixedColormap() || !fixedcolormap ? fullcolormap : fixedcolormap;
  dc_texheight = textureheight[texture] >> FRACBITS;
  dc_iscale = pspriteiscale;

  for (int x = pl->minx; x <= pl->maxx; x++) {
    dc_x = x;
    dc_yl = pl->top[x];
    dc_yh = pl->bottom[x];
    if (dc_yl <= dc_yh) {
      int col = (an + xtoviewangle[x]) >> ANGLETOSKYSHIFT;
      if (flip)
        col = 1023 - col;
      dc_source = R_GetColumn(texture, col);
      colfunc();
    }
  }
}

void do_draw_plane(visplane_t *pl)
{
  if (pl->minx > pl->maxx)
    return;
  if (pl->picnum == skyflatnum || (P_HasSkyTransfers() && pl->picnum < 0)) {
    DrawSky(pl);
    return;
  }

  int lump = firstflat + flattranslation[pl->picnum];
  if (W_LumpLength(lump) < FLATSIZE) {
    // The span drawer reads a whole 64x64 flat.
    static int warned = -1;
    if (warned != lump) {
      printf("R_DrawPlanes: flat %.8s holds %d bytes, fewer than %d; not drawn\n",
             lumpinfo[lump].name, W_LumpLength(lump), FLATSIZE);
      warned = lump;
    }
    return;
  }
  ds_source = (const byte *)W_CacheLumpNum(lump, PU_STATIC);
  xoffs = pl->xoffs;
  yoffs = pl->yoffs;
  planeheight = D_abs(R_WrapSub(pl->height, viewz));

  int light = (pl->lightlevel >> LIGHTSEGSHIFT) + extralight;
  if (light >= LIGHTLEVELS)
    light = LIGHTLEVELS - 1;
  if (light < 0)
    light = 0;
  planezlight = zlight[light];

  pl->top[pl->maxx + 1] = VP_UNUSED;
  pl->top[pl->minx - 1] = VP_UNUSED;
  int stop = pl->maxx + 1;
  for (int x = pl->minx; x <= stop; x++)
    R_MakeSpans(x, pl->top[x - 1], pl->bottom[x - 1], pl->top[x], pl->bottom[x]);

  Z_ChangeTag((void *)ds_source, PU_CACHE);
}

void R_DrawPlanes(void)
{
  for (int i = 0; i < MAXVISPLANES; i++)
    for (visplane_t *pl = visplanes[i]; pl; pl = pl->next)
      do_draw_plane(pl);
}
