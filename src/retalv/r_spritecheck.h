// The TALV line's messages of the sprite range checks, with the raw frame
// number.
#ifndef R_SPRITECHECK_H
#define R_SPRITECHECK_H

#include <i_system.h>

[[noreturn]] inline void R_BadThingSprite(int sprite)
{
  I_Error("R_ProjectSprite: invalid sprite number %i ", sprite);
}

[[noreturn]] inline void R_BadThingFrame(int sprite, int frame)
{
  I_Error("R_ProjectSprite: invalid sprite frame %i : %i ", sprite, frame);
}

#endif
