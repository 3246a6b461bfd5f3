// Fixture levels and helpers for the tests of the sector movers (floors,
// ceilings, doors, lifts, lights): a row of rooms to tag and a tic runner.
#ifndef MOVER_LEVEL_H
#define MOVER_LEVEL_H

#include <gtest/gtest.h>

#include <string.h>

#include <vector>

#include <vornstat.h>
#include <g_game.h>
#include <m_random.h>
#include <p_spec.h>
#include <p_tick.h>
#include "play_level.h"
#include <r_defs.h>
#include <r_state.h>
#include "vornfix.h"

namespace movers {

const fixed_t U = FRACUNIT;

// A row of 128 x 128 rooms side by side along x, sector i at x 128 i ..
// 128 (i + 1); each pair of neighbours shares one two-sided line.
inline vornfix::Level room_row(const std::vector<vornfix::SectorDef> &rooms)
{
  vornfix::MapBuilder m;
  for (size_t i = 0; i < rooms.size(); i++)
    m.rect((int)i * 128, 0, (int)i * 128 + 128, 128, rooms[i]);
  return m.build();
}

inline vornfix::SectorDef room(int floor, int ceiling, int tag = 0, int light = 160,
                               const char *floorpic = "FLOOR")
{
  vornfix::SectorDef s;
  s.floor = floor;
  s.ceiling = ceiling;
  s.tag = tag;
  s.light = light;
  s.floorpic = floorpic;
  return s;
}

struct MoverTest : PlayLevelTest {
  line_t trigger;  // a line that only carries a tag (and a front sector)

  void SetUp() override
  {
    PlayLevelTest::SetUp();
    reset_rules();
    memset(&trigger, 0, sizeof(trigger));
    trigger.sidenum[0] = trigger.sidenum[1] = -1;
  }
  static void reset_rules()
  {
    memset(comp, 0, sizeof(comp));
    demo_version = 203;
    beta_emulation = false;
    leveltime = 0;
  }

  // Starts again from the fresh engine, for the next case of a table.
  void fresh() { SetUp(); }

  // Loads the level (which empties the lists of active movers).
  void load_movers(const vornfix::Level &lv, bool player = false)
  {
    load(lv, player);
    leveltime = 0;
  }

  line_t *tagged(int tag, int front = -1)
  {
    trigger.tag = (int16_t)tag;
    trigger.frontsector = front >= 0 ? &sectors[front] : nullptr;
    return &trigger;
  }

  // Runs n tics of the thinkers.
  static void run(int n)
  {
    for (int i = 0; i < n; i++) {
      P_RunThinkers();
      leveltime++;
    }
  }

  // Runs until the sector has no floor (or ceiling) mover, at most limit
  // tics; gives the tics run.
  static int run_until_idle(sector_t *sec, bool ceiling, int limit = 5000)
  {
    int n = 0;
    while ((ceiling ? sec->ceilingdata : sec->floordata) && n < limit) {
      run(1);
      n++;
    }
    return n;
  }

  static int fh(int s) { return sectors[s].floorheight / U; }
  static int ch(int s) { return sectors[s].ceilingheight / U; }

  // Thinkers in the ring running the routine.
  static int count_thinkers(think_t routine)
  {
    int n = 0;
    for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
      if (th->function == routine)
        n++;
    return n;
  }
};

}  // namespace movers

#endif
