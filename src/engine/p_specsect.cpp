// Sector specials: what the sector a player stands on does to the player
// (damage, secrets, the exit sector), and the level-start spawning of the
// sector and line specials.
#include <limits.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <m_argv.h>
#include <m_random.h>
#include <p_feature.h>
#include <p_inter.h>
#include <p_local.h>
#include <p_mobj.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_data.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>

void P_PlayerInSpecialSector(player_t *player)
{
  sector_t *sector = player->mo->subsector->sector;
  if (player->mo->z != sector->floorheight)
    return;   // only a body on the floor feels it

  if (sector->special < 32) {
    switch (sector->special) {
      case 5:
        if (!disable_nuke && !player->powers[pw_ironfeet] && !(leveltime & 0x1f))
          P_DamageMobj(player->mo, NULL, NULL, 10);
        break;
      case 7:
        if (!disable_nuke && !player->powers[pw_ironfeet] && !(leveltime & 0x1f))
          P_DamageMobj(player->mo, NULL, NULL, 5);
        break;
      case 16:
      case 4:
        if (!disable_nuke && (!player->powers[pw_ironfeet] || P_Random(pr_slimehurt) < 5) &&
            !(leveltime & 0x1f))
          P_DamageMobj(player->mo, NULL, NULL, 20);
        break;
      case 9:
        player->secretcount++;
        sector->special = 0;
        break;
      case 11:
        if (!disable_nuke) {
          if (P_ClassicRule(comp_god))
            player->cheats &= ~CF_GODMODE;
          if (!(leveltime & 0x1f))
            P_DamageMobj(player->mo, NULL, NULL, 20);
          if (player->health <= 10)
            G_ExitLevel();
        }
        break;
      default:
        break;
    }
    return;
  }

  if (!disable_nuke) {
    switch ((sector->special & DAMAGE_MASK) >> DAMAGE_SHIFT) {
      case 1:
        if (!player->powers[pw_ironfeet] && !(leveltime & 0x1f))
          P_DamageMobj(player->mo, NULL, NULL, 5);
        break;
      case 2:
        if (!player->powers[pw_ironfeet] && !(leveltime & 0x1f))
          P_DamageMobj(player->mo, NULL, NULL, 10);
        break;
      case 3:
        if ((!player->powers[pw_ironfeet] || P_Random(pr_slimehurt) < 5) && !(leveltime & 0x1f))
          P_DamageMobj(player->mo, NULL, NULL, 20);
        break;
    }
  }
  if (sector->special & SECRET_MASK) {
    player->secretcount++;
    sector->special &= ~SECRET_MASK;
    if (sector->special < 32)
      sector->special = 0;
  }
}

// The number after option name on the command line, or fallback when the
// option is absent or last.
static int option_number(int p, int fallback)
{
  return p && p < myargc - 1 ? atoi(myargv[p + 1]) : fallback;
}

void P_SpawnSpecials(void)
{
  levelTimer = false;
  int p = M_CheckParm("-avg");
  if (p && deathmatch) {
    levelTimer = true;
    levelTimeCount = 20 * 60 * TICRATE;
  }
  p = M_CheckParm("-timer");
  if (p && deathmatch && p < myargc - 1) {
    // A timer of no minutes would count past 0 and never end the level;
    // one too long for the counter is cut to the longest it holds.
    int minutes = option_number(p, 0);
    if (minutes > 0) {
      levelTimer = true;
      levelTimeCount = minutes < INT_MAX / (60 * TICRATE) ? minutes * 60 * TICRATE : INT_MAX;
    }
  }

  levelFragLimit = false;
  p = M_CheckParm("-frags");
  if (p && deathmatch) {
    levelFragLimit = true;
    levelFragLimitCount = option_number(p, 10);
    if (levelFragLimitCount <= 0)
      levelFragLimitCount = 10;
  }

  for (int i = 0; i < numsectors; i++) {
    sector_t *sector = &sectors[i];
    if (!sector->special)
      continue;
    if (sector->special & SECRET_MASK)
      totalsecret++;
    switch (sector->special & 31) {
      case 1:  P_SpawnLightFlash(sector); break;
      case 2:  P_SpawnStrobeFlash(sector, 15, 0); break;
      case 3:  P_SpawnStrobeFlash(sector, 35, 0); break;
      case 4:
        P_SpawnStrobeFlash(sector, 15, 0);
        sector->special |= 3 << DAMAGE_SHIFT;   // a 20-point damage sector
        break;
      case 8:  P_SpawnGlowingLight(sector); break;
      case 9:
        if (sector->special < 32)
          totalsecret++;
        break;
      case 10: P_SpawnDoorCloseIn30(sector); break;
      case 12: P_SpawnStrobeFlash(sector, 35, 1); break;
      case 13: P_SpawnStrobeFlash(sector, 15, 1); break;
      case 14: P_SpawnDoorRaiseIn5Mins(sector, i); break;
      case 17: P_SpawnFireFlicker(sector); break;
      default: break;
    }
  }

  P_RemoveAllActiveCeilings();
  P_RemoveAllActivePlats();
  memset(buttonlist, 0, sizeof(buttonlist));

  P_InitTagLists();
  P_SpawnScrollers();
  P_SpawnFriction();
  P_SpawnPushers();

  for (int i = 0; i < numlines; i++) {
    line_t *line = &lines[i];
    int s;
    if (!line->frontsector)
      continue;   // every transfer here names the line's front sector
    switch (line->special) {
      case 213:   // the floor takes the light of the line's front sector
        for (s = -1; (s = P_FindSectorFromLineTag(line, s)) >= 0;)
          sectors[s].floorlightsec = (int32_t)(line->frontsector - sectors);
        break;
      case 242:   // fake floor and ceiling heights
        for (s = -1; (s = P_FindSectorFromLineTag(line, s)) >= 0;)
          sectors[s].heightsec = (int32_t)(line->frontsector - sectors);
        break;
      case 261:   // the ceiling takes the light of the line's front sector
        for (s = -1; (s = P_FindSectorFromLineTag(line, s)) >= 0;)
          sectors[s].ceilinglightsec = (int32_t)(line->frontsector - sectors);
        break;
      case 271:   // the sky comes from the line's upper texture
      case 272:
        if (!P_HasSkyTransfers())
          break;
        for (s = -1; (s = P_FindSectorFromLineTag(line, s)) >= 0;)
          sectors[s].sky = (int32_t)((uint32_t)i | 0x80000000u);
        break;
      default:
        break;
    }
  }
}
