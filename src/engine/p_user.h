// The player's tic: movement, view, weapons and specials underfoot.
#ifndef P_USER_H
#define P_USER_H

struct player_t;

void P_PlayerThink(player_t *player);

#endif
