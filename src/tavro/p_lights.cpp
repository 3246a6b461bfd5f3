// Sector lights hold the levels the map gives them for the whole level:
// no light thinker is started, those a savegame brings back change
// nothing, and the light lines report success without touching a sector,
// so that a once-only line still loses its special and a switch still
// turns, sounds and comes back.
#include <p_spec.h>

void T_FireFlicker(fireflicker_t *flick)
{
}

void P_SpawnFireFlicker(sector_t *sector)
{
}

void T_LightFlash(lightflash_t *flash)
{
}

void P_SpawnLightFlash(sector_t *sector)
{
}

void T_StrobeFlash(strobe_t *flash)
{
}

void P_SpawnStrobeFlash(sector_t *sector, int fastOrSlow, int inSync)
{
}

void T_Glow(glow_t *g)
{
}

void P_SpawnGlowingLight(sector_t *sector)
{
}

int EV_StartLightStrobing(line_t *line)
{
  return 1;
}

int EV_TurnTagLightsOff(line_t *line)
{
  return 1;
}

// A door line's light step: the tagged sectors keep their light.
int EV_LightTurnOnFraction(line_t *line, fixed_t level)
{
  return 1;
}
