// Key translation: the game key code of a key the player pressed, by the
// key's position on the keyboard (its SDL scancode). A unit of its own
// because a program may translate by the key's symbol instead.
#include <SDL.h>

#include <i_video.h>
#include <vornkeys.h>

// Scancodes 0..103 to game key codes; 0 for keys the game has no code for.
static const byte scancode_translate_table[104] = {
  0, 0, 0, 0,                                            // 0-3: none
  'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j',      // 4-29: letters
  'k', 'l', 'm', 'n', 'o', 'p', 'q', 'r', 's', 't',
  'u', 'v', 'w', 'x', 'y', 'z',
  '1', '2', '3', '4', '5', '6', '7', '8', '9', '0',      // 30-39: digit row
  KEYD_ENTER, KEYD_ESCAPE, KEYD_BACKSPACE, KEYD_TAB,     // 40-43
  ' ', '-', '=', '[', ']', '\\',                         // 44-49
  0,                                                     // 50: non-US hash
  ';', '\'', '`', ',', '.', '/',                         // 51-56
  KEYD_CAPSLOCK,                                         // 57
  KEYD_F1, KEYD_F2, KEYD_F3, KEYD_F4, KEYD_F5, KEYD_F6,  // 58-69
  KEYD_F7, KEYD_F8, KEYD_F9, KEYD_F10, KEYD_F11, KEYD_F12,
  KEYD_PRINTSC, KEYD_SCROLLLOCK, KEYD_PAUSE,             // 70-72
  KEYD_INSERT, KEYD_HOME, KEYD_PAGEUP,                   // 73-75
  KEYD_DEL, KEYD_END, KEYD_PAGEDOWN,                     // 76-78
  KEYD_RIGHTARROW, KEYD_LEFTARROW,                       // 79-82
  KEYD_DOWNARROW, KEYD_UPARROW,
  KEYD_NUMLOCK,                                          // 83
  KEYD_KEYPADDIVIDE, KEYD_KEYPADMULTIPLY,                // 84-88: keypad
  KEYD_KEYPADMINUS, KEYD_KEYPADPLUS, KEYD_KEYPADENTER,
  KEYD_END, KEYD_DOWNARROW, KEYD_PAGEDOWN,               // 89-98: keypad 1-9, 0
  KEYD_LEFTARROW, KEYD_KEYPAD5, KEYD_RIGHTARROW,
  KEYD_HOME, KEYD_UPARROW, KEYD_PAGEUP,
  KEYD_INSERT,
  0, 0, 0, 0,                                            // 99-102: keypad period, non-US backslash, application, power
  '=',                                                   // 103: keypad equals
};

int I_TranslateKey(const SDL_Keysym *key)
{
  int scancode = key->scancode;
  switch (scancode) {
  case SDL_SCANCODE_LCTRL:
  case SDL_SCANCODE_RCTRL:
    return KEYD_RCTRL;
  case SDL_SCANCODE_LSHIFT:
  case SDL_SCANCODE_RSHIFT:
    return KEYD_RSHIFT;
  case SDL_SCANCODE_LALT:
  case SDL_SCANCODE_RALT:
    return KEYD_RALT;
  default:
    if (scancode >= 0 && scancode < (int)sizeof(scancode_translate_table))
      return scancode_translate_table[scancode];
    return 0;
  }
}
