// The Linux form of the UTF-8 file-name functions: names with letters
// outside ASCII reach the file system as they are.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include "utf8io_cases.h"

namespace {

void Fail(const std::string &what) { ADD_FAILURE() << what; }

struct Utf8Io : testing::Test {
  std::string dir;
  void SetUp() override
  {
    char tmpl[] = "/tmp/utf8io-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override { rmdir(dir.c_str()); }
};

TEST_F(Utf8Io, FilesAreMadeStatedRenamedAndRemovedByTheirNames)
{
  utf8io::FilesByName(dir, Fail);
}

TEST_F(Utf8Io, ADirectoryIsMadeOnce)
{
  std::string made = utf8io::DirectoryByName(dir, Fail);
  EXPECT_EQ(D_remove(made.c_str()), 0);   // an empty directory goes like a file here
}

TEST_F(Utf8Io, NamesThatCannotBeUsedFailWithTheirReason)
{
  utf8io::RefusedNames(dir, Fail);
}

}  // namespace
