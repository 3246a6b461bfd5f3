// Finale: the story screen chosen by edition, episode, map and mission, its
// timing and skipping, the end pictures, the episode 3 scroll with its
// stamps, and the cast call.
#include <gtest/gtest.h>

#include <string.h>

#include <set>
#include <string>
#include <vector>

#include <d_deh.h>
#include <d_display.h>
#include <f_finale.h>
#include <hu_stuff.h>
#include <i_sound.h>
#include <info.h>
#include <r_things.h>
#include <s_sound.h>
#include <sounds.h>
#include <v_video.h>
#include <wi_stuff.h>
#include "game_fixture.h"

using namespace vornfix;

namespace {

const int PFUB1_COLOUR = 70, PFUB2_COLOUR = 80;

struct FinaleTest : GameFixture {
  std::vector<byte> frame;
  byte *saved_screens[NUMSCREENS];
  bool sound_open = false;
  std::set<int> heard;   // sound ids already counted

  void SetUp() override { memcpy(saved_screens, screens, sizeof saved_screens); }
  void TearDown() override
  {
    if (sound_open) {
      S_StopMusic();
      I_ShutdownSound();
      sound_open = false;
    }
    memcpy(screens, saved_screens, sizeof saved_screens);
    demo_version = 203;
    gamemission = vorn2;
    GameFixture::TearDown();
  }

  // The edition's IWAD with sprites and the extra lumps, the fonts loaded,
  // and the finale started after the level given.
  void start(IwadMode iwad, GameMode_t mode, int episode, int map, const Wad &extra = Wad(),
             bool sound = false)
  {
    IwadOptions opt;
    opt.mode = iwad;
    opt.sounds = sound;
    opt.demos = false;
    Wad w = minimal_iwad(opt);
    for (const Lump &l : extra.lumps)
      w.set(l.name, l.data);
    open(w, mode);
    R_InitSprites(sprnames);
    V_ForgetCheckedPatches();
    HU_Init();
    frame.assign(SCREENWIDTH * SCREENHEIGHT, 0);
    screens[0] = frame.data();
    if (sound) {
      nosfxparm = nomusicparm = false;
      snd_card = mus_card = -1;
      I_InitSound();
      I_SetChannels();
      ASSERT_TRUE(snd_init) << "the dummy audio driver did not open";
      sound_open = true;
      numChannels = 8;
      S_Init(15, 8);
    }
    gameepisode = episode;
    gamemap = map;
    F_StartFinale();
  }

  byte at(int x, int y) const { return frame[y * SCREENWIDTH + x]; }

  // The sounds started since the last call.
  std::vector<int> new_sounds()
  {
    std::vector<int> v;
    for (int i = 0; i < numChannels; i++)
      if (channels[i].sfxinfo && heard.insert(channels[i].idnum).second)
        v.push_back((int)(channels[i].sfxinfo - S_sfx));
    return v;
  }

  static ticcmd_t use()
  {
    ticcmd_t c = {};
    c.buttons = BT_USE;
    return c;
  }
};

TEST_F(FinaleTest, TheStoryScreenByEditionLevelAndMission)
{
  struct {
    IwadMode iwad;
    GameMode_t mode;
    GameMission_t mission;
    int episode, map;
    const char *const *text;
    int flat;   // index in story_flats, -1: F_SKY1 (colour 200)
  } cases[] = {
    {MODE_REGISTERED, registered, vorn, 1, 8, &s_E1TEXT, 0},
    {MODE_REGISTERED, registered, vorn, 2, 8, &s_E2TEXT, 1},
    {MODE_REGISTERED, registered, vorn, 3, 8, &s_E3TEXT, 2},
    {MODE_RETAIL, retail, vorn, 4, 8, &s_E4TEXT, 3},
    {MODE_COMMERCIAL, commercial, vorn2, 1, 6, &s_C1TEXT, 4},
    {MODE_COMMERCIAL, commercial, vorn2, 1, 11, &s_C2TEXT, 5},
    {MODE_COMMERCIAL, commercial, vorn2, 1, 20, &s_C3TEXT, 6},
    {MODE_COMMERCIAL, commercial, vorn2, 1, 30, &s_C4TEXT, 7},
    {MODE_COMMERCIAL, commercial, vorn2, 1, 15, &s_C5TEXT, 8},
    {MODE_COMMERCIAL, commercial, vorn2, 1, 31, &s_C6TEXT, 9},
    {MODE_PACK_ZUL, commercial, pack_zul, 1, 11, &s_T2TEXT, 5},
    {MODE_PACK_QUSS, commercial, pack_quss, 1, 31, &s_P6TEXT, 9},
    {MODE_COMMERCIAL, indetermined, vorn2, 1, 6, &s_C1TEXT, -1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " E" + std::to_string(c.episode) + " M" + std::to_string(c.map));
    gamemission = c.mission;
    start(c.iwad, c.mode, c.episode, c.map);
    EXPECT_EQ(gamestate, GS_FINALE);
    EXPECT_EQ(finalestage, 0);
    EXPECT_EQ(finaletext, *c.text);
    // before the first character the screen is the flat alone
    F_Drawer();
    int colour = c.flat < 0 ? 200 : story_flats[c.flat].colour;
    EXPECT_EQ(at(0, 0), colour);
    EXPECT_EQ(at(319, 199), colour);
    TearDown();
  }
}

TEST_F(FinaleTest, PatchedTextsAndFlatsAppear)
{
  const char *saved_text = s_C2TEXT, *saved_flat = s_BGFLAT11;
  s_C2TEXT = "A";
  s_BGFLAT11 = "FLOOR4_8";
  start(MODE_COMMERCIAL, commercial, 1, 11);
  s_C2TEXT = saved_text;
  s_BGFLAT11 = saved_flat;
  EXPECT_STREQ(finaletext, "A");
  finalecount = 13;   // the first character is out after 10 + 3 tics
  F_Drawer();
  EXPECT_EQ(at(0, 0), story_flats[0].colour);
  EXPECT_NE(at(12, 12), story_flats[0].colour) << "the letter at (10, 10)";
}

TEST_F(FinaleTest, TextTypesThreeTicsACharacterAndEndsByItselfInTheEpisodes)
{
  start(MODE_REGISTERED, registered, 2, 8);
  const int len = (int)strlen(s_E2TEXT);
  // the glyph placeholders are 7 wide: the n-th character of the first
  // line lies at x = 10 + 7 (n - 1); characters come at 10 + 3n tics
  finalecount = 10 + 3 * 2;
  F_Drawer();
  const byte flat = story_flats[1].colour;
  EXPECT_NE(at(10 + 7 + 3, 13), flat) << "the second character is out";
  EXPECT_EQ(at(10 + 14 + 3, 13), flat) << "the third is not";

  finalecount = 0;
  for (int i = 0; i < len * 3 + 250; i++)
    tic();
  EXPECT_EQ(finalestage, 0) << "strlen x 3 + 250 tics of text";
  wipegamestate = GS_FINALE;
  tic();
  EXPECT_EQ(finalestage, 1);
  EXPECT_EQ(finalecount, 0);
  EXPECT_EQ(wipegamestate, GS_FORCEWIPE) << "the end picture comes with a wipe";
}

TEST_F(FinaleTest, TheCommercialTextWaitsForPresses)
{
  start(MODE_COMMERCIAL, commercial, 1, 6);
  // well past the time an episode's text would have ended, but short of
  // the thousand tics after which a single press ends a text
  const int wait = (int)strlen(s_C1TEXT) * 3 + 300;
  ASSERT_LT(wait, 1000);
  for (int i = 0; i < wait; i++)
    tic();
  EXPECT_EQ(finalestage, 0);
  EXPECT_EQ(gameaction, ga_nothing) << "no press, no end";

  tic(use());
  EXPECT_TRUE(midstage) << "the first press shows the whole text";
  F_Drawer();
  EXPECT_EQ(gameaction, ga_nothing);
  tic(use());
  EXPECT_EQ(gameaction, ga_nothing) << "a held button is no second press";
  tic();
  tic(use());
  EXPECT_EQ(gameaction, ga_worlddone);
}

TEST_F(FinaleTest, APressedTextEndsAThousandTicsLater)
{
  start(MODE_COMMERCIAL, commercial, 1, 20);
  tic(use());
  ASSERT_TRUE(midstage);
  const int len = (int)strlen(s_C3TEXT);
  // finalecount > len x 0.01 + 1000
  const int end = (int)(len * 0.01f + 1000) + 1;
  while (finalecount < end - 1)
    tic();
  EXPECT_EQ(gameaction, ga_nothing);
  tic();
  EXPECT_EQ(gameaction, ga_worlddone);
}

TEST_F(FinaleTest, EveryCharacterIsOutOnceTheTextIsPressed)
{
  // a text of one line; the glyph of the last character lies at 10 + 7 x 4
  const char *saved = s_E1TEXT;
  s_E1TEXT = "ABCDE";
  start(MODE_REGISTERED, registered, 1, 8);
  s_E1TEXT = saved;
  finalecount = 11;
  F_Drawer();
  EXPECT_EQ(at(10 + 28 + 3, 13), story_flats[0].colour) << "slow: not yet";
  acceleratestage = 1;
  F_Drawer();
  EXPECT_TRUE(midstage);
  EXPECT_NE(at(10 + 28 + 3, 13), story_flats[0].colour);
  // the second press ends the stage
  tic();
  tic(use());
  EXPECT_EQ(finalestage, 1);
}

TEST_F(FinaleTest, TextOutsideTheFontOrTheScreen)
{
  // 7-wide glyphs from x = 10: the 44th ends at 318, the 45th would pass
  // 320 and stops the whole text there
  const std::string long_line = std::string(45, 'A') + "\nA";
  struct {
    std::string text;
    int x, y;        // a point inside a character cell
    bool drawn;
  } cases[] = {
    {"A\xe9" "A", 10 + 3, 13, true},
    {"A\xe9" "A", 10 + 7 + 1, 13, false},      // a byte above 127 is a blank of 4
    {"A\xe9" "A", 10 + 7 + 4 + 3, 13, true},
    {"A\xff\x80~A", 10 + 7 + 8 + 7 + 3, 13, true},  // '~' has a glyph
    {long_line, 10 + 7 * 43 + 3, 13, true},
    {long_line, 10 + 3, 13 + 11, false},       // the next line never comes
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text + " at " + std::to_string(c.x));
    const char *saved = s_E1TEXT;
    s_E1TEXT = c.text.c_str();
    start(MODE_REGISTERED, registered, 1, 8);
    s_E1TEXT = saved;
    midstage = true;     // the whole text at once
    finalecount = 11;
    F_Drawer();
    EXPECT_EQ(at(c.x, c.y) != story_flats[0].colour, c.drawn);
    TearDown();
  }
}

TEST_F(FinaleTest, OldCommercialDemosGoOnAtAnyButtonAfterTic50)
{
  struct {
    int map;
    int press_at;      // finalecount of the press
    bool goes_on;
  } cases[] = {
    {6, 40, false},
    {6, 51, true},
    {30, 60, true},    // after the last level: the cast call
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.press_at);
    start(MODE_COMMERCIAL, commercial, 1, c.map);
    demo_version = 109;
    while (finalecount < c.press_at)
      tic();
    ticcmd_t fire = {};
    fire.buttons = BT_ATTACK;
    tic(fire);
    if (!c.goes_on)
      EXPECT_EQ(gameaction, ga_nothing);
    else if (c.map == 30)
      EXPECT_EQ(finalestage, 2);
    else
      EXPECT_EQ(gameaction, ga_worlddone);
    TearDown();
  }
}

TEST_F(FinaleTest, TheEndPicturesOfTheEpisodes)
{
  struct {
    IwadMode iwad;
    GameMode_t mode;
    int episode;
    const char *picture;
  } cases[] = {
    {MODE_REGISTERED, registered, 1, "HELP2"},
    {MODE_RETAIL, retail, 1, "CREDIT"},
    {MODE_REGISTERED, registered, 2, "VICTORY2"},
    {MODE_RETAIL, retail, 4, "ENDPIC"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.picture);
    Wad extra;
    extra.add(c.picture, make_picture(solid_picture(320, 200, 90)));
    start(c.iwad, c.mode, c.episode, 8, extra);
    finalestage = 1;
    F_Drawer();
    EXPECT_EQ(at(0, 0), 90);
    EXPECT_EQ(at(319, 199), 90);
    TearDown();
  }
}

// PFUB1 in one colour, PFUB2 in another, column 0 of each marked.
Wad scroll_pictures(int w1 = 320, int h1 = 200, int w2 = 320, int h2 = 200)
{
  Picture p1 = solid_picture(w1, h1, PFUB1_COLOUR), p2 = solid_picture(w2, h2, PFUB2_COLOUR);
  for (int y = 0; y < h1; y++)
    p1.pixels[y * w1] = PFUB1_COLOUR + 1;
  for (int y = 0; y < h2; y++)
    p2.pixels[y * w2] = PFUB2_COLOUR + 1;
  Wad w;
  w.add("PFUB1", make_picture(p1));
  w.add("PFUB2", make_picture(p2));
  return w;
}

TEST_F(FinaleTest, TheScrollPansFromOnePictureToTheOther)
{
  start(MODE_REGISTERED, registered, 3, 8, scroll_pictures());
  finalestage = 1;
  struct {
    int count;
    int boundary;   // screen columns left of it show PFUB2
  } cases[] = {
    {0, 0}, {230, 0}, {232, 1}, {233, 1}, {550, 160}, {869, 319}, {870, 320}, {1000, 320},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.count);
    finalecount = c.count;
    F_Drawer();
    // scrolled = 320 - (count - 230) / 2; column x shows PFUB2 column
    // x + scrolled while that is below 320, else PFUB1 column x + scrolled - 320
    int scrolled = 320 - c.boundary;
    for (int x : {0, c.boundary - 1, c.boundary, 319}) {
      if (x < 0 || x > 319)
        continue;
      int expect = x < c.boundary ? (x + scrolled == 0 ? PFUB2_COLOUR + 1 : PFUB2_COLOUR)
                                  : (x + scrolled - 320 == 0 ? PFUB1_COLOUR + 1 : PFUB1_COLOUR);
      EXPECT_EQ(at(x, 100), expect) << "x " << x;
    }
  }
}

TEST_F(FinaleTest, TheEndIsStampedWithOnePistolAStamp)
{
  start(MODE_REGISTERED, registered, 3, 8, Wad(), true);
  finalestage = 1;
  std::vector<int> pistols_at;
  for (finalecount = 1100; finalecount < 1300; finalecount++) {
    F_Drawer();
    for (int s : new_sounds())
      if (s == sfx_pistol)
        pistols_at.push_back(finalecount);
  }
  // stage n = (count - 1180) / 5 begins at 1180 + 5n
  EXPECT_EQ(pistols_at, (std::vector<int>{1185, 1190, 1195, 1200, 1205, 1210}));
}

TEST_F(FinaleTest, EndPicturesOfAnySizeStayInsideTheScreen)
{
  // narrower and taller than the screen, and a picture of one column
  struct {
    int w1, h1, w2, h2;
  } cases[] = {{100, 254, 40, 250}, {1, 1, 320, 250}, {640, 200, 320, 200}};
  for (const auto &c : cases) {
    start(MODE_REGISTERED, registered, 3, 8, scroll_pictures(c.w1, c.h1, c.w2, c.h2));
    finalestage = 1;
    for (int count : {0, 400, 870})
    {
      finalecount = count;
      memset(frame.data(), 0, frame.size());
      F_Drawer();
    }
    // at 870 the screen is PFUB2's: its columns as far as it reaches
    EXPECT_EQ(at(0, 199), c.h2 >= 200 ? PFUB2_COLOUR + 1 : 0);
    EXPECT_EQ(at(c.w2 < 320 ? c.w2 : 319, 0), c.w2 < 320 ? 0 : PFUB2_COLOUR);
    TearDown();
  }
}

// The cast call after map 30, reached by two presses.
struct CastTest : FinaleTest {
  void start_cast(bool sound = false)
  {
    start(MODE_COMMERCIAL, commercial, 1, 30, Wad(), sound);
    tic(use());
    tic();
    tic(use());
    ASSERT_EQ(finalestage, 2);
  }
  static boolean key()
  {
    event_t ev = {};
    ev.type = ev_keydown;
    ev.data1 = ' ';
    return F_Responder(&ev);
  }
};

TEST_F(CastTest, TheCastBeginsWithTheZombieAndAWipe)
{
  wipegamestate = GS_FINALE;
  start_cast();
  EXPECT_EQ(wipegamestate, GS_FORCEWIPE);
  EXPECT_EQ(castnum, 0);
  EXPECT_EQ(caststate, &states[mobjinfo[MT_POSSESSED].seestate]);
  EXPECT_FALSE(castdeath);
}

TEST_F(CastTest, EachKillBringsOnTheNextAndTheListLoops)
{
  start_cast();
  std::vector<int> order;
  for (int i = 0; i < 18; i++) {
    int was = castnum;
    EXPECT_TRUE(key());
    EXPECT_TRUE(castdeath);
    const state_t *dying = caststate;
    EXPECT_TRUE(key()) << "a key while it dies is swallowed";
    EXPECT_EQ(caststate, dying) << "and changes nothing";
    for (int t = 0; t < 1000 && castnum == was; t++)
      tic();
    order.push_back(castnum);
    EXPECT_FALSE(castdeath);
  }
  std::vector<int> expect;
  for (int i = 1; i <= 16; i++)
    expect.push_back(i);
  expect.push_back(0);   // after "OUR HERO", "ZOMBIEMAN" again
  expect.push_back(1);
  EXPECT_EQ(order, expect);
  // key-ups are not the cast call's
  event_t up = {};
  up.type = ev_keyup;
  EXPECT_FALSE(F_Responder(&up));
}

TEST_F(CastTest, EveryTwelveFramesAnAttackWithItsSound)
{
  start_cast(true);
  new_sounds();
  std::vector<int> pistols;
  bool attacked = false;
  for (int t = 0; t < 400; t++) {
    tic();
    attacked |= castattacking;
    for (int s : new_sounds())
      if (s == sfx_pistol)
        pistols.push_back(caststate == &states[S_POSS_ATK2]);
  }
  EXPECT_TRUE(attacked);
  ASSERT_FALSE(pistols.empty()) << "the zombie's shot has the pistol's sound";
  for (int on_atk2 : pistols)
    EXPECT_TRUE(on_atk2) << "as it enters its second attack state";
}

TEST_F(CastTest, PatchedNamesAreShown)
{
  const char *saved = s_CC_ZOMBIE;
  s_CC_ZOMBIE = "AB";
  start_cast();
  s_CC_ZOMBIE = saved;
  F_Drawer();
  // two 7-wide glyphs centred on 160: from 160 - 7 to 160 + 7
  int first = -1, last = -1;
  const byte back = at(0, 182);
  for (int x = 0; x < SCREENWIDTH; x++)
    if (at(x, 182) != back) {
      if (first < 0)
        first = x;
      last = x;
    }
  EXPECT_EQ(first, 153);
  EXPECT_EQ(last, 166);
}

TEST_F(CastTest, AFrameTheSpriteLacksIsRefused)
{
  start_cast();
  // a patch pointing the state at a frame 'Z' the zombie's sprite lacks
  EXPECT_EXIT(
      {
        caststate->frame = 26;
        F_Drawer();
      },
      testing::ExitedWithCode(255), "F_CastDrawer: invalid frame 26");
}

}  // namespace
