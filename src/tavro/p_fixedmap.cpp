// The colormap a player's powers force on the view: the light
// amplification's full light, shown until its last 128 tics and then
// blinking, and masked meanwhile by invulnerability, which itself never
// changes the view's colours.
#include <p_user.h>
#include <d_player.h>

#define LIGHTAMPMAP 1

// True while a power's effect shows: fully until its last 128 tics, then
// blinking every 8 tics.
static boolean P_PowerShows(int tics)
{
  return tics > 4 * 32 || (tics & 8);
}

void P_SetFixedColormap(player_t *player)
{
  const int *powers = player->powers;
  if (!P_PowerShows(powers[pw_invulnerability]) && P_PowerShows(powers[pw_infrared]))
    player->fixedcolormap = LIGHTAMPMAP;
  else
    player->fixedcolormap = 0;
}
