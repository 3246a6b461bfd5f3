// mkwad: writes one of the standard fixture WADs to a file.
#include <stdio.h>
#include <string.h>

#include <exception>
#include <string>

#include "vornfix.h"

using namespace vornfix;

struct fixture_t {
  const char *name;
  const char *help;
  Wad (*make)();
};

static Wad iwad_mode(IwadMode m)
{
  return minimal_iwad(m);
}

static const fixture_t fixtures[] = {
  {"minimal-iwad",            "IWAD of the commercial edition, MAP01..MAP32",
   [] { return iwad_mode(MODE_COMMERCIAL); }},
  {"minimal-iwad-shareware",  "IWAD of the shareware edition, E1M1..E1M9",
   [] { return iwad_mode(MODE_SHAREWARE); }},
  {"minimal-iwad-registered", "IWAD of the registered edition, E1..E3",
   [] { return iwad_mode(MODE_REGISTERED); }},
  {"minimal-iwad-retail",     "IWAD of the retail edition, E1..E4",
   [] { return iwad_mode(MODE_RETAIL); }},
  {"minimal-iwad-nosecret",   "IWAD of the commercial edition without MAP31/MAP32",
   [] { return iwad_mode(MODE_COMMERCIAL_NOSECRET); }},
  {"minimal-iwad-zul",        "IWAD of the first final edition (four CAV lumps)",
   [] { return iwad_mode(MODE_PACK_ZUL); }},
  {"minimal-iwad-quss",       "IWAD of the second final edition (eight MC lumps)",
   [] { return iwad_mode(MODE_PACK_QUSS); }},
};

static void usage(FILE *out)
{
  fprintf(out, "usage: mkwad FIXTURE OUTPUT.wad\n\nfixtures:\n");
  for (const fixture_t &f : fixtures)
    fprintf(out, "  %-24s %s\n", f.name, f.help);
}

int main(int argc, char **argv)
{
  if (argc == 2 && (!strcmp(argv[1], "--help") || !strcmp(argv[1], "-h"))) {
    usage(stdout);
    return 0;
  }
  if (argc != 3) {
    usage(stderr);
    return 2;
  }
  for (const fixture_t &f : fixtures) {
    if (strcmp(f.name, argv[1]))
      continue;
    try {
      f.make().write(argv[2]);
    } catch (const std::exception &e) {
      fprintf(stderr, "mkwad: %s\n", e.what());
      return 1;
    }
    return 0;
  }
  fprintf(stderr, "mkwad: unknown fixture \"%s\"\n", argv[1]);
  usage(stderr);
  return 2;
}
