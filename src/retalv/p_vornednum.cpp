// Thing types by editor number, by the TALV line's rule: the first row of
// the type table with the number, so that of two rows a patch gave one
// number the lower is found.
#include <info.h>
#include <p_mobj.h>

int P_LookupVornednum(int vornednum)
{
  int i = 0;
  while (i < NUMMOBJTYPES && mobjinfo[i].vornednum != vornednum)
    i++;
  return i;
}
