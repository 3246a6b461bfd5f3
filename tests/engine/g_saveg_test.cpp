// Savegames: a loaded game goes on tic by tic as the saved one did; saving
// a loaded game gives the same bytes; the header and the sections at their
// offsets; slot files and their names; failed saves; the questions asked
// before a file of other data is loaded.
#include "savegame_level.h"

#include <d_deh.h>
#include <d_main.h>
#include <m_misc.h>

using namespace saveg;

namespace {

const int SAVE_TIC = 37;      // not a multiple of 4
const int AFTER_TICS = 300;

}  // namespace

TEST_F(SaveTest, LoadedGameGoesOnAsTheSavedOneTicByTic)
{
  open_saves(saved_wad());
  start_level(SAVE_TIC);
  ASSERT_EQ(leveltime, SAVE_TIC);
  // what the level must hold when it is saved, for the test to mean anything
  int awake = 0, asleep = 0;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    if (th->function == (think_t)P_MobjThinker && ((mobj_t *)th)->type == MT_POSSESSED)
      (((mobj_t *)th)->target ? awake : asleep)++;
  EXPECT_GT(awake, 0);
  EXPECT_GT(asleep, 0);
  EXPECT_NE(sectors[S_HALL].soundtarget, nullptr);
  EXPECT_NE(sectors[S_DOOR].ceilingdata, nullptr) << "the door moves";

  save(0);
  ASSERT_EQ(players[0].message, s_GGSAVED);
  uint64_t at_save = PlayStateHash();
  std::vector<uint64_t> straight;
  for (int t = 0; t < AFTER_TICS; t++) {
    tic(ScriptCmd(SAVE_TIC + t));
    straight.push_back(PlayStateHash());
  }
  EXPECT_NE(straight.front(), straight.back());

  ASSERT_TRUE(load(0));
  EXPECT_EQ(leveltime, SAVE_TIC);
  ASSERT_EQ(PlayStateHash(), at_save) << "right after loading";
  for (int t = 0; t < AFTER_TICS; t++) {
    tic(ScriptCmd(SAVE_TIC + t));
    ASSERT_EQ(PlayStateHash(), straight[t]) << "tic " << t << " after loading";
  }
}

TEST_F(SaveTest, SavingALoadedGameGivesTheSameBytes)
{
  open_saves(saved_wad());
  start_level(SAVE_TIC);
  save(1);
  Bytes first = ReadBytes(slot_file(1));
  for (int t = 0; t < 10; t++)
    tic(ScriptCmd(t));   // the game moves on before it is loaded again
  ASSERT_TRUE(load(1));
  save(2);
  Bytes second = ReadBytes(slot_file(2));
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
}

// The header at its offsets, and the sections where the format puts them.
TEST_F(SaveTest, FileHoldsTheHeaderAndTheSections)
{
  open_saves(saved_wad());
  start_level(SAVE_TIC);
  gametic = 1000;
  basetic = 100;
  save(3, "my game description long");
  Bytes f = ReadBytes(slot_file(3));
  ASSERT_GT(f.size(), 200u);

  EXPECT_EQ(std::string((const char *)f.data(), 24), "my game description long");
  EXPECT_EQ(std::string((const char *)f.data() + 24, 16), std::string("QEL 203\0\0\0\0\0\0\0\0\0", 16));
  EXPECT_EQ(f[40], compatibility);
  EXPECT_EQ(f[41], sk_hard);
  EXPECT_EQ(f[42], 1);
  EXPECT_EQ(f[43], 1);
  uint64_t sig = 0;
  for (int i = 0; i < 8; i++)
    sig |= (uint64_t)f[44 + i] << (8 * i);
  EXPECT_EQ(sig, G_Signature(1, 1));
  Layout L = layout(f);
  EXPECT_EQ(L.listend, 52u) << "no data files named in this test";
  size_t h = L.listend + 1;
  EXPECT_EQ(f[h], 1);
  EXPECT_EQ(f[h + 1] | f[h + 2] | f[h + 3], 0);
  for (int i = 4; i < 32; i++)
    EXPECT_EQ(f[h + i], 0);
  EXPECT_EQ((int8_t)f[h + 32], -1) << "no music chosen";
  EXPECT_EQ(vornfix::get32(f, h + 97), SAVE_TIC);
  EXPECT_EQ(f[h + 101], 900 % 256) << "game tics since basetic, modulo 256";

  ASSERT_EQ(L.player_recs.size(), 1u);
  EXPECT_EQ(vornfix::get32(f, L.player_recs[0] + 44), players[0].health);
  EXPECT_EQ(vornfix::get32(f, L.player_recs[0] + 124), players[0].readyweapon);
  // map objects: the four things of the map (the player first) and what
  // the shots left
  ASSERT_GE(L.mobj_recs.size(), 4u);
  EXPECT_EQ(vornfix::get32(f, L.mobj_recs[0] + 156), MT_PLAYER);
  EXPECT_EQ(vornfix::get32(f, L.mobj_recs[0] + 224), 1) << "player number";
  EXPECT_EQ(vornfix::get32(f, L.mobj_recs[0] + 48), players[0].mo->x);
  for (size_t r : L.mobj_recs)
    for (int off = 0; off < 48; off++)
      ASSERT_EQ(f[r + off], 0) << "thinker header bytes are zeros";
  // the hall's sound target is the player
  EXPECT_EQ(vornfix::get32(f, L.soundtargets + 8 * S_HALL), 1);
  // specials: every class the level holds, in thinker order
  int count[11] = {};
  for (const Layout::Special &s : L.specials_recs) {
    ASSERT_LT(s.tclass, 11);
    count[s.tclass]++;
    if (s.tclass == 8 || s.tclass == 9)
      EXPECT_EQ(s.record, s.classbyte + 1) << "scrollers and pushers are not padded";
    else
      EXPECT_EQ(s.record % 4, 0u);
  }
  EXPECT_EQ(count[0], 2) << "running and stopped crusher";
  EXPECT_EQ(count[1], 2) << "open door and the 30-second door";
  EXPECT_EQ(count[3], 2) << "running and stopped lift";
  EXPECT_EQ(count[4], 1);
  EXPECT_EQ(count[5], 1);
  EXPECT_EQ(count[6], 1);
  EXPECT_EQ(count[8], 1);
  EXPECT_EQ(count[9], 1);
  EXPECT_EQ(count[10], 1);
  EXPECT_EQ(f[L.rng - 1], 11);
  EXPECT_EQ(vornfix::get32(f, L.automap + 16), 3) << "mark count";
  EXPECT_EQ(vornfix::get32(f, L.automap + 20), 100 << FRACBITS);
  ASSERT_EQ(L.end + 1, f.size());
  EXPECT_EQ(f[L.end], 0xe6);
}
