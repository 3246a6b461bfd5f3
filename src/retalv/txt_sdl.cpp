// The text screen on SDL: cells of screendata are drawn as glyphs into an
// 8-bit surface whose palette holds the 16 text colours, and the surface is
// shown centred in the window on every update.
//
// A cell is two bytes, the character code and the attribute: bits 0-3 the
// foreground, bits 4-6 the background, bit 7 blinking (never a bright
// background). Blinking cells hide their glyph for the second 250 ms of
// every half second, so a screen with one keeps waking the event wait.
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include <txt_sdl.h>
#include <txt_utf8.h>

// Length in milliseconds of one blink phase, shown or hidden. UpdateCharacter picks the phase with
// it and TXT_Sleep works out the next change from it, so both must use the same value.
#define BLINK_PERIOD 250

// Indexed by a cell's colour number, so the order is fixed: attribute 0x1e is entry 14, yellow, on
// entry 1, blue. TXT_Init copies the table into each new surface's palette; TXT_SetColor changes
// only that copy.
const SDL_Color ega_colors[16] = {
  {0x00, 0x00, 0x00, 0xff},   // black
  {0x00, 0x00, 0xa8, 0xff},   // blue
  {0x00, 0xa8, 0x00, 0xff},   // green
  {0x00, 0xa8, 0xa8, 0xff},   // cyan
  {0xa8, 0x00, 0x00, 0xff},   // red
  {0xa8, 0x00, 0xa8, 0xff},   // magenta
  {0xa8, 0x54, 0x00, 0xff},   // brown
  {0xa8, 0xa8, 0xa8, 0xff},   // grey
  {0x54, 0x54, 0x54, 0xff},   // dark grey
  {0x54, 0x54, 0xfe, 0xff},   // bright blue
  {0x54, 0xfe, 0x54, 0xff},   // bright green
  {0x54, 0xfe, 0xfe, 0xff},   // bright cyan
  {0xfe, 0x54, 0x54, 0xff},   // bright red
  {0xfe, 0x54, 0xfe, 0xff},   // bright magenta
  {0xfe, 0xfe, 0x54, 0xff},   // yellow
  {0xfe, 0xfe, 0xfe, 0xff},   // bright white
};

SDL_Window *TXT_SDLWindow;
static SDL_Renderer *renderer;
// Holds palette indices rather than colours, so a palette change recolours cells already drawn
// once the surface is next shown.
static SDL_Surface *screenbuffer;
// TXT_SCREEN_BYTES of cells, owned here from TXT_Init to TXT_Shutdown; callers write into it
// directly through TXT_GetScreenData.
static unsigned char *screendata;
static const txt_font_t *font = &normal_font;
// Size of the text image in window units, as TXT_Init asked for it. It is not recomputed when the
// font is switched for a high-DPI output, because mouse positions are in window units too.
static int screen_image_w, screen_image_h;
static txt_input_mode_t input_mode = TXT_INPUT_NORMAL;
static TxtSDLEventCallbackFunc event_callback;
static void *event_callback_data;
// The cell the mouse was last reported in, which MouseHasMoved compares against.
static int last_x, last_y;

// The default answer: the density is unknown and *dpi is left unset, so callers may read it only
// after true.
static bool NoScreenDpi(int *dpi)
{
  return false;
}

// Keeps SDL's convention of 0 for success, which ChooseFont tests for; a replacement hook must do
// the same.
static int CurrentDisplayMode(SDL_DisplayMode *mode)
{
  return SDL_GetCurrentDisplayMode(0, mode);
}

bool (*TXT_QueryScreenDpi)(int *dpi) = NoScreenDpi;
int (*TXT_QueryDisplayMode)(SDL_DisplayMode *mode) = CurrentDisplayMode;

// SDL scancodes 0-103 to key codes: the keypad's digits are the keys they
// double for, and keys a PC keyboard lacks are 0.
static const short scancode_translate_table[] = {
  0, 0, 0, 0,
  'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm',
  'n', 'o', 'p', 'q', 'r', 's', 't', 'u', 'v', 'w', 'x', 'y', 'z',
  '1', '2', '3', '4', '5', '6', '7', '8', '9', '0',
  TXT_KEY_ENTER, TXT_KEY_ESCAPE, TXT_KEY_BACKSPACE, TXT_KEY_TAB, ' ',
  '-', '=', '[', ']', '\\',
  0,                                            // non-US hash
  ';', '\'', '`', ',', '.', '/',
  TXT_KEY_CAPSLOCK,
  TXT_KEY_F1, TXT_KEY_F1 + 1, TXT_KEY_F1 + 2, TXT_KEY_F1 + 3, TXT_KEY_F1 + 4,
  TXT_KEY_F1 + 5, TXT_KEY_F1 + 6, TXT_KEY_F1 + 7, TXT_KEY_F1 + 8, TXT_KEY_F10,
  TXT_KEY_F11, TXT_KEY_F12,
  TXT_KEY_PRTSCR, TXT_KEY_SCRLCK, TXT_KEY_PAUSE,
  TXT_KEY_INS, TXT_KEY_HOME, TXT_KEY_PGUP, TXT_KEY_DEL, TXT_KEY_END, TXT_KEY_PGDN,
  TXT_KEY_RIGHTARROW, TXT_KEY_LEFTARROW, TXT_KEY_DOWNARROW, TXT_KEY_UPARROW,
  TXT_KEY_NUMLOCK,
  '/', '*', '-', '+', TXT_KEY_ENTER,            // keypad
  TXT_KEY_END, TXT_KEY_DOWNARROW, TXT_KEY_PGDN,  // keypad 1-3
  TXT_KEY_LEFTARROW, TXT_KEY_NUM5, TXT_KEY_RIGHTARROW,
  TXT_KEY_HOME, TXT_KEY_UPARROW, TXT_KEY_PGUP,  // keypad 7-9
  TXT_KEY_INS,                                  // keypad 0
  0,                                            // keypad period
  0, 0, 0,                                      // non-US backslash, application, power
  '=',                                          // keypad equals
};
// Keys are found by position, so a missing entry would shift every later key. Check when editing:
// 4 blanks, 26 letters and 10 digits put Enter at index 40, its SDL scancode.
static_assert(sizeof scancode_translate_table / sizeof *scancode_translate_table == 104,
              "one key code for each of the scancodes 0-103");

// A fallback name for a key whose SDL name is too long or cannot be shown, or that has no entry in
// the scancode table, such as Shift.
struct key_name_t {
  int key;
  const char *name;
};

static const key_name_t key_names[] = {
  {TXT_KEY_BACKSPACE,  "BACKSP"},
  {TXT_KEY_TAB,        "TAB"},
  {TXT_KEY_INS,        "INS"},
  {TXT_KEY_DEL,        "DEL"},
  {TXT_KEY_PGUP,       "PGUP"},
  {TXT_KEY_PGDN,       "PGDN"},
  {TXT_KEY_ENTER,      "ENTER"},
  {TXT_KEY_ESCAPE,     "ESC"},
  {TXT_KEY_F1,         "F1"},
  {TXT_KEY_F1 + 1,     "F2"},
  {TXT_KEY_F1 + 2,     "F3"},
  {TXT_KEY_F1 + 3,     "F4"},
  {TXT_KEY_F1 + 4,     "F5"},
  {TXT_KEY_F1 + 5,     "F6"},
  {TXT_KEY_F1 + 6,     "F7"},
  {TXT_KEY_F1 + 7,     "F8"},
  {TXT_KEY_F1 + 8,     "F9"},
  {TXT_KEY_F10,        "F10"},
  {TXT_KEY_F11,        "F11"},
  {TXT_KEY_F12,        "F12"},
  {TXT_KEY_HOME,       "HOME"},
  {TXT_KEY_END,        "END"},
  {'-',                "-"},
  {'=',                "="},
  {TXT_KEY_NUMLOCK,    "NUMLCK"},
  {TXT_KEY_SCRLCK,     "SCRLCK"},
  {TXT_KEY_PAUSE,      "PAUSE"},
  {TXT_KEY_PRTSCR,     "PRTSC"},
  {TXT_KEY_UPARROW,    "UP"},
  {TXT_KEY_DOWNARROW,  "DOWN"},
  {TXT_KEY_LEFTARROW,  "LEFT"},
  {TXT_KEY_RIGHTARROW, "RIGHT"},
  {TXT_KEY_RALT,       "ALT"},
  {TXT_KEY_LALT,       "ALT"},
  {TXT_KEY_RSHIFT,     "SHIFT"},
  {TXT_KEY_CAPSLOCK,   "CAPS"},
  {TXT_KEY_RCTRL,      "CTRL"},
  {TXT_KEY_NUM5,       "NUM5"},
  {' ',                "SPACE"},
  {'a', "A"}, {'b', "B"}, {'c', "C"}, {'d', "D"}, {'e', "E"}, {'f', "F"}, {'g', "G"},
  {'h', "H"}, {'i', "I"}, {'j', "J"}, {'k', "K"}, {'l', "L"}, {'m', "M"}, {'n', "N"},
  {'o', "O"}, {'p', "P"}, {'q', "Q"}, {'r', "R"}, {'s', "S"}, {'t', "T"}, {'u', "U"},
  {'v', "V"}, {'w', "W"}, {'x', "X"}, {'y', "Y"}, {'z', "Z"},
  {'0', "0"}, {'1', "1"}, {'2', "2"}, {'3', "3"}, {'4', "4"},
  {'5', "5"}, {'6', "6"}, {'7', "7"}, {'8', "8"}, {'9', "9"},
  {'[',                "["},
  {']',                "]"},
  {';',                ";"},
  {'`',                "`"},
  {',',                ","},
  {'.',                "."},
  {'/',                "/"},
  {'\\',               "\\"},
  {'\'',               "'"},
};
static_assert(sizeof key_names / sizeof *key_names == 84, "84 key names");

// Fonts a name may choose, in the order names are tried.
static const txt_font_t *const fonts[] = {&small_font, &normal_font, &large_font, &highdpi_font};

// The match is exact, including case; null sends ChooseFont on to its automatic choice.
static const txt_font_t *FontForName(const char *name)
{
  for (const txt_font_t *f : fonts)
    if (!strcmp(f->name, name))
      return f;
  return nullptr;
}

static bool Win32_UseLargeFont(void)
{
  int dpi;
  if (!TXT_QueryScreenDpi(&dpi))
    return false;
  // 144 dpi is one and a half times the usual 96 of Windows.
  return dpi >= 144;
}

// Every path sets the font, so nothing is carried over from an earlier opening of the screen. A
// known name in the environment wins outright; an unknown one is ignored and the display decides.
static void ChooseFont(void)
{
  const char *env = getenv("TEXTSCREEN_FONT");
  if (env) {
    const txt_font_t *named = FontForName(env);
    if (named) {
      font = named;
      return;
    }
  }

  SDL_DisplayMode desktop;
  if (TXT_QueryDisplayMode(&desktop) != 0)
    font = &highdpi_font;
  else if (desktop.w < 640 || desktop.h < 480)
    font = &small_font;
  else if (Win32_UseLargeFont())
    font = &large_font;
  else
    font = &highdpi_font;
}

// Returns 1 on success and 0 on failure. The order matters: the font sizes the window, the window
// carries the renderer, and only the renderer's output size settles the final font, which in turn
// sizes the surface.
int TXT_Init(void)
{
  if (SDL_Init(SDL_INIT_VIDEO) < 0)
    return 0;

  ChooseFont();
  screen_image_w = TXT_SCREEN_W * font->w;
  screen_image_h = TXT_SCREEN_H * font->h;

  // Only the high-DPI marker asks for an output with more pixels than window units; the other
  // fonts are final as chosen.
  Uint32 flags = font == &highdpi_font ? SDL_WINDOW_ALLOW_HIGHDPI : 0;
  TXT_SDLWindow = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                   screen_image_w, screen_image_h, flags);
  if (!TXT_SDLWindow)
    return 0;

  // Vertical sync is preferred; where no such renderer can be made, SDL's software renderer takes
  // over.
  renderer = SDL_CreateRenderer(TXT_SDLWindow, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer)
    renderer = SDL_CreateRenderer(TXT_SDLWindow, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    SDL_DestroyWindow(TXT_SDLWindow);
    TXT_SDLWindow = nullptr;
    return 0;
  }

  // A high-DPI output big enough for the large font gets it; otherwise the
  // marker settles on the normal font it was sized for.
  int out_w, out_h;
  if ((SDL_GetWindowFlags(TXT_SDLWindow) & SDL_WINDOW_ALLOW_HIGHDPI)
      && SDL_GetRendererOutputSize(renderer, &out_w, &out_h) == 0
      && out_w >= 1280 && out_h >= 800)
    font = &large_font;
  // The marker must not outlive this point, since UpdateCharacter reads glyphs straight from the
  // font's data.
  if (font == &highdpi_font)
    font = &normal_font;

  // Eight bits a pixel with zero masks makes SDL give the surface a palette, so a pixel can hold a
  // colour number directly.
  screenbuffer = SDL_CreateRGBSurface(0, TXT_SCREEN_W * font->w, TXT_SCREEN_H * font->h, 8, 0, 0, 0, 0);
  if (!screenbuffer) {
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(TXT_SDLWindow);
    // Cleared so that a later TXT_Shutdown does not destroy them a second time.
    renderer = nullptr;
    TXT_SDLWindow = nullptr;
    return 0;
  }
  SDL_LockSurface(screenbuffer);
  SDL_SetPaletteColors(screenbuffer->format->palette, ega_colors, 0, 16);
  SDL_UnlockSurface(screenbuffer);

  // Zeroed cells are character 0 in black on black, without blinking.
  screendata = (unsigned char *)calloc(TXT_SCREEN_BYTES, 1);
  last_x = last_y = 0;
  return screendata != nullptr;
}

// Copes with a screen only partly opened, since each piece is checked and then cleared. The
// renderer goes before its window, and text input is stopped while the video subsystem is still
// up. The pointer from TXT_GetScreenData is dead afterwards.
void TXT_Shutdown(void)
{
  free(screendata);
  screendata = nullptr;
  if (screenbuffer)
    SDL_FreeSurface(screenbuffer);
  screenbuffer = nullptr;
  if (renderer)
    SDL_DestroyRenderer(renderer);
  renderer = nullptr;
  if (TXT_SDLWindow)
    SDL_DestroyWindow(TXT_SDLWindow);
  TXT_SDLWindow = nullptr;
  if (input_mode == TXT_INPUT_TEXT && SDL_IsTextInputActive())
    SDL_StopTextInput();
  input_mode = TXT_INPUT_NORMAL;
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

unsigned char *TXT_GetScreenData(void)
{
  return screendata;
}

const txt_font_t *TXT_CurrentFont(void)
{
  return font;
}

SDL_Surface *TXT_ScreenSurface(void)
{
  return screenbuffer;
}

// Draws one cell into the surface, which the caller has locked. The coordinates must already lie
// on the screen, as nothing is checked here.
static void UpdateCharacter(int x, int y)
{
  // Two bytes a cell, row by row: column 3 of row 2 is at (2 * 80 + 3) * 2 = 326.
  const unsigned char *cell = &screendata[(y * TXT_SCREEN_W + x) * 2];
  unsigned int character = cell[0];
  int fg = cell[1] & 0xf;
  int bg = (cell[1] >> 4) & 0xf;

  // Bit 7 of the attribute arrives here as bit 3 of the background. Attribute 0x9f gives 9, so the
  // cell blinks and its background becomes 1, blue.
  if (bg & 0x8) {
    bg &= ~0x8;
    // Even phases hide the glyph by drawing it in the background colour: at 300 ms the quotient is
    // 1 and it shows, at 600 ms it is 2 and it is hidden.
    if ((SDL_GetTicks() / BLINK_PERIOD) % 2 == 0)
      fg = bg;
  }

  // the glyph's bits run on from row to row, least significant first
  unsigned int bit = character * font->w * font->h;
  // Rows are stepped by the pitch, not the width, because SDL may pad them.
  unsigned char *row = (unsigned char *)screenbuffer->pixels
                       + (size_t)y * font->h * screenbuffer->pitch + (size_t)x * font->w;
  for (unsigned int gy = 0; gy < font->h; gy++, row += screenbuffer->pitch)
    for (unsigned int gx = 0; gx < font->w; gx++, bit++)
      row[gx] = (font->data[bit / 8] >> (bit % 8)) & 1 ? fg : bg;
}

static int LimitToRange(int val, int min, int max)
{
  return val < min ? min : val > max ? max : val;
}

// The surface's rectangle centred in the renderer's output.
static void GetDestRect(SDL_Rect *rect)
{
  // Measured in output pixels, not window units. An output smaller than the surface gives negative
  // offsets, which cut the picture off on both sides.
  int w, h;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  rect->x = (w - screenbuffer->w) / 2;
  rect->y = (h - screenbuffer->h) / 2;
  rect->w = screenbuffer->w;
  rect->h = screenbuffer->h;
}

// Redraws the cells of the given area, clipped to the screen, but then uploads and presents the
// whole surface. Even an empty area therefore shows the current palette.
void TXT_UpdateScreenArea(int x, int y, int w, int h)
{
  if (!screenbuffer || !screendata)
    return;

  SDL_LockSurface(screenbuffer);
  // The ends are worked out before x and y are clipped, or an area starting off screen would grow:
  // x = -5 with w = 10 must end at column 5, not 10.
  int x_end = LimitToRange(x + w, 0, TXT_SCREEN_W);
  int y_end = LimitToRange(y + h, 0, TXT_SCREEN_H);
  x = LimitToRange(x, 0, TXT_SCREEN_W);
  y = LimitToRange(y, 0, TXT_SCREEN_H);
  for (int y1 = y; y1 < y_end; y1++)
    for (int x1 = x; x1 < x_end; x1++)
      UpdateCharacter(x1, y1);
  SDL_UnlockSurface(screenbuffer);

  // SDL reads this hint when a texture is created, so it has to come first.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // A new texture for each update converts the palette indices to colours as the palette stands
  // now.
  SDL_Texture *texture = SDL_CreateTextureFromSurface(renderer, screenbuffer);
  SDL_Rect rect;
  GetDestRect(&rect);
  SDL_RenderClear(renderer);
  if (texture)
    SDL_RenderCopy(renderer, texture, NULL, &rect);
  SDL_RenderPresent(renderer);
  if (texture)
    SDL_DestroyTexture(texture);
}

void TXT_UpdateScreen(void)
{
  TXT_UpdateScreenArea(0, 0, TXT_SCREEN_W, TXT_SCREEN_H);
}

// Gives the mouse position as a cell, with positions outside the text image held to the nearest
// edge cell.
void TXT_GetMousePosition(int *x, int *y)
{
  int window_w = screen_image_w, window_h = screen_image_h;
  SDL_GetMouseState(x, y);
  if (TXT_SDLWindow)
    SDL_GetWindowSize(TXT_SDLWindow, &window_w, &window_h);
  // Before the first TXT_Init there is no image size, and the divisions below would be by zero.
  if (screen_image_w <= 0 || screen_image_h <= 0) {
    *x = *y = 0;
    return;
  }
  // The image is centred in the window, so its margin is taken off first. With a 640-wide image in
  // an 800-wide window the margin is 80, and mouse x 400 becomes 320 * 80 / 640 = column 40.
  int origin_x = (window_w - screen_image_w) / 2;
  int origin_y = (window_h - screen_image_h) / 2;
  *x = LimitToRange((*x - origin_x) * TXT_SCREEN_W / screen_image_w, 0, TXT_SCREEN_W - 1);
  *y = LimitToRange((*y - origin_y) * TXT_SCREEN_H / screen_image_h, 0, TXT_SCREEN_H - 1);
}

// Left and right modifiers share one code and are not in the table, whose range ends before them.
// Scancodes past the table give 0.
static int TranslateScancode(SDL_Scancode scancode)
{
  switch (scancode) {
  case SDL_SCANCODE_LCTRL:
  case SDL_SCANCODE_RCTRL:
    return TXT_KEY_RCTRL;
  case SDL_SCANCODE_LSHIFT:
  case SDL_SCANCODE_RSHIFT:
    return TXT_KEY_RSHIFT;
  case SDL_SCANCODE_LALT:
  case SDL_SCANCODE_RALT:
    return TXT_KEY_RALT;
  default:
    if ((unsigned)scancode < sizeof scancode_translate_table / sizeof *scancode_translate_table)
      return scancode_translate_table[scancode];
    return 0;
  }
}

// Printable keys follow the keyboard layout; the rest go by position.
static int TranslateKeysym(const SDL_Keysym *sym)
{
  int translated = TranslateScancode(sym->scancode);
  // Codes outside 32 to 126 are control or special keys, the same on every layout.
  if (translated < 32 || translated > 126)
    return translated;
  return sym->sym;
}

// SDL numbers the middle button 2 and the right one 3, the reverse of the order of the key codes,
// hence the explicit cases.
static int SDLButtonToTXTButton(int button)
{
  switch (button) {
  case SDL_BUTTON_LEFT:
    return TXT_MOUSE_LEFT;
  case SDL_BUTTON_RIGHT:
    return TXT_MOUSE_RIGHT;
  case SDL_BUTTON_MIDDLE:
    return TXT_MOUSE_MIDDLE;
  default:
    return TXT_MOUSE_BASE + button - 1;
  }
}

static int SDLWheelToTXTButton(const SDL_MouseWheelEvent *wheel)
{
  return wheel->y > 0 ? TXT_MOUSE_SCROLLUP : TXT_MOUSE_SCROLLDOWN;
}

// Motion counts only when it reaches another cell.
static bool MouseHasMoved(void)
{
  int x, y;
  TXT_GetMousePosition(&x, &y);
  if (x == last_x && y == last_y)
    return false;
  last_x = x;
  last_y = y;
  return true;
}

// Takes events off the queue until one yields a code, leaving the rest for the next call. Returns
// -1 when the queue runs out, and 0 for a mouse move to another cell or a key without a code.
int TXT_GetChar(void)
{
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    // An event the callback consumes is dropped before any translation.
    if (event_callback && event_callback(&ev, event_callback_data))
      continue;

    switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (ev.button.button < TXT_MAX_MOUSE_BUTTONS)
        return SDLButtonToTXTButton(ev.button.button);
      break;
    case SDL_MOUSEWHEEL:
      return SDLWheelToTXTButton(&ev.wheel);
    case SDL_KEYDOWN:
      switch (input_mode) {
      case TXT_INPUT_RAW:
        return TranslateScancode(ev.key.keysym.scancode);
      case TXT_INPUT_TEXT:
        // the typed text comes as text input; only these keys pass
        if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_BACKSPACE
            || ev.key.keysym.sym == SDLK_RETURN)
          return TranslateKeysym(&ev.key.keysym);
        break;
      default:
        return TranslateKeysym(&ev.key.keysym);
      }
      break;
    case SDL_TEXTINPUT:
      if (input_mode == TXT_INPUT_TEXT) {
        const char *p = ev.text.text;
        unsigned int c = TXT_DecodeUTF8(&p);
        // Past ASCII the offset keeps typed characters clear of the key and mouse codes: U+00E9 is
        // 233, returned as 233 + 384 = 617.
        return c < 128 ? (int)c : (int)c + TXT_UNICODE_BASE;
      }
      break;
    case SDL_QUIT:
      // Closing the window reads as pressing Escape.
      return TXT_KEY_ESCAPE;
    case SDL_MOUSEMOTION:
      if (MouseHasMoved())
        return 0;
      break;
    default:
      break;
    }
  }
  return -1;
}

// Reads the state of the moment rather than that of the last event returned; each mask covers the
// left and the right key.
int TXT_GetModifierState(txt_modifier_t mod)
{
  SDL_Keymod state = SDL_GetModState();
  switch (mod) {
  case TXT_MOD_SHIFT:
    return (state & KMOD_SHIFT) != 0;
  case TXT_MOD_CTRL:
    return (state & KMOD_CTRL) != 0;
  case TXT_MOD_ALT:
    return (state & KMOD_ALT) != 0;
  default:
    return 0;
  }
}

// At most six code points, each one the code page can show.
static bool PrintableName(const char *s)
{
  if (TXT_UTF8_Strlen(s) > 6)
    return false;
  const char *p = s;
  while (*p) {
    const char *before = p;
    unsigned int c = TXT_DecodeUTF8(&p);
    // A decoder that does not advance would loop here forever, so that too counts as unprintable.
    if (p == before || TXT_UnicodeCharacter(c) < 0)
      return false;
  }
  return true;
}

// Prefers SDL's name, which follows the keyboard layout, and falls back to the table. The result
// may be SDL's own buffer, valid only until the next SDL_GetKeyName, so the caller copies it at
// once.
static const char *NameForKey(int key)
{
  // SDL calls these Return and Escape; at six letters each they would pass PrintableName and hide
  // the names wanted here.
  if (key == TXT_KEY_ENTER)
    return "ENTER";
  if (key == TXT_KEY_ESCAPE)
    return "ESC";

  // only the first scancode giving the key is asked
  for (int i = 0; i < (int)(sizeof scancode_translate_table / sizeof *scancode_translate_table); i++)
    if (scancode_translate_table[i] == key) {
      const char *name = SDL_GetKeyName(SDL_GetKeyFromScancode((SDL_Scancode)i));
      if (PrintableName(name))
        return name;
      break;
    }

  for (const key_name_t &k : key_names)
    if (k.key == key)
      return k.name;
  return nullptr;
}

// Writes the key's name in capitals, or its number after two question marks when it has none. A
// zero-length buffer is left untouched.
void TXT_GetKeyDescription(int key, char *buf, size_t buf_len)
{
  if (buf_len == 0)
    return;
  const char *name = NameForKey(key);
  if (!name) {
    TXT_snprintf(buf, buf_len, "??%i", key);
    return;
  }
  TXT_StringCopy(buf, name, buf_len);
  for (char *p = buf; *p; p++)
    *p = (char)toupper((unsigned char)*p);
}

static bool TXT_ScreenHasBlinkingChars(void)
{
  if (!screendata)
    return false;
  // Starts at 1 and steps by 2 to look at attribute bytes alone.
  for (int i = 1; i < TXT_SCREEN_BYTES; i += 2)
    if (screendata[i] & 0x80)
      return true;
  return false;
}

// Waits for an event or for the timeout in milliseconds, where 0 means no limit. The event stays
// queued for TXT_GetChar.
void TXT_Sleep(int timeout)
{
  // a blinking cell must be redrawn at the next phase
  if (TXT_ScreenHasBlinkingChars()) {
    // Between 1 and 250. At 600 ms, 600 % 250 is 100, so 150 ms remain; the extra millisecond
    // below makes sure the phase has changed on waking.
    int time_to_next = BLINK_PERIOD - (int)(SDL_GetTicks() % BLINK_PERIOD);
    if (timeout == 0 || timeout > time_to_next)
      timeout = time_to_next + 1;
  }

  if (timeout == 0) {
    SDL_WaitEvent(NULL);
    return;
  }
  Uint32 start = SDL_GetTicks();
  // The unsigned difference stays right when the tick counter wraps around.
  while (SDL_GetTicks() - start < (Uint32)timeout) {
    if (SDL_PollEvent(NULL))
      break;
    SDL_Delay(1);
  }
}

// SDL is asked for its actual state, so setting the same mode again changes nothing there.
void TXT_SetInputMode(txt_input_mode_t mode)
{
  if (mode == TXT_INPUT_TEXT && !SDL_IsTextInputActive())
    SDL_StartTextInput();
  else if (mode != TXT_INPUT_TEXT && SDL_IsTextInputActive())
    SDL_StopTextInput();
  input_mode = mode;
}

void TXT_SetWindowTitle(const char *title)
{
  if (TXT_SDLWindow)
    SDL_SetWindowTitle(TXT_SDLWindow, title);
}

// There is one callback at a time: a new one replaces the last, and null turns it off.
void TXT_SDL_SetEventCallback(TxtSDLEventCallbackFunc callback, void *user_data)
{
  event_callback = callback;
  event_callback_data = user_data;
}

void TXT_SetColor(txt_color_t color, int r, int g, int b)
{
  // The cast also turns away negative numbers, which become large.
  if (!screenbuffer || (unsigned)color > 255)
    return;
  SDL_Color c = {(Uint8)r, (Uint8)g, (Uint8)b, 0xff};
  SDL_LockSurface(screenbuffer);
  // Takes effect on screen at the next update, without redrawing cells, and lasts until the
  // surface is freed.
  SDL_SetPaletteColors(screenbuffer->format->palette, &c, color, 1);
  SDL_UnlockSurface(screenbuffer);
}
