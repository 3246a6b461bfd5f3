// Fuzz target: the tic exchange of a network game fed by a fuzzed peer.
// This process is one node of a game of two (or three) nodes; the other
// nodes are the input, read as a script of steps: the clock moves on and
// NetUpdate builds, sends and reads; a raw datagram arrives through the
// driver's decoder (its checksum made valid or left as it is); a packet an
// honest peer would send arrives, with fuzzed start, count, resend tic,
// flags and player; GetPackets reads what has arrived. The game runs every
// tic whose commands all nodes have sent, as TryRunTics does. With bit 6 of
// the set-up byte the game first starts as D_ArbitrateNetStart starts it,
// from raw datagrams of the same form (set-up packets among them): a node
// other than the key player's must take only settings its WADs can play.
// With bit 7 a level is played: the game starts on the level the set-up
// names (or MAP01), and the game runs through TryRunTics, whose G_Ticker
// plays every tic's commands (an honest peer's carry the consistency word
// this node expects; raw datagrams carry any). TryRunTics is called when a
// tic can run at once, or, when a clock step asks, also to wait for one,
// with the clock going on while it waits.
//
// Findings besides memory faults: any fatal error other than the kill a
// peer may ask for (and, in a level, the consistency failure that a peer
// whose commands disagree with this node's game ends it by); this node or
// its player leaving the game; a node's received tics going back, or the
// game running past them; this machine's own commands replaced by a
// packet's; a sent packet that is not whole, carries commands other than
// the ones built for its tics, or resends tics the store no longer holds;
// an honest packet's commands not stored as sent; in a level, a player in
// the game without a body, or a body that is not its player's.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <deque>
#include <string>
#include <unistd.h>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

#include <d_net.h>
#include <d_player.h>
#include <vornstat.h>
#include "fuzz_common.h"
#include <g_game.h>
#include <i_net.h>
#include <i_system.h>
#include <m_random.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <r_data.h>
#include "vornfix.h"
#include <w_wad.h>

namespace {

// One datagram the peers send: the packet as the driver hands it over.
struct arrival_t {
  int node;
  int length;          // the datagram's length as the driver reports it
  vorndata_t data;
  bool honest;         // made by HonestPacket
};

std::deque<arrival_t> inbox;
bool arbitrating;           // in D_ArbitrateNetStart: the clock runs on each read
struct inbox_empty_t {};    // thrown when the start has read every datagram
// A raw datagram, or a packet in the name of a player other than its
// node's, was read since this was last cleared.
bool foreign_read;
vorncom_t com;
int now;   // the clock, in tics
bool playing;    // a level is played (set-up bit 7)
bool running;    // in TryRunTics: the clock goes on while it waits
bool waited;     // TryRunTics waited once this input (it sleeps while waiting)

int FakeClock(void)
{
  return arbitrating || running ? now++ : now;
}

std::string dir_path;    // the IWAD and any savegame a command asks for
std::string iwad_path;

void RemoveFiles(void)
{
  if (DIR *dir = opendir(dir_path.c_str())) {
    while (const struct dirent *e = readdir(dir))
      if (strcmp(e->d_name, ".") && strcmp(e->d_name, ".."))
        unlink((dir_path + "/" + e->d_name).c_str());
    closedir(dir);
  }
  rmdir(dir_path.c_str());
}

// A broken rule: the line of the check goes to standard error first.
void Fail(int line)
{
  fprintf(stderr, "exchange_fuzz: check at line %d failed\n", line);
  abort();
}
#define Check(ok) ((ok) ? (void)0 : Fail(__LINE__))

// The command this node builds for tic t: G_BuildTiccmd copies the
// consistency word of the tic's slot, so every slot is told apart.
void MarkConsistency(void)
{
  for (int i = 0; i < BACKUPTICS; i++)
    consistancy[consoleplayer][i] = (int16_t)(0x5100 + 7 * i);
}

// The node that speaks for `player` in a game where this node speaks for
// consoleplayer: the players in node order, this node's player skipped.
int NodeOf(int player)
{
  return player < consoleplayer ? player + 1 : player;
}

int PlayerOf(int node)
{
  return node <= consoleplayer ? node - 1 : node;
}

// A send: the packet must be whole and carry the commands built for its
// tics, from a tic the store still holds. A get: the next arrival.
void FuzzNetCmd(void)
{
  if (vorncom->command == CMD_SEND && arbitrating)
    return;   // set-up packets, checked by the tests
  if (vorncom->command == CMD_SEND) {
    Check(vorncom->remotenode >= 1 && vorncom->remotenode < vorncom->numnodes);
    Check(netbuffer->numtics <= BACKUPTICS);
    Check(vorncom->datalength == 8 + 8 * netbuffer->numtics);
    Check((netbuffer->checksum & NCMD_CHECKSUM) == NetbufferChecksum());
    Check(netbuffer->player == consoleplayer);
    int start = ExpandTics(netbuffer->starttic);
    Check(start >= 0 && start >= maketic - BACKUPTICS);
    Check(start + netbuffer->numtics <= maketic);
    for (int j = 0; j < netbuffer->numtics; j++)
      Check(!memcmp(&netbuffer->cmds[j], &localcmds[(start + j) % BACKUPTICS],
                    sizeof(ticcmd_t)));
    return;
  }
  if (inbox.empty()) {
    if (arbitrating)
      throw inbox_empty_t();
    vorncom->remotenode = -1;
    return;
  }
  arrival_t a = inbox.front();
  inbox.pop_front();
  foreign_read |= !a.honest || (a.data.player & 0x7f) != PlayerOf(a.node);
  if (getenv("EXCHANGE_FUZZ_VERBOSE"))
    fprintf(stderr, "exchange_fuzz: %s from node %d: player %d, start %d, %d tics, flags %x, "
            "resend %d, length %d; maketic %d, nettics %d\n", a.honest ? "honest" : "raw", a.node,
            a.data.player, a.data.starttic, a.data.numtics, a.data.checksum >> 28,
            a.data.retransmitfrom, a.length, maketic, a.node > 0 && a.node < MAXNETNODES ? nettics[a.node] : -1);
  *netbuffer = a.data;
  vorncom->remotenode = (int16_t)a.node;
  vorncom->datalength = (int16_t)a.length;
}

// The input as a stream of bytes; zeros once it runs out.
struct reader_t {
  const uint8_t *p, *end;
  bool more() const { return p < end; }
  int byte()
  {
    return p < end ? *p++ : 0;
  }
};

int LowTic(void)
{
  int low = -1;
  for (int i = 0; i < vorncom->numnodes; i++)
    if (nodeingame[i] && (low < 0 || nettics[i] < low))
      low = nettics[i];
  return low;
}

// The game runs the tics every node has sent, a few at a time; in a
// level TryRunTics runs them, and with `wait` it is called once even when
// no tic can run, to wait for one until it gives up (once an input, as it
// sleeps a little each time round).
void RunGame(int most, bool wait = false)
{
  if (!playing) {
    for (int i = 0; i < most && gametic / ticdup < LowTic(); i++)
      gametic++;
    return;
  }
  wait = wait && !waited;
  waited |= wait;
  for (int i = 0; i < most && (gametic / ticdup < LowTic() || (wait && !i)); i++) {
    running = true;
    TryRunTics();
    running = false;
  }
}

// A raw datagram from a node, read by the driver's decoder. Its checksum
// is made valid when asked, so that mutations reach past that filter.
void RawDatagram(reader_t &in)
{
  int flags = in.byte();
  int length = in.byte();
  if (flags & 0x40)
    length |= in.byte() << 8;
  int node = 1 + (flags & 3);   // up to node 4: some a game of two lacks
  if (flags & 0x20)
    node = -1 - (flags & 3);    // nonsense from the driver
  std::vector<byte> dgram;
  for (int i = 0; i < length && in.more(); i++)
    dgram.push_back((byte)in.byte());
  arrival_t a = {node, (int)dgram.size(), {}, false};
  if (PacketDecode(dgram.data(), (int)dgram.size(), &a.data))
    return;   // the driver drops it
  if (a.length > PACKETROOM)
    a.length = PACKETROOM;
  if (flags & 0x80) {
    vorndata_t *saved = netbuffer;
    netbuffer = &a.data;
    a.data.checksum = (a.data.checksum & ~NCMD_CHECKSUM) | NetbufferChecksum();
    netbuffer = saved;
  }
  inbox.push_back(a);
}

// What an honest peer would send, bent by the input: commands from about
// the tic this node misses next from it, each carrying its tic number, a
// resend request, and now and then an exit, a kill or another player.
struct honest_t {
  int node, player, first, count;
  ticcmd_t cmds[BACKUPTICS];
};

honest_t HonestPacket(reader_t &in)
{
  int how = in.byte();
  int tics = in.byte();
  int resend = in.byte();
  int node = 1 + (how & 1) % (vorncom->numnodes - 1);
  int player = PlayerOf(node);
  if ((how & 0x0e) == 0x0e)
    player = in.byte() & 0x83;   // any player, bit 7 noise
  int first = nettics[node] + (int8_t)(tics & 0xf0) / 16;
  int count = tics & 15;
  if (count > BACKUPTICS)
    count = BACKUPTICS;

  arrival_t a = {node, 8 + 8 * count, {}, true};
  a.data.starttic = (uint8_t)first;
  a.data.numtics = (uint8_t)count;
  a.data.player = (uint8_t)player;
  // In a level an honest peer's command carries the consistency word its
  // game kept for the tic, which is this node's as long as both agree.
  for (int i = 0; i < count; i++) {
    a.data.cmds[i].forwardmove = (int8_t)((first + i) & 0x7f);
    a.data.cmds[i].consistancy = playing && player < MAXPLAYERS
                                     ? consistancy[player][((first + i) % BACKUPTICS + BACKUPTICS) % BACKUPTICS]
                                     : (int16_t)(first + i);
  }
  uint32_t flags = 0;
  if (how & 0x10) {
    flags |= NCMD_RETRANSMIT;
    a.data.retransmitfrom = (uint8_t)(maketic - (int8_t)resend);
  }
  if ((how & 0xe0) == 0xe0)
    flags |= NCMD_EXIT;
  if ((how & 0xe0) == 0xc0 && (resend & 0x0f) == 0x0f)
    flags |= NCMD_KILL;
  if ((how & 0xe0) == 0xa0)
    a.length += 8;   // longer than its commands
  vorndata_t *saved = netbuffer;
  netbuffer = &a.data;
  a.data.checksum = NetbufferChecksum() | flags;
  netbuffer = saved;
  inbox.push_back(a);
  honest_t h = {node, player, first, count, {}};
  memcpy(h.cmds, a.data.cmds, sizeof h.cmds);
  return h;
}

// After every step: the game goes on for this node and what it holds is
// consistent.
int before[MAXNETNODES];

void CheckState(void)
{
  Check(nodeingame[0]);
  Check(playeringame[consoleplayer]);
  for (int i = 0; i < MAXNETNODES; i++) {
    Check(nettics[i] >= before[i]);
    before[i] = nettics[i];
  }
  Check(nettics[0] <= maketic);
  Check(gametic / ticdup <= LowTic());
  if (playing && gamestate == GS_LEVEL)
    for (int i = 0; i < MAXPLAYERS; i++)
      if (playeringame[i])
        Check(players[i].mo && players[i].mo->player == &players[i]);
  // this machine's own commands come back only by rebound
  int from = maketic - BACKUPTICS > 0 ? maketic - BACKUPTICS : 0;
  for (int t = from; t < nettics[0]; t++)
    Check(!memcmp(&netcmds[consoleplayer][t % BACKUPTICS], &localcmds[t % BACKUPTICS],
                  sizeof(ticcmd_t)));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  // refusals and game messages go to standard output
  fuzz_quiet_stdout();
  I_GetTime = FakeClock;

  // the levels a set-up packet may name: MAP01..MAP32 of a commercial IWAD,
  // each a room with four starts
  vornfix::IwadOptions opt;
  opt.mode = vornfix::MODE_COMMERCIAL;
  opt.graphics = opt.sprites = opt.sounds = opt.demos = false;
  vornfix::Wad wad = vornfix::minimal_iwad(opt);
  wad.kind = vornfix::IWAD;
  dir_path = fuzz_temp_dir() + "/vorn_exchangefuzz_" + std::to_string(getpid());
  mkdir(dir_path.c_str(), 0700);
  iwad_path = dir_path + "/iwad.wad";
  wad.write(iwad_path);
  basesavegame = dir_path.data();
  atexit(RemoveFiles);
  return 0;
}

// The start of the game: this node takes the key player's settings from
// the datagrams, or (as the key player) waits for every node to answer.
// False when the datagrams ran out first.
static bool Arbitrate(reader_t &in)
{
  int count = 1 + (in.byte() & 7);
  for (int i = 0; i < count && in.more(); i++)
    RawDatagram(in);
  arbitrating = true;
  try {
    D_ArbitrateNetStart();
  } catch (const inbox_empty_t &) {
    arbitrating = false;
    return false;
  } catch (...) {
    arbitrating = false;
    throw;
  }
  arbitrating = false;
  inbox.clear();
  if (consoleplayer) {
    Check(startskill >= sk_baby && startskill <= sk_nightmare);
    Check(deathmatch >= 0 && deathmatch <= 2);
    char mapname[16];
    G_MapName(mapname, sizeof mapname, startepisode, startmap);
    Check(W_CheckNumForName(mapname) >= 0);
  }
  return true;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  reader_t in = {data, data + size};
  const char *verbose = getenv("EXCHANGE_FUZZ_VERBOSE");
  int setup = in.byte();
  playing = (setup & 0x80) != 0;
  running = waited = false;

  // A fresh heap and directory for every input: a level played before, or
  // one cut short by a fatal error, leaves nothing behind.
  fuzz_empty_heap(true);
  char *files[] = {iwad_path.data(), NULL};
  try {
    W_InitMultipleFiles(files);
    if (playing) {
      R_InitData();
      G_ReloadDefaults();
      rngseed = 1993;   // the clock's seed would make runs differ
    }
  } catch (const fuzz_error_t &) {
    fprintf(stderr, "exchange_fuzz: the game data does not load: \"%s\"\n", fuzz_error_text);
    abort();
  }
  gamemode = commercial;
  gamestate = GS_DEMOSCREEN;
  gameaction = ga_nothing;
  paused = 0;

  memset(&com, 0, sizeof com);
  com.id = VORNCOM_ID;
  com.numnodes = com.numplayers = (setup & 0x10) ? 3 : 2;
  com.consoleplayer = (int16_t)((setup & 3) % com.numplayers);
  com.ticdup = (int16_t)(1 + ((setup >> 2) & 3));
  com.extratics = (setup >> 5) & 1;
  vorncom = &com;
  netbuffer = &com.data;
  netcmd = FuzzNetCmd;
  inbox.clear();

  netgame = true;
  demoplayback = demorecording = false;
  singletics = false;
  consoleplayer = displayplayer = com.consoleplayer;
  memset(players, 0, sizeof players);
  for (int i = 0; i < MAXPLAYERS; i++) {
    playeringame[i] = i < com.numplayers;
    nodeforplayer[i] = 0;
  }
  for (int i = 0; i < MAXNETNODES; i++)
    nodeingame[i] = i < com.numnodes;
  ticdup = com.ticdup;
  maxsend = BACKUPTICS / (2 * ticdup) - 1;
  if (maxsend < 1)
    maxsend = 1;
  gametic = 0;
  now = 0;
  D_ResetNet();
  MarkConsistency();
  memset(before, 0, sizeof before);

  try {
    if ((setup & 0x40) && !Arbitrate(in)) {
      netgame = false;
      netcmd = I_NetCmd;
      return 0;
    }
    if (playing) {
      // the key player's settings when the start took them, else MAP01
      if (setup & 0x40)
        G_InitNew(startskill, startepisode, startmap);
      else
        G_InitNew(sk_medium, 1, 1);
      gamestate = GS_LEVEL;
      gameaction = ga_nothing;
      MarkConsistency();
    }
    while (in.more()) {
      int op = in.byte();
      switch (op & 3) {
        case 0:
          now += ticdup * (1 + ((op >> 2) & 7));
          NetUpdate();
          RunGame(1 + (op >> 5), (op & 0x80) != 0);   // in a level bit 7 also waits
          break;
        case 1:
          RawDatagram(in);
          break;
        case 2: {
          honest_t h = HonestPacket(in);
          int had = nettics[h.node];
          boolean was = nodeingame[h.node];
          foreign_read = false;
          GetPackets();
          if (verbose)
            fprintf(stderr, "exchange_fuzz: node %d as player %d, tics %d + %d; it had %d, has %d\n",
                    h.node, h.player, h.first, h.count, had, nettics[h.node]);
          // the commands of honest packets in their node's player's name (a
          // packet that waited behind a refused one is read now too), where
          // taken, are stored as sent; the store holds the last BACKUPTICS
          // of them
          if (was && !foreign_read && h.player < MAXPLAYERS && nodeforplayer[h.player] == h.node)
            for (int t = had > nettics[h.node] - BACKUPTICS ? had : nettics[h.node] - BACKUPTICS;
                 t < nettics[h.node]; t++) {
              const ticcmd_t &c = netcmds[h.player][t % BACKUPTICS];
              if (verbose)
                fprintf(stderr, "exchange_fuzz: tic %d: %d %d\n", t, c.consistancy, c.forwardmove);
              // a tic of this packet (an earlier one read with it is not)
              if (t - h.first >= 0 && t - h.first < h.count)
                Check(!memcmp(&c, &h.cmds[t - h.first], sizeof c));
              else
                Check(c.forwardmove == (int8_t)(t & 0x7f)
                      && (playing || c.consistancy == (int16_t)t));
            }
          break;
        }
        case 3:
          GetPackets();
          RunGame(op >> 2);
          break;
      }
      CheckState();
    }
  } catch (const fuzz_error_t &) {
    // a peer may end the game by asking for it; nothing else may
    // (the key player's settings may ask for beta emulation, which needs
    // the option on this machine too)
    if (strcmp(fuzz_error_text, "Killed by network driver")
        && strcmp(fuzz_error_text, "The -beta option is required to play back beta emulation demos")
        && !(playing && !strncmp(fuzz_error_text, "consistency failure (", 21))) {
      fprintf(stderr, "exchange_fuzz: fatal error \"%s\"\n", fuzz_error_text);
      abort();
    }
  }
  if (verbose)
    fprintf(stderr, "exchange_fuzz: gametic %d, maketic %d%s, level time %d\n", gametic, maketic,
            playing ? " in a level" : "", playing ? leveltime : 0);
  running = false;
  netgame = false;
  netcmd = I_NetCmd;
  vorncom = NULL;
  netbuffer = NULL;
  gamestate = GS_DEMOSCREEN;
  return 0;
}
