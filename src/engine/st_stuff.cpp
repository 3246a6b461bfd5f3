// Status bar: health, armour, ammunition, keys, weapons or frags and the
// face, and the palette that tints the screen while a level is played.
//
// The bar is composed once into screen 4 (the background) and copied to the
// frame on a full refresh; between refreshes the widgets redraw only what
// changed. The face keeps a priority from tic to tic: a face of higher
// priority stays until its count of tics runs out.
#include <stdio.h>
#include <string.h>

#include <st_stuff.h>

#include <am_map.h>
#include <d_items.h>
#include <d_player.h>
#include <vornstat.h>
#include <i_system.h>
#include <i_video.h>
#include <m_cheat.h>
#include <m_random.h>
#include <p_beta.h>
#include <p_mobj.h>
#include <r_main.h>
#include <st_lib.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

// Loads the bar's pictures, ties widgets to fields of the displayed player's record, and works out
// the face, keys, frag count and screen tint. ST_Init loads pictures and allocates the background
// screen; ST_Start then picks the player and builds the widgets for a level. ST_Ticker refreshes
// the values behind the widgets once per tic, and ST_Drawer paints them and sets the palette. The
// widgets hold pointers rather than copies, so a changed value shows at the next draw. Drawing is
// refused until pictures, widgets and both screens exist.
int sts_always_red = 1, sts_pct_always_gray, sts_traditional_keys = 1;
int health_red = 25, health_yellow = 50, health_green = 100;
int armor_red = 25, armor_yellow = 50, armor_green = 100;
// Percentages of the most the player can carry, unlike the health and armour limits, which are
// compared with the points themselves.
int ammo_red = 25, ammo_yellow = 50;

int st_faceindex;
int st_palette = -1;
// Picture index for each key box, or -1 for an empty one.
int keyboxes[3];

// Widget positions.
#define ST_AMMOX        44
#define ST_AMMOY        171
#define ST_AMMOWIDTH    3
#define ST_HEALTHX      90
#define ST_HEALTHY      171
#define ST_ARMSBGX      104
#define ST_ARMSBGY      168
#define ST_ARMSX        111
#define ST_ARMSY        172
#define ST_ARMSXSPACE   12
#define ST_ARMSYSPACE   10
// The frag count shares the area of the weapon digits; st_fragson and st_armson let just one of
// them draw.
#define ST_FRAGSX       138
#define ST_FRAGSY       171
#define ST_FRAGSWIDTH   2
#define ST_FACESX       143
#define ST_FACESY       168
#define ST_ARMORX       221
#define ST_ARMORY       171
#define ST_KEY0X        239
#define ST_KEY0Y        171
#define ST_KEY1Y        181
#define ST_KEY2Y        191
#define ST_AMMO0X       288
#define ST_MAXAMMO0X    314
#define ST_AMMO0Y       173
#define ST_AMMO1Y       179
#define ST_AMMO2Y       191
#define ST_AMMO3Y       185

// Tics each face stays.
#define ST_STRAIGHTFACECOUNT (TICRATE / 2)
#define ST_TURNCOUNT         (1 * TICRATE)
#define ST_EVILGRINCOUNT     (2 * TICRATE)
#define ST_RAMPAGEDELAY      (2 * TICRATE)
#define ST_MUCHPAIN          20

// Angles are unsigned 32-bit fractions of a circle, so 0x20000000 is one eighth of a turn and
// subtraction wraps by itself.
#define ANG45  0x20000000u
#define ANG180 0x80000000u

// Null until the first ST_Start; the ticker and the drawer do nothing while it is null.
static player_t *plyr;
static boolean st_firsttime;
static boolean st_statusbaron;
static boolean st_notdeathmatch;
static boolean st_armson;
static boolean st_fragson;
static boolean st_stopped = true;
static boolean st_loaded;   // pictures and background exist

static int lu_palette = -1;

static patch_t *tallnum[10];
static patch_t *shortnum[10];
static patch_t *tallpercent;
// Pictures 0 to 2 and 3 to 5 are the two kinds of key for the three boxes; 6 to 8 show a box
// holding both kinds.
static patch_t *keys[NUMCARDS + 3];
static patch_t *armsbg;
// Index 0 is the digit of a weapon not owned, index 1 of an owned one; the second is borrowed from
// shortnum.
static patch_t *arms[6][2];
static patch_t *faceback[MAXPLAYERS];
static patch_t *sbar;
static patch_t *faces[ST_NUMFACES];

static st_number_t   w_ready;
static st_percent_t  w_health;
static st_binicon_t  w_armsbg;
static st_multicon_t w_arms[6];
static st_number_t   w_frags;
static st_multicon_t w_faces;
static st_percent_t  w_armor;
static st_multicon_t w_keyboxes[3];
static st_number_t   w_ammo[4];
static st_number_t   w_maxammo[4];

static int st_fragscount;
static int st_facecount;
// Rank of the face shown: 9 dead, 8 grin, 7 hurt by another or ouch, 6 other damage, 5 long
// firing, 4 invulnerable, 0 idle.
static int priority;
// Tics of held fire left before the rampage face, or -1 while fire is not held.
static int lastattackdown = -1;
static int st_randomnumber;
static int st_oldhealth = -1;
static boolean oldweaponsowned[NUMWEAPONS];
// Weapon slots 2 to 7 owned, as 0 or 1: the picture index of each slot
// digit, whatever value the player record holds.
static int st_armsowned[6];
static int lastcalc;
// Health that lastcalc was worked out for. The start value -1 lies outside the clamped range 0 to
// 100, so the first call always computes.
static int oldhealth = -1;
// Stand-by value for a weapon without ammunition: STlib_drawNum erases the area and draws no
// digits for it.
static int largeammo = ST_LARGEAMMO;
static boolean st_widgetsready;   // widgets made after the pictures were loaded

// Ammunition type of the ready weapon; am_noammo for none (or a weapon
// number outside the table).
static int ST_ReadyAmmo(void)
{
  int w = plyr->readyweapon;
  if (w < 0 || w >= NUMWEAPONS)
    return am_noammo;
  // A type outside the ammo table counts as none, so callers may index ammo and maxammo with any
  // result other than am_noammo.
  int a = weaponinfo[w].ammo;
  return a >= 0 && a < NUMAMMO ? a : am_noammo;
}

// The PU_STATIC tag keeps every picture in memory while the widgets point at it, until
// ST_unloadGraphics releases it.
static void ST_loadGraphics(void)
{
  char name[16];

  for (int i = 0; i < 10; i++) {
    snprintf(name, sizeof name, "STTNUM%d", i);
    tallnum[i] = V_CachePatchName(name, PU_STATIC);
    snprintf(name, sizeof name, "STYSNUM%d", i);
    shortnum[i] = V_CachePatchName(name, PU_STATIC);
  }
  tallpercent = V_CachePatchName("STTPRCNT", PU_STATIC);

  for (int i = 0; i < NUMCARDS + 3; i++) {
    snprintf(name, sizeof name, "STKEYS%d", i);
    keys[i] = V_CachePatchName(name, PU_STATIC);
  }

  armsbg = V_CachePatchName("STARMS", PU_STATIC);
  for (int i = 0; i < 6; i++) {
    // Slot digits start at 2: i = 0 pairs STGNUM2 with shortnum[2].
    snprintf(name, sizeof name, "STGNUM%d", i + 2);
    arms[i][0] = V_CachePatchName(name, PU_STATIC);
    arms[i][1] = shortnum[i + 2];
  }

  for (int i = 0; i < MAXPLAYERS; i++) {
    snprintf(name, sizeof name, "STFB%d", i);
    faceback[i] = V_CachePatchName(name, PU_STATIC);
  }

  sbar = V_CachePatchName("STBAR", PU_STATIC);

  // The loading order is the face numbering. Each pain level holds its straight faces, then turn
  // right, turn left, ouch, grin and rampage, and the god and dead faces follow all levels. The
  // ST_ offsets, ST_FACESTRIDE, ST_GODFACE and ST_DEADFACE must match this order.
  int facenum = 0;
  for (int p = 0; p < ST_NUMPAINFACES; p++) {
    for (int k = 0; k < ST_NUMSTRAIGHTFACES; k++) {
      snprintf(name, sizeof name, "STFST%d%d", p, k);
      faces[facenum++] = V_CachePatchName(name, PU_STATIC);
    }
    snprintf(name, sizeof name, "STFTR%d0", p);
    faces[facenum++] = V_CachePatchName(name, PU_STATIC);
    snprintf(name, sizeof name, "STFTL%d0", p);
    faces[facenum++] = V_CachePatchName(name, PU_STATIC);
    snprintf(name, sizeof name, "STFOUCH%d", p);
    faces[facenum++] = V_CachePatchName(name, PU_STATIC);
    snprintf(name, sizeof name, "STFEVL%d", p);
    faces[facenum++] = V_CachePatchName(name, PU_STATIC);
    snprintf(name, sizeof name, "STFKILL%d", p);
    faces[facenum++] = V_CachePatchName(name, PU_STATIC);
  }
  faces[facenum++] = V_CachePatchName("STFGOD0", PU_STATIC);
  faces[facenum++] = V_CachePatchName("STFDEAD0", PU_STATIC);
}

static void ST_loadData(void)
{
  lu_palette = W_GetNumForName("PLAYPAL");
  ST_loadGraphics();
}

// Retagging lets the zone allocator reclaim the pictures when it needs room, so the pointers must
// not be drawn from afterwards; clearing st_loaded makes ST_Drawer stop.
void ST_unloadGraphics(void)
{
  for (int i = 0; i < 10; i++) {
    Z_ChangeTag(tallnum[i], PU_CACHE);
    Z_ChangeTag(shortnum[i], PU_CACHE);
  }
  Z_ChangeTag(tallpercent, PU_CACHE);
  Z_ChangeTag(armsbg, PU_CACHE);
  // Only the first picture of each pair is released here, since the second is a shortnum entry
  // already handled above.
  for (int i = 0; i < 6; i++)
    Z_ChangeTag(arms[i][0], PU_CACHE);
  for (int i = 0; i < NUMCARDS + 3; i++)
    Z_ChangeTag(keys[i], PU_CACHE);
  Z_ChangeTag(sbar, PU_CACHE);
  for (int i = 0; i < MAXPLAYERS; i++)
    Z_ChangeTag(faceback[i], PU_CACHE);
  for (int i = 0; i < ST_NUMFACES; i++)
    Z_ChangeTag(faces[i], PU_CACHE);
  st_loaded = false;
}

void ST_unloadData(void)
{
  ST_unloadGraphics();
}

void ST_Init(void)
{
  ST_loadData();
  // Sized for the bar at the largest screen resolution, so a later change of resolution needs no
  // new buffer.
  screens[ST_BG] = (byte *)Z_Malloc(MAX_SCREENWIDTH / SCREENWIDTH * ST_WIDTH
                                    * MAX_SCREENHEIGHT / SCREENHEIGHT * ST_HEIGHT,
                                    PU_STATIC, 0);
  st_loaded = true;
}

// Sets palette number pal of "PLAYPAL"; a lump too short for it is fatal.
static void ST_SetPalette(int pal)
{
  // Looked up again each time: the WAD directory may have been built anew
  // since the last look-up.
  lu_palette = W_GetNumForName("PLAYPAL");
  // A palette is 256 colours of 3 bytes, 768 in all; palette 2 therefore needs a lump of at least
  // 3 * 768 = 2304 bytes.
  if (W_LumpLength(lu_palette) < (pal + 1) * 768) {
    I_Error("ST_SetPalette: PLAYPAL holds no palette %d", pal);
    return;
  }
  // PU_CACHE memory may be reclaimed by a later allocation, so the pointer is used at once and not
  // kept.
  const byte *pals = (const byte *)W_CacheLumpNum(lu_palette, PU_CACHE);
  I_SetPalette(pals + pal * 768);
}

// Puts the untinted palette back, so a damage or pickup tint does not outlast the level. Repeated
// calls do nothing.
void ST_Stop(void)
{
  if (st_stopped)
    return;
  ST_SetPalette(0);
  st_stopped = true;
}

static void ST_initData(void)
{
  st_firsttime = true;
  // A display player outside the slots would index past them and past the
  // face backings: show the first slot's.
  if (displayplayer < 0 || displayplayer >= MAXPLAYERS)
    displayplayer = 0;
  plyr = &players[displayplayer];
  st_statusbaron = true;
  st_faceindex = 0;
  // Matches no palette number, so the first draw sets the palette even when it is 0, which ST_Stop
  // may have set behind this variable's back.
  st_palette = -1;
  st_oldhealth = -1;
  // A face of the last level or the last player shown does not carry over.
  priority = 0;
  st_facecount = 0;
  lastattackdown = -1;
  // Weapons already carried at the start are recorded as known, so they raise no grin at the first
  // pickup.
  for (int i = 0; i < NUMWEAPONS; i++)
    oldweaponsowned[i] = plyr->weaponowned[i];
  for (int i = 0; i < 3; i++)
    keyboxes[i] = -1;
  STlib_init();
}

static void ST_createWidgets(void)
{
  int readyammo = ST_ReadyAmmo();
  // The percent signs and the arms panel are copied into the widgets as plain pointers, so widgets
  // made before the pictures were loaded must not be drawn.
  st_widgetsready = st_loaded;
  STlib_initNum(&w_ready, ST_AMMOX, ST_AMMOY, tallnum,
                readyammo == am_noammo ? &largeammo : &plyr->ammo[readyammo],
                &st_statusbaron, ST_AMMOWIDTH);
  w_ready.data = plyr->readyweapon;

  STlib_initPercent(&w_health, ST_HEALTHX, ST_HEALTHY, tallnum, &plyr->health,
                    &st_statusbaron, tallpercent);

  STlib_initBinIcon(&w_armsbg, ST_ARMSBGX, ST_ARMSBGY, armsbg, &st_notdeathmatch,
                    &st_statusbaron);

  for (int i = 0; i < 6; i++)
    st_armsowned[i] = plyr->weaponowned[i + 1] ? 1 : 0;
  // Two rows of three digits: i = 4 lands in column 1, row 1, at x = 111 + 12 = 123 and y = 172 +
  // 10 = 182.
  for (int i = 0; i < 6; i++)
    STlib_initMultIcon(&w_arms[i], ST_ARMSX + (i % 3) * ST_ARMSXSPACE,
                       ST_ARMSY + (i / 3) * ST_ARMSYSPACE, arms[i],
                       &st_armsowned[i], &st_armson);

  STlib_initNum(&w_frags, ST_FRAGSX, ST_FRAGSY, tallnum, &st_fragscount, &st_fragson,
                ST_FRAGSWIDTH);

  STlib_initMultIcon(&w_faces, ST_FACESX, ST_FACESY, faces, &st_faceindex, &st_statusbaron);

  STlib_initPercent(&w_armor, ST_ARMORX, ST_ARMORY, tallnum, &plyr->armorpoints,
                    &st_statusbaron, tallpercent);

  static const int keyy[3] = {ST_KEY0Y, ST_KEY1Y, ST_KEY2Y};
  for (int i = 0; i < 3; i++)
    STlib_initMultIcon(&w_keyboxes[i], ST_KEY0X, keyy[i], keys, &keyboxes[i], &st_statusbaron);

  // Cells sit in the bottom row, below the rockets.
  static const int ammoy[4] = {ST_AMMO0Y, ST_AMMO1Y, ST_AMMO2Y, ST_AMMO3Y};
  for (int i = 0; i < 4; i++) {
    STlib_initNum(&w_ammo[i], ST_AMMO0X, ammoy[i], shortnum, &plyr->ammo[i], &st_statusbaron,
                  3);
    STlib_initNum(&w_maxammo[i], ST_MAXAMMO0X, ammoy[i], shortnum, &plyr->maxammo[i],
                  &st_statusbaron, 3);
  }
}

void ST_Start(void)
{
  // Order matters: the old tint is dropped first, and ST_initData must choose plyr before
  // ST_createWidgets takes addresses inside its record.
  if (!st_stopped)
    ST_Stop();
  ST_initData();
  ST_createWidgets();
  st_stopped = false;
}

// Pain level of the face: 0 at 80 health and above, up to 32 below 20.
static int ST_calcPainOffset(void)
{
  // Below 0 (a body that went on taking damage, a savegame) is the worst
  // level, not a face past the end of the table.
  int health = plyr->health > 100 ? 100 : plyr->health < 0 ? 0 : plyr->health;
  if (health != oldhealth) {
    // With five pain levels, health 80 gives 20 * 5 / 101 = 0 and 79 gives 105 / 101 = 1. Dividing
    // by 101 keeps health 0 at 500 / 101 = 4, the last level, where 100 would give 5, past the
    // end.
    lastcalc = ST_FACESTRIDE * (((100 - health) * ST_NUMPAINFACES) / 101);
    oldhealth = health;
  }
  return lastcalc;
}

// Tries the causes from most to least important. Each test lets a cause replace a lower-ranked
// face or renew its own, and the rank it sets shuts out the tests below it. The rank drops to 0
// only when the count has run out.
static void ST_updateFaceWidget(void)
{
  if (priority < 10) {
    if (!plyr->health) {
      priority = 9;
      st_faceindex = ST_DEADFACE;
      // A count of 1 is renewed every tic while health is 0, so the face goes back to normal on
      // the first tic after a revival.
      st_facecount = 1;
    }
  }

  if (priority < 9) {
    if (plyr->bonuscount) {
      boolean doevilgrin = false;
      for (int i = 0; i < NUMWEAPONS; i++) {
        if (oldweaponsowned[i] != plyr->weaponowned[i]) {
          doevilgrin = true;
          // Updating the copy at once makes each change raise a single grin.
          oldweaponsowned[i] = plyr->weaponowned[i];
        }
      }
      if (doevilgrin) {
        priority = 8;
        st_facecount = ST_EVILGRINCOUNT;
        st_faceindex = ST_calcPainOffset() + ST_EVILGRINOFFSET;
      }
    }
  }

  if (priority < 8) {
    // Damage the player did to himself, or without an attacker, has no direction to look in and is
    // left to the next test.
    if (plyr->damagecount && plyr->attacker && plyr->attacker != plyr->mo) {
      priority = 7;
      if (plyr->health - st_oldhealth > ST_MUCHPAIN) {
        st_facecount = ST_TURNCOUNT;
        st_faceindex = ST_calcPainOffset() + ST_OUCHOFFSET;
      } else {
        angle_t badguyangle = plyr->mo
            ? R_PointToAngle2(plyr->mo->x, plyr->mo->y, plyr->attacker->x, plyr->attacker->y)
            : 0;
        angle_t facing = plyr->mo ? plyr->mo->angle : 0;
        angle_t diffang;
        boolean right;
        // Subtracting the smaller angle from the larger avoids wrap-around; the side then follows
        // from which was larger. Facing 0 with the attacker at a quarter turn (0x40000000) gives a
        // difference below ANG180, so right is false and the left-turn face is chosen.
        if (badguyangle > facing) {
          diffang = badguyangle - facing;
          right = diffang > ANG180;
        } else {
          diffang = facing - badguyangle;
          right = diffang <= ANG180;
        }
        st_facecount = ST_TURNCOUNT;
        st_faceindex = ST_calcPainOffset();
        if (diffang < ANG45)
          st_faceindex += ST_RAMPAGEOFFSET;
        else if (right)
          st_faceindex += ST_TURNOFFSET;
        else
          st_faceindex += ST_TURNOFFSET + 1;
      }
    }
  }

  if (priority < 7) {
    if (plyr->damagecount) {
      if (plyr->health - st_oldhealth > ST_MUCHPAIN) {
        priority = 7;
        st_facecount = ST_TURNCOUNT;
        st_faceindex = ST_calcPainOffset() + ST_OUCHOFFSET;
      } else {
        priority = 6;
        st_facecount = ST_TURNCOUNT;
        st_faceindex = ST_calcPainOffset() + ST_RAMPAGEOFFSET;
      }
    }
  }

  if (priority < 6) {
    if (plyr->attackdown) {
      // The first tic of held fire starts the countdown and later tics lower it. While a face of
      // rank 6 or more is up, the countdown stands still.
      if (lastattackdown == -1) {
        lastattackdown = ST_RAMPAGEDELAY;
      } else if (!--lastattackdown) {
        priority = 5;
        st_faceindex = ST_calcPainOffset() + ST_RAMPAGEOFFSET;
        st_facecount = 1;
        // Leaves 1 so that the next tic counts to 0 again and renews the face for as long as fire
        // is held.
        lastattackdown = 1;
      }
    } else {
      lastattackdown = -1;
    }
  }

  if (priority < 5) {
    if ((plyr->cheats & CF_GODMODE) || plyr->powers[pw_invulnerability]) {
      priority = 4;
      st_faceindex = ST_GODFACE;
      st_facecount = 1;
    }
  }

  // Runs after all the causes, so a face renewed this tic is not replaced. It also refills the
  // count before the decrement below, which keeps the count from going negative.
  if (!st_facecount) {
    st_faceindex = ST_calcPainOffset() + (st_randomnumber % 3);
    st_facecount = ST_STRAIGHTFACECOUNT;
    priority = 0;
  }

  st_facecount--;
}

static void ST_updateWidgets(void)
{
  int readyammo = ST_ReadyAmmo();
  // The widget is pointed anew every tic, because a weapon change also changes which ammo counter
  // it must follow.
  if (readyammo == am_noammo)
    w_ready.num = &largeammo;
  else
    w_ready.num = &plyr->ammo[readyammo];
  w_ready.data = plyr->readyweapon;

  for (int i = 0; i < 3; i++) {
    keyboxes[i] = plyr->cards[i] ? i : -1;
    // With keys 1 and 4 held, box 1 shows picture 4 in the traditional style and the combined
    // picture 7 otherwise.
    if (plyr->cards[i + 3])
      keyboxes[i] = (keyboxes[i] == -1 || sts_traditional_keys) ? i + 3 : i + 6;
  }

  for (int i = 0; i < 6; i++)
    st_armsowned[i] = plyr->weaponowned[i + 1] ? 1 : 0;

  ST_updateFaceWidget();

  st_notdeathmatch = !deathmatch;
  st_armson = st_statusbaron && !deathmatch;
  st_fragson = deathmatch && st_statusbaron;

  // Kills of others count up and the player's own entry counts down: 3 and 2 frags with 1 suicide
  // show 4.
  st_fragscount = 0;
  for (int i = 0; i < MAXPLAYERS; i++) {
    if (i != displayplayer)
      st_fragscount += plyr->frags[i];
    else
      st_fragscount -= plyr->frags[i];
  }
}

void ST_Ticker(void)
{
  if (!plyr)
    return;
  // Drawn on every tic, whether or not a face uses it, so the advance of the random sequence does
  // not depend on the state of the face.
  st_randomnumber = P_Random(pr_misc);
  ST_updateWidgets();
  // Stored after the widgets are updated, so the face code still sees the health of the previous
  // tic.
  st_oldhealth = plyr->health;
}

static void ST_doPaletteStuff(void)
{
  int palette;
  int cnt = plyr->damagecount;

  if (!P_BetaRules() && plyr->powers[pw_strength]) {
    // The berserk counter grows every tic, so the red fades out.
    int bzc = 12 - (plyr->powers[pw_strength] >> 6);
    // The stronger of the two reds wins. A fresh berserk gives 12 and loses 1 every 64 tics,
    // reaching 0 at 768.
    if (bzc > cnt)
      cnt = bzc;
  }

  if (cnt) {
    // Rounds up in steps of 8, so even a count of 1 tints the screen: 1 to 8 give step 1 and 9
    // gives step 2, capped at the last red palette. Damage hides the pickup tint, which in turn
    // hides the suit's.
    palette = (cnt + 7) >> 3;
    if (palette >= ST_NUMREDPALS)
      palette = ST_NUMREDPALS - 1;
    palette += ST_STARTREDPALS;
  } else if (plyr->bonuscount) {
    palette = (plyr->bonuscount + 7) >> 3;
    if (palette >= ST_NUMBONUSPALS)
      palette = ST_NUMBONUSPALS - 1;
    palette += ST_STARTBONUSPALS;
  } else if (P_BetaRules()) {
    palette = 0;
  } else if (plyr->powers[pw_ironfeet] > 4 * 32 || plyr->powers[pw_ironfeet] & 8) {
    // Steady while more than 128 tics remain; after that bit 3 of the counter switches the tint
    // every 8 tics as a warning.
    palette = ST_RADIATIONPAL;
  } else {
    palette = 0;
  }

  // The palette is looked up and sent to the display only when it changes, not every frame.
  if (palette != st_palette) {
    st_palette = palette;
    ST_SetPalette(palette);
  }
}

// The colour of a value by three limits: red below the first, gold below
// the second, green up to the third, blue above it.
static const byte *ST_RangeColour(int v, int red, int yellow, int green)
{
  // A value equal to a limit belongs to the next colour, except the last: with limits 25, 50 and
  // 100, health 25 is gold, 50 and 100 are green and 101 is blue.
  if (v < red)
    return cr_red;
  if (v < yellow)
    return cr_gold;
  if (v <= green)
    return cr_green;
  return cr_blue_status;
}

static void ST_drawWidgets(boolean refresh)
{
  // Worked out again here because ST_Drawer may have changed st_statusbaron since the last tic.
  st_armson = st_statusbaron && !deathmatch;
  st_fragson = deathmatch && st_statusbaron;

  int readyammo = ST_ReadyAmmo();
  const byte *readycolour = cr_green;
  if (readyammo != am_noammo) {
    int a = plyr->ammo[readyammo], m = plyr->maxammo[readyammo];
    // Cross-multiplied to avoid dividing by a maximum of 0. For 50 of 200, 5000 is not below 25 *
    // 200 = 5000 but is below 50 * 200, so the number is gold.
    if (100 * a < ammo_red * m)
      readycolour = cr_red;
    else if (100 * a < ammo_yellow * m)
      readycolour = cr_gold;
  }
  STlib_updateNum(&w_ready, readycolour, refresh);

  for (int i = 0; i < 4; i++) {
    STlib_updateNum(&w_ammo[i], NULL, refresh);
    STlib_updateNum(&w_maxammo[i], NULL, refresh);
  }

  STlib_updatePercent(&w_health,
                      ST_RangeColour(plyr->health, health_red, health_yellow, health_green),
                      refresh);
  STlib_updatePercent(&w_armor,
                      ST_RangeColour(plyr->armorpoints, armor_red, armor_yellow, armor_green),
                      refresh);

  // The panel comes before the digits because it would cover them. In deathmatch it erases its
  // area instead, so the frag count must also come later.
  STlib_updateBinIcon(&w_armsbg, refresh);
  for (int i = 0; i < 6; i++)
    STlib_updateMultIcon(&w_arms[i], refresh);
  STlib_updateMultIcon(&w_faces, refresh);
  for (int i = 0; i < 3; i++)
    STlib_updateMultIcon(&w_keyboxes[i], refresh);
  STlib_updateNum(&w_frags, NULL, refresh);
}

static void ST_refreshBackground(void)
{
  if (!st_statusbaron)
    return;
  V_DrawPatchGeneral(0, 0, ST_BG, sbar, false);
  // The backing behind the face tells players apart in a net game; ST_initData has kept
  // displayplayer within the table.
  if (netgame)
    V_DrawPatchGeneral(ST_FACESX, 0, ST_BG, faceback[displayplayer], false);
  // The background screen holds just the bar, so its row 0 goes to row ST_Y of the frame.
  V_CopyRect(0, 0, ST_BG, ST_WIDTH, ST_HEIGHT, 0, ST_Y, ST_FG);
}

void ST_Drawer(boolean fullscreen, boolean refresh)
{
  if (!plyr || !st_loaded || !st_widgetsready || !screens[ST_FG] || !screens[ST_BG])
    return;

  // The automap shows the bar even when the view fills the screen.
  st_statusbaron = !fullscreen || automapactive;
  // A pending request from ST_Start or ST_Responder is kept until a draw serves it.
  st_firsttime = st_firsttime || refresh;

  // Done even while the bar is hidden, since the tint covers the whole view.
  ST_doPaletteStuff();

  if (st_firsttime) {
    // A draw with the bar hidden uses up the request too, so the caller has to ask for a refresh
    // when the bar comes back.
    st_firsttime = false;
    ST_refreshBackground();
    ST_drawWidgets(true);
  } else {
    ST_drawWidgets(false);
  }
}

boolean ST_Responder(event_t *ev)
{
  // The automap's notices come as key-ups with its header in the top 16 bits.
  if (ev->type == ev_keyup && (ev->data1 & 0xffff0000) == AM_MSGHEADER) {
    // Opening the automap asks for a full repaint of the bar. The event is reported as not used,
    // so other handlers still get it.
    if (ev->data1 == AM_MSGENTERED)
      st_firsttime = true;
    return false;
  }
  if (ev->type == ev_keydown)
    return M_FindCheats(ev->data1);
  return false;
}
