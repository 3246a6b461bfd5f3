// ReTALV's keyboard-light hooks: the light setter, reached through this
// pointer, and the reset that calls it.
#ifndef I_LEDS_H
#define I_LEDS_H

// Sets the keyboard lights to a mask (-1 as the lock keys have them, 0 all
// off). It does nothing: the lights are the system's; tests point it at a
// recorder.
extern void (*set_leds)(int mask);

#endif
