// Line and sector specials: triggers and their dispatch to the movers,
// sector neighbour searches, tag chains, animations and the per-tic update.
// The searches a program may vary are p_sectfind's, the sector effects on
// players and the level-start spawning p_specsect's, and whether a dead
// player may leave by an exit line p_exitrule's.
//
// Tag chains: every sector (and line) heads the chain of the bucket whose
// number it is; bucket b lists, lower numbers first, the sectors whose tag
// taken as unsigned is b modulo the sector count. A walk along a chain
// skips entries whose tag differs, so it finds exactly the tagged ones.
// The chains are rebuilt at each level start; until then a walk only
// follows numbers that lie inside the arrays.
#include <limits.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <info.h>
#include <m_argv.h>
#include <m_random.h>
#include <p_inter.h>
#include <p_local.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_beta.h>
#include <p_tick.h>
#include <r_data.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <w_wad.h>
#include <z_zone.h>
#include <p_feature.h>

// Answers a thing that crosses, uses or shoots a line, and keeps the state that changes on every
// tic. Each of the three entry points first offers the line's special to its generalized helper,
// unless an old demo is in force. It turns to the classic switch only when the helper says the
// number is not generalized, and both routes end in calls to the mover functions. Those functions
// report whether they did anything, and that result decides if a once-only line is spent or a
// switch changes its texture. The height searches and tag walks serve code that has to pick
// sectors and destinations. P_InitTagLists has to run before the tag walks can find anything, and
// P_InitPicAnims fills the list that P_UpdateSpecials plays.
boolean levelTimer;
// Tics left, lowered by one in each P_UpdateSpecials call while levelTimer is set. The call that
// brings it to zero ends the level, so a value of 35 ends it on the 35th call.
int     levelTimeCount;
boolean levelFragLimit;
// Net frags at which a player ends the level; read only while levelFragLimit is set.
int     levelFragLimitCount;
boolean disable_nuke;

// Bits shared by the generalized line types.
enum {
  // The low three bits hold one of the trigger values listed below: 0x3405 & 7 is 5, a GunMany
  // line in the lift range.
  GEN_TRIGGER      = 0x0007,
  GEN_FLOOR_CHANGE = 0x0C00,   // floors and ceilings: texture change
  GEN_MODEL        = 0x0020,   // floors, ceilings: monsters when nothing changes
  GEN_MONSTER      = 0x0020,   // lifts, stairs, crushers
  GEN_DOOR_MONSTER = 0x0080,
};

// The order is fixed by the map format, since these values are compared directly with the
// GEN_TRIGGER bits. Even values are the once types and odd values the repeatable ones.
enum {
  WalkOnce, WalkMany, SwitchOnce, SwitchMany, GunOnce, GunMany, PushOnce, PushMany
};

// Chooses the old rules throughout this code: generalized and group B types are ignored, most
// walk-once lines are spent even when nothing happened, and a sector counts as busy with any one
// kind of effect.
static boolean demo_compatibility_now(void) { return demo_version < 200; }

// ---------------------------------------------------------------------------
// Neighbour searches

side_t *getSide(int currentSector, int line, int side)
{
  // Neither index is checked. Ask for side 1 only of a line that has a second side, as
  // find_model_sector does by testing twoSided first.
  return &sides[sectors[currentSector].lines[line]->sidenum[side]];
}

sector_t *getSector(int currentSector, int line, int side)
{
  return getSide(currentSector, line, side)->sector;
}

// The floor or the ceiling height of a sector.
static fixed_t plane_height(const sector_t *sec, boolean ceiling)
{
  return ceiling ? sec->ceilingheight : sec->floorheight;
}

// The lowest (highest) floor or ceiling among the neighbours of sec, and
// the starting height when no neighbour is lower (higher).
fixed_t P_SurroundingHeight(sector_t *sec, fixed_t height, boolean ceiling, boolean lowest)
{
  for (int i = 0; i < sec->linecount; i++) {
    // A line with no sector beyond it gives NULL and takes no part in the search.
    const sector_t *other = getNextSector(sec->lines[i], sec);
    if (!other)
      continue;
    fixed_t h = plane_height(other, ceiling);
    // The parameter doubles as the running best, so the starting height competes with the
    // neighbours. From a floor at 0 with neighbours at 32 and -64 the lowest is -64; with only the
    // one at 32 the answer stays 0.
    if (lowest ? h < height : h > height)
      height = h;
  }
  return height;
}

// The next searches take the first neighbour beyond the height, then look
// on from the following line for a closer one.
fixed_t P_NextHeight(sector_t *sec, fixed_t currentheight, boolean ceiling, boolean up)
{
  for (int i = 0; i < sec->linecount; i++) {
    const sector_t *other = getNextSector(sec->lines[i], sec);
    if (!other)
      continue;
    fixed_t h = plane_height(other, ceiling);
    // The test is strict, so a neighbour level with the current height is never an answer.
    if (up ? h > currentheight : h < currentheight) {
      fixed_t height = h;
      // The inner loop goes on with the same i, because the lines before it had nothing beyond the
      // height. Going up from 0 past neighbours at 64, 24 and 0, the first hit is 64, then 24
      // replaces it, and 0 fails the second half of the test.
      while (++i < sec->linecount) {
        other = getNextSector(sec->lines[i], sec);
        if (!other)
          continue;
        h = plane_height(other, ceiling);
        if (up ? h < height && h > currentheight : h > height && h < currentheight)
          height = h;
      }
      return height;
    }
  }
  // No neighbour lies beyond the height, so the caller gets its own height back and a mover aimed
  // at it has no distance to cover.
  return currentheight;
}

// Starts from the sector's own floor, so the result is never above it, and a sector without lower
// neighbours gets its own floor height.
fixed_t P_FindLowestFloorSurrounding(sector_t *sec)
{
  return P_SurroundingHeight(sec, sec->floorheight, false, true);
}

// Unlike the lowest-floor search, this starts far below rather than at the sector's own floor, so
// the result may lie under the sector's present floor.
fixed_t P_FindHighestFloorSurrounding(sector_t *sec)
{
  // The start value is also the answer when no neighbour is higher. With a single neighbour at
  // -600 the classic rule gives -500, the other gives -600. -32000 units still fit in a 32-bit
  // fixed_t.
  return P_SurroundingHeight(sec, P_ClassicRule(comp_model) ? -500 * FRACUNIT : -32000 * FRACUNIT, false,
                          false);
}

// The height to beat is passed in and need not be the sector's own floor. The answer is the same
// height when no neighbour is higher.
fixed_t P_FindNextHighestFloor(sector_t *sec, int currentheight)
{
  return P_NextHeight(sec, currentheight, false, true);
}

fixed_t P_FindNextLowestCeiling(sector_t *sec, int currentheight)
{
  return P_NextHeight(sec, currentheight, true, false);
}

fixed_t P_FindNextHighestCeiling(sector_t *sec, int currentheight)
{
  return P_NextHeight(sec, currentheight, true, true);
}

// The other sector of the first two-sided line of sector secnum whose
// floor (ceiling) is at the height. Old demos bound the walk by the line
// count of the sector examined last as well.
static sector_t *find_model_sector(fixed_t height, int secnum, boolean ceiling)
{
  // The count of the starting sector is saved because sec is pointed at each neighbour in turn
  // during the walk.
  const int linecount = sectors[secnum].linecount;
  const sector_t *sec = &sectors[secnum];
  for (int i = 0; i < (demo_compatibility_now() && sec->linecount < linecount ? sec->linecount
                                                                            : linecount); i++)
    if (twoSided(secnum, i)) {
      // The starting sector may be on either side of the line, so the side that is not secnum is
      // taken. When both sides belong to secnum, the sector itself is compared and can be
      // returned.
      if (getSide(secnum, i, 0)->sector - sectors == secnum)
        sec = getSector(secnum, i, 1);
      else
        sec = getSector(secnum, i, 0);
      if (plane_height(sec, ceiling) == height)
        return const_cast<sector_t *>(sec);
    }
  // No neighbour has that height, so callers must be ready for NULL.
  return NULL;
}

sector_t *P_FindModelFloorSector(fixed_t floordestheight, int secnum)
{
  return find_model_sector(floordestheight, secnum, false);
}

sector_t *P_FindModelCeilingSector(fixed_t ceildestheight, int secnum)
{
  return find_model_sector(ceildestheight, secnum, true);
}

// The caller's max is both the upper limit and the fallback: with neighbours at 160 and 96, a max
// of 128 gives 96, and a max of 80 gives 80.
int P_FindMinSurroundingLight(sector_t *sector, int max)
{
  int min = max;
  for (int i = 0; i < sector->linecount; i++) {
    const sector_t *check = getNextSector(sector->lines[i], sector);
    if (check && check->lightlevel < min)
      min = check->lightlevel;
  }
  return min;
}

// ---------------------------------------------------------------------------
// Tags

void P_InitTagLists(void)
{
  // All heads are cleared before any chain is built, since the next loop writes the heads of other
  // entries than the one it is visiting.
  for (int i = 0; i < numsectors; i++)
    sectors[i].firsttag = -1;
  // Each entry is pushed onto the front of its chain, so counting down is what leaves the lower
  // numbers first. With 10 sectors, of which 3 and 7 have tag 13, both go to bucket 3: sector 7 is
  // pushed first, then 3, and the chain reads 3, 7, -1.
  for (int i = numsectors; --i >= 0;) {
    // The unsigned cast keeps a negative tag inside the array: with 10 sectors, tag -1 becomes
    // 4294967295 and lands in bucket 5. A signed remainder would give a negative index.
    int j = (int)((unsigned)(int)sectors[i].tag % (unsigned)numsectors);
    sectors[i].nexttag = sectors[j].firsttag;
    sectors[j].firsttag = i;
  }
  // Lines get chains of their own, built the same way but divided by the line count, so a tag
  // usually has a different bucket here than among the sectors.
  for (int i = 0; i < numlines; i++)
    lines[i].firsttag = -1;
  for (int i = numlines; --i >= 0;) {
    int j = (int)((unsigned)(int)lines[i].tag % (unsigned)numlines);
    lines[i].nexttag = lines[j].firsttag;
    lines[j].firsttag = i;
  }
}

// Steps through the sectors that share the line's tag. Pass -1 to begin and then each returned
// number to go on, until the result is negative.
int P_FindSectorFromLineTag(const line_t *line, int start)
{
  // Without sectors the remainder below would divide by zero.
  if (numsectors <= 0)
    return -1;
  // A start inside the array continues after that sector; any other value begins again at the head
  // of the tag's bucket.
  start = start >= 0 && start < numsectors
              ? sectors[start].nexttag
              : sectors[(unsigned)(int)line->tag % (unsigned)numsectors].firsttag;
  // Different tags can share a bucket: with 10 sectors, tags 3 and 13 are both in bucket 3, so the
  // tag itself has to be compared at each step.
  while (start >= 0 && start < numsectors && sectors[start].tag != line->tag)
    start = sectors[start].nexttag;
  return start >= 0 && start < numsectors ? start : -1;
}

// The line counterpart of the sector walk, with the same use of start. The line passed in carries
// the tag as well and can come back as a result, which is why EV_SilentLineTeleport skips it.
int P_FindLineFromLineTag(const line_t *line, int start)
{
  if (numlines <= 0)
    return -1;
  start = start >= 0 && start < numlines
              ? lines[start].nexttag
              : lines[(unsigned)(int)line->tag % (unsigned)numlines].firsttag;
  while (start >= 0 && start < numlines && lines[start].tag != line->tag)
    start = lines[start].nexttag;
  return start >= 0 && start < numlines ? start : -1;
}

// ---------------------------------------------------------------------------
// Sector tests

boolean P_SectorActive(special_e t, const sector_t *sec)
{
  // Under the old rules one effect of any kind makes the sector busy for all three, so a moving
  // floor also keeps a ceiling action from starting there.
  if (demo_compatibility_now())
    return sec->floordata || sec->ceilingdata || sec->lightingdata;
  switch (t) {
    case floor_special:    return sec->floordata != NULL;
    case ceiling_special:  return sec->ceilingdata != NULL;
    case lighting_special: return sec->lightingdata != NULL;
  }
  // A kind outside the three counts as busy, so a caller that asks first will start nothing.
  return true;
}

boolean P_IsSecret(const sector_t *sec)
{
  return sec->special == 9 || (sec->special & SECRET_MASK);
}

// Reads oldspecial rather than special, so the answer does not follow later changes to the
// sector's current special.
boolean P_WasSecret(const sector_t *sec)
{
  return sec->oldspecial == 9 || (sec->oldspecial & SECRET_MASK);
}

// ---------------------------------------------------------------------------
// Animated flats and wall textures

struct anim_t {
  boolean istexture;
  int     picnum;      // last frame
  int     basepic;     // first frame
  // Both end frames count, so this is picnum - basepic + 1. Entries in the list have at least 2.
  int     numpics;
  int     speed;       // tics a frame
};

static std::vector<anim_t> anims;   // capacity doubles as the lump is read

// ANIMATED records are 23 bytes: type (0 flat, 1 wall texture, 0xFF ends
// the list), end name and start name (9 bytes each, NUL-padded), speed
// (32-bit little-endian).
enum { ANIMDEF_SIZE = 23 };

static void read_name9(char out[10], const uint8_t *p)
{
  memcpy(out, p, 9);
  // A name that fills all 8 characters has no terminator of its own, so the ninth byte of the
  // record is replaced by one.
  out[8] = out[9] = 0;   // names are at most 8 characters
}

// After this P_UpdateSpecials animates nothing until P_InitPicAnims runs again. It leaves the
// translation tables as they are.
void P_ForgetPicAnims(void)
{
  anims.clear();
}

void P_InitPicAnims(void)
{
  int lump = W_GetNumForName("ANIMATED");
  const uint8_t *data = (const uint8_t *)W_CacheLumpNum(lump, PU_STATIC);
  const int length = W_LumpLength(lump);

  // Lets the function run more than once without listing an animation twice.
  anims.clear();
  int off = 0;
  for (;; off += ANIMDEF_SIZE) {
    // The offset is tested before the byte is read. Fewer than 23 bytes may remain only if they
    // begin with the end byte: in a 47-byte lump the third record starts at 46 and holds just
    // 0xFF, which is accepted and ends the loop below.
    if (off >= length || (off + ANIMDEF_SIZE > length && data[off] != 0xFF)) {
      printf("P_InitPicAnims: ANIMATED ends without its end byte after %d records\n",
             off / ANIMDEF_SIZE);
      break;
    }
    const uint8_t *rec = data + off;
    if (rec[0] == 0xFF)
      break;
    char endname[10], startname[10];
    read_name9(endname, rec + 1);
    read_name9(startname, rec + 10);
    // Put together byte by byte, which works on either byte order and without aligned access. The
    // unsigned casts keep a high top byte from being shifted into the sign bit of an int.
    int speed = (int)((uint32_t)rec[19] | (uint32_t)rec[20] << 8 | (uint32_t)rec[21] << 16 |
                      (uint32_t)rec[22] << 24);

    anim_t a;
    a.istexture = rec[0] != 0;
    if (a.istexture) {
      // An animation whose first texture is not present is passed over quietly, so one list can
      // name pictures that the loaded data lacks. The continue still advances off to the next
      // record.
      if (R_CheckTextureNumForName(startname) == -1)
        continue;
      a.picnum = R_TextureNumForName(endname);
      a.basepic = R_TextureNumForName(startname);
    } else {
      // Flats are looked for in their own namespace, so a lump of the same name elsewhere does not
      // count.
      if (W_CheckNumForName(startname, ns_flats) == -1)
        continue;
      a.picnum = R_FlatNumForName(endname);
      a.basepic = R_FlatNumForName(startname);
    }
    a.numpics = a.picnum - a.basepic + 1;
    // Catches a single frame as well as an end that comes before its start. With frames 10 to 13
    // numpics is 4, but from 13 to 10 it is -2 and startup stops with an error.
    if (a.numpics < 2)
      I_Error("P_InitPicAnims: bad cycle from %s to %s", startname, endname);
    // The frames index the translation table, which covers only the
    // textures or the flats between the flat markers.
    if (a.basepic < 0 || a.picnum >= (a.istexture ? numtextures : numflats)) {
      printf("P_InitPicAnims: animation from %s to %s lies outside the %s, left out\n",
             startname, endname, a.istexture ? "textures" : "flats");
      continue;
    }
    // A frame time below one tic would divide by zero every tic.
    if (speed < 1) {
      printf("P_InitPicAnims: animation from %s to %s has speed %d, left out\n", startname,
             endname, speed);
      continue;
    }
    a.speed = speed;
    if (anims.size() == anims.capacity())
      anims.reserve(anims.empty() ? 32 : anims.capacity() * 2);
    anims.push_back(a);
  }
  // The lump was held as PU_STATIC so that the lookups above could not cause it to be purged while
  // it was being read. Names and numbers have been copied by now, so the zone may reclaim it.
  if (data)
    Z_ChangeTag(const_cast<uint8_t *>(data), PU_CACHE);
}

// ---------------------------------------------------------------------------
// Sector specials

// ---------------------------------------------------------------------------
// Per-tic update and level start

void P_UpdateSpecials(void)
{
  if (levelTimer && !--levelTimeCount)
    G_ExitLevel();

  if (levelFragLimit) {
    for (int i = 0; i < MAXPLAYERS; i++) {
      if (!playeringame[i])
        continue;
      // Summed afresh each tic over the players now in the game, so the frags made against someone
      // who left no longer count.
      int frags = 0;
      for (int j = 0; j < MAXPLAYERS; j++)
        if (playeringame[j])
          frags += j != i ? players[i].frags[j] : -players[i].frags[j];
      if (frags >= levelFragLimitCount) {
        G_ExitLevel();
        // One exit request is enough, even when several players reach the limit in the same tic.
        break;
      }
    }
  }

  for (const anim_t &a : anims)
    for (int i = a.basepic; i < a.basepic + a.numpics; i++) {
      // The frame number i is part of the phase, so the pictures of a cycle always show different
      // frames and move on together every speed tics. With basepic 10, 4 frames and speed 8,
      // picture 10 shows frame 12 at tic 0 and frame 13 at tic 8. The division relies on the speed
      // test made at load time.
      int pic = a.basepic + (leveltime / a.speed + i) % a.numpics;
      if (a.istexture)
        texturetranslation[i] = pic;
      else
        flattranslation[i] = pic;
    }

  for (int i = 0; i < MAXBUTTONS; i++) {
    button_t *b = &buttonlist[i];
    // A zero timer marks a free slot. A running one is lowered here, and only the slot that has
    // just reached zero goes on to restore its texture.
    if (!b->btimer || --b->btimer)
      continue;
    // Only the front side is restored, in keeping with switches that work from the front.
    side_t *side = &sides[b->line->sidenum[0]];
    switch (b->where) {
      case top:    side->toptexture = (int16_t)b->btexture; break;
      case middle: side->midtexture = (int16_t)b->btexture; break;
      case bottom: side->bottomtexture = (int16_t)b->btexture; break;
    }
    S_StartSound(reinterpret_cast<const mobj_t *>(b->soundorg), sfx_swtchn);
    // Clearing the whole entry sets its timer to zero, so the loop passes over it from now on.
    memset(b, 0, sizeof(*b));
  }
}

// ---------------------------------------------------------------------------
// Triggers

typedef int (*genfunc_t)(line_t *line);

// Whether a generalized floor or ceiling line lets a non-player trigger it:
// only one that changes no texture and has its monster bit.
static boolean gen_plane_monster_ok(unsigned special)
{
  return !(special & GEN_FLOOR_CHANGE) && (special & GEN_MODEL);
}

static boolean gen_door_monster_ok(const line_t *line, unsigned special)
{
  // A door line flagged ML_SECRET refuses monsters even when its monster bit is set.
  return (special & GEN_DOOR_MONSTER) && !(line->flags & ML_SECRET);
}

// A walk-triggered generalized line: returns whether the special was one.
static boolean cross_generalized(line_t *line, mobj_t *thing)
{
  // Reduced to 16 unsigned bits so that the range tests also hold for a number with its top bit
  // set. Everything from 0x6000 up goes to the floors.
  const unsigned special = (uint16_t)line->special;
  const boolean player = thing->player != NULL;
  genfunc_t linefunc = NULL;

  // The ranges are tested from the highest down, so each branch needs only its lower bound and
  // their order matters. A refusal returns true as well, since the number is still a generalized
  // one and must not reach the classic table.
  if (special >= 0x6000) {
    if (!player && !gen_plane_monster_ok(special))
      return true;
    // Tag 0 is what untagged sectors carry, so a tag search for it would match every one of them.
    if (!line->tag)
      return true;
    linefunc = EV_DoGenFloor;
  } else if (special >= 0x4000) {
    if (!player && !gen_plane_monster_ok(special))
      return true;
    if (!line->tag)
      return true;
    linefunc = EV_DoGenCeiling;
  } else if (special >= 0x3C00) {
    if (!player && !gen_door_monster_ok(line, special))
      return true;
    if (!line->tag)
      return true;
    linefunc = EV_DoGenDoor;
  } else if (special >= 0x3800) {
    if (!player)
      return true;
    // The trigger is tested before the lock, so merely walking over a locked door line of the
    // switch, gun or push kind never leads to a key check.
    if ((special & GEN_TRIGGER) != WalkOnce && (special & GEN_TRIGGER) != WalkMany)
      return true;
    if (!P_CanUnlockGenDoor(line, thing->player))
      return true;
    linefunc = EV_DoGenLockedDoor;
  } else if (special >= 0x3400) {
    if (!player && !(special & GEN_MONSTER))
      return true;
    if (!line->tag)
      return true;
    linefunc = EV_DoGenLift;
  } else if (special >= 0x3000) {
    if (!player && !(special & GEN_MONSTER))
      return true;
    if (!line->tag)
      return true;
    linefunc = EV_DoGenStairs;
  } else {
    return false;   // crushers are not walk-triggered: the classic table ignores them
  }

  switch (special & GEN_TRIGGER) {
    // The special is cleared only when something started. If all the tagged sectors were busy, the
    // line stays armed for a later crossing.
    case WalkOnce:
      if (linefunc(line))
        line->special = 0;
      break;
    case WalkMany:
      linefunc(line);
      break;
    // A switch, gun or push type does nothing when crossed, yet the function still reports it as
    // generalized.
    default:
      break;
  }
  return true;
}

// A walk-once line of the first group is used up when its action worked,
// and in old demos whatever it did.
static void once_a(line_t *line, int worked)
{
  if (worked || demo_compatibility_now())
    line->special = 0;
}

// Spends the line on success only. Apart from the newer branch of type 40, its callers are the
// group B types, which old demos never reach.
static void once_b(line_t *line, int worked)
{
  if (worked)
    line->special = 0;
}

void P_CrossSpecialLine(line_t *line, int side, mobj_t *thing)
{
  // This comes before the generalized test, so the listed projectiles cannot set off either family
  // of lines.
  if (!thing->player) {
    switch (thing->type) {
      // projectiles trigger nothing
      case MT_ROCKET: case MT_PLASMA: case MT_BFG: case MT_TROOPSHOT:
      case MT_HEADSHOT: case MT_BRUISERSHOT:
        return;
      default:
        if (P_IsBetaProjectile(thing->type))
          return;
        break;
    }
  }

  // Old demos skip the generalized types altogether. Their numbers then match no case in the
  // switch below and have no effect.
  if (!demo_compatibility_now() && cross_generalized(line, thing))
    return;

  if (!thing->player) {
    // Of the classic types a monster can set off only a door (4), two lifts (10 and 88) and
    // teleporters, silent ones included. A new type meant for monsters has to be added here as
    // well as in the switch.
    switch (line->special) {
      // the walk lines monsters may trigger
      case 4: case 10: case 39: case 88: case 97: case 125: case 126:
      case 207: case 208: case 243: case 244:
      case 262: case 263: case 264: case 265: case 266: case 267: case 268: case 269:
        break;
      default:
        return;
    }
  }
  // A line refused here does nothing and keeps its special.
  if (!P_CheckTag(line))
    return;

  switch (line->special) {
    // group A: always in force
    case 2:   once_a(line, EV_DoDoor(line, doorOpen)); break;
    case 3:   once_a(line, EV_DoDoor(line, doorClose)); break;
    case 4:   once_a(line, EV_DoDoor(line, normal)); break;
    case 5:   once_a(line, EV_DoFloor(line, raiseFloor)); break;
    case 6:   once_a(line, EV_DoCeiling(line, fastCrushAndRaise)); break;
    case 8:   once_a(line, EV_BuildStairs(line, build8)); break;
    case 10:  once_a(line, EV_DoPlat(line, downWaitUpStay, 0)); break;
    case 12:  once_a(line, EV_LightTurnOn(line, 0)); break;
    case 13:  once_a(line, EV_LightTurnOn(line, 255)); break;
    case 16:  once_a(line, EV_DoDoor(line, close30ThenOpen)); break;
    case 17:  once_a(line, EV_StartLightStrobing(line)); break;
    case 19:  once_a(line, EV_DoFloor(line, lowerFloor)); break;
    case 22:  once_a(line, EV_DoPlat(line, raiseToNearestAndChange, 0)); break;
    case 25:  once_a(line, EV_DoCeiling(line, crushAndRaise)); break;
    case 30:  once_a(line, EV_DoFloor(line, raiseToTexture)); break;
    case 35:  once_a(line, EV_LightTurnOn(line, 35)); break;
    case 36:  once_a(line, EV_DoFloor(line, turboLower)); break;
    case 37:  once_a(line, EV_DoFloor(line, lowerAndChange)); break;
    case 38:  once_a(line, EV_DoFloor(line, lowerFloorToLowest)); break;
    case 39:  once_a(line, EV_Teleport(line, side, thing)); break;
    // Old demos run both movers and spend the line whatever they report. The newer rules move only
    // the ceiling and spend the line if that worked.
    case 40:
      if (demo_compatibility_now()) {
        EV_DoCeiling(line, raiseToHighest);
        EV_DoFloor(line, lowerFloorToLowest);
        line->special = 0;
      } else {
        once_b(line, EV_DoCeiling(line, raiseToHighest));
      }
      break;
    case 44:  once_a(line, EV_DoCeiling(line, lowerAndCrush)); break;
    case 52:  // exit, never used up
      // Walking and shooting pass false here while the use code passes true, so the dead-player
      // rule can tell the two apart.
      if (!P_DeadPlayerBarred(thing, false))
        G_ExitLevel();
      break;
    case 53:  once_a(line, EV_DoPlat(line, perpetualRaise, 0)); break;
    case 54:  once_a(line, EV_StopPlat(line)); break;
    case 56:  once_a(line, EV_DoFloor(line, raiseFloorCrush)); break;
    case 57:  once_a(line, EV_CeilingCrushStop(line)); break;
    case 58:  once_a(line, EV_DoFloor(line, raiseFloor24)); break;
    case 59:  once_a(line, EV_DoFloor(line, raiseFloor24AndChange)); break;
    case 100: once_a(line, EV_BuildStairs(line, turbo16)); break;
    case 104: once_a(line, EV_TurnTagLightsOff(line)); break;
    case 108: once_a(line, EV_DoDoor(line, blazeRaise)); break;
    case 109: once_a(line, EV_DoDoor(line, blazeOpen)); break;
    case 110: once_a(line, EV_DoDoor(line, blazeClose)); break;
    case 119: once_a(line, EV_DoFloor(line, raiseFloorToNearest)); break;
    case 121: once_a(line, EV_DoPlat(line, blazeDWUS, 0)); break;
    case 124: // secret exit, never used up
      if (!P_DeadPlayerBarred(thing, false))
        G_SecretExitLevel();
      break;
    case 125: // teleports monsters only
      // A player who crosses never reaches once_a, so the line stays armed for monsters even under
      // the old rules.
      if (!thing->player)
        once_a(line, EV_Teleport(line, side, thing));
      break;
    case 130: once_a(line, EV_DoFloor(line, raiseFloorTurbo)); break;
    case 141: once_a(line, EV_DoCeiling(line, silentCrushAndRaise)); break;

    // From here on the types are repeatable: the result is ignored and the special is left in
    // place.
    case 72:  EV_DoCeiling(line, lowerAndCrush); break;
    case 73:  EV_DoCeiling(line, crushAndRaise); break;
    case 74:  EV_CeilingCrushStop(line); break;
    case 75:  EV_DoDoor(line, doorClose); break;
    case 76:  EV_DoDoor(line, close30ThenOpen); break;
    case 77:  EV_DoCeiling(line, fastCrushAndRaise); break;
    case 79:  EV_LightTurnOn(line, 35); break;
    case 80:  EV_LightTurnOn(line, 0); break;
    case 81:  EV_LightTurnOn(line, 255); break;
    case 82:  EV_DoFloor(line, lowerFloorToLowest); break;
    case 83:  EV_DoFloor(line, lowerFloor); break;
    case 84:  EV_DoFloor(line, lowerAndChange); break;
    case 86:  EV_DoDoor(line, doorOpen); break;
    case 87:  EV_DoPlat(line, perpetualRaise, 0); break;
    case 88:  EV_DoPlat(line, downWaitUpStay, 0); break;
    case 89:  EV_StopPlat(line); break;
    case 90:  EV_DoDoor(line, normal); break;
    case 91:  EV_DoFloor(line, raiseFloor); break;
    case 92:  EV_DoFloor(line, raiseFloor24); break;
    case 93:  EV_DoFloor(line, raiseFloor24AndChange); break;
    case 94:  EV_DoFloor(line, raiseFloorCrush); break;
    case 95:  EV_DoPlat(line, raiseToNearestAndChange, 0); break;
    case 96:  EV_DoFloor(line, raiseToTexture); break;
    case 97:  EV_Teleport(line, side, thing); break;
    case 98:  EV_DoFloor(line, turboLower); break;
    case 105: EV_DoDoor(line, blazeRaise); break;
    case 106: EV_DoDoor(line, blazeOpen); break;
    case 107: EV_DoDoor(line, blazeClose); break;
    case 120: EV_DoPlat(line, blazeDWUS, 0); break;
    case 126: // teleports monsters only
      if (!thing->player)
        EV_Teleport(line, side, thing);
      break;
    case 128: EV_DoFloor(line, raiseFloorToNearest); break;
    case 129: EV_DoFloor(line, raiseFloorTurbo); break;

    default:
      // Old demos stop here, so group B numbers do nothing in them.
      if (demo_compatibility_now())
        break;
      switch (line->special) {
        // group B: the extended types, not in old demos
        case 142: once_b(line, EV_DoFloor(line, raiseFloor512)); break;
        case 143: once_b(line, EV_DoPlat(line, raiseAndChange, 24)); break;
        case 144: once_b(line, EV_DoPlat(line, raiseAndChange, 32)); break;
        case 145: once_b(line, EV_DoCeiling(line, lowerToFloor)); break;
        case 146: once_b(line, EV_DoDonut(line)); break;
        case 153: once_b(line, EV_DoChange(line, trigChangeOnly)); break;
        case 199: once_b(line, EV_DoCeiling(line, lowerToLowest)); break;
        case 200: once_b(line, EV_DoCeiling(line, lowerToMaxFloor)); break;
        // EV_SilentTeleport returns 0 for a crossing from the back, for a missile and when no
        // destination is found, so none of these uses up the line.
        case 207: once_b(line, EV_SilentTeleport(line, side, thing)); break;
        case 219: once_b(line, EV_DoFloor(line, lowerFloorToNearest)); break;
        case 227: once_b(line, EV_DoElevator(line, elevateUp)); break;
        case 231: once_b(line, EV_DoElevator(line, elevateDown)); break;
        case 235: once_b(line, EV_DoElevator(line, elevateCurrent)); break;
        case 239: once_b(line, EV_DoChange(line, numChangeOnly)); break;
        case 243: once_b(line, EV_SilentLineTeleport(line, side, thing, false)); break;
        // The last argument is the reverse flag. When true, the exit position is mirrored along
        // the line and the half turn is left out: a thing a quarter of the way along the entry
        // line has its pos of 0.25 changed to 0.75.
        case 262: once_b(line, EV_SilentLineTeleport(line, side, thing, true)); break;
        case 264: // the next four move monsters only
          if (!thing->player)
            once_b(line, EV_SilentLineTeleport(line, side, thing, true));
          break;
        case 266:
          if (!thing->player)
            once_b(line, EV_SilentLineTeleport(line, side, thing, false));
          break;
        case 268:
          if (!thing->player)
            once_b(line, EV_SilentTeleport(line, side, thing));
          break;

        case 147: EV_DoFloor(line, raiseFloor512); break;
        case 148: EV_DoPlat(line, raiseAndChange, 24); break;
        case 149: EV_DoPlat(line, raiseAndChange, 32); break;
        case 150: EV_DoCeiling(line, silentCrushAndRaise); break;
        // Both movers are always tried here, unlike switch types 166 and 186, where the floor is
        // only a fallback.
        case 151:
          EV_DoCeiling(line, raiseToHighest);
          EV_DoFloor(line, lowerFloorToLowest);
          break;
        case 152: EV_DoCeiling(line, lowerToFloor); break;
        case 154: EV_DoChange(line, trigChangeOnly); break;
        case 155: EV_DoDonut(line); break;
        case 156: EV_StartLightStrobing(line); break;
        case 157: EV_TurnTagLightsOff(line); break;
        case 201: EV_DoCeiling(line, lowerToLowest); break;
        case 202: EV_DoCeiling(line, lowerToMaxFloor); break;
        case 208: EV_SilentTeleport(line, side, thing); break;
        case 212: EV_DoPlat(line, toggleUpDn, 0); break;
        case 220: EV_DoFloor(line, lowerFloorToNearest); break;
        case 228: EV_DoElevator(line, elevateUp); break;
        case 232: EV_DoElevator(line, elevateDown); break;
        case 236: EV_DoElevator(line, elevateCurrent); break;
        case 240: EV_DoChange(line, numChangeOnly); break;
        case 244: EV_SilentLineTeleport(line, side, thing, false); break;
        case 256: EV_BuildStairs(line, build8); break;
        case 257: EV_BuildStairs(line, turbo16); break;
        case 263: EV_SilentLineTeleport(line, side, thing, true); break;
        case 265:
          if (!thing->player)
            EV_SilentLineTeleport(line, side, thing, true);
          break;
        case 267:
          if (!thing->player)
            EV_SilentLineTeleport(line, side, thing, false);
          break;
        case 269:
          if (!thing->player)
            EV_SilentTeleport(line, side, thing);
          break;
        default:
          break;
      }
      break;
  }
}

// A used generalized line. Returns -1 when the special is not generalized
// (the classic table decides), else the result of the use.
static int use_generalized(mobj_t *thing, line_t *line)
{
  const unsigned special = (uint16_t)line->special;
  const boolean player = thing->player != NULL;
  const unsigned trigger = special & GEN_TRIGGER;
  // Push types are let through without a tag, while for the others tag 0 means no target.
  const boolean allowed = line->tag != 0 || trigger == PushOnce || trigger == PushMany;
  genfunc_t linefunc = NULL;

  // Floors and ceilings share the same checks here, and only the function chosen at the end
  // differs.
  if (special >= 0x4000) {
    if (!player && !gen_plane_monster_ok(special))
      return false;
    if (!allowed)
      return false;
    linefunc = special >= 0x6000 ? EV_DoGenFloor : EV_DoGenCeiling;
  } else if (special >= 0x3C00) {
    if (!player && !gen_door_monster_ok(line, special))
      return false;
    if (!allowed)
      return false;
    linefunc = EV_DoGenDoor;
  } else if (special >= 0x3800) {
    if (!player)
      return false;
    if (!P_CanUnlockGenDoor(line, thing->player))
      return false;
    if (!allowed)
      return false;
    linefunc = EV_DoGenLockedDoor;
  } else if (special >= 0x2F80) {
    if (!player && !(special & GEN_MONSTER))
      return false;
    if (!allowed)
      return false;
    // The branch covers three ranges: lifts from 0x3400, stairs from 0x3000 and crushers from
    // 0x2F80. 0x2F85, for instance, is a crusher.
    linefunc = special >= 0x3400 ? EV_DoGenLift
             : special >= 0x3000 ? EV_DoGenStairs : EV_DoGenCrusher;
  } else {
    // Must stay distinct from false, which is 0 and means a generalized line that refused the use.
    // P_UseSpecialLine goes on to the classic table only for a negative result.
    return -1;
  }

  // For switch and push types the use counts as true even when the mover started nothing. The
  // mover's result only decides on the texture change or the clearing of the special.
  switch (trigger) {
    case SwitchOnce:
      if (linefunc(line))
        P_ChangeSwitchTexture(line, 0);
      return true;
    case SwitchMany:
      if (linefunc(line))
        P_ChangeSwitchTexture(line, 1);
      return true;
    // Push lines have no switch texture to change, so the once type is spent here by clearing its
    // special.
    case PushOnce:
      if (linefunc(line))
        line->special = 0;
      return true;
    case PushMany:
      linefunc(line);
      return true;
    default:
      return false;   // walk and gun lines do nothing when used
  }
}

// Switch results: once lines flip for good on success, repeatable ones
// flip and come back; "always" lines flip whatever the action found.
static void s1(line_t *line, int worked)
{
  if (worked)
    P_ChangeSwitchTexture(line, 0);
}

static void sr(line_t *line, int worked)
{
  if (worked)
    P_ChangeSwitchTexture(line, 1);
}

// A true result means the line accepted the use, not that anything moved.
boolean P_UseSpecialLine(mobj_t *thing, line_t *line, int side)
{
  if (side)
    return false;   // switches work from the front only

  if (!demo_compatibility_now()) {
    int used = use_generalized(thing, line);
    // Zero and one are both final; only -1 falls through to the classic types.
    if (used >= 0)
      return used != 0;
  }

  if (!thing->player) {
    // Classic lines flagged ML_SECRET refuse monsters even for the types listed below.
    if (line->flags & ML_SECRET)
      return false;
    switch (line->special) {
      // the lines monsters may use
      case 1: case 32: case 33: case 34: case 174: case 195: case 209: case 210:
        break;
      default:
        return false;
    }
  }
  if (!P_CheckTag(line))
    return false;

  switch (line->special) {
    // manual doors: the door code uses up the once types itself
    case 1: case 26: case 27: case 28: case 31: case 32: case 33: case 34:
    case 117: case 118:
      EV_VerticalDoor(line, thing);
      break;

    case 7:   s1(line, EV_BuildStairs(line, build8)); break;
    case 9:   s1(line, EV_DoDonut(line)); break;
    case 11:  // exit
      // A barred player hears the refusal sound and the use counts as failed. The switch texture
      // must not change in that case, so the test comes first.
      if (P_DeadPlayerBarred(thing, true)) {
        S_StartSound(thing, sfx_noway);
        return false;
      }
      P_ChangeSwitchTexture(line, 0);
      G_ExitLevel();
      break;
    case 14:  s1(line, EV_DoPlat(line, raiseAndChange, 32)); break;
    case 15:  s1(line, EV_DoPlat(line, raiseAndChange, 24)); break;
    case 18:  s1(line, EV_DoFloor(line, raiseFloorToNearest)); break;
    case 20:  s1(line, EV_DoPlat(line, raiseToNearestAndChange, 0)); break;
    case 21:  s1(line, EV_DoPlat(line, downWaitUpStay, 0)); break;
    case 23:  s1(line, EV_DoFloor(line, lowerFloorToLowest)); break;
    case 29:  s1(line, EV_DoDoor(line, normal)); break;
    case 41:  s1(line, EV_DoCeiling(line, lowerToFloor)); break;
    case 42:  sr(line, EV_DoDoor(line, doorClose)); break;
    case 43:  sr(line, EV_DoCeiling(line, lowerToFloor)); break;
    case 45:  sr(line, EV_DoFloor(line, lowerFloor)); break;
    case 49:  s1(line, EV_DoCeiling(line, crushAndRaise)); break;
    case 50:  s1(line, EV_DoDoor(line, doorClose)); break;
    case 51:  // secret exit
      if (P_DeadPlayerBarred(thing, true)) {
        S_StartSound(thing, sfx_noway);
        return false;
      }
      P_ChangeSwitchTexture(line, 0);
      G_SecretExitLevel();
      break;
    case 55:  s1(line, EV_DoFloor(line, raiseFloorCrush)); break;
    case 60:  sr(line, EV_DoFloor(line, lowerFloorToLowest)); break;
    case 61:  sr(line, EV_DoDoor(line, doorOpen)); break;
    case 62:  sr(line, EV_DoPlat(line, downWaitUpStay, 1)); break;
    case 63:  sr(line, EV_DoDoor(line, normal)); break;
    case 64:  sr(line, EV_DoFloor(line, raiseFloor)); break;
    case 65:  sr(line, EV_DoFloor(line, raiseFloorCrush)); break;
    case 66:  sr(line, EV_DoPlat(line, raiseAndChange, 24)); break;
    case 67:  sr(line, EV_DoPlat(line, raiseAndChange, 32)); break;
    case 68:  sr(line, EV_DoPlat(line, raiseToNearestAndChange, 0)); break;
    case 69:  sr(line, EV_DoFloor(line, raiseFloorToNearest)); break;
    case 70:  sr(line, EV_DoFloor(line, turboLower)); break;
    case 71:  s1(line, EV_DoFloor(line, turboLower)); break;
    // Types 99 and 133 to 137 all make the same call. Nothing in this table picks the key, so line
    // and thing are passed along for EV_DoLockedDoor to decide.
    case 99:  sr(line, EV_DoLockedDoor(line, blazeOpen, thing)); break;
    case 101: s1(line, EV_DoFloor(line, raiseFloor)); break;
    case 102: s1(line, EV_DoFloor(line, lowerFloor)); break;
    case 103: s1(line, EV_DoDoor(line, doorOpen)); break;
    case 111: s1(line, EV_DoDoor(line, blazeRaise)); break;
    case 112: s1(line, EV_DoDoor(line, blazeOpen)); break;
    case 113: s1(line, EV_DoDoor(line, blazeClose)); break;
    case 114: sr(line, EV_DoDoor(line, blazeRaise)); break;
    case 115: sr(line, EV_DoDoor(line, blazeOpen)); break;
    case 116: sr(line, EV_DoDoor(line, blazeClose)); break;
    case 122: s1(line, EV_DoPlat(line, blazeDWUS, 0)); break;
    case 123: sr(line, EV_DoPlat(line, blazeDWUS, 0)); break;
    case 127: s1(line, EV_BuildStairs(line, turbo16)); break;
    case 131: s1(line, EV_DoFloor(line, raiseFloorTurbo)); break;
    case 132: sr(line, EV_DoFloor(line, raiseFloorTurbo)); break;
    case 133: s1(line, EV_DoLockedDoor(line, blazeOpen, thing)); break;
    case 134: sr(line, EV_DoLockedDoor(line, blazeOpen, thing)); break;
    case 135: s1(line, EV_DoLockedDoor(line, blazeOpen, thing)); break;
    case 136: sr(line, EV_DoLockedDoor(line, blazeOpen, thing)); break;
    case 137: s1(line, EV_DoLockedDoor(line, blazeOpen, thing)); break;
    // The light switches ignore the result and flip each time, even when no sector was changed.
    case 138: EV_LightTurnOn(line, 255); P_ChangeSwitchTexture(line, 1); break;
    case 139: EV_LightTurnOn(line, 35); P_ChangeSwitchTexture(line, 1); break;
    case 140: s1(line, EV_DoFloor(line, raiseFloor512)); break;

    default:
      if (demo_compatibility_now())
        break;
      switch (line->special) {
        // group B: the extended types, not in old demos
        case 78:  sr(line, EV_DoChange(line, numChangeOnly)); break;
        case 158: s1(line, EV_DoFloor(line, raiseToTexture)); break;
        case 159: s1(line, EV_DoFloor(line, lowerAndChange)); break;
        case 160: s1(line, EV_DoFloor(line, raiseFloor24AndChange)); break;
        case 161: s1(line, EV_DoFloor(line, raiseFloor24)); break;
        case 162: s1(line, EV_DoPlat(line, perpetualRaise, 0)); break;
        case 163: EV_StopPlat(line); P_ChangeSwitchTexture(line, 0); break;
        case 164: s1(line, EV_DoCeiling(line, fastCrushAndRaise)); break;
        case 165: s1(line, EV_DoCeiling(line, silentCrushAndRaise)); break;
        case 166: // the ceiling up, or else the floor down
          // The || stops at the first success, so the floor is tried only when the ceiling call
          // returned 0. The switch flips if either one worked. Type 186 does the same as a
          // repeatable switch.
          s1(line, EV_DoCeiling(line, raiseToHighest) || EV_DoFloor(line, lowerFloorToLowest));
          break;
        case 167: s1(line, EV_DoCeiling(line, lowerAndCrush)); break;
        case 168: s1(line, EV_CeilingCrushStop(line)); break;
        case 169: EV_LightTurnOn(line, 0); P_ChangeSwitchTexture(line, 0); break;
        case 170: EV_LightTurnOn(line, 35); P_ChangeSwitchTexture(line, 0); break;
        case 171: EV_LightTurnOn(line, 255); P_ChangeSwitchTexture(line, 0); break;
        case 172: EV_StartLightStrobing(line); P_ChangeSwitchTexture(line, 0); break;
        case 173: EV_TurnTagLightsOff(line); P_ChangeSwitchTexture(line, 0); break;
        // Side is passed as 0 because a use from the back has already returned at the top.
        case 174: s1(line, EV_Teleport(line, 0, thing)); break;
        case 175: s1(line, EV_DoDoor(line, close30ThenOpen)); break;
        case 176: sr(line, EV_DoFloor(line, raiseToTexture)); break;
        case 177: sr(line, EV_DoFloor(line, lowerAndChange)); break;
        case 178: sr(line, EV_DoFloor(line, raiseFloor512)); break;
        case 179: sr(line, EV_DoFloor(line, raiseFloor24AndChange)); break;
        case 180: sr(line, EV_DoFloor(line, raiseFloor24)); break;
        case 181: EV_DoPlat(line, perpetualRaise, 0); P_ChangeSwitchTexture(line, 1); break;
        case 182: EV_StopPlat(line); P_ChangeSwitchTexture(line, 1); break;
        case 183: sr(line, EV_DoCeiling(line, fastCrushAndRaise)); break;
        case 184: sr(line, EV_DoCeiling(line, crushAndRaise)); break;
        case 185: sr(line, EV_DoCeiling(line, silentCrushAndRaise)); break;
        case 186:
          sr(line, EV_DoCeiling(line, raiseToHighest) || EV_DoFloor(line, lowerFloorToLowest));
          break;
        case 187: sr(line, EV_DoCeiling(line, lowerAndCrush)); break;
        case 188: sr(line, EV_CeilingCrushStop(line)); break;
        case 189: s1(line, EV_DoChange(line, trigChangeOnly)); break;
        case 190: sr(line, EV_DoChange(line, trigChangeOnly)); break;
        case 191: sr(line, EV_DoDonut(line)); break;
        case 192: EV_LightTurnOn(line, 0); P_ChangeSwitchTexture(line, 1); break;
        case 193: EV_StartLightStrobing(line); P_ChangeSwitchTexture(line, 1); break;
        case 194: EV_TurnTagLightsOff(line); P_ChangeSwitchTexture(line, 1); break;
        case 195: sr(line, EV_Teleport(line, 0, thing)); break;
        case 196: sr(line, EV_DoDoor(line, close30ThenOpen)); break;
        case 203: s1(line, EV_DoCeiling(line, lowerToLowest)); break;
        case 204: s1(line, EV_DoCeiling(line, lowerToMaxFloor)); break;
        case 205: sr(line, EV_DoCeiling(line, lowerToLowest)); break;
        case 206: sr(line, EV_DoCeiling(line, lowerToMaxFloor)); break;
        case 209: s1(line, EV_SilentTeleport(line, 0, thing)); break;
        case 210: sr(line, EV_SilentTeleport(line, 0, thing)); break;
        case 211: sr(line, EV_DoPlat(line, toggleUpDn, 0)); break;
        case 221: s1(line, EV_DoFloor(line, lowerFloorToNearest)); break;
        case 222: sr(line, EV_DoFloor(line, lowerFloorToNearest)); break;
        case 229: s1(line, EV_DoElevator(line, elevateUp)); break;
        case 230: sr(line, EV_DoElevator(line, elevateUp)); break;
        case 233: s1(line, EV_DoElevator(line, elevateDown)); break;
        case 234: sr(line, EV_DoElevator(line, elevateDown)); break;
        case 237: s1(line, EV_DoElevator(line, elevateCurrent)); break;
        case 238: sr(line, EV_DoElevator(line, elevateCurrent)); break;
        case 241: s1(line, EV_DoChange(line, numChangeOnly)); break;
        case 258: sr(line, EV_BuildStairs(line, build8)); break;
        case 259: sr(line, EV_BuildStairs(line, turbo16)); break;
        default:
          break;
      }
      break;
  }
  // Reached for unknown specials too, so any number that passes the earlier tests counts as used
  // from the front.
  return true;
}

// A shot generalized line: returns whether the special was one.
static boolean shoot_generalized(mobj_t *thing, line_t *line)
{
  // Works like the walk version, with true meaning that the number was generalized whether or not
  // the shot had an effect. The range here reaches down to 0x2F80, so crushers can be shot
  // although they cannot be walked on.
  const unsigned special = (uint16_t)line->special;
  const boolean player = thing->player != NULL;
  genfunc_t linefunc = NULL;

  if (special >= 0x4000) {
    if (!player && !gen_plane_monster_ok(special))
      return true;
    if (!line->tag)
      return true;
    linefunc = special >= 0x6000 ? EV_DoGenFloor : EV_DoGenCeiling;
  } else if (special >= 0x3C00) {
    if (!player && !gen_door_monster_ok(line, special))
      return true;
    if (!line->tag)
      return true;
    linefunc = EV_DoGenDoor;
  } else if (special >= 0x3800) {
    if (!player)
      return true;
    // As with walking, the trigger is tested before the lock, so a shot at a locked door line that
    // is not a gun type asks for no key.
    if ((special & GEN_TRIGGER) != GunOnce && (special & GEN_TRIGGER) != GunMany)
      return true;
    if (!P_CanUnlockGenDoor(line, thing->player))
      return true;
    if (!line->tag)
      return true;
    linefunc = EV_DoGenLockedDoor;
  } else if (special >= 0x3400) {
    if (!player && !(special & GEN_MONSTER))
      return true;
    linefunc = EV_DoGenLift;   // lifts act without a tag test here
  } else if (special >= 0x2F80) {
    if (!player && !(special & GEN_MONSTER))
      return true;
    if (!line->tag)
      return true;
    linefunc = special >= 0x3000 ? EV_DoGenStairs : EV_DoGenCrusher;
  } else {
    return false;
  }

  // The texture changes only if the mover started, and a once line whose sectors were busy can be
  // shot again. Other trigger kinds fall to the default and ignore the shot.
  switch (special & GEN_TRIGGER) {
    case GunOnce:
      if (linefunc(line))
        P_ChangeSwitchTexture(line, 0);
      break;
    case GunMany:
      if (linefunc(line))
        P_ChangeSwitchTexture(line, 1);
      break;
    default:
      break;
  }
  return true;
}

void P_ShootSpecialLine(mobj_t *thing, line_t *line)
{
  if (!demo_compatibility_now() && shoot_generalized(thing, line))
    return;

  if (!thing->player && line->special != 46)
    return;   // monsters' shots open only the gun door
  if (!P_CheckTag(line))
    return;

  switch (line->special) {
    // Under the old rules the switch flips even when no floor moved; otherwise it takes a success.
    // Type 47 follows the same rule with its lift.
    case 24:
      if (EV_DoFloor(line, raiseFloor) || demo_compatibility_now())
        P_ChangeSwitchTexture(line, 0);
      break;
    // The door's result is ignored, so each hit flips the switch, and the 1 makes it a repeatable
    // one.
    case 46:
      EV_DoDoor(line, doorOpen);
      P_ChangeSwitchTexture(line, 1);
      break;
    case 47:
      if (EV_DoPlat(line, raiseToNearestAndChange, 0) || demo_compatibility_now())
        P_ChangeSwitchTexture(line, 0);
      break;
    // Both gun exits belong to the extended types, so an old demo leaves without flipping the
    // switch or ending the level.
    case 197: // exit
      if (demo_compatibility_now() || P_DeadPlayerBarred(thing, false))
        break;
      P_ChangeSwitchTexture(line, 0);
      G_ExitLevel();
      break;
    case 198: // secret exit
      if (demo_compatibility_now() || P_DeadPlayerBarred(thing, false))
        break;
      P_ChangeSwitchTexture(line, 0);
      G_SecretExitLevel();
      break;
    default:
      break;
  }
}
