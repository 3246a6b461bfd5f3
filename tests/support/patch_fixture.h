// The patch loader on a program's own tables: patch text applied from a
// file of its own, the log it wrote, and whether the state, thing and
// sound tables are as they were before the test.
#ifndef PATCH_FIXTURE_H
#define PATCH_FIXTURE_H

#include <gtest/gtest.h>
#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <d_deh.h>
#include <info.h>
#include <sounds.h>
#include <z_zone.h>
#include "program_run.h"
#include "test_files.h"

struct PatchTest : testing::Test {
  std::string dir;
  std::vector<state_t> st;
  std::vector<mobjinfo_t> mi;
  std::vector<sfxinfo_t> sfx;
  int runs = 0;

  void SetUp() override
  {
    dir = MakeTempDir("patch");
    st.assign(states, states + NUMSTATES);
    mi.assign(mobjinfo, mobjinfo + NUMMOBJTYPES);
    sfx.assign(S_sfx, S_sfx + NUMSFX);
  }
  void TearDown() override
  {
    std::copy(st.begin(), st.end(), states);
    std::copy(mi.begin(), mi.end(), mobjinfo);
    std::copy(sfx.begin(), sfx.end(), S_sfx);
    Z_Close();
  }
  bool Unchanged() const
  {
    return !memcmp(st.data(), states, sizeof states) && !memcmp(mi.data(), mobjinfo, sizeof mobjinfo) &&
           !memcmp(sfx.data(), S_sfx, sizeof S_sfx);
  }

  // Applies patch text from a file and returns the log.
  std::string Apply(const std::string &text)
  {
    std::string path = dir + "/p" + std::to_string(runs) + ".deh";
    std::string log = dir + "/p" + std::to_string(runs++) + ".log";
    WriteText(path, text);
    testing::internal::CaptureStdout();
    ProcessDehFile(path.c_str(), log.c_str(), 0);
    testing::internal::GetCapturedStdout();
    return ReadText(log);
  }
};

#endif
