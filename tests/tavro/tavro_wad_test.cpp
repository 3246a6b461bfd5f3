// Tavro's data files: the length comes from the file's status, and a
// status that cannot be had ends in Tavro's own words.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "program_run.h"
#include <w_wad.h>

TEST(TavroWad, FileLengthFromItsStatus)
{
  std::string path = MakeTempDir("tavro-wad") + "/f.lmp";
  std::ofstream(path, std::ios::binary) << std::string(1234, 'x');
  int handle = open(path.c_str(), O_RDONLY);
  ASSERT_GE(handle, 0);
  EXPECT_EQ(W_FileLength(handle), 1234);
  close(handle);

  for (int bad : {-1, handle})
    EXPECT_EXIT(W_FileLength(bad), testing::ExitedWithCode(255), "Error fstating") << bad;
}
