// Thinkers and the play tic: rings, classes, deferred removal, the pause rule.
#include <gtest/gtest.h>

#include <string.h>
#include <vector>

#include <d_player.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_argv.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <z_zone.h>

namespace {

struct TickTest : testing::Test {
  void SetUp() override
  {
    myargc = 0;
    myargv = nullptr;
    Z_Close();   // a fresh heap from the next block on
    P_InitThinkers();
    paused = 0;
    menuactive = false;
    demoplayback = false;
    netgame = false;
    consoleplayer = 0;
    for (int i = 0; i < MAXPLAYERS; i++)
      playeringame[i] = false;
    memset(players, 0, sizeof(players));
    leveltime = 0;
  }
};

mobj_t *new_mobj(int health = 100, uint32_t flags = 0, mobjtype_t type = MT_PLAYER)
{
  mobj_t *mo = (mobj_t *)Z_Malloc(sizeof(mobj_t), PU_LEVEL, 0);
  memset(mo, 0, sizeof(*mo));
  mo->health = health;
  mo->flags = flags;
  mo->type = type;
  // At rest in a state that lasts forever: the real object thinker then
  // does nothing to it.
  mo->info = &mobjinfo[type];
  mo->state = &states[mobjinfo[type].spawnstate];
  mo->tics = -1;
  mo->thinker.function = reinterpret_cast<think_t>(P_MobjThinker);
  P_AddThinker(&mo->thinker);
  return mo;
}

std::vector<thinker_t *> main_ring()
{
  std::vector<thinker_t *> v;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    v.push_back(th);
  return v;
}

std::vector<thinker_t *> class_ring(int cls)
{
  std::vector<thinker_t *> v;
  for (thinker_t *th = thinkerclasscap[cls].cnext; th != &thinkerclasscap[cls]; th = th->cnext)
    v.push_back(th);
  return v;
}

bool in_class(thinker_t *th, int cls)
{
  for (thinker_t *t : class_ring(cls))
    if (t == th)
      return true;
  return false;
}

}  // namespace

TEST_F(TickTest, ClassRule)
{
  struct Case {
    const char *what;
    int health;
    uint32_t flags;
    mobjtype_t type;
    int cls;
  };
  const Case cases[] = {
    {"living hostile monster",        100, MF_COUNTKILL,             MT_PLAYER, th_enemies},
    {"living friendly monster",       100, MF_COUNTKILL | MF_FRIEND, MT_PLAYER, th_friends},
    {"dead monster",                  0,   MF_COUNTKILL,             MT_PLAYER, th_misc},
    {"monster below zero health",     -5,  MF_COUNTKILL | MF_FRIEND, MT_PLAYER, th_misc},
    {"lost soul without COUNTKILL",   100, 0,                        MT_SKULL,  th_enemies},
    {"friendly lost soul",            100, MF_FRIEND,                MT_SKULL,  th_friends},
    {"dead lost soul",                0,   0,                        MT_SKULL,  th_misc},
    {"decoration",                    1000, MF_SOLID,                MT_PLAYER, th_misc},
  };
  for (const Case &c : cases) {
    mobj_t *mo = new_mobj(c.health, c.flags, c.type);
    for (int cls = 0; cls < NUMTHCLASS; cls++)
      EXPECT_EQ(in_class(&mo->thinker, cls), cls == c.cls) << c.what << ", class " << cls;
  }

  // A thinker that is not a map object is classed by its routine alone.
  thinker_t *th = (thinker_t *)Z_Malloc(sizeof(thinker_t), PU_LEVSPEC, 0);
  th->function = nullptr;
  P_AddThinker(th);
  EXPECT_TRUE(in_class(th, th_misc));
}

TEST_F(TickTest, ReclassingMovesToTheTailOfTheRing)
{
  mobj_t *a = new_mobj(100, MF_COUNTKILL);
  mobj_t *b = new_mobj(100, MF_COUNTKILL);
  EXPECT_EQ(class_ring(th_enemies), (std::vector<thinker_t *>{&a->thinker, &b->thinker}));

  // Reclassing in place still moves the record behind the others.
  P_UpdateThinker(&a->thinker);
  EXPECT_EQ(class_ring(th_enemies), (std::vector<thinker_t *>{&b->thinker, &a->thinker}));

  // Killed: moves to the misc ring; the main ring is untouched.
  b->health = 0;
  P_UpdateThinker(&b->thinker);
  EXPECT_EQ(class_ring(th_enemies), (std::vector<thinker_t *>{&a->thinker}));
  EXPECT_TRUE(in_class(&b->thinker, th_misc));
  EXPECT_EQ(main_ring(), (std::vector<thinker_t *>{&a->thinker, &b->thinker}));
}

TEST_F(TickTest, RemovalWaitsForTheLastReference)
{
  mobj_t *target = new_mobj(100, MF_COUNTKILL);
  mobj_t *holder = new_mobj();
  mobj_t *other = new_mobj();

  P_SetTarget(&holder->target, target);
  P_SetTarget(&other->tracer, target);
  EXPECT_EQ(target->thinker.references, 2u);

  P_RemoveThinker(&target->thinker);
  EXPECT_TRUE(in_class(&target->thinker, th_delete));
  EXPECT_FALSE(in_class(&target->thinker, th_enemies));

  // Held: visited each tic without effect.
  for (int tic = 0; tic < 3; tic++) {
    P_RunThinkers();
    EXPECT_EQ(main_ring().front(), &target->thinker) << "tic " << tic;
  }

  // One reference dropped, one left: still kept.
  P_SetTarget(&holder->target, nullptr);
  P_RunThinkers();
  EXPECT_EQ(main_ring().size(), 3u);

  // Re-pointing a counted pointer drops the old target's count too.
  P_SetTarget(&other->tracer, holder);
  EXPECT_EQ(holder->thinker.references, 1u);
  P_RunThinkers();
  EXPECT_EQ(main_ring(), (std::vector<thinker_t *>{&holder->thinker, &other->thinker}));
  EXPECT_TRUE(class_ring(th_delete).empty());
}

// Thinker routines for the walk tests: they record their calls and change
// the rings while the walk runs.
namespace {
std::vector<int> calls;
thinker_t *victim;

struct tagged_t {
  thinker_t thinker;
  int id;
};

void tagged_think(tagged_t *t) { calls.push_back(t->id); }

tagged_t *new_tagged(int id, void (*fn)(tagged_t *) = tagged_think)
{
  tagged_t *t = (tagged_t *)Z_Malloc(sizeof(tagged_t), PU_LEVSPEC, 0);
  t->thinker.function = reinterpret_cast<think_t>(fn);
  t->id = id;
  P_AddThinker(&t->thinker);
  return t;
}

void spawner_think(tagged_t *t)
{
  calls.push_back(t->id);
  if (t->id == 1) {
    t->id = 10;  // spawns once
    new_tagged(2);
  }
}

void remover_think(tagged_t *t)
{
  calls.push_back(t->id);
  if (victim) {
    P_RemoveThinker(victim);
    victim = nullptr;
  }
}
}  // namespace

TEST_F(TickTest, ThinkerAddedDuringTheWalkRunsInTheSameWalk)
{
  calls.clear();
  new_tagged(1, spawner_think);
  new_tagged(3);
  P_RunThinkers();
  EXPECT_EQ(calls, (std::vector<int>{1, 3, 2}));
}

TEST_F(TickTest, RemovalDuringTheWalk)
{
  // A record removed before the walk reaches it is freed in the same walk;
  // one already passed is freed in the next.
  calls.clear();
  tagged_t *passed = new_tagged(1);
  new_tagged(2, remover_think);
  tagged_t *ahead = new_tagged(3);
  new_tagged(4);

  victim = &ahead->thinker;
  P_RunThinkers();
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(main_ring().size(), 3u);

  calls.clear();
  victim = &passed->thinker;
  P_RunThinkers();  // removed after it ran this tic
  EXPECT_EQ(calls, (std::vector<int>{1, 2, 4}));
  EXPECT_EQ(main_ring().size(), 3u);

  calls.clear();
  P_RunThinkers();
  EXPECT_EQ(calls, (std::vector<int>{2, 4}));
  EXPECT_EQ(main_ring().size(), 2u);
}

TEST_F(TickTest, PauseRule)
{
  struct Case {
    const char *what;
    int paused;
    bool menu, demo, net;
    fixed_t viewz;
    bool runs;
  };
  const Case cases[] = {
    {"nothing stops it",                 0, false, false, false, 41 << 16, true},
    {"paused",                           1, false, false, false, 41 << 16, false},
    {"paused on the title (bit 1)",      2, false, true,  false, 41 << 16, false},
    {"menu in single play",              0, true,  false, false, 41 << 16, false},
    {"menu on the level's first tic",    0, true,  false, false, 1,        true},
    {"menu during demo playback",        0, true,  true,  false, 41 << 16, true},
    {"menu in a net game",               0, true,  false, true,  41 << 16, true},
    {"paused net game",                  1, false, false, true,  41 << 16, false},
  };
  for (const Case &c : cases) {
    paused = c.paused;
    menuactive = c.menu;
    demoplayback = c.demo;
    netgame = c.net;
    players[consoleplayer].viewz = c.viewz;
    calls.clear();
    new_tagged(7);
    leveltime = 100;
    P_Ticker();
    EXPECT_EQ(leveltime, c.runs ? 101 : 100) << c.what;
    EXPECT_EQ(calls.size(), c.runs ? 1u : 0u) << c.what;
    P_InitThinkers();
  }
}

TEST_F(TickTest, EmptyLevelStillCountsTime)
{
  playeringame[0] = true;
  for (int i = 0; i < 5; i++)
    P_Ticker();
  EXPECT_EQ(leveltime, 5);
}
