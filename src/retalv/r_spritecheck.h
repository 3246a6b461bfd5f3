// The TALV line's messages of the sprite range checks: both the things and
// the weapon overlays speak as the projection, with the raw frame number.
#ifndef R_SPRITECHECK_H
#define R_SPRITECHECK_H

#include <stdint.h>

#include <i_system.h>

[[noreturn]] inline void R_BadThingSprite(int sprite)
{
  I_Error("R_ProjectSprite: invalid sprite number %i ", sprite);
}

[[noreturn]] inline void R_BadThingFrame(int sprite, int frame)
{
  I_Error("R_ProjectSprite: invalid sprite frame %i : %i ", sprite, frame);
}

[[noreturn]] inline void R_BadWeaponSprite(int sprite)
{
  R_BadThingSprite(sprite);
}

[[noreturn]] inline void R_BadWeaponFrame(int sprite, int64_t frame)
{
  I_Error("R_ProjectSprite: invalid sprite frame %i : %li ", sprite, (long)frame);
}

#endif
