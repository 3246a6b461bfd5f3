// The start of a level: its sky, the players' states carried in, the map
// set up and the input of the last level forgotten. The steps a program
// adds around the map's set-up are g_levelsteps'.

#include <string.h>

#include <g_game.h>
#include <d_display.h>
#include <d_main.h>
#include <vornstat.h>
#include <hu_stuff.h>
#include <g_levelsteps.h>
#include <i_system.h>
#include <p_beta.h>
#include <p_local.h>
#include <p_map.h>
#include <p_setup.h>
#include <r_data.h>
#include <r_main.h>
#include <r_sky.h>
#include <st_stuff.h>
#include <z_zone.h>

void G_DoLoadLevel(void)
{
  skyflatnum = R_FlatNumForName(SKYFLATNAME);
  const char *sky = NULL;
  if (gamemode == commercial)
    sky = gamemap < 12 ? "SKY1" : gamemap < 21 ? "SKY2" : "SKY3";
  else
    switch (gameepisode) {
    case 1: sky = "SKY1"; break;
    case 2: sky = P_BetaRules() ? "SKY1" : "SKY2"; break;
    case 3: sky = "SKY3"; break;
    case 4: sky = "SKY4"; break;
    }
  if (sky)
    skytexture = R_TextureNumForName(sky);

  levelstarttic = gametic;
  if (demo_version >= 200 && demo_version <= 202)
    basetic = gametic;

  if (wipegamestate == GS_LEVEL)
    wipegamestate = GS_FORCEWIPE;
  gamestate = GS_LEVEL;

  for (int i = 0; i < MAXPLAYERS; i++) {
    if (playeringame[i] && players[i].playerstate == PST_DEAD)
      players[i].playerstate = PST_REBORN;
    memset(players[i].frags, 0, sizeof players[i].frags);
    // the bodies went with the last level's memory
    players[i].mo = NULL;
  }

  G_BeforeLevelSetup();
  P_FreeSecNodeList();
  P_SetupLevel(gameepisode, gamemap, 0, gameskill);
  displayplayer = consoleplayer;
  gameaction = ga_nothing;
  G_AfterLevelSetup();

  memset(gamekeydown, 0, sizeof gamekeydown);
  joyxmove = joyymove = 0;
  mousex = mousey = 0;
  sendpause = sendsave = false;
  paused = 0;
  memset(gamemousebuttons, 0, sizeof gamemousebuttons);
  memset(gamejoybuttons, 0, sizeof gamejoybuttons);

  ST_Start();
  HU_Start();

  static boolean timing_started;
  if (timingdemo && !timing_started) {
    timing_started = true;
    starttime = I_GetTime_RealTime();
  }
}
