// Tavro 1.00 at play: the plat speeds, the chaingun's flashes and the
// teleport's freeze of Tavro 1.05, whatever "-beta" says, and the helper
// dogs of the shared engine at the empty starts of a single-player map.
#include <gtest/gtest.h>

#include <string.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mover_level.h"
#include "player_level.h"
#include <info.h>
#include <p_action.h>
#include <m_menu.h>
#include <p_spec.h>
#include <st_stuff.h>

using namespace movers;

namespace {

// The new-game reset as start-up runs it, with the command line given.
void NewGameWith(const std::vector<std::string> &args)
{
  levelload::set_args(args);
  G_ReloadDefaults();
}

struct Tavro100PlatTest : MoverTest {
  static plat_t *plat(int s) { return static_cast<plat_t *>(sectors[s].floordata); }
};

struct Tavro100PlayerTest : PlayerLevelTest {
  line_t *line_at(int x1, int y1, int x2, int y2)
  {
    for (int i = 0; i < numlines; i++) {
      line_t *l = &lines[i];
      if (l->v1->x == x1 * U && l->v1->y == y1 * U && l->v2->x == x2 * U && l->v2->y == y2 * U)
        return l;
      if (l->v2->x == x1 * U && l->v2->y == y1 * U && l->v1->x == x2 * U && l->v1->y == y2 * U)
        return l;
    }
    return nullptr;
  }
};

// Two rooms and a teleport line in the first; the destination, facing
// north, in the second.
vornfix::Level TeleportRooms(int special)
{
  vornfix::MapBuilder b;
  int r0 = b.rect(0, 0, 256, 256);
  vornfix::SectorDef dest;
  dest.tag = 5;
  b.rect(512, 0, 768, 256, dest);
  b.inner_line({128, 256}, {128, 0}, r0);
  b.thing(64, 128, 1, 0);
  b.thing(640, 128, 14, 90);
  vornfix::Level lv = b.build();
  for (int n : lv.lines_on({128, 0}, {128, 256})) {
    lv.lines[n].special = special;
    lv.lines[n].tag = 5;
  }
  return lv;
}

}  // namespace

// Every plat type at its one speed, "-beta" given or not: never a third.
TEST_F(Tavro100PlatTest, PlatsMoveAtTheOrdinarySpeeds)
{
  struct {
    const char *name;
    plattype_e type;
    int amount;
    fixed_t speed;
  } cases[] = {
    {"perpetual raise",            perpetualRaise,          0,  65536},
    {"down, wait, up, stay",       downWaitUpStay,          0,  262144},
    {"raise and change",           raiseAndChange,          24, 32768},
    {"raise to nearest and change", raiseToNearestAndChange, 0,  32768},
    {"blazing down, wait, up",     blazeDWUS,               0,  524288},
    {"toggle up and down",         toggleUpDn,              0,  65536},
  };
  for (auto &c : cases)
    for (bool beta : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (beta ? " with -beta" : ""));
      fresh();
      NewGameWith(beta ? std::vector<std::string>{"-beta"} : std::vector<std::string>{});
      load_movers(room_row({room(0, 200), room(64, 200, 5), room(80, 200)}));
      reset_rules();
      EXPECT_FALSE(beta_emulation);
      ASSERT_EQ(EV_DoPlat(tagged(5, 0), c.type, c.amount), 1);
      ASSERT_NE(plat(1), nullptr);
      EXPECT_EQ(plat(1)->speed, c.speed);
    }
}

// The chaingun's two firing frames show flash states 55 and 56 and the
// weapon stays where it is on the full screen, with "-beta" given.
TEST_F(Tavro100PlayerTest, ChaingunFlashesAndStaysInPlace)
{
  NewGameWith({"-beta"});
  vornfix::MapBuilder m;
  m.rect(0, 0, 1024, 512);
  m.thing(256, 256, 1);
  start(m.build());
  EXPECT_FALSE(beta_emulation);
  p->weaponowned[wp_chaingun] = true;
  p->readyweapon = wp_chaingun;
  p->ammo[am_clip] = 2;
  int saved_blocks = screenblocks;
  screenblocks = 11;
  const struct {
    int state, flash;
  } frames[] = {{52, 55}, {53, 56}};
  EXPECT_EQ(S_CHAIN1, 52);
  EXPECT_EQ(weaponinfo[wp_chaingun].flashstate, 55);
  for (const auto &f : frames) {
    SCOPED_TRACE(f.state);
    p->psprites[ps_weapon].state = &states[f.state];
    p->psprites[ps_weapon].sy = WEAPONTOP;
    p->psprites[ps_flash].state = nullptr;
    A_FireCGun(p, &p->psprites[ps_weapon]);
    EXPECT_EQ(p->psprites[ps_flash].state, &states[f.flash]);
    EXPECT_EQ(p->psprites[ps_weapon].sy, WEAPONTOP);
  }
  EXPECT_EQ(p->ammo[am_clip], 0);
  screenblocks = saved_blocks;
}

// A player who teleports is frozen for 18 tics, "-beta" given or not; a
// monster is not.
TEST_F(Tavro100PlayerTest, TeleportFreezesAPlayerFor18Tics)
{
  for (bool beta : {false, true}) {
    SCOPED_TRACE(beta ? "with -beta" : "without");
    SetUp();
    NewGameWith(beta ? std::vector<std::string>{"-beta"} : std::vector<std::string>{});
    start(TeleportRooms(97));
    P_InitSwitchList();
    line_t *line = line_at(128, 0, 128, 256);
    ASSERT_NE(line, nullptr);
    P_CrossSpecialLine(line, 0, mo);
    EXPECT_EQ(mo->x, 640 * U);
    EXPECT_EQ(mo->reactiontime, 18);

    // out of the destination's way, so the monster's teleport is not blocked
    ASSERT_TRUE(P_TeleportMove(mo, 720 * U, 220 * U, false));
    mobj_t *imp = P_SpawnMobj(100 * U, 64 * U, ONFLOORZ, MT_TROOP);
    int before = imp->reactiontime;
    P_CrossSpecialLine(line, 0, imp);
    EXPECT_EQ(imp->x, 640 * U);
    EXPECT_EQ(imp->reactiontime, before);
  }
}

// "-dogs 2" or two helper dogs configured: a single-player map with starts
// 2 to 4 gets dogs at the first two empty ones; the dog's editor number
// spawns it as a map thing, while the beta's pick-ups are unknown here.
TEST_F(Tavro100PlayerTest, HelperDogsAtEmptyStarts)
{
  struct {
    std::vector<std::string> args;
    int configured;
    std::vector<int> at;   // x of the dogs at the starts
  } cases[] = {
    {{"-dogs", "2"}, 0, {128, 192}},
    {{},             2, {128, 192}},
    {{"-dogs", "5"}, 0, {128, 192, 256}},
    {{},             0, {}},
  };
  for (auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.size() << " dogs");
    SetUp();
    default_dogs = c.configured;
    NewGameWith(c.args);
    vornfix::MapBuilder m;
    m.rect(0, 0, 1024, 512);
    for (int i = 1; i <= 4; i++)
      m.thing(64 * i, 64, i);
    int saved = dogs;
    load(m.build(), true);
    EXPECT_EQ(dogs, saved);
    std::vector<int> at;
    for (mobj_t *d : levelload::objects_of(MT_DOGS)) {
      at.push_back(d->x >> FRACBITS);
      EXPECT_TRUE(d->flags & MF_FRIEND);
    }
    std::sort(at.begin(), at.end());
    EXPECT_EQ(at, c.at);
    EXPECT_EQ(levelload::objects_of(MT_PLAYER).size(), 1u);
    default_dogs = 0;
  }

  struct {
    int ednum;
    int dogs;
    const char *message;
  } things[] = {
    {888,  1, nullptr},
    {2016, 0, "Unknown Thing type 2016 at (400, 300)"},
    {2017, 0, "Unknown Thing type 2017 at (400, 300)"},
  };
  for (auto &t : things) {
    SCOPED_TRACE(t.ednum);
    SetUp();
    NewGameWith({});
    vornfix::MapBuilder m;
    m.rect(0, 0, 1024, 512);
    m.thing(64, 64, 1);
    m.thing(400, 300, t.ednum);
    load(m.build(), true);
    EXPECT_EQ(levelload::objects_of(MT_DOGS).size(), (size_t)t.dogs);
    if (t.message) {
      EXPECT_STREQ(players[0].message, t.message);
    } else {
      EXPECT_TRUE(!players[0].message || !strstr(players[0].message, "Unknown Thing"));
    }
  }
}
