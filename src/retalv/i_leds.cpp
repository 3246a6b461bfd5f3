// ReTALV's keyboard lights: the reset asks the light setter for all off
// when "leds_always_off" is set and for the lock keys' state otherwise.
// The setter leaves the lights to the system, so the reset changes nothing;
// nothing in the program calls it.
#include <i_video.h>
#include <i_leds.h>

static void KeepLeds(int)
{
}

void (*set_leds)(int mask) = KeepLeds;

void I_ResetLEDs(void)
{
  set_leds(leds_always_off ? 0 : -1);
}
