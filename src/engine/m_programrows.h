// The rows of the setup screens, the credit list and the cheat table that
// programs word differently, add or leave out. A program's own
// m_programrows.h, found first on the include path, gives its forms; the
// tables stay one list of rows, each row keeping its own position.
#ifndef M_PROGRAMROWS_H
#define M_PROGRAMROWS_H

// Video page of the General screen: the label of the page_flip row.
#define SETUP_PAGEFLIP_LABEL "Use Hardware Acceleration"

// Input page of the General screen: rows between "Enable Joystick" (y 52)
// and the preloaded files' heading (y 76).
#define SETUP_INPUT_ROWS

// Credits: the roles of the SDL2 port (y 95) and of the 64-bit port
// (y 106), and the second line of the additional credits (y 126).
#define CREDIT_SDL2_ROLE       "SDL2 PORT"
#define CREDIT_64BIT_ROLE      "FIRST 64-BIT PORT"
#define CREDIT_ADDITIONAL_MORE "& THE VORN COMMUNITY"

// Cheats: the memory-statistics toggle, which needs the zone heap's
// statistics.
#define CHEAT_HEAPSTATS_ROWS \
  {"vilk",       nullptr,            always,                              cheat_heapreport,    0},

#endif
