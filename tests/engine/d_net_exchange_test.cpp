// The tic exchange on one node: tic numbers from their low byte, packet
// sizes and checksums, commands rebounded to this machine, at most five
// built ahead, and duplicated tics that chat and pause only once.
#include <gtest/gtest.h>

#include <string.h>

#include <d_net.h>
#include <vornstat.h>
#include "game_fixture.h"
#include <z_zone.h>

struct TicExchangeTest : GameFixture {
  void start(const std::vector<std::string> &args = {})
  {
    set_args(args);
    Z_Close();   // a fresh heap from the next block on
    reset_game();
    // nothing but the exchange runs: the intermission ticker has no work
    gamestate = GS_INTERMISSION;
    D_CheckNetGame();
    D_ResetNet();
  }
};

TEST_F(TicExchangeTest, ExpandTicsFromTheLowByte)
{
  start();
  struct {
    int maketic, low, want;
  } cases[] = {
    {254, 3, 259},    // just past a wrap of the low byte
    {258, 250, 250},  // just before one
    {100, 100, 100},
    {100, 36, 36},    // 64 behind is still this round
    {100, 164, 164},  // 64 ahead too
    {300, 10, 266},
    {0, 255, -1},
  };
  for (const auto &c : cases) {
    maketic = c.maketic;
    EXPECT_EQ(ExpandTics(c.low), c.want) << "maketic " << c.maketic << ", low byte " << c.low;
  }
  maketic = 0;
}

TEST_F(TicExchangeTest, PacketSizeAndChecksum)
{
  start();
  memset(netbuffer, 0, sizeof *netbuffer);
  EXPECT_EQ(NetbufferSize(), 8);
  EXPECT_EQ(NetbufferChecksum(), 0x1234567u);
  netbuffer->numtics = 2;
  EXPECT_EQ(NetbufferSize(), 24);
  unsigned empty = NetbufferChecksum();
  netbuffer->cmds[1].buttons = BT_ATTACK;
  EXPECT_NE(NetbufferChecksum(), empty) << "every command word counts";
  EXPECT_EQ(NetbufferChecksum() & ~NCMD_CHECKSUM, 0u);
  // a count beyond the command store reads no further than the packet
  netbuffer->numtics = 255;
  NetbufferChecksum();
}

TEST_F(TicExchangeTest, SingleNodeBuildsAtMostFiveAhead)
{
  start();
  EXPECT_TRUE(nodeingame[0]);
  EXPECT_FALSE(nodeingame[1]);
  EXPECT_EQ(ticdup, 1);

  fake_now = 3;
  NetUpdate();
  EXPECT_EQ(maketic, 3);
  EXPECT_EQ(nettics[0], 3) << "the commands came back by rebound";

  fake_now = 40;   // the game fell far behind the clock
  NetUpdate();
  EXPECT_EQ(maketic, 5) << "never more than five tics ahead of the game";
  EXPECT_EQ(nettics[0], 5);

  // running catches the game up with what was built, never past it
  TryRunTics();
  EXPECT_LE(gametic, maketic);
  EXPECT_GE(gametic, 1);
  EXPECT_LE(maketic - gametic, 5);
}

TEST_F(TicExchangeTest, DuplicatedTicsChatAndPauseOnce)
{
  start({"-dup", "2"});
  ASSERT_EQ(ticdup, 2);
  fake_now = 2;   // one command, for game tics 0 and 1
  NetUpdate();
  ASSERT_EQ(maketic, 1);
  ticcmd_t *cmd = &netcmds[0][0];
  cmd->chatchar = 'x';
  cmd->buttons = BT_SPECIAL | BTS_PAUSE;
  paused = 0;
  TryRunTics();
  EXPECT_EQ(gametic, 2);
  EXPECT_EQ(paused, 1) << "the pause acted on the first tic only";
  EXPECT_EQ(cmd->chatchar, 0);
  EXPECT_EQ(cmd->buttons, 0);
}

// Packets through the rebound store reach GetPackets as from node 0: the
// player byte, the tic range and the flag bits decide what is stored.
struct PacketTest : TicExchangeTest {
  // Sends this machine a packet of `count` commands from tic `start`, each
  // with forwardmove = its tic number.
  static void send(int player, int start, int count, uint32_t flags = 0, int resendfrom = 0)
  {
    netbuffer->player = (uint8_t)player;
    netbuffer->starttic = (uint8_t)start;
    netbuffer->numtics = (uint8_t)count;
    netbuffer->retransmitfrom = (uint8_t)resendfrom;
    for (int i = 0; i < count && i < BACKUPTICS; i++) {
      netbuffer->cmds[i] = ticcmd_t();
      netbuffer->cmds[i].forwardmove = (int8_t)(start + i);
    }
    HSendPacket(0, flags);
    GetPackets();
  }
};

TEST_F(PacketTest, CommandsAreStoredOnlyInOrder)
{
  start();
  struct {
    const char *what;
    int player, start, count;
    int nettics;       // node 0's next missing tic afterwards
  } steps[] = {
    {"first commands",               0, 0, 3, 3},
    {"a duplicate",                  0, 0, 3, 3},
    {"overlapping: only the new",    0, 1, 4, 5},
    {"older than what came",         0, 0, 2, 5},
    {"a gap: nothing stored",        0, 8, 2, 5},
    {"a player number out of range", 9, 5, 2, 5},
    {"the gap filled",               0, 5, 3, 8},
  };
  for (const auto &s : steps) {
    send(s.player, s.start, s.count);
    EXPECT_EQ(nettics[0], s.nettics) << s.what;
  }
  for (int t = 0; t < 8; t++)
    EXPECT_EQ(netcmds[0][t % BACKUPTICS].forwardmove, t) << "tic " << t;
}

TEST_F(PacketTest, ExitAndKill)
{
  start();
  playeringame[1] = true;
  send(1, 0, 0, NCMD_EXIT);
  EXPECT_FALSE(nodeingame[0]);
  EXPECT_FALSE(playeringame[1]);
  ASSERT_NE(players[consoleplayer].message, nullptr);
  EXPECT_STREQ(players[consoleplayer].message, "Player 2 left the game");
  EXPECT_EXIT(send(0, 0, 0, NCMD_KILL), testing::ExitedWithCode(255), "Killed by network driver");
}

TEST_F(PacketTest, ResendRequestMovesTheNextPacketBack)
{
  start();
  fake_now = 5;
  NetUpdate();
  ASSERT_EQ(maketic, 5);
  EXPECT_EQ(netbuffer->numtics, 5);
  // the other side asks for everything from tic 2 again
  send(0, 5, 0, NCMD_RETRANSMIT, 2);
  fake_now = 6;   // no new command: five are built ahead already
  NetUpdate();
  EXPECT_EQ(maketic, 5);
  EXPECT_EQ(netbuffer->starttic, 2) << "the next packet starts at the asked tic";
  EXPECT_EQ(netbuffer->numtics, 3);
  EXPECT_EQ(nettics[0], 5) << "what came again is a duplicate";
}
