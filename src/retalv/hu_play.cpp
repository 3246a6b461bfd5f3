// ReTALV's heads-up display in play: every message and chat line shows
// for a fixed 140 tics; Enter toggles the review list (when it has more
// than one line) or shows the last message again; a reduced view carries
// the level title and the coloured "STS:" line unless the permanent stats
// are off, and only then does the full screen show the full-screen HUD,
// rebuilt on even tics.
#include <stdio.h>

#include <hu_stuff.h>
#include <d_player.h>
#include <vornstat.h>
#include <hu_lib.h>
#include <hu_state.h>
#include <m_defaults.h>
#include <m_menu.h>
#include <m_misc.h>
#include <r_main.h>
#include <st_stuff.h>
#include <v_video.h>

#define HU_MSGTIMEOUT (4 * TICRATE)   // every message and chat line, in tics

static boolean message_on;
static boolean message_review_on;     // off at start; HU_Start leaves it as it is
static boolean message_hold;          // the last message stays until its time runs out
boolean message_forced;
static int message_counter;
boolean chat_on;

// ---------------------------------------------------------------------------
// Start

// The level title: empty outside a level, below map 1 or past the name
// tables, and only up to the name's first newline.
static void set_title(void)
{
  const char *title = gamestate == GS_LEVEL && gamemap >= 1 ? HU_LevelTitle() : nullptr;
  HUlib_clearTextLine(&w_title);
  if (title)
    for (const char *p = title; *p && *p != '\n'; p++)
      HUlib_addCharToTextLine(&w_title, *p);
}

void HU_Start(void)
{
  if (headsupactive)
    HU_Stop();
  plr = &players[displayplayer];
  message_on = message_forced = message_hold = false;
  chat_on = false;
  message_counter = 0;

  HU_InitWidgets(&message_on, &message_review_on);
  set_title();

  headsupactive = true;
}

// ---------------------------------------------------------------------------
// Ticker

void HU_Ticker(void)
{
  if (!plr)
    return;
  if (message_counter && !--message_counter)
    message_on = message_hold = false;

  if ((showMessages || message_forced) && plr->message && (!message_hold || message_forced)) {
    HUlib_addMessageToSText(&w_message, nullptr, plr->message);
    HUlib_addMessageToMText(&w_rtext, nullptr, plr->message);
    plr->message = nullptr;
    message_on = true;
    message_counter = HU_MSGTIMEOUT;
    message_hold = message_forced;
    message_forced = false;
  }

  if (HU_ReceiveChat()) {
    message_hold = true;
    message_on = true;
    message_counter = HU_MSGTIMEOUT;
  }
}

// ---------------------------------------------------------------------------
// Responder

// Enter outside chat: the review list goes on or off when it has more than
// one line; with it off, the last message shows again.
static void review_key(void)
{
  if (hud_msg_lines > 1) {
    if (message_review_on) {
      // the review's own lines as well: the erase of the HUD takes the
      // single message line only
      HUlib_eraseMText(&w_rtext);
      HU_Erase();
    }
    message_review_on = !message_review_on;
  }
  if (!message_review_on) {
    message_on = true;
    message_counter = HU_MSGTIMEOUT;
  }
}

static boolean start_keys(int key)
{
  if (key == key_enter) {
    review_key();
    return true;
  }
  if (!netgame || message_review_on)
    return false;
  if (key == key_chat) {
    HU_StartChat(5);
    return true;
  }
  return HU_DestinationKey(key);
}

boolean HU_Responder(event_t *ev)
{
  if (!plr || !headsupactive)
    return false;
  if (HU_ChatModifier(ev) || ev->type != ev_keydown)
    return false;
  if (!chat_on)
    return start_keys(ev->data1);
  return !message_review_on && HU_ChatKey(ev->data1, key_escape);
}

// ---------------------------------------------------------------------------
// Drawer

// The reduced view's stats line, with a colon after each label.
static void build_reduced_stats(void)
{
  snprintf(hud_monsecstr, sizeof hud_monsecstr,
           "STS: \x1b" "6K: \x1b" "3%d/%d \x1b" "7I: \x1b" "3%d/%d \x1b" "5S: \x1b" "3%d/%d",
           plr->killcount, totalkills, plr->itemcount, totalitems, plr->secretcount, totalsecret);
  HU_SetLine(&w_monsec, hud_monsecstr);
}

// The full-screen HUD: its lines are drawn every frame but built only on
// even tics.
static void draw_full_screen(void)
{
  const boolean build = gametic % 2 == 0;
  const boolean more = hud_active > 1;
  const boolean stats = more && !hud_nosecrets && !talv_hud_stats_always_on;
  HU_MoveHud();
  if (build) {
    HU_BuildAmmo();
    HU_BuildPoints(&w_health, hud_healthstr, "HEL ", plr->health, health_red, health_yellow, health_green);
    HU_BuildPoints(&w_armor, hud_armorstr, "ARM ", plr->armorpoints, armor_red, armor_yellow, armor_green);
    HU_BuildWeapons();
    if (more) {
      if (deathmatch)
        HU_BuildFrags();
      else
        HU_BuildKeys();
    }
    if (stats)
      HU_BuildStats();
  }
  HUlib_drawTextLine(&w_ammo, false);
  HUlib_drawTextLine(&w_health, false);
  HUlib_drawTextLine(&w_armor, false);
  HUlib_drawTextLine(&w_weapon, false);
  if (more) {
    HUlib_drawTextLine(&w_keys, false);
    if (!deathmatch && hud_graph_keys)
      HUlib_drawTextLine(&w_gkeys, false);
  }
  if (stats)
    HUlib_drawTextLine(&w_monsec, false);
}

void HU_Drawer(void)
{
  if (!headsupactive || !plr)
    return;

  if (!hud_nosecrets && talv_hud_stats_always_on == 1 && scaledviewheight != SCREENHEIGHT) {
    HUlib_drawTextLine(&w_title, false);
    build_reduced_stats();
    if (hud_active > 1)
      HUlib_drawTextLine(&w_monsec, false);
  }

  if (automapactive) {
    HUlib_drawTextLine(&w_title, false);
    HU_DrawCoordinates();
  }

  if (hud_active > 0 && hud_displayed && scaledviewheight == SCREENHEIGHT && !automapactive
      && !talv_hud_stats_always_on)
    draw_full_screen();

  HU_Erase();
  if (hud_msg_lines <= 1)
    message_review_on = false;
  if (!message_review_on)
    HUlib_drawSText(&w_message);
  else if (hud_msg_lines > 1)
    HUlib_drawMText(&w_rtext);
  HUlib_drawIText(&w_chat);
}
