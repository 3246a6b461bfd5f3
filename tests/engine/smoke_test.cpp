// The program starts headless and exits cleanly.
#include <gtest/gtest.h>
#include <stdlib.h>

TEST(Program, StartsAndExits)
{
  EXPECT_EQ(system(VORN_PROGRAM_PATH " >/dev/null 2>&1"), 0);
}
