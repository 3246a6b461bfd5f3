// Routines and variables of units that are not written yet, so that the
// program links while the engine grows. Each entry moves to its own unit
// when that unit is written; entries are grouped by the unit they belong to.
#include <ctype.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <am_map.h>
#include <d_deh.h>
#include <d_net.h>
#include <vornstat.h>
#include <vorntype.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_system.h>
#include <m_argv.h>
#include <m_menu.h>
#include <m_misc.h>
#include <p_spec.h>
#include <r_defs.h>
#include <r_state.h>
#include <st_stuff.h>
#include <wi_stuff.h>
#include <z_zone.h>


// g_game (savegames)
void G_SaveGameName(char *name, size_t size, int slot) { snprintf(name, size, "%s%d.dsg", savegamename, slot); }
void G_LoadGame(const char *name, int slot, boolean command) {}
void G_SaveGame(int slot, const char *description) {}
void G_DoLoadGame(void) { gameaction = ga_nothing; }
void G_DoSaveGame(void) { gameaction = ga_nothing; }


// m_menu: the savegame slots and the question of the savegame unit
void M_ReadSaveStrings(void)
{
  for (int i = 0; i < 8; i++) {
    snprintf(savegamestrings[i], sizeof savegamestrings[i], "%s", s_EMPTYSTRING);
    LoadMenu[i].status = 0;
  }
}
void M_ForcedLoadGame(const char *msg) {}
void M_VerifyForcedLoadGame(int ch) {}
