// ReTALV's heads-up display in play: every message and chat line shows
// for a fixed 140 tics; Enter toggles the review list (when it has more
// than one line) or shows the last message again; a reduced view carries
// the level title and the coloured "STS:" line unless the permanent stats
// are off, and only then does the full screen show the full-screen HUD,
// rebuilt on even tics.
#include <stdio.h>
#include <string.h>

#include <hu_stuff.h>
#include <d_deh.h>
#include <d_player.h>
#include <vornstat.h>
#include <hu_lib.h>
#include <hu_state.h>
#include <m_defaults.h>
#include <m_menu.h>
#include <m_misc.h>
#include <p_mobj.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <st_stuff.h>
#include <v_video.h>

#define HU_MSGTIMEOUT (4 * TICRATE)   // every message and chat line, in tics

static boolean message_on;
static boolean message_review_on;     // off at start; HU_Start leaves it as it is
static boolean message_hold;          // the last message stays until its time runs out
boolean message_forced;
static int message_counter;
boolean chat_on;
static int chat_dest[MAXPLAYERS];
static boolean always_off = false;
static char lastmessage[HU_MAXLINELENGTH + 1];
static int num_nobrainers;
static boolean shiftdown, altdown;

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

  set_title();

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

  if (!netgame)
    return;
  // chat from the others arrives untrusted, one character a tic, and enters
  // the widgets only through HUlib_keyInIText, which bounds it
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
        if (w_inputbuffer[i].l.len && (chat_dest[i] == consoleplayer + 1 || chat_dest[i] == 5)) {
          HUlib_addMessageToSText(&w_message, HU_PlayerName(i), w_inputbuffer[i].l.l);
          message_hold = true;
          message_on = true;
          message_counter = HU_MSGTIMEOUT;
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

static void start_chat(int dest)
{
  chat_on = true;
  HUlib_resetIText(&w_chat);
  HU_queueChatChar((char)dest);
}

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

static const char *talk_to_self(int times)
{
  return times < 3    ? s_HUSTR_TALKTOSELF1
         : times < 6  ? s_HUSTR_TALKTOSELF2
         : times < 9  ? s_HUSTR_TALKTOSELF3
         : times < 32 ? s_HUSTR_TALKTOSELF4
                      : s_HUSTR_TALKTOSELF5;
}

static boolean start_keys(int key, int numplayers)
{
  if (key == key_enter) {
    review_key();
    return true;
  }
  if (!netgame || message_review_on)
    return false;
  if (key == key_chat) {
    start_chat(5);
    return true;
  }
  if (numplayers < 3)
    return false;
  for (int i = 0; i < MAXPLAYERS; i++) {
    if (key != destination_keys[i])
      continue;
    if (i == consoleplayer) {
      plr->message = talk_to_self(++num_nobrainers);
    } else if (playeringame[i]) {
      start_chat(i + 1);
      return true;
    }
  }
  return false;
}

static boolean chat_keys(int c)
{
  if (message_review_on)
    return false;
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
  if (c == key_enter) {
    chat_on = false;
    if (w_chat.l.len) {
      copy_message(w_chat.l.l);
      plr->message = lastmessage;
    }
  } else if (c == key_escape) {
    chat_on = false;
  }
  return eatkey;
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
  return chat_on ? chat_keys(ev->data1) : start_keys(ev->data1, numplayers);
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

static void draw_coordinates(void)
{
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
    draw_coordinates();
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
