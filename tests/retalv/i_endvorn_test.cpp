// The end screen: the cells it is handed, a short screen padded with blank
// cells and never read past, its window's title, and the events that end
// it (a key with a code, a click, the wheel, a close) or leave it up; and
// the program itself, whose exit waits at the screen until a close.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include <i_endvorn.h>
#include <txt_sdl.h>
#include "program_run.h"
#include "vornfix.h"

namespace {

struct seen_t {
  bool drawn = false;
  std::vector<unsigned char> cells;
  std::string title;
  int surface_w = 0;
};

// Looks at the open screen when the marker event comes through, and
// consumes the marker.
int Capture(SDL_Event *ev, void *data)
{
  if (ev->type != SDL_USEREVENT)
    return 0;
  seen_t *seen = (seen_t *)data;
  seen->drawn = true;
  const unsigned char *cells = TXT_GetScreenData();
  seen->cells.assign(cells, cells + TXT_SCREEN_BYTES);
  seen->title = SDL_GetWindowTitle(TXT_SDLWindow);
  seen->surface_w = TXT_ScreenSurface()->w;
  return 1;
}

class EndScreen : public ::testing::Test {
protected:
  void SetUp() override
  {
    // the test's own hold on video keeps the queue across the screen's
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    setenv("TEXTSCREEN_FONT", "normal", 1);
  }
  void TearDown() override
  {
    TXT_SDL_SetEventCallback(nullptr, nullptr);
    unsetenv("TEXTSCREEN_FONT");
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

SDL_Event Key(SDL_Scancode scancode, SDL_Keycode sym)
{
  SDL_Event ev = {};
  ev.type = SDL_KEYDOWN;
  ev.key.state = SDL_PRESSED;
  ev.key.keysym.scancode = scancode;
  ev.key.keysym.sym = sym;
  return ev;
}

SDL_Event Of(Uint32 type)
{
  SDL_Event ev = {};
  ev.type = type;
  return ev;
}

SDL_Event Button(int button)
{
  SDL_Event ev = Of(SDL_MOUSEBUTTONDOWN);
  ev.button.button = (Uint8)button;
  ev.button.state = SDL_PRESSED;
  return ev;
}

SDL_Event Wheel(int y)
{
  SDL_Event ev = Of(SDL_MOUSEWHEEL);
  ev.wheel.y = y;
  return ev;
}

// Events still queued of the kinds the screen reads.
int InputLeft(void)
{
  SDL_PumpEvents();
  return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_KEYDOWN, SDL_MOUSEWHEEL)
         + SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT);
}

TEST_F(EndScreen, ShowsTheWholeScreenInItsOwnWindow)
{
  std::unique_ptr<byte[]> screen(new byte[TXT_SCREEN_BYTES]);
  for (int i = 0; i < TXT_SCREEN_BYTES; i++)
    screen[i] = (byte)(i * 7 + i / 160);
  seen_t seen;
  TXT_SDL_SetEventCallback(Capture, &seen);
  SDL_Event marker = Of(SDL_USEREVENT), key = Key(SDL_SCANCODE_A, SDLK_a);
  SDL_PushEvent(&marker);
  SDL_PushEvent(&key);

  I_EndVorn(screen.get(), TXT_SCREEN_BYTES);

  ASSERT_TRUE(seen.drawn);
  EXPECT_EQ(seen.title, "ReTALV 3.02");
  EXPECT_EQ(seen.surface_w, 640);
  EXPECT_EQ(memcmp(seen.cells.data(), screen.get(), TXT_SCREEN_BYTES), 0);
  EXPECT_EQ(TXT_SDLWindow, nullptr) << "closed after the key";
  EXPECT_EQ(TXT_GetScreenData(), nullptr);
}

TEST_F(EndScreen, AShortScreenShowsBlankCellsAfterItsOwnAndALongOneItsFirst4000Bytes)
{
  const int lengths[] = {0, 1, 3, 159, 160, 161, 1000, 3999, 4000, 4001, 6000};
  for (int length : lengths) {
    // exactly the length, so that a read past it is an error under the sanitizer
    std::unique_ptr<byte[]> screen(new byte[length > 0 ? length : 1]);
    for (int i = 0; i < length; i++)
      screen[i] = (byte)(0x41 + i % 23);
    seen_t seen;
    TXT_SDL_SetEventCallback(Capture, &seen);
    SDL_Event marker = Of(SDL_USEREVENT), key = Key(SDL_SCANCODE_RETURN, SDLK_RETURN);
    SDL_PushEvent(&marker);
    SDL_PushEvent(&key);

    I_EndVorn(length > 0 ? screen.get() : nullptr, length);

    ASSERT_TRUE(seen.drawn) << length;
    for (int i = 0; i < TXT_SCREEN_BYTES; i++)
      ASSERT_EQ(seen.cells[i], i < length ? 0x41 + i % 23 : 0) << length << " byte " << i;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
}

TEST_F(EndScreen, OnlyAKeyWithACodeAClickTheWheelOrACloseEndIt)
{
  struct {
    const char *what;
    std::vector<SDL_Event> before;   // left unheeded
    SDL_Event ending;
  } cases[] = {
    {"letter", {}, Key(SDL_SCANCODE_A, SDLK_a)},
    {"enter", {}, Key(SDL_SCANCODE_RETURN, SDLK_RETURN)},
    {"escape", {}, Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)},
    {"function key", {}, Key(SDL_SCANCODE_F5, SDLK_F5)},
    {"click", {}, Button(SDL_BUTTON_LEFT)},
    {"right click", {}, Button(SDL_BUTTON_RIGHT)},
    {"wheel up", {}, Wheel(1)},
    {"wheel down", {}, Wheel(-1)},
    {"close", {}, Of(SDL_QUIT)},
    {"after keys of no code, motion, releases and the sixteenth button",
     {Key(SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD), Key(SDL_SCANCODE_LGUI, SDLK_LGUI),
      Key(SDL_SCANCODE_NONUSHASH, SDLK_HASH), Of(SDL_MOUSEMOTION), Of(SDL_KEYUP), Button(16),
      Of(SDL_MOUSEBUTTONUP), Of(SDL_WINDOWEVENT)},
     Key(SDL_SCANCODE_SPACE, SDLK_SPACE)},
  };
  std::unique_ptr<byte[]> screen(new byte[TXT_SCREEN_BYTES]());
  for (auto &c : cases) {
    for (SDL_Event &ev : c.before)
      SDL_PushEvent(&ev);
    SDL_PushEvent(&c.ending);
    SDL_Event after = Key(SDL_SCANCODE_B, SDLK_b);
    SDL_PushEvent(&after);

    I_EndVorn(screen.get(), TXT_SCREEN_BYTES);

    // everything up to the ending event was read, nothing after it
    EXPECT_EQ(InputLeft(), 1) << c.what;
    SDL_Event left;
    ASSERT_EQ(SDL_PeepEvents(&left, 1, SDL_GETEVENT, SDL_KEYDOWN, SDL_KEYDOWN), 1) << c.what;
    EXPECT_EQ(left.key.keysym.sym, SDLK_b) << c.what;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
}

// Without a video device the screen cannot open: the exit goes on at once,
// printing nothing and leaving no window behind. A close request queued
// first would end a screen that opened all the same, and the callback
// would see it.
TEST(EndScreenWithoutVideo, TheExitGoesOnWithoutTheScreen)
{
  // An earlier test of the same process may still hold video: let go of
  // every hold here and take them back at the end, so neither side leaks.
  int held = 0;
  for (; SDL_WasInit(SDL_INIT_VIDEO) && held < 64; held++)
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  ASSERT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
  const char *driver = getenv("SDL_VIDEODRIVER");
  std::string saved = driver ? driver : "";
  setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_Event close = Of(SDL_QUIT);
  SDL_PushEvent(&close);
  bool opened = false;
  TXT_SDL_SetEventCallback([](SDL_Event *, void *seen) { *(bool *)seen = true; return 0; }, &opened);
  std::unique_ptr<byte[]> screen(new byte[TXT_SCREEN_BYTES]());

  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  I_EndVorn(screen.get(), TXT_SCREEN_BYTES);
  std::string out = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();

  EXPECT_FALSE(opened);
  EXPECT_EQ(out, "");
  EXPECT_EQ(TXT_SDLWindow, nullptr);
  EXPECT_EQ(TXT_GetScreenData(), nullptr);
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_VIDEO));
  TXT_SDL_SetEventCallback(nullptr, nullptr);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
  if (driver)
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
  for (int i = 0; i < held; i++)
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
}

// The program closed once (SIGTERM is a close request) leaves the level,
// saves its settings and shows the "ENDTALV" screen its data holds; that
// screen has no time limit, and the next close ends the program.
TEST(EndScreenProgram, StaysUpAfterTheGameUntilTheNextClose)
{
  struct { const char *what; double again; bool ends; } cases[] = {
    {"a second close", 2.0, true},
    {"no second close", -1, false},
  };
  for (auto &c : cases) {
    program_run_t run;
    run.dir = MakeTempDir("retalv-end");
    std::string exedir = MakeTempDir("retalv-end-exe");
    run.program = CopyProgram(exedir);
    run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir("retalv-end-home"), "TEXTSCREEN_FONT=small"};
    vornfix::Wad iwad = vornfix::minimal_iwad(vornfix::MODE_COMMERCIAL);
    iwad.add("ENDTALV", vornfix::Bytes(TXT_SCREEN_BYTES, 0x1e));
    iwad.write(run.dir + "/fixture.wad");
    run.args = {"-iwad", run.dir + "/fixture.wad", "-nosound"};
    run.term_after = "ST_Init: Init status bar.";
    run.term_delay = 1.0;
    run.term_again = c.again;
    run.timeout = 8;
    program_result_t r = RunProgram(run);

    EXPECT_TRUE(r.sent_term) << c.what << "\n" << r.output;
    EXPECT_EQ(r.timed_out, !c.ends) << c.what << "\n" << r.output;
    if (c.ends) {
      EXPECT_TRUE(r.sent_term_again) << c.what;
      EXPECT_EQ(r.status, 0) << c.what << "\n" << r.output;
    }
    // the settings were saved before the screen came up
    EXPECT_EQ(access((exedir + "/retalv.cfg").c_str(), F_OK), 0) << c.what;
  }
}

}  // namespace
