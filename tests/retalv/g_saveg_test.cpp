// ReTALV's savegames: map-object records as they lie in memory but with
// every pointer and padding byte zero, references as 1-based object
// indices, the player as its slot plus 1, one pointer-sized sound target a
// sector and 50 seeds of 64 bits; save, load, save gives the same bytes;
// "TalvVer 203" in the version field, and the questions asked of a file of
// another version or other data; damaged files end in the system's error,
// never in a wrong index used.
#include "savegame_level.h"

#include <stddef.h>
#include <string.h>

#include <functional>

#include <d_texts.h>
#include <m_random.h>
#include "cross_build.h"

using namespace saveg;

namespace {

const int SAVE_TIC = 37;      // not a multiple of 4
const size_t MOBJSIZE = sizeof(mobj_t);
const int PTR = (int)sizeof(void *);

int64_t Get(const Bytes &f, size_t at, int size)
{
  uint64_t v = 0;
  for (int i = 0; i < size; i++)
    v |= (uint64_t)f.at(at + i) << (8 * i);
  if (size < 8 && (v >> (8 * size - 1)) & 1)
    v |= ~0ull << (8 * size);
  return (int64_t)v;
}

// The file walked by the format: the shared header and sections, the map
// objects of this build's record size, a pointer-sized sound target a
// sector, a door record of 96 bytes (no light tag) and the 408-byte random
// state.
Layout TalvWalk(const Bytes &f, int nsectors, int nlines, int nsides)
{
  static const int sizes[11] = {120, 96, 88, 104, 80, 80, 72, 80, 88, 96, 72};
  Layout L;
  size_t p = 52;
  while (f.at(p))
    p++;
  L.listend = p;
  size_t ingame = p + 1;
  p += 1 + 102;
  L.players = p;
  for (int i = 0; i < 4; i++)
    if (f.at(ingame + i)) {
      p = Pad4(p);
      L.player_recs.push_back(p);
      p += 328;
    }
  L.world = p;
  p = Pad4(p) + 18 * nsectors + 6 * nlines + 14 * nsides;
  L.thinkers = p;
  p += 8;
  while (f.at(p) == 1) {
    p = Pad4(p + 1);
    L.mobj_recs.push_back(p);
    p += MOBJSIZE;
  }
  p++;
  L.soundtargets = p;
  p += (size_t)PTR * nsectors;
  L.specials = p;
  while (f.at(p) != 11) {
    int c = f.at(p);
    Layout::Special s = {c, p, 0};
    p++;
    if (c != 8 && c != 9)
      p = Pad4(p);
    s.record = p;
    p += sizes[c];
    L.specials_recs.push_back(s);
  }
  p++;
  L.rng = p;
  p += 408;
  L.automap = p;
  p += 20 + 8 * vornfix::get32(f, p + 16);
  L.end = p;
  return L;
}

// The map objects in ring order, as the file numbers them from 1.
std::vector<mobj_t *> MapObjects()
{
  std::vector<mobj_t *> v;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    if (th->function == (think_t)P_MobjThinker)
      v.push_back((mobj_t *)th);
  return v;
}

mobj_t *mobj_t::*const refs[] = {
  &mobj_t::target, &mobj_t::tracer, &mobj_t::lastenemy, &mobj_t::above_thing, &mobj_t::below_thing,
};

size_t RefOffset(mobj_t *mobj_t::*ref)
{
  static mobj_t probe;
  return (size_t)((const byte *)&(probe.*ref) - (const byte *)&probe);
}

// The pointer fields that a loaded record rebuilds: zero in the file.
const size_t rebuilt[] = {
  offsetof(mobj_t, snext),     offsetof(mobj_t, sprev), offsetof(mobj_t, bnext),
  offsetof(mobj_t, bprev),     offsetof(mobj_t, subsector), offsetof(mobj_t, info),
  offsetof(mobj_t, touching_sectorlist),
};

// Everything of a game that the file carries by index: each object's
// references and player, each sector's sound target, the seeds.
struct Links {
  std::vector<std::vector<int>> refs;
  std::vector<int> player, soundtarget;
  std::vector<uint64_t> seeds;
  int rndindex, prndindex;
  bool operator==(const Links &) const = default;
};

Links TakeLinks()
{
  Links l;
  for (mobj_t *mo : MapObjects()) {
    std::vector<int> r;
    for (auto ref : refs)
      r.push_back(mobj_index(mo->*ref));
    l.refs.push_back(r);
    l.player.push_back(mo->player ? (int)(mo->player - players) + 1 : 0);
  }
  for (int i = 0; i < numsectors; i++)
    l.soundtarget.push_back(mobj_index(sectors[i].soundtarget));
  l.seeds.assign(rng.seed, rng.seed + NUMPRCLASS);
  l.rndindex = rng.rndindex;
  l.prndindex = rng.prndindex;
  return l;
}

// Every reference field in use, seeds past 32 bits, and one object removed
// while others still name it.
void FillLinks()
{
  std::vector<mobj_t *> mo = MapObjects();
  ASSERT_GE(mo.size(), 4u);
  P_SetTarget(&mo[1]->tracer, mo[0]);
  P_SetTarget(&mo[2]->lastenemy, mo[1]);
  P_SetTarget(&mo[3]->above_thing, mo[2]);
  P_SetTarget(&mo[2]->below_thing, mo[3]);
  P_SetTarget(&mo[1]->target, mo[3]);
  for (int i = 0; i < NUMPRCLASS; i++)
    rng.seed[i] = 0x9e3779b97f4a7c15ull * (uint64_t)(i + 1);
  rng.rndindex = 17;
  rng.prndindex = 201;
}

}  // namespace

struct TalvSaveTest : SaveTest {
  Layout layout(const Bytes &f) const { return TalvWalk(f, numsectors, numlines, used_sides()); }
};

TEST_F(TalvSaveTest, RecordsCarryIndicesAndLoadBackToTheSameBytes)
{
  open_saves(saved_wad());
  start_level(SAVE_TIC);
  FillLinks();
  ASSERT_NE(sectors[S_HALL].soundtarget, nullptr);
  Links at_save = TakeLinks();
  uint64_t hash_at_save = PlayStateHash();
  save(1);
  ASSERT_EQ(players[0].message, s_GGSAVED);
  Bytes first = ReadBytes(slot_file(1));
  Layout L = layout(first);
  ASSERT_EQ(L.end + 1, first.size());
  EXPECT_EQ(first.back(), 230);
  const char version[VERSIONSIZE] = "TalvVer 203";
  EXPECT_EQ(Bytes(first.begin() + SAVESTRINGSIZE, first.begin() + SAVESTRINGSIZE + VERSIONSIZE),
            Bytes(version, version + VERSIONSIZE)) << "zero-filled to 16 bytes";

  std::vector<mobj_t *> mo = MapObjects();
  ASSERT_EQ(L.mobj_recs.size(), mo.size());
  for (size_t i = 0; i < mo.size(); i++) {
    SCOPED_TRACE("object " + std::to_string(i + 1));
    size_t rec = L.mobj_recs[i];
    for (size_t r = 0; r < std::size(refs); r++)
      EXPECT_EQ(Get(first, rec + RefOffset(refs[r]), PTR), at_save.refs[i][r]) << "reference " << r;
    EXPECT_EQ(Get(first, rec + offsetof(mobj_t, player), PTR), at_save.player[i]);
    EXPECT_EQ(Get(first, rec + offsetof(mobj_t, state), PTR), mo[i]->state - states);
    EXPECT_EQ(Get(first, rec + offsetof(mobj_t, x), 4), mo[i]->x);
    EXPECT_EQ(Get(first, rec + offsetof(mobj_t, type), 4), mo[i]->type);
    for (size_t b = 0; b < sizeof(thinker_t); b++)
      ASSERT_EQ(first[rec + b], 0) << "thinker byte " << b;
    for (size_t off : rebuilt)
      EXPECT_EQ(Get(first, rec + off, PTR), 0) << "pointer at " << off;
  }
  EXPECT_EQ(at_save.refs[1][1], 1) << "the first object is index 1";
  EXPECT_EQ(at_save.player[0], 1) << "player 0 is slot 1";
  for (int i = 0; i < numsectors; i++)
    EXPECT_EQ(Get(first, L.soundtargets + (size_t)PTR * i, PTR), at_save.soundtarget[i]) << i;
  for (int i = 0; i < NUMPRCLASS; i++)
    EXPECT_EQ((uint64_t)Get(first, L.rng + 8 * i, 8), at_save.seeds[i]) << "seed " << i;
  int doors = 0;
  for (const Layout::Special &sp : L.specials_recs)
    if (sp.tclass == 1) {
      const vldoor_t *d = (const vldoor_t *)sectors[Get(first, sp.record + 56, 8)].ceilingdata;
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(Get(first, sp.record + 64, 4), d->topheight);
      EXPECT_EQ(Get(first, sp.record + 80, 4), d->topcountdown);
      doors++;
    }
  EXPECT_EQ(doors, 2) << "the open door and the closing one, each in a record of 96 bytes";
  EXPECT_EQ(Get(first, L.rng + 8 * NUMPRCLASS, 4), 17);
  EXPECT_EQ(Get(first, L.rng + 8 * NUMPRCLASS + 4, 4), 201);

  for (int t = 0; t < 10; t++)
    tic(ScriptCmd(SAVE_TIC + t));   // the game moves on before it is loaded again
  ASSERT_NE(PlayStateHash(), hash_at_save);
  demo_version = 200;
  ASSERT_TRUE(load(1));
  EXPECT_EQ(demo_version, 203);
  EXPECT_EQ(PlayStateHash(), hash_at_save);
  EXPECT_TRUE(TakeLinks() == at_save);
  EXPECT_EQ(players[0].mo, MapObjects()[0]);
  save(2);
  EXPECT_EQ(ReadBytes(slot_file(2)), first);
}

// A reference to an object already removed is saved as none.
TEST_F(TalvSaveTest, ReferenceToARemovedObjectIsNone)
{
  open_saves(saved_wad());
  start_level(SAVE_TIC);
  std::vector<mobj_t *> mo = MapObjects();
  ASSERT_GE(mo.size(), 3u);
  P_SetTarget(&mo[1]->tracer, mo[2]);
  P_RemoveMobj(mo[2]);          // stays in the ring while named
  save(0);
  Bytes f = ReadBytes(slot_file(0));
  Layout L = layout(f);
  ASSERT_EQ(L.mobj_recs.size(), mo.size() - 1);
  EXPECT_EQ(Get(f, L.mobj_recs[1] + RefOffset(&mobj_t::tracer), PTR), 0);
  ASSERT_TRUE(load(0));
  EXPECT_EQ(MapObjects()[1]->tracer, nullptr);
}

// A file of the QEL line's version text or of other data is asked about,
// and loads when forced.
TEST_F(TalvSaveTest, QuestionsBeforeLoadingAnotherVersionOrOtherData)
{
  struct {
    const char *what;
    std::function<void(Bytes &)> change;
    const char *question;
  } cases[] = {
    {"the QEL line's version", [](Bytes &f) {
       const char qel[VERSIONSIZE] = "QEL 203";
       memcpy(f.data() + SAVESTRINGSIZE, qel, VERSIONSIZE);
     }, "Different Savegame Version!!!\n\nAre you sure?"},
    {"version 202", [](Bytes &f) { f[SAVESTRINGSIZE + 10] = '2'; },
     "Different Savegame Version!!!\n\nAre you sure?"},
    {"other data, named", [](Bytes &f) {
       f[44] ^= 1;
       const char list[] = "extra/o.wad\n";   // 12 bytes: the pads stay where they were
       f.insert(f.begin() + 52, list, list + strlen(list));
     }, "Incompatible Savegame!!!\nWads expected:\n\nextra/o.wad\n\nAre you sure?"},
  };
  for (const auto &c : cases) {
    for (int key : {'n', 'y'}) {
      SCOPED_TRACE(std::string(c.what) + (key == 'y' ? ", yes" : ", no"));
      open_saves(saved_wad());
      start_level(SAVE_TIC);
      save(0);
      uint64_t saved = PlayStateHash();
      Bytes f = ReadBytes(slot_file(0));
      c.change(f);
      WriteBytes(slot_file(0), f);
      for (int t = 0; t < 5; t++)
        tic(ScriptCmd(t));
      uint64_t playing = PlayStateHash();

      testing::internal::CaptureStdout();
      load(0);
      std::string out = testing::internal::GetCapturedStdout();
      EXPECT_NE(out.find(c.question), std::string::npos) << out;
      EXPECT_EQ(PlayStateHash(), playing) << "nothing changed yet";
      M_VerifyForcedLoadGame(key);
      if (key == 'y') {
        ASSERT_EQ(gameaction, ga_loadgame);
        G_DoLoadGame();
        EXPECT_EQ(PlayStateHash(), saved);
      } else {
        EXPECT_EQ(gameaction, ga_nothing);
      }
      ResetEngineState();
      SetUp();
    }
  }
}

// Indices past the objects read, players not in the game, states and
// types past the tables: each refused before it is used.
TEST_F(TalvSaveTest, DamagedMapObjectsEndInTheSystemsError)
{
  struct Case {
    const char *what;
    std::function<void(Bytes &, const Layout &)> change;
    const char *message;
  };
  const Case cases[] = {
    {"a reference past the objects", [](Bytes &f, const Layout &L) {
       Put(f, L.mobj_recs[1] + RefOffset(&mobj_t::target), (int64_t)L.mobj_recs.size() + 1, PTR);
     }, "thinkers section, record 2: reference [0-9]+ names none of the [0-9]+ map objects"},
    {"a negative reference", [](Bytes &f, const Layout &L) {
       Put(f, L.mobj_recs[1] + RefOffset(&mobj_t::below_thing), -1, PTR);
     }, "reference -1 names none"},
    {"a sound target past the objects", [](Bytes &f, const Layout &L) {
       Put(f, L.soundtargets + (size_t)PTR * S_HALL, (int64_t)L.mobj_recs.size() + 1, PTR);
     }, "sound targets\\) section, record 0: sound target [0-9]+ names none"},
    {"a player slot not in the game", [](Bytes &f, const Layout &L) {
       Put(f, L.mobj_recs[1] + offsetof(mobj_t, player), 3, PTR);
     }, "record 2: player 3 is not in the game"},
    {"player slot 9", [](Bytes &f, const Layout &L) {
       Put(f, L.mobj_recs[1] + offsetof(mobj_t, player), 9, PTR);
     }, "record 2: player 9 outside 1 .. 4"},
    {"state 968", [](Bytes &f, const Layout &L) {
       Put(f, L.mobj_recs[1] + offsetof(mobj_t, state), 968, PTR);
     }, "record 2: state 968"},
    {"type 139", [](Bytes &f, const Layout &L) {
       Put(f, L.mobj_recs[1] + offsetof(mobj_t, type), 139, 4);
     }, "record 2: type 139"},
    {"a record cut short", [](Bytes &f, const Layout &L) { f.resize(L.mobj_recs[1] + 10); },
     "thinkers section, record 2: the file ends"},
    {"another class after the objects", [](Bytes &f, const Layout &L) {
       f[L.soundtargets - 1] = 7;
     }, "Unknown tclass 7 in savegame"},
    {"a seed index past the table", [](Bytes &f, const Layout &L) {
       Put(f, L.rng + 8 * NUMPRCLASS, 256, 4);
     }, "random numbers section, record 0: random index 256"},
    {"no end byte", [](Bytes &f, const Layout &L) { f.resize(L.end); }, "Bad savegame\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    open_saves(saved_wad());
    start_level(SAVE_TIC);
    save(0);
    Bytes f = ReadBytes(slot_file(0));
    Layout L = layout(f);
    ASSERT_EQ(L.end + 1, f.size());
    c.change(f, L);
    WriteBytes(slot_file(0), f);
    EXPECT_EXIT(load(0), testing::ExitedWithCode(255), c.message);
    ResetEngineState();
    SetUp();
  }
}

// A savegame is the build's own memory image: the records of the 64-bit
// build are not those of the 32-bit one, though both carry "TalvVer 203".
// CI's cross-build step sets VORN_CROSS_DIR: CrossBuildSave leaves this
// build's savegame there under its pointer width, CrossBuildLoadOther
// finds the other width's refused with the loader's error.
TEST_F(TalvSaveTest, CrossBuildSave)
{
  if (!CrossDir())
    GTEST_SKIP() << "VORN_CROSS_DIR names no directory";
  open_saves(saved_wad());
  start_level(SAVE_TIC);
  save(0);
  Bytes f = ReadBytes(slot_file(0));
  ASSERT_FALSE(f.empty());
  WriteBytes(CrossBuildFile("save", false, ".dsg"), f);
}

TEST_F(TalvSaveTest, CrossBuildLoadOther)
{
  if (!CrossDir())
    GTEST_SKIP() << "VORN_CROSS_DIR names no directory";
  Bytes other = ReadBytes(CrossBuildFile("save", true, ".dsg"));
  ASSERT_FALSE(other.empty()) << "no savegame of the other build in " << CrossDir();
  open_saves(saved_wad());
  start_level(SAVE_TIC);
  WriteBytes(slot_file(0), other);
  EXPECT_EXIT(load(0), testing::ExitedWithCode(255), "Bad savegame");
}
