// The UDP transport: packets as big-endian datagrams, datagrams refused when
// short or over-long in commands, the node table from the command line, and
// two nodes on loopback exchanging packets.
#include <gtest/gtest.h>

#include <string.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_net.h>

#include <d_net.h>
#include <vornstat.h>
#include <i_net.h>
#include <i_system.h>
#include <m_argv.h>
#include <z_zone.h>

namespace {

// Ports of this test run, apart from those of a run beside it.
int TestPort(int k)
{
  // Each process gets three ports, k being 0, 1 or 2: pid 3001 gives 20003, 20004 and 20005. The
  // highest possible is 20000 + 2999 * 3 + 2 = 28999.
  return 20000 + (int)(getpid() % 3000) * 3 + k;  // below the ephemeral range
}

// Runs the network start-up on a made-up command line. words owns the characters that argv and the
// global myargv point into, so both members must outlive whatever reads the arguments.
struct NetInitTest : testing::Test {
  std::vector<std::string> words;
  std::vector<char *> argv;

  void start(const std::vector<std::string> &args)
  {
    words = args;
    words.insert(words.begin(), "winqel64");
    argv.clear();
    // Pointers are taken only once words has its final size: inserting moves the strings, and a
    // short string keeps its characters inside the object itself.
    for (auto &w : words)
      argv.push_back(w.data());
    // The closing null matches a real argv and is not counted in myargc.
    argv.push_back(nullptr);
    myargv = argv.data();
    myargc = (int)words.size();
    Z_Close();   // a fresh heap from the next block on
    I_InitNetwork();
    // Tests fill and read the packet through netbuffer, and I_NetCmd sends from and receives into
    // that same storage.
    netbuffer = &vorncom->data;
  }
};

// Gives nearly every field a different value, so that swapped fields or bytes show up. numtics
// must not exceed BACKUPTICS, the size of the command store.
vorndata_t SamplePacket(int numtics)
{
  vorndata_t d;
  memset(&d, 0, sizeof d);
  d.checksum = 0x40000000u | 0x0abcdefu;
  d.retransmitfrom = 200;
  d.starttic = 17;
  d.player = 2;
  d.numtics = (uint8_t)numtics;
  for (int i = 0; i < numtics; i++) {
    d.cmds[i].forwardmove = (int8_t)(-50 + i);
    d.cmds[i].sidemove = (int8_t)(40 - i);
    // Negative turns exercise the sign and both bytes: -1000 is 0xfc18, so fc must go out before
    // 18.
    d.cmds[i].angleturn = (int16_t)(-1000 * (i + 1));
    // Adding i changes only the low byte for counts this small, which is why the encoding test can
    // expect a constant 0x12 in the high byte.
    d.cmds[i].consistancy = (int16_t)(0x1234 + i);
    d.cmds[i].chatchar = (uint8_t)('a' + i);
    d.cmds[i].buttons = (uint8_t)(0x80 | i);
  }
  return d;
}

bool SamePacket(const vorndata_t &a, const vorndata_t &b)
{
  if (a.checksum != b.checksum || a.retransmitfrom != b.retransmitfrom ||
      a.starttic != b.starttic || a.player != b.player || a.numtics != b.numtics)
    return false;
  // Only the commands in use are compared; what lies in the store behind them is not part of the
  // packet. The counts are already known to be equal here.
  return memcmp(a.cmds, b.cmds, a.numtics * sizeof(ticcmd_t)) == 0;
}

}  // namespace

TEST(DatagramTest, ByteOrderIsBigEndian)
{
  uint16_t s = host_to_net16(0x1234);
  uint32_t l = host_to_net32(0x12345678u);
  // The bytes are looked at in memory, not as numbers, so the test means the same on a
  // little-endian and a big-endian host.
  const byte *sb = (const byte *)&s, *lb = (const byte *)&l;
  EXPECT_EQ(sb[0], 0x12);
  EXPECT_EQ(sb[1], 0x34);
  EXPECT_EQ(lb[0], 0x12);
  EXPECT_EQ(lb[3], 0x78);
  EXPECT_EQ(net_to_host16(s), 0x1234);
  EXPECT_EQ(net_to_host32(l), 0x12345678u);
}

TEST(DatagramTest, EncodeLaysOutFieldsBigEndianAndDecodesBack)
{
  for (int numtics : {0, 1, 5, BACKUPTICS}) {
    vorndata_t in = SamplePacket(numtics);
    int length = 8 + 8 * numtics;
    byte wire[8 + 8 * BACKUPTICS];
    // A filler value makes a write past the packet visible. With the full command store the packet
    // takes up the whole array, and no byte is left to check.
    memset(wire, 0xee, sizeof wire);
    PacketEncode(&in, length, wire);

    SCOPED_TRACE(numtics);
    const byte head[8] = {0x40, 0xab, 0xcd, 0xef, 200, 17, 2, (byte)numtics};
    EXPECT_EQ(memcmp(wire, head, 8), 0) << "checksum first, high byte first";
    for (int i = 0; i < numtics; i++) {
      const byte *p = wire + 8 + 8 * i;
      uint16_t turn = (uint16_t)(-1000 * (i + 1));
      EXPECT_EQ(p[0], (byte)(-50 + i));
      EXPECT_EQ(p[1], (byte)(40 - i));
      EXPECT_EQ(p[2], turn >> 8);
      EXPECT_EQ(p[3], turn & 0xff);
      EXPECT_EQ(p[4], 0x12);
      EXPECT_EQ(p[5], 0x34 + i);
      EXPECT_EQ(p[6], 'a' + i);
      EXPECT_EQ(p[7], 0x80 | i);
    }
    if (length < (int)sizeof wire) {
      EXPECT_EQ(wire[length], 0xee) << "nothing written past the packet";
    }

    vorndata_t out;
    memset(&out, 0, sizeof out);
    EXPECT_EQ(PacketDecode(wire, length, &out), nullptr);
    EXPECT_TRUE(SamePacket(in, out));
  }
}

TEST(DatagramTest, ChecksumSurvivesTheWire)
{
  // The sum is of the packet as it lies in memory; the receiver sums its own
  // decoded copy, so the two must agree whatever the byte order.
  vorndata_t in = SamplePacket(3), out;
  vorndata_t *saved = netbuffer;
  // NetbufferChecksum sums whatever netbuffer points to, so the global is aimed first at the sent
  // packet, then at the decoded one, and put back at the end.
  netbuffer = &in;
  // The flag travels in the same word as the sum. This word changes after the sum is taken, so the
  // two sums can agree only if the sum leaves the word out.
  in.checksum = NetbufferChecksum() | NCMD_RETRANSMIT;
  byte wire[32];
  PacketEncode(&in, 32, wire);
  ASSERT_EQ(PacketDecode(wire, 32, &out), nullptr);
  netbuffer = &out;
  EXPECT_EQ(out.checksum & NCMD_CHECKSUM, NetbufferChecksum());
  EXPECT_EQ(out.checksum & ~NCMD_CHECKSUM, NCMD_RETRANSMIT);
  netbuffer = saved;
}

TEST(DatagramTest, ShortOrOverfullDatagramsAreRefused)
{
  vorndata_t good = SamplePacket(2);
  byte wire[PACKETROOM];
  memset(wire, 0, sizeof wire);
  PacketEncode(&good, 24, wire);
  struct {
    const char *what;
    int length;
    int numtics;  // written over the count byte
    bool taken;
  } cases[] = {
    {"empty datagram", 0, 2, false},
    {"header cut short", 7, 2, false},
    {"one command byte missing", 23, 2, false},
    {"count beyond the command store", 8 + 8 * 13, 13, false},
    {"count of 255", PACKETROOM, 255, false},
    {"exactly its commands", 24, 2, true},
    {"header only", 8, 0, true},
    {"longer than its commands", 40, 2, true},
  };
  // Two commands need 8 + 2 * 8 = 24 bytes: 23 is refused, while 40 is taken and the surplus
  // ignored. The 13-command case has its full 112 bytes, so only the limit on the count can refuse
  // it.
  for (const auto &c : cases) {
    // Byte 7 of the header is the count, so one encoded packet serves all cases.
    wire[7] = (byte)c.numtics;
    vorndata_t out;
    // The pattern shows whether a refused datagram left the output untouched. PacketDecode returns
    // null on success and a reason otherwise.
    memset(&out, 0x5a, sizeof out);
    vorndata_t before = out;
    const char *why = PacketDecode(wire, c.length, &out);
    if (c.taken) {
      EXPECT_EQ(why, nullptr) << c.what;
      EXPECT_EQ(out.numtics, c.numtics) << c.what;
    } else {
      EXPECT_NE(why, nullptr) << c.what;
      EXPECT_EQ(memcmp(&out, &before, sizeof out), 0) << c.what << ": refused yet written";
    }
  }
}

TEST_F(NetInitTest, WithoutNetOneNode)
{
  start({"-dup", "3", "-extratic"});
  EXPECT_EQ(vorncom->id, VORNCOM_ID);
  EXPECT_FALSE(netgame);
  EXPECT_EQ(vorncom->numnodes, 1);
  EXPECT_EQ(vorncom->numplayers, 1);
  EXPECT_EQ(vorncom->consoleplayer, 0);
  EXPECT_EQ(vorncom->ticdup, 3);
  EXPECT_EQ(vorncom->extratics, 1);
  vorncom->command = CMD_GET;
  // Set to a node number first, so the -1 below must come from I_NetCmd.
  vorncom->remotenode = 5;
  I_NetCmd();
  EXPECT_EQ(vorncom->remotenode, -1) << "nothing comes without the network";
}

TEST_F(NetInitTest, NetNamesThePlayerAndTheNodes)
{
  int port = TestPort(0);
  start({"-net", "2", "127.0.0.1", "127.0.0.2", "-port", std::to_string(port), "-dup", "0"});
  EXPECT_TRUE(netgame);
  EXPECT_EQ(vorncom->id, VORNCOM_ID);
  // Players count from 1 on the command line and from 0 in consoleplayer. The three nodes are this
  // machine plus the two addresses.
  EXPECT_EQ(vorncom->consoleplayer, 1) << "-net 2 is the second player";
  EXPECT_EQ(vorncom->numnodes, 3);
  EXPECT_EQ(vorncom->numplayers, 3);
  EXPECT_EQ(vorncom->ticdup, 1) << "clamped up to 1";
  EXPECT_EQ(VORNPORT, port);
  EXPECT_EQ(SDLNet_Read32(&sendaddress[1].host), 0x7f000001u);
  EXPECT_EQ(SDLNet_Read32(&sendaddress[2].host), 0x7f000002u);
  EXPECT_EQ(SDLNet_Read16(&sendaddress[2].port), port) << "nodes are sent to on our own port";
  EXPECT_EQ(sendaddress[0].host, 0u) << "node 0 is this machine";
}

TEST_F(NetInitTest, AnAddressMayNameItsPort)
{
  // The first address brings its own port; the second has none and falls back to the one given
  // with -port.
  start({"-net", "1", "127.0.0.1:9001", "localhost", "-port", std::to_string(TestPort(0))});
  EXPECT_EQ(vorncom->numnodes, 3);
  EXPECT_EQ(SDLNet_Read16(&sendaddress[1].port), 9001);
  EXPECT_EQ(SDLNet_Read16(&sendaddress[2].port), TestPort(0));
  EXPECT_EQ(SDLNet_Read32(&sendaddress[1].host), 0x7f000001u);
}

TEST_F(NetInitTest, BadNetArgumentsAreFatal)
{
  struct {
    std::vector<std::string> args;
    const char *message;
  } cases[] = {
    {{"-net"}, "player number"},
    {{"-net", "-port", "9000"}, "player number"},
    {{"-net", "5", "127.0.0.1"}, "from 1 to 2"},
    {{"-net", "0", "127.0.0.1"}, "from 1 to 2"},
    {{"-net", "1", "127.0.0.1", "127.0.0.2", "127.0.0.3", "127.0.0.4"}, "one machine too many"},
    {{"-net", "1", "no.such.host.invalid"}, "Unable to resolve no.such.host.invalid"},
    {{"-net", "1", "127.0.0.1:"}, "bad port in the address \"127.0.0.1:\""},
    {{"-net", "1", "127.0.0.1:70000"}, "bad port"},
    {{"-net", "1", ":9000"}, "Unable to resolve :9000"},
    {{"-port", "99999"}, "port number"},
    {{"-port", "x12"}, "port number"},
  };
  for (const auto &c : cases) {
    // a port of this run, unless the case is about the port
    std::vector<std::string> args = c.args;
    if (args[0] != "-port") {
      args.push_back("-port");
      args.push_back(std::to_string(TestPort(0)));
    }
    // start ends the process in these cases, so each runs in a child process and the loop goes on.
    // The message is matched as a pattern within the child's stderr.
    EXPECT_EXIT(start(args), testing::ExitedWithCode(255), c.message) << c.args[0];
  }
}

// This process is node 0 on one port; a second socket on another port plays
// node 1 through the encoding routines.
struct LoopbackTest : NetInitTest {
  UDPsocket peer = nullptr;
  UDPpacket *dgram = nullptr;
  IPaddress us{};

  void SetUp() override
  {
    // Both nodes share one host, so only the port tells them apart. Start-up gives node 1 this
    // process's own port, hence its table entry is replaced afterwards.
    start({"-net", "1", "127.0.0.1", "-port", std::to_string(TestPort(0))});
    // the peer listens on a port of its own
    SDLNet_ResolveHost(&sendaddress[1], "127.0.0.1", (Uint16)TestPort(1));
    SDLNet_ResolveHost(&us, "127.0.0.1", (Uint16)TestPort(0));
    peer = SDLNet_UDP_Open((Uint16)TestPort(1));
    ASSERT_NE(peer, nullptr) << SDLNet_GetError();
    dgram = SDLNet_AllocPacket(PACKETROOM);
    ASSERT_NE(dgram, nullptr);
  }
  // Also runs when an ASSERT in SetUp failed, so either pointer may still be null.
  void TearDown() override
  {
    if (dgram)
      SDLNet_FreePacket(dgram);
    if (peer)
      SDLNet_UDP_Close(peer);
  }
  // Sends raw bytes to this node from the socket s.
  void PeerSends(UDPsocket s, const byte *bytes, int length)
  {
    memcpy(dgram->data, bytes, length);
    dgram->len = length;
    // dgram serves for receiving too, and a receive overwrites the address with the sender's, so
    // it is set before each send.
    dgram->address = us;
    // Channel -1 sends to the address in the packet, and the result is the number of destinations
    // reached. A failure here leaves only this helper, not the calling test.
    ASSERT_EQ(SDLNet_UDP_Send(s, -1, dgram), 1);
  }
  // Polls this node for up to tries * 5 ms; the node of the packet or -1.
  int NodeGets(int tries = 200)
  {
    // The default of 200 tries waits about a second for a packet that should come; tests that
    // expect nothing pass 40, about 200 ms.
    for (int i = 0; i < tries; i++) {
      vorncom->command = CMD_GET;
      I_NetCmd();
      if (vorncom->remotenode != -1)
        return vorncom->remotenode;
      SDL_Delay(5);
    }
    return -1;
  }
};

TEST_F(LoopbackTest, PacketsCrossBothWays)
{
  // node 0 to the peer
  *netbuffer = SamplePacket(4);
  vorndata_t sent = *netbuffer;
  vorncom->command = CMD_SEND;
  vorncom->remotenode = 1;
  // The sender must set the length, 8 header bytes plus 8 for each command; on receipt I_NetCmd
  // fills it in.
  vorncom->datalength = 8 + 8 * 4;
  I_NetCmd();
  int got = 0;
  // Zero means nothing has arrived yet. An error, -1, ends the loop as well and fails the
  // assertion after it.
  for (int i = 0; i < 200 && (got = SDLNet_UDP_Recv(peer, dgram)) == 0; i++)
    SDL_Delay(5);
  ASSERT_EQ(got, 1) << "the peer heard nothing";
  EXPECT_EQ(dgram->len, 40);
  EXPECT_EQ(SDLNet_Read16(&dgram->address.port), TestPort(0)) << "sent from our own port";
  vorndata_t heard;
  ASSERT_EQ(PacketDecode(dgram->data, dgram->len, &heard), nullptr);
  EXPECT_TRUE(SamePacket(sent, heard));

  // the peer answers
  vorndata_t answer = SamplePacket(2);
  answer.player = 1;
  byte wire[24];
  PacketEncode(&answer, 24, wire);
  // Cleared so that the comparison below cannot succeed on leftovers of the packet just sent.
  memset(netbuffer, 0, sizeof *netbuffer);
  PeerSends(peer, wire, 24);
  ASSERT_EQ(NodeGets(), 1);
  EXPECT_EQ(vorncom->datalength, 24);
  EXPECT_TRUE(SamePacket(answer, *netbuffer));
}

TEST_F(LoopbackTest, StrangersAndBrokenDatagramsAreDropped)
{
  vorndata_t answer = SamplePacket(2);
  byte wire[24];
  PacketEncode(&answer, 24, wire);

  // same host, a port no node has
  UDPsocket stranger = SDLNet_UDP_Open((Uint16)TestPort(2));
  ASSERT_NE(stranger, nullptr);
  // The bytes are a well-formed packet, so only the sender's port can be the reason for dropping
  // it.
  PeerSends(stranger, wire, 24);
  EXPECT_EQ(NodeGets(40), -1) << "a datagram from an unknown port was taken";
  SDLNet_UDP_Close(stranger);

  // a known node, but the datagram is cut inside its commands
  memset(netbuffer, 0, sizeof *netbuffer);
  testing::internal::CaptureStdout();
  // The count says two commands, which need 24 bytes; 20 ends in the middle of the second.
  PeerSends(peer, wire, 20);
  EXPECT_EQ(NodeGets(40), -1);
  std::string said = testing::internal::GetCapturedStdout();
  EXPECT_NE(said.find("dropped"), std::string::npos) << said;
  EXPECT_EQ(netbuffer->numtics, 0) << "a refused datagram reached the packet";

  // whole, but its checksum is wrong: the tic exchange refuses it
  vorndata_t *saved = netbuffer;
  netbuffer = &answer;
  // SamplePacket's checksum is made up, so a real one is computed here. netbuffer must point back
  // to the receive storage before HGetPacket runs.
  answer.checksum = NetbufferChecksum();
  netbuffer = saved;
  PacketEncode(&answer, 24, wire);
  // Byte 12 is the fifth byte of the first command, the high byte of consistancy, 0x12 turned into
  // 0x13. Length and count still fit, so decoding accepts the datagram and only the checksum can
  // refuse it.
  wire[12] ^= 0x01;  // a bit of a command flipped on the way
  PeerSends(peer, wire, 24);
  boolean taken = false;
  for (int i = 0; i < 40 && !taken; i++) {
    // HGetPacket is polled instead of NodeGets, which calls I_NetCmd directly and does not check
    // the sum.
    taken = HGetPacket();
    SDL_Delay(5);
  }
  EXPECT_FALSE(taken) << "a corrupt packet passed the checksum";

  // and the same packet unharmed is taken
  wire[12] ^= 0x01;
  // Flipping the same bit again restores the packet. Its arrival shows that the refusal above came
  // from that bit and not from a lost datagram or a wrong sender.
  PeerSends(peer, wire, 24);
  for (int i = 0; i < 200 && !taken; i++) {
    taken = HGetPacket();
    if (!taken)
      SDL_Delay(5);
  }
  EXPECT_TRUE(taken);
  EXPECT_EQ(vorncom->remotenode, 1);
}
