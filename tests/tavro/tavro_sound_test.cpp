// Sound numbers run over Tavro's 108 sounds after the empty row 0: a
// number outside is fatal, the shared engine's dog sounds included.
#include <gtest/gtest.h>

#include <string>

#include <i_sound.h>
#include <s_sound.h>
#include <sounds.h>
#include <vornstat.h>

TEST(TavroSound, NumbersOutsideTheTableAreFatal)
{
  snd_card = 1;
  nosfxparm = false;
  testing::internal::CaptureStdout();
  S_Init(8, 0);
  testing::internal::GetCapturedStdout();
  for (int sound : {0, -1, 109, 113})
    EXPECT_EXIT(S_StartSound(nullptr, sound), testing::ExitedWithCode(255),
                "Bad sfx #: " + std::to_string(sound))
        << sound;
}
