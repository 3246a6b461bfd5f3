// Heads-up messages, chat and the full-screen HUD.
#ifndef HU_STUFF_H
#define HU_STUFF_H

#include <vorndef.h>
#include <d_event.h>
#include <hu_lib.h>

// Starts the HUD for the console player (new body or new view).
void HU_Start(void);

// Settings of the heads-up display.
extern int hud_distributed;      // full-screen HUD lines spread to the corners
extern int hud_active;           // 0 off, 1 small, 2 full
extern int hud_displayed;
extern int hud_nosecrets;        // no statistics line
extern int hudcolor_titl;        // colour ranges 0..9
extern int hudcolor_xyco;
extern int hudcolor_mesg;
extern int hudcolor_chat;
extern int hudcolor_list;
extern int chat_msg_timer;       // milliseconds
extern int hud_msg_timer;
extern int message_timer;
extern int hud_msg_lines;        // 1..16
extern int hud_msg_scrollup;
extern int hud_msg_timed;
extern int message_list;
extern int hud_list_bgon;

// The fonts: glyphs for the characters '!' to 127. hu_font is the small
// font (lower case reuses entry 0: text is upper-cased before drawing),
// hu_font2 the full-screen HUD's digit font, hu_fontk the six key pictures
// for '!' to '&'; hu_msgbg the nine pieces of the review list's frame.
#define HU_FONTSTART '!'
#define HU_FONTEND   '\x7f'
#define HU_FONTSIZE  (HU_FONTEND - HU_FONTSTART + 1)
struct patch_t;
extern patch_t *hu_font[HU_FONTSIZE];
extern patch_t *hu_font2[HU_FONTSIZE];
extern patch_t *hu_fontk[HU_FONTSIZE];
extern patch_t *hu_msgbg[9];

// Keyboard shift of the characters 0..127 (lower case to capitals, digits
// to their shifted signs).
extern const char *shiftxform;

// The chat queue holds 128 bytes; one stays free to tell full from empty.
#define QUEUESIZE 128

// Shows the next message even with messages off, and holds it for its time.
extern boolean message_forced;
// Chat entry is on: the view-size and HUD keys are typed text then.
extern boolean chat_on;
// 1: keys are shown as pictures when not in deathmatch.
extern int hud_graph_keys;

// The chat macros and the keys that send chat to one player.
extern char *chat_macros[10];
extern int   destination_keys[MAXPLAYERS];

// The widgets, for the display code and the tests that read what they hold.
extern hu_textline_t w_title;
extern hu_stext_t    w_message;
extern hu_itext_t    w_chat;
extern hu_itext_t    w_inputbuffer[MAXPLAYERS];
extern hu_textline_t w_coordx, w_coordy, w_coordz;
extern hu_textline_t w_ammo, w_health, w_armor, w_weapon, w_keys, w_gkeys, w_monsec;
extern hu_mtext_t    w_rtext;

void HU_Init(void);
void HU_Stop(void);
// Applies the hud_distributed layout to the full-screen HUD lines.
void HU_MoveHud(void);
void HU_Erase(void);
void HU_Drawer(void);

void HU_Ticker(void);
// Takes the event when the HUD (chat, message review) uses it.
boolean HU_Responder(event_t *ev);
// The next character of the outgoing chat queue, 0 when it is empty.
char HU_dequeueChatChar(void);
// Queues a character of outgoing chat; a full queue drops it and says so.
void HU_queueChatChar(char c);
// Appends one entry of the frag line to hud_keysstr at pos (nothing for
// player -1); returns the new end.
extern char hud_keysstr[80];
int HU_AppendFragScore(int pos, int player, int frags);

#endif
