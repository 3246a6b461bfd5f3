// The keyboard lights. They are set once, at start-up (I_InitKeyboard),
// and follow the lock keys after that; a change of the setting
// "leds_always_off" leaves them as they are.
#include <i_video.h>

void I_ResetLEDs(void)
{
}
