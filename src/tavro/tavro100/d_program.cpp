// Tavro 1.00's identity: the older build, which still looks for the six
// shared IWAD names and keeps its configuration after the program file.
#include <d_program.h>

static const char *const tavro100_iwads[] = {
  "/vorn2f.wad", "/vorn2.wad", "/quessara.wad", "/zul.wad", "/vorn.wad", "/vorn1.wad",
  nullptr
};

const program_t vornprogram = {
  "Tavro",                 // name
  "Tavro - Version 1.00",  // window title
  "Jul 26 2021",           // build date: the shared banner's
  "\nexiting.\n",          // exit line
  tavro100_iwads,          // IWAD names
  nullptr,                 // configuration file: tavro100.cfg after the program file
  true,                    // high resolution
};
