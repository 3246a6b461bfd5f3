// Fuzz target: a mutated demo lump through the demo reader. The input is
// the demo; it is played (at most a few hundred tics) after a commercial
// IWAD from the fixture builder in which every map is a start room, so
// that headers naming any level reach the tic records. Every input must
// either play to its end or be rejected through I_Error; a read past the
// lump, any other memory fault, or a hang is a finding. DEMO_FUZZ_VERBOSE=1
// in the environment tells on standard error how far each input got.
#include <stddef.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include <d_net.h>
#include <vornstat.h>
#include "fuzz_common.h"
#include <g_game.h>
#include <i_system.h>
#include <p_local.h>
#include <p_map.h>
#include <r_data.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>

namespace {

// Tics played of one input at most; a demo that is still going is cut off.
const int MAXTICS = 400;

std::string iwad_path;
std::string demo_path;   // a lump file's name must fit a lump name: "fuzzdemo"

std::string dir_path;

void RemoveFiles(void)
{
  unlink(iwad_path.c_str());
  unlink(demo_path.c_str());
  rmdir(dir_path.c_str());
}

int NoClock(void)
{
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
  // the WAD layer and the demo reader announce themselves on standard output
  fuzz_quiet_stdout();
  vornfix::IwadOptions opt;
  opt.mode = vornfix::MODE_COMMERCIAL;
  opt.graphics = false;
  opt.sprites = false;
  opt.sounds = false;
  vornfix::Wad wad = vornfix::minimal_iwad(opt);
  wad.kind = vornfix::IWAD;
  dir_path = fuzz_temp_dir() + "/vorn_demofuzz_" + std::to_string(getpid());
  mkdir(dir_path.c_str(), 0700);
  iwad_path = dir_path + "/iwad.wad";
  demo_path = dir_path + "/fuzzdemo.lmp";
  wad.write(iwad_path);
  atexit(RemoveFiles);
  I_GetTime = NoClock;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  fuzz_write_file(demo_path.c_str(), data, size);
  char *files[] = {const_cast<char *>(iwad_path.c_str()), const_cast<char *>(demo_path.c_str()),
                   NULL};

  try {
    fuzz_empty_heap(true);
    W_InitMultipleFiles(files);
    R_InitData();

    gamemode = commercial;
    netgame = false;
    deathmatch = 0;
    singledemo = false;   // the end of a demo returns instead of ending the program
    timingdemo = false;
    demorecording = false;
    precache = 0;
    gametic = 0;
    gameaction = ga_nothing;
    G_ReloadDefaults();
    playeringame[0] = true;

    G_DeferedPlayDemo("fuzzdemo");
    G_Ticker();
    gametic++;
    int t = 0;
    for (; t < MAXTICS && demoplayback; t++) {
      G_Ticker();
      gametic++;
    }
    if (getenv("DEMO_FUZZ_VERBOSE"))
      fprintf(stderr, "demo_fuzz: %d tics played\n", t);
    demoplayback = false;
  } catch (const fuzz_error_t &) {
    // rejected through the engine's error path
    if (getenv("DEMO_FUZZ_VERBOSE"))
      fprintf(stderr, "demo_fuzz: rejected\n");
    demoplayback = false;
  }
  return 0;
}
