// The heads-up display in play: its start for the console player, the
// messages and chat lines each tic brings, the keys for chat and the
// review list, and the frame's drawing of whatever is up.
#include <stdio.h>
#include <string.h>

#include <hu_stuff.h>
#include <d_deh.h>
#include <d_player.h>
#include <vornstat.h>
#include <hu_lib.h>
#include <hu_state.h>
#include <m_menu.h>
#include <m_misc.h>
#include <p_mobj.h>
#include <r_draw.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <st_stuff.h>
#include <v_video.h>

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
static int chat_dest[MAXPLAYERS];
static boolean always_off = false;
static char lastmessage[HU_MAXLINELENGTH + 1];
static int num_nobrainers;
static boolean shiftdown, altdown;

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

  review_timeout = hud_msg_timer * TICRATE / 1000 + 1;
  message_timeout = message_timer * TICRATE / 1000 + 1;
  chat_timeout = chat_msg_timer * TICRATE / 1000 + 1;

  HUlib_initSText(&w_message, 0, 0, 1, hu_font, HU_FONTSTART, HU_ColorRange(hudcolor_mesg), &message_on);
  HUlib_initTextLine(&w_title, 0, 167 - HU_GlyphHeight(hu_font, HU_FONTSTART), hu_font,
                     HU_FONTSTART, HU_ColorRange(hudcolor_titl));

  HUlib_initTextLine(&w_health, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GREEN]);
  HUlib_initTextLine(&w_armor, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GREEN]);
  HUlib_initTextLine(&w_ammo, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GOLD]);
  HUlib_initTextLine(&w_weapon, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GRAY]);
  HUlib_initTextLine(&w_keys, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GRAY]);
  HUlib_initTextLine(&w_gkeys, 0, 0, hu_fontk, HU_FONTSTART, colrngs[CR_RED]);
  HUlib_initTextLine(&w_monsec, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GRAY]);
  HU_PlaceHudLines();

  if (hud_msg_lines > HU_MAXMESSAGES)
    hud_msg_lines = HU_MAXMESSAGES;
  HUlib_initMText(&w_rtext, 0, 0, SCREENWIDTH, hud_msg_lines * HU_REFRESHSPACING + 16, hu_font,
                  HU_FONTSTART, HU_ColorRange(hudcolor_list), hu_msgbg, &message_review_on);

  const char *title = HU_LevelTitle();
  HU_SetLine(&w_title, title ? title : "");

  const int cx = SCREENWIDTH - 13 * HU_GlyphWidth(hu_font2, 'A');
  const int ch = HU_GlyphHeight(hu_font, 'A');
  HUlib_initTextLine(&w_coordx, cx, 1, hu_font, HU_FONTSTART, HU_ColorRange(hudcolor_xyco));
  HUlib_initTextLine(&w_coordy, cx, ch + 2, hu_font, HU_FONTSTART, HU_ColorRange(hudcolor_xyco));
  HUlib_initTextLine(&w_coordz, cx, 2 * ch + 3, hu_font, HU_FONTSTART, HU_ColorRange(hudcolor_xyco));
  snprintf(hud_coordstrx, sizeof hud_coordstrx, "X: %-5d", 0);
  HU_SetLine(&w_coordx, hud_coordstrx);
  snprintf(hud_coordstry, sizeof hud_coordstry, "Y: %-5d", 0);
  HU_SetLine(&w_coordy, hud_coordstry);
  snprintf(hud_coordstrz, sizeof hud_coordstrz, "Z: %-5d", 0);
  HU_SetLine(&w_coordz, hud_coordstrz);

  HU_SetLine(&w_ammo, "AMM ");
  HU_SetLine(&w_health, "HEL ");
  HU_SetLine(&w_armor, "ARM ");
  HU_SetLine(&w_weapon, "WEA ");
  HU_SetLine(&w_keys, deathmatch ? "FRG " : "KEY ");
  HU_SetLine(&w_gkeys, " ");
  HU_SetLine(&w_monsec, "STS ");

  HUlib_initIText(&w_chat, 0, HU_GlyphHeight(hu_font, HU_FONTSTART) + 1, hu_font, HU_FONTSTART,
                  HU_ColorRange(hudcolor_chat), &chat_on);
  for (int i = 0; i < MAXPLAYERS; i++)
    HUlib_initIText(&w_inputbuffer[i], 0, 0, nullptr, 0, HU_ColorRange(hudcolor_chat), &always_off);

  headsupactive = true;
}

// ---------------------------------------------------------------------------
// Ticker

void HU_Ticker(void)
{
  if (!plr)
    return;
  if (review_counter && !--review_counter) {
    message_review_on = false;
    review_requested = false;
    if (hud_list_bgon && scaledviewheight < SCREENHEIGHT)
      R_FillBackScreen();
  }
  if (message_counter && !--message_counter)
    message_hold = message_on = review_requested = false;

  if ((showMessages || message_forced) && plr->message && (!message_hold || message_forced)) {
    HUlib_addMessageToSText(&w_message, nullptr, plr->message);
    HUlib_addMessageToMText(&w_rtext, nullptr, plr->message);
    plr->message = nullptr;
    if (message_list) {
      if (hud_msg_timed || message_forced)
        review_counter = review_timeout;
      message_review_on = true;
    } else {
      message_on = true;
      message_counter = message_timeout;
    }
    message_seen = true;
    message_hold = message_forced;
    message_forced = false;
  }

  if (!netgame)
    return;
  for (int i = 0; i < MAXPLAYERS; i++) {
    if (!playeringame[i] || i == consoleplayer)
      continue;
    unsigned char c = players[i].cmd.chatchar;
    if (!c)
      continue;
    if (c > 5) {
      if (c >= 'a' && c <= 'z')
        c = HU_Shifted(c);
      if (HUlib_keyInIText(&w_inputbuffer[i], c) && c == '\r') {
        if (w_inputbuffer[i].l.len &&
            (chat_dest[i] == consoleplayer + 1 || chat_dest[i] == 5)) {
          HUlib_addMessageToSText(&w_message, HU_PlayerName(i), w_inputbuffer[i].l.l);
          message_seen = true;
          message_hold = true;
          message_on = true;
          message_counter = chat_timeout;
          S_StartSound(nullptr, gamemode == commercial ? sfx_radio : sfx_tink);
        }
        HUlib_resetIText(&w_inputbuffer[i]);
      }
    } else {
      chat_dest[i] = c;
    }
    players[i].cmd.chatchar = 0;
  }
}

// ---------------------------------------------------------------------------
// Responder

// Keeps at most HU_MAXLINELENGTH characters of a sent text in lastmessage.
static void copy_message(const char *s)
{
  size_t n = strnlen(s, HU_MAXLINELENGTH);
  memcpy(lastmessage, s, n);
  lastmessage[n] = 0;
}

// Ends chat entry; a non-empty line becomes the player's message.
static void send_chat_line(void)
{
  chat_on = false;
  if (w_chat.l.len) {
    copy_message(w_chat.l.l);
    plr->message = lastmessage;
  }
}

static void start_chat(int dest)
{
  chat_on = true;
  HUlib_resetIText(&w_chat);
  HU_queueChatChar((char)dest);
}

boolean HU_Responder(event_t *ev)
{
  if (!plr || !headsupactive)
    return false;
  int numplayers = 0;
  for (int i = 0; i < MAXPLAYERS; i++)
    numplayers += playeringame[i] != 0;

  if (ev->data1 == key_speed) {
    shiftdown = ev->type == ev_keydown;
    return false;
  }
  if (ev->data1 == key_strafe) {
    altdown = ev->type == ev_keydown;
    return false;
  }
  if (ev->type != ev_keydown)
    return false;

  if (!chat_on) {
    if (ev->data1 == key_enter) {
      if (!message_seen)
        return true;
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
      start_chat(5);
      return true;
    }
    if (netgame && numplayers > 2) {
      for (int i = 0; i < MAXPLAYERS; i++) {
        if (ev->data1 != destination_keys[i])
          continue;
        if (i == consoleplayer) {
          num_nobrainers++;
          plr->message = num_nobrainers < 3    ? s_HUSTR_TALKTOSELF1
                         : num_nobrainers < 6  ? s_HUSTR_TALKTOSELF2
                         : num_nobrainers < 9  ? s_HUSTR_TALKTOSELF3
                         : num_nobrainers < 32 ? s_HUSTR_TALKTOSELF4
                                               : s_HUSTR_TALKTOSELF5;
        } else if (playeringame[i]) {
          start_chat(i + 1);
          return true;
        }
      }
    }
    return false;
  }

  if (message_list)
    return false;
  int c = ev->data1;
  if (altdown) {
    if (c < '0' || c > '9')
      return false;
    const char *macro = chat_macros[c - '0'];
    if (!macro)
      macro = "";
    HU_queueChatChar((char)key_enter);
    for (const char *p = macro; *p; p++)
      HU_queueChatChar(*p);
    HU_queueChatChar((char)key_enter);
    chat_on = false;
    copy_message(macro);
    plr->message = lastmessage;
    return true;
  }
  if (c >= 0 && c < 128 && (shiftdown || (c >= 'a' && c <= 'z')))
    c = HU_Shifted((unsigned char)c);
  if (c < 0 || c > 255)
    return false;
  const boolean eatkey = HUlib_keyInIText(&w_chat, (unsigned char)c);
  if (eatkey)
    HU_queueChatChar((char)c);
  if (c == key_enter)
    send_chat_line();
  else if (c == 27)
    chat_on = false;
  return eatkey;
}

// ---------------------------------------------------------------------------
// Drawer

void HU_Drawer(void)
{
  if (!headsupactive || !plr)
    return;
  if (automapactive) {
    HUlib_drawTextLine(&w_title, false);
    const mobj_t *mo = plr->mo;
    const int x = mo ? mo->x >> FRACBITS : 0, y = mo ? mo->y >> FRACBITS : 0;
    const int z = mo ? mo->z >> FRACBITS : 0;
    snprintf(hud_coordstrx, sizeof hud_coordstrx, "X: %-5d", x);
    HU_SetLine(&w_coordx, hud_coordstrx);
    snprintf(hud_coordstry, sizeof hud_coordstry, "Y: %-5d", y);
    HU_SetLine(&w_coordy, hud_coordstry);
    snprintf(hud_coordstrz, sizeof hud_coordstrz, "Z: %-5d", z);
    HU_SetLine(&w_coordz, hud_coordstrz);
    HUlib_drawTextLine(&w_coordx, false);
    HUlib_drawTextLine(&w_coordy, false);
    HUlib_drawTextLine(&w_coordz, false);
  }

  if (hud_active > 0 && hud_displayed && scaledviewheight == SCREENHEIGHT && !automapactive) {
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

  if (scaledviewheight < SCREENHEIGHT)
    HU_Erase();

  if (message_list)
    HUlib_drawMText(&w_rtext);
  else
    HUlib_drawSText(&w_message);
  HUlib_drawIText(&w_chat);
}

