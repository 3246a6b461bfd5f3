// Savegame slots for the menus: each slot's description read from its
// file, and the question asked before a savegame of other data is loaded.
#include <limits.h>
#include <stdio.h>
#include <string.h>

#include <m_menu.h>
#include <d_deh.h>
#include <g_game.h>
#include <z_zone.h>

#define SAVESLOTS      8
#define SAVESTRINGSIZE ((int)sizeof savegamestrings[0])

// The question shown, kept until it is answered.
static char *forcedloadmsg;

void M_ReadSaveStrings(void)
{
  for (int i = 0; i < SAVESLOTS; i++) {
    char name[PATH_MAX + 1];
    G_SaveGameName(name, sizeof name, i);
    char *s = savegamestrings[i];
    memset(s, 0, SAVESTRINGSIZE);
    FILE *f = fopen(name, "rb");
    if (!f) {
      snprintf(s, SAVESTRINGSIZE, "%s", s_EMPTYSTRING);
      LoadMenu[i].status = 0;
      continue;
    }
    // a short file gives what it holds; the text always ends in the slot,
    // so its last byte is given up for the terminator
    size_t n = fread(s, 1, SAVESTRINGSIZE - 1, f);
    s[n] = 0;
    fclose(f);
    LoadMenu[i].status = 1;
  }
}

void M_VerifyForcedLoadGame(int ch)
{
  if (ch == 'y')
    G_ForcedLoadGame();
  if (forcedloadmsg)
    Z_Free(forcedloadmsg);
  forcedloadmsg = NULL;
  M_ClearMenus();
}

void M_ForcedLoadGame(const char *msg)
{
  if (forcedloadmsg)
    Z_Free(forcedloadmsg);
  forcedloadmsg = Z_Strdup(msg, PU_STATIC, (void **)&forcedloadmsg);
  M_StartMessage(forcedloadmsg, M_VerifyForcedLoadGame, true);
}
