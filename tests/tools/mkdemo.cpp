// mkdemo: writes a fixture demo file of scripted input (version 203, one
// player), for timing runs and end-to-end tests over the fixture levels.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <string>

#include "vornfix.h"

using namespace vornfix;

// The input of tic t: runs and walks, strafes both ways, turns in arcs,
// fires in bursts and presses use now and then, so that the level's
// monsters wake and the view sweeps the rooms.
static DemoTic ScriptTic(int t)
{
  DemoTic d;
  int phase = (t / 40) % 5;
  d.forward = phase == 0 ? 50 : phase == 1 ? 25 : phase == 2 ? 50 : phase == 3 ? -25 : 0;
  d.side = t % 90 < 15 ? 24 : t % 90 > 75 ? -24 : 0;
  d.turn = t % 120 < 20 ? 3 : t % 120 > 100 ? -2 : 0;   // high byte of the turn
  if (t % 25 < 4)
    d.buttons |= 1;   // fire
  if (t % 140 == 70)
    d.buttons |= 2;   // use
  return d;
}

static void usage(FILE *out)
{
  fprintf(out, "usage: mkdemo [--tics N] [--map N] [--skill N] OUTPUT.lmp\n"
               "  --tics N   tics of input (default 2100)\n"
               "  --map N    map number, MAPxx of a commercial IWAD (default 1)\n"
               "  --skill N  skill 0..4 (default 2)\n");
}

int main(int argc, char **argv)
{
  int tics = 2100, map = 1, skill = 2;
  int i = 1;
  for (; i + 1 < argc && !strncmp(argv[i], "--", 2); i += 2) {
    int v = atoi(argv[i + 1]);
    if (!strcmp(argv[i], "--tics") && v > 0)
      tics = v;
    else if (!strcmp(argv[i], "--map") && v > 0 && v < 100)
      map = v;
    else if (!strcmp(argv[i], "--skill") && v >= 0 && v <= 4)
      skill = v;
    else {
      usage(stderr);
      return 2;
    }
  }
  if (i != argc - 1) {
    usage(argc == 2 && !strcmp(argv[1], "--help") ? stdout : stderr);
    return argc == 2 && !strcmp(argv[1], "--help") ? 0 : 2;
  }

  Demo demo;
  demo.skill = skill;
  demo.map = map;
  demo.options.rngseed = 1993;
  for (int t = 0; t < tics; t++)
    demo.tics.push_back(ScriptTic(t));
  Bytes b = make_demo(demo);

  std::string path = argv[i];
  std::string tmp = path + ".tmp" + std::to_string(getpid());
  FILE *f = fopen(tmp.c_str(), "wb");
  bool ok = f && fwrite(b.data(), 1, b.size(), f) == b.size();
  ok = f && fclose(f) == 0 && ok;
  if (!ok || rename(tmp.c_str(), path.c_str()) != 0) {
    unlink(tmp.c_str());
    fprintf(stderr, "mkdemo: cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}
