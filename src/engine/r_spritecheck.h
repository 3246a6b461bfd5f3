// The range checks' messages of the sprite projection and the weapon
// overlays: a sprite number past the sprite table, or a frame past the
// sprite's frames, ends the program with them. A program's own
// r_spritecheck.h, found first on the include path, words them its way.
#ifndef R_SPRITECHECK_H
#define R_SPRITECHECK_H

#include <stdint.h>

#include <i_system.h>
#include <info.h>

[[noreturn]] inline void R_BadThingSprite(int sprite)
{
  I_Error("R_ProjectSprite: invalid sprite number %i", sprite);
}

[[noreturn]] inline void R_BadThingFrame(int sprite, int frame)
{
  I_Error("R_ProjectSprite: invalid frame %i for sprite %s", frame & FF_FRAMEMASK, sprnames[sprite]);
}

[[noreturn]] inline void R_BadWeaponSprite(int sprite)
{
  I_Error("R_DrawPSprite: invalid sprite number %i", sprite);
}

[[noreturn]] inline void R_BadWeaponFrame(int sprite, int64_t frame)
{
  I_Error("R_DrawPSprite: invalid frame %i for sprite %s", (int)(frame & FF_FRAMEMASK),
          sprnames[sprite]);
}

#endif
