// ReTALV's patch loader knows only the TALV line's names: 32 flag names
// (UNUSED1..4 where the QEL line has TOUCHY, BOUNCES, FRIEND) and 74 code
// pointers.
#ifndef D_DEHROWS_H
#define D_DEHROWS_H

#define DEH_FLAG_TRANSLATION_ROWS
#define DEH_FLAG_FEATURE_ROWS
#define DEH_BEXPTR_FEATURE_ROWS

#define DEH_NUMFLAGNAMES 32
#define DEH_NUMBEXPTRS   (74 + 1)   // with the terminating row

#endif
