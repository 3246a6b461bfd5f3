// The player's tic: movement, view, weapons and specials underfoot.
#ifndef P_USER_H
#define P_USER_H

#include <vorntype.h>
#include <m_fixed.h>
#include <tables.h>

struct player_t;

// The body stood on its floor when this tic's movement began.
extern boolean onground;

// Runs one tic of a player in the game (before the thinkers).
void P_PlayerThink(player_t *player);

// Turns and thrusts the body from the tic command.
void P_MovePlayer(player_t *player);

// The eye height of this tic, with bobbing and the squat after a step or
// a landing.
void P_CalcHeight(player_t *player);

// A dead player: the view sinks and turns to the killer; use respawns.
void P_DeathThink(player_t *player);

// Sets the view's forced colormap from the powers, after they were
// counted down for the tic.
void P_SetFixedColormap(player_t *player);

// Pushes the body by move along angle.
void P_Thrust(player_t *player, angle_t angle, fixed_t move);

// The same on the bobbing momentum, which only the player's own effort
// drives.
void P_Bob(player_t *player, angle_t angle, fixed_t move);

#endif
