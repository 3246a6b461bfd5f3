// The steps of a pickup that follow the beta emulation or the old BFG's
// setting. A program without them brings its own p_pickrule.
#ifndef P_PICKRULE_H
#define P_PICKRULE_H

#include <vorntype.h>

struct player_t;

// A health or armour bonus (sprite BON1 or BON2) that the beta made a
// dagger or a skullchest: sets the message and returns true; false when
// the bonus gives its ordinary health or armour point.
boolean P_BetaBonus(player_t *player, int sprite);

// Whether berserk sends the player to the fist.
boolean P_BerserkTakesFist(const player_t *player);

// After a radiation suit or light amplification was given: the beta's
// made it last for ever.
void P_PowerPickedUp(player_t *player, int power);

// The message of the BFG pickup.
const char *P_BFGPickupMessage(void);

#endif
