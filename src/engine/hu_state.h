// What the HUD's play routines (HU_Start, HU_Ticker, HU_Responder,
// HU_Drawer) share with the rest of the HUD: the player it follows, the
// running flag, the text of the full-screen lines, and the helpers that
// look up titles, names and glyphs and build those lines.
#ifndef HU_STATE_H
#define HU_STATE_H

#include <vorntype.h>
#include <d_event.h>
#include <hu_lib.h>

struct patch_t;
struct player_t;

extern player_t *plr;            // the player the HUD shows, null before the first start
extern boolean headsupactive;    // started and not stopped

#define HU_STRLEN   80
#define HU_COORDLEN 32
extern char hud_ammostr[HU_STRLEN], hud_healthstr[HU_STRLEN], hud_armorstr[HU_STRLEN];
extern char hud_weapstr[HU_STRLEN], hud_gkeysstr[HU_STRLEN], hud_monsecstr[HU_STRLEN];
extern char hud_coordstrx[HU_COORDLEN], hud_coordstry[HU_COORDLEN], hud_coordstrz[HU_COORDLEN];

// Shifts a character through the shift table; codes above 127 stay.
unsigned char HU_Shifted(unsigned char c);
// The chat prefix of a player (0..3).
const char *HU_PlayerName(int player);
// Width and height of a glyph, 0 when the font lacks it.
int HU_GlyphWidth(patch_t **f, int c);
int HU_GlyphHeight(patch_t **f, int c);
// Puts a text into a line, as far as it fits.
void HU_SetLine(hu_textline_t *l, const char *s);
// Puts the full-screen lines where hud_distributed says, and remembers it.
void HU_PlaceHudLines(void);
// The title of the level being played, or null outside the tables.
const char *HU_LevelTitle(void);
// Colour range n of a setting, kept within the table.
const byte *HU_ColorRange(int n);

// Creates every widget of play with its fixed text (the title's is the
// caller's), the message line shown while *message_on and the review list
// while *review_on; hud_msg_lines is brought within HU_MAXMESSAGES first.
void HU_InitWidgets(boolean *message_on, boolean *review_on);
// The HUD player's position in whole map units, built and drawn.
void HU_DrawCoordinates(void);

// Chat (hu_chat). Shift and alt, as chat reads them: true when the event
// was one of their keys.
boolean HU_ChatModifier(const event_t *ev);
// The characters other players' tic commands carry this tic, each fed to
// that player's line; a finished line addressed to the console player or
// to everybody goes to the message widget with its sound. Returns how many
// lines came; nothing outside a network game.
int HU_ReceiveChat(void);
// Starts typing a line to dest (a player's number + 1, or 5 for everybody).
void HU_StartChat(int dest);
// A key of destination_keys with three or more players in the game: a
// chat to that player when in the game, or to the console player a
// talk-to-yourself message. True when a chat started.
boolean HU_DestinationKey(int key);
// A key typed while chatting: alt and a digit sends that chat macro;
// any other goes into the line (shifted as shift or a letter asks); Enter
// sends the line, making it the player's message, and endkey ends the
// chat unsent. True when the key was taken.
boolean HU_ChatKey(int c, int endkey);

// Build the full-screen lines from the HUD's player; drawing is the caller's.
void HU_BuildAmmo(void);
// The health or armour line: label, bar, number, colour by the thresholds.
void HU_BuildPoints(hu_textline_t *l, char *s, const char *label, int points, int red,
                    int yellow, int green);
void HU_BuildWeapons(void);
void HU_BuildFrags(void);     // w_keys: the ranked frag totals
void HU_BuildKeys(void);      // w_keys, and w_gkeys with the key pictures
void HU_BuildStats(void);     // w_monsec: kills, items, secrets

#endif
