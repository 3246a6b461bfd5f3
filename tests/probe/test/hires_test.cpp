// The probe program has no high resolution: neither its configuration nor
// the resolution choice that every mode change makes may enter it.
#include <gtest/gtest.h>

#include <d_program.h>
#include <m_defaults.h>
#include <m_misc.h>
#include <v_video.h>
#include <z_zone.h>

TEST(ProbeHires, ConfigurationLineIsOutOfRange)
{
  ASSERT_FALSE(vornprogram.hires);
  hires = 0;
  // Read as a setting, kept at its value, as any value beyond a row's limits.
  EXPECT_EQ(M_ParseOption("hires 1\n", 0), 0);
  EXPECT_EQ(hires, 0);
}

TEST(ProbeHires, ModeChoiceStaysInLowResolution)
{
  Z_Init();
  hires = 1;   // as -hires or an edited setting would leave it
  V_Init();
  EXPECT_EQ(hires, 0);
  EXPECT_EQ(V_ScreenWidth(), SCREENWIDTH);
  EXPECT_EQ(V_ScreenHeight(), SCREENHEIGHT);
}
