// Heads-up messages, chat and the full-screen HUD.
#ifndef HU_STUFF_H
#define HU_STUFF_H

#include "doomdef.h"
#include "d_event.h"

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

// The small font: glyphs for the characters '!' to 127, upper case only.
#define HU_FONTSTART '!'
#define HU_FONTEND   '\x7f'
#define HU_FONTSIZE  (HU_FONTEND - HU_FONTSTART + 1)
struct patch_t;
extern patch_t *hu_font[HU_FONTSIZE];

// The chat macros and the keys that send chat to one player.
extern char *chat_macros[10];
extern int   destination_keys[MAXPLAYERS];

void HU_Init(void);
void HU_Erase(void);
void HU_Drawer(void);

void HU_Ticker(void);
// Takes the event when the HUD (chat, message review) uses it.
boolean HU_Responder(event_t *ev);
// The next character of the outgoing chat queue, 0 when it is empty.
char HU_dequeueChatChar(void);

#endif
