// The shared engine's identity: the program WinQEL64.
#include <d_program.h>

static const char *const winqel64_iwads[] = {
  "/vorn2f.wad", "/vorn2.wad", "/quessara.wad", "/zul.wad", "/vorn.wad", "/vorn1.wad",
  nullptr
};

const program_t vornprogram = {
  "WinQEL64",              // name
  "WinQEL64 v4.00",        // window title
  "Jul 26 2021",           // build date
  "\nWinQEL64 exiting.\n", // exit line
  winqel64_iwads,          // IWAD names
  nullptr,                 // configuration file: winqel64.cfg after the program file
  true,                    // high resolution
};
