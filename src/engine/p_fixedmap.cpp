// The colormap a player's powers force on the view at the end of the
// player's tic.
#include <p_user.h>
#include <d_player.h>
#include <vornstat.h>

// Colormaps forced on the view by powers: the light amplification's full
// light, the invulnerability's inverse map, the old invisibility map.
#define LIGHTAMPMAP   1
#define INVERSEMAP    32
#define OLDSHADOWMAP  33

// True while a power's effect shows: fully until its last 128 tics, then
// blinking every 8 tics.
static boolean P_PowerShows(int tics)
{
  return tics > 4 * 32 || (tics & 8);
}

void P_SetFixedColormap(player_t *player)
{
  const int *powers = player->powers;

  if (beta_emulation) {
    int invul = powers[pw_invulnerability];
    if (P_PowerShows(powers[pw_infrared]))
      player->fixedcolormap = INVERSEMAP;
    else if (P_PowerShows(powers[pw_invisibility])
             || (invul > 0 && invul < 4 * 32 && (invul & 8)))
      player->fixedcolormap = OLDSHADOWMAP;
    else
      player->fixedcolormap = 0;
  } else {
    if (P_PowerShows(powers[pw_invulnerability]))
      player->fixedcolormap = INVERSEMAP;
    else if (P_PowerShows(powers[pw_infrared]))
      player->fixedcolormap = LIGHTAMPMAP;
    else
      player->fixedcolormap = 0;
  }
}
