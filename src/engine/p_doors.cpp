// Doors: ceilings that open to just below the lowest neighbouring ceiling,
// wait, and close onto the floor; manual, tagged, locked and timed ones.
//
// A door is its sector's ceilingdata from its start until its last move;
// while it lives no other ceiling action and no second door starts there.
// Only a manual door of the repeatable kinds may be turned round by using
// its line again. The remote locked doors are p_lockdoor's.
#include <stdint.h>
#include <string.h>

#include <d_deh.h>
#include <d_player.h>
#include <vorndef.h>
#include <vornstat.h>
#include <g_game.h>
#include <m_fixed.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <z_zone.h>
#include <p_feature.h>

static const mobj_t *sector_sound(sector_t *sec)
{
  return reinterpret_cast<const mobj_t *>(&sec->soundorg);
}

// The open height of a door in sec: 4 units below the lowest neighbouring
// ceiling.
static fixed_t door_top(sector_t *sec)
{
  return P_FindLowestCeilingSurrounding(sec) - 4 * FRACUNIT;
}

static void remove_door(vldoor_t *door)
{
  door->sector->ceilingdata = nullptr;
  P_RemoveThinker(&door->thinker);
}

// Counts a wait down by one tic; gives whether it is over.
static boolean count_down(int32_t *count)
{
  return --*count == 0;
}

void T_VerticalDoor(vldoor_t *door)
{
  sector_t *sec = door->sector;
  result_e res;

  switch (door->direction) {
  case 0:  // waiting at the top (or at the bottom for close-then-open)
    if (!count_down(&door->topcountdown))
      break;
    switch (door->type) {
    case blazeRaise:
    case genBlazeRaise:
      door->direction = -1;
      S_StartSound(sector_sound(sec), sfx_bdcls);
      break;
    case normal:
    case genRaise:
      door->direction = -1;
      S_StartSound(sector_sound(sec), sfx_dorcls);
      break;
    case close30ThenOpen:
    case genCdO:
      door->direction = 1;
      S_StartSound(sector_sound(sec), sfx_doropn);
      break;
    case genBlazeCdO:
      door->direction = 1;
      S_StartSound(sector_sound(sec), sfx_bdopn);
      break;
    default:
      break;
    }
    break;

  case 2:  // waiting to open for the first time
    if (count_down(&door->topcountdown) && door->type == raiseIn5Mins) {
      door->direction = 1;
      door->type = normal;
      S_StartSound(sector_sound(sec), sfx_doropn);
    }
    break;

  case -1:  // closing; a door never crushes
    res = T_MovePlane(sec, door->speed, sec->floorheight, false, 1, door->direction);
    P_DoorLight(door, res);
    if (res == pastdest) {
      switch (door->type) {
      case blazeRaise:
      case blazeClose:
      case genBlazeRaise:
      case genBlazeClose:
        remove_door(door);
        // the closing sound was played when the close began
        if (P_ClassicRule(comp_blazing))
          S_StartSound(sector_sound(sec), sfx_bdcls);
        break;
      case normal:
      case doorClose:
      case genRaise:
      case genClose:
        remove_door(door);
        break;
      case close30ThenOpen:
        door->direction = 0;
        door->topcountdown = TICRATE * 30;
        break;
      case genCdO:
      case genBlazeCdO:
        door->direction = 0;
        door->topcountdown = door->topwait;
        break;
      default:
        break;
      }
    } else if (res == crushed) {
      switch (door->type) {
      case genClose:
      case genBlazeClose:
      case blazeClose:
      case doorClose:
        break;  // keeps pressing down
      default:
        door->direction = 1;
        S_StartSound(sector_sound(sec), sfx_doropn);
        break;
      }
    }
    break;

  case 1:  // opening
    res = T_MovePlane(sec, door->speed, door->topheight, false, 1, door->direction);
    P_DoorLight(door, res);
    if (res == pastdest) {
      switch (door->type) {
      case blazeRaise:
      case normal:
      case genRaise:
      case genBlazeRaise:
        door->direction = 0;
        door->topcountdown = door->topwait;
        break;
      case close30ThenOpen:
      case blazeOpen:
      case doorOpen:
      case genBlazeOpen:
      case genOpen:
      case genCdO:
      case genBlazeCdO:
        remove_door(door);
        break;
      default:
        break;
      }
    }
    break;

  default:
    break;
  }
}

// The line a door keeps: only one of the level's lines. The lines that a
// thing's death makes up live on the stack and are gone after the call, so
// a door started by one keeps none.
static line_t *level_line(line_t *line)
{
  uintptr_t p = reinterpret_cast<uintptr_t>(line), first = reinterpret_cast<uintptr_t>(lines);
  if (lines && p >= first && p < first + (uintptr_t)numlines * sizeof(line_t))
    return line;
  return nullptr;
}

// A new door in sec, linked as its ceilingdata.
static vldoor_t *new_door(sector_t *sec)
{
  vldoor_t *door = (vldoor_t *)Z_Malloc(sizeof(*door), PU_LEVSPEC, 0);
  memset(door, 0, sizeof(*door));
  P_AddThinker(&door->thinker);
  sec->ceilingdata = door;
  door->thinker.function = reinterpret_cast<think_t>(T_VerticalDoor);
  door->sector = sec;
  door->speed = VDOORSPEED;
  door->topwait = VDOORWAIT;
  return door;
}

int EV_DoDoor(line_t *line, vldoor_e type)
{
  int rtn = 0;
  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (P_SectorActive(ceiling_special, sec))
      continue;

    rtn = 1;
    vldoor_t *door = new_door(sec);
    door->type = type;
    door->line = level_line(line);
    door->lighttag = 0;

    switch (type) {
    case blazeClose:
      door->topheight = door_top(sec);
      door->direction = -1;
      door->speed = VDOORSPEED * 4;
      S_StartSound(sector_sound(sec), sfx_bdcls);
      break;
    case doorClose:
      door->topheight = door_top(sec);
      door->direction = -1;
      S_StartSound(sector_sound(sec), sfx_dorcls);
      break;
    case close30ThenOpen:
      door->topheight = sec->ceilingheight;
      door->direction = -1;
      S_StartSound(sector_sound(sec), sfx_dorcls);
      break;
    case blazeRaise:
    case blazeOpen:
      door->direction = 1;
      door->topheight = door_top(sec);
      door->speed = VDOORSPEED * 4;
      if (door->topheight != sec->ceilingheight)
        S_StartSound(sector_sound(sec), sfx_bdopn);
      break;
    case normal:
    case doorOpen:
    default:
      door->direction = 1;
      door->topheight = door_top(sec);
      if (door->topheight != sec->ceilingheight)
        S_StartSound(sector_sound(sec), sfx_doropn);
      break;
    }
  }
  return rtn;
}

int EV_VerticalDoor(line_t *line, mobj_t *thing)
{
  player_t *player = thing->player;

  switch (line->special) {
  case 26:
  case 32:
    if (!player || !P_HasDoorKey(player, it_bluecard, it_blueskull, s_PD_BLUEK))
      return 0;
    break;
  case 27:
  case 34:
    if (!player || !P_HasDoorKey(player, it_yellowcard, it_yellowskull, s_PD_YELLOWK))
      return 0;
    break;
  case 28:
  case 33:
    if (!player || !P_HasDoorKey(player, it_redcard, it_redskull, s_PD_REDK))
      return 0;
    break;
  default:
    break;
  }

  // the door is the sector behind the line
  if (line->sidenum[1] < 0 || line->sidenum[1] >= numsides) {
    if (player)
      S_StartSound(player->mo, sfx_oof);
    return 0;
  }
  sector_t *sec = sides[line->sidenum[1]].sector;

  if (sec->ceilingdata) {
    // A moving ceiling there blocks a new door. A repeatable manual door
    // may be turned round: a closing one goes up again, an open or opening
    // one is closed by a player (monsters only ever open doors).
    const thinker_t *th = static_cast<const thinker_t *>(sec->ceilingdata);
    if (th->function != reinterpret_cast<think_t>(T_VerticalDoor))
      return 0;
    switch (line->special) {
    case 1:
    case 26:
    case 27:
    case 28:
    case 117: {
      vldoor_t *door = static_cast<vldoor_t *>(sec->ceilingdata);
      if (door->direction == -1) {
        door->direction = 1;
      } else {
        if (!player)
          return 0;
        door->direction = -1;
      }
      return 1;
    }
    default:
      return 0;
    }
  }

  switch (line->special) {
  case 117:
  case 118:
    S_StartSound(sector_sound(sec), sfx_bdopn);
    break;
  default:
    S_StartSound(sector_sound(sec), sfx_doropn);
    break;
  }

  vldoor_t *door = new_door(sec);
  door->direction = 1;
  door->line = line;
  door->lighttag = P_ClassicRule(comp_doorlight) ? 0 : line->tag;

  switch (line->special) {
  case 31:
  case 32:
  case 33:
  case 34:
    door->type = doorOpen;
    line->special = 0;
    break;
  case 117:
    door->type = blazeRaise;
    door->speed = VDOORSPEED * 4;
    break;
  case 118:
    door->type = blazeOpen;
    line->special = 0;
    door->speed = VDOORSPEED * 4;
    break;
  default:  // 1, 26 to 28
    door->type = normal;
    break;
  }
  door->topheight = door_top(sec);
  return 1;
}

void P_SpawnDoorCloseIn30(sector_t *sec)
{
  vldoor_t *door = new_door(sec);
  sec->special = 0;
  door->direction = 0;
  door->type = normal;
  door->topcountdown = 30 * TICRATE;
  door->line = nullptr;
  door->lighttag = 0;
}

void P_SpawnDoorRaiseIn5Mins(sector_t *sec, int secnum)
{
  vldoor_t *door = new_door(sec);
  sec->special = 0;
  door->direction = 2;
  door->type = raiseIn5Mins;
  door->topheight = door_top(sec);
  door->topwait = VDOORWAIT;
  door->topcountdown = 5 * 60 * TICRATE;
  door->line = nullptr;
  door->lighttag = 0;
}
