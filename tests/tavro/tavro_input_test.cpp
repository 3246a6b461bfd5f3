// Tavro's event poll: mouse buttons reach the game at once as mouse events
// of their own, the motion once a tic, accelerated above 10; an idle poll
// gives no time back.
#include <gtest/gtest.h>

#include <limits.h>

#include <ostream>
#include <vector>

#include <SDL.h>

#include <d_event.h>
#include <i_input.h>
#include <i_video.h>
#include <vornstat.h>

static bool operator==(const event_t &a, const event_t &b)
{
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
  posted.push_back(*ev);
}

struct TavroInput : testing::Test {
  void SetUp() override
  {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK), 0) << SDL_GetError();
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
    // the held buttons are the poll's own: let them all go
    use_mouse = 1;
    window_focused = true;
    for (Uint8 b = 1; b <= 5; b++)
      Button(SDL_MOUSEBUTTONUP, b);
    I_GetEvent();
    I_PostEvent = D_PostEvent;
  }

  static void Button(Uint32 type, Uint8 button)
  {
    SDL_Event e = {};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  static void Push(Uint32 type)
  {
    SDL_Event e = {};
    e.type = type;
    if (type == SDL_MOUSEMOTION)
      e.motion.xrel = e.motion.yrel = 7;
    if (type == SDL_MOUSEWHEEL)
      e.wheel.y = 1;
    SDL_PushEvent(&e);
  }
  std::vector<event_t> Poll()
  {
    posted.clear();
    I_GetEvent();
    return posted;
  }
};

}  // namespace

TEST_F(TavroInput, ButtonChangesAreMouseEventsAtOnce)
{
  struct {
    Uint32 type;
    Uint8 button;
    int mask;      // the held buttons after it, -1: no event
  } steps[] = {
    {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT,   1},
    {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT,  3},
    {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, 7},
    {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1,     15},
    {SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X2,     31},
    {SDL_MOUSEBUTTONDOWN, 6,                 -1},
    {SDL_MOUSEBUTTONUP,   SDL_BUTTON_RIGHT,  29},
    {SDL_MOUSEBUTTONUP,   SDL_BUTTON_LEFT,   28},
    {SDL_MOUSEBUTTONUP,   7,                 -1},
  };
  for (auto &s : steps) {
    SCOPED_TRACE(testing::Message() << "button " << (int)s.button);
    Button(s.type, s.button);
    std::vector<event_t> want;
    if (s.mask >= 0)
      want.push_back({ev_mouse, s.mask, 0, 0});
    EXPECT_EQ(Poll(), want);
  }

  // several changes in one poll each have their event
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_X1);
  std::vector<event_t> want = {{ev_mouse, 24, 0, 0}, {ev_mouse, 16, 0, 0}};
  EXPECT_EQ(Poll(), want);
}

TEST_F(TavroInput, MotionWheelAndUnfocusedButtonsPostNothing)
{
  Push(SDL_MOUSEMOTION);
  Push(SDL_MOUSEWHEEL);
  EXPECT_TRUE(Poll().empty());

  window_focused = false;
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  EXPECT_TRUE(Poll().empty());
  window_focused = true;
  use_mouse = 0;
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  EXPECT_TRUE(Poll().empty());
}

TEST_F(TavroInput, MotionOfATicIsOneAcceleratedEvent)
{
  struct {
    int in, out;
  } accel[] = {
    {0, 0}, {1, 1}, {10, 10}, {11, 12}, {12, 14}, {20, 30}, {-10, -10}, {-11, -12}, {-20, -30},
    {INT_MAX / 2 + 5, INT_MAX - 1}, {INT_MAX / 2 + 6, INT_MAX}, {INT_MAX, INT_MAX},
    {INT_MIN, -INT_MAX}, {-INT_MAX, -INT_MAX},
  };
  for (auto &c : accel)
    EXPECT_EQ(I_AccelerateMouse(c.in), c.out) << c.in;

  // a button held and released within the tic: two button events, then the
  // motion with the mask of that moment
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
  Poll();
  posted.clear();
  I_PostMouseMotion(11, 11);
  I_PostMouseMotion(0, 0);
  I_PostMouseMotion(-3, 0);
  std::vector<event_t> want = {{ev_mouse, 1, 12, -12}, {ev_mouse, 1, -3, 0}};
  EXPECT_EQ(posted, want);
}

// The shared poll sleeps a millisecond when paused or unfocused; this one
// returns at once, so a hundred idle polls take far less than 100 ms.
TEST_F(TavroInput, IdlePollsDoNotSleep)
{
  paused = 1;
  window_focused = false;
  Uint64 t0 = SDL_GetPerformanceCounter();
  for (int i = 0; i < 100; i++)
    I_StartTic();
  double ms = (SDL_GetPerformanceCounter() - t0) * 1000.0 / SDL_GetPerformanceFrequency();
  EXPECT_LT(ms, 60.0);
}

TEST_F(TavroInput, KeyboardLightsSetterChangesNothing)
{
  SDL_Keymod before = SDL_GetModState();
  leds_always_off = 1;
  I_ResetLEDs();
  EXPECT_EQ(SDL_GetModState(), before);
  EXPECT_TRUE(Poll().empty());
}
