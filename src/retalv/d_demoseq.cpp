// ReTALV's title loop: seven steps in the retail edition, six in the
// others, pages and demos in turn; a page's timer runs out also while a
// single demo plays.

#include <d_title.h>
#include <vornstat.h>
#include <g_game.h>
#include <s_sound.h>
#include <sounds.h>

// A title page for tics, with the edition's title music when asked.
static void ShowPage(const char *name, int tics, boolean music)
{
  pagetic = tics;
  gamestate = GS_DEMOSCREEN;
  pagename = name;
  if (music)
    S_StartMusic(gamemode == commercial ? mus_vn2ttl : mus_intro);
}

void D_DoAdvanceDemo(void)
{
  players[consoleplayer].playerstate = PST_LIVE;
  advancedemo = false;
  usergame = false;
  paused = 0;
  gameaction = ga_nothing;

  int steps = gamemode == retail ? 7 : 6;
  // demosequence is -1 before the first step; no other value below 0 is made
  demosequence = demosequence < 0 ? 0 : (demosequence + 1) % steps;

  switch (demosequence) {
  case 0:
    ShowPage("TITLEPIC", gamemode == commercial ? 385 : 170, true);
    break;
  case 1:
    G_DeferedPlayDemo("demo1");
    break;
  case 2:
    ShowPage("CREDIT", 200, false);
    break;
  case 3:
    G_DeferedPlayDemo("demo2");
    break;
  case 4:
    if (gamemode == commercial)
      ShowPage("TITLEPIC", 385, true);
    else
      ShowPage(gamemode == retail ? "CREDIT" : "HELP2", 200, false);
    break;
  case 5:
    G_DeferedPlayDemo("demo3");
    break;
  case 6:
    G_DeferedPlayDemo("demo4");
    break;
  }
}

void D_PageTicker(void)
{
  if (--pagetic < 0)
    D_AdvanceDemo();
}
