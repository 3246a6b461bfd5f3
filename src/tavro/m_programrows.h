// Tavro's forms of the setup, credit and cheat rows that programs word
// differently: page flipping by its own name, the keyboard-lights switch
// on the input page, its own credit wording, and no memory statistics
// (its heap keeps none).
#ifndef M_PROGRAMROWS_H
#define M_PROGRAMROWS_H

#define SETUP_PAGEFLIP_LABEL "Use Page-Flipping"

// The lights setting is stored and shown; its change calls the lights
// hook, which does nothing.
#define SETUP_INPUT_ROWS \
  {"Keyboard LEDs Always Off",         TOGGLE,              m_null, 250, 60,  S("leds_always_off"), nullptr, nullptr, I_ResetLEDs},

#define CREDIT_SDL2_ROLE       "SDL2 PORT BASE"
#define CREDIT_64BIT_ROLE      "64-BIT PORT BASE"
#define CREDIT_ADDITIONAL_MORE "& THE WINQEL64 PROJECT"

#define CHEAT_HEAPSTATS_ROWS

#endif
