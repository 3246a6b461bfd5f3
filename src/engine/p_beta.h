// The beta emulation and the old BFG: every place where the shared play
// code meets the table rows that only they use (the beta lost soul's
// states, the two beta items, the old BFG's states, the beta plasma balls).
// A program whose tables lack those rows brings its own p_beta.
#ifndef P_BETA_H
#define P_BETA_H

#include <vorntype.h>
#include <info.h>

struct player_t;
struct pspdef_t;

// At start-up: reads -beta into beta_emulation and sets the tables for it
// (SetBetaEmulation).
void P_ReadBetaOption(void);

// At start-up, before the -file files: adds the beta's graphics file
// beside the program to the data files when the emulation is on.
void P_AddBetaGraphics(void);

// After -beta is read: the beta lost soul's states and bite, or, without
// the emulation, the beta-only items taken off the maps.
void SetBetaEmulation(void);

// Whether the beta's other rules hold: plats and generalized lifts at a
// third of their speeds, a teleported player frozen 4 tics, player
// missiles unaimed without autoaim, the chaingun drawn lower on the full
// screen. A program without the beta says no
// whatever its option variable holds.
boolean P_BetaRules(void);

// Picks up a beta-only item by its sprite: sets the player's message and
// returns true, or returns false for any other sprite.
boolean P_TouchBetaItem(player_t *player, int sprite);

// The weapon state actually entered for stnum: the old BFG's own sequence
// in place of the BFG's when the classic BFG or the beta is on.
int P_OldBFGState(int stnum);

// The ball the plasma rifle fires: the beta's two kinds by turns, else
// the plasma ball.
mobjtype_t P_PlasmaType(const player_t *player);

// Whether a thing type is a beta projectile, which triggers no walk-over
// line.
boolean P_IsBetaProjectile(int type);

// Whether an action is one of the beta's weapon routines (the old BFG's
// twin plasma shot), which only an overlay may call.
boolean P_IsBetaWeaponAction(actionf_t action);

#endif
