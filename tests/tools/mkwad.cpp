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
  Wad (*make)(const std::string &map);  // map: the map name for level fixtures
};

static Wad iwad_mode(IwadMode m)
{
  return minimal_iwad(m);
}

// Two wall textures, one of them made of two patches that overlap, their
// patch pictures and one sprite: the renderer's data loaders in a few KB.
static Wad textures_pwad()
{
  Wad w;
  Texture two = {"TWOPATCH", 64, 72, {{"PATCHA", 0, 0}, {"PATCHB", 32, 8}}};
  add_textures(w, {single_patch_texture("ONEPATCH", "PATCHA", 64, 64), two});
  w.add("PATCHA", make_picture(solid_picture(64, 64, 100)));
  w.add("PATCHB", make_picture(solid_picture(48, 64, 180)));
  add_sprites(w, {{"TROOA1", make_picture(solid_picture(16, 24, 40, 8, 20))}});
  return w;
}

// Most of what a level can ask of the renderer and of play in one map: a
// room with a pillar, a window onto a raised room under the sky, a door
// (special 1) into a dark lower room with monsters of the three hitscan
// kinds, an imp, a barrel and a health bonus, and a lift switch (62, tag 5)
// that lowers the raised room. The player starts facing the door.
static Level mixed_level()
{
  MapBuilder m;
  SectorDef room, raised, door, low;
  room.light = 200;
  raised.floor = 24;
  raised.ceiling = 200;
  raised.ceilingpic = "F_SKY1";
  raised.light = 128;
  raised.tag = 5;
  door.ceiling = 0;
  low.floor = -64;
  low.ceiling = 128;
  low.light = 96;
  low.floorpic = "LAVA";
  int a = m.rect(0, 0, 512, 512, room);
  m.hole(a, {{192, 320}, {256, 320}, {256, 384}, {192, 384}});
  m.rect(512, 128, 640, 384, raised, "STEP");
  m.rect(512, 0, 528, 128, door);
  m.rect(528, 0, 896, 128, low);
  m.thing(128, 64, 1, 0);
  for (Thing t : {Thing{700, 64, 180, 3004}, Thing{780, 96, 180, 9}, Thing{840, 32, 180, 65},
                  Thing{600, 250, 180, 3001}, Thing{400, 64, 0, 2035}, Thing{300, 200, 0, 2014}})
    m.thing(t.x, t.y, t.type, t.angle);
  Level lv = m.geometry();
  for (Point x : {Point{512, 0}, Point{528, 0}})
    for (int l : lv.lines_on(x, Point{x.x, 128})) {
      if (lv.sides[lv.lines[l].front].sector == 2)
        lv.flip_line(l);
      lv.lines[l].special = 1;
      lv.sides[lv.lines[l].front].top = "DOOR";
    }
  for (int l : lv.lines_on(Point{512, 128}, Point{512, 384})) {
    lv.lines[l].special = 62;
    lv.lines[l].tag = 5;
  }
  build_nodes(lv);
  return lv;
}

// A corridor across the whole map range with a room at its far corner;
// too wide for a BLOCKMAP lump, so the engine builds its own.
static Level wide_level()
{
  MapBuilder m;
  SectorDef s;
  m.rect(-32768, -128, 32767, 128, s);
  m.room({{32000, 128}, {32767, 128}, {32767, 32767}, {32000, 32767}}, s);
  m.thing(-32700, 0, 1, 0);
  m.thing(32700, 0, 3004, 180);
  Level lv = m.geometry();
  build_nodes(lv, false);
  return lv;
}

static const fixture_t fixtures[] = {
  {"minimal-iwad",            "IWAD of the commercial edition, MAP01..MAP32",
   [](const std::string &) { return iwad_mode(MODE_COMMERCIAL); }},
  {"minimal-iwad-shareware",  "IWAD of the shareware edition, E1M1..E1M9",
   [](const std::string &) { return iwad_mode(MODE_SHAREWARE); }},
  {"minimal-iwad-registered", "IWAD of the registered edition, E1..E3",
   [](const std::string &) { return iwad_mode(MODE_REGISTERED); }},
  {"minimal-iwad-retail",     "IWAD of the retail edition, E1..E4",
   [](const std::string &) { return iwad_mode(MODE_RETAIL); }},
  {"minimal-iwad-nosecret",   "IWAD of the commercial edition without MAP31/MAP32",
   [](const std::string &) { return iwad_mode(MODE_COMMERCIAL_NOSECRET); }},
  {"minimal-iwad-zul",        "IWAD of the first final edition (four CAV lumps)",
   [](const std::string &) { return iwad_mode(MODE_PACK_ZUL); }},
  {"minimal-iwad-quss",       "IWAD of the second final edition (eight MC lumps)",
   [](const std::string &) { return iwad_mode(MODE_PACK_QUSS); }},
  {"room",                    "PWAD: one 256x256 room, player 1 start in the middle",
   [](const std::string &m) { return map_pwad(m, single_room()); }},
  {"step24",                  "PWAD: two rooms joined by a 24-unit step up",
   [](const std::string &m) { return map_pwad(m, step_rooms(24)); }},
  {"step25",                  "PWAD: two rooms joined by a 25-unit step up",
   [](const std::string &m) { return map_pwad(m, step_rooms(25)); }},
  {"ledge",                   "PWAD: a ledge 64 units above a second room",
   [](const std::string &m) { return map_pwad(m, ledge_rooms(64)); }},
  {"door",                    "PWAD: two rooms with a closed door sector between",
   [](const std::string &m) { return map_pwad(m, door_rooms()); }},
  {"textures",                "PWAD: two wall textures, their patches and one sprite",
   [](const std::string &) { return textures_pwad(); }},
  {"bench100",                "PWAD: a 10x10 grid of rooms (100 sectors)",
   [](const std::string &m) { return map_pwad(m, grid_level(10)); }},
  {"bench100-monsters",       "PWAD: bench100 with a monster in every other room",
   [](const std::string &m) { return map_pwad(m, grid_level(10, true)); }},
  {"mixed",                   "PWAD: pillar, window, sky, door, lift, monsters and items",
   [](const std::string &m) { return map_pwad(m, mixed_level()); }},
  {"wide",                    "PWAD: a corridor across the whole map range, no BLOCKMAP",
   [](const std::string &m) { return map_pwad(m, wide_level()); }},
};

static void usage(FILE *out)
{
  fprintf(out, "usage: mkwad [--map NAME] FIXTURE OUTPUT.wad\n"
               "  --map NAME  map name of a level fixture (default MAP01)\n\nfixtures:\n");
  for (const fixture_t &f : fixtures)
    fprintf(out, "  %-24s %s\n", f.name, f.help);
}

int main(int argc, char **argv)
{
  if (argc == 2 && (!strcmp(argv[1], "--help") || !strcmp(argv[1], "-h"))) {
    usage(stdout);
    return 0;
  }
  std::string map = "MAP01";
  if (argc == 5 && !strcmp(argv[1], "--map")) {
    map = argv[2];
    argv += 2;
    argc -= 2;
  }
  if (argc != 3) {
    usage(stderr);
    return 2;
  }
  for (const fixture_t &f : fixtures) {
    if (strcmp(f.name, argv[1]))
      continue;
    try {
      f.make(map).write(argv[2]);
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
