// The fixture builder's levels load through the engine's level setup, keep
// their blockmap, and the engine finds the right sector in every room.
#include <gtest/gtest.h>
#include <unistd.h>
#include <math.h>

#include <algorithm>
#include <string>
#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_system.h>
#include <m_argv.h>
#include <p_local.h>
#include <p_mobj.h>
#include <p_setup.h>
#include <r_data.h>
#include <r_main.h>
#include <r_state.h>
#include <v_video.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>

using namespace vornfix;

namespace {

struct FixtureLevelTest : testing::Test {
  void SetUp() override
  {
    static char prog[] = "winqel64_tests";
    static char *argv[] = {prog, nullptr};
    myargc = 1;
    myargv = argv;
    gamemode = commercial;
    deathmatch = 0;
    precache = 0;
    I_GetTime = I_GetTime_FastDemo;  // the renderer polls the network between stages
    for (int i = 0; i < MAXPLAYERS; i++)
      playeringame[i] = i == 0;
  }
};

struct NamedLevel {
  const char *name;
  Level lv;
  bool hom_check;  // no flat or texture of the level holds colour 255
};

}  // namespace

TEST_F(FixtureLevelTest, StandardLevelsLoadAndLocateTheirRooms)
{
  std::string iwad = testing::TempDir() + "vornfix_engine_iwad_" + std::to_string(getpid()) + ".wad";
  std::string pwad = testing::TempDir() + "vornfix_engine_map_" + std::to_string(getpid()) + ".wad";
  minimal_iwad(MODE_COMMERCIAL).write(iwad);
  MapBuilder diag;
  diag.room({{64, 0}, {192, 0}, {256, 64}, {256, 192}, {192, 256}, {64, 256}, {0, 192}, {0, 64}});
  diag.rect(256, 64, 384, 160);
  diag.room({{256, 160}, {384, 160}, {300, 230}});
  diag.thing(128, 128, 1);
  MapBuilder inner;
  int r = inner.rect(0, 0, 512, 256);
  inner.inner_line({200, 0}, {200, 256}, r);
  inner.inner_line({300, 100}, {400, 150}, r);
  inner.thing(64, 128, 1);
  MapBuilder pit;
  int around = pit.rect(0, 0, 768, 512);
  pit.hole(around, {{300, 200}, {400, 200}, {400, 300}, {300, 300}});
  pit.hole(around, {{500, 100}, {600, 100}, {600, 400}, {500, 400}});
  SectorDef low;
  low.floor = -32;
  pit.rect(500, 100, 600, 400, low);
  pit.thing(64, 256, 1);
  NamedLevel levels[] = {
    {"single_room", single_room(), true},
    {"step_24", step_rooms(24), true},
    {"ledge_64", ledge_rooms(64), true},
    {"door", door_rooms(), true},
    {"diagonal", diag.build(), true},
    {"inner_lines", inner.build(), true},
    {"pillar_and_pit", pit.build(), true},
    {"grid_10", grid_level(10, true), false},
  };
  // one zone for the whole run: the screens survive from level to level
  static byte frame[SCREENWIDTH * SCREENHEIGHT];
  Z_Close();   // a fresh heap from the next block on
  hires = 0;
  screens[0] = frame;
  V_Init();
  for (NamedLevel &nl : levels) {
    map_pwad("MAP01", nl.lv).write(pwad);
    char *names[] = {iwad.data(), pwad.data(), nullptr};
    W_InitMultipleFiles(names);
    setblocks = screenblocks = 11;
    testing::internal::CaptureStdout();
    R_Init();
    R_ExecuteSetViewSize();
    P_Init();
    P_SetupLevel(1, 1, 0, sk_medium);
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_NE(players[0].mo, nullptr) << nl.name;
    // the eye height the first player tic would set
    players[0].viewz = players[0].mo->z + 41 * FRACUNIT;
    // one frame from the start: every pixel of the view gets drawn
    memset(frame, 255, sizeof frame);
    R_RenderPlayerView(&players[0]);
    int holes = 0, hx0 = 9999, hx1 = -1, hy0 = 9999, hy1 = -1;
    for (int y = 0; y < viewheight; y++)
      for (int x = 0; x < viewwidth; x++)
        if (frame[(viewwindowy + y) * SCREENWIDTH + viewwindowx + x] == 255) {
          holes++;
          hx0 = std::min(hx0, x);
          hx1 = std::max(hx1, x);
          hy0 = std::min(hy0, y);
          hy1 = std::max(hy1, y);
        }
    if (nl.hom_check) {
      EXPECT_EQ(holes, 0) << nl.name << ": pixels of the view left undrawn in x " << hx0 << ".." << hx1
                          << ", y " << hy0 << ".." << hy1;
    }
    EXPECT_EQ(out.find("damaged"), std::string::npos) << nl.name << ": " << out;
    EXPECT_EQ(numsectors, (int)nl.lv.sectors.size()) << nl.name;
    EXPECT_EQ(numsubsectors, (int)nl.lv.subsectors.size()) << nl.name;
    EXPECT_EQ(bmapwidth, (int)get16u(nl.lv.blockmap, 4)) << nl.name;
    // a point just inside each side of each line, at its middle
    for (const MapLine &l : nl.lv.lines) {
      Point a = nl.lv.vertexes[l.v1], b = nl.lv.vertexes[l.v2];
      double len = sqrt(double(b.x - a.x) * (b.x - a.x) + double(b.y - a.y) * (b.y - a.y));
      double nx = (b.y - a.y) / len, ny = -(b.x - a.x) / len;
      for (int side = 0; side < 2; side++) {
        int sd = side ? l.back : l.front;
        if (sd < 0)
          continue;
        double d = side ? -4.0 : 4.0;
        double x = (a.x + b.x) / 2.0 + d * nx, y = (a.y + b.y) / 2.0 + d * ny;
        subsector_t *ss = R_PointInSubsector((fixed_t)(x * FRACUNIT), (fixed_t)(y * FRACUNIT));
        EXPECT_EQ(ss->sector - sectors, nl.lv.sides[sd].sector) << nl.name << " at " << x << "," << y;
      }
    }
  }
  Z_Close();
  remove(iwad.c_str());
  remove(pwad.c_str());
}
