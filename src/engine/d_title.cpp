// The title sequence's state and its steps: start, advance, the page name
// and the two title pages. The order of pages and demos is d_demoseq.

#include <d_title.h>
#include <vornstat.h>
#include <g_game.h>
#include <s_sound.h>
#include <sounds.h>

int demosequence;
int pagetic;
const char *pagename;
boolean advancedemo;

void D_StartTitle(void)
{
  gameaction = ga_nothing;
  demosequence = -1;
  D_AdvanceDemo();
}

void D_AdvanceDemo(void)
{
  advancedemo = true;
}

void D_SetPageName(const char *name)
{
  pagename = name;
}

void D_DrawTitle1(const char *name)
{
  S_StartMusic(mus_intro);
  pagetic = 170;
  D_SetPageName(name);
}

void D_DrawTitle2(const char *name)
{
  S_StartMusic(mus_vn2ttl);
  D_SetPageName(name);
}
