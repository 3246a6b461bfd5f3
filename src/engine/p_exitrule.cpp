// Whether a dead player may leave the level by an exit line. A program
// whose exits follow another rule brings its own form of this unit.
#include <d_player.h>
#include <g_game.h>
#include <p_mobj.h>
#include <p_spec.h>

boolean P_DeadPlayerBarred(const mobj_t *thing, boolean used)
{
  return thing->player && thing->player->health <= 0 && !comp[comp_zombie];
}
