// The probe program proves that a program's own header reaches the shared
// units: it brings a six-row defaults table with its own m_defaults.h, and
// the shared configuration machinery (m_misc), compiled for the probe, must
// hash into six buckets and walk those six rows only. Had m_misc seen the
// shared engine's header, it would hash into 221 buckets, past the end of
// the probe's table.
#include <gtest/gtest.h>

#include <ctype.h>
#include <string.h>

#include <m_defaults.h>
#include <m_misc.h>

// The bucket of a name by the hash rule: h = 2h + the upper-case
// character, modulo the row count.
static unsigned ExpectedBucket(const char *name, unsigned rows)
{
  unsigned h = 0;
  for (; *name; name++)
    h = h * 2 + (unsigned)toupper((unsigned char)*name);
  return h % rows;
}

TEST(Probe, TestsSeeTheProbesHeader)
{
  EXPECT_EQ(NUMDEFAULTS, 6);
  EXPECT_EQ(sizeof defaults / sizeof *defaults, 7u);
}

TEST(Probe, SharedHashUsesTheProbesRowCount)
{
  // Names chosen so that the shared engine's 221-bucket hash and the
  // probe's differ.
  static const char *const names[] = {"config_help", "screenshot_pcx", "key_fire",
                                      "key_use", "mouseb_fire", "usegamma", "sfx_volume"};
  for (const char *name : names) {
    SCOPED_TRACE(name);
    ASSERT_NE(ExpectedBucket(name, NUMDEFAULTS), ExpectedBucket(name, 221));
    EXPECT_EQ(default_hash(name), ExpectedBucket(name, NUMDEFAULTS));
  }
}

TEST(Probe, SharedLookupWalksTheProbesRowsOnly)
{
  for (default_t *dp = defaults; dp->name; dp++)
    EXPECT_EQ(M_LookupDefault(dp->name), dp) << dp->name;
  // Settings of the shared engine's table are no settings of the probe.
  EXPECT_EQ(M_LookupDefault("usegamma"), nullptr);
  EXPECT_EQ(M_LookupDefault("sfx_volume"), nullptr);
}

TEST(Probe, SharedParserSetsTheProbesRows)
{
  screenshot_pcx = 1;
  EXPECT_EQ(M_ParseOption("screenshot_pcx 0\n", 0), 0);
  EXPECT_EQ(screenshot_pcx, 0);
  EXPECT_NE(M_ParseOption("usegamma 2\n", 0), 0);   // unknown to the probe
  screenshot_pcx = 1;
}
