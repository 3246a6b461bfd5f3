// Savegames: a loaded game goes on tic by tic as the saved one did; saving
// a loaded game gives the same bytes; the header and the sections at their
// offsets; slot files and their names; failed saves; the questions asked
// before a file of other data is loaded.
#include "savegame_level.h"

#include <d_deh.h>
#include <errno.h>
#include <string.h>

#include <functional>
#include <stdexcept>

#include <d_main.h>
#include <d_title.h>
#include <m_misc.h>
#include <w_wad.h>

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
  EXPECT_EQ(vornfix::get32(f, L.mobj_recs[0] + MOBJ_TYPE), MT_PLAYER);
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

namespace {

// The special records of one class in thinker order after loading.
template <typename T>
std::vector<T *> Specials(think_t routine)
{
  std::vector<T *> v;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    if (th->function == routine)
      v.push_back((T *)th);
  return v;
}

ceiling_t *CeilingOf(int sector)
{
  for (ceilinglist_t *cl = activeceilings; cl; cl = cl->next)
    if (cl->ceiling->sector == &sectors[sector])
      return cl->ceiling;
  return nullptr;
}

plat_t *PlatOf(int sector)
{
  for (platlist_t *pl = activeplats; pl; pl = pl->next)
    if (pl->plat->sector == &sectors[sector])
      return pl->plat;
  return nullptr;
}

mobj_t *MobjOfType(mobjtype_t type, int nth = 0)
{
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    if (th->function == (think_t)P_MobjThinker && ((mobj_t *)th)->type == type && nth-- == 0)
      return (mobj_t *)th;
  return nullptr;
}

}  // namespace

// The cases of the format worth one look each: what is saved, and what a
// load makes of it.
TEST_F(SaveTest, EdgeCasesOfTheFormat)
{
  struct Case {
    const char *what;
    std::function<void(SaveTest &)> before;   // on the level, before the save
    std::function<void(SaveTest &, const Bytes &, const Layout &)> check;  // after the load
  };
  const Case cases[] = {
    {"cooperative players in slots 0 and 2: two records, slot 1 untouched",
     [](SaveTest &) {},
     [](SaveTest &t, const Bytes &f, const Layout &L) {
       EXPECT_EQ(L.player_recs.size(), 2u);
       EXPECT_EQ(players[1].health, 4242) << "slot 1 is not in the game";
       ASSERT_NE(players[2].mo, nullptr);
       EXPECT_EQ(players[2].mo->player, &players[2]);
       EXPECT_EQ(players[0].mo->player, &players[0]);
     }},
    {"suspended crusher and lift come back suspended and restart by tag",
     [](SaveTest &) {},
     [](SaveTest &t, const Bytes &f, const Layout &L) {
       ceiling_t *c = CeilingOf(S_CRUSHSTOP);
       plat_t *p = PlatOf(S_LIFTSTOP);
       ASSERT_NE(c, nullptr);
       ASSERT_NE(p, nullptr);
       EXPECT_EQ(c->thinker.function, nullptr);
       EXPECT_EQ(p->thinker.function, nullptr);
       EXPECT_EQ(p->status, in_stasis);
       EXPECT_EQ(sectors[S_CRUSHSTOP].ceilingdata, c);
       EXPECT_EQ(sectors[S_LIFTSTOP].floordata, p);
       EXPECT_EQ(CeilingOf(S_CRUSH)->thinker.function, (think_t)T_MoveCeiling);
       EXPECT_EQ(through_line(5, [](line_t *l) { return P_ActivateInStasisCeiling(l); }), 1);
       P_ActivateInStasis(3);
       EXPECT_EQ(c->thinker.function, (think_t)T_MoveCeiling);
       EXPECT_EQ(p->thinker.function, (think_t)T_PlatRaise);
     }},
    {"a target already removed is restored as none",
     [](SaveTest &) {
       mobj_t *m = MobjOfType(MT_POSSESSED, 1);
       mobj_t *gone = MobjOfType(MT_POSSESSED, 2);
       P_SetTarget(&m->target, gone);
       P_SetTarget(&m->tracer, players[0].mo);
       P_RemoveMobj(gone);
     },
     [](SaveTest &t, const Bytes &f, const Layout &L) {
       mobj_t *m = MobjOfType(MT_POSSESSED, 1);
       EXPECT_EQ(m->target, nullptr);
       EXPECT_EQ(m->tracer, players[0].mo);
       // every reference to the player counted once, from zero
       uint32_t refs = 0;
       for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
         if (th->function == (think_t)P_MobjThinker) {
           const mobj_t *o = (const mobj_t *)th;
           refs += (o->target == players[0].mo) + (o->tracer == players[0].mo) +
                   (o->lastenemy == players[0].mo);
         }
       for (int i = 0; i < numsectors; i++)
         refs += sectors[i].soundtarget == players[0].mo;
       EXPECT_EQ(players[0].mo->thinker.references, refs);
     }},
    {"a door with no line is saved with line -1; one with a line keeps it",
     [](SaveTest &) {},
     [](SaveTest &t, const Bytes &f, const Layout &L) {
       int lineless = 0, withline = 0;
       for (const Layout::Special &s : L.specials_recs)
         if (s.tclass == 1) {
           int64_t line = (int64_t)vornfix::get32(f, s.record + 88) |
                          (int64_t)vornfix::get32(f, s.record + 92) << 32;
           (line == -1 ? lineless : withline)++;
         }
       EXPECT_EQ(lineless, 1);
       EXPECT_EQ(withline, 1);
       for (vldoor_t *d : Specials<vldoor_t>((think_t)T_VerticalDoor)) {
         if (d->sector == &sectors[S_CLOSE30])
           EXPECT_EQ(d->line, nullptr);
         else
           EXPECT_EQ(d->line, &lines[0]);
       }
     }},
    {"marks come back while the automap stays closed",
     [](SaveTest &) { automapactive = false; },
     [](SaveTest &t, const Bytes &f, const Layout &L) {
       EXPECT_FALSE(automapactive);
       ASSERT_EQ(markpointnum, 3);
       EXPECT_GE(markpointnum_max, 16);
       EXPECT_EQ(markpoints[2].x, (100 + 37 * 2) << FRACBITS);
       EXPECT_EQ(markpoints[2].y, (50 + 11 * 2) << FRACBITS);
     }},
    {"the sound target and the woken monsters' targets survive",
     [](SaveTest &) {},
     [](SaveTest &t, const Bytes &f, const Layout &L) {
       EXPECT_EQ(sectors[S_HALL].soundtarget, players[0].mo);
       EXPECT_EQ(MobjOfType(MT_POSSESSED, 0)->target, players[0].mo);
       EXPECT_EQ(sectors[S_CLOSET].soundtarget, nullptr);
       EXPECT_EQ(MobjOfType(MT_POSSESSED, 2)->target, nullptr) << "the closet's monster sleeps";
     }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    open_saves(saved_wad());
    bool coop = strstr(c.what, "cooperative") != nullptr;
    if (coop)
      playeringame[2] = true;
    start_level(SAVE_TIC);
    c.before(*this);
    save(0);
    Bytes f = ReadBytes(slot_file(0));
    Layout L = layout(f);
    players[1].health = 4242;
    ASSERT_TRUE(load(0));
    c.check(*this, f, L);
    ResetEngineState();
    SetUp();
  }
}

// A level without map objects: the brain, one tc_end and a zero sound
// target per sector; loading it fails, for a player must have a body.
TEST_F(SaveTest, LevelWithoutMapObjects)
{
  open_saves(saved_wad());
  start_level(0);
  brain.easy = 1;
  brain.targeton = 2;
  for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
    if (th->function == (think_t)P_MobjThinker)
      P_RemoveMobj((mobj_t *)th);
  for (int i = 0; i < numsectors; i++)
    sectors[i].soundtarget = nullptr;
  save(0);
  Bytes f = ReadBytes(slot_file(0));
  Layout L = layout(f);
  EXPECT_TRUE(L.mobj_recs.empty());
  EXPECT_EQ(vornfix::get32(f, L.thinkers), 1);
  EXPECT_EQ(vornfix::get32(f, L.thinkers + 4), 2);
  EXPECT_EQ(f[L.thinkers + 8], 0) << "tc_end";
  EXPECT_EQ(L.soundtargets, L.thinkers + 9);
  for (int i = 0; i < 8 * numsectors; i++)
    ASSERT_EQ(f[L.soundtargets + i], 0);
  EXPECT_EXIT(load(0), testing::ExitedWithCode(255),
              "Bad savegame: thinkers section, record 0: player 1 has no map object");
}

TEST_F(SaveTest, SlotFileNames)
{
  open_saves(saved_wad());
  struct {
    const char *dir, *prefix;
    int slot;
    const char *want;
  } cases[] = {
      {".",      "game_sav", 3, "./game_sav3.dsg"},
      {"/tmp/s", "game_sav", 3, "/tmp/s/game_sav3.dsg"},
      {".",      "verylongprefixname", 0, "./verylongpref0.dsg"},   // 12 characters kept
  };
  for (const auto &c : cases) {
    basesavegame = (char *)c.dir;
    savegamename = (char *)c.prefix;
    char name[256];
    G_SaveGameName(name, sizeof name, c.slot);
    EXPECT_STREQ(name, c.want);
  }
  // a patched prefix that would leave the directory is refused
  const char *refused[] = {"../up", "a/b", "a\\b", "", "x..y"};
  std::string fallback = std::string("./") + D_VornExeName() + "_sav5.dsg";
  for (const char *p : refused) {
    basesavegame = (char *)".";
    savegamename = (char *)p;
    char name[256];
    G_SaveGameName(name, sizeof name, 5);
    EXPECT_EQ(name, fallback) << "prefix \"" << p << "\"";
  }
  basesavegame = nullptr;
}

// The signature sums the ten lumps after the marker, doubling at each step
// from the tenth down. (A marker with fewer than ten lumps after it would
// have 0, but the built-in sprites, flats and colormaps always close the
// directory here.)
TEST_F(SaveTest, MapSignature)
{
  // only the directory matters: a WAD of markers and plain lumps
  vornfix::Wad wad;
  wad.marker("MAP01");
  for (int i = 0; i < 10; i++)
    wad.add("A" + std::to_string(i), Bytes(3 * i + 1, 0));
  set_args({});
  Z_Init();
  opened = true;
  gamemode = commercial;
  levelload::open_file(wad);
  uint64_t want = 0;
  for (int i = 9; i >= 0; i--)
    want = want * 2 + (uint64_t)(3 * i + 1);
  EXPECT_EQ(G_Signature(1, 1), want);
  EXPECT_EQ(G_Signature(1, 40), 0u) << "no such map";
}

// A save that cannot be written says why; the old file stays as it was.
TEST_F(SaveTest, FailedSaveKeepsTheOldFile)
{
  open_saves(saved_wad());
  start_level(5);
  save(4, "first");
  Bytes old = ReadBytes(slot_file(4));
  ASSERT_FALSE(old.empty());
  // the temporary file cannot be made: a directory has its name
  ASSERT_EQ(mkdir((slot_file(4) + ".tmp").c_str(), 0755), 0);
  tic(ScriptCmd(5));
  save(4, "second");
  EXPECT_STREQ(players[0].message, strerror(EISDIR));
  EXPECT_EQ(ReadBytes(slot_file(4)), old);
  EXPECT_EQ(gameaction, ga_nothing);
  EXPECT_EQ(savedescription[0], 0);
  tic(ScriptCmd(6));   // the game goes on
  EXPECT_EQ(gamestate, GS_LEVEL);
}

// The description of each slot for the menus, from the first bytes of its
// file: a missing file is an empty slot that cannot be loaded; a short one
// gives what it holds; a full one its 23 first characters, terminated.
TEST_F(SaveTest, SlotDescriptionsForTheMenus)
{
  open_saves(saved_wad());
  WriteBytes(slot_file(0), Bytes{'s', 'h', 'o', 'r', 't'});
  Bytes full(100, 'x');
  WriteBytes(slot_file(1), full);
  WriteBytes(slot_file(2), Bytes{});
  M_ReadSaveStrings();
  EXPECT_STREQ(savegamestrings[0], "short");
  EXPECT_EQ(LoadMenu[0].status, 1);
  EXPECT_EQ(std::string(savegamestrings[1]), std::string(23, 'x'));
  EXPECT_EQ(LoadMenu[1].status, 1);
  EXPECT_STREQ(savegamestrings[2], "");
  EXPECT_EQ(LoadMenu[2].status, 1);
  for (int i = 3; i < 8; i++) {
    EXPECT_STREQ(savegamestrings[i], "empty slot");
    EXPECT_EQ(LoadMenu[i].status, 0);
  }
}

// Files of another version or other data ask first; 'y' loads them anyway,
// any other key leaves the game as it was.
TEST_F(SaveTest, QuestionsBeforeLoadingOtherData)
{
  struct {
    const char *what;
    std::function<void(Bytes &)> change;
    const char *question;
  } cases[] = {
    {"other version", [](Bytes &f) { f[24 + 4] = '1'; },
     "Different Savegame Version!!!\n\nAre you sure?"},
    {"other data, named", [](Bytes &f) {
       f[44] ^= 1;
       const char list[] = "extra/o.wad\n";   // 12 bytes: the pads stay where they were
       f.insert(f.begin() + 52, list, list + strlen(list));
     }, "Incompatible Savegame!!!\nWads expected:\n\nextra/o.wad\n\nAre you sure?"},
    {"other data, none named", [](Bytes &f) { f[44] ^= 1; },
     "Incompatible Savegame!!!\n\nAre you sure?"},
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

// A load from the command line that is refused or questioned goes back to
// the title, where the question is asked.
TEST_F(SaveTest, CommandLineLoadFallsBackToTheTitle)
{
  open_saves(saved_wad());
  start_level(3);
  save(0);
  Bytes f = ReadBytes(slot_file(0));
  f[24] = 'X';   // another version
  WriteBytes(slot_file(0), f);
  ResetEngineState();
  SetUp();
  open_saves(saved_wad());
  gamestate = GS_DEMOSCREEN;
  EXPECT_FALSE(load(0, true));
  EXPECT_EQ(gamestate, GS_DEMOSCREEN);
  EXPECT_TRUE(advancedemo) << "the title loop runs under the question";
  // a missing slot is refused with the system's reason
  testing::internal::CaptureStdout();
  bool loaded = load(6, true);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(loaded);
  EXPECT_NE(out.find(std::string("Could not read savegame ") + slot_file(6) + ": " + strerror(ENOENT)),
            std::string::npos) << out;
}

namespace {

const Layout::Special &FirstOfClass(const Layout &L, int tclass)
{
  for (const Layout::Special &s : L.specials_recs)
    if (s.tclass == tclass)
      return s;
  throw std::runtime_error("no special of class " + std::to_string(tclass));
}

}  // namespace

// Hostile variants of a good save. What the header tells is checked before
// anything changes: the file is refused and the game goes on as it was. A
// fault in the sections ends in a message naming section and record.
TEST_F(SaveTest, HostileFilesAreRefusedOrEndInAClearError)
{
  struct Case {
    const char *what;
    std::function<void(Bytes &, const Layout &)> change;
    bool fatal;
    const char *message;   // a regular expression for fatal ones
  };
  const size_t H = 53;     // the header after an empty data-file list
  const Case cases[] = {
    {"empty file", [](Bytes &f, const Layout &) { f.clear(); }, false, "too short for its header"},
    {"cut in the header", [](Bytes &f, const Layout &) { f.resize(40); }, false, "too short"},
    {"data files without their zero", [](Bytes &f, const Layout &) {
       f.resize(52);
       f.insert(f.end(), 20, 'w');
     }, false, "the list of data files has no end"},
    {"cut after the data files", [H](Bytes &f, const Layout &) { f.resize(H + 60); }, false, "too short"},
    {"skill 9", [](Bytes &f, const Layout &) { f[41] = 9; }, false, "is no level of these data"},
    {"episode 0", [](Bytes &f, const Layout &) { f[42] = 0; }, false, "is no level of these data"},
    {"a map the data lack", [](Bytes &f, const Layout &) { f[43] = 50; }, false, "is no level"},
    {"music 100", [H](Bytes &f, const Layout &) { f[H + 32] = 100; }, false, "music number 100"},
    {"music -56", [H](Bytes &f, const Layout &) { f[H + 32] = 200; }, false, "music number -56"},
    {"no player in game", [H](Bytes &f, const Layout &) { Put(f, H, 0, 4); }, false,
     "player 1 is not in the game"},
    {"console player not in game", [H](Bytes &f, const Layout &) { Put(f, H, 0x0100, 4); }, false,
     "player 1 is not in the game"},
    {"negative level time", [H](Bytes &f, const Layout &) { Put(f, H + 97, -5, 4); }, false,
     "level time -5"},

    {"cut in the players", [](Bytes &f, const Layout &L) { f.resize(L.player_recs[0] + 100); }, true,
     "Bad savegame: players section, record 1: the file ends 228 bytes early"},
    {"player state 7", [](Bytes &f, const Layout &L) { Put(f, L.player_recs[0] + 8, 7, 4); }, true,
     "players section, record 1: player state 7"},
    {"ready weapon 99", [](Bytes &f, const Layout &L) { Put(f, L.player_recs[0] + 124, 99, 4); }, true,
     "ready weapon 99"},
    {"pending weapon -5", [](Bytes &f, const Layout &L) { Put(f, L.player_recs[0] + 128, -5, 4); }, true,
     "pending weapon -5 outside 0 .. 8"},
    {"weapon state past the table", [](Bytes &f, const Layout &L) {
       Put(f, L.player_recs[0] + 272, NUMSTATES, 8);
     }, true, "players section, record 1: state"},
    {"colormap 99", [](Bytes &f, const Layout &L) { Put(f, L.player_recs[0] + 260, 99, 4); }, true,
     "colormap 99"},
    {"floor flat 9999", [](Bytes &f, const Layout &L) { Put(f, Pad4(L.world) + 8, 9999, 2); }, true,
     "world \\(sectors\\) section, record 0: flat 9999"},
    {"wall texture 9999", [](Bytes &f, const Layout &L) {
       Put(f, Pad4(L.world) + 18 * NUM_S + 6 + 8, 9999, 2);
     }, true, "world \\(lines\\) section, record 0: texture 9999"},
    {"cut in the thinkers", [](Bytes &f, const Layout &L) { f.resize(L.mobj_recs[1] + 10); }, true,
     "thinkers section, record 2: the file ends"},
    {"type 9999", [](Bytes &f, const Layout &L) { Put(f, L.mobj_recs[1] + MOBJ_TYPE, 9999, 4); }, true,
     "thinkers section, record 2: type 9999"},
    {"state past the table", [](Bytes &f, const Layout &L) {
       Put(f, L.mobj_recs[1] + MOBJ_STATE, NUMSTATES + 5, 8);
     }, true, "thinkers section, record 2: state"},
    {"sprite -1", [](Bytes &f, const Layout &L) { Put(f, L.mobj_recs[1] + 84, -1, 4); }, true,
     "sprite -1"},
    {"direction 9", [](Bytes &f, const Layout &L) { Put(f, L.mobj_recs[1] + 196, 9, 2); }, true,
     "direction 9"},
    {"player 3 not in game", [](Bytes &f, const Layout &L) { Put(f, L.mobj_recs[1] + 224, 3, 8); }, true,
     "record 2: player 3 is not in the game"},
    {"player 9", [](Bytes &f, const Layout &L) { Put(f, L.mobj_recs[1] + 224, 9, 8); }, true,
     "record 2: player 9 outside 1 .. 4"},
    {"the player's body names nobody", [](Bytes &f, const Layout &L) {
       Put(f, L.mobj_recs[0] + 224, 0, 8);
     }, true, "player 1 has no map object"},
    {"unknown class among the map objects", [](Bytes &f, const Layout &L) {
       f[L.soundtargets - 1] = 5;
     }, true, "Unknown tclass 5 in savegame"},
    {"a special's sector 9999", [](Bytes &f, const Layout &L) {
       Put(f, FirstOfClass(L, 1).record + 56, 9999, 8);
     }, true, "specials section, record .*: sector 9999"},
    {"a door's line 9999", [](Bytes &f, const Layout &L) {
       Put(f, FirstOfClass(L, 1).record + 88, 9999, 8);
     }, true, "line 9999"},
    {"a lift's status 9", [](Bytes &f, const Layout &L) {
       Put(f, FirstOfClass(L, 3).record + 76, 9, 4);
     }, true, "lift status 9"},
    {"a scroller's side 99999", [](Bytes &f, const Layout &L) {
       Put(f, FirstOfClass(L, 8).record + 56, 99999, 4);
     }, true, "side 99999"},
    {"a pusher's sector -1", [](Bytes &f, const Layout &L) {
       Put(f, FirstOfClass(L, 9).record + 88, -1, 4);
     }, true, "sector -1"},
    {"unknown special class", [](Bytes &f, const Layout &L) { f[L.specials_recs[0].classbyte] = 12; },
     true, "P_UnarchiveSpecials:Unknown tclass 12 in savegame"},
    {"cut in the specials", [](Bytes &f, const Layout &L) { f.resize(L.specials + 30); }, true,
     "specials section, record 1: the file ends"},
    {"random index 300", [](Bytes &f, const Layout &L) { Put(f, L.rng + 4 * NUMPRCLASS, 300, 4); }, true,
     "random numbers section, record 0: random index 300"},
    {"mark count -1", [](Bytes &f, const Layout &L) { Put(f, L.automap + 16, -1, 4); }, true,
     "automap section, record 0: mark count -1"},
    {"mark count past the file", [](Bytes &f, const Layout &L) {
       Put(f, L.automap + 16, 0x7fffffff, 4);
     }, true, "mark count 2147483647 outside 0 .. 3"},
    {"wrong end byte", [](Bytes &f, const Layout &L) { f[L.end] = 0; }, true, "Bad savegame\n"},
    {"no end byte", [](Bytes &f, const Layout &L) { f.resize(L.end); }, true, "Bad savegame\n"},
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
    if (c.fatal) {
      EXPECT_EXIT(load(0), testing::ExitedWithCode(255), c.message);
    } else {
      uint64_t before = PlayStateHash();
      testing::internal::CaptureStdout();
      load(0);
      std::string out = testing::internal::GetCapturedStdout();
      EXPECT_NE(out.find(c.message), std::string::npos) << out;
      EXPECT_EQ(PlayStateHash(), before) << "nothing changed";
      EXPECT_EQ(gamestate, GS_LEVEL);
      tic(ScriptCmd(SAVE_TIC));   // and the game goes on
    }
    ResetEngineState();
    SetUp();
  }
}

// A reference or sound target whose index names none of the saved map
// objects (past their count, or below 0) is read as none: the load goes
// on and nothing points anywhere else.
TEST_F(SaveTest, IndicesNamingNoSavedObjectLoadAsNone)
{
  const int64_t refoff[] = {208, 248, 256, 264, 272};   // target .. below_thing
  struct Case {
    const char *what;
    int64_t past;       // added to the count of saved objects
    int64_t value;      // or, when past is 0, the value itself
  };
  const Case cases[] = {
    {"one past the last object", 1, 0},
    {"far past the last object", 1000000, 0},
    {"negative", 0, -1},
    {"the lowest 64-bit value", 0, INT64_MIN},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    open_saves(saved_wad());
    start_level(SAVE_TIC);
    ASSERT_NE(sectors[S_HALL].soundtarget, nullptr) << "the save holds a sound target";
    save(0);
    Bytes f = ReadBytes(slot_file(0));
    Layout L = layout(f);
    const int64_t v = c.past ? (int64_t)L.mobj_recs.size() + c.past : c.value;
    for (size_t rec : L.mobj_recs)
      for (int64_t off : refoff)
        Put(f, rec + off, v, 8);
    for (int i = 0; i < numsectors; i++)
      Put(f, L.soundtargets + 8 * (size_t)i, v, 8);
    WriteBytes(slot_file(0), f);
    ASSERT_TRUE(load(0));
    int objects = 0;
    for (thinker_t *th = thinkercap.next; th != &thinkercap; th = th->next)
      if (th->function == (think_t)P_MobjThinker) {
        const mobj_t *o = (const mobj_t *)th;
        objects++;
        EXPECT_EQ(o->target, nullptr);
        EXPECT_EQ(o->tracer, nullptr);
        EXPECT_EQ(o->lastenemy, nullptr);
        EXPECT_EQ(o->above_thing, nullptr);
        EXPECT_EQ(o->below_thing, nullptr);
      }
    EXPECT_EQ((size_t)objects, L.mobj_recs.size());
    for (int i = 0; i < numsectors; i++)
      EXPECT_EQ(sectors[i].soundtarget, nullptr) << "sector " << i;
    tic(ScriptCmd(SAVE_TIC));   // and the game goes on
    ResetEngineState();
    SetUp();
  }
}

// A demo recorded from a loaded game plays back from the same savegame
// with the recording's state on every tic.
TEST_F(SaveTest, DemoRecordedFromASavegamePlaysFromIt)
{
  const int DEMO_TICS = 150;
  vornfix::Wad wad = saved_wad();
  open_saves(wad);
  start_level(SAVE_TIC);
  save(0);
  std::string demo = dir + "/fromsave";
  std::string hashfile = dir + "/hashes.txt";

  // recording ends the program, so it runs in a child
  auto record = [&] {
    G_RecordDemo(demo.c_str());
    G_LoadGame(slot_file(0).c_str(), 0, true);
    std::ofstream out(hashfile);
    for (int t = 0; t < DEMO_TICS; t++) {
      tic(ScriptCmd(t));
      out << PlayStateHash() << "\n";
    }
    out.close();
    G_CheckDemoStatus();
  };
  EXPECT_EXIT(record(), testing::ExitedWithCode(255), "Demo .*fromsave.lmp recorded");
  std::vector<uint64_t> recorded;
  {
    std::ifstream in(hashfile);
    uint64_t h;
    while (in >> h)
      recorded.push_back(h);
  }
  ASSERT_EQ((int)recorded.size(), DEMO_TICS);

  // -loadgame 0 -playdemo fromsave: the demo file is one of the data files
  char *const savedir = basesavegame, *const savename = savegamename;   // kept over the reset
  ResetEngineState();
  basesavegame = savedir;
  savegamename = savename;
  forget_marks();
  set_args({});
  Z_Init();
  opened = true;
  gamemode = commercial;
  hasbraklevels = true;
  std::string wadpath = dir + "/saved.wad";
  wad.write(wadpath);
  std::string lmp = demo + ".lmp";
  char *files[] = {wadpath.data(), lmp.data(), nullptr};
  W_InitMultipleFiles(files);
  general_translucency = 0;
  R_InitData();
  reset_game();
  basesavegame = Z_Strdup(dir.c_str(), PU_STATIC, 0);

  G_DeferedPlayDemo("fromsave");
  singledemo = true;
  G_LoadGame(slot_file(0).c_str(), 0, true);
  for (int t = 0; t < DEMO_TICS; t++) {
    tic();
    ASSERT_TRUE(demoplayback);
    ASSERT_EQ(PlayStateHash(), recorded[t]) << "tic " << t;
  }
  demoplayback = singledemo = false;
}
