// The 3-D view: set-up, per-frame view state, projection and light tables,
// and the geometric routines shared by the whole engine.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vorntype.h>
#include <vorndef.h>
#include <vornstat.h>
#include <vorndata.h>
#include <m_fixed.h>
#include <tables.h>
#include <z_zone.h>
#include <d_net.h>
#include <d_player.h>
#include <p_mobj.h>
#include <p_feature.h>
#include <v_video.h>
#include <r_defs.h>
#include <r_state.h>
#include <r_data.h>
#include <r_draw.h>
#include <r_bsp.h>
#include <r_segs.h>
#include <r_plane.h>
#include <r_sky.h>
#include <r_things.h>
#include <r_main.h>

// Only a request: R_SetViewSize stores it with setsizeneeded, and the sizes and tables below keep
// their old values until R_ExecuteSetViewSize runs.
int setblocks;
boolean setsizeneeded;
int scaledviewwidth, scaledviewheight;
int viewwidth, viewheight;
int centerx, centery;
fixed_t centerxfrac, centeryfrac;
fixed_t projection;
fixed_t pspritescale, pspriteiscale;

// Indexed by the angle relative to the view direction plus 90 degrees, in fine angles, so index
// FINEANGLES / 4 is straight ahead and higher indices lie further left.
int viewangletox[FINEANGLES / 2];
angle_t xtoviewangle[MAX_SCREENWIDTH + 1];
angle_t clipangle;
fixed_t distscale[MAX_SCREENWIDTH];
fixed_t yslope[MAX_SCREENHEIGHT];
int16_t screenheightarray[MAX_SCREENWIDTH];

// Indexed by colormap, light level, then scale or distance. The entries point into the colormap
// data, so that data must stay in place as long as these tables are used.
lighttable_t *(*c_scalelight)[LIGHTLEVELS][MAXLIGHTSCALE];
lighttable_t *(*c_zlight)[LIGHTLEVELS][MAXLIGHTZ];
lighttable_t *(*scalelight)[MAXLIGHTSCALE];
lighttable_t *(*zlight)[MAXLIGHTZ];
lighttable_t *fixedcolormap;
lighttable_t *fixedwalllights[MAXLIGHTSCALE];
int extralight;

fixed_t viewx, viewy, viewz;
angle_t viewangle;
fixed_t viewsin, viewcos;
player_t *viewplayer;
int validcount = 1;

boolean autodetect_hom;
int flashing_hom = 1;
int lastshottic;

// The side test of a partition given by a point and a direction.
static int PointOnDivSide(fixed_t x, fixed_t y, fixed_t lx, fixed_t ly,
                          fixed_t ldx, fixed_t ldy)
{
  // A point on the line counts with the lower x side. For a partition heading north (ldy > 0), x
  // <= lx gives 1, the back.
  if (!ldx)
    return x <= lx ? ldy > 0 : ldy < 0;
  if (!ldy)
    return y <= ly ? ldx < 0 : ldx > 0;
  // Far-apart map coordinates wrap as the 32-bit arithmetic of the map
  // format does, without signed overflow.
  x = (fixed_t)((uint32_t)x - (uint32_t)lx);
  y = (fixed_t)((uint32_t)y - (uint32_t)ly);
  // Opposite sign patterns decide the side without a multiplication.
  if ((ldy ^ ldx ^ x ^ y) < 0)
    return (ldy ^ x) < 0;
  // Both products lose the same 16 bits, so comparing them still compares the slopes. With
  // direction (64, 64) and offset (32, 48) this is 48 * 64 = 3072 against 64 * 32 = 2048, giving
  // 1, the back. A tie also gives 1.
  return FixedMul(y, ldx >> FRACBITS) >= FixedMul(ldy >> FRACBITS, x);
}

int R_PointOnSide(fixed_t x, fixed_t y, const node_t *node)
{
  return PointOnDivSide(x, y, node->x, node->y, node->dx, node->dy);
}

int R_PointOnSegSide(fixed_t x, fixed_t y, const seg_t *line)
{
  fixed_t lx = line->v1->x, ly = line->v1->y;
  return PointOnDivSide(x, y, lx, ly, (fixed_t)((uint32_t)line->v2->x - (uint32_t)lx),
                        (fixed_t)((uint32_t)line->v2->y - (uint32_t)ly));
}

// The angle of the vector (x, y), found by octant through tantoangle.
static angle_t VectorToAngle(fixed_t x, fixed_t y)
{
  if (!x && !y)
    return 0;
  // In each octant the smaller magnitude is divided by the larger, which keeps the slope at or
  // below one, and the resulting 0 to 45 degrees is added to or taken from the nearest axis. For
  // (1, 2) the slope is 1/2, about 26.6 degrees, so the result is about 63.4.
  if (x >= 0) {
    if (y >= 0)
      return x > y ? tantoangle[SlopeDiv(y, x)]
                   : ANG90 - 1 - tantoangle[SlopeDiv(x, y)];
    y = -y;
    // Unsigned subtraction from zero wraps to just below a full turn: (2, -1) gives about 333.4
    // degrees.
    return x > y ? 0u - tantoangle[SlopeDiv(y, x)]
                 : ANG270 + tantoangle[SlopeDiv(x, y)];
  }
  x = -x;
  if (y >= 0)
    return x > y ? ANG180 - 1 - tantoangle[SlopeDiv(y, x)]
                 : ANG90 + tantoangle[SlopeDiv(x, y)];
  y = -y;
  return x > y ? ANG180 + tantoangle[SlopeDiv(y, x)]
               : ANG270 - 1 - tantoangle[SlopeDiv(x, y)];
}

angle_t R_PointToAngle(fixed_t x, fixed_t y)
{
  return VectorToAngle((fixed_t)((uint32_t)x - (uint32_t)viewx),
                       (fixed_t)((uint32_t)y - (uint32_t)viewy));
}

angle_t R_PointToAngle2(fixed_t x1, fixed_t y1, fixed_t x2, fixed_t y2)
{
  return VectorToAngle((fixed_t)((uint32_t)x2 - (uint32_t)x1),
                       (fixed_t)((uint32_t)y2 - (uint32_t)y1));
}

fixed_t R_PointToDist(fixed_t x, fixed_t y)
{
  // magnitudes of wrapped differences; -2^31 has none in 32 bits and is
  // taken as the largest
  fixed_t dx = D_abs(R_WrapSub(x, viewx));
  fixed_t dy = D_abs(R_WrapSub(y, viewy));
  if (dx < 0)
    dx = MAXINT;
  if (dy < 0)
    dy = MAXINT;
  // The longer leg must end up in dx, so that dy / dx stays at or below one and indexes inside
  // tantoangle.
  if (dy > dx) {
    fixed_t t = dx;
    dx = dy;
    dy = t;
  }
  if (!dx)
    return 0;
  // Adding ANG90 turns the sine lookup into a cosine, and the longer leg divided by that cosine is
  // the distance. Legs 4 and 3 give about 36.9 degrees, cosine 0.8, and 4 / 0.8 = 5.
  angle_t a = tantoangle[FixedDiv(dy, dx) >> (FRACBITS - SLOPEBITS)] + ANG90;
  return FixedDiv(dx, finesine[a >> ANGLETOFINESHIFT]);
}

subsector_t *R_PointInSubsector(fixed_t x, fixed_t y)
{
  if (numnodes <= 0)
    return subsectors;
  // The root is the last node. The side result, 0 or 1, directly selects the child, and the walk
  // ends at the first child number carrying NF_SUBSECTOR.
  int nodenum = numnodes - 1;
  while (!(nodenum & NF_SUBSECTOR)) {
    const node_t *node = &nodes[nodenum];
    nodenum = node->children[R_PointOnSide(x, y, node)];
  }
  return &subsectors[nodenum & ~NF_SUBSECTOR];
}

fixed_t R_ScaleFromGlobalAngle(angle_t visangle)
{
  // Needs rw_distance and rw_normalangle already set for the wall being drawn. Facing a wall
  // squarely at distance 160 with a projection of 160 gives a scale of about 1.0.
  int den = FixedMul(rw_distance, finesine[(ANG90 + visangle - viewangle) >> ANGLETOFINESHIFT]);
  fixed_t num = FixedMul(projection, finesine[(ANG90 + visangle - rw_normalangle) >> ANGLETOFINESHIFT]);
  // A divisor this small would make the quotient huge, so the largest scale is returned without
  // dividing. Other results are held between 256 (1/256) and 64 * FRACUNIT.
  if (den > num >> 16) {
    num = FixedDiv(num, den);
    if (num > 64 * FRACUNIT)
      return 64 * FRACUNIT;
    return num < 256 ? 256 : num;
  }
  return 64 * FRACUNIT;
}

// A 90-degree field of view, in fine angles.
#define FIELDOFVIEW 2048

// Screen columns of the view angles and the angles of the column edges,
// for a 90-degree field of view.
static void R_InitTextureMapping(void)
{
  const fixed_t focallength = FixedDiv(centerxfrac, finetangent[FINEANGLES / 4 + FIELDOFVIEW / 2]);

  for (int i = 0; i < FINEANGLES / 2; i++) {
    int t;
    // Angles too steep to reach the view get the marks -1 (left) and viewwidth + 1 (right), which
    // the search below relies on.
    if (finetangent[i] > FRACUNIT * 2)
      t = -1;
    else if (finetangent[i] < -FRACUNIT * 2)
      t = viewwidth + 1;
    else {
      t = FixedMul(finetangent[i], focallength);
      t = (centerxfrac - t + FRACUNIT - 1) >> FRACBITS;
      if (t < -1)
        t = -1;
      else if (t > viewwidth + 1)
        t = viewwidth + 1;
    }
    viewangletox[i] = t;
  }

  for (int x = 0; x <= viewwidth; x++) {
    int i = 0;
    // Columns never increase with i, so this finds the first angle at or left of the column edge,
    // and the -1 entries guarantee a stop.
    while (viewangletox[i] > x)
      i++;
    xtoviewangle[x] = ((angle_t)i << ANGLETOFINESHIFT) - ANG90;
  }

  // The marks may be clamped only after the search: clamped earlier, column viewwidth would match
  // at index 0 and get -90 degrees.
  for (int i = 0; i < FINEANGLES / 2; i++) {
    if (viewangletox[i] == -1)
      viewangletox[i] = 0;
    else if (viewangletox[i] == viewwidth + 1)
      viewangletox[i] = viewwidth;
  }
  clipangle = xtoviewangle[0];
}

#define DISTMAP 2

// Floor and ceiling light by level and distance, for every colormap lump.
static void R_InitLightTables(void)
{
  // numcolormaps and colormaps must already be loaded.
  c_zlight = (lighttable_t *(*)[LIGHTLEVELS][MAXLIGHTZ])
      Z_Malloc(sizeof(*c_zlight) * numcolormaps, PU_STATIC, 0);
  c_scalelight = (lighttable_t *(*)[LIGHTLEVELS][MAXLIGHTSCALE])
      Z_Malloc(sizeof(*c_scalelight) * numcolormaps, PU_STATIC, 0);

  for (int i = 0; i < LIGHTLEVELS; i++) {
    // Level 15 starts at map 0 and level 8 at 28. For level 8 the nearest distance step subtracts
    // 160 / 2 = 80 and clamps to 0, while the farthest subtracts 1 / 2 = 0 and stays at 28.
    int startmap = ((LIGHTLEVELS - 1 - i) * 2) * NUMCOLORMAPS / LIGHTLEVELS;
    for (int j = 0; j < MAXLIGHTZ; j++) {
      int scale = FixedDiv((SCREENWIDTH / 2 * FRACUNIT), (j + 1) << LIGHTZSHIFT) >> LIGHTSCALESHIFT;
      int level = startmap - scale / DISTMAP;
      if (level < 0)
        level = 0;
      if (level >= NUMCOLORMAPS)
        level = NUMCOLORMAPS - 1;
      for (int t = 0; t < numcolormaps; t++)
        c_zlight[t][i][j] = colormaps[t] + level * 256;
    }
  }
}

void R_SetViewSize(int blocks)
{
  setsizeneeded = true;
  setblocks = blocks;
}

// R_InitLightTables must have run before this, as c_scalelight is filled here but allocated there.
void R_ExecuteSetViewSize(void)
{
  setsizeneeded = false;

  if (setblocks == 11) {
    scaledviewwidth = SCREENWIDTH;
    scaledviewheight = SCREENHEIGHT;
  } else {
    scaledviewwidth = setblocks * 32;
    // The height is rounded down to a multiple of 8: 9 blocks give 288 by 144, since 151 becomes
    // 144.
    scaledviewheight = (setblocks * 168 / 10) & ~7;
  }
  viewwidth = scaledviewwidth << hires;
  viewheight = scaledviewheight << hires;

  centery = viewheight / 2;
  centerx = viewwidth / 2;
  centerxfrac = centerx << FRACBITS;
  centeryfrac = centery << FRACBITS;
  projection = centerxfrac;

  R_InitBuffer(scaledviewwidth, scaledviewheight);
  R_InitTextureMapping();

  pspritescale = FixedDiv(viewwidth, SCREENWIDTH);
  pspriteiscale = FixedDiv(SCREENWIDTH, viewwidth);

  for (int i = 0; i < viewwidth; i++)
    screenheightarray[i] = (int16_t)viewheight;

  for (int i = 0; i < viewheight; i++) {
    // The half-pixel offset measures to the row's centre and keeps dy from being zero on the
    // middle row.
    fixed_t dy = ((i - viewheight / 2) << FRACBITS) + FRACUNIT / 2;
    dy = abs(dy);
    yslope[i] = FixedDiv((viewwidth / 2) << FRACBITS, dy);
  }

  for (int i = 0; i < viewwidth; i++) {
    // Lengthens distances towards the view's edges: 1.0 in the centre, about 1.41 at 45 degrees.
    fixed_t cosadj = abs(finecosine[xtoviewangle[i] >> ANGLETOFINESHIFT]);
    distscale[i] = FixedDiv(FRACUNIT, cosadj);
  }

  // Wall and sprite light depends on the view width.
  for (int i = 0; i < LIGHTLEVELS; i++) {
    int startmap = ((LIGHTLEVELS - 1 - i) * 2) * NUMCOLORMAPS / LIGHTLEVELS;
    for (int j = 0; j < MAXLIGHTSCALE; j++) {
      // A narrower view draws the same wall at a smaller scale, and this factor cancels that. At
      // width 160, j = 10 darkens like j = 20 at width 320.
      int level = startmap - j * SCREENWIDTH / scaledviewwidth / DISTMAP;
      if (level < 0)
        level = 0;
      if (level >= NUMCOLORMAPS)
        level = NUMCOLORMAPS - 1;
      for (int t = 0; t < numcolormaps; t++)
        c_scalelight[t][i][j] = colormaps[t] + level * 256;
    }
  }
}

void R_Init(void)
{
  R_InitData();
  puts("\nR_InitData");
  R_SetViewSize(screenblocks);
  drawsegs = ds_p = NULL;   // the draw segments grow in the zone heap
  maxdrawsegs = 0;
  R_InitPlanes();
  puts("R_InitPlanes");
  R_InitLightTables();
  puts("R_InitLightTables");
  R_InitSkyMap();
  puts("R_InitSkyMap");
  R_InitTranslationTables();
  puts("R_InitTranslationsTables");
}

static void R_SetupFrame(player_t *player)
{
  viewplayer = player;
  viewx = player->mo->x;
  viewy = player->mo->y;
  viewangle = player->mo->angle;
  extralight = player->extralight;
  viewz = player->viewz;
  viewsin = finesine[viewangle >> ANGLETOFINESHIFT];
  viewcos = finecosine[viewangle >> ANGLETOFINESHIFT];

  // A height-transfer sector lights the view with its own colormap.
  int cm = 0;
  int hs = player->mo->subsector->sector->heightsec;
  if (hs >= 0 && hs < numsectors) {
    const sector_t *s = &sectors[hs];
    // Below the fake floor, above the fake ceiling, or between them; an unusable number falls back
    // to colormap 0.
    cm = viewz < s->floorheight ? s->bottommap
       : viewz > s->ceilingheight ? s->topmap : s->midmap;
    if (cm < 0 || cm >= numcolormaps)
      cm = 0;
  }
  fullcolormap = colormaps[cm];
  zlight = c_zlight[cm];
  scalelight = c_scalelight[cm];

  if (player->fixedcolormap) {
    fixedcolormap = fullcolormap + player->fixedcolormap * 256;
    walllights = fixedwalllights;
    // The same table at every scale makes wall light independent of distance.
    for (int i = 0; i < MAXLIGHTSCALE; i++)
      fixedwalllights[i] = fixedcolormap;
  } else {
    fixedcolormap = 0;
  }
  // Makes the visit marks of earlier passes stale without clearing them.
  validcount++;
}

// The HOM indicator's 47x47 picture: '/' takes the fill colour, other
// bytes are palette indices (a plain ring of white with a dark centre).
#define HOMSIZE 47

static void DrawHOMIndicator(int fill)
{
  static byte pic[HOMSIZE * HOMSIZE];
  for (int y = 0; y < HOMSIZE; y++)
    for (int x = 0; x < HOMSIZE; x++) {
      int dx = x - HOMSIZE / 2, dy = y - HOMSIZE / 2;
      int d2 = dx * dx + dy * dy;
      pic[y * HOMSIZE + x] = d2 < 100 ? 0 : d2 < 400 ? 4 : '/';
      if (pic[y * HOMSIZE + x] == '/')
        pic[y * HOMSIZE + x] = (byte)fill;
    }
  V_DrawBlock((viewwindowx + viewwidth / 2 - 24) >> hires,
              (viewwindowy + viewheight / 2 - 24) >> hires, 0, HOMSIZE, HOMSIZE, pic);
}

void R_RenderPlayerView(player_t *player)
{
  R_SetupFrame(player);

  R_ClearClipSegs();
  R_ClearDrawSegs();
  R_ClearPlanes();
  R_ClearSprites();

  if (autodetect_hom) {
    // When flashing, the fill is 176 for 9 tics and 0 for the next 11.
    int fill = R_HomFlashes() && gametic % 20 >= 9 ? 0 : 176;
    byte *row = screens[0] + viewwindowy * rowstride;
    memset(row, fill, (size_t)viewheight * rowstride);
    if (gametic - lastshottic > 4 && gametic - lastshottic < 70)
      DrawHOMIndicator(fill);
    // The fill covered whole rows, including the border beside a reduced view, so the border is
    // restored.
    R_DrawViewBorder();
  }

  NetUpdate();
  // The walk gathers the planes and sprites that the later stages draw. Masked drawing comes last
  // because it must lie over finished walls and flats.
  R_RenderBSPNode(numnodes - 1);
  NetUpdate();
  R_DrawPlanes();
  NetUpdate();
  R_DrawMasked();
  NetUpdate();
}
