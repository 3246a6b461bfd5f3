// Generalized line types: decodes the bit fields of a line's special and
// starts the floor, ceiling, door, lift, stair and crusher movers they name.
//
// Every field is a mask of the 16-bit special, so each table below has one
// row for every value its mask can give and no special can index past it.
// Heights are added in 64 bits and kept inside the fixed-point range, so a
// mover aimed past the top or bottom of the map stops at the limit.
#include <stdint.h>
#include <string.h>

#include <p_spec.h>
#include <p_genfield.h>
#include <d_deh.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <m_random.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <z_zone.h>
#include <p_feature.h>

// Speeds and waits by their two-bit index.
static const fixed_t floor_speeds[4]    = {FRACUNIT, 2 * FRACUNIT, 4 * FRACUNIT, 8 * FRACUNIT};
static const fixed_t door_speeds[4]     = {2 * FRACUNIT, 4 * FRACUNIT, 8 * FRACUNIT, 16 * FRACUNIT};
static const fixed_t stair_speeds[4]    = {FRACUNIT / 4, FRACUNIT / 2, 2 * FRACUNIT, 4 * FRACUNIT};
// In tics, 35 to the second: 1050 is a wait of 30 seconds.
static const int     door_delays[4]     = {35, 150, 300, 1050};
// Whole map units, unlike the speeds above; EV_DoGenStairs scales them by FRACUNIT.
static const int     stair_steps[4]     = {4, 8, 16, 24};

// h + delta, kept inside the range of a fixed-point height.
static fixed_t gen_add_height(fixed_t h, int64_t delta)
{
  // In 32 bits a floor at 32760 units raised by 24 would wrap round to a large negative height;
  // here it becomes INT32_MAX.
  int64_t r = (int64_t)h + delta;
  if (r > INT32_MAX)
    return INT32_MAX;
  if (r < INT32_MIN)
    return INT32_MIN;
  return (fixed_t)r;
}

// A height moved by the shortest texture around, in whole units and kept
// within the map's height limits.
static fixed_t gen_by_texture(fixed_t height, fixed_t shortest, int direction)
{
  // Both shifts drop the fraction before the sum: a floor at 128.5 with a shortest texture of 64
  // going down ends at 64, not 64.5. The sum is in whole units, so it cannot overflow an int, and
  // the limits of 32000 keep the shift back to fixed point in range.
  int h = (height >> FRACBITS) + (shortest >> FRACBITS) * direction;
  if (h > 32000)
    h = 32000;
  if (h < -32000)
    h = -32000;
  return h << FRACBITS;
}

// The sector a change copies from: with a numeric model the first
// neighbour whose plane stands at the destination (the other plane for
// targets 3 and 4, which move to a plane of the other kind), else the
// line's front sector.
static const sector_t *gen_model_sector(const line_t *line, int model, int target, fixed_t dest,
                                        int secnum, boolean ceiling)
{
  if (!model)
    return line->frontsector;
  // The comparison works as an exclusive or. A floor mover with target 4 goes to a ceiling, so
  // true differs from false and ceilings are searched; a ceiling mover with target 4 goes to a
  // floor, so true equals true and floors are searched. The cast makes both sides plain truth
  // values. When no neighbour matches, the null result makes the change functions leave the mover
  // as it is.
  boolean other_plane = target == 3 || target == 4;
  return other_plane != (bool)ceiling ? P_FindModelCeilingSector(dest, secnum)
                                      : P_FindModelFloorSector(dest, secnum);
}

// Floors

// A floor mover on sec going the direction, keeping the sector's texture
// and type until a change is asked for.
static floormove_t *gen_new_floor(sector_t *sec, int direction)
{
  floormove_t *floor = (floormove_t *)Z_Malloc(sizeof *floor, PU_LEVSPEC, NULL);
  // Fields not set below stay zero, so the caller still has to give speed, destination and type.
  // The clearing must come before P_AddThinker, which writes the list links into this block.
  memset(floor, 0, sizeof *floor);
  P_AddThinker(&floor->thinker);
  // This marks the floor as busy: P_SectorActive then refuses a second floor mover on the sector,
  // be it a floor, a lift or a stair step.
  sec->floordata = floor;
  floor->thinker.function = (think_t)T_MoveFloor;
  floor->direction = direction;
  floor->sector = sec;
  floor->texture = sec->floorpic;
  return floor;
}

static fixed_t gen_floor_target(sector_t *sec, int secnum, int target, int direction)
{
  // Only targets 2, 5, 6 and default use the direction to find the height. The others take a
  // neighbour's or the sector's own plane as it stands, even if it lies on the other side of the
  // floor from the direction.
  switch (target) {
  case 0: return P_FindHighestFloorSurrounding(sec);
  case 1: return P_FindLowestFloorSurrounding(sec);
  case 2:
    return direction > 0 ? P_FindNextHighestFloor(sec, sec->floorheight)
                         : P_FindNextLowestFloor(sec, sec->floorheight);
  case 3: return P_FindLowestCeilingSurrounding(sec);
  case 4: return sec->ceilingheight;
  case 5: return gen_by_texture(sec->floorheight, P_FindShortestTextureAround(secnum), direction);
  case 6: return gen_add_height(sec->floorheight, (int64_t)24 * FRACUNIT * direction);
  default: return gen_add_height(sec->floorheight, (int64_t)32 * FRACUNIT * direction);
  }
}

// The texture and type change a floor makes on arrival, from the model
// sector; none when there is no model.
static void gen_floor_change(floormove_t *floor, const sector_t *model, int change)
{
  // Leaving here keeps type genFloor and the sector's own texture, so the floor still moves but
  // brings no change.
  if (!model)
    return;
  floor->texture = model->floorpic;
  // All three changes take the model's texture. Change 1 also clears the sector type, 2 leaves the
  // type fields as EV_DoGenFloor set them, and 3 copies the type from the model.
  switch (change) {
  case 1:
    floor->newspecial = floor->oldspecial = 0;
    floor->type = genFloorChg0;
    break;
  case 2:
    floor->type = genFloorChg;
    break;
  case 3:
    floor->newspecial = model->special;
    floor->oldspecial = model->oldspecial;
    floor->type = genFloorChgT;
    break;
  }
}

// Starts a floor on each sector the line acts on whose floor is idle, and returns 1 if at least
// one was started.
int EV_DoGenFloor(line_t *line)
{
  int crush     = gen_field(line, FloorCrush, 12);
  int change    = gen_field(line, FloorChange, FloorChangeShift);
  int target    = gen_field(line, FloorTarget, FloorTargetShift);
  int direction = gen_field(line, FloorDirection, FloorDirectionShift) ? 1 : -1;
  int model     = gen_field(line, FloorModel, FloorModelShift);
  int speed     = gen_field(line, FloorSpeed, FloorSpeedShift);
  boolean manual = gen_manual(line);
  int rtn = 0;

  for (int secnum = -1; (secnum = gen_next_sector(line, manual, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (P_SectorActive(floor_special, sec))
      continue;
    rtn = 1;

    floormove_t *floor = gen_new_floor(sec, direction);
    floor->crush = crush;
    // The sector's own type goes in first as the default; gen_floor_change overwrites it for
    // changes 1 and 3 only.
    floor->newspecial = sec->special;
    floor->oldspecial = sec->oldspecial;
    floor->type = genFloor;
    floor->speed = floor_speeds[speed];
    // Nothing in this loop moves a plane, so the heights searched here are the same for every
    // sector of the tag, whatever their order. The destination must be stored before the change
    // below, because a numeric model is found by that height.
    floor->floordestheight = gen_floor_target(sec, secnum, target, direction);

    if (change)
      gen_floor_change(floor, gen_model_sector(line, model, target, floor->floordestheight,
                                               secnum, false), change);
  }
  return rtn;
}

// Ceilings

// A ceiling mover on sec going the direction, keeping the sector's
// texture, type and tag until a change is asked for.
static ceiling_t *gen_new_ceiling(sector_t *sec, int direction)
{
  ceiling_t *ceiling = (ceiling_t *)Z_Malloc(sizeof *ceiling, PU_LEVSPEC, NULL);
  memset(ceiling, 0, sizeof *ceiling);
  P_AddThinker(&ceiling->thinker);
  // Ceilings, crushers and doors all claim a sector through ceilingdata, so while one of them is
  // at work the others are turned away by P_SectorActive.
  sec->ceilingdata = ceiling;
  ceiling->thinker.function = (think_t)T_MoveCeiling;
  ceiling->direction = direction;
  ceiling->sector = sec;
  ceiling->texture = sec->ceilingpic;
  ceiling->newspecial = sec->special;
  // Stasis and restart find a ceiling by this tag once it is on the active list.
  ceiling->tag = sec->tag;
  return ceiling;
}

static fixed_t gen_ceiling_target(sector_t *sec, int secnum, int target, int direction)
{
  // Mirrors gen_floor_target with the planes exchanged: targets 3 and 4 bring the ceiling to a
  // floor, and target 5 measures upper textures instead of lower ones.
  switch (target) {
  case 0: return P_FindHighestCeilingSurrounding(sec);
  case 1: return P_FindLowestCeilingSurrounding(sec);
  case 2:
    return direction > 0 ? P_FindNextHighestCeiling(sec, sec->ceilingheight)
                         : P_FindNextLowestCeiling(sec, sec->ceilingheight);
  case 3: return P_FindHighestFloorSurrounding(sec);
  case 4: return sec->floorheight;
  case 5: return gen_by_texture(sec->ceilingheight, P_FindShortestUpperAround(secnum), direction);
  case 6: return gen_add_height(sec->ceilingheight, (int64_t)24 * FRACUNIT * direction);
  default: return gen_add_height(sec->ceilingheight, (int64_t)32 * FRACUNIT * direction);
  }
}

// Uses the same change codes as gen_floor_change, with the model's ceiling texture; a null model
// leaves a plain genCeiling move.
static void gen_ceiling_change(ceiling_t *ceiling, const sector_t *model, int change)
{
  if (!model)
    return;
  ceiling->texture = model->ceilingpic;
  switch (change) {
  case 1:
    ceiling->newspecial = ceiling->oldspecial = 0;
    ceiling->type = genCeilingChg0;
    break;
  case 2:
    ceiling->type = genCeilingChg;
    break;
  case 3:
    ceiling->newspecial = model->special;
    ceiling->oldspecial = model->oldspecial;
    ceiling->type = genCeilingChgT;
    break;
  }
}

int EV_DoGenCeiling(line_t *line)
{
  int crush     = gen_field(line, CeilingCrush, 12);
  int change    = gen_field(line, CeilingChange, CeilingChangeShift);
  int target    = gen_field(line, CeilingTarget, CeilingTargetShift);
  int direction = gen_field(line, CeilingDirection, CeilingDirectionShift) ? 1 : -1;
  int model     = gen_field(line, CeilingModel, CeilingModelShift);
  int speed     = gen_field(line, CeilingSpeed, CeilingSpeedShift);
  boolean manual = gen_manual(line);
  int rtn = 0;

  for (int secnum = -1; (secnum = gen_next_sector(line, manual, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (P_SectorActive(ceiling_special, sec))
      continue;
    rtn = 1;

    ceiling_t *ceiling = gen_new_ceiling(sec, direction);
    ceiling->crush = crush;
    ceiling->oldspecial = sec->oldspecial;
    ceiling->type = genCeiling;
    // Ceilings and crushers share the floor table: 1, 2, 4 or 8 units a tic.
    ceiling->speed = floor_speeds[speed];

    fixed_t dest = gen_ceiling_target(sec, secnum, target, direction);
    // Only the limit on the side the ceiling moves towards is filled in; the other stays zero from
    // the memset, so topheight must not be read for a ceiling going down, nor bottomheight for one
    // going up.
    if (direction > 0)
      ceiling->topheight = dest;
    else
      ceiling->bottomheight = dest;

    if (change)
      gen_ceiling_change(ceiling, gen_model_sector(line, model, target, dest, secnum, true), change);
    P_AddActiveCeiling(ceiling);
  }
  return rtn;
}

// Doors

// The tag whose lights follow a manual door, unless the old rule that
// doors never touch lights is asked for.
static int gen_door_lighttag(const line_t *line, boolean manual)
{
  // 0 means that no lights follow. A line that is not manual gets 0 because its tag already serves
  // to pick the door sectors.
  return manual && !P_ClassicRule(comp_doorlight) ? line->tag : 0;
}

// Builds the part common to plain and locked doors; the caller must still set type, direction,
// speed, wait, topheight and light tag.
static vldoor_t *gen_new_door(sector_t *sec, line_t *line)
{
  vldoor_t *door = (vldoor_t *)Z_Malloc(sizeof *door, PU_LEVSPEC, NULL);
  memset(door, 0, sizeof *door);
  P_AddThinker(&door->thinker);
  sec->ceilingdata = door;
  door->thinker.function = (think_t)T_VerticalDoor;
  door->sector = sec;
  door->line = line;
  return door;
}

// Kind 0 opens, waits and closes, 1 opens and stays, 2 closes, waits and opens again, and the last
// closes and stays.
int EV_DoGenDoor(line_t *line)
{
  int delay  = gen_field(line, DoorDelay, DoorDelayShift);
  int kind   = gen_field(line, DoorKind, DoorKindShift);
  int speed  = gen_field(line, DoorSpeed, DoorSpeedShift);
  // Indexes 2 and 3 are 8 and 16 units a tic and select the blaze types.
  boolean fast = speed >= 2;
  boolean manual = gen_manual(line);
  int rtn = 0;

  for (int secnum = -1; (secnum = gen_next_sector(line, manual, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (P_SectorActive(ceiling_special, sec))
      continue;
    rtn = 1;

    vldoor_t *door = gen_new_door(sec, line);
    door->topwait = door_delays[delay];
    door->speed = door_speeds[speed];
    door->lighttag = gen_door_lighttag(line, manual);

    switch (kind) {
    case 0:
    case 1:
      door->direction = 1;
      // The door stops 4 units below the lowest neighbouring ceiling: with neighbours at 128 and
      // 136 it opens to 124.
      door->topheight = P_FindLowestCeilingSurrounding(sec) - 4 * FRACUNIT;
      // A door already at its open height makes no sound, yet the mover is still created and the
      // sector still counts as started.
      if (door->topheight != sec->ceilingheight)
        gen_sound(sec, sfx_bdopn);
      if (kind == 0)
        door->type = fast ? genBlazeRaise : genRaise;
      else
        door->type = fast ? genBlazeOpen : genOpen;
      break;
    case 2:
      // The height to return to is the ceiling as it stands now, so it has to be read before the
      // door starts down.
      door->topheight = sec->ceilingheight;
      door->direction = -1;
      gen_sound(sec, sfx_dorcls);
      door->type = fast ? genBlazeCdO : genCdO;
      break;
    default:
      door->topheight = P_FindLowestCeilingSurrounding(sec) - 4 * FRACUNIT;
      door->direction = -1;
      gen_sound(sec, sfx_dorcls);
      door->type = fast ? genBlazeClose : genClose;
      break;
    }
  }
  return rtn;
}

// Starts the doors without looking at any key; whether the player may open them is the separate
// question P_CanUnlockGenDoor answers. A locked door can only open, so there are just two kinds.
int EV_DoGenLockedDoor(line_t *line)
{
  int kind  = gen_field(line, LockedKind, LockedKindShift);
  int speed = gen_field(line, LockedSpeed, LockedSpeedShift);
  boolean fast = speed >= 2;
  boolean manual = gen_manual(line);
  int rtn = 0;

  for (int secnum = -1; (secnum = gen_next_sector(line, manual, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (P_SectorActive(ceiling_special, sec))
      continue;
    rtn = 1;

    vldoor_t *door = gen_new_door(sec, line);
    // The wait is not read from the special here; it is fixed at 150 tics, the same as
    // door_delays[1].
    door->topwait = 150;
    door->topheight = P_FindLowestCeilingSurrounding(sec) - 4 * FRACUNIT;
    door->direction = 1;
    door->lighttag = gen_door_lighttag(line, manual);
    door->speed = door_speeds[speed];
    if (kind == 0)
      door->type = fast ? genBlazeRaise : genRaise;
    else
      door->type = fast ? genBlazeOpen : genOpen;
    // The same split as fast: indexes 0 and 1 give 2 and 4 units a tic and the normal sound, 2 and
    // 3 give 8 and 16 and the blaze sound.
    gen_sound(sec, door->speed < 8 * FRACUNIT ? sfx_doropn : sfx_bdopn);
  }
  return rtn;
}

// Stairs

static floormove_t *gen_new_step(sector_t *sec, int direction, fixed_t speed, fixed_t height)
{
  floormove_t *floor = gen_new_floor(sec, direction);
  floor->speed = speed;
  floor->floordestheight = height;
  floor->type = genBuildStair;
  return floor;
}

// For each starting sector, raises or lowers it by one step, then walks from neighbour to
// neighbour giving each next sector a height one step further on. With step 8 and a first floor at
// 0 the chain goes to 8, 16, 24 and so on.
int EV_DoGenStairs(line_t *line)
{
  boolean ignore = gen_field(line, StairIgnore, StairIgnoreShift);
  int direction  = gen_field(line, StairDirection, StairDirectionShift) ? 1 : -1;
  int step       = stair_steps[gen_field(line, StairStep, StairStepShift)];
  fixed_t speed  = stair_speeds[gen_field(line, StairSpeed, StairSpeedShift)];
  int64_t stairsize = (int64_t)step * FRACUNIT * direction;
  boolean manual = gen_manual(line);
  int rtn = 0;

  for (int secnum = -1; (secnum = gen_next_sector(line, manual, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    // A sector can carry a stair lock without an active mover, so both are tested here and again
    // for each candidate below.
    if (P_SectorActive(floor_special, sec) || sec->stairlock)
      continue;
    rtn = 1;

    fixed_t height = gen_add_height(sec->floorheight, stairsize);
    gen_new_step(sec, direction, speed, height);
    sec->stairlock = -2;
    // nextsec and prevsec join the steps into a two-way chain of sector numbers, with -1 at either
    // end.
    sec->nextsec = sec->prevsec = -1;
    // The walk compares every candidate with the first sector's floor texture, not with that of
    // the step before it.
    int texture = sec->floorpic;

    // Each step locks its sector, so the chain never comes back to a
    // sector it has passed and the walk ends.
    for (;;) {
      sector_t *tsec = NULL;
      for (int i = 0; i < sec->linecount; i++) {
        const line_t *l = sec->lines[i];
        // Only a two-sided line with its front in this sector leads on, so the way the lines face
        // decides where the stair goes. The first one in the sector's line order that passes the
        // tests wins.
        if (!l->backsector || l->frontsector != sec)
          continue;
        sector_t *cand = l->backsector;
        if (!ignore && cand->floorpic != texture)
          continue;
        // Exactly one of the two additions runs for an accepted candidate; they differ when a
        // candidate is busy. With step 8 and height at 8, one busy sector followed by a free one
        // puts the free one at 24 when the step is added before the test, and at 16 when it is
        // added after.
        if (!P_StairStepAfterBusyTest())
          height = gen_add_height(height, stairsize);
        if (P_SectorActive(floor_special, cand) || cand->stairlock)
          continue;
        if (P_StairStepAfterBusyTest())
          height = gen_add_height(height, stairsize);
        tsec = cand;
        break;
      }
      // No way on: the last step keeps nextsec at -1 and the next tagged sector starts a stair of
      // its own.
      if (!tsec)
        break;
      sec->nextsec = (int)(tsec - sectors);
      tsec->prevsec = (int)(sec - sectors);
      tsec->nextsec = -1;
      tsec->stairlock = -2;
      gen_new_step(tsec, direction, speed, height);
      sec = tsec;
    }
  }
  // Flips the direction bit in the line itself, so a line used again builds the other way. It is
  // done once after the loop, because flipping per sector would cancel out for two stairs.
  if (rtn)
    line->special ^= StairDirection;
  return rtn;
}

// Crushers

int EV_DoGenCrusher(line_t *line)
{
  boolean silent = gen_field(line, CrusherSilent, CrusherSilentShift);
  int speed = gen_field(line, CrusherSpeed, CrusherSpeedShift);
  boolean manual = gen_manual(line);
  // Restarting stopped crushers counts as success by itself, so rtn may be 1 before the loop.
  // Those sectors are still claimed through ceilingdata, and the busy test keeps them from getting
  // a second mover.
  int rtn = P_ActivateInStasisCeiling(line);

  for (int secnum = -1; (secnum = gen_next_sector(line, manual, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (P_SectorActive(ceiling_special, sec))
      continue;
    rtn = 1;

    ceiling_t *ceiling = gen_new_ceiling(sec, -1);
    ceiling->crush = 1;
    ceiling->type = silent ? genSilentCrusher : genCrusher;
    ceiling->topheight = sec->ceilingheight;
    // The crusher works between the present ceiling and 8 units above the floor: floor 0 and
    // ceiling 128 give the range 8 to 128.
    ceiling->bottomheight = gen_add_height(sec->floorheight, 8 * FRACUNIT);
    ceiling->speed = ceiling->oldspeed = floor_speeds[speed];
    P_AddActiveCeiling(ceiling);
  }
  return rtn;
}

// Locked doors' keys

// Fails with the message and the grunt of a player at a locked door.
static boolean gen_locked_out(player_t *player, const char *message)
{
  // The result is always false, so a failed key test can show the message, play the sound and
  // refuse in one return statement.
  player->message = message;
  S_StartSound(player->mo, sfx_oof);
  return false;
}

boolean P_CanUnlockGenDoor(line_t *line, player_t *player)
{
  if (!player)
    return false;   // only players carry keys
  int key = gen_field(line, LockedKey, LockedKeyShift);
  // When set, the card and the skull of a colour stand in for each other, and the message names
  // the colour's key instead of one kind.
  boolean skull = gen_field(line, LockedNKeys, LockedNKeysShift);
  const boolean *c = player->cards;
  boolean red = c[it_redcard] || c[it_redskull];
  boolean blue = c[it_bluecard] || c[it_blueskull];
  boolean yellow = c[it_yellowcard] || c[it_yellowskull];

  switch (key) {
  case AnyKey:
    if (!red && !blue && !yellow)
      return gen_locked_out(player, s_PD_ANY);
    break;
  case RCard:
    // A player with only the red skull is refused when skull is clear, as the bracket is then
    // true, and let in when it is set, as both halves of the bracket are false. The five cases
    // below follow the same pattern.
    if (!c[it_redcard] && (!skull || !c[it_redskull]))
      return gen_locked_out(player, skull ? s_PD_REDK : s_PD_REDC);
    break;
  case BCard:
    if (!c[it_bluecard] && (!skull || !c[it_blueskull]))
      return gen_locked_out(player, skull ? s_PD_BLUEK : s_PD_BLUEC);
    break;
  case YCard:
    if (!c[it_yellowcard] && (!skull || !c[it_yellowskull]))
      return gen_locked_out(player, skull ? s_PD_YELLOWK : s_PD_YELLOWC);
    break;
  case RSkull:
    if (!c[it_redskull] && (!skull || !c[it_redcard]))
      return gen_locked_out(player, skull ? s_PD_REDK : s_PD_REDS);
    break;
  case BSkull:
    if (!c[it_blueskull] && (!skull || !c[it_bluecard]))
      return gen_locked_out(player, skull ? s_PD_BLUEK : s_PD_BLUES);
    break;
  case YSkull:
    if (!c[it_yellowskull] && (!skull || !c[it_yellowcard]))
      return gen_locked_out(player, skull ? s_PD_YELLOWK : s_PD_YELLOWS);
    break;
  default:
    // The remaining key value asks for a full set: all six cards and skulls when they count
    // separately, or one of either kind in each colour when they do not.
    if (!skull) {
      for (int k = 0; k < NUMCARDS; k++)
        if (!c[k])
          return gen_locked_out(player, s_PD_ALL6);
    } else if (!red || !blue || !yellow) {
      return gen_locked_out(player, s_PD_ALL3);
    }
    break;
  }
  // The cards are only read, so the player keeps the keys after opening the door.
  return true;
}
