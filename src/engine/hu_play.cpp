// The heads-up display in play: its start for the console player, the
// messages and chat lines each tic brings, the keys for chat and the
// review list, and the frame's drawing of whatever is up.

#include <hu_stuff.h>
#include <d_player.h>
#include <vornstat.h>
#include <hu_lib.h>
#include <hu_state.h>
#include <m_menu.h>
#include <m_misc.h>
#include <r_draw.h>
#include <r_main.h>
#include <st_stuff.h>
#include <v_video.h>

// HU_Ticker raises the view flags as messages and chat arrive and drops them when the matching
// counter runs out, HU_Responder raises them again on Enter, and the widgets follow them through
// the pointers HU_Start hands over. A counter of 0 means that no timer is running, so a flag that
// is up with a zero counter stays up.
static boolean message_on;
static boolean message_review_on;
static boolean message_seen;
static boolean review_requested;
static boolean message_hold;          // the last message stays until its time runs out
boolean message_forced;
static int message_counter;
static int review_counter;
static int message_timeout, review_timeout, chat_timeout;   // in tics
boolean chat_on;

// ---------------------------------------------------------------------------
// Start

void HU_Start(void)
{
  if (headsupactive)
    HU_Stop();
  plr = &players[consoleplayer];
  message_on = message_forced = message_hold = false;
  chat_on = false;
  message_review_on = review_requested = false;
  message_counter = review_counter = 0;
  message_seen = false;

  // Milliseconds become tics here: at 35 tics a second a setting of 4000 gives 4000 * 35 / 1000 +
  // 1 = 141. The added 1 keeps a setting of 0 from producing a zero counter, which HU_Ticker would
  // never count down.
  review_timeout = hud_msg_timer * TICRATE / 1000 + 1;
  message_timeout = message_timer * TICRATE / 1000 + 1;
  chat_timeout = chat_msg_timer * TICRATE / 1000 + 1;

  // The widgets keep the addresses of these flags, so later changes to the flags show or hide them
  // without another call.
  HU_InitWidgets(&message_on, &message_review_on);
  const char *title = HU_LevelTitle();
  // A level outside the title tables gives null, which HU_SetLine can't walk, so an empty text
  // stands in.
  HU_SetLine(&w_title, title ? title : "");

  headsupactive = true;
}

// ---------------------------------------------------------------------------
// Ticker

void HU_Ticker(void)
{
  if (!plr)
    return;
  // The countdown acts only on the step from 1 to 0. The framed list may have covered the view
  // border, which is therefore filled again when the view is smaller than the screen.
  if (review_counter && !--review_counter) {
    message_review_on = false;
    review_requested = false;
    if (hud_list_bgon && scaledviewheight < SCREENHEIGHT)
      R_FillBackScreen();
  }
  // Clearing review_requested makes the next Enter bring the message back instead of switching
  // views.
  if (message_counter && !--message_counter)
    message_hold = message_on = review_requested = false;

  // While message_hold is set, an ordinary message waits in plr->message. A forced one passes even
  // then, and also when showMessages is off.
  if ((showMessages || message_forced) && plr->message && (!message_hold || message_forced)) {
    // Both widgets receive each message whichever view is current, so switching views with Enter
    // still finds it.
    HUlib_addMessageToSText(&w_message, nullptr, plr->message);
    HUlib_addMessageToMText(&w_rtext, nullptr, plr->message);
    plr->message = nullptr;
    if (message_list) {
      // With an untimed list and no force the counter is left alone, so the list stays up.
      if (hud_msg_timed || message_forced)
        review_counter = review_timeout;
      message_review_on = true;
    } else {
      message_on = true;
      message_counter = message_timeout;
    }
    message_seen = true;
    // The hold has to take its value before message_forced is cleared on the next line.
    message_hold = message_forced;
    message_forced = false;
  }

  // Chat comes after the player's message, so when both arrive in one tic chat_timeout replaces
  // the message's time.
  if (HU_ReceiveChat()) {
    message_seen = true;
    message_hold = true;
    message_on = true;
    message_counter = chat_timeout;
  }
}

// ---------------------------------------------------------------------------
// Responder

boolean HU_Responder(event_t *ev)
{
  if (!plr || !headsupactive)
    return false;
  // The modifier check must precede the keydown test, since chat also has to see the release of
  // shift and alt.
  if (HU_ChatModifier(ev) || ev->type != ev_keydown)
    return false;

  if (!chat_on) {
    if (ev->data1 == key_enter) {
      if (!message_seen)
        return true;
      // Enter first recalls the current view and, pressed again while that view is up, switches to
      // the other. An untimed list counts as recalled whenever it is on.
      const boolean up = message_list ? message_review_on && (review_requested || !hud_msg_timed)
                                      : message_on && review_requested;
      if (up) {
        message_list = !message_list;
        if (!message_list) {
          if (gametic > 0 && gamestate == GS_LEVEL)
            HU_Erase();
          message_review_on = false;
          if (hud_list_bgon && scaledviewheight < SCREENHEIGHT)
            setsizeneeded = true;
        }
      }
      // This tests message_list after a possible switch, so the same key press shows the view just
      // chosen.
      if (!message_list) {
        message_counter = message_timeout;
        message_on = true;
      } else {
        if (hud_msg_timed)
          review_counter = review_timeout;
        message_review_on = true;
      }
      review_requested = true;
      return true;
    }
    if (demoplayback || message_list)
      return false;
    if (netgame && ev->data1 == key_chat) {
      HU_StartChat(5);
      return true;
    }
    return netgame && HU_DestinationKey(ev->data1);
  }

  if (message_list)
    return false;
  return HU_ChatKey(ev->data1, 27);
}

// ---------------------------------------------------------------------------
// Drawer

void HU_Drawer(void)
{
  if (!headsupactive || !plr)
    return;
  if (automapactive) {
    HUlib_drawTextLine(&w_title, false);
    HU_DrawCoordinates();
  }

  if (hud_active > 0 && hud_displayed && scaledviewheight == SCREENHEIGHT && !automapactive) {
    // The move comes first, so a changed hud_distributed takes effect before any line is drawn
    // this frame.
    HU_MoveHud();
    HU_BuildAmmo();
    HUlib_drawTextLine(&w_ammo, false);
    HU_BuildPoints(&w_health, hud_healthstr, "HEL ", plr->health, health_red, health_yellow, health_green);
    HUlib_drawTextLine(&w_health, false);
    HU_BuildPoints(&w_armor, hud_armorstr, "ARM ", plr->armorpoints, armor_red, armor_yellow, armor_green);
    HUlib_drawTextLine(&w_armor, false);
    HU_BuildWeapons();
    HUlib_drawTextLine(&w_weapon, false);
    if (hud_active > 1) {
      if (deathmatch) {
        HU_BuildFrags();
        // Frags and keys share w_keys, so only one of the two is built, depending on deathmatch.
        HUlib_drawTextLine(&w_keys, false);
      } else {
        HU_BuildKeys();
        HUlib_drawTextLine(&w_keys, false);
        if (hud_graph_keys)
          HUlib_drawTextLine(&w_gkeys, false);
      }
      if (!hud_nosecrets) {
        HU_BuildStats();
        HUlib_drawTextLine(&w_monsec, false);
      }
    }
  }

  // The border is restored before the messages and the chat line are drawn, because doing it
  // afterwards would wipe the new text.
  if (scaledviewheight < SCREENHEIGHT)
    HU_Erase();

  if (message_list)
    HUlib_drawMText(&w_rtext);
  else
    HUlib_drawSText(&w_message);
  HUlib_drawIText(&w_chat);
}

