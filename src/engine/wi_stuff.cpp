// Intermission: the level's results counted up, then the episode map.
//
// The screen runs through three states. StatCount counts the results in
// numbered stages (odd stages are pauses of one second); a press of fire or
// use jumps to the last stage, which waits for another press. ShowNextLoc
// shows the episode map with the next level marked, and NoState holds the
// last picture for a few tics before handing back to the game. The
// background is drawn once into screen 1 and copied to screen 0 at the
// start of every frame.
//
// The record of the level comes from the game and, through it, from a
// savegame: its episode, level and player numbers are brought into range
// once in WI_Start, so every table read after that can trust them.

#include <stdio.h>
#include <string.h>

#include <stdint.h>

#include <d_deh.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <m_random.h>
#include <s_sound.h>
#include <sounds.h>
#include <v_video.h>
#include <w_wad.h>
#include <wi_stuff.h>
#include <z_zone.h>

// Positions on the logical screen.
#define WI_TITLEY     2
#define WI_SPACINGY   33
#define SP_STATSX     50
#define SP_STATSY     50
#define SP_TIMEX      16
#define SP_TIMEY      (SCREENHEIGHT - 32)
#define NG_STATSY     50
#define NG_SPACINGX   64
#define DM_MATRIXX    42
#define DM_MATRIXY    68
#define DM_SPACINGX   40
#define DM_TOTALSX    269
#define DM_KILLERSX   10
#define DM_KILLERSY   100
#define DM_VICTIMSX   5
#define DM_VICTIMSY   50
#define FRAGLIMIT     999   // a frag count is shown within -999..999
#define SHOWNEXTLOCDELAY 4  // seconds the episode map stays

enum animenum_t { ANIM_ALWAYS, ANIM_RANDOM, ANIM_LEVEL };

struct point_t {
  int x, y;
};

// One background animation; the last four fields change while it runs.
struct anim_t {
  animenum_t type;
  int period;          // tics between frames
  int nanims;          // frames
  point_t loc;
  int data1;           // ANIM_LEVEL: the level it belongs to; ANIM_RANDOM: random part of the wait
  int data2;           // ANIM_RANDOM: fixed part of the wait
  patch_t *p[3];
  int nexttic;
  int lastdrawn;
  int ctr;             // frame shown, -1 none
  int state;
};

static const point_t lnodes[NUMEPISODES][NUMMAPS] = {
  {{185, 164}, {148, 143}, {69, 122}, {209, 102}, {116, 89}, {166, 55}, {71, 56}, {135, 29}, {71, 24}},
  {{254, 25}, {97, 50}, {188, 64}, {128, 78}, {214, 92}, {133, 130}, {208, 136}, {148, 140}, {235, 158}},
  {{156, 168}, {48, 154}, {174, 95}, {265, 75}, {130, 48}, {279, 23}, {198, 48}, {140, 25}, {281, 136}},
};

#define A_ALWAYS(period, n, x, y)     {ANIM_ALWAYS, period, n, {x, y}, 0, 0, {}, 0, 0, 0, 0}
#define A_LEVEL(period, n, x, y, lev) {ANIM_LEVEL, period, n, {x, y}, lev, 0, {}, 0, 0, 0, 0}

static anim_t epsd0animinfo[] = {
  A_ALWAYS(TICRATE / 3, 3, 224, 104),
  A_ALWAYS(TICRATE / 3, 3, 184, 160),
  A_ALWAYS(TICRATE / 3, 3, 112, 136),
  A_ALWAYS(TICRATE / 3, 3,  72, 112),
  A_ALWAYS(TICRATE / 3, 3,  88,  96),
  A_ALWAYS(TICRATE / 3, 3,  64,  48),
  A_ALWAYS(TICRATE / 3, 3, 192,  40),
  A_ALWAYS(TICRATE / 3, 3, 136,  16),
  A_ALWAYS(TICRATE / 3, 3,  80,  16),
  A_ALWAYS(TICRATE / 3, 3,  64,  24),
};

static anim_t epsd1animinfo[] = {
  A_LEVEL(TICRATE / 3, 1, 128, 136, 1),
  A_LEVEL(TICRATE / 3, 1, 128, 136, 2),
  A_LEVEL(TICRATE / 3, 1, 128, 136, 3),
  A_LEVEL(TICRATE / 3, 1, 128, 136, 4),
  A_LEVEL(TICRATE / 3, 1, 128, 136, 5),
  A_LEVEL(TICRATE / 3, 1, 128, 136, 6),
  A_LEVEL(TICRATE / 3, 1, 128, 136, 7),
  A_LEVEL(TICRATE / 3, 3, 192, 144, 8),
  A_LEVEL(TICRATE / 3, 1, 128, 136, 8),   // frames of animation 4
};

static anim_t epsd2animinfo[] = {
  A_ALWAYS(TICRATE / 3, 3, 104, 168),
  A_ALWAYS(TICRATE / 3, 3,  40, 136),
  A_ALWAYS(TICRATE / 3, 3, 160,  96),
  A_ALWAYS(TICRATE / 3, 3, 104,  80),
  A_ALWAYS(TICRATE / 3, 3, 120,  32),
  A_ALWAYS(TICRATE / 4, 3,  40,   0),
};

static const int NUMANIMS[NUMEPISODES] = {
  sizeof epsd0animinfo / sizeof *epsd0animinfo,
  sizeof epsd1animinfo / sizeof *epsd1animinfo,
  sizeof epsd2animinfo / sizeof *epsd2animinfo,
};

static anim_t *anims[NUMEPISODES] = {epsd0animinfo, epsd1animinfo, epsd2animinfo};

// The record of this intermission: a copy of the game's, brought into range.
static wbstartstruct_t wbs_copy;
static wbstartstruct_t *wbs;
static wbplayerstruct_t *plrs;
static int me;

stateenum_t state;
int acceleratestage;
static int bcnt;              // tics since WI_Start
static int cnt;               // count-down of ShowNextLoc and NoState
static boolean snl_pointeron;
static boolean unloaded;      // WI_End ran: the pictures may be gone

int sp_state, ng_state, dm_state;
int cnt_kills[MAXPLAYERS], cnt_items[MAXPLAYERS], cnt_secret[MAXPLAYERS];
int cnt_frags[MAXPLAYERS];
int cnt_time, cnt_par;
static int cnt_pause;
int dofrags;
int dm_frags[MAXPLAYERS][MAXPLAYERS];
int dm_totals[MAXPLAYERS];

static char bgname[9];        // empty until the first WI_Start
static patch_t *yah[2], *splat, *wiminus, *num[10], *percent, *finished, *entering;
static patch_t *kills, *secret, *sp_secret, *items, *frags, *colon, *timepic, *sucks, *par;
static patch_t *killers, *victims, *total, *star, *bstar, *p[MAXPLAYERS], *bp[MAXPLAYERS];
// level names; a fixed array, so nothing of it outlives the zone heap
static patch_t *lnames[NUMCMAPS > NUMMAPS ? NUMCMAPS : NUMMAPS];
static int nlnames;

static int WI_numLevels(void)
{
  return gamemode == commercial ? NUMCMAPS : NUMMAPS;
}

// Brings a number of the record into lo..hi, with a warning when it was not.
static int WI_inRange(const char *what, int v, int lo, int hi)
{
  if (v >= lo && v <= hi)
    return v;
  printf("WI_Start: %s %d out of range, using %d\n", what, v, v < lo ? lo : hi);
  return v < lo ? lo : hi;
}

static int WI_clampInt(int64_t v)
{
  return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : (int)v;
}

// num * 100 / den in 64 bits, so no count of a savegame overflows.
static int WI_percent(int num, int den)
{
  return WI_clampInt((int64_t)num * 100 / den);
}

static int WI_killPercent(int i)
{
  return WI_percent(plrs[i].skills, wbs->maxkills);
}

static int WI_itemPercent(int i)
{
  return WI_percent(plrs[i].sitems, wbs->maxitems);
}

static int WI_secretPercent(int i)
{
  return wbs->maxsecret ? WI_percent(plrs[i].ssecret, wbs->maxsecret) : 100;
}

static int WI_fragSum(int i)
{
  int64_t sum = 0;
  for (int j = 0; j < MAXPLAYERS; j++)
    if (playeringame[j] && j != i)
      sum += plrs[i].frags[j];
  sum -= plrs[i].frags[i];
  return WI_clampInt(sum);
}

static int WI_clampFrags(int v)
{
  return v > FRAGLIMIT ? FRAGLIMIT : v < -FRAGLIMIT ? -FRAGLIMIT : v;
}

// ---------------------------------------------------------------------------
// Drawing helpers

static void WI_slamBackground(void)
{
  V_CopyRect(0, 0, 1, SCREENWIDTH, SCREENHEIGHT, 0, 0, 0);
}

static void WI_drawLF(void)
{
  patch_t *name = lnames[wbs->last];
  int y = WI_TITLEY;
  V_DrawPatch((SCREENWIDTH - name->width) / 2, y, 0, name);
  y += (5 * name->height) / 4;
  V_DrawPatch((SCREENWIDTH - finished->width) / 2, y, 0, finished);
}

static void WI_drawEL(void)
{
  patch_t *name = lnames[wbs->next];
  int y = WI_TITLEY;
  V_DrawPatch((SCREENWIDTH - entering->width) / 2, y, 0, entering);
  y += (5 * name->height) / 4;
  V_DrawPatch((SCREENWIDTH - name->width) / 2, y, 0, name);
}

// Draws the first of the pictures that fits the screen at level n's point.
static void WI_drawOnLnode(int n, patch_t *const *c, int count)
{
  const point_t *pt = &lnodes[wbs->epsd][n];
  for (int i = 0; i < count; i++) {
    int left = pt->x - c[i]->leftoffset;
    int top = pt->y - c[i]->topoffset;
    int right = left + c[i]->width;
    int bottom = top + c[i]->height;
    if (left >= 0 && right < SCREENWIDTH && top >= 0 && bottom < SCREENHEIGHT) {
      V_DrawPatch(pt->x, pt->y, 0, c[i]);
      return;
    }
  }
  printf("Could not place patch on level %d\n", n + 1);
}

static boolean WI_hasAnims(void)
{
  return gamemode != commercial && wbs->epsd < NUMEPISODES;
}

static void WI_initAnimatedBack(void)
{
  if (!WI_hasAnims())
    return;
  for (int i = 0; i < NUMANIMS[wbs->epsd]; i++) {
    anim_t *a = &anims[wbs->epsd][i];
    a->ctr = -1;
    if (a->type == ANIM_ALWAYS)
      a->nexttic = bcnt + 1 + (P_Random(pr_misc) % a->period);
    else if (a->type == ANIM_RANDOM)
      a->nexttic = bcnt + 1 + a->data2 + (P_Random(pr_misc) % a->data1);
    else
      a->nexttic = bcnt + 1;
  }
}

static void WI_updateAnimatedBack(void)
{
  if (!WI_hasAnims())
    return;
  for (int i = 0; i < NUMANIMS[wbs->epsd]; i++) {
    anim_t *a = &anims[wbs->epsd][i];
    if (bcnt != a->nexttic)
      continue;
    switch (a->type) {
    case ANIM_ALWAYS:
      if (++a->ctr >= a->nanims)
        a->ctr = 0;
      a->nexttic = bcnt + a->period;
      break;
    case ANIM_RANDOM:
      if (++a->ctr == a->nanims) {
        a->ctr = -1;
        a->nexttic = bcnt + a->data2 + (P_Random(pr_misc) % a->data1);
      } else {
        a->nexttic = bcnt + a->period;
      }
      break;
    case ANIM_LEVEL:
      // the eighth animation waits until the map is shown
      if (!(state == StatCount && i == 7) && wbs->next == a->data1) {
        if (++a->ctr == a->nanims)
          a->ctr--;
        a->nexttic = bcnt + a->period;
      }
      break;
    }
  }
}

static void WI_drawAnimatedBack(void)
{
  if (!WI_hasAnims())
    return;
  for (int i = 0; i < NUMANIMS[wbs->epsd]; i++) {
    anim_t *a = &anims[wbs->epsd][i];
    if (a->ctr >= 0 && a->ctr < a->nanims)
      V_DrawPatch(a->loc.x, a->loc.y, 0, a->p[a->ctr]);
  }
}

// Draws n right-aligned at x with the given number of digits (as many as
// it has when negative); returns the new left edge. 1994 draws nothing.
static int WI_drawNum(int x, int y, int n, int digits)
{
  int fontwidth = num[0]->width;
  int64_t v = n;
  boolean neg = v < 0;
  if (neg)
    v = -v;
  if (digits < 0) {
    digits = 0;
    for (int64_t t = v; t; t /= 10)
      digits++;
    if (!digits)
      digits = 1;
  }
  if (v == 1994)
    return 0;
  while (digits--) {
    x -= fontwidth;
    V_DrawPatch(x, y, 0, num[v % 10]);
    v /= 10;
  }
  if (neg)
    V_DrawPatch(x -= 8, y, 0, wiminus);
  return x;
}

static void WI_drawPercent(int x, int y, int pct)
{
  if (pct < 0)
    return;
  V_DrawPatch(x, y, 0, percent);
  WI_drawNum(x, y, pct, -1);
}

// Draws a time in seconds right-aligned at x: ":SS" under a minute, else
// "MM:SS"; an hour or more is too long to show.
static void WI_drawTime(int x, int y, int t)
{
  if (t < 0)
    return;
  if (t >= 3600) {
    V_DrawPatch(x - sucks->width, y, 0, sucks);
    return;
  }
  int div = 1;
  do {
    int n = (t / div) % 60;
    x = WI_drawNum(x, y, n, 2) - colon->width;
    div *= 60;
    if (div == 60 || t / div)
      V_DrawPatch(x, y, 0, colon);
  } while (t / div);
}

// ---------------------------------------------------------------------------
// End of the screen

void WI_End(void);

static void WI_initNoState(void)
{
  state = NoState;
  acceleratestage = 0;
  cnt = 10;
}

static void WI_updateNoState(void)
{
  WI_updateAnimatedBack();
  if (!--cnt) {
    WI_End();
    G_WorldDone();
  }
}

static void WI_initShowNextLoc(void)
{
  state = ShowNextLoc;
  acceleratestage = 0;
  cnt = SHOWNEXTLOCDELAY * TICRATE;
  WI_initAnimatedBack();
}

static void WI_updateShowNextLoc(void)
{
  WI_updateAnimatedBack();
  if (!--cnt || acceleratestage)
    WI_initNoState();
  else
    snl_pointeron = (cnt & 31) < 20;
}

static void WI_drawShowNextLoc(void)
{
  WI_slamBackground();
  WI_drawAnimatedBack();
  if (gamemode != commercial) {
    if (wbs->epsd >= NUMEPISODES) {
      WI_drawEL();
      return;
    }
    // after the secret level every level before the next one is done
    int last = wbs->last == 8 ? wbs->next - 1 : wbs->last;
    for (int i = 0; i <= last; i++)
      WI_drawOnLnode(i, &splat, 1);
    if (wbs->didsecret)
      WI_drawOnLnode(8, &splat, 1);
    if (snl_pointeron)
      WI_drawOnLnode(wbs->next, yah, 2);
  }
  if (gamemode != commercial || wbs->next != 30)
    WI_drawEL();
}

static void WI_drawNoState(void)
{
  snl_pointeron = true;
  WI_drawShowNextLoc();
}

static void WI_leaveStats(void)
{
  if (gamemode == commercial)
    WI_initNoState();
  else
    WI_initShowNextLoc();
}

// A pause stage: one second, then the next stage.
static void WI_pause(int *stage)
{
  if (!--cnt_pause) {
    (*stage)++;
    cnt_pause = TICRATE;
  }
}

// ---------------------------------------------------------------------------
// Deathmatch

static void WI_initDeathmatchStats(void)
{
  state = StatCount;
  acceleratestage = 0;
  dm_state = 1;
  cnt_pause = TICRATE;
  for (int i = 0; i < MAXPLAYERS; i++)
    if (playeringame[i]) {
      for (int j = 0; j < MAXPLAYERS; j++)
        if (playeringame[j])
          dm_frags[i][j] = 0;
      dm_totals[i] = 0;
    }
  WI_initAnimatedBack();
}

static void WI_updateDeathmatchStats(void)
{
  WI_updateAnimatedBack();
  if (acceleratestage && dm_state != 4) {
    acceleratestage = 0;
    for (int i = 0; i < MAXPLAYERS; i++)
      if (playeringame[i]) {
        for (int j = 0; j < MAXPLAYERS; j++)
          if (playeringame[j])
            dm_frags[i][j] = WI_clampFrags(plrs[i].frags[j]);
        dm_totals[i] = WI_clampFrags(WI_fragSum(i));
      }
    S_StartSound(nullptr, sfx_barexp);
    dm_state = 4;
  }

  if (dm_state == 2) {
    if (!(bcnt & 3))
      S_StartSound(nullptr, sfx_pistol);
    boolean stillticking = false;
    for (int i = 0; i < MAXPLAYERS; i++) {
      if (!playeringame[i])
        continue;
      for (int j = 0; j < MAXPLAYERS; j++) {
        // the shown count stops at the limit, so it aims at the clamped value
        int target = WI_clampFrags(plrs[i].frags[j]);
        if (!playeringame[j] || dm_frags[i][j] == target)
          continue;
        dm_frags[i][j] += dm_frags[i][j] < target ? 1 : -1;
        stillticking = true;
      }
      dm_totals[i] = WI_clampFrags(WI_fragSum(i));
    }
    if (!stillticking) {
      S_StartSound(nullptr, sfx_barexp);
      dm_state++;
    }
  } else if (dm_state == 4) {
    if (acceleratestage) {
      S_StartSound(nullptr, sfx_slop);
      WI_leaveStats();
    }
  } else if (dm_state & 1) {
    WI_pause(&dm_state);
  }
}

static void WI_drawDeathmatchStats(void)
{
  WI_slamBackground();
  WI_drawAnimatedBack();
  WI_drawLF();

  V_DrawPatch(DM_TOTALSX - total->width / 2, DM_MATRIXY - WI_SPACINGY + 10, 0, total);
  V_DrawPatch(DM_KILLERSX, DM_KILLERSY, 0, killers);
  V_DrawPatch(DM_VICTIMSX, DM_VICTIMSY, 0, victims);

  int x = DM_MATRIXX + DM_SPACINGX;
  int y = DM_MATRIXY;
  for (int i = 0; i < MAXPLAYERS; i++, x += DM_SPACINGX, y += WI_SPACINGY) {
    if (!playeringame[i])
      continue;
    V_DrawPatch(x - p[i]->width / 2, DM_MATRIXY - WI_SPACINGY, 0, p[i]);
    V_DrawPatch(DM_MATRIXX - p[i]->width / 2, y, 0, p[i]);
    if (i == me) {
      V_DrawPatch(x - p[i]->width / 2, DM_MATRIXY - WI_SPACINGY, 0, bstar);
      V_DrawPatch(DM_MATRIXX - p[i]->width / 2, y, 0, star);
    }
  }

  int w = num[0]->width;
  y = DM_MATRIXY + 10;
  for (int i = 0; i < MAXPLAYERS; i++, y += WI_SPACINGY) {
    if (!playeringame[i])
      continue;
    x = DM_MATRIXX + DM_SPACINGX;
    for (int j = 0; j < MAXPLAYERS; j++, x += DM_SPACINGX)
      if (playeringame[j])
        WI_drawNum(x + w, y, dm_frags[i][j], 2);
    WI_drawNum(DM_TOTALSX + w, y, dm_totals[i], 2);
  }
}

// ---------------------------------------------------------------------------
// Cooperative network game

static void WI_initNetgameStats(void)
{
  state = StatCount;
  acceleratestage = 0;
  ng_state = 1;
  cnt_pause = TICRATE;
  int64_t sum = 0;
  for (int i = 0; i < MAXPLAYERS; i++) {
    if (!playeringame[i])
      continue;
    cnt_kills[i] = cnt_items[i] = cnt_secret[i] = cnt_frags[i] = 0;
    sum += WI_fragSum(i);
  }
  dofrags = sum != 0;
  WI_initAnimatedBack();
}

// One counting step of a column: every player's count += step up to its
// final value. Returns whether any is still counting.
static boolean WI_countColumn(int *counts, int (*final)(int), int step)
{
  boolean stillticking = false;
  for (int i = 0; i < MAXPLAYERS; i++) {
    if (!playeringame[i])
      continue;
    int f = final(i);
    counts[i] = (int64_t)counts[i] + step >= f ? f : counts[i] + step;
    if (counts[i] < f)
      stillticking = true;
  }
  return stillticking;
}

static void WI_updateNetgameStats(void)
{
  WI_updateAnimatedBack();
  if (acceleratestage && ng_state != 10) {
    acceleratestage = 0;
    for (int i = 0; i < MAXPLAYERS; i++) {
      if (!playeringame[i])
        continue;
      cnt_kills[i] = WI_killPercent(i);
      cnt_items[i] = WI_itemPercent(i);
      cnt_secret[i] = WI_secretPercent(i);
      if (dofrags)
        cnt_frags[i] = WI_fragSum(i);
    }
    S_StartSound(nullptr, sfx_barexp);
    ng_state = 10;
  }

  if (ng_state == 2 || ng_state == 4 || ng_state == 6) {
    if (!(bcnt & 3))
      S_StartSound(nullptr, sfx_pistol);
    boolean ticking = ng_state == 2 ? WI_countColumn(cnt_kills, WI_killPercent, 2)
                    : ng_state == 4 ? WI_countColumn(cnt_items, WI_itemPercent, 2)
                    : WI_countColumn(cnt_secret, WI_secretPercent, 2);
    if (!ticking) {
      S_StartSound(nullptr, sfx_barexp);
      // without a frags column its stage and pause are passed over
      ng_state += ng_state == 6 && !dofrags ? 3 : 1;
    }
  } else if (ng_state == 8) {
    if (!(bcnt & 3))
      S_StartSound(nullptr, sfx_pistol);
    if (!WI_countColumn(cnt_frags, WI_fragSum, 1)) {
      S_StartSound(nullptr, sfx_pldeth);
      ng_state++;
    }
  } else if (ng_state == 10) {
    if (acceleratestage) {
      S_StartSound(nullptr, sfx_sgcock);
      WI_leaveStats();
    }
  } else if (ng_state & 1) {
    WI_pause(&ng_state);
  }
}

static void WI_drawNetgameStats(void)
{
  int pwidth = percent->width;
  int statsx = 32 + star->width / 2 + (dofrags ? 0 : 32);

  WI_slamBackground();
  WI_drawAnimatedBack();
  WI_drawLF();

  V_DrawPatch(statsx + NG_SPACINGX - kills->width, NG_STATSY, 0, kills);
  V_DrawPatch(statsx + 2 * NG_SPACINGX - items->width, NG_STATSY, 0, items);
  V_DrawPatch(statsx + 3 * NG_SPACINGX - secret->width, NG_STATSY, 0, secret);
  if (dofrags)
    V_DrawPatch(statsx + 4 * NG_SPACINGX - frags->width, NG_STATSY, 0, frags);

  int y = NG_STATSY + kills->height;
  for (int i = 0; i < MAXPLAYERS; i++) {
    if (!playeringame[i])
      continue;
    int x = statsx;
    V_DrawPatch(x - p[i]->width, y, 0, p[i]);
    if (i == me)
      V_DrawPatch(x - p[i]->width, y, 0, star);
    x += NG_SPACINGX;
    WI_drawPercent(x - pwidth, y + 10, cnt_kills[i]);
    x += NG_SPACINGX;
    WI_drawPercent(x - pwidth, y + 10, cnt_items[i]);
    x += NG_SPACINGX;
    WI_drawPercent(x - pwidth, y + 10, cnt_secret[i]);
    x += NG_SPACINGX;
    if (dofrags)
      WI_drawNum(x, y + 10, cnt_frags[i], -1);
    y += WI_SPACINGY;
  }
}

// ---------------------------------------------------------------------------
// Single player

static void WI_initStats(void)
{
  state = StatCount;
  acceleratestage = 0;
  sp_state = 1;
  cnt_kills[0] = cnt_items[0] = cnt_secret[0] = -1;
  cnt_time = cnt_par = -1;
  cnt_pause = TICRATE;
  WI_initAnimatedBack();
}

// One counting step of a single counter; returns true when it is done.
static boolean WI_countUp(int *count, int final, int step)
{
  *count = (int64_t)*count + step >= final ? final : *count + step;
  return *count >= final;
}

static void WI_updateStats(void)
{
  WI_updateAnimatedBack();
  int time_final = plrs[me].stime / TICRATE;
  int par_final = wbs->partime / TICRATE;

  if (acceleratestage && sp_state != 10) {
    acceleratestage = 0;
    cnt_kills[0] = WI_killPercent(me);
    cnt_items[0] = WI_itemPercent(me);
    cnt_secret[0] = WI_secretPercent(me);
    cnt_time = time_final;
    cnt_par = par_final;
    S_StartSound(nullptr, sfx_barexp);
    sp_state = 10;
  }

  if (sp_state == 2 || sp_state == 4 || sp_state == 6) {
    if (!(bcnt & 3))
      S_StartSound(nullptr, sfx_pistol);
    boolean done = sp_state == 2 ? WI_countUp(&cnt_kills[0], WI_killPercent(me), 2)
                 : sp_state == 4 ? WI_countUp(&cnt_items[0], WI_itemPercent(me), 2)
                 : WI_countUp(&cnt_secret[0], WI_secretPercent(me), 2);
    if (done) {
      S_StartSound(nullptr, sfx_barexp);
      sp_state++;
    }
  } else if (sp_state == 8) {
    if (!(bcnt & 3))
      S_StartSound(nullptr, sfx_pistol);
    boolean time_done = WI_countUp(&cnt_time, time_final, 3);
    boolean par_done = WI_countUp(&cnt_par, par_final, 3);
    if (time_done && par_done) {
      S_StartSound(nullptr, sfx_barexp);
      sp_state++;
    }
  } else if (sp_state == 10) {
    if (acceleratestage) {
      S_StartSound(nullptr, sfx_sgcock);
      WI_leaveStats();
    }
  } else if (sp_state & 1) {
    WI_pause(&sp_state);
  }
}

static void WI_drawStats(void)
{
  int lh = (3 * num[0]->height) / 2;

  WI_slamBackground();
  WI_drawAnimatedBack();
  WI_drawLF();

  V_DrawPatch(SP_STATSX, SP_STATSY, 0, kills);
  WI_drawPercent(SCREENWIDTH - SP_STATSX, SP_STATSY, cnt_kills[0]);
  V_DrawPatch(SP_STATSX, SP_STATSY + lh, 0, items);
  WI_drawPercent(SCREENWIDTH - SP_STATSX, SP_STATSY + lh, cnt_items[0]);
  V_DrawPatch(SP_STATSX, SP_STATSY + 2 * lh, 0, sp_secret);
  WI_drawPercent(SCREENWIDTH - SP_STATSX, SP_STATSY + 2 * lh, cnt_secret[0]);

  V_DrawPatch(SP_TIMEX, SP_TIMEY, 0, timepic);
  WI_drawTime(SCREENWIDTH / 2 - SP_TIMEX, SP_TIMEY, cnt_time);

  // the built-in par times mean nothing for the levels of an added PWAD,
  // unless a patch gave them their own
  if (wbs->epsd < NUMEPISODES && (!modifiedgame || deh_pars)) {
    V_DrawPatch(SCREENWIDTH / 2 + SP_TIMEX, SP_TIMEY, 0, par);
    WI_drawTime(SCREENWIDTH - SP_TIMEX, SP_TIMEY, cnt_par);
  }
}

// ---------------------------------------------------------------------------
// Ticker and drawer

void WI_checkForAccelerate(void)
{
  for (int i = 0; i < MAXPLAYERS; i++) {
    if (!playeringame[i])
      continue;
    player_t *player = &players[i];
    if (player->cmd.buttons & BT_ATTACK) {
      if (!player->attackdown)
        acceleratestage = 1;
      player->attackdown = true;
    } else {
      player->attackdown = false;
    }
    if (player->cmd.buttons & BT_USE) {
      if (!player->usedown)
        acceleratestage = 1;
      player->usedown = true;
    } else {
      player->usedown = false;
    }
  }
}

void WI_Ticker(void)
{
  if (!wbs || unloaded)
    return;
  if (++bcnt == 1)
    S_ChangeMusic(gamemode == commercial ? mus_vn2int : mus_inter, true);
  WI_checkForAccelerate();
  switch (state) {
  case StatCount:
    if (deathmatch)
      WI_updateDeathmatchStats();
    else if (netgame)
      WI_updateNetgameStats();
    else
      WI_updateStats();
    break;
  case ShowNextLoc:
    WI_updateShowNextLoc();
    break;
  case NoState:
    WI_updateNoState();
    break;
  }
}

void WI_Drawer(void)
{
  if (!wbs)
    return;
  if (unloaded) {
    // the frame between the end and the next level: the pictures were
    // released, but the background in screen 1 is still there
    WI_slamBackground();
    return;
  }
  switch (state) {
  case StatCount:
    if (deathmatch)
      WI_drawDeathmatchStats();
    else if (netgame)
      WI_drawNetgameStats();
    else
      WI_drawStats();
    break;
  case ShowNextLoc:
    WI_drawShowNextLoc();
    break;
  case NoState:
    WI_drawNoState();
    break;
  }
}

// ---------------------------------------------------------------------------
// Start and end

void WI_DrawBackground(void)
{
  if (!bgname[0])
    return;
  V_DrawPatch(0, 0, 1, V_CachePatchName(bgname, PU_CACHE));
}

static patch_t *WI_cache(const char *name)
{
  return V_CachePatchName(name, PU_STATIC);
}

static void WI_release(patch_t *pic)
{
  if (pic)
    Z_ChangeTag(pic, PU_CACHE);
}

static void WI_loadData(void)
{
  char name[32];

  if (gamemode == commercial || (gamemode == retail && wbs->epsd >= NUMEPISODES))
    strcpy(bgname, "INTERPIC");
  else
    snprintf(bgname, sizeof bgname, "WIMAP%d", wbs->epsd);
  WI_DrawBackground();

  nlnames = WI_numLevels();
  for (int i = 0; i < nlnames; i++) {
    if (gamemode == commercial)
      snprintf(name, sizeof name, "CWILV%2.2d", i);
    else
      snprintf(name, sizeof name, "WILV%d%d", wbs->epsd, i);
    lnames[i] = WI_cache(name);
  }

  if (gamemode != commercial) {
    yah[0] = WI_cache("WIURH0");
    yah[1] = WI_cache("WIURH1");
    splat = WI_cache("WISPLAT");
    if (wbs->epsd < NUMEPISODES)
      for (int j = 0; j < NUMANIMS[wbs->epsd]; j++) {
        anim_t *a = &anims[wbs->epsd][j];
        for (int i = 0; i < a->nanims; i++) {
          if (wbs->epsd == 1 && j == 8) {
            a->p[i] = anims[1][4].p[i];
          } else {
            snprintf(name, sizeof name, "WIA%d%.2d%.2d", wbs->epsd, j, i);
            a->p[i] = WI_cache(name);
          }
        }
      }
  }

  wiminus = WI_cache("WIMINUS");
  for (int i = 0; i < 10; i++) {
    snprintf(name, sizeof name, "WINUM%d", i);
    num[i] = WI_cache(name);
  }
  percent = WI_cache("WIPCNT");
  finished = WI_cache("WIF");
  entering = WI_cache("WIENTER");
  kills = WI_cache("WIOSTK");
  secret = WI_cache("WIOSTS");
  sp_secret = WI_cache("WISCRT2");
  items = WI_cache("WIOSTI");
  frags = WI_cache("WIFRGS");
  colon = WI_cache("WICOLON");
  timepic = WI_cache("WITIME");
  sucks = WI_cache("WISUCKS");
  par = WI_cache("WIPAR");
  killers = WI_cache("WIKILRS");
  victims = WI_cache("WIVCTMS");
  total = WI_cache("WIMSTT");
  star = WI_cache("STFST01");
  bstar = WI_cache("STFDEAD0");
  for (int i = 0; i < MAXPLAYERS; i++) {
    snprintf(name, sizeof name, "STPB%d", i);
    p[i] = WI_cache(name);
    snprintf(name, sizeof name, "WIBP%d", i + 1);
    bp[i] = WI_cache(name);
  }
}

static void WI_unloadData(void)
{
  for (int i = 0; i < nlnames; i++)
    WI_release(lnames[i]);
  if (gamemode != commercial) {
    WI_release(yah[0]);
    WI_release(yah[1]);
    WI_release(splat);
    if (wbs->epsd < NUMEPISODES)
      for (int j = 0; j < NUMANIMS[wbs->epsd]; j++) {
        anim_t *a = &anims[wbs->epsd][j];
        if (wbs->epsd == 1 && j == 8)
          continue;   // borrowed frames, released with their owner
        for (int i = 0; i < a->nanims; i++)
          WI_release(a->p[i]);
      }
  }
  WI_release(wiminus);
  for (int i = 0; i < 10; i++)
    WI_release(num[i]);
  patch_t *rest[] = {percent, finished, entering, kills, secret, sp_secret, items, frags,
                     colon, timepic, sucks, par, killers, victims, total};
  for (patch_t *pic : rest)
    WI_release(pic);
  // star and bstar are the status bar's faces too, and stay cached
  for (int i = 0; i < MAXPLAYERS; i++) {
    WI_release(p[i]);
    WI_release(bp[i]);
  }
}

void WI_End(void)
{
  WI_unloadData();
  unloaded = true;
}

static void WI_initVariables(wbstartstruct_t *wbstartstruct)
{
  wbs_copy = *wbstartstruct;
  wbs = &wbs_copy;
  acceleratestage = 0;
  cnt = bcnt = 0;
  unloaded = false;

  if (!wbs->maxkills)
    wbs->maxkills = 1;
  if (!wbs->maxitems)
    wbs->maxitems = 1;
  if (gamemode != retail && wbs->epsd > 2)
    wbs->epsd -= 3;

  // what indexes a table is brought into range once, here
  if (gamemode == commercial)
    wbs->epsd = WI_inRange("episode", wbs->epsd, 0, 0);
  else
    wbs->epsd = WI_inRange("episode", wbs->epsd, 0, gamemode == retail ? NUMEPISODES : NUMEPISODES - 1);
  wbs->last = WI_inRange("level", wbs->last, 0, WI_numLevels() - 1);
  wbs->next = WI_inRange("next level", wbs->next, 0, WI_numLevels() - 1);
  wbs->pnum = WI_inRange("player", wbs->pnum, 0, MAXPLAYERS - 1);
  me = wbs->pnum;
  plrs = wbs->plyr;
}

void WI_Start(wbstartstruct_t *wbstartstruct)
{
  WI_initVariables(wbstartstruct);
  WI_loadData();
  if (deathmatch)
    WI_initDeathmatchStats();
  else if (netgame)
    WI_initNetgameStats();
  else
    WI_initStats();
}
