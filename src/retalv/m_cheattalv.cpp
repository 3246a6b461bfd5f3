// ReTALV's own cheat routines: the classic rules switch and the dedication.

#include <d_player.h>
#include <d_texts.h>
#include <g_game.h>
#include <m_cheattalv.h>
#include <vornstat.h>

#define plr (&players[consoleplayer])

const char *const talv_dedication = "For everyone who kept the old maps alive.";

void cheat_classicrules(int)
{
  compatibility = !compatibility;
  plr->message = compatibility ? s_STSTR_COMPON : s_STSTR_COMPOFF;
}

void cheat_dedication(int)
{
  plr->message = talv_dedication;
}
