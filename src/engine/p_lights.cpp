// Lighting effects: flickering, flashing, strobing and glowing sectors, and
// the line actions that set the light of tagged sectors.
//
// The light thinkers are started at level start and by strobe lines and
// are never stopped; they do not set the sector's lightingdata.
#include <stdint.h>
#include <string.h>

#include <vornstat.h>
#include <g_game.h>
#include <m_fixed.h>
#include <m_random.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_defs.h>
#include <r_state.h>
#include <z_zone.h>

// A new light thinker of `size` bytes running `routine`.
static void *new_light(size_t size, think_t routine)
{
  // The block is used through a thinker_t pointer, so each light type must begin with its thinker.
  // Zeroing leaves the other fields at 0 until the spawner sets them.
  thinker_t *th = (thinker_t *)Z_Malloc(size, PU_LEVSPEC, 0);
  memset(th, 0, size);
  P_AddThinker(th);
  th->function = routine;
  return th;
}

void T_FireFlicker(fireflicker_t *flick)
{
  // The count must be at least 1 here: a count of 4 acts on the fourth call, while 0 would become
  // -1 and keep the light waiting.
  if (--flick->count)
    return;
  int amount = (P_Random(pr_lights) & 3) * 16;
  sector_t *sec = flick->sector;
  // The test starts from the level the last flicker left, but the new level is taken from
  // maxlight. With limits 96 and 160 and an amount of 32, a level of 160 gives 128, and a level of
  // 112 gives 96.
  if (sec->lightlevel - amount < flick->minlight)
    sec->lightlevel = (int16_t)flick->minlight;
  else
    sec->lightlevel = (int16_t)(flick->maxlight - amount);
  flick->count = 4;
}

void P_SpawnFireFlicker(sector_t *sector)
{
  // Clears only the low five bits, so higher flags such as the 0x100 friction bit survive.
  sector->special &= ~31;
  fireflicker_t *flick = (fireflicker_t *)new_light(
      sizeof(fireflicker_t), reinterpret_cast<think_t>(T_FireFlicker));
  flick->sector = sector;
  flick->maxlight = sector->lightlevel;
  flick->minlight = P_FindMinSurroundingLight(sector, sector->lightlevel) + 16;
  flick->count = 4;
}

void T_LightFlash(lightflash_t *flash)
{
  if (--flash->count)
    return;
  sector_t *sec = flash->sector;
  // Any level other than maxlight, even one set by another action, counts as dark and goes to
  // maxlight next.
  if (sec->lightlevel == flash->maxlight) {
    sec->lightlevel = (int16_t)flash->minlight;
    // The times are bit masks, not limits: 7 gives a dark spell of 1 to 8 calls.
    flash->count = (P_Random(pr_lights) & flash->mintime) + 1;
  } else {
    sec->lightlevel = (int16_t)flash->maxlight;
    flash->count = (P_Random(pr_lights) & flash->maxtime) + 1;
  }
}

void P_SpawnLightFlash(sector_t *sector)
{
  sector->special &= ~31;
  lightflash_t *flash = (lightflash_t *)new_light(
      sizeof(lightflash_t), reinterpret_cast<think_t>(T_LightFlash));
  flash->sector = sector;
  flash->maxlight = sector->lightlevel;
  flash->minlight = P_FindMinSurroundingLight(sector, sector->lightlevel);
  flash->maxtime = 64;
  flash->mintime = 7;
  // A mask of 64 has one bit, so the wait is either 1 or 65 calls.
  flash->count = (P_Random(pr_lights) & flash->maxtime) + 1;
}

void T_StrobeFlash(strobe_t *flash)
{
  if (--flash->count)
    return;
  sector_t *sec = flash->sector;
  // Any level but minlight goes dark next, so a new strobe, starting at maxlight, darkens first.
  if (sec->lightlevel == flash->minlight) {
    sec->lightlevel = (int16_t)flash->maxlight;
    flash->count = flash->brighttime;
  } else {
    sec->lightlevel = (int16_t)flash->minlight;
    flash->count = flash->darktime;
  }
}

void P_SpawnStrobeFlash(sector_t *sector, int fastOrSlow, int inSync)
{
  strobe_t *flash = (strobe_t *)new_light(sizeof(strobe_t),
                                          reinterpret_cast<think_t>(T_StrobeFlash));
  flash->sector = sector;
  flash->darktime = fastOrSlow;
  flash->brighttime = STROBEBRIGHT;
  flash->maxlight = sector->lightlevel;
  flash->minlight = P_FindMinSurroundingLight(sector, sector->lightlevel);
  // with no darker neighbour the strobe goes black
  if (flash->minlight == flash->maxlight)
    flash->minlight = 0;
  sector->special &= ~31;
  // Synchronised strobes all change on their first call; the others start 1 to 8 calls apart.
  flash->count = inSync ? 1 : (P_Random(pr_lights) & 7) + 1;
}

void T_Glow(glow_t *g)
{
  sector_t *sec = g->sector;
  switch (g->direction) {
  case -1:
    sec->lightlevel -= GLOWSPEED;
    // A step that reaches or passes a limit is undone and the direction turned, so with equal
    // limits the level stays put.
    if (sec->lightlevel <= g->minlight) {
      sec->lightlevel += GLOWSPEED;
      g->direction = 1;
    }
    break;
  case 1:
    sec->lightlevel += GLOWSPEED;
    if (sec->lightlevel >= g->maxlight) {
      sec->lightlevel -= GLOWSPEED;
      g->direction = -1;
    }
    break;
  default:
    break;
  }
}

void P_SpawnGlowingLight(sector_t *sector)
{
  glow_t *g = (glow_t *)new_light(sizeof(glow_t), reinterpret_cast<think_t>(T_Glow));
  g->sector = sector;
  g->minlight = P_FindMinSurroundingLight(sector, sector->lightlevel);
  g->maxlight = sector->lightlevel;
  g->direction = -1;
  sector->special &= ~31;
}

// Returns 1 even when no sector was started.
int EV_StartLightStrobing(line_t *line)
{
  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    if (P_SectorActive(lighting_special, sec))
      continue;
    P_SpawnStrobeFlash(sec, SLOWDARK, 0);
  }
  return 1;
}

int EV_TurnTagLightsOff(line_t *line)
{
  // Each result feeds the next search, starting from -1, until a negative number ends it.
  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    int min = sec->lightlevel;
    for (int i = 0; i < sec->linecount; i++) {
      sector_t *tsec = getNextSector(sec->lines[i], sec);
      if (tsec && tsec->lightlevel < min)
        min = tsec->lightlevel;
    }
    // Written at once, so a tagged neighbour handled later sees the lowered level. The sector's
    // own level starts the minimum, so it is never raised.
    sec->lightlevel = (int16_t)min;
  }
  return 1;
}

int EV_LightTurnOnFraction(line_t *line, fixed_t level)
{
  // Outside 0 to FRACUNIT the blend below would overshoot its two ends.
  if (level > FRACUNIT)
    level = FRACUNIT;
  else if (level < 0)
    level = 0;

  for (int secnum = -1; (secnum = P_FindSectorFromLineTag(line, secnum)) >= 0;) {
    sector_t *sec = &sectors[secnum];
    // The sector's own level counts towards min but not bright, so a full level can darken it,
    // down to 0 when it has no neighbours.
    int bright = 0, min = sec->lightlevel;
    for (int i = 0; i < sec->linecount; i++) {
      sector_t *tsec = getNextSector(sec->lines[i], sec);
      if (!tsec)
        continue;
      if (tsec->lightlevel > bright)
        bright = tsec->lightlevel;
      if (tsec->lightlevel < min)
        min = tsec->lightlevel;
    }
    // With level at half of FRACUNIT, bright 200 and min 100 give 150.
    sec->lightlevel =
        (int16_t)(((int64_t)level * bright + (int64_t)(FRACUNIT - level) * min) >> FRACBITS);
  }
  return 1;
}
