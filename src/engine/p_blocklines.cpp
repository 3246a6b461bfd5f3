// The blockmap line walk: the lines listed in one blockmap cell, each once
// per validcount pass.
//
// Blockmap cell lists live in blockmaplump: each is a leading word, line
// numbers, then -1. P_SetupLevel guarantees every cell offset points at a
// list inside the lump that ends with -1 and holds only valid line numbers,
// so the walk reads without further checks.
#include <stdint.h>

#include <vornstat.h>
#include <g_game.h>
#include <p_local.h>
#include <r_main.h>
#include <r_state.h>
#include <p_feature.h>

boolean P_BlockLinesIterator(int x, int y, boolean (*func)(line_t *))
{
  if (x < 0 || y < 0 || x >= bmapwidth || y >= bmapheight)
    return true;

  const int32_t *list = blockmaplump + blockmap[y * bmapwidth + x];

  // The leading word of each list is 0; the first engine read it as a line
  // number, so its demos see linedef 0 in every cell. A program may keep
  // the skip from stepping past a list that is only its -1.
  if (demo_version >= 200 && (!P_SkipKeepsToList() || *list != -1))
    list++;

  for (; *list != -1; list++) {
    line_t *ld = &lines[*list];
    if (ld->validcount == validcount)
      continue;
    ld->validcount = validcount;
    if (!func(ld))
      return false;
  }
  return true;
}
