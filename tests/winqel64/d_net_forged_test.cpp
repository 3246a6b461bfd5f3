// The tic exchange against forged and corrupted packets from the other
// nodes of a game: resend requests outside the commands still held, packets
// in the name of another node's player or of this machine's, exits for
// someone else, and set-up settings this machine cannot start. Each is
// dropped with a line saying so, and the game goes on.
#include <gtest/gtest.h>

#include <string.h>

#include <deque>
#include <string>

#include <d_net.h>
#include <i_net.h>
#include "game_fixture.h"
#include <z_zone.h>

namespace {

// A packet one of the other nodes sends this machine.
struct incoming_t {
  int node;
  uint32_t flags;   // NCMD_ bits; the checksum is made on delivery
  vorndata_t data;
};

std::deque<incoming_t> inbox;
std::vector<vorndata_t> sent;   // this machine's packets to other nodes
vorncom_t com;

// The driver of the other nodes: a send is recorded, a get delivers the
// next packet of the inbox with a valid checksum.
void FakeNetCmd(void)
{
  if (vorncom->command == CMD_SEND) {
    sent.push_back(*netbuffer);
    return;
  }
  if (inbox.empty()) {
    vorncom->remotenode = -1;
    return;
  }
  incoming_t in = inbox.front();
  inbox.pop_front();
  *netbuffer = in.data;
  netbuffer->checksum = NetbufferChecksum() | in.flags;
  vorncom->remotenode = (int16_t)in.node;
  vorncom->datalength = (int16_t)NetbufferSize();
}

// Commands from tic `start`, each with forwardmove = its tic number.
incoming_t Packet(int node, int player, int start, int count, uint32_t flags = 0, int resend = 0)
{
  incoming_t in = {node, flags, {}};
  in.data.player = (uint8_t)player;
  in.data.starttic = (uint8_t)start;
  in.data.numtics = (uint8_t)count;
  in.data.retransmitfrom = (uint8_t)resend;
  for (int i = 0; i < count && i < BACKUPTICS; i++)
    in.data.cmds[i].forwardmove = (int8_t)(start + i);
  return in;
}

struct ForgedPacketTest : GameFixture {
  // A game of `nodes` nodes and as many players; this machine is node 0
  // and player `me`.
  void start(int nodes, int me = 0)
  {
    if (!opened)
      Z_Init();
    reset_game();
    gamestate = GS_INTERMISSION;   // nothing but the exchange runs
    memset(&com, 0, sizeof com);
    com.id = VORNCOM_ID;
    com.numnodes = (int16_t)nodes;
    com.numplayers = (int16_t)nodes;
    com.ticdup = 1;
    com.consoleplayer = (int16_t)me;
    vorncom = &com;
    netbuffer = &com.data;
    netgame = true;
    consoleplayer = displayplayer = me;
    for (int i = 0; i < nodes; i++)
      nodeingame[i] = playeringame[i] = true;
    netcmd = FakeNetCmd;
    inbox.clear();
    sent.clear();
    D_ResetNet();
  }
  static std::string deliver(const incoming_t &in)
  {
    inbox.push_back(in);
    testing::internal::CaptureStdout();
    GetPackets();
    fflush(stdout);
    return testing::internal::GetCapturedStdout();
  }
};

}  // namespace

// Only the tics localcmds still holds (from maketic - 12 up to maketic,
// never below tic 0) can be sent again; a request for others is refused and
// the next packet starts where it would have.
TEST_F(ForgedPacketTest, ResendOutsideTheHeldTicsIsRefused)
{
  struct {
    const char *what;
    int built;        // tics built before the request
    int resendfrom;   // the tic asked for
    int want_start;   // first tic of the next packet to node 1
  } cases[] = {
    {"100 tics back",              5,  5 - 100, 5},
    {"before tic 0",               5,  -3,      5},
    {"past the last one built",    5,  9,       5},
    {"within the held tics",       5,  2,       2},
    {"the oldest held",            14, 2,       2},
    {"one older than the oldest",  14, 1,       14},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    start(2);
    // node 1 keeps up, so that the builder may run ahead
    for (fake_now = 1; fake_now <= c.built; fake_now++) {
      inbox.push_back(Packet(1, 1, fake_now - 1, 1));
      NetUpdate();
      gametic = maketic - 1;   // the game follows the commands
    }
    ASSERT_EQ(maketic, c.built);
    gametic = maketic - 5;   // five ahead: the next update builds nothing
    std::string out = deliver(Packet(1, 1, c.built, 0, NCMD_RETRANSMIT, c.resendfrom & 0xff));
    bool refused = c.want_start == c.built;
    EXPECT_EQ(out.find("refused") != std::string::npos, refused) << out;
    sent.clear();
    NetUpdate();   // a new clock tic: only the packets go out
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().starttic, (uint8_t)c.want_start);
    EXPECT_EQ(sent.back().numtics, c.built - c.want_start);
    TearDown();
  }
}

// A node speaks for the player of its first packet; packets in the name of
// this machine's player, of another player or of a player another node
// speaks for are dropped, exits included. Kill keeps its meaning.
TEST_F(ForgedPacketTest, PacketsForAnotherPlayerAreDropped)
{
  start(3);
  struct {
    const char *what;
    incoming_t packet;
    bool dropped;
    int nettics1;          // node 1's next missing tic afterwards
  } steps[] = {
    {"node 1's commands as player 2",           Packet(1, 1, 0, 3), false, 3},
    {"node 1 as this machine's player",         Packet(1, 0, 3, 2), true,  3},
    {"node 1 as player 3",                      Packet(1, 2, 3, 2), true,  3},
    {"node 2, not heard yet, as node 1's",      Packet(2, 1, 0, 2), true,  3},
    {"node 1's exit for player 3",              Packet(1, 2, 3, 0, NCMD_EXIT), true, 3},
    {"node 1 goes on",                          Packet(1, 1, 3, 2), false, 5},
  };
  for (const auto &s : steps) {
    std::string out = deliver(s.packet);
    EXPECT_EQ(out.find("dropped") != std::string::npos, s.dropped) << s.what << ": " << out;
    EXPECT_EQ(nettics[1], s.nettics1) << s.what;
  }
  for (int t = 0; t < 5; t++)
    EXPECT_EQ(netcmds[1][t].forwardmove, t) << "tic " << t;
  EXPECT_EQ(nettics[0], 0) << "this machine's commands came from nowhere else";
  EXPECT_EQ(nettics[2], 0);
  EXPECT_TRUE(playeringame[2] && nodeingame[2]) << "player 3 was not made to leave";

  EXPECT_EXIT(deliver(Packet(1, 1, 5, 0, NCMD_KILL)), testing::ExitedWithCode(255),
              "Killed by network driver");
  deliver(Packet(1, 1, 5, 0, NCMD_EXIT));
  EXPECT_FALSE(nodeingame[1]);
  EXPECT_FALSE(playeringame[1]);
  ASSERT_NE(players[consoleplayer].message, nullptr);
  EXPECT_STREQ(players[consoleplayer].message, "Player 2 left the game");
}

// The key player's set-up packet is taken only with a skill, a game kind
// and a level this machine has; others are refused and the next awaited.
TEST_F(ForgedPacketTest, SetUpSettingsOutOfRangeAreRefused)
{
  open(game_wad(vornfix::MODE_COMMERCIAL), commercial);
  start(2, 1);
  I_GetTime = I_GetTime_RealTime;   // the wait polls the keyboard for two tics
  auto setup = [](int settings, int level) {
    incoming_t in = Packet(0, 0, 0, BACKUPTICS, NCMD_SETUP);
    in.data.retransmitfrom = (uint8_t)settings;
    in.data.starttic = (uint8_t)level;
    in.data.player = 203;
    in.node = 1;
    return in;
  };
  inbox.push_back(setup(7, 1));              // skill 8
  inbox.push_back(setup(2 | 3 << 6, 1));     // game kind 3
  inbox.push_back(setup(2, 40));             // MAP40, which the WAD lacks
  inbox.push_back(setup(2, 0));              // map 0
  inbox.push_back(setup(3 | 1 << 6 | 0x20, 2));
  testing::internal::CaptureStdout();
  D_ArbitrateNetStart();
  fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  size_t refused = 0;
  for (size_t at = out.find("refused"); at != std::string::npos; at = out.find("refused", at + 1))
    refused++;
  EXPECT_EQ(refused, 4u) << out;
  EXPECT_EQ(startskill, sk_hard);
  EXPECT_EQ(deathmatch, 1);
  EXPECT_TRUE(nomonsters);
  EXPECT_EQ(startmap, 2);
  EXPECT_EQ(startepisode, 1);
  nomonsters = false;
  deathmatch = 0;
}
