// Finale: the story text typed over a flat, the end pictures and the
// episode 3 scroll, and the cast call after the last commercial level.
//
// The finale runs in stages: 0 the text, 1 the end picture (episodic
// editions; it stays until the player leaves through the menus), 2 the cast
// call (endless). Every change of stage forces a screen wipe. The text
// stage is skipped by the fire and use presses of the tic commands, read
// through the intermission's test, so a skip is the same in demos and
// network games.
#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <d_deh.h>
#include <d_display.h>
#include <d_main.h>
#include <d_player.h>
#include <f_finale.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_system.h>
#include <info.h>
#include <m_menu.h>
#include <m_swap.h>
#include <r_data.h>
#include <r_things.h>
#include <s_sound.h>
#include <sounds.h>
#include <v_video.h>
#include <vornstat.h>
#include <w_wad.h>
#include <wi_stuff.h>
#include <z_zone.h>

#define TEXTSPEED     3.0f    // tics a character
#define TEXTSPEED_ACC 0.01f   // once the player pressed: all at once
#define TEXTWAIT      250     // tics the whole text stays
#define TEXTWAIT_ACC  1000

int finalestage;
int finalecount;
const char *finaletext;
const char *finaleflat;
boolean midstage;

// The story screens of the commercial edition: the level they follow and
// the flat and texts of its three sets (the second game, the Zul pack,
// the Quessara pack).
struct finalescreen_t {
  int          map;
  const char **flat;
  const char **text[3];
};

static const finalescreen_t commercial_screens[] = {
  { 6, &s_BGFLAT06, {&s_C1TEXT, &s_T1TEXT, &s_P1TEXT}},
  {11, &s_BGFLAT11, {&s_C2TEXT, &s_T2TEXT, &s_P2TEXT}},
  {20, &s_BGFLAT20, {&s_C3TEXT, &s_T3TEXT, &s_P3TEXT}},
  {30, &s_BGFLAT30, {&s_C4TEXT, &s_T4TEXT, &s_P4TEXT}},
  {15, &s_BGFLAT15, {&s_C5TEXT, &s_T5TEXT, &s_P5TEXT}},
  {31, &s_BGFLAT31, {&s_C6TEXT, &s_T6TEXT, &s_P6TEXT}},
};

// The episodic editions' screens, by episode.
struct episodescreen_t {
  const char **flat;
  const char **text;
};

static const episodescreen_t episode_screens[4] = {
  {&s_BGFLATE1, &s_E1TEXT},
  {&s_BGFLATE2, &s_E2TEXT},
  {&s_BGFLATE3, &s_E3TEXT},
  {&s_BGFLATE4, &s_E4TEXT},
};

// ---------------------------------------------------------------------------
// The cast call

struct castinfo_t {
  const char *name;
  mobjtype_t  type;
};

static const struct {
  const char **name;
  mobjtype_t   type;
} castlist[] = {
  {&s_CC_ZOMBIE,  MT_POSSESSED},
  {&s_CC_SHOTGUN, MT_SHOTGUY},
  {&s_CC_HEAVY,   MT_CHAINGUY},
  {&s_CC_IMP,     MT_TROOP},
  {&s_CC_DEMON,   MT_SERGEANT},
  {&s_CC_LOST,    MT_SKULL},
  {&s_CC_CACO,    MT_HEAD},
  {&s_CC_HELL,    MT_KNIGHT},
  {&s_CC_BARON,   MT_BRUISER},
  {&s_CC_ARACH,   MT_BABY},
  {&s_CC_PAIN,    MT_PAIN},
  {&s_CC_REVEN,   MT_UNDEAD},
  {&s_CC_MANCU,   MT_FATSO},
  {&s_CC_ARCH,    MT_VILE},
  {&s_CC_SPIDER,  MT_SPIDER},
  {&s_CC_CYBER,   MT_CYBORG},
  {&s_CC_HERO,    MT_PLAYER},
};

#define NUMCAST ((int)(sizeof castlist / sizeof *castlist))

// The sound each attack state of the cast call plays when it is entered.
static const struct {
  int state;
  int sound;
} castsounds[] = {
  {S_PLAY_ATK1,  sfx_dshtgn},
  {S_POSS_ATK2,  sfx_pistol},
  {S_SPOS_ATK2,  sfx_shotgn},
  {S_VILE_ATK2,  sfx_vilatk},
  {S_SKEL_FIST2, sfx_skeswg},
  {S_SKEL_FIST4, sfx_skepch},
  {S_SKEL_MISS2, sfx_skeatk},
  {S_FATT_ATK8,  sfx_firsht},
  {S_FATT_ATK5,  sfx_firsht},
  {S_FATT_ATK2,  sfx_firsht},
  {S_CPOS_ATK2,  sfx_shotgn},
  {S_CPOS_ATK3,  sfx_shotgn},
  {S_CPOS_ATK4,  sfx_shotgn},
  {S_TROO_ATK3,  sfx_claw},
  {S_SARG_ATK2,  sfx_sgtatk},
  {S_BOSS_ATK2,  sfx_firsht},
  {S_BOS2_ATK2,  sfx_firsht},
  {S_HEAD_ATK2,  sfx_firsht},
  {S_SKULL_ATK2, sfx_sklatk},
  {S_SPID_ATK2,  sfx_shotgn},
  {S_SPID_ATK3,  sfx_shotgn},
  {S_BSPI_ATK2,  sfx_plasma},
  {S_CYBER_ATK2, sfx_rlaunc},
  {S_CYBER_ATK4, sfx_rlaunc},
  {S_CYBER_ATK6, sfx_rlaunc},
  {S_PAIN_ATK3,  sfx_sklatk},
};

static castinfo_t castorder[NUMCAST + 1];   // the last entry has no name
int castnum;
state_t *caststate;
int casttics;
boolean castdeath;
int castframes;
static int castonmelee;
boolean castattacking;
static int laststage;      // the last "the end" stamp the scroll showed

// ---------------------------------------------------------------------------
// The text stage

// Characters a tic: slow until the player pressed fire or use, then all at
// once. The first press after the text began is taken by whichever of the
// ticker and the drawer asks first.
static float Get_TextSpeed(void)
{
  if (midstage)
    return TEXTSPEED_ACC;
  midstage = acceleratestage;
  if (midstage) {
    acceleratestage = 0;
    return TEXTSPEED_ACC;
  }
  return TEXTSPEED;
}

void F_StartFinale(void)
{
  gameaction = ga_nothing;
  gamestate = GS_FINALE;
  viewactive = false;
  automapactive = false;
  midstage = false;
  acceleratestage = 0;

  switch (gamemode) {
  case shareware:
  case registered:
  case retail: {
    S_ChangeMusic(mus_victor, true);
    // the game keeps the episode within what the data holds
    int e = gameepisode >= 1 && gameepisode <= 4 ? gameepisode - 1 : 0;
    finaleflat = *episode_screens[e].flat;
    finaletext = *episode_screens[e].text;
    break;
  }
  case commercial: {
    S_ChangeMusic(mus_read_m, true);
    int set = gamemission == pack_zul ? 1 : gamemission == pack_quss ? 2 : 0;
    finaleflat = "F_SKY1";
    finaletext = s_C1TEXT;
    for (const finalescreen_t &s : commercial_screens) {
      if (s.map == gamemap) {
        finaleflat = *s.flat;
        finaletext = *s.text[set];
      }
    }
    break;
  }
  default:
    S_ChangeMusic(mus_read_m, true);
    finaleflat = "F_SKY1";
    finaletext = s_C1TEXT;
    break;
  }
  finalestage = 0;
  finalecount = 0;
}

// The font index of a text character, or -1 when the font has no glyph.
static int F_FontIndex(char c)
{
  int i = toupper((unsigned char)c) - HU_FONTSTART;
  return i >= 0 && i < HU_FONTSIZE && hu_font[i] ? i : -1;
}

static void F_TextWrite(void)
{
  M_DrawBackground(finaleflat, screens[0]);

  int count = (int)((finalecount - 10) / Get_TextSpeed());
  int cx = 10, cy = 10;
  for (const char *ch = finaletext; count > 0 && *ch; count--) {
    char c = *ch++;
    if (c == '\n') {
      cx = 10;
      cy += 11;
      continue;
    }
    int i = F_FontIndex(c);
    if (i < 0) {
      cx += 4;
      continue;
    }
    int w = (int16_t)SHORT(hu_font[i]->width);
    if (cx + w > SCREENWIDTH)
      break;
    V_DrawPatch(cx, cy, 0, hu_font[i]);
    cx += w;
  }
}

// ---------------------------------------------------------------------------
// The cast call

// A state number from the tables, which a patch may have set to anything.
static state_t *F_CastState(int n)
{
  if (n < 0 || n >= NUMSTATES)
    I_Error("F_CastTicker: state %d out of range (thing type %d)", n,
            (int)castorder[castnum].type);
  return &states[n];
}

static const mobjinfo_t *F_CastInfo(void)
{
  return &mobjinfo[castorder[castnum].type];
}

static void F_StartCast(void)
{
  for (int i = 0; i < NUMCAST; i++)
    castorder[i] = {*castlist[i].name, castlist[i].type};
  castorder[NUMCAST] = {nullptr, MT_PLAYER};
  wipegamestate = GS_FORCEWIPE;
  castnum = 0;
  caststate = F_CastState(F_CastInfo()->seestate);
  casttics = caststate->tics;
  castdeath = false;
  finalestage = 2;
  castframes = 0;
  castonmelee = 0;
  castattacking = false;
  S_ChangeMusic(mus_evil, true);
}

static void F_CastStopAttack(void)
{
  castattacking = false;
  castframes = 0;
  caststate = F_CastState(F_CastInfo()->seestate);
}

static void F_CastTicker(void)
{
  if (--casttics > 0)
    return;

  if (caststate->tics == -1 || caststate->nextstate == S_NULL) {
    // the death has ended: the next monster comes on
    castnum++;
    castdeath = false;
    if (!castorder[castnum].name)
      castnum = 0;
    if (F_CastInfo()->seesound)
      S_StartSound(nullptr, F_CastInfo()->seesound);
    caststate = F_CastState(F_CastInfo()->seestate);
    castframes = 0;
  } else if (caststate == &states[S_PLAY_ATK1]) {
    // the player's attack has one frame to show: it ends at once
    F_CastStopAttack();
  } else {
    int st = caststate->nextstate;
    caststate = F_CastState(st);
    castframes++;
    for (const auto &s : castsounds)
      if (s.state == st)
        S_StartSound(nullptr, s.sound);
  }

  if (castframes == 12) {
    // every twelve frames an attack, melee and missile by turns
    castattacking = true;
    const mobjinfo_t *info = F_CastInfo();
    caststate = F_CastState(castonmelee ? info->meleestate : info->missilestate);
    castonmelee ^= 1;
    if (caststate == &states[S_NULL])
      caststate = F_CastState(castonmelee ? info->meleestate : info->missilestate);
  }
  if (castattacking && (castframes == 24 || caststate == F_CastState(F_CastInfo()->seestate)))
    F_CastStopAttack();

  casttics = caststate->tics;
  if (casttics == -1)
    casttics = 15;
}

static boolean F_CastResponder(event_t *ev)
{
  if (ev->type != ev_keydown)
    return false;
  if (castdeath)
    return true;   // already dying
  castdeath = true;
  caststate = F_CastState(F_CastInfo()->deathstate);
  casttics = caststate->tics;
  castframes = 0;
  castattacking = false;
  if (F_CastInfo()->deathsound)
    S_StartSound(nullptr, F_CastInfo()->deathsound);
  return true;
}

static void F_CastPrint(const char *text)
{
  int width = 0;
  for (const char *ch = text; *ch; ch++) {
    int i = F_FontIndex(*ch);
    width += i < 0 ? 4 : (int16_t)SHORT(hu_font[i]->width);
  }
  int cx = 160 - width / 2;
  for (const char *ch = text; *ch; ch++) {
    int i = F_FontIndex(*ch);
    if (i < 0) {
      cx += 4;
      continue;
    }
    V_DrawPatch(cx, 180, 0, hu_font[i]);
    cx += (int16_t)SHORT(hu_font[i]->width);
  }
}

static void F_CastDrawer(void)
{
  V_DrawPatch(0, 0, 0, V_CachePatchName(s_BGCASTCALL, PU_CACHE));
  F_CastPrint(castorder[castnum].name);

  // a patch may point a state at a sprite or frame that does not exist
  int sprite = caststate->sprite, frame = caststate->frame & FF_FRAMEMASK;
  if (sprite < 0 || sprite >= numsprites)
    I_Error("F_CastDrawer: invalid sprite number %i", sprite);
  const spritedef_t *sprdef = &sprites[sprite];
  if (frame >= sprdef->numframes)
    I_Error("F_CastDrawer: invalid frame %i for sprite %s", frame, sprnames[sprite]);
  const spriteframe_t *sprframe = &sprdef->spriteframes[frame];
  const patch_t *patch = V_CachePatchNum(sprframe->lump[0] + firstspritelump, PU_CACHE);
  V_DrawPatchGeneral(160, 170, 0, patch, sprframe->flip[0]);
}

// ---------------------------------------------------------------------------
// The end pictures

void F_DrawPatchCol(int x, const patch_t *patch, int col)
{
  // the picture was checked when it was cached: its posts lie in the lump
  if (x < 0 || x >= SCREENWIDTH || col < 0 || col >= (int16_t)SHORT(patch->width))
    return;
  const int s = V_ScreenWidth() > SCREENWIDTH;   // 1 in high resolution
  const int pitch = SCREENWIDTH << s;
  const byte *base = (const byte *)patch;
  const column_t *column = (const column_t *)(base + LONG(patch->columnofs[col]));
  for (; column->topdelta != POST_END; column = (const column_t *)((const byte *)column + column->length + 4)) {
    const byte *source = (const byte *)column + 3;
    int top = column->topdelta, count = column->length;
    if (top + count > SCREENHEIGHT)
      count = SCREENHEIGHT - top;
    for (int y = top; y < top + count; y++, source++) {
      byte *dest = screens[0] + ((y << s) * pitch) + (x << s);
      dest[0] = *source;
      if (s) {
        dest[1] = *source;
        dest[pitch] = *source;
        dest[pitch + 1] = *source;
      }
    }
  }
}

static void F_BunnyScroll(void)
{
  const patch_t *p1 = V_CachePatchName("PFUB2", PU_LEVEL);
  const patch_t *p2 = V_CachePatchName("PFUB1", PU_LEVEL);

  int scrolled = 320 - (finalecount - 230) / 2;
  if (scrolled > 320)
    scrolled = 320;
  if (scrolled < 0)
    scrolled = 0;
  for (int x = 0; x < SCREENWIDTH; x++) {
    if (x + scrolled < 320)
      F_DrawPatchCol(x, p1, x + scrolled);
    else
      F_DrawPatchCol(x, p2, x + scrolled - 320);
  }

  if (finalecount < 1130)
    return;
  if (finalecount < 1180) {
    V_DrawPatch(108, 68, 0, V_CachePatchName("END0", PU_CACHE));
    laststage = 0;
    return;
  }
  int stage = (finalecount - 1180) / 5;
  if (stage > 6)
    stage = 6;
  if (stage > laststage) {
    S_StartSound(nullptr, sfx_pistol);
    laststage = stage;
  }
  char name[10];
  snprintf(name, sizeof name, "END%i", stage);
  V_DrawPatch(108, 68, 0, V_CachePatchName(name, PU_CACHE));
}

// ---------------------------------------------------------------------------
// Ticker, responder, drawer

void F_Ticker(void)
{
  if (demo_version >= 200) {
    WI_checkForAccelerate();
  } else if (gamemode == commercial && finalecount > 50) {
    // old demos of the commercial game go on at any button of any player
    for (int i = 0; i < MAXPLAYERS; i++)
      if (players[i].cmd.buttons)
        goto next_level;
  }

  finalecount++;
  if (finalestage == 2)
    F_CastTicker();
  if (finalestage != 0)
    return;

  {
    float speed = demo_version < 200 ? TEXTSPEED : Get_TextSpeed();
    if (finalecount <= strlen(finaletext) * speed + (midstage ? TEXTWAIT_ACC : TEXTWAIT) &&
        !(midstage && acceleratestage))
      return;
  }
  if (gamemode != commercial) {
    finalecount = 0;
    finalestage = 1;
    wipegamestate = GS_FORCEWIPE;
    if (gameepisode == 3)
      S_StartMusic(mus_bunny);
    return;
  }
  // the commercial edition waits for a press
  if (demo_version < 200 || !midstage)
    return;

next_level:
  if (gamemap == 30)
    F_StartCast();
  else
    gameaction = ga_worlddone;
}

boolean F_Responder(event_t *ev)
{
  if (finalestage == 2)
    return F_CastResponder(ev);
  return false;
}

void F_Drawer(void)
{
  switch (finalestage) {
  case 2:
    F_CastDrawer();
    break;
  case 0:
    F_TextWrite();
    break;
  default:
    switch (gameepisode) {
    case 1:
      V_DrawPatch(0, 0, 0, V_CachePatchName(gamemode == retail ? "CREDIT" : "HELP2", PU_CACHE));
      break;
    case 2:
      V_DrawPatch(0, 0, 0, V_CachePatchName("VICTORY2", PU_CACHE));
      break;
    case 3:
      F_BunnyScroll();
      break;
    case 4:
      V_DrawPatch(0, 0, 0, V_CachePatchName("ENDPIC", PU_CACHE));
      break;
    }
    break;
  }
}
