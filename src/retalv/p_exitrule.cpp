// The TALV line's rule for a dead player on an exit line: walking over or
// shooting an exit ends the level whoever does it; an exit switch refuses
// a player without health, under every rule.
#include <d_player.h>
#include <p_mobj.h>
#include <p_spec.h>

boolean P_DeadPlayerBarred(const mobj_t *thing, boolean used)
{
  return used && thing->player && thing->player->health < 1;
}
