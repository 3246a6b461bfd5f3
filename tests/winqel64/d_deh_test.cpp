// The patch loader: blocks that change the thing, state, code pointer,
// sound, ammunition, weapon, cheat and play-value tables, the texts, names
// and par times, the reader's
// handling of bad text, and patches from files and "dehacked" lumps in the
// order start-up applies them.
#include <gtest/gtest.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <d_deh.h>
#include <d_items.h>
#include <d_main.h>
#include <vornstat.h>
#include <g_game.h>
#include <info.h>
#include <m_argv.h>
#include <m_cheat.h>
#include <p_action.h>
#include <p_inter.h>
#include <p_pspr.h>
#include <r_things.h>
#include "program_run.h"
#include <sounds.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>
#include "test_files.h"

namespace {

// Every table and value a patch may change, as it was before the test.
struct tables_t {
  // Rows are copied by value, so direct edits to the live tables do not reach the copy. Restore
  // and the two Same functions depend on that.
  std::vector<state_t> st;
  std::vector<mobjinfo_t> mi;
  std::vector<sfxinfo_t> sfx;
  std::vector<weaponinfo_t> wi;
  std::vector<int> ammo, clip, misc;
  // Holds the closing row with the null code as well, since CheatRows counts it.
  std::vector<cheat_s> ch;
  // Only the pointers are kept, not the characters. A patch that points a name at a new string can
  // be undone from here; a write into the old string itself could not.
  std::vector<const char *> spr, mus, texts;
  // Both par tables in one run: the 40 values of pars first, then the 32 of cpars. Snapshot and
  // Restore must agree on that split.
  std::vector<int> par;
  boolean patched_pars;
  char *savename;
};

// The texts the tests below replace.
const char **const text_vars[] = {
  &s_GOTARMOR, &s_GOTMEGA, &s_GOTSTIM, &s_NETEND, &s_HUSTR_1, &s_QUITMSG, &s_E1TEXT, &startup1,
};

// Snapshot saves these values in list order and Restore writes them back by the same index. A play
// value that a test patches but that is not listed here keeps its patched value for the tests that
// follow.
int *const misc_vars[] = {
  &initial_health, &initial_bullets, &maxhealth, &max_armor, &green_armor_class,
  &blue_armor_class, &max_soul, &soul_health, &mega_health, &god_health, &tevu_armor,
  &tevu_armor_class, &lunmo_armor, &lunmo_armor_class, &bfgcells,
};

// The cheat table has no size constant here, so its length is found by walking to the row whose
// code is null. The result counts that closing row too: three codes and the end row give 4.
int CheatRows()
{
  int n = 0;
  while (cheat[n].cheat)
    n++;
  return n + 1;
}

// Reads the live globals, so it must run before the first patch of a test; DehTest::SetUp does so.
// A table or value added here needs its counterpart in Restore and a field in tables_t.
tables_t Snapshot()
{
  tables_t t;
  t.st.assign(states, states + NUMSTATES);
  t.mi.assign(mobjinfo, mobjinfo + NUMMOBJTYPES);
  t.sfx.assign(S_sfx, S_sfx + NUMSFX);
  t.wi.assign(weaponinfo, weaponinfo + NUMWEAPONS);
  t.ammo.assign(maxammo, maxammo + NUMAMMO);
  t.clip.assign(clipammo, clipammo + NUMAMMO);
  for (int *v : misc_vars)
    t.misc.push_back(*v);
  // The row count is worked out now, from the table as it stands, and Restore then uses the size
  // of the copy. A patched table is thus not walked again to find its end.
  t.ch.assign(cheat, cheat + CheatRows());
  t.spr.assign(sprnames, sprnames + NUMSPRITES);
  for (const musicinfo_t &m : S_music)
    t.mus.push_back(m.name);
  for (const char **v : text_vars)
    t.texts.push_back(*v);
  // Takes the two-dimensional table as 40 ints in a row, starting at its first element.
  t.par.assign(&pars[0][0], &pars[0][0] + 40);
  t.par.insert(t.par.end(), cpars, cpars + 32);
  t.patched_pars = deh_pars;
  t.savename = savegamename;
  return t;
}

// Writes a snapshot back over the live tables. It takes the snapshot by const reference and leaves
// it unchanged, so one copy serves a whole test and can be applied after each case.
void Restore(const tables_t &t)
{
  std::copy(t.st.begin(), t.st.end(), states);
  std::copy(t.mi.begin(), t.mi.end(), mobjinfo);
  std::copy(t.sfx.begin(), t.sfx.end(), S_sfx);
  std::copy(t.wi.begin(), t.wi.end(), weaponinfo);
  std::copy(t.ammo.begin(), t.ammo.end(), maxammo);
  std::copy(t.clip.begin(), t.clip.end(), clipammo);
  for (size_t i = 0; i < t.misc.size(); i++)
    *misc_vars[i] = t.misc[i];
  std::copy(t.ch.begin(), t.ch.end(), cheat);
  std::copy(t.spr.begin(), t.spr.end(), sprnames);
  // Only the name of each music row goes back, as only the name was saved. The bound must match
  // the length of S_music, over which Snapshot looped to fill mus.
  for (int i = 0; i < NUMMUSIC; i++)
    S_music[i].name = t.mus[i];
  for (size_t i = 0; i < t.texts.size(); i++)
    *text_vars[i] = t.texts[i];
  // The first 40 values belong to pars and the rest to cpars, the order in which Snapshot joined
  // them.
  std::copy(t.par.begin(), t.par.begin() + 40, &pars[0][0]);
  std::copy(t.par.begin() + 40, t.par.end(), cpars);
  deh_pars = t.patched_pars;
  savegamename = t.savename;
}

// Compares the whole state table byte by byte with the snapshot, so a change to a row that the
// test did not think of is noticed too. The size is right only because states is an array in scope
// here; for a pointer, sizeof would cover just a few bytes.
bool SameStates(const tables_t &t)
{
  return !memcmp(t.st.data(), states, sizeof states);
}

// The same bytewise check for the thing table, which must likewise be visible as an array for
// sizeof to cover every row.
bool SameThings(const tables_t &t)
{
  return !memcmp(t.mi.data(), mobjinfo, sizeof mobjinfo);
}

// The bytes of a string literal, NULs included.
template <size_t N>
std::string Bytes(const char (&s)[N])
{
  // The length is passed explicitly because a string built from a plain char pointer would stop at
  // the first NUL. The literal "a\0b" has N = 4, counting its closing NUL, and gives the three
  // characters a, NUL and b.
  return std::string(s, N - 1);
}

// An empty text is found in any log, so a case whose expected log text is "" makes no demand on
// the log.
bool Has(const std::string &log, const std::string &text)
{
  return log.find(text) != std::string::npos;
}

// A table size or row number as a patch or the log writes it: the tables'
// sizes are the program's, so the rows past their ends are named by them.
std::string N(int n)
{
  return std::to_string(n);
}
// The two sides of the table's limit: LAST_STATE is the highest number a patch may use, NO_STATE
// the first that must be refused.
const std::string LAST_STATE = N(NUMSTATES - 1), NO_STATE = N(NUMSTATES);
const std::string LAST_SOUND = N(NUMSFX - 1), NO_SOUND = N(NUMSFX);

// Gives each test a temporary directory, an open zone and a snapshot of the tables, and undoes the
// patches afterwards. Tests that apply several patches also call Restore(saved) between them, so
// that each case starts from the built-in values and not from what the last one left.
struct DehTest : testing::Test {
  std::string dir;
  tables_t saved;
  // Numbers the patch and log files. Apply and ApplyLump share the counter, so a log name is not
  // used twice within a test. The first Apply of a test writes p0.deh, a name IncludedFiles relies
  // on.
  int runs = 0;

  void SetUp() override
  {
    dir = MakeTempDir("deh");
    Z_Init();
    // Must come before the test body, since whatever the tables hold at this point is what counts
    // as unpatched.
    saved = Snapshot();
  }
  void TearDown() override
  {
    Restore(saved);
    // A test may have pointed myargv at an array on its own stack, as
    // FilePatchThenLumpsInStartUpOrder does. That array is gone by now, so the globals must not go
    // on pointing at it.
    myargc = 0;
    myargv = nullptr;
    Z_Close();
  }

  // Applies patch text from a file and returns the log; what was printed
  // goes to *printed.
  std::string Apply(const std::string &text, std::string *printed = nullptr)
  {
    std::string path = dir + "/p" + std::to_string(runs) + ".deh";
    // The counter moves on here, after both names are built, so the patch and its log carry the
    // same number.
    std::string log = dir + "/p" + std::to_string(runs++) + ".log";
    WriteText(path, text);
    // Output is captured even when the caller does not ask for it, which keeps the loader's
    // messages out of the test report.
    testing::internal::CaptureStdout();
    ProcessDehFile(path.c_str(), log.c_str(), 0);
    std::string out = testing::internal::GetCapturedStdout();
    if (printed)
      *printed = out;
    // Returns the log file, not the captured output: the two are separate, and most tests look
    // only at the log.
    return ReadText(log);
  }

  // Opens the WADs, in order, as the whole directory.
  void Open(const std::vector<vornfix::Wad> &wads)
  {
    std::vector<std::string> paths;
    for (size_t i = 0; i < wads.size(); i++) {
      paths.push_back(dir + "/w" + std::to_string(i) + ".wad");
      wads[i].write(paths.back());
    }
    // The pointers are taken in a second loop, once paths has stopped growing. Taken in the first
    // loop, they could dangle when push_back moves the strings to a larger block.
    std::vector<char *> names;
    for (auto &p : paths)
      names.push_back(&p[0]);
    // The list carries no count; the null entry marks its end.
    names.push_back(nullptr);
    testing::internal::CaptureStdout();
    W_InitMultipleFiles(names.data());
    testing::internal::GetCapturedStdout();
  }

  // Applies lump i and returns the log.
  std::string ApplyLump(int lump)
  {
    std::string log = dir + "/l" + std::to_string(runs++) + ".log";
    testing::internal::CaptureStdout();
    // With a null file name the source is the WAD lump of the given number, so Open must have run
    // first.
    ProcessDehFile(nullptr, log.c_str(), lump);
    testing::internal::GetCapturedStdout();
    return ReadText(log);
  }
};

}  // namespace

// Each case patches a thing and then checks the table and the log. Thing 12 is row 11, MT_TROOP,
// since patches count things from 1. A width of 010 gives radius 8 because a leading zero means
// octal. SOLID, SHOOTABLE and COUNTKILL are 2 + 4 + 0x400000 = 0x400006, the same flags as the
// decimal 4194310 in the case after it.
TEST_F(DehTest, ThingFieldsAndBits)
{
  struct {
    const char *what;
    std::string patch;
    // Looks at the live tables when called, so it has to run after Apply and before Restore.
    std::function<bool()> holds;
    // Text that must occur somewhere in the log; "" when the case is only about the table.
    std::string logged;
  } cases[] = {
    {"fields by key, any case; things count from 1",
     "Thing 12\nHit points = 5\nSPEED = 0x80000\nwidth = 010\nID # = 4242\n",
     [] { return mobjinfo[MT_TROOP].spawnhealth == 5 && mobjinfo[MT_TROOP].speed == 0x80000 &&
                 mobjinfo[MT_TROOP].radius == 8 && mobjinfo[MT_TROOP].vornednum == 4242; },
     "Assigned 5 to Hit points(11) at index 2\n"},
    {"flag names joined by + and |",
     "Thing 1\nBits = SOLID+SHOOTABLE|COUNTKILL\n",
     [] { return mobjinfo[MT_PLAYER].flags == 0x400006; }, "Bits = 0x00400006 = 4194310 \n"},
    {"the same flags as a number",
     "Thing 1\nBits = 4194310\n", [] { return mobjinfo[MT_PLAYER].flags == 0x400006; }, ""},
    {"flag names in lower case, commas and blanks; the top bit",
     "Thing 1\nBits = solid, translucent  friend\n",
     [] { return mobjinfo[MT_PLAYER].flags == 0xC0000002u; }, "ORed value 0x80000000 translucent\n"},
    {"an unknown flag name is left out",
     "Thing 1\nBits = SOLID+WOBBLY\n", [] { return mobjinfo[MT_PLAYER].flags == MF_SOLID; },
     "Could not find bit mnemonic WOBBLY\n"},
    {"states and sounds at the ends of their tables",
     "Thing 2\nInitial frame = " + LAST_STATE + "\nDeath sound = " + LAST_SOUND + "\nRespawn frame = 0\n",
     [] { return mobjinfo[MT_POSSESSED].spawnstate == NUMSTATES - 1 &&
                 mobjinfo[MT_POSSESSED].deathsound == NUMSFX - 1 && mobjinfo[MT_POSSESSED].raisestate == 0; },
     ""},
    {"a state or sound that does not exist is refused, the rest applies",
     "Thing 2\nInitial frame = " + NO_STATE + "\nAlert sound = " + NO_SOUND + "\nPain sound = -1\nMass = 7\n",
     [] { return mobjinfo[MT_POSSESSED].spawnstate == S_POSS_STND && mobjinfo[MT_POSSESSED].mass == 7 &&
                 mobjinfo[MT_POSSESSED].seesound == sfx_posit1 && mobjinfo[MT_POSSESSED].painsound == sfx_popain; },
     "Value " + NO_STATE + " of 'Initial frame' out of range 0 to " + LAST_STATE + ", not changed\n"},
    {"a number beyond 32 bits is refused",
     "Thing 2\nHit points = 99999999999\n", [] { return mobjinfo[MT_POSSESSED].spawnhealth == 20; },
     "not changed"},
    {"no blank before '=' leaves a key that matches nothing",
     "Thing 2\nHit points=100\n", [] { return mobjinfo[MT_POSSESSED].spawnhealth == 20; },
     "Invalid thing string index for 'Hit point'\n"},
    {"a line without '=' is a bad pair; the block goes on",
     "Thing 2\nHit points 100\nMass = 9\n", [] { return mobjinfo[MT_POSSESSED].mass == 9; },
     "Bad data pair in 'Hit points 100'\n"},
    {"a prefix of the key starts the block", "Thingy 2\nMass = 9\n",
     [] { return mobjinfo[MT_POSSESSED].mass == 9; }, "Processing function [0] for Thing\n"},
    {"the block ends at a blank line", "Thing 2\n\nMass = 9\n",
     [] { return mobjinfo[MT_POSSESSED].mass == 100; }, "Unmatched Block: 'Mass = 9'\n"},
    {"the block ends after a line that begins with a blank",
     "Thing 2\n  Mass = 9\nHit points = 1\n",
     [] { return mobjinfo[MT_POSSESSED].mass == 9 && mobjinfo[MT_POSSESSED].spawnhealth == 20; }, ""},
  };
  for (auto &c : cases) {
    std::string log = Apply(c.patch);
    EXPECT_TRUE(c.holds()) << c.what << "\n" << log;
    EXPECT_TRUE(Has(log, c.logged)) << c.what << ": no \"" << c.logged << "\" in\n" << log;
    // Without this a value set by one case could make a later one pass, or break its check that a
    // field kept its built-in value.
    Restore(saved);
  }
}

TEST_F(DehTest, ThingNumbersOutsideTheTableChangeNothing)
{
  // Row 0 would be index -1, as things count from 1. 4294967297 is 2^32 + 1 and would turn into
  // thing 1 if it were cut to 32 bits. The "x" is no number at all.
  for (const char *n : {"0", "145", "-3", "4294967297", "x"}) {
    std::string log = Apply(std::string("Thing ") + n + "\nHit points = 1\nBits = 0\n\nMisc\nMax Health = 7\n");
    // Compares the whole table, because a bad number could have hit any row and not just one that
    // the test would think to look at.
    EXPECT_TRUE(SameThings(saved)) << n;
    EXPECT_EQ(maxhealth, 7) << n << ": the rest of the patch applies";
    EXPECT_TRUE(Has(log, "Bad thing number")) << n << "\n" << log;
    Restore(saved);
  }
}

TEST_F(DehTest, FrameBlock)
{
  // Sets every field of one state in a single block, then adds two lines that must not take
  // effect: Codep Frame, which belongs to a Pointer block, and the unknown key Colour.
  std::string log = Apply("Frame 100\nSprite number = 3\nSprite subnumber = 0x8002\nDuration = -1\n"
                          "Next frame = 5\nUnknown 1 = 7\nUnknown 2 = -8\nCodep Frame = 3\nColour = 2\n");
  EXPECT_EQ(states[100].sprite, 3);
  // The low bits are the frame letter, here 2, and 0x8000 is the full-bright flag. Both are
  // written through one key.
  EXPECT_EQ(states[100].frame, 0x8002);
  EXPECT_EQ(states[100].tics, -1);
  EXPECT_EQ(states[100].nextstate, 5);
  EXPECT_EQ(states[100].misc1, 7);
  EXPECT_EQ(states[100].misc2, -8);
  // The Codep Frame = 3 line is logged but must leave the routine alone.
  EXPECT_TRUE(states[100].action == saved.st[100].action);
  for (const char *l : {"Processing Frame at index 100: Frame\n", " - sprite = 3\n", " - tics = -1\n",
                        " - codep, should not be set in Frame section!\n",
                        "Invalid frame string index for 'Colour'\n"})
    EXPECT_TRUE(Has(log, l)) << l << "\n" << log;
  // The cases below compare the whole state table with the snapshot, so the changes to state 100
  // have to go first.
  Restore(saved);

  // rows that do not exist: neither the frame nor what it would point at
  struct {
    std::string patch;
    std::string logged;
  } bad[] = {
    {"Frame " + NO_STATE + "\nDuration = 1\n", "Bad frame number " + NO_STATE + " of " + NO_STATE + "\n"},
    {"Frame -1\nDuration = 1\n", "Bad frame number -1 of " + NO_STATE + "\n"},
    {"Frame 7\nNext frame = " + NO_STATE + "\n", "out of range 0 to " + LAST_STATE},
    {"Frame 7\nNext frame = -2\n", "out of range 0 to " + LAST_STATE},
    {"Frame 7\nSprite number = " + std::to_string(NUMSPRITES) + "\n", "not changed"},
    {"Frame 7\nDuration = 0x100000000\n", "not changed"},
  };
  // No Restore is needed between these cases: each must leave the state table as it was, and the
  // comparison would catch any that did not.
  for (auto &c : bad) {
    log = Apply(c.patch);
    EXPECT_TRUE(SameStates(saved)) << c.patch;
    EXPECT_TRUE(Has(log, c.logged)) << c.patch << "\n" << log;
  }
}

// A frame letter past the frames its sprite has is refused once the
// sprites are known: the state keeps the frame it had (or the first one,
// when the patch moved it to a sprite with fewer), each with a warning.
// Every sprite here has the frames its states use, as in the game's data.
TEST_F(DehTest, FrameLettersPastTheSpritesFramesAreRefused)
{
  // One entry for each sprite, with numframes starting at 0. A sprite that no state uses keeps 0,
  // and the search for a smaller sprite below has to skip it.
  std::vector<spritedef_t> defs(NUMSPRITES);
  for (int i = 0; i < NUMSTATES; i++) {
    // Letters count from 0, so the count is the highest letter plus one. A sprite whose states use
    // letters 0, 3 and 1 ends up with 4 frames. The mask drops the full-bright bit, which would
    // otherwise inflate the count.
    int f = (saved.st[i].frame & FF_FRAMEMASK) + 1;
    defs[saved.st[i].sprite].numframes = std::max(defs[saved.st[i].sprite].numframes, f);
  }
  // These two globals are not part of tables_t, so Restore does not bring them back. The test
  // keeps the old values itself, because defs is a local vector that ends with the test.
  spritedef_t *saved_sprites = sprites;
  int saved_numsprites = numsprites;
  sprites = defs.data();
  numsprites = NUMSPRITES;
  // The number of frames of the sprite that a state uses before the patch, so frames(100) - 1 is
  // the highest letter state 100 may have.
  auto frames = [&](int state) { return defs[saved.st[state].sprite].numframes; };
  struct {
    const char *what;
    int state;
    // The last entry is the value the state must hold if it is accepted. If it is refused, the
    // state must go back to its built-in frame, not to an earlier entry: for state 103 that means
    // the built-in frame and not the 0 that the patch set first.
    std::vector<int> letters;   // patched one after the other
    bool refused;
  } cases[] = {
    {"the last frame",                    100, {frames(100) - 1},            false},
    {"one past the last",                 101, {frames(101)},                true},
    {"32767 and bright",                  102, {0xffff},                     true},
    {"twice: the frame before is kept",   103, {0, frames(103) + 5},         true},
  };
  std::string patch;
  for (const auto &c : cases) {
    patch += "Frame " + std::to_string(c.state) + "\n";
    for (int l : c.letters)
      patch += "Sprite subnumber = " + std::to_string(l) + "\n";
    // The blank line ends this Frame block, so that the next "Frame" line is read as a new header
    // and not as a bad pair.
    patch += "\n";
  }
  // a patch that moves a state to a sprite without its old frame letter
  int old104 = saved.st[104].frame & FF_FRAMEMASK, few = 0;
  // Looks for a sprite that has frames, but too few to include the old letter. With an old letter
  // of 2 it needs one or two frames, whose highest letter is 1. An old letter of 0 could find no
  // such sprite, and few would then reach NUMSPRITES.
  while (few < NUMSPRITES && (defs[few].numframes < 1 || defs[few].numframes > old104))
    few++;
  ASSERT_LT(few, NUMSPRITES);
  // Letter 40 is meant to be refused on the new sprite, and the letter to fall back on does not
  // exist there either. That leaves the first frame as the only choice.
  patch += "Frame 104\nSprite number = " + std::to_string(few) + "\nSprite subnumber = 40\n";
  // Loading the patch does not judge the letters. That happens in deh_CheckSpriteFrames, which
  // needs the frame counts set up above.
  Apply(patch);
  testing::internal::CaptureStdout();
  deh_CheckSpriteFrames();
  std::string out = testing::internal::GetCapturedStdout();
  for (const auto &c : cases) {
    EXPECT_EQ(states[c.state].frame, c.refused ? saved.st[c.state].frame : c.letters.back()) << c.what;
    // The number is closed in by words on both sides, so that a warning for one state cannot be
    // mistaken for that of another whose number starts with the same digits.
    std::string warning = "gives frame " + std::to_string(c.state) + " frame letter";
    EXPECT_EQ(out.find(warning) != std::string::npos, c.refused) << c.what << "\n" << out;
  }
  // The letter drops to 0, while the full-bright bit of the old frame is kept.
  EXPECT_EQ(states[104].frame, saved.st[104].frame & FF_FULLBRIGHT) << "the new sprite's first frame";
  testing::internal::CaptureStdout();
  // A second call has nothing left to check and so must stay silent.
  deh_CheckSpriteFrames();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "each patched state is checked once";
  sprites = saved_sprites;
  numsprites = saved_numsprites;
}

// Routines are named without their A_ prefix and in any case, and NULL takes a state's routine
// away. Every case patches state 100, so the Restore in the loop keeps one routine from passing
// for the next.
TEST_F(DehTest, CodePointerMnemonics)
{
  struct {
    const char *mnemonic;
    actionf_t routine;
  } cases[] = {
    {"Explode", A_Explode}, {"explode", A_Explode}, {"Light0", A_Light0},
    {"BFGSpray", A_BFGSpray}, {"WeaponReady", A_WeaponReady}, {"PlimDie", A_PlimDie},
    {"LineEffect", A_LineEffect}, {"RandomJump", A_RandomJump}, {"BrainExplode", A_BrainExplode},
    {"NULL", nullptr},
  };
  for (auto &c : cases) {
    std::string log = Apply(std::string("[CODEPTR]\nFRAME 100 = ") + c.mnemonic + "\n");
    EXPECT_TRUE(states[100].action == c.routine) << c.mnemonic << "\n" << log;
    EXPECT_TRUE(Has(log, "Processing pointer at index 100: ")) << log;
    Restore(saved);
  }

  // Shows two kinds of bad line in one block. The unknown name at 102 costs only its own line,
  // while the number past the table at the third line ends the block, so the valid line for 103
  // after it is not applied.
  std::string log = Apply("[CODEPTR]\nframe 101 = Look\nFRAME 102 = Wiggle\nFRAME " + NO_STATE +
                          " = Look\nFRAME 103 = Look\n");
  EXPECT_TRUE(states[101].action == A_Look);
  EXPECT_TRUE(states[102].action == saved.st[102].action);
  EXPECT_TRUE(states[103].action == saved.st[103].action) << "a bad number ends the block";
  EXPECT_TRUE(Has(log, "Invalid frame pointer mnemonic 'Wiggle' at 102\n")) << log;
  EXPECT_TRUE(Has(log, "Bad pointer number " + NO_STATE + " of " + NO_STATE + "\n")) << log;
  Restore(saved);

  // A line that does not start with FRAME ends the block as well: the correct line for 105 that
  // follows must have no effect, which is why the whole table is compared.
  log = Apply("[CODEPTR]\nThing 104 = Look\nFRAME 105 = Look\n");
  EXPECT_TRUE(SameStates(saved));
  EXPECT_TRUE(Has(log, "Invalid BEX codepointer line - must start with 'FRAME': 'Thing 104 = Look'\n")) << log;
}

// The row to change is the number in brackets, not the one after "Pointer", and Codep Frame names
// the state whose routine is copied.
TEST_F(DehTest, PointerBlocksCopyFromTheBuiltInTable)
{
  // S_PLAY_ATK1 (154) has no action, S_POSS_ATK2 (185) A_PosAttack: two
  // blocks swap them, each reading the unpatched table
  std::string log = Apply("Pointer 0 (Frame 154)\nCodep Frame = 185\n\n"
                          "Pointer 1 (Frame 185)\nCodep Frame = 154\n");
  EXPECT_TRUE(states[154].action == A_PosAttack) << log;
  // This is the check that tells the two tables apart. Read from the patched table, state 154
  // would already hold A_PosAttack, and 185 would get its own routine back instead of null.
  EXPECT_TRUE(states[185].action == nullptr) << log;
  EXPECT_TRUE(Has(log, "BEX [CODEPTR] -> FRAME 154 = PosAttack\n")) << log;
  EXPECT_TRUE(Has(log, "BEX [CODEPTR] -> FRAME 185 = NULL\n")) << log;
  Restore(saved);

  // A bad target, two bad sources and a header without brackets. All must leave the table
  // untouched, so the loop needs no Restore.
  struct {
    std::string patch;
    std::string logged;
  } bad[] = {
    {"Pointer 3 (Frame " + NO_STATE + ")\nCodep Frame = 1\n",
     "Bad pointer number " + NO_STATE + " of " + NO_STATE + "\n"},
    {"Pointer 3 (Frame 10)\nCodep Frame = " + NO_STATE + "\n",
     "Bad pointer number " + NO_STATE + " of " + NO_STATE + "\n"},
    {"Pointer 3 (Frame 10)\nCodep Frame = -1\n", "Bad pointer number -1 of " + NO_STATE + "\n"},
    {"Pointer 3 Frame 10\nCodep Frame = 1\n", "Bad data pair in 'Pointer 3 Frame 10'\n"},
  };
  for (auto &c : bad) {
    log = Apply(c.patch);
    EXPECT_TRUE(SameStates(saved)) << c.patch;
    EXPECT_TRUE(Has(log, c.logged)) << c.patch << "\n" << log;
  }
}

// Unlike things, these rows count from 0: Weapon 1 is weaponinfo[1], and Ammo 4 is already past
// the four types. In a weapon's Ammo type 5 stands for no ammunition, while 4 is refused. Note the
// pairing of the state keys: Deselect frame sets upstate and Select frame sets downstate.
TEST_F(DehTest, SoundAmmoWeaponAndMiscBlocks)
{
  struct {
    const char *what;
    std::string patch;
    // Returns plain true where the case is only about the message in the log. The common check in
    // the loop still makes sure that states and things did not change.
    std::function<bool()> holds;
    std::string logged;
  } cases[] = {
    {"sound fields",
     "Sound 1\nOffset = 1234\nZero/One = 1\nValue = 10\nZero 2 = 3\nZero 3 = 4\nNeg. One 1 = 5\nNeg. One 2 = -1\n",
     [] { return S_sfx[1].singularity == 1 && S_sfx[1].priority == 10 && S_sfx[1].pitch == 3 &&
                 S_sfx[1].volume == 4 && S_sfx[1].usefulness == 5 && S_sfx[1].lumpnum == -1; }, ""},
    {"a link is cleared by 0; other numbers name nothing",
     "Sound 1\nZero 1 = 77\nZero 4 = 5\n", [] { return true; }, "Non-zero 'Zero 1' 77 ignored\n"},
    {"a lump number that is no lump is refused",
     "Sound 1\nNeg. One 2 = 5000\n", [] { return S_sfx[1].lumpnum == -1; }, "is no lump"},
    {"a sound outside the table", "Sound " + NO_SOUND + "\nValue = 1\n", [] { return true; },
     "Bad sound number " + NO_SOUND + " of " + NO_SOUND + "\n"},
    {"ammunition", "Ammo 3\nMax ammo = 77\nPer ammo = 2\n",
     [] { return maxammo[3] == 77 && clipammo[3] == 2; }, "Processing Ammo at index 3: Ammo\n"},
    {"negative ammunition is refused", "Ammo 0\nMax ammo = -5\nPer ammo = 3\n",
     [] { return maxammo[0] == 200 && clipammo[0] == 3; }, "not changed"},
    {"an ammunition type outside the table", "Ammo 4\nMax ammo = 1\n",
     [] { return maxammo[3] == 50; }, "Bad ammo number 4 of 4\n"},
    {"weapon states and ammunition",
     "Weapon 1\nAmmo type = 2\nDeselect frame = 1\nSelect frame = 2\nBobbing frame = 3\n"
     "Shooting frame = 4\nFiring frame = 5\n",
     [] { return weaponinfo[1].ammo == 2 && weaponinfo[1].upstate == 1 && weaponinfo[1].downstate == 2 &&
                 weaponinfo[1].readystate == 3 && weaponinfo[1].atkstate == 4 && weaponinfo[1].flashstate == 5; },
     ""},
    {"no ammunition is a type; one past the table is not",
     "Weapon 1\nAmmo type = 5\n\nWeapon 2\nAmmo type = 4\n",
     [] { return weaponinfo[1].ammo == am_noammo && weaponinfo[2].ammo == am_shell; }, "is no ammo type"},
    {"weapon states that do not exist", "Weapon 1\nFiring frame = " + NO_STATE + "\n",
     [] { return weaponinfo[1].flashstate == S_PISTOLFLASH; }, "not changed"},
    {"a weapon outside the table", "Weapon 9\nAmmo type = 1\n", [] { return true; },
     "Bad weapon number 9 of 9\n"},
    {"play values",
     "Misc\nInitial Health = 150\nInitial Bullets = 20\nMax Health = 300\nMax Armor = 250\n"
     "Green Armor Class = 2\nBlue Armor Class = 3\nMax Soulsphere = 400\nSoulsphere Health = 50\n"
     "Megasphere Health = 222\nGod Mode Health = 666\nTEVU Armor = 111\nTEVU Armor Class = 1\n"
     "LUNMO Armor = 112\nLUNMO Armor Class = 1\nBFG Cells/Shot = 10\nMonsters Infight = 202\n",
     [] { return initial_health == 150 && initial_bullets == 20 && maxhealth == 300 && max_armor == 250 &&
                 green_armor_class == 2 && blue_armor_class == 3 && max_soul == 400 && soul_health == 50 &&
                 mega_health == 222 && god_health == 666 && tevu_armor == 111 && tevu_armor_class == 1 &&
                 lunmo_armor == 112 && lunmo_armor_class == 1 && bfgcells == 10; },
     "Processing Misc item 'Monsters Infight'\n"},
    {"an unknown play value", "Misc\nMax Mana = 5\n", [] { return true; },
     "Invalid misc item string index for 'Max Mana'\n"},
    {"sprite offsets are read and ignored", "Sprite 3\nOffset = 5\n\nMisc\nMax Health = 9\n",
     [] { return maxhealth == 9; }, "Ignoring Sprite offset change at index 3: Sprite\n- Offset = 5\n"},
  };
  for (auto &c : cases) {
    std::string log = Apply(c.patch);
    EXPECT_TRUE(c.holds()) << c.what << "\n" << log;
    EXPECT_TRUE(Has(log, c.logged)) << c.what << ": no \"" << c.logged << "\" in\n" << log;
    // Weapon blocks refer to states by number but must only store the numbers; none of these
    // blocks may alter the states or things themselves.
    EXPECT_TRUE(SameStates(saved) && SameThings(saved)) << c.what;
    Restore(saved);
  }
}

TEST_F(DehTest, CheatCodes)
{
  // One block with good and bad codes mixed, so that each refusal also shows that the lines after
  // it are still read. The first code ends in 0xff bytes, which must be cut off, and the second
  // has extra blanks before it, which must be dropped.
  std::string log = Apply("Cheat 0\nGod mode = abc\xff\xff\n"
                          "no clipping 2 =   zip\n"
                          "Warp = abc\n"
                          "Chainsaw = \xff\xff\xff\n"
                          "Ammo = 123\n"
                          "Ammo & Keys = abcdefghijklm\n"
                          "No Clipping 1 = abcdef ghijkl\n"
                          "Map cheat = \n");
  // Rows are given by their index in the cheat table; the log confirms that God mode is index 2.
  EXPECT_STREQ(cheat[2].cheat, "abc");
  EXPECT_STREQ(cheat[7].cheat, "zip");
  EXPECT_STREQ(cheat[1].cheat, "wobtrandel") << "a code with no letters would match every key";
  EXPECT_STREQ(cheat[5].cheat, "tevu");
  EXPECT_STREQ(cheat[4].cheat, "lunmo") << "the matcher keeps twelve letters: thirteen never match";
  EXPECT_STREQ(cheat[6].cheat, "abcdef ghijkl") << "twelve letters and a blank the matcher skips";
  EXPECT_STREQ(cheat[19].cheat, "pogu") << "an empty code would match every key";
  for (const char *l : {"Processing Cheat: Cheat 0\n", "Assigned new cheat 'abc' to cheat 'God mode'at index 2\n",
                        "- Warp = abc\n", "Cheat 'Ammo' cannot be '123' (no letter), not changed\n",
                        "Cheat 'Ammo & Keys' cannot be 'abcdefghijklm' (more than 12 letters), not changed\n",
                        "Cheat 'Map cheat' cannot be '' (no letter), not changed\n"})
    EXPECT_TRUE(Has(log, l)) << l << "\n" << log;
  Restore(saved);

  // a changed code disables the codes that begin with it and may not be
  // patched on their own; codes without that mark go on working
  cheat[3].cheat = "meftoxx";  // not_deh
  // Both rows get codes that start with the same five letters, so what decides their fate is the
  // mark each row carries.
  cheat[20].cheat = "meftoyy"; // always
  Apply("Cheat 0\nGod mode = abc\n");
  // deh_modified is set on the row that is switched off, not on the one that received the new
  // code, as the check of row 2 below shows.
  EXPECT_TRUE(cheat[3].deh_modified);
  EXPECT_FALSE(cheat[20].deh_modified);
  EXPECT_FALSE(cheat[2].deh_modified);
}

TEST_F(DehTest, BadTextIsLoggedAndTheRestApplies)
{
  // Pseudo-random bytes from a fixed seed, so a failure can be repeated with the same input. The
  // seed is unsigned because its multiplication is meant to overflow, which wraps for unsigned and
  // is undefined for signed numbers.
  std::string junk;
  unsigned seed = 12345;
  for (int i = 0; i < 5000; i++) {
    seed = seed * 1103515245 + 12345;
    // Takes bits 16 to 23, as the low bits of such a generator repeat after a short cycle.
    junk += (char)(seed >> 16);
  }
  std::string line1023 = "Initial Bullets = 6";
  // Pads a valid entry with blanks to the longest length that is read whole. One character more
  // and the line would be cut.
  line1023.resize(1023, ' ');
  // The patches damage the text in different ways and mostly follow the damage with a good line,
  // whose value proves that reading went on. In the overlong case "Initial Health = 5" stands
  // behind 1500 other characters on the same line; were the rest of the line taken as a new one,
  // health would be 5 instead of 100.
  struct {
    const char *what;
    std::string patch;
    std::function<bool()> holds;
    const char *logged;
  } cases[] = {
    {"no newline at the end", "Misc\nInitial Health = 77", [] { return initial_health == 77; }, ""},
    {"CR LF line ends", "Misc\r\nInitial Health = 78\r\n\r\nMisc\r\nMax Health = 3\r\n",
     [] { return initial_health == 78 && maxhealth == 3; }, "Processing Misc item 'Max Health'\n"},
    {"an overlong line is cut and its rest dropped",
     "Misc\n" + std::string(1500, 'x') + "Initial Health = 5\nInitial Bullets = 6\n",
     [] { return initial_health == 100 && initial_bullets == 6; }, "Line too long, cut at 1023 characters\n"},
    {"a line of exactly 1023 characters is whole",
     "Misc\n" + line1023 + "\nMax Health = 9\n", [] { return initial_bullets == 6 && maxhealth == 9; }, ""},
    {"binary junk, then a block",
     Bytes("\x01\x02\xfe\xff junk\0more\n\x7f\x80=\x90\n\nMisc\nInitial Bullets = 3\n"),
     [] { return initial_bullets == 3; }, "Unmatched Block"},
    {"junk alone", junk, [] { return true; }, "Loading DEH file"},
    {"a key far from its '=' is a bad pair",
     "Misc\n" + std::string(40, 'k') + " = 5\nMax Health = 9\n", [] { return maxhealth == 9; }, "Bad data pair"},
    {"'=' with nothing after it", "Misc\nMax Health =\nMax Armor = 7\n",
     [] { return maxhealth == 100 && max_armor == 7; }, "Bad data pair in 'Max Health ='\n"},
    {"'=' first", "Misc\n= 5\n", [] { return true; }, "Invalid misc item string index for ''\n"},
    {"an unknown block", "Foo\nMisc\nMax Health = 9\n", [] { return maxhealth == 9; },
     "Unmatched Block: 'Foo'\n"},
    {"comments and indented lines between blocks", "# comment\n  Thing 1\nMisc\nMax Health = 9\n",
     [] { return maxhealth == 9 && mobjinfo[0].spawnhealth == 100; }, "Line='  Thing 1'\n"},
  };
  for (auto &c : cases) {
    std::string log = Apply(c.patch);
    EXPECT_TRUE(c.holds()) << c.what << "\n" << log;
    EXPECT_TRUE(Has(log, c.logged)) << c.what << ": no \"" << c.logged << "\" in\n" << log;
    // This case expects no particular log text, so the absence of the cut message has to be tested
    // on its own. The case is recognised by its patch containing the padded line.
    if (c.patch.find(line1023) != std::string::npos) {
      EXPECT_FALSE(Has(log, "Line too long")) << c.what;
    }
    EXPECT_TRUE(SameStates(saved)) << c.what;
    Restore(saved);
  }

  std::string printed;
  // The second path is a directory, which exists but cannot be read as a patch; it must give the
  // same message as a file that is not there.
  for (std::string missing : {dir + "/none.deh", dir}) {
    std::string log = dir + "/missing.log";
    testing::internal::CaptureStdout();
    ProcessDehFile(missing.c_str(), log.c_str(), 0);
    printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(Has(printed, "-deh file " + missing + " not found\n")) << printed;
  }
}

// "Text <from> <to>" followed by the old and the new text, exactly.
std::string TextBlock(const std::string &from, const std::string &to)
{
  // The texts are told apart by their lengths alone, with nothing between them: "troo" and "FOOB"
  // give the line "Text 4 4" followed by trooFOOB. Line breaks inside a text count as characters.
  return "Text " + std::to_string(from.size()) + " " + std::to_string(to.size()) + "\n" + from + to;
}

// Put after a block to show where the reader stands when the block is done. Its leading newline
// ends the last line of a Text block, and after a block that already ends in a newline it makes
// the blank line that closes it.
const char *const MISC_AFTER = "\nMisc\nInitial Bullets = 9\n";

// The lengths help decide what an old text can be: four characters may name a sprite, up to six a
// sound or a piece of music, and anything longer is looked for among the messages. Names are
// matched in any case, and the neighbouring sound and music rows are checked to show that only one
// row was renamed.
TEST_F(DehTest, TextBlocksReplaceNamesAndTexts)
{
  struct {
    const char *what;
    std::string patch;
    std::function<bool()> holds;
    const char *logged;
  } cases[] = {
    {"four letters rename a sprite", TextBlock("troo", "FOOB"),
     [] { return !strcmp(sprnames[SPR_TROO], "FOOB"); },
     "Changing name of sprite at index 0 from TROO to FOOB\n"},
    {"a sound, with the shorter length used", TextBlock("PISTOL", "BANGS"),
     [] { return !strcmp(S_sfx[sfx_pistol].name, "BANGS") && !strcmp(S_sfx[sfx_shotgn].name, "shotgn"); },
     "Warning: Mismatched lengths from=6, to=5, used 5\nChanging name of sfx from pistol to BANGS\n"},
    {"the shorter old text names a shorter sound", TextBlock("tink", "ding"),
     [] { return !strcmp(S_sfx[sfx_tink].name, "ding"); }, "Changing name of sfx from tink to ding\n"},
    {"a music name, when no sprite or sound has it", TextBlock("E1M1", "vrn1"),
     [] { return !strcmp(S_music[mus_e1m1].name, "vrn1") && !strcmp(S_music[mus_e1m2].name, "e1m2"); },
     "Changing name of music from e1m1 to vrn1\n"},
    {"seven characters make it a text, not a sound", TextBlock("pistol", "BANGBAN"),
     [] { return !strcmp(S_sfx[sfx_pistol].name, "pistol"); }, "Could not find 'pistol'\n"},
    {"a message, found by its old text in any case", TextBlock("PICKED UP THE ARMOR.", "Armor!"),
     [] { return !strcmp(s_GOTARMOR, "Armor!"); },
     "Assigned 'Picked up th...' to'Armor!' at key GOTARMOR\n*BEX FORMAT:\nGOTARMOR=Armor!\n*END BEX\n"},
    {"old texts with line breaks, and \\n in the new text",
     TextBlock("you can't end a netgame!\n\npress a key.", "not now\\nor later"),
     [] { return !strcmp(s_NETEND, "not now\nor later"); },
     "*BEX FORMAT:\nNETEND=not now\\n\\\nor later\n*END BEX\n"},
    {"a text no one has", TextBlock("no such text", "whatever"),
     [] { return !strcmp(s_GOTARMOR, "Picked up the armor."); }, "Could not find 'no such text'\n"},
  };
  for (auto &c : cases) {
    std::string log = Apply(c.patch + MISC_AFTER);
    EXPECT_TRUE(c.holds()) << c.what << "\n" << log;
    EXPECT_TRUE(Has(log, c.logged)) << c.what << ": no \"" << c.logged << "\" in\n" << log;
    EXPECT_EQ(initial_bullets, 9) << c.what << ": the rest of the patch applies";
    // Puts back the pointers to the names and messages, so the next case finds the old text that
    // it searches for.
    Restore(saved);
  }
}

TEST_F(DehTest, BadTextBlocksChangeNothing)
{
  std::string big(4000, 'x');
  // Hides a valid Misc block inside the texts. If the reader refused the block without reading
  // past it, this would be taken for patch lines and set health to 5. The insert is 25 characters
  // for the 26 removed, so big ends up 3999 long, and the newline that opens MISC_AFTER completes
  // the 4000 that the header announces.
  big.replace(100, 26, "\nMisc\nInitial Health = 5\n");
  struct {
    const char *what;
    std::string patch;
    const char *logged;
    int bullets;  // Initial Bullets afterwards: 9 when the following block applied
  } cases[] = {
    {"lengths that are no numbers", "Text four 4\nABCDEFGH\n" + std::string(MISC_AFTER),
     "Bad Text block line 'Text four 4', block refused", 9},
    {"a negative length", "Text -1 5\nABCD" + std::string(MISC_AFTER), "block refused", 9},
    {"texts longer than the buffer are read past, not taken for patch lines",
     "Text 2000 2000\n" + big + MISC_AFTER, "Bad Text block lengths from=2000, to=2000", 9},
    {"lengths past the end of the patch", "Text 100 100\nTROOFOOB\n",
     "Text block ends after 9 of 200 characters, block refused", 50},
  };
  // In the last case the header asks for 200 characters and only 9 are left, the eight letters and
  // the newline. Nothing can follow it, so the bullets stay at the built-in 50.
  for (auto &c : cases) {
    std::string log = Apply(c.patch);
    EXPECT_TRUE(Has(log, c.logged)) << c.what << ": no \"" << c.logged << "\" in\n" << log;
    EXPECT_EQ(initial_bullets, c.bullets) << c.what << "\n" << log;
    EXPECT_EQ(initial_health, 100) << c.what;
    EXPECT_STREQ(sprnames[SPR_TROO], "TROO") << c.what;
    EXPECT_STREQ(s_GOTARMOR, "Picked up the armor.") << c.what;
    Restore(saved);
  }
}

TEST_F(DehTest, StringsBlockReplacesTextsByMnemonic)
{
  std::string line100(100, 'a');
  // Builds one entry of 400 continued lines with 100 letters each. That is over 40000 characters,
  // above the limit of 32767 that the log message names.
  std::string overlong = "[STRINGS]\nGOTSTIM = start\\\n";
  for (int i = 0; i < 400; i++)
    overlong += line100 + "\\\n";
  // The entry really ends at "end", the first line without a backslash. GOTMEGA after it shows
  // that the skipped entry was read through to that point and that the block goes on.
  overlong += "end\nGOTMEGA = still read\n";
  // Gives the savegame prefix a known value to start from. The snapshot was taken earlier, in
  // SetUp, and still holds the original pointer.
  savegamename = (char *)"vorn_sav";
  struct {
    const char *what;
    std::string patch;
    std::function<bool()> holds;
    const char *logged;
  } cases[] = {
    {"a continued line loses its backslash and the next line's leading blanks",
     "[STRINGS]\nGOTARMOR = Got the armor!\\\n  Nice.   \n",
     [] { return !strcmp(s_GOTARMOR, "Got the armor!Nice."); },
     "Assigned key GOTARMOR => 'Got the armor!Nice.'\n"},
    {"mnemonics in any case; \\n breaks the line; comments skipped",
     "[STRINGS]\n# GOTSTIM = not this\ngotmega = Mega\\nArmor\n",
     [] { return !strcmp(s_GOTMEGA, "Mega\nArmor") && !strcmp(s_GOTSTIM, "Picked up a stimpack."); },
     "Assigned key gotmega => 'Mega\\nArmor'\n"},
    {"a blank line after a backslash belongs to the entry", "[STRINGS]\nHUSTR_1 = level one\\\n\nQUITMSG = bye\n",
     [] { return !strcmp(s_HUSTR_1, "level one") && !strcmp(s_QUITMSG, "bye"); }, "Assigned key QUITMSG"},
    {"the savegame prefix", "[STRINGS]\nSAVEGAMENAME = mysave\n",
     [] { return !strcmp(savegamename, "mysave"); }, "Assigned key SAVEGAMENAME => 'mysave'\n"},
    {"a start-up line", "[STRINGS]\nSTARTUP1 = Patched by hand\n",
     [] { return !strcmp(startup1, "Patched by hand"); }, "Assigned key STARTUP1 => 'Patched by hand'\n"},
    {"a long entry grows the buffer",
     "[STRINGS]\nE1TEXT = " + line100 + "\\\n" + line100 + "\\\n" + line100 + "\n",
     [=] { return s_E1TEXT == line100 + line100 + line100; }, "* increased buffer from to 256 for buffer size 201\n"},
    {"an unknown mnemonic", "[STRINGS]\nNOSUCHKEY = x\nGOTSTIM = y\n",
     [] { return !strcmp(s_GOTSTIM, "y"); }, "Invalid string key 'NOSUCHKEY', substitution skipped.\n"},
    {"a line without a mnemonic", "[STRINGS]\n = no key\nGOTSTIM = y\n",
     [] { return !strcmp(s_GOTSTIM, "y"); }, "Invalid string key '', substitution skipped.\n"},
    {"a mnemonic too long for any row", "[STRINGS]\nA_MNEMONIC_LONGER_THAN_ANY_ROW_HAS = x\nGOTSTIM = y\n",
     [] { return !strcmp(s_GOTSTIM, "y"); }, "Invalid string key 'A_MNEMONIC_LONGER_THAN_ANY_ROW_...', substitution"},
    {"a line without '='", "[STRINGS]\njust words\nGOTSTIM = y\n",
     [] { return !strcmp(s_GOTSTIM, "y"); }, "Bad data pair in 'just words'\n"},
    {"an overlong text is skipped whole", overlong,
     [] { return !strcmp(s_GOTSTIM, "Picked up a stimpack.") && !strcmp(s_GOTMEGA, "still read"); },
     "Text of key GOTSTIM is longer than 32767 characters, substitution skipped.\n"},
  };
  for (auto &c : cases) {
    std::string log = Apply(c.patch + MISC_AFTER);
    EXPECT_TRUE(c.holds()) << c.what << "\n" << log;
    EXPECT_TRUE(Has(log, c.logged)) << c.what << ": no \"" << c.logged << "\" in\n" << log;
    EXPECT_EQ(initial_bullets, 9) << c.what << ": a blank line ends the block";
    Restore(saved);
    // Restore has just put the original prefix back, so the known one has to be set again for the
    // next case.
    savegamename = (char *)"vorn_sav";
  }
}

TEST_F(DehTest, ParsBlockSetsParTimes)
{
  struct {
    const char *what;
    const char *line;
    // Episode 0 stands for the MAPnn table. For a refused line these name a valid level nearby,
    // which must have kept its time: "par 33 10" looks at MAP32, and "par 4 1 100" at E1M1.
    int episode, map, seconds;  // the par time that must hold afterwards
    boolean changed;            // deh_pars is set
    const char *logged;
  } cases[] = {
    {"an episode's level", "par 1 2 100", 1, 2, 100, true, "Changed par time for E1M2 from 75 to 100\n"},
    {"a MAPnn level, any case", "PAR 15 200", 0, 15, 200, true, "Changed par time for MAP15 from 210 to 200\n"},
    {"episode 4 has no par times", "par 4 1 100", 1, 1, 30, false, "Invalid ExMx values E4M1\n"},
    {"map 10 of an episode", "par 2 10 100", 2, 9, 170, false, "Invalid ExMx values E2M10\n"},
    {"MAP33", "par 33 10", 0, 32, 30, false, "Invalid MAPnn value MAP33\n"},
    {"a negative time", "par 1 1 -5", 1, 1, 30, false, "Par time -5 of E1M1 out of range"},
    {"a time too long to count in tics", "par 5 99999999", 0, 5, 90, false, "Par time 99999999 of MAP05 out of range"},
    {"something else", "pars are fun", 1, 1, 30, false, "Invalid par time setting string: pars are fun\n"},
  };
  for (auto &c : cases) {
    std::string log = Apply(std::string("[PARS]\n") + c.line + "\n" + MISC_AFTER);
    // The two tables are indexed differently: E1M2 is pars[1][2], whereas MAP15 is cpars[14].
    EXPECT_EQ(c.episode ? pars[c.episode][c.map] : cpars[c.map - 1], c.seconds) << c.what << "\n" << log;
    // The flag must be set by an accepted time only. It is part of the snapshot, so Restore clears
    // it again before the next case.
    EXPECT_EQ(deh_pars, c.changed) << c.what;
    EXPECT_TRUE(Has(log, c.logged)) << c.what << ": no \"" << c.logged << "\" in\n" << log;
    EXPECT_EQ(initial_bullets, 9) << c.what;
    Restore(saved);
  }
}

TEST_F(DehTest, IncludedFiles)
{
  // The Text block has to be skipped under NOTEXT and the Misc block after it still applied, which
  // needs the skipped text to be read past by its length.
  WriteText(dir + "/inc.deh", "Text 4 4\nABCDEFGH\n\nMisc\nInitial Bullets = 9\n");
  // The including file has a Text block of its own after the INCLUDE line. It must be processed,
  // which shows that NOTEXT holds for the included file and not for what comes after it. The
  // blanks around the path must not become part of the name.
  std::string log = Apply("INCLUDE NOTEXT  " + dir + "/inc.deh  \nMisc\nMax Health = 5\n\n"
                          "Text 3 3\nabcdef\nMisc\nMax Armor = 6\n");
  EXPECT_EQ(initial_bullets, 9);
  EXPECT_EQ(maxhealth, 5);
  EXPECT_EQ(max_armor, 6);
  for (std::string l : {"Branching to include file " + dir + "/inc.deh...\n",
                        std::string("Skipped text block because of notext directive\n"),
                        "...continuing with " + dir + "/p0.deh\n",
                        std::string("Processing Text (key=Text, from=3, to=3)")})
    EXPECT_TRUE(Has(log, l)) << l << "\n" << log;
  Restore(saved);

  // a file that includes itself ends
  std::string self = dir + "/self.deh";
  // The INCLUDE line comes first, so each level branches again before it reaches its own Misc
  // block. Bullets of 4 show that reading resumes after the nesting limit has stopped the chain.
  WriteText(self, "INCLUDE " + self + "\nMisc\nInitial Bullets = 4\n");
  std::string logpath = dir + "/self.log";
  testing::internal::CaptureStdout();
  // Apply cannot be used here, because the patch must contain its own path and so the name has to
  // be known before the text is written.
  ProcessDehFile(self.c_str(), logpath.c_str(), 0);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(initial_bullets, 4);
  EXPECT_TRUE(Has(ReadText(logpath), "Includes nested more than 8 deep")) << ReadText(logpath);
}

TEST_F(DehTest, DehackedLumps)
{
  WriteText(dir + "/inc.deh", "Misc\nMax Armor = 1\n");
  vornfix::Wad wad;
  // Bytes keeps the NUL in the middle. The Misc block behind it must not be read, or health would
  // be 1.
  wad.add_dehacked(Bytes("Misc\nInitial Bullets = 3\n\0Misc\nInitial Health = 1\n"));
  // This patch has no newline at its end, so its last line must be ended by the size of the lump.
  wad.add_dehacked("INCLUDE " + dir + "/inc.deh\nMisc\nMax Health = 8");
  wad.add("DEHACKED", {});
  Open({wad});
  std::vector<int> lumps;
  // Looks through the directory for every lump of the name, in load order. The comparison stops at
  // eight characters, the full width of a lump name, which need not have a closing NUL.
  for (int i = 0; i < numlumps; i++)
    if (!strncasecmp(lumpinfo[i].name, "DEHACKED", 8))
      lumps.push_back(i);
  ASSERT_EQ(lumps.size(), 3u);

  std::string log = ApplyLump(lumps[0]);
  EXPECT_EQ(initial_bullets, 3);
  EXPECT_EQ(initial_health, 100) << "a NUL ends the lump's patch";
  EXPECT_TRUE(Has(log, "Loading DEH file (WAD)\n")) << log;
  log = ApplyLump(lumps[1]);
  EXPECT_EQ(maxhealth, 8);
  // The file it tries to include exists and would set this to 1, so the built-in 200 shows that
  // the include was refused and not merely that the file was missing.
  EXPECT_EQ(max_armor, 200);
  EXPECT_TRUE(Has(log, "No files may be included from wads: INCLUDE ")) << log;
  // An empty lump changes nothing; the call only has to return.
  ApplyLump(lumps[2]);
  // The nearest numbers outside the directory on either side, since valid lumps run from 0 to
  // numlumps - 1.
  for (int lump : {-1, numlumps}) {
    testing::internal::CaptureStdout();
    ProcessDehFile(nullptr, "", lump);
    EXPECT_TRUE(Has(testing::internal::GetCapturedStdout(), "not found"));
  }
}

TEST_F(DehTest, FilePatchThenLumpsInStartUpOrder)
{
  // The three sources set overlapping values, so the results tell their order. Health goes 10,
  // then 20; maximum health goes 21, 31, then 42; bullets are set by this file alone and stay 11.
  std::string file = dir + "/first.deh";
  WriteText(file, "Misc\nInitial Health = 10\nInitial Bullets = 11\n");
  vornfix::Wad w1, w2;
  w1.add_dehacked("Misc\nInitial Health = 20\nMax Health = 21\n");
  w1.add_text("DATA", "x");
  w2.add_dehacked("Misc\nMax Health = 31\n");
  Open({w1, w2});

  std::string pre = dir + "/pre.deh";
  WriteText(pre, "Misc\nMax Armor = 41\nMax Health = 42\n");
  char *kept = deh_files[0];
  // Points the configured patch slot at a local string. The old pointer is put back below, as
  // deh_files is not covered by the snapshot.
  deh_files[0] = &pre[0];

  char *argv[] = {(char *)"winqel64", (char *)"-deh", &file[0], nullptr};
  myargv = argv;
  // Counts the program name, the option and the file, but not the closing null.
  myargc = 3;
  testing::internal::CaptureStdout();
  D_ProcessDehCommandLine();
  // The slot at the name's hash, modulo the number of lumps, holds the index of the first lump in
  // that hash chain. The search for dehacked lumps starts from there.
  D_ProcessDehInWad(lumpinfo[W_LumpNameHash("dehacked") % (unsigned)numlumps].index);
  // Has to be read between the two calls, because the configured patch then replaces the 31 with
  // 42.
  int lumps_maxhealth = maxhealth;
  D_ProcessDehPreincludes();
  std::string printed = testing::internal::GetCapturedStdout();
  deh_files[0] = kept;
  EXPECT_EQ(initial_health, 20) << "the lump comes after the file";
  EXPECT_EQ(initial_bullets, 11);
  EXPECT_EQ(lumps_maxhealth, 31) << "the later WAD's lump comes last";
  EXPECT_EQ(maxhealth, 42) << "the configured patch file comes after the lumps";
  EXPECT_EQ(max_armor, 41);
  std::string missing;
  // The WAD line is listed twice on purpose, once for each of the two lumps.
  EXPECT_TRUE(InOrder(printed, {"Loading DEH file " + file, "Loading DEH file (WAD)", "Loading DEH file (WAD)",
                                "Loading DEH file " + pre}, &missing)) << missing << "\n" << printed;
}

TEST_F(DehTest, LogDestinations)
{
  std::string patch = dir + "/log.deh";
  WriteText(patch, "Misc\nMax Health = 5\n");
  // A dash sends the log to standard output, a path that cannot be opened falls back to it with a
  // notice, and an empty name means no log.
  struct {
    std::string log;
    const char *printed;
  } cases[] = {
    {"-", "Processing Misc item 'Max Health'\n"},
    {dir + "/no/such/dir/log.txt", "... using stdout.\n"},
    {"", "Loading DEH file"},
  };
  for (auto &c : cases) {
    testing::internal::CaptureStdout();
    ProcessDehFile(patch.c_str(), c.log.c_str(), 0);
    std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_TRUE(Has(printed, c.printed)) << c.log << "\n" << printed;
    EXPECT_EQ(maxhealth, 5);
    // The "Loading" line is printed even without a log, so the silence is tested on text that
    // belongs to the log alone.
    if (c.log.empty()) {
      EXPECT_FALSE(Has(printed, "Line=")) << "no log at all";
    }
    // Set back by hand so that the check for 5 in the next round proves that the patch was applied
    // again.
    maxhealth = 100;
  }
}

// The program end to end: two -deh files and a PWAD's lump, one log from
// the start for all three.
TEST(DehProgramTest, DehoutLogOfFilesAndLumps)
{
  std::string dir = MakeTempDir("dehrun");
  std::string exedir = MakeTempDir("dehrun-exe");
  std::string program = CopyProgram(exedir);
  ASSERT_FALSE(program.empty());
  vornfix::minimal_iwad(vornfix::MODE_COMMERCIAL).write(dir + "/iwad.wad");
  vornfix::Wad pwad;
  // The patched start-up line makes the effect of the lump visible in the program's output, not
  // only in its log.
  pwad.add_dehacked("Misc\nMax Health = 31\n\n[STRINGS]\nSTARTUP1 = A patched start-up line\n");
  pwad.write(dir + "/p.wad");
  WriteText(dir + "/a.deh", "Misc\nInitial Health = 10\n");
  WriteText(dir + "/b.bex", "[CODEPTR]\nFRAME 1 = Look\n");
  // Leaves an old log in place, to show that the first patch replaces it while the later ones add
  // to it.
  WriteText(dir + "/log.txt", "left from before\n");

  program_run_t run;
  run.program = program;
  run.dir = dir;
  run.env = {"-VORNWADDIR", "HOME=" + MakeTempDir("dehrun-home")};
  // The second patch is given as "b" though only b.bex exists, so the program has to add the
  // extension itself; the expected output names b.bex.
  run.args = {"-iwad", "iwad.wad", "-file", "p.wad", "-deh", "a.deh", "b", "-dehout", "log.txt"};
  // By this line both files and the lump have been applied, so the run need not go any further.
  run.term_after = "M_Init: Init miscellaneous info.";
  run.term_delay = 0;
  program_result_t r = RunProgram(run);
  EXPECT_FALSE(r.timed_out) << r.output;
  std::string missing;
  // The files come before the WADs are opened and the lump after, as its text can only be read
  // once the WAD directory exists. The patched line must follow the lump that changes it.
  EXPECT_TRUE(InOrder(r.output, {"Loading DEH file a.deh\n", "Loading DEH file b.bex\n",
                                 "W_Init: Init WADfiles.", "Loading DEH file (WAD)\n",
                                 "A patched start-up line\n", "M_Init: Init miscellaneous info."},
                      &missing))
      << missing << "\n" << r.output;

  std::string log = ReadText(dir + "/log.txt");
  EXPECT_FALSE(Has(log, "left from before")) << "the first patch starts the log afresh";
  EXPECT_TRUE(InOrder(log, {"\nLoading DEH file a.deh\n\n", "Processing Misc item 'Initial Health'\n",
                            "\nLoading DEH file b.bex\n\n", "Processing pointer at index 1: Look\n",
                            "\nLoading DEH file (WAD)\n\n", "Processing Misc item 'Max Health'\n"}, &missing))
      << missing << "\n" << log;
}
