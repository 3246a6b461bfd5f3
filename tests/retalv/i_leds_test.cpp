// ReTALV's keyboard lights: the reset hands the light setter 0 (all off)
// under "leds_always_off" and -1 (as the lock keys have them) otherwise,
// and the setter itself changes nothing: no lock state, no event.
#include <gtest/gtest.h>

#include <SDL.h>

#include <vector>

#include <d_event.h>
#include <i_leds.h>
#include <i_video.h>

namespace {

std::vector<int> masks;
int posted;

void RecordMask(int mask)
{
  masks.push_back(mask);
}

void CountEvent(event_t *)
{
  posted++;
}

// The setter as the program has it, put back after each test.
struct RetalvLeds : testing::Test {
  void (*const setter)(int) = set_leds;
  void (*const post)(event_t *) = I_PostEvent;
  const int setting = leds_always_off;
  void SetUp() override
  {
    masks.clear();
    posted = 0;
    I_PostEvent = CountEvent;
  }
  void TearDown() override
  {
    set_leds = setter;
    I_PostEvent = post;
    leds_always_off = setting;
  }
};

}  // namespace

TEST_F(RetalvLeds, TheResetAsksForTheLightsTheSettingNames)
{
  const struct { int always_off, mask; } cases[] = {{0, -1}, {1, 0}};
  set_leds = RecordMask;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.always_off);
    masks.clear();
    leds_always_off = c.always_off;
    I_ResetLEDs();
    EXPECT_EQ(masks, std::vector<int>{c.mask});
  }
}

TEST_F(RetalvLeds, TheSetterChangesNothing)
{
  SDL_SetModState((SDL_Keymod)(KMOD_CAPS | KMOD_NUM));
  for (int always_off : {0, 1}) {
    leds_always_off = always_off;
    I_ResetLEDs();
    for (int mask : {-1, 0, 7})
      set_leds(mask);
  }
  EXPECT_EQ(SDL_GetModState(), KMOD_CAPS | KMOD_NUM);
  EXPECT_EQ(posted, 0);
  SDL_SetModState(KMOD_NONE);
}
