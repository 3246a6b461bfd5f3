// The built-in end screen, for the directory's predefined lumps.
#ifndef W_ENDTALV_H
#define W_ENDTALV_H

#define ENDTALV_BYTES 4000   // 80x25 cells of a character and an attribute

// Writes the 4000 bytes of the built-in "ENDTALV" screen.
void W_EndTalvLump(unsigned char out[ENDTALV_BYTES]);

#endif
