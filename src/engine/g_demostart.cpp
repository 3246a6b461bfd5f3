// Demos: the start of a recording (name, buffer, header) and of a playback
// (the header of each version, the level and the players it names). What
// a program's demos differ in there is asked of g_demorules.

#include <stdio.h>
#include <string.h>

#include <g_game.h>
#include <d_main.h>
#include <vornstat.h>
#include <i_system.h>
#include <m_file.h>
#include <w_wad.h>
#include <z_zone.h>
#include <d_title.h>
#include <g_demorules.h>
#include <g_demostate.h>

// ---------------------------------------------------------------------------
// Demo recording

void G_RecordDemo(const char *name)
{
  demo_insurance = default_demo_insurance != 0;
  usergame = false;
  snprintf(demoname, sizeof demoname - 4, "%s", name);
  AddDefaultExtension(demoname, ".lmp");

  maxdemosize = G_DemoStartSize();
  demobuffer = (byte *)Z_Malloc(maxdemosize, PU_STATIC, (void **)&demobuffer);
  demo_p = demobuffer;
  demo_end = demobuffer + maxdemosize;
  demoheader_written = false;
  demorecording = true;
}

void G_BeginRecording(void)
{
  demo_p = demobuffer;
  *demo_p++ = DEMO_VERSION;
  memcpy(demo_p, demo_signature, sizeof demo_signature);
  demo_p += sizeof demo_signature;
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
    rd.skip(DEMO_SIGNATURE_SIZE);   // signature, not compared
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
    G_OldDemoRules();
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

