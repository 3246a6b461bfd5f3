// Savegame archive sections: players, world, specials and automap marks,
// record by record at fixed offsets. The map objects and the random numbers,
// whose records a program may lay out its own way, are in p_savemobj.
//
// Every record is written through a field table (file offset and size,
// memory offset and size) and read back through the same table; pointers
// are written as indices where they matter and as zeros elsewhere, padding
// is zeros, so a file carries no addresses and saving a loaded game gives
// the same bytes. Reading trusts nothing: each index is checked against the
// level, the state and type tables and the data before it is used, and a
// fault ends in "Bad savegame: <section> section, record <n>: ...".
#include <stddef.h>
#include <string.h>

#include <p_saveg.h>
#include <am_map.h>
#include <vornstat.h>
#include <g_game.h>
#include <g_saveg.h>
#include <i_system.h>
#include <info.h>
#include <m_random.h>
#include <p_enemy.h>
#include <p_feature.h>
#include <p_local.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <p_scroll.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_data.h>
#include <r_defs.h>
#include <r_main.h>
#include <r_state.h>
#include <z_zone.h>

// Turns play state into bytes and back through paired routines, the reader repeating the writer's
// steps in the same order and sizes. Players and specials are images built at save_p from a field
// table, then patched with indices; the world and the automap are plain runs of values. The player
// and world data carry no counts, so playeringame, numsectors, numlines and each line's sidenum
// must match those at saving. Specials carry a tag that picks a row of specialclasses, whose
// restore hook checks the record and ties it back into the level.
#define COUNTOF(a) ((int)(sizeof(a) / sizeof((a)[0])))

// The old value of *mop is overwritten, not released, so use this only on a slot whose content is
// stale or was never counted.
void P_SetNewTarget(mobj_t **mop, mobj_t *targ)
{
  *mop = NULL;
  P_SetTarget(mop, targ);
}

// Both ends are allowed. With hi given as a count minus one, an empty table makes the range 0 ..
// -1 and refuses every index. The value stays 64 bits wide until it has passed, so narrowing can't
// turn a bad index into a good one.
int64_t P_SaveChecked(int64_t v, int64_t lo, int64_t hi, const char *what)
{
  if (v < lo || v > hi)
    G_SaveBad("%s %lld outside %lld .. %lld", what, (long long)v, (long long)lo, (long long)hi);
  return v;
}

static sector_t *SectorAt(int64_t index)
{
  return &sectors[P_SaveChecked(index, 0, numsectors - 1, "sector")];
}

// The reverse of P_SaveStateNumber: 5 gives &states[5], while 0 gives null, so a pointer to row 0
// comes back as null.
static state_t *StateOrNull(int64_t n)
{
  return n ? &states[P_SaveChecked(n, 0, NUMSTATES - 1, "state")] : NULL;
}

// Null and the first row both give 0. Any other pointer must point into states, or the subtraction
// means nothing.
int64_t P_SaveStateNumber(const state_t *st)
{
  return st ? st - states : 0;
}

// ---------------------------------------------------------------------------
// Players

#define PLAYERSIZE 328

// The first number is the place in the file, so changing one changes the format. Holes stay zero:
// after secretcount at 224 the next entry is at 240, which leaves the pointers out. The overlay
// states are missing here because they are stored as row numbers through pspstateoff.
static const savefield_t playerfields[] = {
  SAVEFIELD(  8, player_t, playerstate),
  SAVEFIELD( 12, player_t, cmd.forwardmove),
  SAVEFIELD( 13, player_t, cmd.sidemove),
  SAVEFIELD( 14, player_t, cmd.angleturn),
  SAVEFIELD( 16, player_t, cmd.consistancy),
  SAVEFIELD( 18, player_t, cmd.chatchar),
  SAVEFIELD( 19, player_t, cmd.buttons),
  SAVEFIELD( 20, player_t, viewz),
  SAVEFIELD( 24, player_t, viewheight),
  SAVEFIELD( 28, player_t, deltaviewheight),
  SAVEFIELD( 32, player_t, bob),
  SAVEFIELD( 36, player_t, momx),
  SAVEFIELD( 40, player_t, momy),
  SAVEFIELD( 44, player_t, health),
  SAVEFIELD( 48, player_t, armorpoints),
  SAVEFIELD( 52, player_t, armortype),
  SAVEARRAY( 56, player_t, powers, NUMPOWERS),
  SAVEARRAY( 80, player_t, cards, NUMCARDS),
  SAVEFIELD(104, player_t, backpack),
  SAVEARRAY(108, player_t, frags, MAXPLAYERS),
  SAVEFIELD(124, player_t, readyweapon),
  SAVEFIELD(128, player_t, pendingweapon),
  SAVEARRAY(132, player_t, weaponowned, NUMWEAPONS),
  SAVEARRAY(168, player_t, ammo, NUMAMMO),
  SAVEARRAY(184, player_t, maxammo, NUMAMMO),
  SAVEFIELD(200, player_t, attackdown),
  SAVEFIELD(204, player_t, usedown),
  SAVEFIELD(208, player_t, cheats),
  SAVEFIELD(212, player_t, refire),
  SAVEFIELD(216, player_t, killcount),
  SAVEFIELD(220, player_t, itemcount),
  SAVEFIELD(224, player_t, secretcount),
  SAVEFIELD(240, player_t, damagecount),
  SAVEFIELD(244, player_t, bonuscount),
  SAVEFIELD(256, player_t, extralight),
  SAVEFIELD(260, player_t, fixedcolormap),
  SAVEFIELD(264, player_t, colormap),
  SAVEFIELD(280, player_t, psprites[ps_weapon].tics),
  SAVEFIELD(284, player_t, psprites[ps_weapon].sx),
  SAVEFIELD(288, player_t, psprites[ps_weapon].sy),
  SAVEFIELD(304, player_t, psprites[ps_flash].tics),
  SAVEFIELD(308, player_t, psprites[ps_flash].sx),
  SAVEFIELD(312, player_t, psprites[ps_flash].sy),
  SAVEFIELD(320, player_t, didsecret),
};
// One slot of 8 bytes for each overlay, in the order of psprites, ending where that overlay's tics
// begin: 272 + 8 = 280 and 296 + 8 = 304.
static const int pspstateoff[NUMPSPRITES] = {272, 296};

void P_ArchivePlayers(void)
{
  for (int i = 0; i < MAXPLAYERS; i++) {
    // Absent players leave no trace in the file, not even a number; the reader skips the same ones
    // by its own playeringame.
    if (!playeringame[i])
      continue;
    G_SavePad();
    CheckSaveGame(PLAYERSIZE);
    // Taken only after the padding and the request for room, as either may change save_p.
    byte *img = save_p;
    memset(img, 0, PLAYERSIZE);
    G_SaveFillImage(img, &players[i], playerfields, COUNTOF(playerfields));
    for (int j = 0; j < NUMPSPRITES; j++)
      G_SavePutLE(img + pspstateoff[j], P_SaveStateNumber(players[i].psprites[j].state), 8);
    // The image was filled at fixed offsets from img, so save_p is moved by hand, past the unused
    // tail as well.
    save_p += PLAYERSIZE;
  }
}

void P_UnArchivePlayers(void)
{
  for (int i = 0; i < MAXPLAYERS; i++) {
    if (!playeringame[i])
      continue;
    // Names the section and record for any fault reported from here on; players count from 1.
    G_SaveWhere("players", i + 1);
    G_SaveReadPad();
    const byte *img = G_SaveReadBlock(PLAYERSIZE);
    player_t *p = &players[i];
    // The numbers reach the player before they are checked, which is harmless only because a
    // failed check below ends the load.
    G_SaveTakeImage(p, img, playerfields, COUNTOF(playerfields));
    // enumerations are checked in the file, before they are read as such
    P_SaveChecked(G_SaveGetLE(img + 8, 4), PST_LIVE, PST_REBORN, "player state");
    P_SaveChecked(G_SaveGetLE(img + 124, 4), 0, NUMWEAPONS - 1, "ready weapon");
    // wp_nochange means no weapon is pending and is no row of the weapon table, so it has to pass
    // before the range check.
    if (G_SaveGetLE(img + 128, 4) != wp_nochange)
      P_SaveChecked(G_SaveGetLE(img + 128, 4), 0, NUMWEAPONS - 1, "pending weapon");
    // The upper end is NUMCOLORMAPS itself, not one less.
    P_SaveChecked(p->fixedcolormap, 0, NUMCOLORMAPS, "colormap");
    for (int j = 0; j < NUMPSPRITES; j++)
      p->psprites[j].state = StateOrNull(G_SaveGetLE(img + pspstateoff[j], 8));
    // P_UnArchiveThinkers sets this again and refuses a player still without an object. A stale
    // pointer left here would hide that fault, so players must be read before map objects.
    p->mo = NULL;          // restored with the map objects
    p->message = NULL;
    p->attacker = NULL;
  }
}

// ---------------------------------------------------------------------------
// World: what the level's own lumps cannot tell

void P_ArchiveWorld(void)
{
  G_SavePad();
  // A sector takes 4 + 4 + 5 * 2 = 18 bytes with no padding between records. Flats are stored by
  // number, so they name the same picture only while the flat list is the same.
  for (int i = 0; i < numsectors; i++) {
    const sector_t *s = &sectors[i];
    G_SaveWrite(s->floorheight, 4);
    G_SaveWrite(s->ceilingheight, 4);
    G_SaveWrite(s->floorpic, 2);
    G_SaveWrite(s->ceilingpic, 2);
    G_SaveWrite(s->lightlevel, 2);
    G_SaveWrite(s->special, 2);
    G_SaveWrite(s->tag, 2);
  }
  // A line takes 6 bytes and 14 more for each side it has, so a line with two sides takes 34.
  for (int i = 0; i < numlines; i++) {
    const line_t *l = &lines[i];
    G_SaveWrite(l->flags, 2);
    G_SaveWrite(l->special, 2);
    G_SaveWrite(l->tag, 2);
    for (int j = 0; j < 2; j++) {
      // Nothing marks a missing side in the file; the reader makes the same test on the loaded
      // level's sidenum.
      if (l->sidenum[j] == -1)
        continue;
      const side_t *si = &sides[l->sidenum[j]];
      G_SaveWrite(si->textureoffset, 4);
      G_SaveWrite(si->rowoffset, 4);
      G_SaveWrite(si->toptexture, 2);
      G_SaveWrite(si->bottomtexture, 2);
      G_SaveWrite(si->midtexture, 2);
    }
  }
}

// Checks before narrowing to 16 bits. The restore hooks also call it for the check alone and drop
// the result.
static int16_t Flat(int64_t v)
{
  return (int16_t)P_SaveChecked(v, 0, numflats - 1, "flat");
}

static int16_t Texture(int64_t v)
{
  return (int16_t)P_SaveChecked(v, 0, numtextures - 1, "texture");
}

void P_UnArchiveWorld(void)
{
  G_SaveWhere("world", 0);
  G_SaveReadPad();
  for (int i = 0; i < numsectors; i++) {
    G_SaveWhere("world (sectors)", i);
    sector_t *s = &sectors[i];
    s->floorheight = (fixed_t)G_SaveRead(4);
    s->ceilingheight = (fixed_t)G_SaveRead(4);
    s->floorpic = Flat(G_SaveRead(2));
    s->ceilingpic = Flat(G_SaveRead(2));
    s->lightlevel = (int16_t)G_SaveRead(2);
    s->special = (int16_t)G_SaveRead(2);
    s->tag = (int16_t)G_SaveRead(2);
    // The movers these pointed to belong to the fresh level and are about to be freed. The hooks
    // of the specials fill floordata and ceilingdata again, and P_UnArchiveThinkers fills
    // soundtarget, so the world must be read before both.
    s->floordata = s->ceilingdata = s->lightingdata = NULL;
    s->soundtarget = NULL;
  }
  for (int i = 0; i < numlines; i++) {
    G_SaveWhere("world (lines)", i);
    line_t *l = &lines[i];
    l->flags = (int16_t)G_SaveRead(2);
    if (l->sidenum[1] == -1)
      l->flags &= ~ML_TWOSIDED;   // the renderer would look for a back side
    l->special = (int16_t)G_SaveRead(2);
    l->tag = (int16_t)G_SaveRead(2);
    for (int j = 0; j < 2; j++) {
      // The level decides which sides are read, never the file; a different test here would shift
      // every later value.
      if (l->sidenum[j] == -1)
        continue;
      side_t *si = &sides[l->sidenum[j]];
      si->textureoffset = (fixed_t)G_SaveRead(4);
      si->rowoffset = (fixed_t)G_SaveRead(4);
      si->toptexture = Texture(G_SaveRead(2));
      si->bottomtexture = Texture(G_SaveRead(2));
      si->midtexture = Texture(G_SaveRead(2));
    }
  }
}

// ---------------------------------------------------------------------------
// Specials

enum {
  // These values are the tag bytes in the file and also the row numbers of specialclasses: tc_door
  // is 1 and picks row 1. A class put in the middle renumbers those after it, and even one added
  // at the end moves tc_endspecials from 11, so older files would be misread.
  tc_ceiling, tc_door, tc_floor, tc_plat, tc_flash, tc_strobe, tc_glow, tc_elevator,
  tc_scroll, tc_pusher, tc_flicker, tc_endspecials
};

// Offsets below 48 are the thinker header. The sector index at 56 is written through sectoroff,
// and the bytes from the last field up to the record size of 120 stay zero.
static const savefield_t ceilingfields[] = {
  SAVEFIELD( 48, ceiling_t, type),
  SAVEFIELD( 64, ceiling_t, bottomheight),
  SAVEFIELD( 68, ceiling_t, topheight),
  SAVEFIELD( 72, ceiling_t, speed),
  SAVEFIELD( 76, ceiling_t, oldspeed),
  SAVEFIELD( 80, ceiling_t, crush),
  SAVEFIELD( 84, ceiling_t, newspecial),
  SAVEFIELD( 88, ceiling_t, oldspecial),
  SAVEFIELD( 92, ceiling_t, texture),
  SAVEFIELD( 96, ceiling_t, direction),
  SAVEFIELD(100, ceiling_t, tag),
  SAVEFIELD(104, ceiling_t, olddirection),
};
// The slot at 88 holds the index of the door's line, which P_ArchiveSpecials writes and
// RestoreDoor reads.
static const savefield_t doorfields[] = {
  SAVEFIELD( 48, vldoor_t, type),
  SAVEFIELD( 64, vldoor_t, topheight),
  SAVEFIELD( 68, vldoor_t, speed),
  SAVEFIELD( 72, vldoor_t, direction),
  SAVEFIELD( 76, vldoor_t, topwait),
  SAVEFIELD( 80, vldoor_t, topcountdown),
  SAVEFIELD( 96, vldoor_t, lighttag),      // last: a record without it ends before
};
// A program whose doors keep no light tag saves them without it.
#define DOORSIZE    (P_DoorSavesLightTag() ? 104 : 96)
// Expands to two initializers, the table and its length. Without a light tag the length is 7 - 1 =
// 6, which drops the last entry, so lighttag must stay last. The choice is made once, when
// specialclasses is initialized.
#define DOORFIELDS  doorfields, COUNTOF(doorfields) - !P_DoorSavesLightTag()
static const savefield_t floorfields[] = {
  SAVEFIELD( 48, floormove_t, type),
  SAVEFIELD( 52, floormove_t, crush),
  SAVEFIELD( 64, floormove_t, direction),
  SAVEFIELD( 68, floormove_t, newspecial),
  SAVEFIELD( 72, floormove_t, oldspecial),
  SAVEFIELD( 76, floormove_t, texture),
  SAVEFIELD( 80, floormove_t, floordestheight),
  SAVEFIELD( 84, floormove_t, speed),
};
// Lifts and lights keep the sector index at 48, where ceilings, doors, floors and elevators have
// their type, so their own fields start at 56.
static const savefield_t platfields[] = {
  SAVEFIELD( 56, plat_t, speed),
  SAVEFIELD( 60, plat_t, low),
  SAVEFIELD( 64, plat_t, high),
  SAVEFIELD( 68, plat_t, wait),
  SAVEFIELD( 72, plat_t, count),
  SAVEFIELD( 76, plat_t, status),
  SAVEFIELD( 80, plat_t, oldstatus),
  SAVEFIELD( 84, plat_t, crush),
  SAVEFIELD( 88, plat_t, tag),
  SAVEFIELD( 92, plat_t, type),
};
static const savefield_t flashfields[] = {
  SAVEFIELD( 56, lightflash_t, count),
  SAVEFIELD( 60, lightflash_t, maxlight),
  SAVEFIELD( 64, lightflash_t, minlight),
  SAVEFIELD( 68, lightflash_t, maxtime),
  SAVEFIELD( 72, lightflash_t, mintime),
};
// Here minlight comes before maxlight; in flashfields and flickerfields it is the other way round.
static const savefield_t strobefields[] = {
  SAVEFIELD( 56, strobe_t, count),
  SAVEFIELD( 60, strobe_t, minlight),
  SAVEFIELD( 64, strobe_t, maxlight),
  SAVEFIELD( 68, strobe_t, darktime),
  SAVEFIELD( 72, strobe_t, brighttime),
};
static const savefield_t glowfields[] = {
  SAVEFIELD( 56, glow_t, minlight),
  SAVEFIELD( 60, glow_t, maxlight),
  SAVEFIELD( 64, glow_t, direction),
};
static const savefield_t elevatorfields[] = {
  SAVEFIELD( 48, elevator_t, type),
  SAVEFIELD( 64, elevator_t, direction),
  SAVEFIELD( 68, elevator_t, floordestheight),
  SAVEFIELD( 72, elevator_t, ceilingdestheight),
  SAVEFIELD( 76, elevator_t, speed),
};
// Has no sector pointer to convert: affectee and control are already plain indices, checked in
// RestoreScroll.
static const savefield_t scrollfields[] = {
  SAVEFIELD( 48, scroll_t, dx),
  SAVEFIELD( 52, scroll_t, dy),
  SAVEFIELD( 56, scroll_t, affectee),
  SAVEFIELD( 60, scroll_t, control),
  SAVEFIELD( 64, scroll_t, last_height),
  SAVEFIELD( 68, scroll_t, vdx),
  SAVEFIELD( 72, scroll_t, vdy),
  SAVEFIELD( 76, scroll_t, accel),
  SAVEFIELD( 80, scroll_t, type),
};
// The source is a pointer and is not stored; RestorePusher finds it again from affectee.
static const savefield_t pusherfields[] = {
  SAVEFIELD( 48, pusher_t, type),
  SAVEFIELD( 64, pusher_t, x_mag),
  SAVEFIELD( 68, pusher_t, y_mag),
  SAVEFIELD( 72, pusher_t, magnitude),
  SAVEFIELD( 76, pusher_t, radius),
  SAVEFIELD( 80, pusher_t, x),
  SAVEFIELD( 84, pusher_t, y),
  SAVEFIELD( 88, pusher_t, affectee),
};
static const savefield_t flickerfields[] = {
  SAVEFIELD( 56, fireflicker_t, count),
  SAVEFIELD( 60, fireflicker_t, maxlight),
  SAVEFIELD( 64, fireflicker_t, minlight),
};

// The header's routine slot tells a running mover from a suspended one;
// the rest of the header is zeros.
#define SPECIAL_ROUTINE 16

// Checks and links of one class after its fields are read: the record
// in memory, its image in the file.
typedef void (*restore_t)(thinker_t *th, const byte *img);

// Runs after the sector pointer is set, as all hooks do. A suspended crusher goes on the active
// list too: SuspendedClass knows it only from there, and without the entry the next save would
// drop it.
static void RestoreCeiling(thinker_t *th, const byte *img)
{
  ceiling_t *c = (ceiling_t *)th;
  P_SaveChecked(G_SaveGetLE(img + 48, 4), lowerToFloor, genSilentCrusher, "ceiling type");
  Flat(c->texture);
  c->sector->ceilingdata = c;
  P_AddActiveCeiling(c);
}

static void RestoreDoor(thinker_t *th, const byte *img)
{
  vldoor_t *d = (vldoor_t *)th;
  P_SaveChecked(G_SaveGetLE(img + 48, 4), normal, genBlazeCdO, "door type");
  // -1 stands for a door without a line and becomes null; any other number must be a line of this
  // level.
  int64_t line = P_SaveChecked(G_SaveGetLE(img + 88, 8), -1, numlines - 1, "line");
  d->line = line < 0 ? NULL : &lines[line];
  d->sector->ceilingdata = d;
}

static void RestoreFloor(thinker_t *th, const byte *img)
{
  floormove_t *f = (floormove_t *)th;
  P_SaveChecked(G_SaveGetLE(img + 48, 4), lowerFloor, genBuildStair, "floor type");
  Flat(f->texture);
  f->sector->floordata = f;
}

// Both status and oldstatus are checked. The lift joins the active list even when suspended, for
// the same reason as a crusher.
static void RestorePlat(thinker_t *th, const byte *img)
{
  plat_t *p = (plat_t *)th;
  P_SaveChecked(G_SaveGetLE(img + 76, 4), up, in_stasis, "lift status");
  P_SaveChecked(G_SaveGetLE(img + 80, 4), up, in_stasis, "lift status");
  P_SaveChecked(G_SaveGetLE(img + 92, 4), perpetualRaise, toggleUpDn, "lift type");
  p->sector->floordata = p;
  P_AddActivePlat(p);
}

// A light's fields are plain numbers that index nothing. The empty hook lets P_UnArchiveSpecials
// call restore without testing for null.
static void RestoreLight(thinker_t *th, const byte *img) {}

static void RestoreElevator(thinker_t *th, const byte *img)
{
  elevator_t *e = (elevator_t *)th;
  P_SaveChecked(G_SaveGetLE(img + 48, 4), elevateUp, elevateCurrent, "elevator type");
  // An elevator moves floor and ceiling together, so it claims both slots of its sector.
  e->sector->floordata = e->sector->ceilingdata = e;
}

static void RestoreScroll(thinker_t *th, const byte *img)
{
  scroll_t *s = (scroll_t *)th;
  // Checked first because the type decides what affectee counts: sides for sc_side, sectors for
  // the rest.
  P_SaveChecked(G_SaveGetLE(img + 80, 4), sc_side, sc_carry, "scroller type");
  if (s->type == sc_side)
    P_SaveChecked(s->affectee, 0, numsides - 1, "side");
  else
    P_SaveChecked(s->affectee, 0, numsectors - 1, "sector");
  // -1 means the scroller has no control sector.
  P_SaveChecked(s->control, -1, numsectors - 1, "control sector");
}

// The source is a map object, so the map objects must be back before this runs. The sector index
// is checked before P_GetPushThing is given it.
static void RestorePusher(thinker_t *th, const byte *img)
{
  pusher_t *p = (pusher_t *)th;
  P_SaveChecked(G_SaveGetLE(img + 48, 4), p_push, p_current, "pusher type");
  P_SaveChecked(p->affectee, 0, numsectors - 1, "sector");
  P_SetNewTarget(&p->source, P_GetPushThing(p->affectee));
}

// One row ties a tag to its routine, its layout in the file and its layout in memory, so that one
// loop can save and one can load all classes.
struct specialclass_t {
  int                tclass;
  think_t            function;
  int                size;      // bytes of the record in the file
  boolean            padded;    // the record starts on a multiple of 4
  size_t             memsize;
  const savefield_t *fields;
  int                nfields;
  int                sectoroff; // file offset of the sector index, -1 none
  // Has no meaning when sectoroff is -1.
  size_t             sectormem; // offset of the sector pointer in memory
  restore_t          restore;
};

// The routines take different record types; the cast gives them one type, so they can share a
// column and be compared with a thinker's function.
#define ROUTINE(f) ((think_t)(f))
// Works on a real array only, since COUNTOF of a pointer would give a wrong length.
#define FIELDS(t)  t, COUNTOF(t)
// Rows must stand in the order of the tc_ values, as loading uses the tag as the row number. A
// size must reach past the last field: a floor's speed at 84 takes 4 bytes, which makes 88.
static const specialclass_t specialclasses[] = {
  {tc_ceiling,  ROUTINE(T_MoveCeiling),  120, true,  sizeof(ceiling_t),     FIELDS(ceilingfields),  56, offsetof(ceiling_t, sector),     RestoreCeiling},
  {tc_door,     ROUTINE(T_VerticalDoor), DOORSIZE, true, sizeof(vldoor_t),   DOORFIELDS,             56, offsetof(vldoor_t, sector),      RestoreDoor},
  {tc_floor,    ROUTINE(T_MoveFloor),     88, true,  sizeof(floormove_t),   FIELDS(floorfields),    56, offsetof(floormove_t, sector),   RestoreFloor},
  {tc_plat,     ROUTINE(T_PlatRaise),    104, true,  sizeof(plat_t),        FIELDS(platfields),     48, offsetof(plat_t, sector),        RestorePlat},
  {tc_flash,    ROUTINE(T_LightFlash),    80, true,  sizeof(lightflash_t),  FIELDS(flashfields),    48, offsetof(lightflash_t, sector),  RestoreLight},
  {tc_strobe,   ROUTINE(T_StrobeFlash),   80, true,  sizeof(strobe_t),      FIELDS(strobefields),   48, offsetof(strobe_t, sector),      RestoreLight},
  {tc_glow,     ROUTINE(T_Glow),          72, true,  sizeof(glow_t),        FIELDS(glowfields),     48, offsetof(glow_t, sector),        RestoreLight},
  {tc_elevator, ROUTINE(T_MoveElevator),  80, true,  sizeof(elevator_t),    FIELDS(elevatorfields), 56, offsetof(elevator_t, sector),    RestoreElevator},
  {tc_scroll,   ROUTINE(T_Scroll),        88, false, sizeof(scroll_t),      FIELDS(scrollfields),   -1, 0,                               RestoreScroll},
  {tc_pusher,   ROUTINE(T_Pusher),        96, false, sizeof(pusher_t),      FIELDS(pusherfields),   -1, 0,                               RestorePusher},
  {tc_flicker,  ROUTINE(T_FireFlicker),   72, true,  sizeof(fireflicker_t), FIELDS(flickerfields),  48, offsetof(fireflicker_t, sector), RestoreLight},
};

// A suspended lift or crusher has no routine; the active lists tell them.
static const specialclass_t *SuspendedClass(const thinker_t *th)
{
  for (platlist_t *pl = activeplats; pl; pl = pl->next)
    if (&pl->plat->thinker == th)
      return &specialclasses[tc_plat];
  for (ceilinglist_t *cl = activeceilings; cl; cl = cl->next)
    if (&cl->ceiling->thinker == th)
      return &specialclasses[tc_ceiling];
  // On neither list: the thinker is not a special that gets saved, and the caller passes over it.
  return NULL;
}

// Null means not saved here. Map objects fall out this way, as no row has their routine; they have
// a section of their own.
static const specialclass_t *SpecialClass(const thinker_t *th)
{
  if (!th->function)
    return SuspendedClass(th);
  for (const specialclass_t &c : specialclasses)
    if (c.function == th->function)
      return &c;
  return NULL;
}

void P_ArchiveSpecials(void)
{
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next) {
    const specialclass_t *c = SpecialClass(th);
    if (!c)
      continue;
    // The tag goes before the padding because the reader needs it to know whether padding follows.
    // A tag at offset 101 leaves the position at 102, and a padded record then starts at 104.
    G_SaveWrite(c->tclass, 1);
    if (c->padded)
      G_SavePad();
    CheckSaveGame((size_t)c->size);
    byte *img = save_p;
    memset(img, 0, (size_t)c->size);
    // Stores 1 for running and 0 for suspended, not the routine's address.
    G_SavePutLE(img + SPECIAL_ROUTINE, th->function != NULL, 8);
    G_SaveFillImage(img, th, c->fields, c->nfields);
    if (c->sectoroff >= 0) {
      sector_t *sec;
      // The sector pointer lies at a different offset in each class, so it is copied out by offset
      // and stored as its distance from sectors.
      memcpy(&sec, (const byte *)th + c->sectormem, sizeof sec);
      G_SavePutLE(img + c->sectoroff, sec - sectors, 8);
    }
    if (c->tclass == tc_door) {
      // a door started by a line outside the level (none of its lines) has none
      uintptr_t line = (uintptr_t)((const vldoor_t *)th)->line, first = (uintptr_t)lines;
      // Compared as integers, since the pointer may lie outside the array. A line three records
      // past the first gives 3; null or an outside line gives -1.
      int64_t index = line >= first && line < (uintptr_t)(lines + numlines)
                      ? (int64_t)((line - first) / sizeof(line_t)) : -1;
      G_SavePutLE(img + 88, index, 8);
    }
    save_p += c->size;
  }
  // Written even when there are no specials, as the reader stops only here.
  G_SaveWrite(tc_endspecials, 1);
}

void P_UnArchiveSpecials(void)
{
  for (int record = 1;; record++) {
    G_SaveWhere("specials", record);
    // Taken as unsigned, so a byte of 200 stays 200 and is refused below instead of becoming a
    // negative row.
    int tclass = (int)(uint8_t)G_SaveRead(1);
    if (tclass == tc_endspecials)
      return;
    if (tclass >= COUNTOF(specialclasses))
      I_Error("P_UnarchiveSpecials:Unknown tclass %i in savegame", tclass);
    const specialclass_t *c = &specialclasses[tclass];
    if (c->padded)
      G_SaveReadPad();
    const byte *img = G_SaveReadBlock((size_t)c->size);

    thinker_t *th = (thinker_t *)Z_Malloc(c->memsize, PU_LEVSPEC, NULL);
    // Pointers and links that the file does not hold start out null.
    memset(th, 0, c->memsize);
    G_SaveTakeImage(th, img, c->fields, c->nfields);
    if (c->sectoroff >= 0) {
      // Set before the hook runs, because the hooks write through the sector pointer.
      sector_t *sec = SectorAt(G_SaveGetLE(img + c->sectoroff, 8));
      memcpy((byte *)th + c->sectormem, &sec, sizeof sec);
    }
    // only lifts and crushers can be suspended
    boolean suspended = !G_SaveGetLE(img + SPECIAL_ROUTINE, 8)
                        && (tclass == tc_ceiling || tclass == tc_plat);
    // The routine comes from the table, never from the file. A zero slot in a door or light record
    // is ignored and the thinker runs.
    th->function = suspended ? NULL : c->function;
    P_AddThinker(th);
    // Last, when the fields, sector and routine are in place. The hook may still end the load over
    // a bad value.
    c->restore(th, img);
  }
}

// ---------------------------------------------------------------------------
// Automap

void P_ArchiveMap(void)
{
  G_SaveWrite(automapactive, 4);
  G_SaveWrite(viewactive, 4);
  G_SaveWrite(followplayer, 4);
  G_SaveWrite(automap_grid, 4);
  G_SaveWrite(markpointnum, 4);
  // Each mark takes 8 bytes, the figure the reader uses to bound the count.
  for (int i = 0; i < markpointnum; i++) {
    G_SaveWrite(markpoints[i].x, 4);
    G_SaveWrite(markpoints[i].y, 4);
  }
}

void P_UnArchiveMap(void)
{
  G_SaveWhere("automap", 0);
  automapactive = G_SaveRead(4) != 0;
  viewactive = G_SaveRead(4) != 0;
  followplayer = G_SaveRead(4) != 0;
  automap_grid = G_SaveRead(4) != 0;
  // Called before the marks are read, so whatever it does to them, those of the file have the last
  // word.
  if (automapactive)
    AM_Start();

  // the count is bounded by the bytes that hold the marks
  int64_t n = P_SaveChecked(G_SaveRead(4), 0, (int64_t)(G_SaveLeft() / 8), "mark count");
  if (n > 0) {
    // Equality grows the array too, so at least one slot stays free: 16 marks in 16 slots make it
    // 32. From an empty array, 40 marks go 16, 32, 64.
    if (n >= markpointnum_max) {
      int64_t cap = markpointnum_max ? markpointnum_max : 16;
      while (n >= cap)
        cap *= 2;
      markpoints = (mpoint_t *)Z_Realloc(markpoints, (size_t)cap * sizeof *markpoints, PU_STATIC, 0);
      markpointnum_max = (int)cap;
    }
    for (int64_t i = 0; i < n; i++) {
      G_SaveWhere("automap (marks)", (int)i);
      markpoints[i].x = (fixed_t)G_SaveRead(4);
      markpoints[i].y = (fixed_t)G_SaveRead(4);
    }
  }
  // Set once the marks are in place. With none in the file the old array is kept and only the
  // count drops to 0.
  markpointnum = (int)n;
}
