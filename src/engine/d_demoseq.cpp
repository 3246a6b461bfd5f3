// The order of the title sequence: title pages and demos in turn, by the
// edition's column of the demo table, and the page timer. A unit of its own
// because programs order their title loops differently.

#include <d_title.h>
#include <vornstat.h>
#include <g_game.h>

// One cell of the demo table: a routine and its page or demo name.
struct demostate_t {
  void (*func)(const char *);
  const char *name;
};

// Columns: shareware, registered, commercial, retail. An empty cell ends
// the sequence, which restarts at row 0.
static const demostate_t demostates[][4] = {
  {{D_DrawTitle1, "TITLEPIC"},   {D_DrawTitle1, "TITLEPIC"},   {D_DrawTitle2, "TITLEPIC"},   {D_DrawTitle1, "TITLEPIC"}},
  {{G_DeferedPlayDemo, "demo1"}, {G_DeferedPlayDemo, "demo1"}, {G_DeferedPlayDemo, "demo1"}, {G_DeferedPlayDemo, "demo1"}},
  {{D_SetPageName, nullptr},     {D_SetPageName, nullptr},     {D_SetPageName, nullptr},     {D_SetPageName, nullptr}},
  {{G_DeferedPlayDemo, "demo2"}, {G_DeferedPlayDemo, "demo2"}, {G_DeferedPlayDemo, "demo2"}, {G_DeferedPlayDemo, "demo2"}},
  {{D_SetPageName, "HELP2"},     {D_SetPageName, "HELP2"},     {D_SetPageName, "CREDIT"},    {D_DrawTitle1, "TITLEPIC"}},
  {{G_DeferedPlayDemo, "demo3"}, {G_DeferedPlayDemo, "demo3"}, {G_DeferedPlayDemo, "demo3"}, {G_DeferedPlayDemo, "demo3"}},
  {{nullptr, nullptr},           {nullptr, nullptr},           {nullptr, nullptr},           {D_SetPageName, "CREDIT"}},
  {{nullptr, nullptr},           {nullptr, nullptr},           {nullptr, nullptr},           {G_DeferedPlayDemo, "demo4"}},
  {{nullptr, nullptr},           {nullptr, nullptr},           {nullptr, nullptr},           {nullptr, nullptr}},
};

// Column of the demo table for the game mode; an unidentified IWAD plays
// the shareware sequence, the shortest one.
static int DemoColumn(void)
{
  switch (gamemode) {
  case registered: return 1;
  case commercial: return 2;
  case retail:     return 3;
  default:         return 0;
  }
}

void D_DoAdvanceDemo(void)
{
  players[consoleplayer].playerstate = PST_LIVE;
  advancedemo = false;
  paused = 0;
  usergame = false;
  gameaction = ga_nothing;

  pagetic = TICRATE * 11;
  gamestate = GS_DEMOSCREEN;

  int col = DemoColumn();
  demosequence++;
  if (demosequence < 0 || demosequence >= (int)(sizeof demostates / sizeof *demostates)
      || !demostates[demosequence][col].func)
    demosequence = 0;
  demostates[demosequence][col].func(demostates[demosequence][col].name);
}

void D_PageTicker(void)
{
  if (!singledemo && --pagetic < 0)
    D_AdvanceDemo();
}
