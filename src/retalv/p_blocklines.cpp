// The TALV line's blockmap line walk: the lines listed in one blockmap
// cell, each once per validcount pass.
//
// Each cell list is a leading word, line numbers, then -1. The first
// engine read the leading word (0) as a line number, so its demos see line
// 0 in every cell; later engines skip it, but never past a list's -1.
#include <stdint.h>

#include <vornstat.h>
#include <g_game.h>
#include <p_local.h>
#include <r_main.h>
#include <r_state.h>

boolean P_BlockLinesIterator(int x, int y, boolean (*func)(line_t *))
{
  if (x < 0 || y < 0 || x >= bmapwidth || y >= bmapheight)
    return true;

  const int32_t *list = blockmaplump + blockmap[y * bmapwidth + x];
  if (demo_version >= 200 && *list != -1)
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
