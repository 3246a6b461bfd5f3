// ReTALV's order of the frame's visible sprites: the standard library's
// quicksort by scale, largest first. Sprites of equal scale come in no set
// order, so two at one distance may change places from frame to frame.
#include <stdlib.h>

#include <vorntype.h>
#include <z_zone.h>
#include <r_things.h>

// Compares the scales rather than subtracting them: the same order, with
// no overflow between scales far apart.
static int CompareVisSprites(const void *a, const void *b)
{
  fixed_t left = (*(vissprite_t *const *)a)->scale;
  fixed_t right = (*(vissprite_t *const *)b)->scale;
  return (right > left) - (right < left);
}

void R_SortVisSprites(void)
{
  if (!num_vissprite)
    return;
  // one pointer for each record the sprite array has room for
  if (num_vissprite_ptrs < num_vissprite) {
    Z_Free(vissprite_ptrs);
    num_vissprite_ptrs = num_vissprite_alloc;
    vissprite_ptrs = (vissprite_t **)Z_Malloc(num_vissprite_ptrs * sizeof *vissprite_ptrs,
                                              PU_STATIC, 0);
  }
  for (size_t i = 0; i < num_vissprite; i++)
    vissprite_ptrs[i] = vissprites + i;
  qsort(vissprite_ptrs, num_vissprite, sizeof *vissprite_ptrs, CompareVisSprites);
}
