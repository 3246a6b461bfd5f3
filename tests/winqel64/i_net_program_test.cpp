// Two programs on one machine playing one network game over loopback: the
// key player sends the game settings, the other takes them, and both run
// the level with two players until they are asked to quit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <thread>

#include "program_run.h"
#include "vornfix.h"

using namespace vornfix;

namespace {

program_run_t NetRun(const std::string &tag, const std::string &iwad, int player, int port,
                     int peerport)
{
  program_run_t run;
  run.dir = MakeTempDir(tag);
  run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir(tag + "-home")};
  run.args = {"-iwad", iwad, "-nosound", "-skill", "4",
              "-net", std::to_string(player), "127.0.0.1:" + std::to_string(peerport),
              "-port", std::to_string(port)};
  run.term_after = "ST_Init: Init status bar.";
  run.term_delay = 3;
  run.timeout = 60;
  return run;
}

}  // namespace

TEST(NetProgram, TwoProgramsPlayOneGameOverLoopback)
{
  std::string dir = MakeTempDir("netgame-data");
  std::string iwad = dir + "/vorn2.wad";
  IwadOptions opt;
  opt.sounds = false;
  minimal_iwad(opt).write(iwad);

  // ports of this run, apart from those of a run beside it
  int porta = 29000 + (int)(getpid() % 1800) * 2, portb = porta + 1;  // apart from the transport tests
  program_result_t key, other;
  std::thread a([&] { key = RunProgram(NetRun("net-key", iwad, 1, porta, portb)); });
  std::thread b([&] { other = RunProgram(NetRun("net-other", iwad, 2, portb, porta)); });
  a.join();
  b.join();

  std::string missing;
  EXPECT_TRUE(InOrder(key.output, {"using alternative port", "sending network start info...",
                                   "startskill 3", "player 1 of 2 (2 nodes)",
                                   "ST_Init: Init status bar."}, &missing))
      << missing << "\n" << key.output;
  EXPECT_TRUE(InOrder(other.output, {"listening for network start info...", "Received",
                                     "startskill 3", "player 2 of 2 (2 nodes)",
                                     "ST_Init: Init status bar."}, &missing))
      << missing << "\n" << other.output;
  EXPECT_FALSE(key.timed_out);
  EXPECT_FALSE(other.timed_out);
  EXPECT_EQ(key.status, 0) << key.output;
  EXPECT_EQ(other.status, 0) << other.output;
}
