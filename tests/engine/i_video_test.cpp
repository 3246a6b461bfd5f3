// Input side of the video layer: key translation, SDL events to game
// events, the mouse button mask, focus, quitting, the joystick and the
// autorun lock light.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <vector>

#include <SDL.h>

#include "d_event.h"
#include "doomkeys.h"
#include "doomstat.h"
#include "g_game.h"
#include "i_system.h"
#include "i_video.h"
#include "m_misc.h"

// Found by argument lookup, so they live beside event_t.
static bool operator==(const event_t &a, const event_t &b)
{
  // All four fields take part, so a vector comparison in a test fails on a wrong button mask or
  // motion value as well as on a wrong type.
  return a.type == b.type && a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3;
}

// gtest prints events through this operator when a comparison fails, in the same field order as
// the initialisers in the tests.
static std::ostream &operator<<(std::ostream &os, const event_t &e)
{
  return os << "{" << e.type << ", " << e.data1 << ", " << e.data2 << ", " << e.data3 << "}";
}

namespace {

// Filled by Record while the video layer runs and emptied before each call under test, so its
// content belongs to a single poll.
std::vector<event_t> posted;

// Takes the place of D_PostEvent behind I_PostEvent. It copies the event, so the list does not
// depend on how long the caller's storage lives.
void Record(event_t *ev)
{
  posted.push_back(*ev);
}

class VideoInput : public testing::Test {
protected:
  // Sets the state the input code depends on: mouse on, window focused and visible, game not
  // paused. A test then changes just the flag it is about.
  void SetUp() override
  {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    // Starting SDL, or an earlier test, can leave events queued. They would turn up in the first
    // poll and break the exact list comparisons.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    posted.clear();
    I_PostEvent = Record;
    use_mouse = 1;
    window_focused = true;
    screenvisible = true;
    paused = 0;
  }
  void TearDown() override
  {
    // The hook is a global pointer, so the real handler goes back before other tests run.
    I_PostEvent = D_PostEvent;
    joystickpresent = 0;
    if (joystick_device)
      SDL_JoystickClose(joystick_device);
    // Cleared after closing, since a later TearDown would otherwise close the same handle again.
    joystick_device = NULL;
    use_joystick = 0;
  }

  // Queues a key event without handling it; the game sees it at the next I_StartTic. The key
  // symbol stays 0 from the initialiser, so the expected keys have to come from the scancode.
  static void Key(Uint32 type, SDL_Scancode sc, Uint16 mod = KMOD_NONE)
  {
    SDL_Event e = {};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = sc;
    e.key.keysym.mod = mod;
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
  // Gives relative movement alone; the absolute position stays 0.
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
    // The list is cleared first and returned by value, so a test can compare one poll while the
    // next one refills it.
    posted.clear();
    I_StartTic();
    return posted;
  }
};

TEST(VideoKeys, ScancodesTranslateToGameKeys)
{
  // Several scancodes may share a game key: keypad 4 and the left arrow both give 172, and left
  // and right Ctrl both give 157. The mapping therefore cannot be reversed to a unique scancode. A
  // result of 0 means the game has no key.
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
    EXPECT_EQ(I_TranslateKey(c.sc), c.key) << "scancode " << c.sc;

  // Going from a game code to a scancode and back must return the same code, here for both ends of
  // the byte range, Enter and Ctrl.
  for (int k : {0, 13, 157, 255})
    EXPECT_EQ(I_ScanCode2VornCode(I_VornCode2ScanCode(k)), k);
}

TEST_F(VideoInput, KeysBecomeKeyEvents)
{
  // Four events go in and three come out. The comparison also fixes their order, which must be the
  // order of the queue.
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
  // Either Alt key must do, and the release is swallowed along with the press, so the game gets no
  // release for a key it did not see go down.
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
  // The button mask lives on between polls, so the steps of this test build on each other. Left is
  // bit 1, right is bit 2 and middle is bit 4.
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  // A button change is posted at once with the new mask as data1. One ev_mouse with the final mask
  // and the summed motion closes the poll.
  std::vector<event_t> want = {{ev_keydown, 1, 0, 0}, {ev_mouse, 1, 0, 0}};
  EXPECT_EQ(Poll(), want);

  // Held left, then right and middle join; motion is summed, y upwards.
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  Motion(3, 4);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE);
  Motion(-1, 6);
  // The mask grows from 1 to 1|2 = 3 and then 3|4 = 7. Motion adds up to x = 3 - 1 = 2 and y = -(4
  // + 6) = -10, although a button event lies between the two movements.
  want = {{ev_keydown, 3, 0, 0}, {ev_keydown, 7, 0, 0}, {ev_mouse, 7, 2, -10}};
  EXPECT_EQ(Poll(), want);

  // Any other button counts as the right one.
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1);
  // Releasing left takes 7 to 6. The extra button clears the right button's bit, which takes 6 to
  // 4, so middle alone is still held.
  want = {{ev_keyup, 6, 0, 0}, {ev_keyup, 4, 0, 0}, {ev_mouse, 4, 0, 0}};
  EXPECT_EQ(Poll(), want);

  // Releasing the last button brings the mask back to 0, and a closing ev_mouse still reports it.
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
  // The mouse is switched on again here, so the missing focus is the one reason left to drop its
  // events.
  window_focused = false;
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  Motion(5, 5);
  Key(SDL_KEYDOWN, SDL_SCANCODE_E);        // keys still count
  std::vector<event_t> want = {{ev_keydown, 'e', 0, 0}};
  EXPECT_EQ(Poll(), want);
}

TEST_F(VideoInput, IdlePollsGiveTimeBack)
{
  // Each row gives a reason to idle. The last one shows that a pause value other than 1 counts
  // too.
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
    // Counter ticks times 1000 over ticks per second gives milliseconds.
    double ms = (SDL_GetPerformanceCounter() - t0) * 1000.0 / SDL_GetPerformanceFrequency();
    // The bound is a lower one only, so a slow or busy machine cannot make the test fail.
    EXPECT_GE(ms, 0.9) << c.name;
  }
}

TEST_F(VideoInput, QuitRequestEndsTheProgramNormally)
{
  // The block runs in a child process, so the exit it provokes does not end the test program.
  // Status 3 would show that I_StartTic had returned.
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
  // The arguments after the type are axes, buttons and hats. This device has enough buttons and
  // fails on its single axis. The result is a device index, or negative on failure.
  int small = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 1, 4, 0);
  int good = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 4, 0);
  ASSERT_GE(small, 0) << SDL_GetError();
  ASSERT_GE(good, 0) << SDL_GetError();

  // The indices just outside the valid range, -1 and the device count, are refused like the device
  // that is too small.
  EXPECT_EQ(I_SetJoystickDevice(-1), 0);
  EXPECT_EQ(I_SetJoystickDevice(SDL_NumJoysticks()), 0);
  EXPECT_EQ(I_SetJoystickDevice(small), 0);
  EXPECT_EQ(joystick_device, nullptr);
  // Success leaves the open device in joystick_device, which the loop below drives and TearDown
  // closes.
  ASSERT_EQ(I_SetJoystickDevice(good), 1);
  joystickpresent = 1;

  // Axis beyond the dead zone gives a direction; buttons 0..3 are bits.
  joystickSens_x = 1000;
  // The sensitivity is the dead zone, and its edge still counts as centred: 1000 gives 0 and 1001
  // gives 1.
  joystickSens_y = 1000;
  // In the event, data1 holds the buttons and data2 and data3 the signs of x and y. For example,
  // 0xA presses buttons 1 and 3 and arrives as 10.
  struct { int x, y; int buttons; event_t want; } cases[] = {
    {0, 0, 0, {ev_joystick, 0, 0, 0}},
    {-1001, 1001, 0x1, {ev_joystick, 1, -1, 1}},
    {-1000, 1000, 0xA, {ev_joystick, 10, 0, 0}},
    {32767, -32768, 0xF, {ev_joystick, 15, 1, -1}},
  };
  for (auto &c : cases) {
    SDL_JoystickSetVirtualAxis(joystick_device, 0, c.x);
    SDL_JoystickSetVirtualAxis(joystick_device, 1, c.y);
    for (int b = 0; b < 4; b++)
      SDL_JoystickSetVirtualButton(joystick_device, b, (c.buttons >> b) & 1);
    // Switched on again in each pass, because the end of the pass switches it off.
    use_joystick = 1;
    posted.clear();
    I_JoystickEvents();
    // One event per call is expected even with the stick at rest and no button down, as the first
    // case shows.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0], c.want) << c.x << "," << c.y;

    use_joystick = 0;   // switched off: no events
    posted.clear();
    I_JoystickEvents();
    EXPECT_TRUE(posted.empty());
  }
}

TEST_F(VideoInput, AutorunShowsOnItsLockLight)
{
  // The comparison is limited to these three lock bits, so the Shift that is set below does not
  // disturb it. KMOD_MODE is the bit used for Scroll Lock.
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
    // Caps and Num start lit, so the call has to put out the wrong lights as well as light the
    // right one. With autorun on Num Lock, Caps must go off.
    SDL_SetModState((SDL_Keymod)(KMOD_CAPS | KMOD_NUM | KMOD_LSHIFT));
    autorun = c.autorun;
    key_autorun = c.key;
    I_InitKeyboard();
    EXPECT_EQ(SDL_GetModState() & locks, c.want) << c.autorun << " " << c.key;
    // The whole earlier state is remembered, Shift included, and not just the lock that changed.
    EXPECT_EQ(saved_keymod, KMOD_CAPS | KMOD_NUM | KMOD_LSHIFT);
  }
  // The fixture does not reset these two globals, so the test puts them back itself.
  autorun = saved_autorun;
  key_autorun = saved_key;
}

}  // namespace
