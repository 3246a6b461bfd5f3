// Map objects: the state machine with its cycle handling, editor numbers,
// the errors of bad state and type numbers, and spawning from map things.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_argv.h>
#include <p_mobj.h>
#include <p_setup.h>
#include <p_tick.h>
#include "play_level.h"
#include <r_state.h>
#include <z_zone.h>

namespace {

// Test states are written over the last rows of the table (the reset
// before each test puts them back).
const int NROWS = 8;
const int FIRST = NUMSTATES - NROWS;   // rows FIRST .. FIRST + NROWS - 1
// Absolute state numbers, so a row's next field can name another test row, and the expected lists
// compare directly with what Record stores.
const int A = FIRST, B = FIRST + 1, C = FIRST + 2, D = FIRST + 3;

// Equality covers the object too, since two objects may run the same state in the same tic, as in
// the nested test.
struct call_t {
  int tic;
  mobj_t *mo;
  int state;
  bool operator==(const call_t &o) const { return tic == o.tic && mo == o.mo && state == o.state; }
};

std::vector<call_t> calls;
// Only the loop over the timed cases moves this on. Tests that just call P_SetMobjState leave it
// at 0, so their records carry tic 0.
int now;                  // the tic the test is at
mobj_t *outer;            // the object whose action sets another's state
mobj_t *other;

void Record(mobj_t *mo)
{
  // The distance from the start of the table gives the state number. This relies on P_SetMobjState
  // storing the new state before it calls that state's action.
  calls.push_back({now, mo, static_cast<int>(mo->state - states)});
}

// Records, and the first time the outer object runs it, sends the other
// object into state D.
void Nest(mobj_t *mo)
{
  Record(mo);
  if (mo == outer) {
    // Cleared before the nested call, so that setting outer once gives at most one nested call,
    // even if Nest is reached again inside it.
    outer = nullptr;
    P_SetMobjState(other, D);
  }
}

// One row of a state table under test. A duration of -1 holds the state forever, 0 passes on to
// the next state within the same call, and a null action runs nothing.
struct row_t {
  int tics;
  void (*action)(mobj_t *);
  int next;
};

// Sets up just the zone heap and an empty thinker ring, with no level. Objects therefore come from
// new_object, which keeps them out of the sector and block lists.
struct MobjStateTest : testing::Test {

  void SetUp() override
  {
    myargc = 0;
    myargv = nullptr;
    Z_Init();
    P_InitThinkers();
    demo_version = 203;
    leveltime = 0;
    respawnmonsters = false;
    calls.clear();
    now = 0;
    outer = other = nullptr;
  }

  // Row 0 becomes A, row 1 becomes B and so on; rows past NROWS are ignored. Rows that are not
  // given keep what an earlier call in the same test wrote, so a chain must lead only to rows its
  // own case defines.
  void set_rows(const std::vector<row_t> &rows)
  {
    for (size_t i = 0; i < rows.size() && i < (size_t)NROWS; i++) {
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
    // Z_Malloc does not clear its memory, so without this the fields not set below would hold
    // garbage.
    memset(mo, 0, sizeof(*mo));
    mo->type = MT_MISC0;
    mo->info = &mobjinfo[MT_MISC0];
    // No level is loaded, so there are no lists to be in. The flags keep the removal through
    // S_NULL from trying to unlink the object from them.
    mo->flags = MF_NOSECTOR | MF_NOBLOCKMAP;
    mo->state = &states[S_NULL];
    mo->tics = -1;
    mo->thinker.function = reinterpret_cast<think_t>(P_MobjThinker);
    P_AddThinker(&mo->thinker);
    return mo;
  }
};

// Removal replaces the thinker function but leaves the memory in place until the thinker ring is
// run. The state tests call P_MobjThinker directly and do not run the ring, so a removed object
// can still be read.
bool removed(const mobj_t *mo)
{
  return mo->thinker.function != reinterpret_cast<think_t>(P_MobjThinker);
}

TEST_F(MobjStateTest, FollowsDurationsActionsAndCycles)
{
  struct {
    const char *name;
    std::vector<row_t> rows;
    // How often the thinker is called after P_SetMobjState. With 0, everything the case expects
    // must happen inside that one call.
    int tics_run;
    std::vector<std::pair<int, int>> calls;   // (tic, state) of each action
    // For a zero-tic cycle this is the last state before the chain would close. A to B to A ends
    // in B with its tics set to -1, so the object stays there and A's action is not run a second
    // time.
    int final_state;                          // -1: removed
    // Tics left in the final state, not checked for removed objects. In the timed loop, A is
    // entered again at tic 6, the last one run, so its full 2 tics remain.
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

    // the warning is shown to the player as the console player's message
    players[consoleplayer].message = nullptr;
    boolean kept = P_SetMobjState(mo, A);
    // Counting starts at 1, so an action run by the n-th thinker call is recorded with tic n. For
    // the timed chain, A's 3 tics run out in call 3 and B's 2 tics in call 5. The loop ends at
    // removal, since a removed object must not think again.
    for (now = 1; now <= c.tics_run && !removed(mo); now++)
      P_MobjThinker(mo);
    std::string out = players[consoleplayer].message ? players[consoleplayer].message : "";

    std::vector<call_t> want;
    for (auto [tic, st] : c.calls)
      want.push_back({tic, mo, st});
    EXPECT_EQ(calls, want);
    EXPECT_EQ(out.find("Warning: State Cycle Detected") != std::string::npos, c.warning) << out;
    if (c.final_state < 0) {
      EXPECT_TRUE(removed(mo));
      EXPECT_EQ(mo->state, nullptr);
      // The return value tells only of a removal within the call itself. When A lasts 2 tics
      // before the null state, the call still returns true and the object goes later, in the
      // thinker.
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

  // The action of A runs to its end before the outer chain steps on, so the whole chain of the
  // second object lies between A and B of the first. The second object also passes through Nest in
  // A, but outer is null by then and it is merely recorded.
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
  // EXPECT_EXIT runs its statement in a child process, so the fatal error leaves this process and
  // the object usable for the next check. NUMSTATES and -1 are the nearest numbers outside the
  // table on either side.
  mobj_t *mo = new_object();
  EXPECT_EXIT(P_SetMobjState(mo, NUMSTATES), testing::ExitedWithCode(255),
              "P_SetMobjState: state " + std::to_string(NUMSTATES) + " out of range");
  EXPECT_EXIT(P_SetMobjState(mo, -1), testing::ExitedWithCode(255),
              "P_SetMobjState: state -1 out of range");
  // A takes no time, so its bad link is followed within the same call, and the message can name
  // both the state that holds the link and the number it leads to.
  set_rows({{0, nullptr, 99999}});
  EXPECT_EXIT(P_SetMobjState(mo, A), testing::ExitedWithCode(255),
              "P_SetMobjState: state " + std::to_string(A) + " leads to state 99999, out of range");
  EXPECT_EXIT(P_SpawnMobj(0, 0, ONFLOORZ, static_cast<mobjtype_t>(NUMMOBJTYPES)),
              testing::ExitedWithCode(255),
              "P_SpawnMobj: thing type " + std::to_string(NUMMOBJTYPES) + " out of range");
}

TEST(MobjLookupTest, EditorNumbers)
{
  myargc = 0;
  myargv = nullptr;
  Z_Init();
  struct {
    int vornednum;
    // NUMMOBJTYPES, one past the last valid type, is the answer for a number that no type has.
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
  // Without the purge the lookup would go on answering from the table built before the change.
  Z_FreeTags(PU_CACHE, PU_CACHE);
  EXPECT_EQ(P_LookupVornednum(7777), MT_SHOTGUY);
  // The old number must be gone as well, which shows that the table was built anew from mobjinfo.
  EXPECT_EQ(P_LookupVornednum(9), NUMMOBJTYPES);
  // The number is put back before the purge; in the other order, a lookup in between could cache
  // the patched value again.
  mobjinfo[MT_SHOTGUY].vornednum = old;
  Z_FreeTags(PU_CACHE, PU_CACHE);
  EXPECT_EQ(P_LookupVornednum(9), MT_SHOTGUY);
  // The last lookup built the table once more, so it is purged before the heap that holds it is
  // closed.
  Z_FreeTags(PU_CACHE, PU_CACHE);
  Z_Close();
}

using levelload::objects_of;

struct SpawnTest : PlayLevelTest {};

TEST_F(SpawnTest, MapThingRules)
{
  struct {
    const char *name;
    // The options bits 1, 2 and 4 select easy, medium and hard; the baby skill shares the easy bit
    // and nightmare the hard one. 8 sets ambush, 16 keeps the thing out of single play and 128
    // makes a friend. With 256 set the upper bits are not trusted, so 128 is ignored and the
    // monster counts as a kill.
    int type, options, angle;
    skill_t skill;
    bool nomonsters;
    // With a count of 0 this is the type that must be absent instead.
    mobjtype_t expect;       // the type that must appear
    int count;               // how many of it
    uint32_t flags;          // flags it must have
    uint32_t noflags;        // flags it must not have
    int kills;               // totalkills after loading
    const char *message;     // printed, or null
  } cases[] = {
    {"on its skill", 3004, 7, 0, sk_medium, false, MT_POSSESSED, 1, 0, MF_FRIEND, 1, nullptr},
    {"easy only, medium skill", 3004, 1, 0, sk_medium, false, MT_POSSESSED, 0, 0, 0, 0, nullptr},
    {"hard bit on nightmare", 3004, 4, 0, sk_nightmare, false, MT_POSSESSED, 1, 0, 0, 1, nullptr},
    {"easy bit on the baby skill", 3004, 1, 0, sk_baby, false, MT_POSSESSED, 1, 0, 0, 1, nullptr},
    {"not in single play", 3004, 7 | 16, 0, sk_medium, false, MT_POSSESSED, 0, 0, 0, 0, nullptr},
    {"ambush", 3004, 7 | 8, 0, sk_medium, false, MT_POSSESSED, 1, MF_AMBUSH, 0, 1, nullptr},
    {"friend, not counted", 3004, 7 | 128, 0, sk_medium, false, MT_POSSESSED, 1, MF_FRIEND, 0, 0, nullptr},
    {"editor bits drop the friend", 3004, 7 | 128 | 256, 0, sk_medium, false, MT_POSSESSED, 1, 0, MF_FRIEND, 1, nullptr},
    {"no monsters", 3004, 7, 0, sk_medium, true, MT_POSSESSED, 0, 0, 0, 0, nullptr},
    {"a lost soul is a monster too", 3006, 7, 0, sk_medium, true, MT_SKULL, 0, 0, 0, 0, nullptr},
    {"items stay without monsters", 2011, 7, 0, sk_medium, true, MT_MISC10, 1, 0, 0, 0, nullptr},
    {"extended editor start ignored", 4001, 7, 0, sk_medium, false, MT_POSSESSED, 0, 0, 0, 0, nullptr},
    {"unknown type", 12345, 7, 0, sk_medium, false, MT_POSSESSED, 0, 0, 0, 0,
     "Unknown Thing type 12345 at (300, 200)"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder m;
    m.rect(0, 0, 512, 512);
    m.thing(300, 200, c.type, c.angle, c.options);
    totalkills = 0;
    // Things are spawned while the level loads, so this and the message reset must come before
    // load_as.
    nomonsters = c.nomonsters;
    // the warning is shown to the player as the console player's message
    players[consoleplayer].message = nullptr;
    load_as(m.build(), c.skill);
    std::string out = players[consoleplayer].message ? players[consoleplayer].message : "";
    std::vector<mobj_t *> found = objects_of(c.expect);
    ASSERT_EQ(static_cast<int>(found.size()), c.count);
    for (mobj_t *mo : found) {
      // Compares with the whole mask, so each wanted flag must be set; a mask of 0 asks for
      // nothing.
      EXPECT_EQ(mo->flags & c.flags, c.flags);
      EXPECT_EQ(mo->flags & c.noflags, 0u);
      // The object keeps its map thing, which later serves to bring back items and nightmare
      // monsters.
      EXPECT_EQ(mo->spawnpoint.type, c.type);
    }
    EXPECT_EQ(totalkills, c.kills);
    if (c.message)
      EXPECT_NE(out.find(c.message), std::string::npos) << out;
    else
      EXPECT_EQ(out.find("Unknown Thing"), std::string::npos) << out;
  }
}

TEST_F(SpawnTest, AnglesAreTruncatedToEighths)
{
  struct {
    int degrees;
    // Whole steps of 45 degrees: 44 / 45 gives 0, 100 / 45 gives 2 and so ANG90, and 359 / 45
    // gives 7, which is 315 degrees.
    angle_t angle;
  } cases[] = {{0, 0}, {44, 0}, {45, ANG45}, {100, ANG90}, {359, 7 * ANG45}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.degrees);
    vornfix::MapBuilder m;
    m.rect(0, 0, 512, 512);
    m.thing(300, 200, 3004, c.degrees, 7);
    load_as(m.build(), sk_medium);
    std::vector<mobj_t *> found = objects_of(MT_POSSESSED);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->angle, c.angle) << c.degrees;
  }
}

TEST_F(SpawnTest, HelperDogsTakeFreeStarts)
{
  // Starts 1 to 4, and a second start 2; two dogs configured.
  vornfix::MapBuilder m;
  m.rect(0, 0, 512, 512);
  for (int i = 1; i <= 4; i++)
    m.thing(64 * i, 64, i);
  m.thing(64, 300, 2);
  dogs = 2;
  load_as(m.build(), sk_medium, true);

  std::vector<mobj_t *> dogsfound = objects_of(MT_DOGS);
  ASSERT_EQ(dogsfound.size(), 2u);
  std::vector<int> at;
  for (mobj_t *d : dogsfound) {
    at.push_back(d->x >> FRACBITS);
    EXPECT_TRUE(d->flags & MF_FRIEND);
  }
  // Sorted, as the order of the objects in the list is not part of the rule. The second start 2
  // lies at x 64, so a dog placed there would show up as 64 instead of 128.
  std::sort(at.begin(), at.end());
  EXPECT_EQ(at, (std::vector<int>{128, 192}));   // starts 2 and 3

  // Player 1 spawned at start 1; start 4 and the second start 2 are only
  // recorded, as no player takes them.
  ASSERT_NE(players[0].mo, nullptr);
  EXPECT_EQ(players[0].mo->x, 64 * FRACUNIT);
  EXPECT_EQ(objects_of(MT_PLAYER).size(), 1u);
  // The index is the start number less one, and the coordinates are whole map units, not fixed
  // point. A repeated start overwrites the earlier entry, hence y 300 and not 64 for start 2.
  EXPECT_EQ(playerstarts[3].x, 256);
  EXPECT_EQ(playerstarts[1].y, 300);
}

TEST_F(SpawnTest, DeathmatchStartsAreGathered)
{
  vornfix::MapBuilder m;
  m.rect(0, 0, 2048, 512);
  // The last start is at x 32 + 48 * 39 = 1904, still inside the room of 2048 units; a larger
  // count needs a wider room.
  const int n = 40;   // more than the first capacity, so the array grows
  for (int i = 0; i < n; i++)
    m.thing(32 + 48 * i, 256, 11, 90);
  load_as(m.build(), sk_medium);
  // deathmatch_p points just past the last start, so the difference is the count. It has to stay
  // in step with deathmatchstarts when the array grows, and the loop below checks that the earlier
  // entries survive the growth.
  ASSERT_EQ(deathmatch_p - deathmatchstarts, n);
  for (int i = 0; i < n; i++)
    EXPECT_EQ(deathmatchstarts[i].x, 32 + 48 * i);
  EXPECT_TRUE(objects_of(MT_PLAYER).empty());
}

TEST_F(SpawnTest, DeathmatchItemsComeBack)
{
  struct {
    const char *name;
    int deathmatch;
    int type;              // editor number of the item
    mobjtype_t mtype;
    uint32_t extraflags;
    // Queued and returns are separate because the mode is checked when items come back, not when
    // they are removed: in mode 1 the item enters the queue and stays there.
    bool queued;
    bool returns;
  } cases[] = {
    {"an item returns after 30 seconds", 2, 2011, MT_MISC10, 0, true, true},
    {"not in the first deathmatch mode", 1, 2011, MT_MISC10, 0, true, false},
    {"the invulnerability sphere never returns", 2, 2022, MT_INV, 0, false, false},
    {"the invisibility sphere never returns", 2, 2024, MT_INS, 0, false, false},
    {"dropped items are not queued", 2, 2011, MT_MISC10, MF_DROPPED, false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder m;
    m.rect(0, 0, 512, 512);
    m.thing(300, 200, c.type, 90, 7);
    load_as(m.build(), sk_medium);
    // Set after loading, so the map, which has no deathmatch starts, is still loaded as for single
    // play.
    deathmatch = c.deathmatch;
    std::vector<mobj_t *> items = objects_of(c.mtype);
    ASSERT_EQ(items.size(), 1u);
    items[0]->flags |= c.extraflags;

    leveltime = 100;
    P_RemoveMobj(items[0]);   // picked up
    // Equal head and tail mean an empty queue.
    EXPECT_EQ(iquehead != iquetail, c.queued);

    // One tic before the item is due. With 35 tics a second that is 1149, when nothing may appear;
    // at 1150 the item comes back.
    leveltime = 100 + 30 * TICRATE - 1;
    P_RespawnSpecials();
    EXPECT_TRUE(objects_of(c.mtype).empty());

    leveltime = 100 + 30 * TICRATE;
    P_RespawnSpecials();
    std::vector<mobj_t *> back = objects_of(c.mtype);
    ASSERT_EQ(back.size(), c.returns ? 1u : 0u);
    if (c.returns) {
      EXPECT_EQ(back[0]->x, 300 * FRACUNIT);
      EXPECT_EQ(back[0]->y, 200 * FRACUNIT);
      EXPECT_EQ(back[0]->angle, ANG90);
      // The new item carries the map thing again, so it can be queued once more when it is next
      // picked up.
      EXPECT_EQ(back[0]->spawnpoint.type, c.type);
      EXPECT_EQ(objects_of(MT_IFOG).size(), 1u);
      EXPECT_EQ(iquehead, iquetail);
    }
    deathmatch = 0;
  }
}

TEST_F(SpawnTest, ItemQueueKeepsTheNewest)
{
  load(vornfix::single_room(512, 512));
  deathmatch = 2;
  // Items made by code have no map thing; the queue takes them anyway.
  for (int i = 0; i < ITEMQUESIZE; i++) {
    mobj_t *mo = P_SpawnMobj(100 * FRACUNIT, 100 * FRACUNIT, ONFLOORZ, MT_MISC10);
    leveltime = i;
    P_RemoveMobj(mo);
  }
  // The ring keeps one slot free, so the last removal pushed out the first.
  EXPECT_EQ(iquehead, 0);
  // Once every slot is filled the head wraps to 0. A tail still at 0 would then make the full
  // queue look empty, so the tail moves to 1 and the oldest entry is lost.
  EXPECT_EQ(iquetail, 1);
  // Slot i was filled at leveltime i, so a time of 1 at the tail shows that the second removal is
  // now the oldest.
  EXPECT_EQ(itemrespawntime[iquetail], 1);

  // Their entries name no thing type: they are dropped, nothing spawns.
  leveltime = 10000;
  // All entries are long due, yet one call deals with a single entry, so the tail moves from 1 to
  // 2 and no further.
  P_RespawnSpecials();
  EXPECT_EQ(iquetail, 2);
  EXPECT_TRUE(objects_of(MT_MISC10).empty());
  EXPECT_TRUE(objects_of(MT_IFOG).empty());
  deathmatch = 0;
}

TEST_F(SpawnTest, RemovingTwiceIsHarmless)
{
  load(vornfix::single_room(512, 512));
  mobj_t *mo = P_SpawnMobj(100 * FRACUNIT, 100 * FRACUNIT, ONFLOORZ, MT_POSSESSED);
  P_RemoveMobj(mo);
  // The memory is still valid here, because removed objects are freed by P_RunThinkers, which runs
  // only after both calls. The second call must not unlink the object from the sector lists again.
  P_RemoveMobj(mo);
  EXPECT_EQ(sectors[0].thinglist, nullptr);
  EXPECT_EQ(sectors[0].touching_thinglist, nullptr);
  P_RunThinkers();
  EXPECT_TRUE(objects_of(MT_POSSESSED).empty());
}

TEST_F(SpawnTest, NightmareRespawnAtTheSpawnPoint)
{
  struct {
    const char *name;
    bool blocked;
    bool friendly;
  } cases[] = {
    {"comes back", false, false},
    {"a friend comes back friendly", false, true},
    {"waits while the spot is taken", true, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder m;
    m.rect(0, 0, 512, 512);
    m.thing(300, 200, 3004, 90, 7 | 8);
    load_as(m.build(), sk_nightmare);
    std::vector<mobj_t *> found = objects_of(MT_POSSESSED);
    ASSERT_EQ(found.size(), 1u);
    mobj_t *old = found[0];
    // The map options 7 | 8 do not include the friend bit, so the new monster can learn of the
    // friendship only from the old object.
    if (c.friendly)
      old->flags |= MF_FRIEND;
    // Died elsewhere.
    P_UnsetThingPosition(old);
    // The object's links depend on its position, so it is unlinked at the old coordinates and
    // linked again at the new ones.
    old->x = 100 * FRACUNIT;
    old->y = 100 * FRACUNIT;
    P_SetThingPosition(old);
    old->health = 0;
    // The solid barrel on the spawn point makes the position check fail, so the old object must
    // stay in place and nothing, not even fog, may be spawned.
    if (c.blocked)
      P_SpawnMobj(300 * FRACUNIT, 200 * FRACUNIT, ONFLOORZ, MT_BARREL);

    P_NightmareRespawn(old);

    // Hides the file's tic counter of the same name within this loop.
    std::vector<mobj_t *> now = objects_of(MT_POSSESSED);
    if (c.blocked) {
      EXPECT_EQ(now, found);
      EXPECT_TRUE(objects_of(MT_TFOG).empty());
      continue;
    }
    ASSERT_EQ(now.size(), 1u);
    mobj_t *mo = now[0];
    // The replacement is allocated while the old object's memory is still held, so the two
    // pointers must differ.
    EXPECT_NE(mo, old);
    EXPECT_EQ(mo->x, 300 * FRACUNIT);
    EXPECT_EQ(mo->y, 200 * FRACUNIT);
    EXPECT_EQ(mo->angle, ANG90);
    EXPECT_EQ(mo->reactiontime, 18);
    EXPECT_TRUE(mo->flags & MF_AMBUSH);
    EXPECT_EQ((mo->flags & MF_FRIEND) != 0, c.friendly);
    EXPECT_EQ(mo->spawnpoint.type, 3004);
    // One fog where the body lay, at (100, 100), and one at the spawn point.
    EXPECT_EQ(objects_of(MT_TFOG).size(), 2u);
  }
}

TEST_F(SpawnTest, PuffsAndBlood)
{
  load(vornfix::single_room(512, 512));
  struct {
    const char *name;
    bool blood;
    int damage;          // blood
    fixed_t range;       // puff: the attack range of the shot
    // Blood stays in its spawn state above 12 damage, skips to S_BLOOD2 from 9 to 12 and to
    // S_BLOOD3 below 9; the cases sit on both sides of each limit.
    int state;           // -1: still the spawn state
  } cases[] = {
    {"a bullet puff sparks", false, 0, MISSILERANGE, -1},
    {"a punch makes no spark", false, 0, MELEERANGE, S_PUFF3},
    {"heavy blood", true, 13, 0, -1},
    {"medium blood", true, 12, 0, S_BLOOD2},
    {"medium blood from 9", true, 9, 0, S_BLOOD2},
    {"light blood", true, 8, 0, S_BLOOD3},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    // P_SpawnPuff takes no range argument and reads this global, so it must be set before the
    // call.
    attackrange = c.range;
    if (c.blood)
      P_SpawnBlood(200 * FRACUNIT, 200 * FRACUNIT, 32 * FRACUNIT, c.damage);
    else
      P_SpawnPuff(200 * FRACUNIT, 200 * FRACUNIT, 32 * FRACUNIT);
    std::vector<mobj_t *> v = objects_of(c.blood ? MT_BLOOD : MT_PUFF);
    ASSERT_FALSE(v.empty());
    mobj_t *mo = v.back();
    int spawnstate = mobjinfo[c.blood ? MT_BLOOD : MT_PUFF].spawnstate;
    EXPECT_EQ(mo->state, &states[c.state < 0 ? spawnstate : c.state]);
    EXPECT_EQ(mo->momz, (c.blood ? 2 : 1) * FRACUNIT);
    // The first state is shortened at random. It must not fall below 1, as a duration of -1 would
    // keep the object there forever.
    EXPECT_GE(mo->tics, 1);
    // The height is jittered by less than four units.
    EXPECT_LT(abs(mo->z - 32 * FRACUNIT), 4 * FRACUNIT);
    P_RemoveMobj(mo);
  }
}

TEST_F(SpawnTest, PlayerMissilesPreferEnemies)
{
  // The player at (100, 256) faces east. A friend stands straight ahead;
  // an enemy may stand 5.6 degrees to the left.
  struct {
    const char *name;
    bool enemy;
    int version;
    // 1 << 26 is 1/64 of the full circle of 2^32, or 5.625 degrees. The enemy, 512 units ahead and
    // 50 to the left, lies at about 5.6 degrees, so the first sideways try finds it.
    angle_t angle;
  } cases[] = {
    {"past the friend to the enemy", true, 203, 1u << 26},
    {"at the friend when nothing else is there", false, 203, 0},
    {"older demos aim at the first in line", true, 202, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder m;
    m.rect(0, 0, 1024, 512);
    m.thing(100, 256, 1);
    load_as(m.build(), sk_medium, true);
    demo_version = c.version;
    mobj_t *pl = players[0].mo;
    ASSERT_NE(pl, nullptr);
    mobj_t *friendmo = P_SpawnMobj(356 * FRACUNIT, 256 * FRACUNIT, ONFLOORZ, MT_POSSESSED);
    friendmo->flags |= MF_FRIEND;
    if (c.enemy)
      P_SpawnMobj(612 * FRACUNIT, 306 * FRACUNIT, ONFLOORZ, MT_POSSESSED);
    P_SpawnPlayerMissile(pl, MT_ROCKET);
    std::vector<mobj_t *> shots = objects_of(MT_ROCKET);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->angle, c.angle);
    // A missile's target field holds its shooter, not what it was aimed at.
    EXPECT_EQ(shots[0]->target, pl);
  }
}

TEST_F(SpawnTest, LandingSquatsTheView)
{
  struct {
    const char *name;
    fixed_t momz;
    // A fall of exactly 8 units a tic still counts as soft. Beyond that an eighth of the speed
    // goes into the view: -12 units give -1.5.
    fixed_t delta;    // deltaviewheight after landing
  } cases[] = {
    {"a soft landing", -8 * FRACUNIT, 0},
    {"a hard landing", -12 * FRACUNIT, (-12 * FRACUNIT) >> 3},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    load(vornfix::single_room(256, 256), true);
    mobj_t *mo = players[0].mo;
    ASSERT_NE(mo, nullptr);
    // One unit above the floor at 0, so a single move crosses it in both cases and must be clipped
    // back to 0.
    mo->z = FRACUNIT;
    mo->momz = c.momz;
    players[0].deltaviewheight = 0;
    P_ZMovement(mo);
    EXPECT_EQ(mo->z, 0);
    EXPECT_EQ(mo->momz, 0);
    EXPECT_EQ(players[0].deltaviewheight, c.delta);
  }
}

TEST_F(SpawnTest, ExtraBodiesStopOnTheirOwn)
{
  // Player 1's start appears twice: the last one is the player's body, the
  // first an extra body that the player's input does not keep moving.
  struct {
    const char *name;
    int version;
    bool extra_stops;
  } cases[] = {
    {"current rules", 203, true},
    {"older demos", 202, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    vornfix::MapBuilder m;
    m.rect(0, 0, 512, 512);
    m.thing(100, 100, 1);
    m.thing(300, 300, 1);
    load_as(m.build(), sk_medium, true);
    demo_version = c.version;
    std::vector<mobj_t *> bodies = objects_of(MT_PLAYER);
    ASSERT_EQ(bodies.size(), 2u);
    mobj_t *main = players[0].mo;
    // Both bodies point to the same player, so the extra one can be told apart only by not being
    // the player's own mo.
    mobj_t *extra = bodies[0] == main ? bodies[1] : bodies[0];
    EXPECT_EQ(main->x, 300 * FRACUNIT);
    EXPECT_EQ(extra->player, &players[0]);

    players[0].cmd.forwardmove = 50;
    // Slow enough to be stopped. The held forward command keeps a player's body moving, and under
    // the older rules the extra body as well, so there friction alone slows it.
    extra->momx = STOPSPEED / 2;
    P_XYMovement(extra);
    if (c.extra_stops)
      EXPECT_EQ(extra->momx, 0);
    else
      EXPECT_EQ(extra->momx, FixedMul(STOPSPEED / 2, ORIG_FRICTION));
  }
}

TEST_F(SpawnTest, StoppingEndsTheRunningAnimation)
{
  load(vornfix::single_room(256, 256), true);
  mobj_t *mo = players[0].mo;
  ASSERT_NE(mo, nullptr);
  P_SetMobjState(mo, S_PLAY_RUN1 + 2);
  mo->momx = STOPSPEED - 1;
  // The player holds a momentum of its own beside that of the body. It must be cleared with the
  // body's, or it would outlast the stop.
  players[0].momx = 5 * FRACUNIT;
  players[0].cmd.forwardmove = 0;
  P_XYMovement(mo);
  EXPECT_EQ(mo->state, &states[S_PLAY]);
  EXPECT_EQ(mo->momx, 0);
  EXPECT_EQ(players[0].momx, 0);
}

}  // namespace
