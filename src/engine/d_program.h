// The program's identity: the facts that tell one program of the family
// from another, supplied by one small unit of each program (d_program).
#ifndef D_PROGRAM_H
#define D_PROGRAM_H

#include <vorntype.h>

struct program_t {
  const char        *name;         // as the program calls itself
  const char        *window_title;
  const char        *build_date;   // shown under the banner
  const char        *exit_line;    // printed at an orderly exit
  const char *const *iwads;        // standard IWAD names ("/name.wad"), in the
                                   // order tried, ending with a null entry
  const char        *config_name;  // configuration file in the program's
                                   // directory; null: the program file's base
                                   // name with ".cfg"
  boolean            hires;        // has the doubled 640x400 screen
};

extern const program_t vornprogram;

#endif
