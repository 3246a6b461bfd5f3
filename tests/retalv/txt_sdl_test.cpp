// The text screen: font choice by name, desktop and dots per inch; the
// colours and glyphs in the surface after an update, blinking; keys,
// buttons, the wheel, text and close requests as key codes; key names;
// and the wait that blinking cells cut short.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <string>

#include <SDL.h>

#include <txt_sdl.h>

namespace {

int desktop_w, desktop_h;
int dpi_answer;   // 0: the system cannot tell

// Answers in place of SDL's display query through the TXT_QueryDisplayMode hook, with SDL's
// convention of 0 for success and a negative value for failure. The font choice then follows the
// numbers a case sets, not the monitor of the machine running the tests.
int FakeDisplay(SDL_DisplayMode *mode)
{
  // The width alone marks failure; on failure the caller's mode is left unwritten.
  if (desktop_w <= 0)
    return -1;
  SDL_zerop(mode);
  mode->w = desktop_w;
  mode->h = desktop_h;
  return 0;
}

// The dots-per-inch answer, given through the TXT_QueryScreenDpi hook. On false *dpi is not
// written, so the caller must not read it.
bool FakeDpi(int *dpi)
{
  if (!dpi_answer)
    return false;
  *dpi = dpi_answer;
  return true;
}

// Each test opens the screen itself and leaves SDL as it found it.
class TextScreen : public ::testing::Test {
protected:
  // Prepares the surroundings but opens no window: TXT_Init picks the font, so a test must be able
  // to set TEXTSCREEN_FONT and the fake desktop before it calls Open or TXT_Init.
  void SetUp() override
  {
    // A value in the environment of whoever runs the tests would override the choice by desktop
    // size.
    unsetenv("TEXTSCREEN_FONT");
    desktop_w = 1024;
    desktop_h = 768;
    dpi_answer = 0;
    TXT_QueryDisplayMode = FakeDisplay;
    TXT_QueryScreenDpi = FakeDpi;
    TXT_SDL_SetEventCallback(nullptr, nullptr);
  }
  void TearDown() override
  {
    // Text mode keeps SDL's text input active, which would otherwise carry over into the next
    // test.
    TXT_SetInputMode(TXT_INPUT_NORMAL);
    // The font test shuts the screen down after each case, and a failed TXT_Init may leave no
    // window, so the shutdown depends on there being one.
    if (TXT_SDLWindow)
      TXT_Shutdown();
    unsetenv("TEXTSCREEN_FONT");
    TXT_SDL_SetEventCallback(nullptr, nullptr);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  // Opens the screen with an empty event queue. The font is settled here, so a test that needs a
  // certain one sets TEXTSCREEN_FONT first.
  void Open()
  {
    ASSERT_TRUE(TXT_Init());
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);   // the window's own
  }
};

// A known name wins over the desktop, and an unknown one falls back to the normal font with high
// DPI. An empty or unset name leaves it to the desktop: under 640 wide or 480 high gives small,
// 1920x1080 at 144 dpi gives large, and the remaining cases give normal. The pairs 639/640,
// 479/480 and 143/144 sit on either side of the limits.
TEST_F(TextScreen, FontIsChosenByExactNameElseByTheDesktop)
{
  struct {
    const char *env;         // null: unset
    int desktop_w, desktop_h; // 0: SDL cannot tell
    int dpi;                 // 0: no answer
    int window_w, window_h;
    bool highdpi;
    const txt_font_t *drawn;
  } cases[] = {
    {"large", 1024, 768, 0, 1280, 800, false, &large_font},
    {"small", 1920, 1080, 144, 320, 200, false, &small_font},
    {"normal", 320, 200, 0, 640, 400, false, &normal_font},
    {"normal-highdpi", 320, 200, 0, 640, 400, true, &normal_font},
    {"Large", 1920, 1080, 0, 640, 400, true, &normal_font},   // no font by that name
    {"", 1920, 1080, 144, 1280, 800, false, &large_font},
    {nullptr, 0, 0, 144, 640, 400, true, &normal_font},       // no display mode
    {nullptr, 639, 1080, 144, 320, 200, false, &small_font},
    {nullptr, 1920, 479, 144, 320, 200, false, &small_font},
    {nullptr, 640, 480, 0, 640, 400, true, &normal_font},
    {nullptr, 800, 600, 96, 640, 400, true, &normal_font},    // the dummy output is the window's size
    {nullptr, 1920, 1080, 143, 640, 400, true, &normal_font},
    {nullptr, 1920, 1080, 144, 1280, 800, false, &large_font},
  };
  for (auto &c : cases) {
    std::string label = std::string(c.env ? c.env : "(unset)") + " " + std::to_string(c.desktop_w) + "x"
                        + std::to_string(c.desktop_h) + " dpi " + std::to_string(c.dpi);
    // An empty string is set as an empty variable, while null removes the variable, which also
    // clears the value the previous case left.
    if (c.env)
      setenv("TEXTSCREEN_FONT", c.env, 1);
    else
      unsetenv("TEXTSCREEN_FONT");
    desktop_w = c.desktop_w;
    desktop_h = c.desktop_h;
    dpi_answer = c.dpi;
    ASSERT_TRUE(TXT_Init()) << label;
    int w, h;
    SDL_GetWindowSize(TXT_SDLWindow, &w, &h);
    EXPECT_EQ(w, c.window_w) << label;
    EXPECT_EQ(h, c.window_h) << label;
    EXPECT_EQ((SDL_GetWindowFlags(TXT_SDLWindow) & SDL_WINDOW_ALLOW_HIGHDPI) != 0, c.highdpi) << label;
    EXPECT_EQ(TXT_CurrentFont(), c.drawn) << label;
    // The surface is 80 by 25 cells of the drawn font: with the 8x16 normal font, 640x400 pixels.
    EXPECT_EQ(TXT_ScreenSurface()->w, (int)(80 * c.drawn->w)) << label;
    EXPECT_EQ(TXT_ScreenSurface()->h, (int)(25 * c.drawn->h)) << label;
    // The shutdown must null the window pointer, since TearDown relies on it to tell whether a
    // screen is still open.
    TXT_Shutdown();
    EXPECT_EQ(TXT_SDLWindow, nullptr) << label;
    EXPECT_EQ(TXT_GetScreenData(), nullptr) << label;
  }
}

TEST_F(TextScreen, OpensBlankWithTheSixteenTextColours)
{
  Open();
  const unsigned char *cells = TXT_GetScreenData();
  ASSERT_NE(cells, nullptr);
  // Covers character and attribute bytes alike: character 0 in black on black.
  for (int i = 0; i < TXT_SCREEN_BYTES; i++)
    ASSERT_EQ(cells[i], 0) << i;

  // bright parts are 254, the half-bright 168, brown's green 84
  const SDL_Color expected[16] = {
    {0, 0, 0, 255},     {0, 0, 168, 255},    {0, 168, 0, 255},    {0, 168, 168, 255},
    {168, 0, 0, 255},   {168, 0, 168, 255},  {168, 84, 0, 255},   {168, 168, 168, 255},
    {84, 84, 84, 255},  {84, 84, 254, 255},  {84, 254, 84, 255},  {84, 254, 254, 255},
    {254, 84, 84, 255}, {254, 84, 254, 255}, {254, 254, 84, 255}, {254, 254, 254, 255},
  };
  // The same pointer is read again after TXT_SetColor below, so the new colour must land in the
  // palette the surface already holds.
  const SDL_Palette *palette = TXT_ScreenSurface()->format->palette;
  // The index is the colour number in a cell's attribute: bit 0 adds blue, bit 1 green, bit 2 red
  // and bit 3 brightness. Index 12 is 8 + 4, bright red, hence {254, 84, 84}. Brown, index 6,
  // breaks the pattern with its halved green.
  for (int i = 0; i < 16; i++) {
    const SDL_Color &p = palette->colors[i];
    EXPECT_EQ(p.r, expected[i].r) << i;
    EXPECT_EQ(p.g, expected[i].g) << i;
    EXPECT_EQ(p.b, expected[i].b) << i;
    EXPECT_EQ(p.a, 255) << i;
  }

  TXT_SetColor(TXT_COLOR_BROWN, 1, 2, 3);
  EXPECT_EQ(palette->colors[6].r, 1);
  EXPECT_EQ(palette->colors[6].g, 2);
  EXPECT_EQ(palette->colors[6].b, 3);
}

// The glyph bit of a font for pixel (x, y) of character c.
bool GlyphBit(const txt_font_t *f, int c, int x, int y)
{
  // Glyphs are packed bit after bit with no padding between rows, lowest bit first. In the 8x16
  // font, 'A' (65) at x 2, y 3 is bit 65 * 128 + 3 * 8 + 2 = 8346, which is byte 1043, bit 2. In a
  // font 4 pixels wide two rows share a byte, so the index must be counted in bits.
  unsigned int bit = (unsigned)c * f->w * f->h + (unsigned)y * f->w + (unsigned)x;
  return (f->data[bit / 8] >> (bit % 8)) & 1;
}

// Reads the palette index of a pixel, not its colour, from the one-byte-per-pixel surface. The
// screen must be open and the point inside it, as nothing is checked here.
int Pixel(int x, int y)
{
  SDL_Surface *s = TXT_ScreenSurface();
  // Rows are pitch bytes apart, which may be more than the width.
  return ((const unsigned char *)s->pixels)[y * s->pitch + x];
}

// Uses the four corner cells and one in the middle, so a wrong stride or an exchanged row and
// column shows up.
TEST_F(TextScreen, CellsDrawTheirGlyphInTheirColoursAtTheirPlace)
{
  setenv("TEXTSCREEN_FONT", "normal", 1);
  Open();
  const txt_font_t *f = TXT_CurrentFont();
  // The low four bits of the attribute are the foreground and bits 4 to 6 the background: 0x4f
  // gives 15 on 4. Bit 7 would make the cell blink, so it stays clear here and the result does not
  // depend on the clock.
  struct { int x, y; unsigned char c, attr; int fg, bg; } cases[] = {
    {0, 0, 'A', 0x1e, 14, 1},      // yellow on blue
    {79, 0, 0xc9, 0x4f, 15, 4},    // a corner, white on red
    {0, 24, 0xdd, 0x70, 0, 7},     // half block, black on grey
    {79, 24, 'g', 0x0a, 10, 0},
    {40, 12, ' ', 0x60, 0, 6},     // a blank cell is all background
  };
  unsigned char *cells = TXT_GetScreenData();
  for (auto &c : cases) {
    // A cell is two bytes, character then attribute, row by row: cell 40,12 is number 12 * 80 + 40
    // = 1000, at bytes 2000 and 2001.
    cells[(c.y * 80 + c.x) * 2] = c.c;
    cells[(c.y * 80 + c.x) * 2 + 1] = c.attr;
  }
  // All cells are drawn in one update before the first is checked, so a glyph spilling into
  // another tested cell is caught too.
  TXT_UpdateScreen();
  for (auto &c : cases)
    for (unsigned int gy = 0; gy < f->h; gy++)
      for (unsigned int gx = 0; gx < f->w; gx++) {
        int want = GlyphBit(f, c.c, gx, gy) ? c.fg : c.bg;
        ASSERT_EQ(Pixel(c.x * f->w + gx, c.y * f->h + gy), want) << c.x << "," << c.y << " " << gx << "," << gy;
      }

  // the half block's set bits are its left half: bit 0 is the leftmost pixel
  EXPECT_EQ(Pixel(0, 24 * 16), 0);
  // These two pixels fix the left-to-right order without going through GlyphBit, which could share
  // a mirrored order with the drawing code.
  EXPECT_EQ(Pixel(7, 24 * 16), 7);
}

TEST_F(TextScreen, AnAreaUpdateDrawsOnlyItsCellsClampedToTheScreen)
{
  setenv("TEXTSCREEN_FONT", "small", 1);
  Open();
  unsigned char *cells = TXT_GetScreenData();
  // The whole buffer is filled while the surface is still blank, so a cell drawn without being
  // asked for shows as 15 instead of 0.
  for (int i = 0; i < 80 * 25; i++) {
    cells[i * 2] = 0xdb;       // full block
    cells[i * 2 + 1] = 0x0f;
  }
  // Columns 78 to 87 are cut at 79, and rows -3 to 0 leave row 0. Clamping has to shorten the
  // area: moving its top to 0 and keeping the height of 4 would draw rows 0 to 3.
  TXT_UpdateScreenArea(78, -3, 10, 4);   // columns 78-79 of row 0
  // One pixel inside each 4x8 cell is enough, as the full block colours the whole cell.
  for (int y = 0; y < 25; y++)
    for (int x = 0; x < 80; x++)
      ASSERT_EQ(Pixel(x * 4 + 1, y * 8 + 1), x >= 78 && y == 0 ? 15 : 0) << x << "," << y;
  TXT_UpdateScreenArea(-100, -100, 1000, 1000);
  EXPECT_EQ(Pixel(0, 0), 15);
  EXPECT_EQ(Pixel(319, 199), 15);
}

TEST_F(TextScreen, BlinkingCellsHideTheirGlyphEveryOtherQuarterSecond)
{
  setenv("TEXTSCREEN_FONT", "normal", 1);
  Open();
  unsigned char *cells = TXT_GetScreenData();
  cells[0] = 0xdb;      // full block: every pixel is the foreground
  // Bit 7 means blinking and is no part of the background: 0x9e is blink, background 1, foreground
  // 14. Taking it as brightness would give background 9.
  cells[1] = 0x9e;      // blinking yellow on blue, never bright blue
  bool seen_shown = false, seen_hidden = false;
  Uint32 start = SDL_GetTicks();
  // Runs until both phases have been seen; two seconds span eight phases, so the limit is reached
  // only if the blinking fails.
  while ((!seen_shown || !seen_hidden) && SDL_GetTicks() - start < 2000) {
    // Phases are counted from SDL's clock: at 600 ms the number is 2, even, and the glyph is
    // hidden; at 800 ms it is 3 and the glyph shows.
    Uint32 before = SDL_GetTicks() / 250;
    TXT_UpdateScreenArea(0, 0, 1, 1);
    if (SDL_GetTicks() / 250 != before)
      continue;   // the phase changed while drawing
    int want = before % 2 == 0 ? 1 : 14;
    ASSERT_EQ(Pixel(3, 3), want);
    (want == 14 ? seen_shown : seen_hidden) = true;
    SDL_Delay(20);
  }
  EXPECT_TRUE(seen_shown);
  EXPECT_TRUE(seen_hidden);
}

// Reads the font data directly, so no screen is opened.
TEST_F(TextScreen, GlyphsAreDrawnAndLinesMeetAcrossCells)
{
  for (const txt_font_t *f : {&small_font, &normal_font, &large_font}) {
    ASSERT_NE(f->data, nullptr);
    auto blank = [&](int c) {
      for (unsigned int y = 0; y < f->h; y++)
        for (unsigned int x = 0; x < f->w; x++)
          if (GlyphBit(f, c, x, y))
            return false;
      return true;
    };
    EXPECT_TRUE(blank(0x00)) << f->name;
    EXPECT_TRUE(blank(' ')) << f->name;
    EXPECT_TRUE(blank(0xff)) << f->name;
    // The codes left out of this loop, 0 and 255, and the space skipped inside it are the ones
    // required to be blank above.
    for (int c = 1; c < 255; c++) {
      if (c != ' ') {
        EXPECT_FALSE(blank(c)) << f->name << " " << c;
      }
    }
    // The area and blink tests judge a cell by a single pixel, which holds only if the full block
    // has no gap.
    for (unsigned int y = 0; y < f->h; y++)
      for (unsigned int x = 0; x < f->w; x++)
        ASSERT_TRUE(GlyphBit(f, 0xdb, x, y)) << f->name;

    // the right edge of each left-hand piece matches the left edge of the
    // piece beside it, the bottom of each upper piece the top of the one below
    struct { int left, right; } rows[] = {{0xc4, 0xc4}, {0xda, 0xc4}, {0xcd, 0xcd}, {0xc9, 0xcd},
                                          {0xcd, 0xbb}, {0xc4, 0xbf}, {0xcb, 0xcd}, {0xd8, 0xcd}};
    // Set and clear bits must agree along the whole edge, so a line that shifts by a pixel or
    // stops short at the border fails.
    for (auto &r : rows)
      for (unsigned int y = 0; y < f->h; y++)
        EXPECT_EQ(GlyphBit(f, r.left, f->w - 1, y), GlyphBit(f, r.right, 0, y))
          << f->name << " " << r.left << "|" << r.right << " row " << y;
    struct { int top, bottom; } columns[] = {{0xb3, 0xb3}, {0xda, 0xb3}, {0xba, 0xba}, {0xc9, 0xba},
                                             {0xba, 0xc8}, {0xb3, 0xc0}, {0xcb, 0xba}, {0xd7, 0xba}};
    for (auto &c : columns)
      for (unsigned int x = 0; x < f->w; x++)
        EXPECT_EQ(GlyphBit(f, c.top, x, f->h - 1), GlyphBit(f, c.bottom, x, 0))
          << f->name << " " << c.top << "/" << c.bottom << " column " << x;
  }

  // printable ASCII glyphs are all different
  for (int a = 33; a < 127; a++)
    for (int b = a + 1; b < 127; b++)
      EXPECT_NE(memcmp(normal_font.data + a * 16, normal_font.data + b * 16, 16), 0) << a << " " << b;
}

// A poll round ends at the marker SDL queues behind the events it found, so
// the queue is emptied first: the code read is then the event's own.
int CodeFor(SDL_Event ev)
{
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_PushEvent(&ev);
  return TXT_GetChar();
}

// Takes scancode and key symbol separately, so that a case can make them disagree as a keyboard
// layout does.
SDL_Event KeyEvent(SDL_Scancode scancode, SDL_Keycode sym, Uint32 type = SDL_KEYDOWN)
{
  SDL_Event ev = {};
  ev.type = type;
  ev.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  ev.key.keysym.scancode = scancode;
  ev.key.keysym.sym = sym;
  return ev;
}

// Does not empty the queue, unlike CodeFor, so several keys can wait in order.
void PushKey(SDL_Scancode scancode, SDL_Keycode sym)
{
  SDL_Event ev = KeyEvent(scancode, sym);
  SDL_PushEvent(&ev);
}

TEST_F(TextScreen, KeysTranslateByPositionAndPrintableOnesByLayout)
{
  Open();
  // A code of 0 and one of -1 differ: 0 comes back for a key that has no code, -1 when there is no
  // key to report. The Q scancode with symbol A separates the modes: 'a' in normal mode, 'q' in
  // raw mode.
  struct { txt_input_mode_t mode; SDL_Scancode scancode; SDL_Keycode sym; int code; } cases[] = {
    {TXT_INPUT_NORMAL, SDL_SCANCODE_A, SDLK_a, 'a'},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_Q, SDLK_a, 'a'},          // a layout moving A
    {TXT_INPUT_NORMAL, SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 127},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_F1, SDLK_F1, 187},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_F10, SDLK_F10, 196},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_F11, SDLK_F11, 215},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_F12, SDLK_F12, 216},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_CAPSLOCK, SDLK_CAPSLOCK, 186},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_PRINTSCREEN, SDLK_PRINTSCREEN, 217},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_PAUSE, SDLK_PAUSE, 255},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_DELETE, SDLK_DELETE, 211},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_LEFT, SDLK_LEFT, 172},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_UP, SDLK_UP, 173},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_RIGHT, SDLK_RIGHT, 174},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_DOWN, SDLK_DOWN, 175},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_KP_1, SDLK_KP_1, 207},    // keypad keys are what they double for
    {TXT_INPUT_NORMAL, SDL_SCANCODE_KP_5, SDLK_KP_5, 204},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_KP_0, SDLK_KP_0, 210},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, 0},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, 0},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_LCTRL, SDLK_LCTRL, 157},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 182},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_RALT, SDLK_RALT, 184},
    {TXT_INPUT_NORMAL, SDL_SCANCODE_LGUI, SDLK_LGUI, 0},      // past the table
    {TXT_INPUT_RAW, SDL_SCANCODE_Q, SDLK_a, 'q'},             // raw keys go by position
    {TXT_INPUT_RAW, SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, '+'},
    {TXT_INPUT_TEXT, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
    {TXT_INPUT_TEXT, SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
    {TXT_INPUT_TEXT, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 127},
    {TXT_INPUT_TEXT, SDL_SCANCODE_A, SDLK_a, -1},             // the typed text brings it
    {TXT_INPUT_TEXT, SDL_SCANCODE_F1, SDLK_F1, -1},
  };
  for (auto &c : cases) {
    TXT_SetInputMode(c.mode);
    EXPECT_EQ(CodeFor(KeyEvent(c.scancode, c.sym)), c.code) << c.mode << " " << SDL_GetScancodeName(c.scancode);
    EXPECT_EQ(TXT_GetChar(), -1) << "one event, one code";
  }
  TXT_SetInputMode(TXT_INPUT_NORMAL);
  EXPECT_EQ(CodeFor(KeyEvent(SDL_SCANCODE_A, SDLK_a, SDL_KEYUP)), -1) << "a release is no key";
}

SDL_Event TextEvent(const char *text)
{
  SDL_Event ev = {};
  ev.type = SDL_TEXTINPUT;
  // The event was zeroed and the last byte is never copied over, so the text stays terminated;
  // longer text is cut.
  strncpy(ev.text.text, text, sizeof ev.text.text - 1);
  return ev;
}

TEST_F(TextScreen, TypedTextCountsInTextModeOnly)
{
  Open();
  // The offset of 384 keeps typed characters clear of the key codes: 0xE9 is 233, which would lie
  // among the codes of special keys, and becomes 617. The lowest character past ASCII, 128,
  // becomes 512.
  struct { txt_input_mode_t mode; const char *text; int code; } cases[] = {
    {TXT_INPUT_TEXT, "a", 'a'},
    {TXT_INPUT_TEXT, "~", '~'},
    {TXT_INPUT_TEXT, "\xC3\xA9", 0xE9 + 384},   // past ASCII: code point + 384
    {TXT_INPUT_TEXT, "\xE2\x82\xAC", 0x20AC + 384},
    {TXT_INPUT_TEXT, "xy", 'x'},                // the first code point
    {TXT_INPUT_NORMAL, "a", -1},
    {TXT_INPUT_RAW, "a", -1},
  };
  for (auto &c : cases) {
    TXT_SetInputMode(c.mode);
    // The event below is pushed by hand and so is queued even with SDL's text input off; the -1 in
    // the other modes must come from the reader itself.
    EXPECT_EQ(SDL_IsTextInputActive(), c.mode == TXT_INPUT_TEXT) << c.text;
    EXPECT_EQ(CodeFor(TextEvent(c.text)), c.code) << c.text << " mode " << c.mode;
  }
}

TEST_F(TextScreen, ButtonsTheWheelAndCloseRequestsAreKeyCodes)
{
  Open();
  // SDL numbers the buttons left 1, middle 2, right 3, but the codes put right before middle. From
  // button 4 on the code is 255 plus the number, so 15 gives 270. Wheel up shares 259 with the
  // first extra button, and the distance turned does not change the code.
  struct { Uint32 type; int button; int wheel; int code; } cases[] = {
    {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 256},
    {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 257},
    {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 0, 258},
    {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 259},
    {SDL_MOUSEBUTTONDOWN, 15, 0, 270},
    {SDL_MOUSEBUTTONDOWN, 16, 0, -1},          // too many buttons
    {SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, -1},
    {SDL_MOUSEWHEEL, 0, 1, 259},
    {SDL_MOUSEWHEEL, 0, 3, 259},
    {SDL_MOUSEWHEEL, 0, -1, 260},
    {SDL_MOUSEWHEEL, 0, 0, 260},               // a sideways turn counts as down
    {SDL_QUIT, 0, 0, 27},
    {SDL_USEREVENT, 0, 0, -1},
  };
  for (auto &c : cases) {
    SDL_Event ev = {};
    ev.type = c.type;
    // SDL_Event is a union, so only the fields belonging to the event's type are filled in;
    // writing both sets would overwrite one with the other.
    if (c.type == SDL_MOUSEWHEEL) {
      ev.wheel.y = c.wheel;
      ev.wheel.x = c.wheel == 0 ? 1 : 0;
    } else if (c.type != SDL_QUIT && c.type != SDL_USEREVENT) {
      ev.button.button = (Uint8)c.button;
      ev.button.state = c.type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    }
    EXPECT_EQ(CodeFor(ev), c.code) << c.type << " " << c.button << " " << c.wheel;
  }
}

TEST_F(TextScreen, MotionCountsOnlyIntoAnotherCell)
{
  setenv("TEXTSCREEN_FONT", "normal", 1);
  Open();
  // a game's grab of the mouse, left by an earlier test, moves no cursor
  SDL_SetRelativeMouseMode(SDL_FALSE);
  // The order matters, as each case starts from the cell the one before it reached: 15,15 gives
  // nothing because 8,5 already entered column 1. With 8x16 cells, 639,399 is column 79, row 24. A
  // move into a new cell reads as code 0.
  struct { int x, y; int code; int col, row; } cases[] = {
    {3, 5, -1, 0, 0},       // still cell 0,0
    {8, 5, 0, 1, 0},
    {15, 15, -1, 1, 0},
    {639, 399, 0, 79, 24},
    {320, 200, 0, 40, 12},
  };
  for (auto &c : cases) {
    // Must come before the warp, which itself produces the motion event to be read.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_WarpMouseInWindow(TXT_SDLWindow, c.x, c.y);
    EXPECT_EQ(TXT_GetChar(), c.code) << c.x << "," << c.y;
    EXPECT_EQ(TXT_GetChar(), -1);
    int col, row;
    TXT_GetMousePosition(&col, &row);
    EXPECT_EQ(col, c.col) << c.x << "," << c.y;
    EXPECT_EQ(row, c.row) << c.x << "," << c.y;
  }
}

int consumed;
// Returning 1 keeps the event from being translated, 0 lets it through.
int ConsumeKeys(SDL_Event *ev, void *data)
{
  if (ev->type != SDL_KEYDOWN)
    return 0;
  // Adds the caller's number instead of 1, so the total also shows that the data pointer arrives
  // unchanged.
  consumed += *(int *)data;
  return 1;
}

TEST_F(TextScreen, TheCallbackSeesEachEventFirst)
{
  Open();
  int step = 2;
  consumed = 0;
  TXT_SDL_SetEventCallback(ConsumeKeys, &step);
  PushKey(SDL_SCANCODE_A, SDLK_a);
  PushKey(SDL_SCANCODE_B, SDLK_b);
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // One call has to pass over both swallowed keys and go on to the close request; 2 + 2 then makes
  // the 4 below.
  EXPECT_EQ(TXT_GetChar(), 27);
  EXPECT_EQ(consumed, 4);
}

TEST_F(TextScreen, ModifiersAreTheHeldOnes)
{
  Open();
  // Either the left or the right key of a pair counts, and the answer is 1 or 0; caps lock does
  // not count as shift.
  struct { SDL_Keymod held; int shift, ctrl, alt; } cases[] = {
    {KMOD_NONE, 0, 0, 0}, {KMOD_LSHIFT, 1, 0, 0}, {KMOD_RCTRL, 0, 1, 0},
    {KMOD_LALT, 0, 0, 1}, {(SDL_Keymod)(KMOD_RSHIFT | KMOD_RALT), 1, 0, 1}, {KMOD_CAPS, 0, 0, 0},
  };
  for (auto &c : cases) {
    SDL_SetModState(c.held);
    EXPECT_EQ(TXT_GetModifierState(TXT_MOD_SHIFT), c.shift) << c.held;
    EXPECT_EQ(TXT_GetModifierState(TXT_MOD_CTRL), c.ctrl) << c.held;
    EXPECT_EQ(TXT_GetModifierState(TXT_MOD_ALT), c.alt) << c.held;
    // The count of modifiers is one past the last valid value and must read as not held.
    EXPECT_EQ(TXT_GetModifierState(TXT_NUM_MODIFIERS), 0) << c.held;
  }
  // The modifier state belongs to SDL and TearDown does not reset it.
  SDL_SetModState(KMOD_NONE);
}

TEST_F(TextScreen, KeyNamesComeFromSDLWhenShortAndPrintableElseFromTheTable)
{
  Open();
  struct { int key; const char *name; } cases[] = {
    {13, "ENTER"}, {27, "ESC"},
    {'a', "A"}, {'z', "Z"}, {'0', "0"}, {' ', "SPACE"}, {'/', "/"},
    {9, "TAB"},
    {127, "BACKSP"},           // SDL's "Backspace" is too long
    {187, "F1"}, {216, "F12"},
    {210, "INSERT"},           // SDL's name, six letters
    {201, "PAGEUP"},
    {209, "PGDN"},             // "PageDown" is too long
    {211, "DELETE"}, {199, "HOME"}, {207, "END"},
    {172, "LEFT"}, {173, "UP"},
    {204, "NUM5"},             // "Keypad 5"
    {217, "PRTSC"}, {198, "SCRLCK"}, {255, "PAUSE"}, {197, "NUMLCK"},
    {157, "CTRL"}, {182, "SHIFT"}, {184, "ALT"},   // no scancode of the table gives these
    {300, "??300"}, {-1, "?" "?-1"},
  };
  for (auto &c : cases) {
    char buf[32];
    // Filling the buffer with 'x' makes a missing terminator show as extra letters in the
    // comparison.
    memset(buf, 'x', sizeof buf);
    TXT_GetKeyDescription(c.key, buf, sizeof buf);
    EXPECT_STREQ(buf, c.name) << c.key;
  }
  char small[4];
  TXT_GetKeyDescription(13, small, sizeof small);
  EXPECT_STREQ(small, "ENT");
  TXT_GetKeyDescription(300, small, sizeof small);
  EXPECT_STREQ(small, "??3");
}

TEST_F(TextScreen, TheWaitEndsAtAnEventTheTimeoutOrTheNextBlink)
{
  Open();
  // With no event waiting and no blinking cell, only the timeout can end this wait, so it must
  // last its full length.
  Uint32 start = SDL_GetTicks();
  TXT_Sleep(30);
  EXPECT_GE(SDL_GetTicks() - start, 30u);

  PushKey(SDL_SCANCODE_A, SDLK_a);
  start = SDL_GetTicks();
  // A timeout of 0 means no limit, so this call returns only because the key is already queued.
  TXT_Sleep(0);
  TXT_Sleep(5000);
  EXPECT_LT(SDL_GetTicks() - start, 1000u);
  EXPECT_EQ(TXT_GetChar(), 'a') << "the wait leaves the event";

  // a blinking cell wakes a wait without end at the next phase
  TXT_GetScreenData()[1] = 0x80;
  // The key was read above and the queue holds nothing for this wait, so only the blink can end
  // it: at most one phase of 250 ms, with 10 ms to spare.
  start = SDL_GetTicks();
  TXT_Sleep(0);
  EXPECT_LE(SDL_GetTicks() - start, 260u);
}

}  // namespace
