// The video layer: key translation, SDL events to game events, the mouse
// button mask, focus, quitting, the joystick, the autorun lock light; and
// under the dummy driver the window sizes, the presented frame through the
// palette and gamma, screen reads, the frame-rate dots and the mouse grab.
#include <gtest/gtest.h>
#include <stdio.h>
#include <stdlib.h>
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
#include <m_misc.h>
#include <r_main.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

// Found by argument lookup, so they live beside event_t.
static bool operator==(const event_t &a, const event_t &b)
{
  // Lets whole vectors of events be compared, so a test checks order, count and all four fields at
  // once.
  return a.type == b.type && a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3;
}

static std::ostream &operator<<(std::ostream &os, const event_t &e)
{
  return os << "{" << e.type << ", " << e.data1 << ", " << e.data2 << ", " << e.data3 << "}";
}

namespace {

std::vector<event_t> posted;

void Record(event_t *ev)
{
  // Stores a copy, so the event behind the pointer may be reused once this returns.
  posted.push_back(*ev);
}

class VideoInput : public testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    // Starting SDL can queue events of its own; they are dropped here so that the first poll sees
    // just what the test pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    posted.clear();
    // Diverts game events from the real queue into posted; TearDown puts D_PostEvent back.
    I_PostEvent = Record;
    use_mouse = 1;
    window_focused = true;
    screenvisible = true;
    paused = 0;
  }
  void TearDown() override
  {
    I_PostEvent = D_PostEvent;
    joystickpresent = 0;
    // The device must be closed while the pointer is still at hand, and the pointer cleared
    // afterwards, because the joystick test expects to start from a null joystick_device.
    if (joystick_device)
      SDL_JoystickClose(joystick_device);
    joystick_device = NULL;
    use_joystick = 0;
  }

  static void Key(Uint32 type, SDL_Scancode sc, Uint16 mod = KMOD_NONE)
  {
    SDL_Event e = {};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
    // SDL copies the event into its queue, so a local variable is enough. Nothing reaches the game
    // until the next I_StartTic.
    SDL_PushEvent(&e);
  }
  static void Button(Uint32 type, Uint8 button)
  {
    SDL_Event e = {};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  static void Motion(int dx, int dy)
  {
    SDL_Event e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = dx;
    e.motion.yrel = dy;
    SDL_PushEvent(&e);
  }

  // Game events of one poll, without SDL's own housekeeping events.
  std::vector<event_t> Poll()
  {
    // Clearing first makes the result belong to this poll alone; events from an earlier poll would
    // otherwise be compared again.
    posted.clear();
    I_StartTic();
    return posted;
  }
};

TEST(VideoKeys, ScancodesTranslateToGameKeys)
{
  // Several scancodes may share one game key: left and right modifiers are not told apart, and the
  // keypad digits give the codes of the navigation keys, so KP_7 and HOME are both 199. A result
  // of 0 means that the key has no game code.
  struct { SDL_Scancode sc; int key; } cases[] = {
    {SDL_SCANCODE_A, 'a'}, {SDL_SCANCODE_Z, 'z'},
    {SDL_SCANCODE_1, '1'}, {SDL_SCANCODE_9, '9'}, {SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_RETURN, KEYD_ENTER}, {SDL_SCANCODE_ESCAPE, KEYD_ESCAPE},
    {SDL_SCANCODE_BACKSPACE, KEYD_BACKSPACE}, {SDL_SCANCODE_TAB, KEYD_TAB},
    {SDL_SCANCODE_SPACE, ' '}, {SDL_SCANCODE_MINUS, '-'}, {SDL_SCANCODE_EQUALS, '='},
    {SDL_SCANCODE_LEFTBRACKET, '['}, {SDL_SCANCODE_BACKSLASH, '\\'},
    {SDL_SCANCODE_SEMICOLON, ';'}, {SDL_SCANCODE_APOSTROPHE, '\''},
    {SDL_SCANCODE_GRAVE, '`'}, {SDL_SCANCODE_COMMA, ','}, {SDL_SCANCODE_PERIOD, '.'},
    {SDL_SCANCODE_SLASH, '/'},
    {SDL_SCANCODE_CAPSLOCK, 186}, {SDL_SCANCODE_F1, 187}, {SDL_SCANCODE_F10, 196},
    {SDL_SCANCODE_F11, 215}, {SDL_SCANCODE_F12, 216},
    {SDL_SCANCODE_PRINTSCREEN, 217}, {SDL_SCANCODE_SCROLLLOCK, 198}, {SDL_SCANCODE_PAUSE, 255},
    {SDL_SCANCODE_INSERT, 210}, {SDL_SCANCODE_HOME, 199}, {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_DELETE, 211}, {SDL_SCANCODE_END, 207}, {SDL_SCANCODE_PAGEDOWN, 209},
    {SDL_SCANCODE_LEFT, 172}, {SDL_SCANCODE_UP, 173}, {SDL_SCANCODE_RIGHT, 174},
    {SDL_SCANCODE_DOWN, 175}, {SDL_SCANCODE_NUMLOCKCLEAR, 197},
    {SDL_SCANCODE_KP_DIVIDE, '/'}, {SDL_SCANCODE_KP_MULTIPLY, '*'},
    {SDL_SCANCODE_KP_MINUS, '-'}, {SDL_SCANCODE_KP_PLUS, '+'}, {SDL_SCANCODE_KP_ENTER, 13},
    {SDL_SCANCODE_KP_EQUALS, '='},
    {SDL_SCANCODE_KP_1, 207}, {SDL_SCANCODE_KP_2, 175}, {SDL_SCANCODE_KP_3, 209},
    {SDL_SCANCODE_KP_4, 172}, {SDL_SCANCODE_KP_5, 204}, {SDL_SCANCODE_KP_6, 174},
    {SDL_SCANCODE_KP_7, 199}, {SDL_SCANCODE_KP_8, 173}, {SDL_SCANCODE_KP_9, 201},
    {SDL_SCANCODE_KP_0, 210},
    {SDL_SCANCODE_LCTRL, 157}, {SDL_SCANCODE_RCTRL, 157},
    {SDL_SCANCODE_LSHIFT, 182}, {SDL_SCANCODE_RSHIFT, 182},
    {SDL_SCANCODE_LALT, 184}, {SDL_SCANCODE_RALT, 184},
    // keys the game has no code for
    {SDL_SCANCODE_UNKNOWN, 0}, {SDL_SCANCODE_NONUSHASH, 0}, {SDL_SCANCODE_KP_PERIOD, 0},
    {SDL_SCANCODE_APPLICATION, 0}, {SDL_SCANCODE_F13, 0}, {SDL_SCANCODE_LGUI, 0},
    {SDL_SCANCODE_AUDIONEXT, 0}, {(SDL_Scancode)(SDL_NUM_SCANCODES - 1), 0},
  };
  for (auto &c : cases)
  {
    SDL_Keysym key = {};
    key.scancode = c.sc;
    EXPECT_EQ(I_TranslateKey(&key), c.key) << "scancode " << c.sc;
  }

  // Since several scancodes share a code, the round trip is checked starting from the game code;
  // the opposite direction could not give back every scancode.
  for (int k : {0, 13, 157, 255})
    EXPECT_EQ(I_ScanCode2VornCode(I_VornCode2ScanCode(k)), k);
}

TEST_F(VideoInput, KeysBecomeKeyEvents)
{
  // All four SDL events wait in the queue and are handled by one poll, so the expected list also
  // fixes their order.
  Key(SDL_KEYDOWN, SDL_SCANCODE_W);
  Key(SDL_KEYUP, SDL_SCANCODE_W);
  Key(SDL_KEYDOWN, SDL_SCANCODE_LGUI);    // no game code: dropped
  Key(SDL_KEYDOWN, SDL_SCANCODE_RSHIFT);
  std::vector<event_t> want = {
    {ev_keydown, 'w', 0, 0}, {ev_keyup, 'w', 0, 0}, {ev_keydown, KEYD_RSHIFT, 0, 0},
  };
  EXPECT_EQ(Poll(), want);
}

TEST_F(VideoInput, AltReturnNeverReachesTheGame)
{
  // Neither the press nor the release may come through: a lone release would still be a key event
  // for the game.
  for (Uint16 alt : {KMOD_LALT, KMOD_RALT}) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, alt);
    Key(SDL_KEYUP, SDL_SCANCODE_RETURN, alt);
    EXPECT_TRUE(Poll().empty());
  }
  // Ctrl+Return is an ordinary Return.
  Key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, KMOD_LCTRL);
  std::vector<event_t> want = {{ev_keydown, KEYD_ENTER, 0, 0}};
  EXPECT_EQ(Poll(), want);
}

TEST_F(VideoInput, MouseButtonsKeepAMaskAndMotionIsSummed)
{
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  // Left is bit 1, right bit 2 and middle bit 4. A button change sends a key event carrying the
  // mask after the change, and the poll ends with one ev_mouse carrying the mask and the summed
  // motion.
  std::vector<event_t> want = {{ev_keydown, 1, 0, 0}, {ev_mouse, 1, 0, 0}};
  EXPECT_EQ(Poll(), want);

  // Held left, then right and middle join; motion is summed, y upwards.
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  Motion(3, 4);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
  Motion(-1, 6);
  // Left is still held from the previous poll, so right gives 1 + 2 = 3 and middle gives 3 + 4 =
  // 7. The motion adds up to x = 3 - 1 = 2 and y = -(4 + 6) = -10, although a button press came
  // between the two moves.
  want = {{ev_keydown, 3, 0, 0}, {ev_keydown, 7, 0, 0}, {ev_mouse, 7, 2, -10}};
  EXPECT_EQ(Poll(), want);

  // Any other button counts as the right one.
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1);
  // Releasing left takes 7 to 6. The X1 release then clears the right button's bit and leaves 4,
  // the middle button.
  want = {{ev_keyup, 6, 0, 0}, {ev_keyup, 4, 0, 0}, {ev_mouse, 4, 0, 0}};
  EXPECT_EQ(Poll(), want);

  // The mask outlives a poll, so the last held button is released here as well; a later test would
  // otherwise start with it still down.
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE);
  want = {{ev_keyup, 0, 0, 0}, {ev_mouse, 0, 0, 0}};
  EXPECT_EQ(Poll(), want);

  // A poll without mouse events sends no mouse event.
  EXPECT_TRUE(Poll().empty());
}

TEST_F(VideoInput, MouseIsIgnoredWhenOffOrUnfocused)
{
  use_mouse = 0;
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  Motion(5, 5);
  EXPECT_TRUE(Poll().empty());

  use_mouse = 1;
  // Losing focus silences the mouse even with use_mouse on, while the key pushed last must still
  // come through.
  window_focused = false;
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  Motion(5, 5);
  Key(SDL_KEYDOWN, SDL_SCANCODE_E);        // keys still count
  std::vector<event_t> want = {{ev_keydown, 'e', 0, 0}};
  EXPECT_EQ(Poll(), want);
}

TEST_F(VideoInput, IdlePollsGiveTimeBack)
{
  struct { const char *name; boolean focused, visible; int paused; } cases[] = {
    {"unfocused", false, true, 0},
    {"minimised", false, false, 0},
    {"paused", true, true, 1},
    {"demo paused on the title", true, true, 2},
  };
  for (auto &c : cases) {
    window_focused = c.focused;
    screenvisible = c.visible;
    paused = c.paused;
    Uint64 t0 = SDL_GetPerformanceCounter();
    I_StartTic();
    // Only a lower bound is checked, because a busy machine can make a poll take longer but not
    // shorter. It sits a little under one millisecond to leave room for the measurement.
    double ms = (SDL_GetPerformanceCounter() - t0) * 1000.0 / SDL_GetPerformanceFrequency();
    EXPECT_GE(ms, 0.9) << c.name;
  }
}

TEST_F(VideoInput, QuitRequestEndsTheProgramNormally)
{
  // The child leaves with 3 if I_StartTic returns, so a quit that was ignored can't be mistaken
  // for the expected status 0.
  EXPECT_EXIT({
    SDL_Event e = {};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    I_StartTic();
    exit(3);   // not reached when the quit is honoured
  }, testing::ExitedWithCode(0), "");
}

TEST_F(VideoInput, JoystickNeedsTwoAxesAndFourButtons)
{
  // SDL drops joystick input while a window without focus exists, as the
  // window of an earlier test in this process may be
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  // The numbers after the type are axes, buttons and hats, so this device falls short by one axis
  // and the next one has just enough.
  int small = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 1, 4, 0);
  int good = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
  ASSERT_GE(small, 0) << SDL_GetError();
  ASSERT_GE(good, 0) << SDL_GetError();

  EXPECT_EQ(I_SetJoystickDevice(-1), 0);
  // Valid indices end at SDL_NumJoysticks() - 1, so this is the first one past the end.
  EXPECT_EQ(I_SetJoystickDevice(SDL_NumJoysticks()), 0);
  EXPECT_EQ(I_SetJoystickDevice(small), 0);
  // A refused device must not stay behind in joystick_device. This is checked before the good one
  // is opened, as that sets the pointer.
  EXPECT_EQ(joystick_device, nullptr);
  ASSERT_EQ(I_SetJoystickDevice(good), 1);
  joystickpresent = 1;

  // Axis beyond the dead zone gives a direction; buttons 0..3 are bits.
  joystickSens_x = 1000;
  joystickSens_y = 1000;
  // The dead zone includes its limit: 1000 still gives 0, while 1001 gives a direction. Axis
  // values shrink to -1, 0 or 1, and y keeps its sign. Buttons 1 and 3 make 0xA, which arrives as
  // 10.
  struct { int x, y; int buttons; event_t want; } cases[] = {
    {0, 0, 0, {ev_joystick, 0, 0, 0}},
    {-1001, 1001, 0x1, {ev_joystick, 1, -1, 1}},
    {-1000, 1000, 0xA, {ev_joystick, 10, 0, 0}},
    {32767, -32768, 0xF, {ev_joystick, 15, 1, -1}},
  };
  for (auto &c : cases) {
    // Values set on a virtual device take effect at SDL's next joystick update. The test calls
    // none itself, so I_JoystickEvents has to bring the state up to date before reading it.
    SDL_JoystickSetVirtualAxis(joystick_device, 0, c.x);
    SDL_JoystickSetVirtualAxis(joystick_device, 1, c.y);
    for (int b = 0; b < 4; b++)
      SDL_JoystickSetVirtualButton(joystick_device, b, (c.buttons >> b) & 1);
    use_joystick = 1;
    posted.clear();
    I_JoystickEvents();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], c.want) << c.x << "," << c.y;

    // The axes and buttons keep their values here, so silence can come only from the switch and
    // not from a joystick at rest.
    use_joystick = 0;   // switched off: no events
    posted.clear();
    I_JoystickEvents();
    EXPECT_TRUE(posted.empty());
  }
}

TEST_F(VideoInput, AutorunShowsOnItsLockLight)
{
  // KMOD_MODE stands in for scroll lock. Masking with these three bits leaves the shift state out
  // of the comparison.
  const int locks = KMOD_CAPS | KMOD_NUM | KMOD_MODE;
  struct { int autorun, key, want; } cases[] = {
    {1, KEYD_CAPSLOCK, KMOD_CAPS},
    {1, KEYD_NUMLOCK, KMOD_NUM},
    {1, KEYD_SCROLLLOCK, KMOD_MODE},
    {1, 'r', 0},
    {0, KEYD_CAPSLOCK, 0},
  };
  int saved_autorun = autorun, saved_key = key_autorun;
  for (auto &c : cases) {
    // Starting with two lock bits set shows that the call clears the lights that don't belong to
    // autorun, as well as setting the one that does. saved_keymod must hold this earlier state
    // unchanged.
    SDL_SetModState((SDL_Keymod)(KMOD_CAPS | KMOD_NUM | KMOD_LSHIFT));
    autorun = c.autorun;
    key_autorun = c.key;
    I_InitKeyboard();
    EXPECT_EQ(SDL_GetModState() & locks, c.want) << c.autorun << " " << c.key;
    EXPECT_EQ(saved_keymod, KMOD_CAPS | KMOD_NUM | KMOD_LSHIFT);
  }
  autorun = saved_autorun;
  key_autorun = saved_key;
}

// A WAD holding the test palette.
void OpenPaletteWad()
{
  vornfix::Wad wad;
  wad.add("PLAYPAL", vornfix::make_playpal());
  // The process id keeps test programs that run at the same time from overwriting each other's
  // file.
  std::string path = testing::TempDir() + "video_playpal." + std::to_string(getpid()) + ".wad";
  wad.write(path);
  // The file list and the name it points to are static, so they stay valid after this function
  // returns. The name is set on the first call only, which suffices because the path is the same
  // throughout one process.
  static std::string name = path;
  static char *files[] = {name.data(), NULL};
  W_InitMultipleFiles(files);
  unlink(path.c_str());   // the directory keeps the file open
}

char arg0[] = "winqel64";
// Kept at namespace scope because myargv goes on pointing here after SetUp has returned.
char *noargs[] = {arg0, NULL};

class VideoMode : public testing::Test {
protected:
  // This fixture has no TearDown, so an open window and the changed globals carry over to the next
  // test. Settings that a test alters are therefore put back here, before the mode is opened
  // again.
  void SetUp() override
  {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    myargc = 1;
    myargv = noargs;
    OpenPaletteWad();
    hires = 0;
    video_scale = 1;
    correct_aspect_ratio = 1;
    page_flip = 1;
    use_vsync = 1;
    usegamma = 0;
    devparm = 0;
    noblit = 0;
    grabmouse = 1;
    window_focused = true;
    fullscreen = false;
    menuactive = 0;
    paused = 0;
    demoplayback = 0;
    gamestate = GS_DEMOSCREEN;
    I_PostEvent = Record;
  }
  static void Fill(byte colour)
  {
    // One byte per pixel, sized for the current resolution. The mode must be open first, so that
    // screens[0] exists and has that size.
    memset(screens[0], colour, V_ScreenWidth() * V_ScreenHeight());
  }

  // The presented colour at the window's centre, as 0xRRGGBB.
  static Uint32 Shown()
  {
    // Reads back from the renderer and not from screens[0], so the value has been through the
    // palette and gamma. The test of a closed mode also calls this, and so relies on the window
    // and its renderer outliving I_ShutdownGraphics.
    SDL_Renderer *r = SDL_GetRenderer(I_GetWindow());
    int w, h;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Rect at = {w / 2, h / 2, 1, 1};
    Uint32 px = 0;
    EXPECT_EQ(SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, &px, 4), 0) << SDL_GetError();
    // Drops the alpha byte, so the result compares directly with Grey.
    return px & 0xFFFFFF;
  }

  static Uint32 Grey(int v)
  {
    // Serves as the expected colour for a palette index because palette 0 of the test WAD is a
    // grey ramp: index 77 shows as 0x4D4D4D.
    return (Uint32)v << 16 | v << 8 | v;
  }
};

TEST_F(VideoMode, WindowSizeFollowsResolutionScaleAndAspect)
{
  // Aspect correction stretches the height by 6/5. Low resolution gives 320 * 2 = 640 by 200 * 2 =
  // 400, or 480 corrected, whatever the scale. High resolution at scale 2 gives 1280 by 400 * 2 *
  // 6 / 5 = 960. The buffer size depends on hires alone.
  struct { int hires, scale, aspect, w, h, physw, physh; } cases[] = {
    {0, 1, 1,  640,  480, 320, 200},   // low resolution is always shown twice
    {0, 4, 1,  640,  480, 320, 200},
    {0, 3, 0,  640,  400, 320, 200},
    {1, 1, 1,  640,  480, 640, 400},   // high resolution honours the scale
    {1, 2, 1, 1280,  960, 640, 400},
    {1, 3, 0, 1920, 1200, 640, 400},
  };
  for (auto &c : cases) {
    hires = c.hires;
    video_scale = c.scale;
    correct_aspect_ratio = c.aspect;
    // Called again and again without closing the mode in between, so it must also be able to
    // replace a window and buffers that are already there.
    I_InitGraphicsMode();
    int w, h;
    SDL_GetWindowSize(I_GetWindow(), &w, &h);
    EXPECT_EQ(w, c.w) << c.hires << " " << c.scale << " " << c.aspect;
    EXPECT_EQ(h, c.h) << c.hires << " " << c.scale << " " << c.aspect;
    EXPECT_EQ(V_ScreenWidth(), c.physw);
    EXPECT_EQ(V_ScreenHeight(), c.physh);
    ASSERT_NE(screens[0], nullptr);
    ASSERT_NE(screens[1], nullptr);
    EXPECT_TRUE(in_graphics_mode);
    // The whole screen is writable and starts black.
    EXPECT_EQ(screens[0][c.physw * c.physh - 1], 0);
  }
}

TEST_F(VideoMode, CommandLineAspectAppliesToOneCallOnly)
{
  correct_aspect_ratio = 0;
  char aspect[] = "-aspect";
  char *args[] = {arg0, aspect, NULL};
  myargc = 2;
  myargv = args;
  I_InitGraphicsMode();
  int w, h;
  SDL_GetWindowSize(I_GetWindow(), &w, &h);
  // With the setting off the height would be 400, so 480 comes from the switch. The setting itself
  // must stay 0, or the switch would leak into the saved configuration and later calls.
  EXPECT_EQ(h, 480);
  EXPECT_EQ(correct_aspect_ratio, 0);
}

TEST_F(VideoMode, FrameIsShownThroughThePaletteAndGamma)
{
  I_InitGraphicsMode();
  const byte *playpal = (const byte *)W_CacheLumpName("PLAYPAL", PU_CACHE);

  struct { int gamma, palette, colour; } cases[] = {
    {0, 0, 100}, {0, 0, 255}, {3, 0, 100}, {4, 0, 10}, {0, 1, 50}, {2, 13, 80},
  };
  for (auto &c : cases) {
    usegamma = c.gamma;
    // A palette is 256 colours of 3 bytes, hence the step of 768. The gamma is set before this
    // call and before the frame is presented, so both see the new value.
    I_SetPalette(playpal + 768 * c.palette);
    Fill(c.colour);
    I_FinishUpdate();
    // Builds 0xRRGGBB by shifting red in first and blue last, each component passing through the
    // gamma table on its own.
    Uint32 want = 0;
    for (int comp = 0; comp < 3; comp++)
      want = want << 8 | gammatable[c.gamma][vornfix::palette_rgb(c.palette, c.colour, comp)];
    EXPECT_EQ(Shown(), want) << "gamma " << c.gamma << " palette " << c.palette;
  }

  // In high resolution the same.
  hires = 1;
  usegamma = 0;
  // The last case left palette 13 in use, and no I_SetPalette follows here. The grey result
  // therefore requires opening the mode to load palette 0 again.
  I_InitGraphicsMode();
  Fill(77);
  I_FinishUpdate();
  EXPECT_EQ(Shown(), Grey(77));
}

TEST_F(VideoMode, NoblitAndClosedModePresentNothing)
{
  I_InitGraphicsMode();
  Fill(40);
  I_FinishUpdate();
  // Colour 90 is drawn but must not be presented, so the window keeps showing 40 from the frame
  // before.
  noblit = 1;
  Fill(90);
  I_FinishUpdate();
  EXPECT_EQ(Shown(), Grey(40));
  // With blitting allowed again, the closed mode alone has to keep the next I_FinishUpdate from
  // presenting.
  noblit = 0;
  I_ShutdownGraphics();
  I_FinishUpdate();
  EXPECT_EQ(Shown(), Grey(40));
  I_SetPalette((const byte *)W_CacheLumpName("PLAYPAL", PU_CACHE));   // ignored, no crash
}

TEST_F(VideoMode, ReadScreenCopiesExactlyOneScreen)
{
  for (int hi : {0, 1}) {
    hires = hi;
    I_InitGraphicsMode();
    // 640 * 400 and 320 * 200 bytes.
    size_t size = hi ? 256000 : 64000;
    // The step of 13 runs through all 256 byte values before repeating, so a copy that is shifted
    // or has rows out of place shows up in the comparison.
    for (size_t i = 0; i < size; i++)
      screens[0][i] = (byte)(i * 13 + 1);
    // The 16 extra bytes act as a guard: they must still hold 0xAB afterwards, which proves that
    // the copy stopped at the end of the screen.
    std::vector<byte> dst(size + 16, 0xAB);
    I_ReadScreen(dst.data());
    EXPECT_EQ(memcmp(dst.data(), screens[0], size), 0) << hi;
    for (size_t i = size; i < dst.size(); i++)
      ASSERT_EQ(dst[i], 0xAB) << hi << " byte " << i;
  }
}

int fake_tic;
int FakeTime(void)
{
  return fake_tic;
}

TEST_F(VideoMode, DevparmShowsFrameTimeDots)
{
  int (*saved)(void) = I_GetTime;
  // A clock moved by hand makes the tics between two frames exact, whatever the real frame time.
  I_GetTime = FakeTime;
  devparm = 1;

  for (int hi : {0, 1}) {
    hires = hi;
    I_InitGraphicsMode();
    int s = hi + 1, w = V_ScreenWidth();
    // The number of lit dots is the tics since the previous frame, capped at 20, so an advance of
    // 30 lights 20.
    struct { int advance, dots; } cases[] = {{5, 5}, {30, 20}, {0, 0}, {1, 1}};
    for (auto &c : cases) {
      Fill(7);
      // The tic is carried on from case to case and across the change of resolution, because each
      // count is measured from the previous frame. Setting it back would spoil the next
      // difference.
      fake_tic += c.advance;
      I_FinishUpdate();
      for (int x = 0; x < 40; x++) {
        // Dots sit on even columns and the odd ones keep the background 7. With 5 dots, columns 0,
        // 2, 4, 6 and 8 are 0xFF and columns 10 to 38 are 0. In high resolution each column
        // becomes a block of 2 by 2 pixels.
        byte want = x % 2 ? 7 : x < 2 * c.dots ? 0xFF : 0;
        for (int dy = 0; dy < s; dy++)
          for (int dx = 0; dx < s; dx++)
            ASSERT_EQ(screens[0][(V_ScreenHeight() - s + dy) * w + x * s + dx], want)
                << "hires " << hi << " x " << x << " advance " << c.advance;
      }
      // The first pixel to the right of the dots and the row above them must keep the background,
      // so the drawing stays inside its strip.
      EXPECT_EQ(screens[0][(V_ScreenHeight() - s) * w + 40 * s], 7);
      EXPECT_EQ(screens[0][(V_ScreenHeight() - s - 1) * w], 7);
    }
  }
  I_GetTime = saved;
}

TEST_F(VideoMode, MouseIsGrabbedOnlyWhilePlaying)
{
  I_InitGraphicsMode();
  // In a window each condition is broken in turn from the "playing" row, and one failure is enough
  // to free the mouse. In full screen focus alone decides: that row is grabbed despite the menu,
  // the pause, the demo and grabmouse being off.
  struct {
    const char *name;
    boolean focused, full, grab, menu;
    int paused;
    gamestate_t state;
    boolean demo, want;
  } cases[] = {
    {"playing",         true,  false, true,  false, 0, GS_LEVEL,        false, true},
    {"menu open",       true,  false, true,  true,  0, GS_LEVEL,        false, false},
    {"paused",          true,  false, true,  false, 1, GS_LEVEL,        false, false},
    {"demo",            true,  false, true,  false, 0, GS_LEVEL,        true,  false},
    {"intermission",    true,  false, true,  false, 0, GS_INTERMISSION, false, false},
    {"grab off",        true,  false, false, false, 0, GS_LEVEL,        false, false},
    {"unfocused",       false, false, true,  false, 0, GS_LEVEL,        false, false},
    {"full screen",     true,  true,  false, true,  1, GS_DEMOSCREEN,   true,  true},
    {"full, unfocused", false, true,  true,  false, 0, GS_LEVEL,        false, false},
  };
  for (auto &c : cases) {
    window_focused = c.focused;
    fullscreen = c.full;
    grabmouse = c.grab;
    menuactive = c.menu;
    paused = c.paused;
    gamestate = c.state;
    demoplayback = c.demo;
    I_FinishUpdate();
    EXPECT_EQ(currently_grabbed, c.want) << c.name;
  }
  // Back to a window, so that the grab checked below comes from the playing conditions and not
  // from full screen.
  fullscreen = false;

  // Closing the mode lets the mouse go.
  window_focused = true;
  grabmouse = 1;
  gamestate = GS_LEVEL;
  menuactive = paused = demoplayback = 0;
  I_FinishUpdate();
  ASSERT_TRUE(currently_grabbed);
  I_ShutdownGraphics();
  EXPECT_FALSE(currently_grabbed);
  EXPECT_FALSE(in_graphics_mode);
}

TEST_F(VideoMode, AltReturnTogglesFullScreenAndBack)
{
  I_InitGraphicsMode();
  SDL_Window *win = I_GetWindow();
  // The windowed size is noted so that leaving full screen can be shown to restore it.
  int w0, h0;
  SDL_GetWindowSize(win, &w0, &h0);

  for (bool want : {true, false}) {
    SDL_Event e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_RETURN;
    e.key.keysym.mod = KMOD_LALT;
    SDL_PushEvent(&e);
    // This fixture's SetUp doesn't empty the list, so events recorded by an earlier test may still
    // be in it.
    posted.clear();
    I_StartTic();
    for (const event_t &ev : posted)
      EXPECT_EQ(ev.type, ev_mouse) << ev;   // the pointer may move; no key
    EXPECT_EQ(fullscreen, want);
    // SDL_WINDOW_FULLSCREEN_DESKTOP consists of more than one bit, one of them shared with plain
    // full screen, so the whole mask is compared and not just tested for non-zero.
    EXPECT_EQ((SDL_GetWindowFlags(win) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP, want);
  }
  int w, h;
  SDL_GetWindowSize(win, &w, &h);
  EXPECT_EQ(w, w0);
  EXPECT_EQ(h, h0);
}

TEST_F(VideoMode, WindowEventsTrackFocusAndVisibility)
{
  I_InitGraphicsMode();
  Uint32 id = SDL_GetWindowID(I_GetWindow());
  // The rows form a sequence, and each starts from the state the one before left. Focus and
  // visibility move independently: restoring brings back visibility but not focus, and minimising
  // a focused window leaves its focus flag set.
  struct { Uint32 window; Uint8 event; boolean focused, visible; } cases[] = {
    {id,     SDL_WINDOWEVENT_FOCUS_LOST,   false, true},
    {id,     SDL_WINDOWEVENT_MINIMIZED,    false, false},
    {id + 1, SDL_WINDOWEVENT_FOCUS_GAINED, false, false},   // another window
    {id,     SDL_WINDOWEVENT_RESTORED,     false, true},
    {id,     SDL_WINDOWEVENT_FOCUS_GAINED, true,  true},
    {id,     SDL_WINDOWEVENT_MINIMIZED,    true,  false},
    {id,     SDL_WINDOWEVENT_MAXIMIZED,    true,  true},
  };
  // SetUp sets the focus flag but not this one, and the first row expects it to be true.
  screenvisible = true;
  for (auto &c : cases) {
    SDL_Event e = {};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = c.window;
    e.window.event = c.event;
    SDL_PushEvent(&e);
    I_StartTic();
    EXPECT_EQ(window_focused, c.focused) << (int)c.event;
    EXPECT_EQ(screenvisible, c.visible) << (int)c.event;
  }
}

TEST_F(VideoMode, ResetScreenRebuildsForANewResolution)
{
  // Before the mode is open only the view size and the buffers change.
  if (!in_graphics_mode) {
    // Whether this part runs depends on the tests before it, since they share the process and may
    // leave the mode open. Run alone, the test comes through here.
    setsizeneeded = 0;
    hires = 1;
    I_ResetScreen();
    EXPECT_TRUE(setsizeneeded);
    EXPECT_EQ(V_ScreenWidth(), 640);
    hires = 0;
  }
  I_InitGraphics();
  EXPECT_TRUE(in_graphics_mode);
  EXPECT_EQ(V_ScreenWidth(), 320);

  hires = 1;
  // Cleared again so that the check below sees the request made by this call and not one left from
  // before.
  setsizeneeded = 0;
  I_ResetScreen();
  EXPECT_TRUE(in_graphics_mode);
  EXPECT_TRUE(setsizeneeded);
  EXPECT_EQ(V_ScreenWidth(), 640);
  Fill(33);
  I_FinishUpdate();
  EXPECT_EQ(Shown(), Grey(33));
}

void OpenShortPaletteAndInit()
{
  vornfix::Wad wad;
  // 700 bytes is less than the 768 that a single palette needs.
  wad.add("PLAYPAL", vornfix::Bytes(700, 1));
  std::string path = testing::TempDir() + "video_shortpal." + std::to_string(getpid()) + ".wad";
  wad.write(path);
  // Unlike OpenPaletteWad, this can use local storage, because the process is expected to end
  // inside I_InitGraphicsMode before the function returns.
  char *files[] = {path.data(), NULL};
  W_InitMultipleFiles(files);
  unlink(path.c_str());
  I_InitGraphicsMode();
}

// The child of a threadsafe death test runs this test alone, in a process
// whose WAD directory has not been opened yet.
TEST(VideoModeFailure, ShortPaletteIsFatal)
{
  // In this style the child starts the program afresh and runs the test from its top, so SDL and
  // the arguments set below are in place there too.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  myargc = 1;
  myargv = noargs;
  EXPECT_EXIT(OpenShortPaletteAndInit(), testing::ExitedWithCode(255), "PLAYPAL has 700 bytes");
}

struct SwitchCase {
  const char *arg;
  int hires, grab;          // settings before the call
  int want_hires, want_grab, want_full, want_width;
};

// Runs in a fresh process: the resolution switches count on the first
// call only. Exits 0 when the mode came out as the case says.
void OpenModeWithSwitch(const SwitchCase &c)
{
  // myargv wants writable strings, so the switch is copied out of the constant. The buffer is
  // static, like the array pointing to it, because other code reads it through myargv.
  static char arg[32];
  snprintf(arg, sizeof arg, "%s", c.arg);
  static char *args[] = {arg0, arg, NULL};
  myargc = 2;
  myargv = args;
  OpenPaletteWad();
  hires = c.hires;
  grabmouse = c.grab;
  fullscreen = false;
  I_InitGraphicsMode();
  // The window is asked as well as the variable, so a switch that changes fullscreen without
  // reaching the window makes the case fail.
  bool full = (SDL_GetWindowFlags(I_GetWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
  bool ok = hires == c.want_hires && grabmouse == c.want_grab && fullscreen == c.want_full
            && full == (bool)c.want_full && V_ScreenWidth() == c.want_width;
  exit(ok ? 0 : 1);
}

TEST(VideoModeSwitches, CommandLineSwitchesOverrideTheSettings)
{
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // Each known switch starts from the opposite setting, so the result can't come from the setting
  // itself. The unknown "-other" must leave both as they were: hires stays 1, giving a width of
  // 640, and the mouse grab stays off.
  SwitchCase cases[] = {
    {"-hires",       0, 1, 1, 1, 0, 640},
    {"-nohires",     1, 1, 0, 1, 0, 320},
    {"-grabmouse",   0, 0, 0, 1, 0, 320},
    {"-nograbmouse", 0, 1, 0, 0, 0, 320},
    {"-fullscreen",  0, 1, 0, 1, 1, 320},
    {"-other",       1, 0, 1, 0, 0, 640},
  };
  for (auto &c : cases)
    EXPECT_EXIT(OpenModeWithSwitch(c), testing::ExitedWithCode(0), "") << c.arg;
}

}  // namespace
