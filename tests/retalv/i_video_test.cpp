// ReTALV's video layer: keys translated by their symbol, keypad keys and
// symbols past 255 dropped, Alt+Return a plain Return; and under the dummy
// driver a 320x200 screen in a window that always covers the desktop.
#include <gtest/gtest.h>
#include <string.h>
#include <string>
#include <vector>

#include <unistd.h>

#include <SDL.h>

#include <d_event.h>
#include "vornfix.h"
#include <vornkeys.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <i_video.h>
#include <m_argv.h>
#include <v_video.h>
#include <w_wad.h>

namespace {

// Shared by Record, which adds a copy of each event handed to it, and RetalvInput, which empties
// it before every test and every poll. A test therefore sees the events of its latest poll and no
// older ones.
std::vector<event_t> posted;

void Record(event_t *ev)
{
  posted.push_back(*ev);
}

SDL_Keysym Sym(SDL_Keycode sym, Uint16 mod = KMOD_NONE)
{
  SDL_Keysym key = {};
  key.sym = sym;
  // The scancode is looked up from the symbol in SDL's current key map, so the tests choose keys
  // by symbol alone.
  key.scancode = SDL_GetScancodeFromKey(sym);
  key.mod = mod;
  return key;
}

TEST(RetalvKeys, SymbolsTranslateByTheTable)
{
  // Left and right modifiers share a code, as both Ctrl keys give 157. Codes above 255 are still
  // expected here, such as 309 for keypad 5: translation hands them on, and it is the polling that
  // drops them.
  struct { SDL_Keycode sym; int code; } cases[] = {
    {SDLK_BACKSPACE, 127}, {SDLK_TAB, 9}, {SDLK_RETURN, 13}, {SDLK_ESCAPE, 27},
    {SDLK_MINUS, 45}, {SDLK_EQUALS, 61}, {SDLK_DELETE, 200}, {SDLK_CAPSLOCK, 186},
    {SDLK_F1, 187}, {SDLK_F5, 191}, {SDLK_F10, 196}, {SDLK_F11, 215}, {SDLK_F12, 216},
    {SDLK_PRINTSCREEN, 254}, {SDLK_PAUSE, 255}, {SDLK_INSERT, 210}, {SDLK_HOME, 199},
    {SDLK_PAGEUP, 201}, {SDLK_END, 207}, {SDLK_PAGEDOWN, 209},
    {SDLK_RIGHT, 174}, {SDLK_LEFT, 172}, {SDLK_DOWN, 175}, {SDLK_UP, 173},
    {SDLK_KP_DIVIDE, 303}, {SDLK_KP_MULTIPLY, 298}, {SDLK_KP_MINUS, 301}, {SDLK_KP_PLUS, 299},
    {SDLK_KP_ENTER, 269}, {SDLK_KP_1, 305}, {SDLK_KP_5, 309}, {SDLK_KP_9, 313},
    {SDLK_KP_0, 304}, {SDLK_KP_PERIOD, 302},
    {SDLK_LCTRL, 157}, {SDLK_RCTRL, 157}, {SDLK_LSHIFT, 182}, {SDLK_RSHIFT, 182},
    {SDLK_LALT, 184}, {SDLK_RALT, 184}, {SDLK_LGUI, 184}, {SDLK_RGUI, 184},
    // every other symbol is its own code
    {SDLK_a, 'a'}, {SDLK_z, 'z'}, {SDLK_0, '0'}, {SDLK_SPACE, ' '}, {SDLK_SLASH, '/'},
    {SDLK_SCROLLLOCK, (int)SDLK_SCROLLLOCK}, {SDLK_NUMLOCKCLEAR, (int)SDLK_NUMLOCKCLEAR},
    {SDLK_F13, (int)SDLK_F13},
  };
  for (auto &c : cases) {
    SDL_Keysym key = Sym(c.sym);
    EXPECT_EQ(I_TranslateKey(&key), c.code) << "symbol " << c.sym;
  }
}

// Feeds made-up key events through SDL's real queue and collects what I_StartTic posts, by way of
// the I_PostEvent hook. No window is opened, so the focus and visibility flags are set by hand.
class RetalvInput : public testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    // Starting SDL may queue events of its own. They are thrown away so that the first poll meets
    // only what the test pushed.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    posted.clear();
    I_PostEvent = Record;
    window_focused = true;
    screenvisible = true;
    paused = 0;
  }
  void TearDown() override { I_PostEvent = D_PostEvent; }

  static void Key(Uint32 type, SDL_Keycode sym, Uint16 mod = KMOD_NONE)
  {
    // SDL copies the event into its queue, so this local may go out of scope before the poll.
    SDL_Event e = {};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym = Sym(sym, mod);
    SDL_PushEvent(&e);
  }
  // data1 of each key event of one poll, negated for a key-up
  static std::vector<int> Poll()
  {
    // Clearing first ties the result to this one poll. A press and release of w come back as {119,
    // -119}; events of other types are passed over.
    posted.clear();
    I_StartTic();
    std::vector<int> keys;
    for (const event_t &e : posted)
      if (e.type == ev_keydown || e.type == ev_keyup)
        keys.push_back(e.type == ev_keydown ? e.data1 : -e.data1);
    return keys;
  }
};

TEST_F(RetalvInput, OnlyCodesFromOneTo255AreKeyEvents)
{
  // 254 passes at the upper end, while keypad Enter translates to 269 and is dropped. SDLK_UNKNOWN
  // is 0 and falls below the lower end.
  struct { SDL_Keycode sym; std::vector<int> want; } cases[] = {
    {SDLK_w, {'w', -'w'}},
    {SDLK_DELETE, {200, -200}},
    {SDLK_PRINTSCREEN, {254, -254}},
    {SDLK_LGUI, {184, -184}},
    {SDLK_KP_5, {}}, {SDLK_KP_4, {}}, {SDLK_KP_6, {}}, {SDLK_KP_8, {}}, {SDLK_KP_2, {}},
    {SDLK_KP_ENTER, {}}, {SDLK_SCROLLLOCK, {}}, {SDLK_F13, {}}, {SDLK_UNKNOWN, {}},
  };
  for (auto &c : cases) {
    // Press and release wait in the queue together, so the poll must keep their order, and a
    // dropped press must not leave a lone release behind.
    Key(SDL_KEYDOWN, c.sym);
    Key(SDL_KEYUP, c.sym);
    EXPECT_EQ(Poll(), c.want) << "symbol " << c.sym;
  }
}

TEST_F(RetalvInput, AltReturnIsAPlainReturn)
{
  for (Uint16 alt : {KMOD_LALT, KMOD_RALT}) {
    // Compared with its earlier value rather than a fixed one, so the check holds whichever mode
    // the program was in.
    boolean was = fullscreen;
    Key(SDL_KEYDOWN, SDLK_RETURN, alt);
    Key(SDL_KEYUP, SDLK_RETURN, alt);
    EXPECT_EQ(Poll(), (std::vector<int>{13, -13})) << alt;
    EXPECT_EQ(fullscreen, was);
  }
}

// A writable array, because argv entries are plain char pointers and a string literal may not be
// bound to one.
char arg0[] = "retalv";

void OpenPaletteWad()
{
  vornfix::Wad wad;
  wad.add("PLAYPAL", vornfix::make_playpal());
  // The process id keeps test programs that run side by side from writing the same file.
  std::string path = testing::TempDir() + "retalv_playpal." + std::to_string(getpid()) + ".wad";
  wad.write(path);
  // Initialised on the first call only. Later calls in this process form the same path, so the
  // kept name stays right, and the static storage keeps the pointers in files valid after the
  // return.
  static std::string name = path;
  static char *files[] = {name.data(), NULL};
  W_InitMultipleFiles(files);
  unlink(path.c_str());   // the directory keeps the file open
}

// Gives each test a WAD holding just a palette and fixed video settings. It does not set the
// graphics mode: each test calls I_InitGraphicsMode itself, after choosing its settings and
// arguments.
class RetalvVideo : public testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    OpenPaletteWad();
    hires = 0;
    fullscreen = false;
    page_flip = 1;
    use_vsync = 1;
    noblit = 0;
    devparm = 0;
    Args({});
  }
  // The arguments go back to none, so those of the last case do not reach a later test.
  void TearDown() override
  {
    devparm = 0;
    myargv = NULL;
    myargc = 0;
  }
  // Replaces the program's arguments. The vector is static because myargv points into it after the
  // return, and data() is taken last because push_back may move the storage. The closing NULL is
  // not counted: {"-aspect"} makes three entries and myargc 2.
  static void Args(std::vector<const char *> extra)
  {
    static std::vector<char *> argv;
    argv.clear();
    argv.push_back(arg0);
    for (const char *a : extra)
      argv.push_back(const_cast<char *>(a));
    argv.push_back(NULL);
    myargc = (int)argv.size() - 1;
    myargv = argv.data();
  }
};

TEST_F(RetalvVideo, ScreenIs320x200InADesktopWindowWhateverTheSettings)
{
  // The logical height is 240 when either the setting or -aspect asks for the correction, and 200
  // otherwise. The scale must alter neither the window nor the logical size.
  struct { int scale, aspect; std::vector<const char *> args; int logical_h; } cases[] = {
    {1, 0, {}, 200},
    {4, 0, {}, 200},
    {2, 1, {}, 240},
    {3, 0, {"-aspect"}, 240},
    {1, 0, {"-hires", "-fullscreen"}, 200},   // neither option exists here
  };
  SDL_DisplayMode desk;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desk), 0) << SDL_GetError();
  for (auto &c : cases) {
    Args(c.args);
    video_scale = c.scale;
    correct_aspect_ratio = c.aspect;
    // Cleared in every round, so that finding it true afterwards shows that setting the mode
    // turned it on.
    fullscreen = false;
    I_InitGraphicsMode();
    // Fetched again after each mode set, since a pointer from the round before need not be valid
    // any more.
    SDL_Window *w = I_GetWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    EXPECT_FALSE(SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE);
    EXPECT_TRUE(fullscreen);
    EXPECT_STREQ(SDL_GetWindowTitle(w), "ReTALV 3.02");
    int ww, wh;
    SDL_GetWindowSize(w, &ww, &wh);
    EXPECT_EQ(ww, desk.w) << c.scale;
    EXPECT_EQ(wh, desk.h) << c.scale;
    int lw, lh;
    SDL_RenderGetLogicalSize(SDL_GetRenderer(w), &lw, &lh);
    EXPECT_EQ(lw, 320);
    EXPECT_EQ(lh, c.logical_h) << c.scale << " " << c.aspect;
    int mw, mh;
    SDL_GetWindowMinimumSize(w, &mw, &mh);
    EXPECT_EQ(mw, 320);
    EXPECT_EQ(mh, c.logical_h);
    EXPECT_EQ(V_ScreenWidth(), 320);
    EXPECT_EQ(V_ScreenHeight(), 200);
    EXPECT_EQ(hires, 0);
  }
  EXPECT_EQ(correct_aspect_ratio, 0);   // -aspect holds for its call only

  // The toggle has nothing to leave.
  I_ToggleFullScreen();
  EXPECT_TRUE(fullscreen);
  EXPECT_TRUE(SDL_GetWindowFlags(I_GetWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

// The clock FakeTime reports. The test only ever moves it forward, so each frame's length is
// exactly the amount added.
int fake_tic;

int FakeTime(void)
{
  return fake_tic;
}

TEST_F(RetalvVideo, DeveloperDotsCountTheTicsOfAFrame)
{
  // I_GetTime is a global hook. The loop below has only non-fatal checks, so the line that puts it
  // back is reached even when one fails.
  int (*saved)(void) = I_GetTime;
  I_GetTime = FakeTime;
  I_InitGraphicsMode();
  devparm = 1;
  I_FinishUpdate();   // sets the clock the next frame counts from
  // The dots stop at 20 however long the frame was, so 25 tics give 20. Five tics give 255 at
  // columns 0, 2, 4, 6 and 8, and 0 at the even columns from 10 to 38.
  struct { int advance, dots; } cases[] = {{25, 20}, {5, 5}, {0, 0}, {1, 1}};
  for (auto &c : cases) {
    // 7 is neither a lit dot (255) nor an unlit one (0), so any byte still 7 was left alone.
    // Refilling also wipes the dots of the frame before.
    memset(screens[0], 7, 320 * 200);
    fake_tic += c.advance;
    I_FinishUpdate();
    const byte *row = screens[0] + 199 * 320;
    for (int x = 0; x < 40; x += 2)
      EXPECT_EQ(row[x], x < 2 * c.dots ? 255 : 0) << x << " after " << c.advance;
    EXPECT_EQ(row[1], 7);     // odd bytes are the game's
    EXPECT_EQ(row[40], 7);    // and so is the row past the dots
    EXPECT_EQ(screens[0][198 * 320], 7);
  }
  I_GetTime = saved;
}

}  // namespace
