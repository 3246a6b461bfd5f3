// Demos: the tic records written and read, and the end of a recording or a
// playback. A demo starts in g_demostart; their common state is in
// g_demostate.h.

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

#include <g_demostate.h>

char demoname[4096];
char defdemoname[4096];
int starttime;
byte *demobuffer;
byte *demo_p;
byte *demo_end;
int maxdemosize;
boolean demoheader_written;
int demolump = -1;

// ---------------------------------------------------------------------------
// Demo recording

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
