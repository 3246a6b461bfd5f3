// One player's input for one tic: all that crosses the network, all that a
// demo stores and all that the play code reads of the player's controls.
#ifndef D_TICCMD_H
#define D_TICCMD_H

#include <stdint.h>

// Eight bytes; demos and network packets carry it field by field.
struct ticcmd_t {
  int8_t   forwardmove;  // forward (+) / backward (-) speed
  int8_t   sidemove;     // right (+) / left (-) strafe speed
  int16_t  angleturn;    // turn in 1/65536 of a full circle, left positive
  int16_t  consistancy;  // consistency check value
  uint8_t  chatchar;     // one character of outgoing chat, 0 when none
  uint8_t  buttons;      // BT_ bits below
};

// Bits of ticcmd_t.buttons.
enum buttoncode_t {
  BT_ATTACK      = 1,
  BT_USE         = 2,
  BT_CHANGE      = 4,     // weapon change; the weapon number is in bits 3..6
  BT_WEAPONMASK  = 0x78,
  BT_WEAPONSHIFT = 3,

  // With BT_SPECIAL set the other bits have the meanings below instead.
  BT_SPECIAL     = 0x80,
  BT_SPECIALMASK = 3,
  BTS_PAUSE      = 1,
  BTS_SAVEGAME   = 2,
  BTS_SAVEMASK   = 0x1C,  // savegame slot
  BTS_SAVESHIFT  = 2
};

#endif
