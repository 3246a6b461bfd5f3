// Tavro 1.00's data files: the length comes from the file's status, and a
// status that cannot be had ends in this build's own words.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "program_run.h"
#include <w_wad.h>

TEST(Tavro100Wad, FileLengthFromItsStatus)
{
  std::string path = MakeTempDir("tavro100-wad") + "/f.lmp";
  std::ofstream(path, std::ios::binary) << std::string(1234, 'x');
  int handle = open(path.c_str(), O_RDONLY);
  ASSERT_GE(handle, 0);
  EXPECT_EQ(W_FileLength(handle), 1234);
  close(handle);

  // a handle never opened, and one closed since
  for (int bad : {-1, handle})
    EXPECT_EXIT(W_FileLength(bad), testing::ExitedWithCode(255), "W_FileLength: Error fstating\n") << bad;
}
