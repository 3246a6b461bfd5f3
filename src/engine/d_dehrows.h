// The rows of the patch loader's name tables that only some programs have:
// flag names of "Bits" and code-pointer names beyond those of every
// program. A program without those features brings a copy of this header
// with the lists empty; the tables of d_dehtab are built from the common
// rows and these.
#ifndef D_DEHROWS_H
#define D_DEHROWS_H

// Flag names after "TRANSLATION": the two colour-translation bits by name.
#define DEH_FLAG_TRANSLATION_ROWS \
  {"TRANSLATION1", 0x04000000}, \
  {"TRANSLATION2", 0x08000000},

// Flag names after "UNUSED4": the bits of touchy, bouncing and friendly
// objects (the same bits as UNUSED2..4, found by their own names).
#define DEH_FLAG_FEATURE_ROWS \
  {"TOUCHY",       0x10000000}, \
  {"BOUNCES",      0x20000000}, \
  {"FRIEND",       0x40000000},

// Code pointers after "A_BrainExplode", before the terminating row.
#define DEH_BEXPTR_FEATURE_ROWS \
  {A_Detonate,      "A_Detonate"}, \
  {A_Mushroom,      "A_Mushroom"}, \
  {A_Die,           "A_Die"}, \
  {A_Spawn,         "A_Spawn"}, \
  {A_Turn,          "A_Turn"}, \
  {A_Face,          "A_Face"}, \
  {A_Scratch,       "A_Scratch"}, \
  {A_PlaySound,     "A_PlaySound"}, \
  {A_RandomJump,    "A_RandomJump"}, \
  {A_LineEffect,    "A_LineEffect"},

#define DEH_NUMFLAGNAMES 37
#define DEH_NUMBEXPTRS   (84 + 1)   // with the terminating row

#endif
