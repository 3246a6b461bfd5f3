// What the HUD's play routines (HU_Start, HU_Ticker, HU_Responder,
// HU_Drawer) share with the rest of the HUD: the player it follows, the
// running flag, the text of the full-screen lines, and the helpers that
// look up titles, names and glyphs and build those lines.
#ifndef HU_STATE_H
#define HU_STATE_H

#include <vorntype.h>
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
