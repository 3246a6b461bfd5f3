// ReTALV's identity: the TALV line's engine, 320x200 only, keeping its
// settings in retalv.cfg.
#include <d_program.h>

static const char *const retalv_iwads[] = {
  "/vorn2f.wad", "/vorn2.wad", "/quessara.wad", "/zul.wad", "/vorn.wad", "/vorn1.wad",
  nullptr
};

const program_t vornprogram = {
  "ReTALV",                // name
  "ReTALV 3.02",           // window title
  "Dec 31 2026",           // build date
  "",                      // exit line: ReTALV prints no exit banner
  retalv_iwads,            // IWAD names
  "retalv.cfg",            // configuration file, whatever the program file is called
  false,                   // high resolution
};
