// The fixture of ReTALV's demo tests (recording, playback, the builds'
// exchange of demos): a game over the fixture data with a directory of the
// test's own for the files it writes.
#ifndef RETALV_DEMO_FIXTURE_H
#define RETALV_DEMO_FIXTURE_H

#include <string>

#include "engine_state.h"
#include "game_fixture.h"
#include "program_run.h"

struct RetalvDemoTest : GameFixture {
  std::string dir;

  void SetUp() override { dir = MakeTempDir("retalv-demo"); }
  void close_game() { ResetEngineState(); }
};

#endif
