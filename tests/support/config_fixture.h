// The settings table for the configuration tests: each test starts with
// the table as no file has set it (the strings a test read were blocks of
// a heap that goes with it), a command line of its own naming the program,
// and a directory of its own.
#ifndef CONFIG_FIXTURE_H
#define CONFIG_FIXTURE_H

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <m_argv.h>
#include <m_defaults.h>
#include <m_misc.h>
#include <z_zone.h>
#include "program_run.h"

struct ConfigTableTest : testing::Test {
  std::string dir;
  std::vector<const char *> args;

  void SetUp() override
  {
    static const std::string program = ProgramName();
    dir = MakeTempDir(program + "-cfg");
    SetArgs({program.c_str()});
    ResetTable();
  }
  void TearDown() override
  {
    ResetTable();
    Z_Close();
    myargc = 0;
    myargv = nullptr;
  }
  static void ResetTable()
  {
    for (default_t *dp = defaults; dp->name; dp++) {
      if (dp->isstr)
        *dp->location.s = nullptr;
      dp->modified = 0;
      dp->orig_default.i = 0;
      dp->setup_menu = nullptr;
    }
    defaults_loaded = 0;
    defaultfile = nullptr;
    config_help_header = 0;
  }
  // The command line the test's program was started with (the words stay
  // the caller's).
  void SetArgs(std::vector<const char *> a)
  {
    args = a;
    myargc = (int)args.size();
    myargv = const_cast<char **>(args.data());
  }
};

#endif
