// The sector searches whose answers depend on the classic model rules:
// the sector over a line, two-sidedness, the next lower floor, the lowest
// and highest surrounding ceilings, the shortest textures around, and
// whether a line needs a tag. The rest of the searches are p_spec's.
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

sector_t *getNextSector(line_t *line, sector_t *sec)
{
  if (P_ClassicRule(comp_model) && !(line->flags & ML_TWOSIDED))
    return NULL;
  if (line->frontsector == sec) {
    if (P_ClassicRule(comp_model) || line->backsector != sec)
      return line->backsector;
    return NULL;   // both sides face this sector: no neighbour over it
  }
  return line->frontsector;
}

int twoSided(int sector, int line)
{
  const line_t *l = sectors[sector].lines[line];
  // Both answers name a line whose two sides exist: the shared loader
  // clears the flag of a line without a back side, a program that keeps it
  // still has none to offer.
  if (l->sidenum[0] == -1 || l->sidenum[1] == -1)
    return 0;
  return P_ClassicRule(comp_model) ? (l->flags & ML_TWOSIDED) != 0 : 1;
}

fixed_t P_FindNextLowestFloor(sector_t *sec, int currentheight)
{
  return P_NextHeight(sec, currentheight, false, false);
}

fixed_t P_FindLowestCeilingSurrounding(sector_t *sec)
{
  return P_SurroundingHeight(sec, P_ClassicRule(comp_model) ? INT_MAX : 32000 * FRACUNIT, true, true);
}

fixed_t P_FindHighestCeilingSurrounding(sector_t *sec)
{
  return P_SurroundingHeight(sec, P_ClassicRule(comp_model) ? 0 : -32000 * FRACUNIT, true, false);
}

static fixed_t texture_height(int tex, fixed_t current)
{
  if (tex >= 0 && tex < numtextures && textureheight[tex] < current)
    return textureheight[tex];
  return current;
}

// The height of the shortest lower (upper) texture on the two-sided lines
// of sector secnum; textures missing from the table do not count.
static fixed_t find_shortest(int secnum, boolean upper)
{
  fixed_t minsize = P_ClassicRule(comp_model) ? INT_MAX : 32000 << FRACBITS;
  const sector_t *sec = &sectors[secnum];
  for (int i = 0; i < sec->linecount; i++)
    if (twoSided(secnum, i))
      for (int side = 0; side < 2; side++) {
        const side_t *sd = getSide(secnum, i, side);
        minsize = texture_height(upper ? sd->toptexture : sd->bottomtexture, minsize);
      }
  return minsize;
}

fixed_t P_FindShortestTextureAround(int secnum)
{
  return find_shortest(secnum, false);
}

fixed_t P_FindShortestUpperAround(int secnum)
{
  return find_shortest(secnum, true);
}

int P_CheckTag(const line_t *line)
{
  if (P_ClassicRule(comp_zerotags) || line->tag)
    return 1;
  switch (line->special) {
    // manual doors, light changes, thing teleporters, exits, wall scrollers
    case 1: case 11: case 12: case 13: case 17: case 26: case 27: case 28:
    case 31: case 32: case 33: case 34: case 35: case 39: case 48: case 51:
    case 52: case 79: case 80: case 81: case 85: case 97: case 104: case 117:
    case 118: case 124: case 125: case 126: case 138: case 139: case 156: case 157:
    case 169: case 170: case 171: case 172: case 173: case 174:
    case 192: case 193: case 194: case 195: case 197: case 198:
    case 207: case 208: case 209: case 210:
      return 1;
  }
  return 0;
}
