// ReTALV's weapon keys: from version 200 on, key 1 may give the chainsaw
// and key 3 the super shotgun by the preference rules, always (it has no
// setting to switch the choice off); below 200 each key gives its own.
#include <gtest/gtest.h>

#include <string.h>

#include "game_fixture.h"
#include <d_event.h>
#include <m_defaults.h>
#include <m_misc.h>

namespace {

// Turns a key press into the weapon number the game would switch to, and checks it against a
// table. SetUp puts the settings, keys and players in a known state; weapon_of then runs one key
// through the responder and the command builder, and the test sets the version and player 0's
// weapons before each call.
struct RetalvTiccmdTest : GameFixture {
  void SetUp() override
  {
    set_args({});
    // The entry with a null name ends the table; string settings keep their values.
    for (default_t *dp = defaults; dp->name; dp++)
      if (!dp->isstr && dp->location.i)
        *dp->location.i = dp->defaultvalue.i;
    memset(gamekeydown, 0, sizeof gamekeydown);
    memset(players, 0, sizeof players);
    gamestate = GS_LEVEL;
    gameaction = ga_nothing;
    ticdup = 1;
    gamemode = commercial;
  }
  static int weapon_of(int key)
  {
    event_t down = {ev_keydown, key, 0, 0}, up = {ev_keyup, key, 0, 0};
    G_Responder(&down);
    ticcmd_t cmd;
    // Built between the two events, while the key is still down; the release then keeps it out of
    // the next case.
    G_BuildTiccmd(&cmd);
    G_Responder(&up);
    // The fist is weapon 0, so only BT_CHANGE tells it from no change, which gives -1.
    return cmd.buttons & BT_CHANGE ? (cmd.buttons & BT_WEAPONMASK) >> BT_WEAPONSHIFT : -1;
  }
};

}  // namespace

TEST_F(RetalvTiccmdTest, PreferenceChoiceFromVersion200)
{
  EXPECT_EQ(M_LookupDefault("vorn_weapon_toggles"), nullptr) << "no setting turns it off";
  // Versions 199 and 200 straddle the limit: key 1 with an owned chainsaw and the pistol ready
  // wants the fist at 199, the chainsaw at 200.
  struct {
    int version;
    int key;
    bool own_chainsaw, own_ssg, berserk;
    weapontype_t ready;
    int want;
  } cases[] = {
    {203, '1', true,  false, false, wp_pistol,       wp_chainsaw},
    {200, '1', true,  false, false, wp_pistol,       wp_chainsaw},
    {199, '1', true,  false, false, wp_pistol,       wp_fist},
    {109, '1', true,  false, false, wp_pistol,       wp_fist},
    {203, '1', true,  false, false, wp_chainsaw,     wp_fist},         // the key goes back
    {203, '1', false, false, false, wp_pistol,       wp_fist},
    {203, '3', false, true,  false, wp_pistol,       wp_supershotgun},
    {200, '3', false, true,  false, wp_shotgun,      wp_supershotgun},
    {199, '3', false, true,  false, wp_pistol,       wp_shotgun},
    {203, '3', false, true,  false, wp_supershotgun, wp_shotgun},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.version) + " key " + (char)c.key);
    demo_version = c.version;
    players[0].weaponowned[wp_chainsaw] = c.own_chainsaw;
    players[0].weaponowned[wp_shotgun] = true;
    players[0].weaponowned[wp_supershotgun] = c.own_ssg;
    players[0].powers[pw_strength] = c.berserk;
    players[0].readyweapon = c.ready;
    EXPECT_EQ(weapon_of(c.key), c.want);
  }
}
