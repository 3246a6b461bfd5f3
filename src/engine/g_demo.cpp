// Demos: recording, playback and the end of a demo.
//
// While recording, demobuffer holds the header followed by the tic
// records written so far, demo_p is the next record, and at least 16 bytes
// lie after it (the buffer grows before that room runs out). While playing,
// demobuffer is the demo lump, demo_end its end, and nothing is read past
// demo_end: a demo that ends without its marker ends where its data ends.

#include <errno.h>
#include <stdio.h>
#include <string.h>

#include <g_game.h>
#include <d_main.h>
#include <vornstat.h>
#include <i_system.h>
#include <m_argv.h>
#include <m_file.h>
#include <w_wad.h>
#include <z_zone.h>
#include <d_title.h>

#define DEMOMARKER 0x80
#define MINDEMOSIZE 0x20000        // the buffer starts at and grows by 128 KiB
#define DEMOHEADER_PADDING 28      // room kept for 32 players

char demoname[4096];
char defdemoname[4096];
int starttime;
static byte *demobuffer;
static byte *demo_p;
static byte *demo_end;              // end of the buffer or of the lump
static int maxdemosize;
static boolean demoheader_written;  // a recording has its header
static int demolump = -1;           // lump being played

// ---------------------------------------------------------------------------
// Demo recording

void G_RecordDemo(const char *name)
{
  demo_insurance = default_demo_insurance != 0;
  usergame = false;
  snprintf(demoname, sizeof demoname - 4, "%s", name);
  AddDefaultExtension(demoname, ".lmp");

  maxdemosize = 0;
  int p = M_CheckParm("-maxdemo");
  if (p && p < myargc - 1) {
    long kib = atol(myargv[p + 1]);
    if (kib > 0 && kib < 0x100000)
      maxdemosize = (int)kib * 1024;
  }
  if (maxdemosize < MINDEMOSIZE)
    maxdemosize = MINDEMOSIZE;
  demobuffer = (byte *)Z_Malloc(maxdemosize, PU_STATIC, (void **)&demobuffer);
  demo_p = demobuffer;
  demo_end = demobuffer + maxdemosize;
  demoheader_written = false;
  demorecording = true;
}

void G_BeginRecording(void)
{
  static const byte signature[6] = {0x1d, 'Q', 'E', 'L', 0xe6, 0x00};
  demo_p = demobuffer;
  *demo_p++ = DEMO_VERSION;
  memcpy(demo_p, signature, sizeof signature);
  demo_p += sizeof signature;
  demo_version = DEMO_VERSION;
  *demo_p++ = (byte)compatibility;
  *demo_p++ = (byte)gameskill;
  *demo_p++ = (byte)gameepisode;
  *demo_p++ = (byte)gamemap;
  *demo_p++ = (byte)deathmatch;
  *demo_p++ = (byte)consoleplayer;
  demo_p = G_WriteOptions(demo_p);
  for (int i = 0; i < MAXPLAYERS; i++)
    *demo_p++ = (byte)playeringame[i];
  memset(demo_p, 0, DEMOHEADER_PADDING);
  demo_p += DEMOHEADER_PADDING;
  demoheader_written = true;
}

void G_WriteDemoTiccmd(ticcmd_t *cmd)
{
  // -128 would read back as the end marker
  int forward = cmd->forwardmove == -128 ? -MAXCMDMOVE : cmd->forwardmove;
  demo_p[0] = (byte)forward;
  demo_p[1] = (byte)cmd->sidemove;
  demo_p[2] = (byte)((cmd->angleturn + 128) >> 8);
  demo_p[3] = cmd->buttons;

  if (demo_end - (demo_p + 4) < 16) {
    ptrdiff_t at = demo_p - demobuffer;
    maxdemosize += MINDEMOSIZE;
    demobuffer = (byte *)Z_Realloc(demobuffer, maxdemosize, PU_STATIC, (void **)&demobuffer);
    demo_p = demobuffer + at;
    demo_end = demobuffer + maxdemosize;
  }

  // the game goes on with exactly what a playback will read
  G_ReadDemoTiccmd(cmd);
}

// ---------------------------------------------------------------------------
// Demo playback

void G_ReadDemoTiccmd(ticcmd_t *cmd)
{
  if (demo_p >= demo_end || *demo_p == DEMOMARKER) {
    if (demo_p >= demo_end && demoplayback)
      printf("G_ReadDemoTiccmd: demo %s ends without its end marker\n", defdemoname);
    G_CheckDemoStatus();
    return;
  }
  if (demo_end - demo_p < 4) {
    printf("G_ReadDemoTiccmd: demo %s ends inside a tic record\n", defdemoname);
    demo_p = demo_end;
    G_CheckDemoStatus();
    return;
  }
  cmd->forwardmove = (int8_t)demo_p[0];
  cmd->sidemove = (int8_t)demo_p[1];
  cmd->angleturn = (int16_t)(uint16_t)(demo_p[2] << 8);
  cmd->buttons = demo_p[3];
  demo_p += 4;

  if (demoplayback && (cmd->buttons & BT_SPECIAL)
      && (cmd->buttons & BT_SPECIALMASK) == BTS_SAVEGAME) {
    cmd->buttons &= ~BTS_SAVEGAME;
    players[consoleplayer].message = "Game Saved (Suppressed)";
  }
}

void G_DeferedPlayDemo(const char *name)
{
  snprintf(defdemoname, sizeof defdemoname, "%s", name);
  gameaction = ga_playdemo;
}

// The header of a demo, as its version lays it out.
struct demoheader_t {
  int version;
  int skill;   // the header's byte: any of 0..255 until it is clamped
  int episode, map;
  const byte *options;   // the options block when the version has one
};

// Reads the bytes of a header one by one and refuses to pass the lump's end.
struct demoreader_t {
  const byte *p, *end;
  const char *name;

  int byte_at(void)
  {
    if (p >= end)
      I_Error("G_DoPlayDemo: demo %s is shorter than its header", name);
    return *p++;
  }
  const byte *skip(int n)
  {
    if (end - p < n)
      I_Error("G_DoPlayDemo: demo %s is shorter than its header", name);
    const byte *at = p;
    p += n;
    return at;
  }
};

// Rules of demos older than the options block.
static void OldDemoRules(void)
{
  compatibility = 1;
  for (int i = 0; i < COMP_TOTAL; i++)
    comp[i] = 1;
  variable_friction = weapon_recoil = allow_pushers = 0;
  monster_infighting = 1;
  classic_bfg = beta_emulation = 0;
  dogs = dog_jumping = 0;
  monster_backing = monster_avoid_hazards = monster_friction = help_friends = monkeys = 0;
}

void G_DoPlayDemo(void)
{
  if (demorecording) {
    // the played demo would be written over by the recording
    demorecording = false;
    I_Error("G_DoPlayDemo: a demo cannot be recorded while one is played back"
            " (-record with -playdemo)");
  }

  if (gameaction != ga_loadgame)
    basetic = gametic;

  char basename[9];
  ExtractFileBase(defdemoname, basename);
  int lump = W_CheckNumForName(basename);
  if (lump < 0) {
    if (!singledemo) {
      // an IWAD without this demo: the title sequence goes on
      printf("G_DoPlayDemo: no demo %s\n", basename);
      gameaction = ga_nothing;
      D_AdvanceDemo();
      return;
    }
    I_Error("G_DoPlayDemo: demo %s not found", basename);
  }

  demolump = lump;
  demobuffer = (byte *)W_CacheLumpNum(lump, PU_STATIC);
  demo_end = demobuffer + W_LumpLength(lump);
  demoreader_t rd = {demobuffer, demo_end, basename};

  demoheader_t h = {};
  h.version = rd.byte_at();
  demo_version = h.version;
  if ((h.version > sk_nightmare && h.version < 100) || h.version > DEMO_VERSION)
    I_Error("G_DoPlayDemo: demo %s has unknown version %i", basename, h.version);

  const byte *options_again = NULL;
  if (h.version >= 200) {
    rd.skip(6);   // signature, not compared
    compatibility = rd.byte_at();
    h.skill = rd.byte_at();
    h.episode = rd.byte_at();
    h.map = rd.byte_at();
    deathmatch = rd.byte_at();
    consoleplayer = rd.byte_at();
    h.options = rd.skip(GAME_OPTION_SIZE);
    if (h.version >= 203)
      options_again = h.options;
    G_ReadOptions(h.options);
    if (h.version == 200)
      rd.skip(192);
  } else {
    OldDemoRules();
    if (h.version >= 100) {
      h.skill = rd.byte_at();
      h.episode = rd.byte_at();
      h.map = rd.byte_at();
      deathmatch = rd.byte_at();
      respawnparm = rd.byte_at();
      fastparm = rd.byte_at();
      nomonsters = rd.byte_at();
      consoleplayer = rd.byte_at();
    } else {
      h.skill = h.version;
      h.episode = rd.byte_at();
      h.map = rd.byte_at();
      consoleplayer = 0;
      nomonsters = fastparm = respawnparm = false;
      deathmatch = 0;
    }
  }

  int ingame = 0;
  for (int i = 0; i < MAXPLAYERS; i++)
    ingame += (playeringame[i] = rd.byte_at() != 0);
  if (h.version >= 200)
    rd.skip(DEMOHEADER_PADDING);
  demo_p = (byte *)rd.p;

  if (consoleplayer < 0 || consoleplayer >= MAXPLAYERS)
    I_Error("G_DoPlayDemo: demo %s names player %d, of %d players", basename,
            consoleplayer + 1, MAXPLAYERS);
  if (!ingame)
    I_Error("G_DoPlayDemo: demo %s has no player in the game", basename);
  if (!playeringame[consoleplayer])
    I_Error("G_DoPlayDemo: demo %s is seen by player %d, who is not in the game", basename,
            consoleplayer + 1);
  if (deathmatch < 0 || deathmatch > 2)
    deathmatch = 1;

  int skill = h.skill, episode = h.episode, map = h.map;
  G_ClampLevel(&skill, &episode, &map);
  char mapname[16];
  G_MapName(mapname, sizeof mapname, episode, map);
  if (W_CheckNumForName(mapname) < 0)
    I_Error("G_DoPlayDemo: demo %s plays %s, which the WADs lack", basename, mapname);

  if (playeringame[1] || playeringame[2] || playeringame[3]) {
    netgame = true;
    netdemo = true;
  }

  if (gameaction != ga_loadgame) {
    precache = timingdemo;
    G_InitNew((skill_t)skill, h.episode, h.map);
    if (options_again)
      G_ReadOptions(options_again);
  }

  precache = 1;
  usergame = false;
  demoplayback = true;
  for (int i = 0; i < MAXPLAYERS; i++)
    players[i].cheats = 0;
  gameaction = ga_nothing;
}

// ---------------------------------------------------------------------------
// End of a demo

boolean G_CheckDemoStatus(void)
{
  if (demorecording) {
    demorecording = false;
    if (!demoheader_written) {
      // the game never started: there is nothing to keep
      Z_Free(demobuffer);
      demobuffer = demo_p = demo_end = NULL;
      return false;
    }
    *demo_p++ = DEMOMARKER;
    int length = (int)(demo_p - demobuffer);
    errno = 0;
    if (!M_WriteFile(demoname, demobuffer, length)) {
      const char *why = errno ? strerror(errno) : "(Unknown Error)";
      I_Error("Error recording demo %s: %s", demoname, why);
    }
    Z_Free(demobuffer);
    demobuffer = demo_p = demo_end = NULL;
    demoheader_written = false;
    I_Error("Demo %s recorded", demoname);
  }

  if (timingdemo) {
    unsigned realtics = (unsigned)(I_GetTime_RealTime() - starttime);
    // no real tic passed: the rate is at least that of one tic
    double fps = gametic * (double)TICRATE / (realtics ? realtics : 1);
    I_Error("Timed %u gametics in %u realtics = %-.1f frames per second",
            (unsigned)gametic, realtics, fps);
  }

  if (demoplayback) {
    if (singledemo)
      exit(0);
    if (demolump >= 0 && demobuffer)
      Z_ChangeTag(demobuffer, PU_CACHE);
    demobuffer = demo_p = demo_end = NULL;
    demolump = -1;
    G_ReloadDefaults();
    netgame = false;
    deathmatch = 0;
    D_AdvanceDemo();
    return true;
  }
  return false;
}
