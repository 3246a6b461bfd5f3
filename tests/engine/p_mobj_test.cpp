// Map objects: the state machine with its cycle handling, editor numbers,
// and the errors of bad state and type numbers.
#include <gtest/gtest.h>

#include <string.h>
#include <string>
#include <vector>

#include "d_player.h"
#include "doomstat.h"
#include "g_game.h"
#include "info.h"
#include "m_argv.h"
#include "p_mobj.h"
#include "p_tick.h"
#include "z_zone.h"

namespace {

// Test states are written over rows of the table and put back afterwards.
const int FIRST = 1040;   // rows FIRST .. FIRST + NROWS - 1
const int NROWS = 8;
const int A = FIRST, B = FIRST + 1, C = FIRST + 2, D = FIRST + 3;

struct call_t {
  int tic;
  mobj_t *mo;
  int state;
  bool operator==(const call_t &o) const { return tic == o.tic && mo == o.mo && state == o.state; }
};

std::vector<call_t> calls;
int now;                  // the tic the test is at
mobj_t *outer;            // the object whose action sets another's state
mobj_t *other;

void Record(mobj_t *mo)
{
  calls.push_back({now, mo, static_cast<int>(mo->state - states)});
}

// Records, and the first time the outer object runs it, sends the other
// object into state D.
void Nest(mobj_t *mo)
{
  Record(mo);
  if (mo == outer) {
    outer = nullptr;
    P_SetMobjState(other, D);
  }
}

struct row_t {
  int tics;
  void (*action)(mobj_t *);
  int next;
};

struct MobjStateTest : testing::Test {
  state_t saved[NROWS];

  void SetUp() override
  {
    myargc = 0;
    myargv = nullptr;
    Z_Init();
    P_InitThinkers();
    demo_version = 203;
    leveltime = 0;
    respawnmonsters = false;
    memcpy(saved, &states[FIRST], sizeof(saved));
    calls.clear();
    now = 0;
    outer = other = nullptr;
  }
  void TearDown() override
  {
    memcpy(&states[FIRST], saved, sizeof(saved));
    Z_Close();
  }

  void set_rows(const std::vector<row_t> &rows)
  {
    for (size_t i = 0; i < rows.size(); i++) {
      state_t *st = &states[FIRST + i];
      *st = state_t{};
      st->tics = rows[i].tics;
      st->action = rows[i].action ? actionf_t(rows[i].action) : actionf_t(nullptr);
      st->nextstate = static_cast<statenum_t>(rows[i].next);
    }
  }

  // An object at rest, linked into no sector or cell, in the thinker ring.
  mobj_t *new_object()
  {
    mobj_t *mo = static_cast<mobj_t *>(Z_Malloc(sizeof(mobj_t), PU_LEVEL, nullptr));
    memset(mo, 0, sizeof(*mo));
    mo->type = MT_MISC0;
    mo->info = &mobjinfo[MT_MISC0];
    mo->flags = MF_NOSECTOR | MF_NOBLOCKMAP;
    mo->state = &states[S_NULL];
    mo->tics = -1;
    mo->thinker.function = reinterpret_cast<think_t>(P_MobjThinker);
    P_AddThinker(&mo->thinker);
    return mo;
  }
};

bool removed(const mobj_t *mo)
{
  return mo->thinker.function != reinterpret_cast<think_t>(P_MobjThinker);
}

TEST_F(MobjStateTest, FollowsDurationsActionsAndCycles)
{
  struct {
    const char *name;
    std::vector<row_t> rows;
    int tics_run;
    std::vector<std::pair<int, int>> calls;   // (tic, state) of each action
    int final_state;                          // -1: removed
    int final_tics;
    bool warning;
  } cases[] = {
    {"timed chain", {{3, Record, B}, {2, Record, C}, {-1, Record, C}}, 10,
     {{0, A}, {3, B}, {5, C}}, C, -1, false},
    {"zero-tic states are passed in the same tic", {{0, Record, B}, {0, Record, C}, {5, Record, D}, {-1, nullptr, D}}, 0,
     {{0, A}, {0, B}, {0, C}}, C, 5, false},
    {"a state without an action", {{1, nullptr, B}, {-1, Record, B}}, 3,
     {{1, B}}, B, -1, false},
    {"a zero-tic cycle stops where it closes", {{0, Record, B}, {0, Record, A}}, 4,
     {{0, A}, {0, B}}, B, -1, true},
    {"a zero-tic state leading to itself", {{0, Record, A}}, 2,
     {{0, A}}, A, -1, true},
    {"a timed loop is no cycle", {{2, Record, B}, {1, Record, A}}, 6,
     {{0, A}, {2, B}, {3, A}, {5, B}, {6, A}}, A, 2, false},
    {"the null state removes the object", {{2, Record, S_NULL}}, 5,
     {{0, A}}, -1, 0, false},
    {"a zero-tic state into the null state", {{0, Record, S_NULL}}, 0,
     {{0, A}}, -1, 0, false},
  };

  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    set_rows(c.rows);
    calls.clear();
    now = 0;
    mobj_t *mo = new_object();

    testing::internal::CaptureStdout();
    boolean kept = P_SetMobjState(mo, A);
    for (now = 1; now <= c.tics_run && !removed(mo); now++)
      P_MobjThinker(mo);
    std::string out = testing::internal::GetCapturedStdout();

    std::vector<call_t> want;
    for (auto [tic, st] : c.calls)
      want.push_back({tic, mo, st});
    EXPECT_EQ(calls, want);
    EXPECT_EQ(out.find("Warning: State Cycle Detected") != std::string::npos, c.warning) << out;
    if (c.final_state < 0) {
      EXPECT_TRUE(removed(mo));
      EXPECT_EQ(mo->state, nullptr);
      if (c.tics_run == 0) {
        EXPECT_FALSE(kept);
      }
    } else {
      EXPECT_TRUE(kept);
      EXPECT_FALSE(removed(mo));
      EXPECT_EQ(mo->state, &states[c.final_state]);
      EXPECT_EQ(mo->tics, c.final_tics);
    }
  }
}

TEST_F(MobjStateTest, CycleMarksAreClearedAfterEachCall)
{
  // A zero-tic run through A and B that ends in C: entering it again must
  // go the whole way, so the marks of the first call must be gone.
  set_rows({{0, Record, B}, {0, Record, C}, {4, Record, D}, {-1, nullptr, D}});
  mobj_t *mo = new_object();
  for (int round = 0; round < 3; round++) {
    calls.clear();
    testing::internal::CaptureStdout();
    EXPECT_TRUE(P_SetMobjState(mo, A));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(calls.size(), 3u) << "round " << round;
    EXPECT_EQ(mo->state, &states[C]);
  }
}

TEST_F(MobjStateTest, NestedCallKeepsItsOwnMarks)
{
  // The outer object passes A (whose action sends the other object to D)
  // and B. The other object's chain D, A, B, C crosses the outer one's
  // marks; with one shared table it would stop at D as a false cycle.
  set_rows({{0, Nest, B}, {0, Record, C}, {4, Record, C}, {0, Record, A}});
  mobj_t *first = new_object();
  mobj_t *second = new_object();
  outer = first;
  other = second;

  testing::internal::CaptureStdout();
  EXPECT_TRUE(P_SetMobjState(first, A));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  std::vector<call_t> want = {
    {0, first, A}, {0, second, D}, {0, second, A}, {0, second, B}, {0, second, C},
    {0, first, B}, {0, first, C},
  };
  EXPECT_EQ(calls, want);
  EXPECT_EQ(first->state, &states[C]);
  EXPECT_EQ(second->state, &states[C]);
}

TEST_F(MobjStateTest, BadStateNumbersAreFatal)
{
  mobj_t *mo = new_object();
  EXPECT_EXIT(P_SetMobjState(mo, NUMSTATES), testing::ExitedWithCode(255),
              "P_SetMobjState: state 1076 out of range");
  EXPECT_EXIT(P_SetMobjState(mo, -1), testing::ExitedWithCode(255),
              "P_SetMobjState: state -1 out of range");
  set_rows({{0, nullptr, 99999}});
  EXPECT_EXIT(P_SetMobjState(mo, A), testing::ExitedWithCode(255),
              "P_SetMobjState: state 1040 leads to state 99999, out of range");
  EXPECT_EXIT(P_SpawnMobj(0, 0, ONFLOORZ, static_cast<mobjtype_t>(NUMMOBJTYPES)),
              testing::ExitedWithCode(255), "P_SpawnMobj: thing type 144 out of range");
}

TEST(MobjLookupTest, EditorNumbers)
{
  myargc = 0;
  myargv = nullptr;
  Z_Init();
  struct {
    int vornednum;
    int type;
  } cases[] = {
    {3004, MT_POSSESSED}, {9, MT_SHOTGUY}, {2035, MT_BARREL}, {888, MT_DOGS},
    {5001, MT_PUSH},      {2017, MT_BON4},
    {0, NUMMOBJTYPES},    {-1, NUMMOBJTYPES}, {4001, NUMMOBJTYPES}, {65535, NUMMOBJTYPES},
  };
  for (const auto &c : cases)
    EXPECT_EQ(P_LookupVornednum(c.vornednum), c.type) << c.vornednum;

  // A patched number is seen once the cached table has been purged.
  int old = mobjinfo[MT_SHOTGUY].vornednum;
  mobjinfo[MT_SHOTGUY].vornednum = 7777;
  Z_FreeTags(PU_CACHE, PU_CACHE);
  EXPECT_EQ(P_LookupVornednum(7777), MT_SHOTGUY);
  EXPECT_EQ(P_LookupVornednum(9), NUMMOBJTYPES);
  mobjinfo[MT_SHOTGUY].vornednum = old;
  Z_FreeTags(PU_CACHE, PU_CACHE);
  EXPECT_EQ(P_LookupVornednum(9), MT_SHOTGUY);
  Z_Close();
}

}  // namespace
