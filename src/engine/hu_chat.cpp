// Chat in play: the lines other players type, arriving a character a tic in
// their tic commands; the keys the console player types into the chat
// line, the chat macros and the keys that choose who a line goes to. When
// these run and how long a line shows is the HUD's play routines' (hu_play).
//
// Chat from the others arrives untrusted and enters the widgets only
// through HUlib_keyInIText, which bounds it.
#include <string.h>

#include <hu_stuff.h>
#include <hu_state.h>
#include <d_deh.h>
#include <d_player.h>
#include <vornstat.h>
#include <hu_lib.h>
#include <m_menu.h>
#include <m_misc.h>
#include <s_sound.h>
#include <sounds.h>

static int chat_dest[MAXPLAYERS];        // whom each other player's line is for
static char lastmessage[HU_MAXLINELENGTH + 1];
static int num_nobrainers;               // the console player's talks to itself
static boolean shiftdown, altdown;

boolean HU_ChatModifier(const event_t *ev)
{
  if (ev->data1 == key_speed) {
    shiftdown = ev->type == ev_keydown;
    return true;
  }
  if (ev->data1 == key_strafe) {
    altdown = ev->type == ev_keydown;
    return true;
  }
  return false;
}

int HU_ReceiveChat(void)
{
  if (!netgame)
    return 0;
  int shown = 0;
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
          shown++;
          S_StartSound(nullptr, gamemode == commercial ? sfx_radio : sfx_tink);
        }
        HUlib_resetIText(&w_inputbuffer[i]);
      }
    } else {
      chat_dest[i] = c;
    }
    players[i].cmd.chatchar = 0;
  }
  return shown;
}

// Keeps at most HU_MAXLINELENGTH characters of a sent text in lastmessage.
static void copy_message(const char *s)
{
  size_t n = strnlen(s, HU_MAXLINELENGTH);
  memcpy(lastmessage, s, n);
  lastmessage[n] = 0;
}

void HU_StartChat(int dest)
{
  chat_on = true;
  HUlib_resetIText(&w_chat);
  HU_queueChatChar((char)dest);
}

static const char *talk_to_self(int times)
{
  return times < 3    ? s_HUSTR_TALKTOSELF1
         : times < 6  ? s_HUSTR_TALKTOSELF2
         : times < 9  ? s_HUSTR_TALKTOSELF3
         : times < 32 ? s_HUSTR_TALKTOSELF4
                      : s_HUSTR_TALKTOSELF5;
}

boolean HU_DestinationKey(int key)
{
  int numplayers = 0;
  for (int i = 0; i < MAXPLAYERS; i++)
    numplayers += playeringame[i] != 0;
  if (numplayers < 3)
    return false;
  for (int i = 0; i < MAXPLAYERS; i++) {
    if (key != destination_keys[i])
      continue;
    if (i == consoleplayer) {
      plr->message = talk_to_self(++num_nobrainers);
    } else if (playeringame[i]) {
      HU_StartChat(i + 1);
      return true;
    }
  }
  return false;
}

boolean HU_ChatKey(int c, int endkey)
{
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
  } else if (c == endkey) {
    chat_on = false;
  }
  return eatkey;
}
