// Status bar: the palette of damage, pickups and the radiation suit, the
// face, the key boxes and what the bar draws where on the frame.
#include <gtest/gtest.h>

#include <math.h>
#include <string.h>

#include <vector>

#include <d_event.h>
#include <d_player.h>
#include <vornstat.h>
#include "level_load.h"
#include <m_cheat.h>
#include <m_swap.h>
#include <p_mobj.h>
#include <st_lib.h>
#include <st_stuff.h>
#include <tables.h>
#include <v_video.h>
#include "vornfix.h"
#include <w_wad.h>
#include <z_zone.h>

using namespace vornfix;

namespace {

// Colours of the pictures the tests put over the fixture's placeholders:
// each digit its own colour, so a pixel tells which digit lies there.
const int BAR = 3;          // the whole bar background
const int TALL0 = 100;      // large digit d: TALL0 + d, 14 x 16
const int SHORT0 = 120;     // small digit d: SHORT0 + d, 4 x 6
const int PERCENT = 130;
const int MINUS = 131;
const int ARMSBG = 132;
const int FACEBACK1 = 133;
const int GREY3 = 134;      // weapon slot 3 not owned

struct StatusBar : testing::Test {
  std::vector<byte> frame;
  byte *saved[NUMSCREENS];
  int saved_always_red, saved_pct_gray, saved_keys;

  void SetUp() override
  {
    memcpy(saved, screens, sizeof saved);
    saved_always_red = sts_always_red;
    saved_pct_gray = sts_pct_always_gray;
    saved_keys = sts_traditional_keys;

    levelload::reset_engine();
    Wad wad = minimal_iwad();
    wad.set("STBAR", make_picture(solid_picture(320, 32, BAR)));
    for (int d = 0; d < 10; d++) {
      wad.set("STTNUM" + std::to_string(d), make_picture(solid_picture(14, 16, TALL0 + d)));
      wad.set("STYSNUM" + std::to_string(d), make_picture(solid_picture(4, 6, SHORT0 + d)));
    }
    wad.set("STTPRCNT", make_picture(solid_picture(14, 16, PERCENT)));
    wad.set("STTMINUS", make_picture(solid_picture(6, 2, MINUS)));
    wad.set("STARMS", make_picture(solid_picture(40, 32, ARMSBG)));
    wad.set("STGNUM3", make_picture(solid_picture(4, 6, GREY3)));
    wad.set("STFB1", make_picture(solid_picture(24, 29, FACEBACK1)));
    Extra(wad);
    levelload::open_file(wad);
    V_ForgetCheckedPatches();

    hires = 0;
    V_Init();
    ASSERT_EQ(V_ScreenWidth(), SCREENWIDTH);
    V_InitColorTranslation();
    frame.assign(SCREENWIDTH * SCREENHEIGHT, 0);
    screens[0] = frame.data();
    screens[4] = nullptr;
    ST_Init();

    beta_emulation = false;
    automapactive = false;
    displayplayer = consoleplayer = 0;
    playeringame[0] = true;
    player_t *p = &players[0];
    p->health = 100;
    p->readyweapon = wp_pistol;
    p->weaponowned[wp_fist] = p->weaponowned[wp_pistol] = true;
    p->ammo[am_clip] = 50;
    for (int i = 0; i < NUMAMMO; i++)
      p->maxammo[i] = 200;
    sts_always_red = 1;
    sts_pct_always_gray = 0;
    sts_traditional_keys = 1;
  }

  void TearDown() override
  {
    // The pictures go with this test's heap: the bar must not draw them later.
    ST_unloadData();
    memcpy(screens, saved, sizeof saved);
    sts_always_red = saved_always_red;
    sts_pct_always_gray = saved_pct_gray;
    sts_traditional_keys = saved_keys;
  }

  // Lumps a test puts over the fixture's.
  virtual void Extra(Wad &wad) {}

  int pixel(int x, int y) const { return frame[y * SCREENWIDTH + x]; }

  void tics(int n)
  {
    for (int i = 0; i < n; i++)
      ST_Ticker();
  }
};

TEST_F(StatusBar, PaletteFollowsDamageBerserkPickupsAndTheSuit)
{
  struct Case {
    int damage, bonus, strength, ironfeet;
    bool beta;
    int palette;
  } cases[] = {
    {0, 0, 0, 0, false, 0},
    {1, 0, 0, 0, false, 2},       // the first red palette holds for counts of 1 to 8
    {8, 0, 0, 0, false, 2},
    {9, 0, 0, 0, false, 3},
    {100, 0, 0, 0, false, 8},     // the reddest
    {0, 1, 0, 0, false, 10},
    {0, 6, 0, 0, false, 10},
    {0, 100, 0, 0, false, 12},    // the brightest gold
    {20, 100, 0, 0, false, 4},    // damage wins over a pickup
    {0, 0, 1, 0, false, 3},       // berserk just taken: 12 counts of red
    {0, 0, 767, 0, false, 2},     // nearly faded
    {0, 0, 768, 0, false, 0},     // faded out
    {50, 0, 1, 0, false, 8},      // the larger of damage and berserk
    {0, 0, 1, 0, true, 0},        // old-style emulation: berserk gives no red
    {0, 0, 0, 129, false, 13},
    {0, 0, 0, 128, false, 0},     // blinking off in the last stretch
    {0, 0, 0, 120, false, 13},    // and on
    {0, 0, 0, 500, true, 0},      // old-style emulation: no suit tint
    {0, 1, 0, 500, false, 10},    // a pickup wins over the suit
  };
  for (const Case &c : cases) {
    player_t *p = &players[0];
    p->damagecount = c.damage;
    p->bonuscount = c.bonus;
    p->powers[pw_strength] = c.strength;
    p->powers[pw_ironfeet] = c.ironfeet;
    beta_emulation = c.beta;
    ST_Start();
    // Full-screen view, automap closed: nothing is drawn, the palette still changes.
    ST_Drawer(true, true);
    EXPECT_EQ(st_palette, c.palette) << "damage " << c.damage << " bonus " << c.bonus
                                      << " berserk " << c.strength << " suit " << c.ironfeet
                                      << " beta " << c.beta;
  }
  // Not even the percent signs, which are drawn on every frame the bar shows.
  for (int x : {0, 90, 221})
    EXPECT_EQ(pixel(x, 171), 0) << "a full-screen view draws no bar, x " << x;
}

TEST_F(StatusBar, FaceOfThePlayerState)
{
  mobj_t body{}, enemy{};
  body.angle = 0;  // facing east
  enemy.x = enemy.y = 0;

  struct Case {
    const char *what;
    int health, damage, bonus, cheats, invuln;
    bool newweapon, attacker;
    int enemyangle;     // degrees, where the attacker stands seen from the player
    int face;       // -1: one of the straight faces of the pain level
    int pain;
  } cases[] = {
    {"dead", 0, 0, 0, 0, 0, false, false, 0, ST_DEADFACE},
    {"dead beats god mode", 0, 0, 0, CF_GODMODE, 0, false, false, 0, ST_DEADFACE},
    {"god mode", 100, 0, 0, CF_GODMODE, 0, false, false, 0, ST_GODFACE},
    {"invulnerable", 100, 0, 0, 0, 30, false, false, 0, ST_GODFACE},
    {"new weapon grins", 100, 0, 6, 0, 0, true, false, 0, ST_EVILGRINOFFSET},
    {"grin beats god mode", 100, 0, 6, CF_GODMODE, 0, true, false, 0, ST_EVILGRINOFFSET},
    {"old weapon does not", 100, 0, 6, 0, 0, false, false, 0, -1},
    {"hurt from ahead", 100, 10, 0, 0, 0, false, true, 10, ST_RAMPAGEOFFSET},
    {"hurt from the left", 100, 10, 0, 0, 0, false, true, 90, ST_TURNOFFSET + 1},
    {"hurt from the right", 100, 10, 0, 0, 0, false, true, 270, ST_TURNOFFSET},
    {"hurt from the floor", 100, 10, 0, 0, 0, false, false, 0, ST_RAMPAGEOFFSET},
    {"hurt at half health", 50, 10, 0, 0, 0, false, false, 0, 16 + ST_RAMPAGEOFFSET},
    {"hurt beats god mode", 100, 10, 0, CF_GODMODE, 0, false, false, 0, ST_RAMPAGEOFFSET},
    {"health below 0 is the worst pain level", -50, 0, 0, 0, 0, false, false, 0, -1, 32},
    {"health 80 is no pain", 80, 0, 0, 0, 0, false, false, 0, -1, 0},
    {"health 79 is the first pain level", 79, 0, 0, 0, 0, false, false, 0, -1, 8},
    {"health 19", 19, 0, 0, 0, 0, false, false, 0, -1, 32},
    {"health over 100", 200, 0, 0, 0, 0, false, false, 0, -1, 0},
  };
  for (const Case &c : cases) {
    player_t *p = &players[0];
    p->health = c.health;
    p->damagecount = p->bonuscount = 0;
    p->weaponowned[wp_shotgun] = false;
    // A first tic to learn the health: right after the start any health
    // counts as a rise.
    ST_Start();
    ST_Ticker();
    p->damagecount = c.damage;
    p->bonuscount = c.bonus;
    p->cheats = c.cheats;
    p->powers[pw_invulnerability] = c.invuln;
    p->mo = &body;
    double rad = c.enemyangle * 3.14159265358979 / 180;
    enemy.x = (fixed_t)(256 * FRACUNIT * cos(rad));
    enemy.y = (fixed_t)(256 * FRACUNIT * sin(rad));
    p->attacker = c.attacker ? &enemy : nullptr;
    if (c.newweapon)
      p->weaponowned[wp_shotgun] = true;
    ST_Ticker();
    if (c.face >= 0) {
      EXPECT_EQ(st_faceindex, c.face) << c.what;
    } else {
      EXPECT_GE(st_faceindex, c.pain) << c.what;
      EXPECT_LT(st_faceindex, c.pain + ST_NUMSTRAIGHTFACES) << c.what;
    }
  }
  players[0].mo = nullptr;
  players[0].attacker = nullptr;
}

TEST_F(StatusBar, FaceGrinsForSeventyTicsAndRampagesWhileFireIsHeld)
{
  player_t *p = &players[0];
  ST_Start();
  p->bonuscount = 6;
  p->weaponowned[wp_shotgun] = true;
  tics(1);
  p->bonuscount = 0;
  tics(69);
  EXPECT_EQ(st_faceindex, ST_EVILGRINOFFSET) << "the grin lasts 70 tics";
  tics(1);
  EXPECT_LT(st_faceindex, ST_NUMSTRAIGHTFACES);

  ST_Start();
  p->attackdown = true;
  tics(70);
  EXPECT_LT(st_faceindex, ST_NUMSTRAIGHTFACES) << "not yet after 70 tics of fire";
  tics(1);
  EXPECT_EQ(st_faceindex, ST_RAMPAGEOFFSET);
  tics(40);
  EXPECT_EQ(st_faceindex, ST_RAMPAGEOFFSET) << "stays while fire is held";
  p->attackdown = false;
  tics(1);
  EXPECT_LT(st_faceindex, ST_NUMSTRAIGHTFACES);

  // Health rising by more than 20 while hurt: the ouch face, of the new pain level.
  ST_Start();
  p->health = 30;
  tics(1);
  p->health = 60;
  p->damagecount = 5;
  tics(1);
  EXPECT_EQ(st_faceindex, 8 + ST_OUCHOFFSET);
  p->damagecount = 0;
}

TEST_F(StatusBar, KeyBoxes)
{
  struct Case {
    bool card, skull;
    int traditional;
    int box;
  } cases[] = {
    {false, false, 0, -1},
    {true, false, 0, 0},
    {false, true, 0, 3},
    {true, true, 0, 6},   // both: the combined icon
    {true, true, 1, 3},   // both, the skull hiding the card
  };
  for (int colour = 0; colour < 3; colour++) {
    for (const Case &c : cases) {
      player_t *p = &players[0];
      memset(p->cards, 0, sizeof p->cards);
      p->cards[colour] = c.card;
      p->cards[colour + 3] = c.skull;
      sts_traditional_keys = c.traditional;
      ST_Start();
      ST_Ticker();
      EXPECT_EQ(keyboxes[colour], c.box == -1 ? -1 : c.box + colour)
          << "colour " << colour << " card " << c.card << " skull " << c.skull;
      for (int other = 0; other < 3; other++)
        if (other != colour) {
          EXPECT_EQ(keyboxes[other], -1);
        }
    }
  }
}

TEST_F(StatusBar, NumbersSitAtTheirPlaces)
{
  player_t *p = &players[0];
  p->health = 57;
  p->ammo[am_clip] = 50;
  p->ammo[am_cell] = 7;
  ST_Start();
  ST_Ticker();
  ST_Drawer(false, true);

  struct Spot {
    const char *what;
    int x, y, colour;
  } spots[] = {
    {"bar background", 0, 168, BAR},
    {"bar background, bottom right", 319, 199, BAR},
    {"ready ammo, units", 30, 171, TALL0 + 0},
    {"ready ammo, tens", 16, 171, TALL0 + 5},
    {"ready ammo, no hundreds", 2, 171, BAR},
    {"health, units", 76, 171, TALL0 + 7},
    {"health, tens", 62, 186, TALL0 + 5},
    {"health, no hundreds", 48, 171, BAR},
    {"health percent sign", 90, 171, PERCENT},
    {"armour zero", 207, 171, TALL0 + 0},
    {"armour percent sign", 221, 171, PERCENT},
    {"arms box", 104, 168, ARMSBG},
    {"pistol slot owned: yellow 2", 111, 172, SHORT0 + 2},
    {"bullets, units", 284, 173, SHORT0 + 0},
    {"bullets, tens", 280, 173, SHORT0 + 5},
    {"bullets maximum, hundreds", 302, 173, SHORT0 + 2},
    {"cells in the bottom row", 284, 191, SHORT0 + 7},
    {"rockets above them", 284, 185, SHORT0 + 0},
    {"no key", 239, 171, BAR},
    {"shotgun slot not owned: grey 3", 123, 172, GREY3},
  };
  for (const Spot &s : spots)
    EXPECT_EQ(pixel(s.x, s.y), s.colour) << s.what;

  // A frame later with fewer digits: the old ones are erased. A slot owned
  // by any value other than 0 (a savegame's) shows its yellow digit.
  p->weaponowned[wp_shotgun] = 5;
  p->health = 7;
  p->readyweapon = wp_fist;
  ST_Ticker();
  ST_Drawer(false, false);
  EXPECT_EQ(pixel(76, 171), TALL0 + 7);
  EXPECT_EQ(pixel(62, 171), BAR);
  EXPECT_EQ(pixel(123, 172), SHORT0 + 3);
  p->weaponowned[wp_shotgun] = false;
  for (int x : {2, 16, 30})
    EXPECT_EQ(pixel(x, 171), BAR) << "the fist leaves the ready ammo blank";
}

TEST_F(StatusBar, DeathmatchShowsFragsInsteadOfTheArms)
{
  deathmatch = 1;
  player_t *p = &players[0];
  p->frags[0] = 3;   // three suicides
  p->frags[1] = 0;
  ST_Start();
  ST_Ticker();
  ST_Drawer(false, true);
  EXPECT_EQ(pixel(105, 169), BAR) << "arms box hidden";
  EXPECT_EQ(pixel(124, 171), TALL0 + 3);
  EXPECT_EQ(pixel(116, 171), MINUS);

  p->frags[1] = 250;   // too many digits: the last two show
  ST_Ticker();
  ST_Drawer(false, false);
  EXPECT_EQ(pixel(124, 171), TALL0 + 7);
  EXPECT_EQ(pixel(110, 171), TALL0 + 4);
  EXPECT_EQ(pixel(116, 171), TALL0 + 4) << "no minus left behind";
  memset(p->frags, 0, sizeof p->frags);

  // In a network game the display player's backing goes behind the face,
  // and the frags shown are that player's.
  netgame = true;
  playeringame[1] = true;
  displayplayer = 1;
  players[1] = players[0];
  players[1].frags[0] = 2;
  players[1].frags[1] = 1;
  players[1].frags[2] = 3;
  ST_Start();
  ST_Ticker();
  ST_Drawer(false, true);
  EXPECT_EQ(screens[4][0 * SCREENWIDTH + 143], FACEBACK1);
  EXPECT_EQ(pixel(124, 171), TALL0 + 4);
  EXPECT_EQ(pixel(110, 171), BAR);
  displayplayer = 0;
  playeringame[1] = false;
  memset(&players[1], 0, sizeof players[1]);
}

// A face picture whose offsets lift it above the bar cannot be erased
// from the bar's background: that ends the program with a clear message.
struct StatusBarRaisedFace : StatusBar {
  void Extra(Wad &wad) override
  {
    for (int k = 0; k < 3; k++)
      wad.set("STFST0" + std::to_string(k), make_picture(solid_picture(24, 29, 40, 0, 10)));
  }
};

TEST_F(StatusBarRaisedFace, IsFatalWhenErased)
{
  EXPECT_EXIT(
      {
        ST_Start();
        ST_Ticker();
        ST_Drawer(false, true);    // drawn, clipped away by the drawing layer
        players[0].damagecount = 5;
        ST_Ticker();
        ST_Drawer(false, false);     // the pain face erases the old one's box
        exit(0);
      },
      testing::ExitedWithCode(255), "updateMultIcon: y - ST_Y < 0");
}

TEST_F(StatusBar, NumberColoursFollowTheLimits)
{
  sts_always_red = 0;
  struct Case {
    int health, ammo;
    const byte *const *health_colour, *const *ammo_colour;
  } cases[] = {
    {24, 49, &cr_red, &cr_red},         // below the red limits
    {25, 50, &cr_gold, &cr_gold},       // 100 x 50 is not below 25 x 200
    {50, 100, &cr_green, &cr_green},
    {100, 200, &cr_green, &cr_green},
    {101, 200, &cr_blue_status, &cr_green},
  };
  for (const Case &c : cases) {
    player_t *p = &players[0];
    p->health = c.health;
    p->ammo[am_clip] = c.ammo;
    ST_Start();
    ST_Ticker();
    ST_Drawer(false, true);
    // Red is the digits' own colour: drawn untranslated.
    int hunits = TALL0 + c.health % 10, aunits = TALL0 + c.ammo % 10;
    int hwant = *c.health_colour == cr_red ? hunits : (*c.health_colour)[hunits];
    int awant = *c.ammo_colour == cr_red ? aunits : (*c.ammo_colour)[aunits];
    EXPECT_EQ(pixel(76, 171), hwant) << "health " << c.health;
    EXPECT_EQ(pixel(30, 171), awant) << "ammo " << c.ammo;
    EXPECT_EQ(pixel(90, 171), *c.health_colour == cr_red ? PERCENT
                                                         : (*c.health_colour)[PERCENT]);
  }
  sts_pct_always_gray = 1;
  ST_Drawer(false, true);
  EXPECT_EQ(pixel(90, 171), cr_gray[PERCENT]);
  sts_always_red = 1;
  ST_Drawer(false, true);
  EXPECT_EQ(pixel(90, 171), PERCENT);
  EXPECT_EQ(pixel(76, 171), TALL0 + 1);
}

TEST_F(StatusBar, AutomapOpeningRedrawsTheWholeBar)
{
  ST_Start();
  ST_Ticker();
  ST_Drawer(false, true);
  frame[168 * SCREENWIDTH + 0] = 0;
  ST_Drawer(false, false);
  EXPECT_EQ(pixel(0, 168), 0) << "a differential frame leaves the background alone";

  event_t closed{ev_keyup, 0x616D7800, 0, 0};
  EXPECT_FALSE(ST_Responder(&closed));
  ST_Drawer(false, false);
  EXPECT_EQ(pixel(0, 168), 0);

  event_t opened{ev_keyup, 0x616D6500, 0, 0};
  EXPECT_FALSE(ST_Responder(&opened));
  ST_Drawer(false, false);
  EXPECT_EQ(pixel(0, 168), BAR);

  // With the automap open the bar is drawn even over a full-screen view.
  frame[168 * SCREENWIDTH + 0] = 0;
  automapactive = true;
  ST_Drawer(true, true);
  EXPECT_EQ(pixel(0, 168), BAR);
  automapactive = false;
}

// A palette lump too short for the tint asked for ends the program instead
// of handing the video layer bytes past its end.
struct StatusBarShortPalette : StatusBar {
  void Extra(Wad &wad) override { wad.set("PLAYPAL", Bytes(3 * 768, 0)); }
};

TEST_F(StatusBarShortPalette, IsFatalForATintItLacks)
{
  ST_Start();
  players[0].bonuscount = 1;   // palette 10
  EXPECT_EXIT(ST_Drawer(false, true), testing::ExitedWithCode(255),
              "PLAYPAL holds no palette 10");
  players[0].bonuscount = 0;
  players[0].damagecount = 1;  // palette 2 is there
  ST_Drawer(false, true);
  EXPECT_EQ(st_palette, 2);
  players[0].damagecount = 0;
}

}  // namespace

TEST_F(StatusBar, TheGodCodeTypedOnTheBarShowsTheGodFace)
{
  player_t *p = &players[0];
  p->cheats = 0;
  netgame = demoplayback = demorecording = false;
  M_ResetCheats();
  ST_Start();
  ST_Ticker();
  ASSERT_NE(st_faceindex, ST_GODFACE);
  boolean used = false;
  for (const char *c = "mefto"; *c; c++) {
    event_t ev = {};
    ev.type = ev_keydown;
    ev.data1 = *c;
    used = ST_Responder(&ev);
  }
  EXPECT_TRUE(used) << "the last letter of a code is taken";
  EXPECT_TRUE(p->cheats & CF_GODMODE);
  ST_Ticker();
  EXPECT_EQ(st_faceindex, ST_GODFACE);
  p->cheats = 0;
  M_ResetCheats();
}
