// ReTALV translates a key by its symbol (SDL keycode): the keys below get
// the game's codes and every other symbol is its own code, so that only
// symbols from 1 to 255 reach the game. The keypad's codes lie above 255,
// so the keypad posts nothing.
#include <SDL.h>

#include <i_video.h>
#include <vornkeys.h>

struct keyrow_t {
  SDL_Keycode sym;
  int         code;
};

static const keyrow_t key_rows[] = {
  {SDLK_BACKSPACE,    KEYD_BACKSPACE},
  {SDLK_DELETE,       200},
  {SDLK_CAPSLOCK,     KEYD_CAPSLOCK},
  {SDLK_F1,           KEYD_F1},
  {SDLK_F2,           KEYD_F2},
  {SDLK_F3,           KEYD_F3},
  {SDLK_F4,           KEYD_F4},
  {SDLK_F5,           KEYD_F5},
  {SDLK_F6,           KEYD_F6},
  {SDLK_F7,           KEYD_F7},
  {SDLK_F8,           KEYD_F8},
  {SDLK_F9,           KEYD_F9},
  {SDLK_F10,          KEYD_F10},
  {SDLK_F11,          KEYD_F11},
  {SDLK_F12,          KEYD_F12},
  {SDLK_PRINTSCREEN,  254},
  {SDLK_PAUSE,        KEYD_PAUSE},
  {SDLK_INSERT,       KEYD_INSERT},
  {SDLK_HOME,         KEYD_HOME},
  {SDLK_PAGEUP,       KEYD_PAGEUP},
  {SDLK_END,          KEYD_END},
  {SDLK_PAGEDOWN,     KEYD_PAGEDOWN},
  {SDLK_RIGHT,        KEYD_RIGHTARROW},
  {SDLK_LEFT,         KEYD_LEFTARROW},
  {SDLK_DOWN,         KEYD_DOWNARROW},
  {SDLK_UP,           KEYD_UPARROW},
  {SDLK_KP_DIVIDE,    303},
  {SDLK_KP_MULTIPLY,  298},
  {SDLK_KP_MINUS,     301},
  {SDLK_KP_PLUS,      299},
  {SDLK_KP_ENTER,     269},
  {SDLK_KP_1,         305},
  {SDLK_KP_2,         306},
  {SDLK_KP_3,         307},
  {SDLK_KP_4,         308},
  {SDLK_KP_5,         309},
  {SDLK_KP_6,         310},
  {SDLK_KP_7,         311},
  {SDLK_KP_8,         312},
  {SDLK_KP_9,         313},
  {SDLK_KP_0,         304},
  {SDLK_KP_PERIOD,    302},
  {SDLK_LCTRL,        KEYD_RCTRL},
  {SDLK_RCTRL,        KEYD_RCTRL},
  {SDLK_LSHIFT,       KEYD_RSHIFT},
  {SDLK_RSHIFT,       KEYD_RSHIFT},
  {SDLK_LALT,         KEYD_RALT},
  {SDLK_RALT,         KEYD_RALT},
  {SDLK_LGUI,         KEYD_RALT},
  {SDLK_RGUI,         KEYD_RALT},
};

int I_TranslateKey(const SDL_Keysym *key)
{
  for (const keyrow_t &row : key_rows)
    if (row.sym == key->sym)
      return row.code;
  return key->sym;
}
