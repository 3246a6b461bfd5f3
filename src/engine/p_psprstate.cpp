// Entering a weapon overlay's state: the chain of states of no tics run
// through at once, each state's action called, cycles and runaway
// recursion caught.
#include <stdio.h>
#include <string.h>

#include <p_pspr.h>
#include <p_beta.h>
#include <d_items.h>
#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <info.h>
#include <m_menu.h>
#include <m_random.h>
#include <p_action.h>
#include <p_enemy.h>
#include <p_inter.h>
#include <p_map.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <p_user.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <tables.h>

// A patched table can make weapon states loop without taking any time, or
// make their actions enter one another without end. P_SetPsprite stops
// both: a pass marks the states it enters (a state it meets again is a
// loop; nested passes take new numbers), a pass enters at most NUMSTATES
// states (nested passes may overwrite an outer pass's marks), and nesting
// is cut off at MAXPSPDEPTH. The built-in actions nest a few levels (the
// ready state starts the attack, whose routine starts the flash). When a
// limit is hit, every pass under way stops.
#define MAXPSPDEPTH 32

static uint32_t psp_seen[NUMSTATES];
static uint32_t psp_pass;
static int      psp_depth;
static boolean  psp_abort;

void P_SetPsprite(player_t *player, int position, int stnum)
{
  pspdef_t *psp = &player->psprites[position];

  if (psp_depth >= MAXPSPDEPTH) {
    printf("Warning: weapon states enter one another without end at state %d\n", stnum);
    psp_abort = true;
    return;
  }
  psp_depth++;

  if (++psp_pass == 0) {
    memset(psp_seen, 0, sizeof(psp_seen));
    psp_pass = 1;
  }
  uint32_t pass = psp_pass;
  int entered = 0;

  do {
    if (!stnum) {
      psp->state = NULL;
      break;
    }
    if (stnum < 0 || stnum >= NUMSTATES) {
      psp_depth = 0;
      psp_abort = false;
      I_Error("P_SetPsprite: weapon state %d out of range", stnum);
    }

    stnum = P_OldBFGState(stnum);

    if (psp_seen[stnum] == pass || ++entered > NUMSTATES) {
      printf("Warning: weapon state cycle at state %d\n", stnum);
      psp_abort = true;
      break;
    }
    psp_seen[stnum] = pass;

    state_t *state = &states[stnum];
    psp->state = state;
    psp->tics = state->tics;

    // A patch can place the weapon on the screen.
    if (state->misc1) {
      psp->sx = state->misc1 << FRACBITS;
      psp->sy = state->misc2 << FRACBITS;
    }

    if (state->action.acp2 && P_IsWeaponAction(state->action)) {
      state->action.acp2(player, psp);
      if (psp_abort || !psp->state)
        break;
    }
    stnum = psp->state->nextstate;
  } while (!psp->tics);

  if (!--psp_depth)
    psp_abort = false;
}
