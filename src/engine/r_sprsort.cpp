// The order of the frame's visible sprites: by scale, largest first, with
// a merge sort, since the BSP order leaves them nearly sorted already.
#include <stdlib.h>
#include <string.h>

#include <vorntype.h>
#include <vornstat.h>
#include <vornchecks.h>
#include <i_system.h>
#include <z_zone.h>
#include <w_wad.h>
#include <info.h>
#include <d_player.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <r_defs.h>
#include <r_state.h>
#include <r_main.h>
#include <r_bsp.h>
#include <r_data.h>
#include <r_draw.h>
#include <r_segs.h>
#include <r_things.h>

// Sorts a run by scale, largest first; equal scales keep their order.
static void R_SortVisSpriteRun(vissprite_t **v, vissprite_t **w, size_t n)
{
  if (n < 16) {
    for (size_t i = 1; i < n; i++) {
      vissprite_t *t = v[i];
      size_t j = i;
      for (; j > 0 && v[j - 1]->scale < t->scale; j--)
        v[j] = v[j - 1];
      v[j] = t;
    }
    return;
  }
  size_t n1 = n / 2, n2 = n - n1;
  vissprite_t **v1 = v, **v2 = v + n1, **d = w;
  R_SortVisSpriteRun(v1, w, n1);
  R_SortVisSpriteRun(v2, w, n2);
  while (n1 && n2)
    *d++ = (*v1)->scale > (*v2)->scale ? (n1--, *v1++) : (n2--, *v2++);
  if (n2)
    memcpy(d, v2, n2 * sizeof *v);
  else
    memcpy(d, v1, n1 * sizeof *v);
  memcpy(v, w, n * sizeof *v);
}

void R_SortVisSprites(void)
{
  if (!num_vissprite)
    return;
  if (num_vissprite_ptrs < num_vissprite * 2) {
    Z_Free(vissprite_ptrs);
    num_vissprite_ptrs = num_vissprite_alloc * 2;
    vissprite_ptrs = (vissprite_t **)Z_Malloc(num_vissprite_ptrs * sizeof *vissprite_ptrs,
                                              PU_STATIC, 0);
  }
  for (size_t i = 0; i < num_vissprite; i++)
    vissprite_ptrs[i] = vissprites + i;
  R_SortVisSpriteRun(vissprite_ptrs, vissprite_ptrs + num_vissprite, num_vissprite);
}
