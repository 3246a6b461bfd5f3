// The text screen: an 80x25 PC text display emulated on SDL, with its
// character/attribute cells, bitmap fonts, the 16 text colours, blinking,
// and keyboard and mouse input read as key codes.
#ifndef TXT_SDL_H
#define TXT_SDL_H

#include <stdint.h>

#include <SDL.h>

#define TXT_SCREEN_W 80
#define TXT_SCREEN_H 25
#define TXT_SCREEN_BYTES (TXT_SCREEN_W * TXT_SCREEN_H * 2)   // a character and an attribute a cell

// Key codes: printable keys are their character (letters lower case), other
// keys 0x80 plus the PC keyboard's scan code.
enum {
  TXT_KEY_TAB = 9,
  TXT_KEY_ENTER = 13,
  TXT_KEY_ESCAPE = 27,
  TXT_KEY_BACKSPACE = 127,
  TXT_KEY_CAPSLOCK = 0x80 + 0x3a,
  TXT_KEY_F1 = 0x80 + 0x3b,
  TXT_KEY_F10 = 0x80 + 0x44,
  TXT_KEY_NUMLOCK = 0x80 + 0x45,
  TXT_KEY_SCRLCK = 0x80 + 0x46,
  TXT_KEY_HOME = 0x80 + 0x47,
  TXT_KEY_PGUP = 0x80 + 0x49,
  TXT_KEY_NUM5 = 0x80 + 0x4c,
  TXT_KEY_END = 0x80 + 0x4f,
  TXT_KEY_PGDN = 0x80 + 0x51,
  TXT_KEY_INS = 0x80 + 0x52,
  TXT_KEY_DEL = 0x80 + 0x53,
  TXT_KEY_F11 = 0x80 + 0x57,
  TXT_KEY_F12 = 0x80 + 0x58,
  TXT_KEY_PRTSCR = 0x80 + 0x59,
  TXT_KEY_RCTRL = 0x80 + 0x1d,
  TXT_KEY_RSHIFT = 0x80 + 0x36,
  TXT_KEY_RALT = 0x80 + 0x38,
  TXT_KEY_LALT = TXT_KEY_RALT,
  TXT_KEY_LEFTARROW = 0xac,
  TXT_KEY_UPARROW = 0xad,
  TXT_KEY_RIGHTARROW = 0xae,
  TXT_KEY_DOWNARROW = 0xaf,
  TXT_KEY_PAUSE = 0xff,
  TXT_MOUSE_BASE = 256,               // further SDL button n is 255 + n
  TXT_MOUSE_LEFT = TXT_MOUSE_BASE,
  TXT_MOUSE_RIGHT = TXT_MOUSE_BASE + 1,
  TXT_MOUSE_MIDDLE = TXT_MOUSE_BASE + 2,
  TXT_MOUSE_SCROLLUP = TXT_MOUSE_BASE + 3,
  TXT_MOUSE_SCROLLDOWN = TXT_MOUSE_BASE + 4,
  TXT_MAX_MOUSE_BUTTONS = 16,
  TXT_UNICODE_BASE = 128 + 256,       // text past ASCII: code point + this
};

typedef enum {
  TXT_COLOR_BLACK,
  TXT_COLOR_BLUE,
  TXT_COLOR_GREEN,
  TXT_COLOR_CYAN,
  TXT_COLOR_RED,
  TXT_COLOR_MAGENTA,
  TXT_COLOR_BROWN,
  TXT_COLOR_GREY,
  TXT_COLOR_DARK_GREY,
  TXT_COLOR_BRIGHT_BLUE,
  TXT_COLOR_BRIGHT_GREEN,
  TXT_COLOR_BRIGHT_CYAN,
  TXT_COLOR_BRIGHT_RED,
  TXT_COLOR_BRIGHT_MAGENTA,
  TXT_COLOR_YELLOW,
  TXT_COLOR_BRIGHT_WHITE,
} txt_color_t;

typedef enum {
  TXT_INPUT_NORMAL,     // keys by the keyboard layout
  TXT_INPUT_RAW,        // keys by position
  TXT_INPUT_TEXT,       // typed text; of the keys only Escape, Backspace and Enter
} txt_input_mode_t;

typedef enum {
  TXT_MOD_SHIFT,
  TXT_MOD_CTRL,
  TXT_MOD_ALT,
  TXT_NUM_MODIFIERS,
} txt_modifier_t;

// Sees every event first; non-zero when it has consumed the event.
typedef int (*TxtSDLEventCallbackFunc)(SDL_Event *event, void *user_data);

// A bitmap font of the code page's 256 glyphs in code order, glyph c at
// byte c * w * h / 8: rows from the top, pixels left to right, 8 a byte,
// the least significant bit first; a set bit is foreground. No data marks
// the choice made only once the renderer shows the output's real size.
typedef struct {
  const char *name;
  const uint8_t *data;
  unsigned int w, h;
} txt_font_t;

extern const txt_font_t small_font, normal_font, large_font, highdpi_font;

extern const SDL_Color ega_colors[16];

// The text window while the screen is open, else null.
extern SDL_Window *TXT_SDLWindow;

// Asks the system for the screen's horizontal dots per inch; false when it
// cannot tell. Only a Windows build can ask; tests put their own answer here.
extern bool (*TXT_QueryScreenDpi)(int *dpi);

// The display's current mode as SDL reports it; tests put their own here.
extern int (*TXT_QueryDisplayMode)(SDL_DisplayMode *mode);

int TXT_Init(void);
void TXT_Shutdown(void);
unsigned char *TXT_GetScreenData(void);
void TXT_UpdateScreenArea(int x, int y, int w, int h);
void TXT_UpdateScreen(void);
void TXT_SetColor(txt_color_t color, int r, int g, int b);
int TXT_GetChar(void);
int TXT_GetModifierState(txt_modifier_t mod);
void TXT_GetMousePosition(int *x, int *y);
void TXT_GetKeyDescription(int key, char *buf, size_t buf_len);
void TXT_Sleep(int timeout);
void TXT_SetInputMode(txt_input_mode_t mode);
void TXT_SetWindowTitle(const char *title);
void TXT_SDL_SetEventCallback(TxtSDLEventCallbackFunc callback, void *user_data);

// The font the open screen draws with (the last one chosen when closed).
const txt_font_t *TXT_CurrentFont(void);

// The 8-bit surface the cells are drawn into, null while closed.
SDL_Surface *TXT_ScreenSurface(void);

#endif
