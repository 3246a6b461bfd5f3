// Remote locked doors: the key check of a door started from afar, and the
// key test every locked door shares.
#include <d_deh.h>
#include <d_player.h>
#include <vorndef.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <r_defs.h>
#include <s_sound.h>
#include <sounds.h>

// Whether the player holds the card or the skull of a colour; else the
// message and the grunt.
boolean P_HasDoorKey(player_t *player, int card, int skull, const char *message)
{
  if (player->cards[card] || player->cards[skull])
    return true;
  player->message = message;
  S_StartSound(player->mo, sfx_oof);
  return false;
}

int EV_DoLockedDoor(line_t *line, vldoor_e type, mobj_t *thing)
{
  player_t *player = thing->player;
  if (!player)
    return 0;

  switch (line->special) {
  case 99:
  case 133:
    if (!P_HasDoorKey(player, it_bluecard, it_blueskull, s_PD_BLUEO))
      return 0;
    break;
  case 134:
  case 135:
    if (!P_HasDoorKey(player, it_redcard, it_redskull, s_PD_REDO))
      return 0;
    break;
  case 136:
  case 137:
    if (!P_HasDoorKey(player, it_yellowcard, it_yellowskull, s_PD_YELLOWO))
      return 0;
    break;
  default:
    break;
  }
  return EV_DoDoor(line, type);
}
