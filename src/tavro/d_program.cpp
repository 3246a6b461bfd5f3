// Tavro's identity: release 1.05, which also finds the two free
// replacement IWADs and keeps its configuration in tavro.cfg.
#include <d_program.h>

static const char *const tavro_iwads[] = {
  "/vorn2f.wad", "/vorn2.wad", "/quessara.wad", "/zul.wad", "/vorn.wad", "/vorn1.wad",
  "/freevorn1.wad", "/freevorn2.wad",
  nullptr
};

const program_t vornprogram = {
  "Tavro",                 // name
  "Tavro - Version 1.05",  // window title
  "Dec 27 2021",           // build date
  "\nexiting.\n",          // exit line
  tavro_iwads,             // IWAD names
  "tavro.cfg",             // configuration file, whatever the program file is called
  true,                    // high resolution
};
