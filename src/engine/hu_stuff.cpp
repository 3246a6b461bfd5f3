// Heads-up display: the fonts, titles and settings, the chat queue and the
// full-screen HUD's lines, which the play routines (hu_play) start, fill
// from messages and chat, and draw.
//
// Outgoing chat waits in a ring of QUEUESIZE bytes: head is where the next
// character goes, tail the next to leave; head + 1 == tail is full, so one
// byte always stays free. Chat arriving from other players is untrusted:
// it only enters widgets through HUlib_keyInIText, which bounds it.
#include <ctype.h>
#include <stdio.h>
#include <string.h>

#include <hu_stuff.h>
#include <hu_state.h>
#include <d_deh.h>
#include <d_items.h>
#include <d_player.h>
#include <vornstat.h>
#include <hu_lib.h>
#include <m_menu.h>
#include <m_misc.h>
#include <p_mobj.h>
#include <r_draw.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <st_stuff.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

// ---------------------------------------------------------------------------
// Settings

int hud_distributed, hud_active = 2, hud_displayed, hud_nosecrets = 1;
// These are indexes into the colour ranges. HU_ColorRange turns an index outside the table into
// CR_RED.
int hudcolor_titl = 5, hudcolor_xyco = 3, hudcolor_mesg = 6, hudcolor_chat = 5, hudcolor_list = 5;
// The times are in milliseconds. HU_Start converts them to tics, so a change takes effect at the
// next start.
int chat_msg_timer = 4000, hud_msg_timer = 4000, message_timer = 4000;
int hud_msg_lines = 1, hud_msg_scrollup = 1, hud_msg_timed = 1, message_list, hud_list_bgon;
char *chat_macros[10];
// The index is the player number, so the order of the keys must match that of player_names.
int destination_keys[MAXPLAYERS] = {'g', 'i', 'b', 'r'};
int hud_graph_keys = 1;

// ---------------------------------------------------------------------------
// Fonts and tables

patch_t *hu_font[HU_FONTSIZE];
// Characters without a DIG picture share the picture of hu_font, except 'a' to 'z', which stay
// null here.
patch_t *hu_font2[HU_FONTSIZE];
// Only the first NUMCARDS entries are filled, one picture for each key, and the rest stay null.
patch_t *hu_fontk[HU_FONTSIZE];
patch_t *hu_msgbg[9];

static const char english_shiftxform[128] = {
  0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15,
  16,  17,  18,  19,  20,  21,  22,  23,  24,  25,  26,  27,  28,  29,  30,  31,
  ' ', '!', '"', '#', '$', '%', '&', '"', '(', ')', '*', '+', '<', '_', '>', '?',
  ')', '!', '@', '#', '$', '%', '^', '&', '*', '(', ':', ':', '<', '+', '>', '?',
  '@', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',
  'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '[', '!', ']', '"', '_',
  '\'', 'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',
  'P', 'Q', 'R', 'S', 'T', 'U', 'V', 'W', 'X', 'Y', 'Z', '{', '|', '}', '~', 127,
};
const char *shiftxform = english_shiftxform;

// Codes from 128 up bypass the table, which has just 128 entries. For example 'a' gives 'A' and
// '1' gives '!'.
unsigned char HU_Shifted(unsigned char c)
{
  return c < 128 ? (unsigned char)shiftxform[c] : c;
}

// The level titles by episode and map, and the 32 of each commercial set.
static const char **mapnames[] = {
  &s_HUSTR_E1M1, &s_HUSTR_E1M2, &s_HUSTR_E1M3, &s_HUSTR_E1M4, &s_HUSTR_E1M5,
  &s_HUSTR_E1M6, &s_HUSTR_E1M7, &s_HUSTR_E1M8, &s_HUSTR_E1M9,
  &s_HUSTR_E2M1, &s_HUSTR_E2M2, &s_HUSTR_E2M3, &s_HUSTR_E2M4, &s_HUSTR_E2M5,
  &s_HUSTR_E2M6, &s_HUSTR_E2M7, &s_HUSTR_E2M8, &s_HUSTR_E2M9,
  &s_HUSTR_E3M1, &s_HUSTR_E3M2, &s_HUSTR_E3M3, &s_HUSTR_E3M4, &s_HUSTR_E3M5,
  &s_HUSTR_E3M6, &s_HUSTR_E3M7, &s_HUSTR_E3M8, &s_HUSTR_E3M9,
  &s_HUSTR_E4M1, &s_HUSTR_E4M2, &s_HUSTR_E4M3, &s_HUSTR_E4M4, &s_HUSTR_E4M5,
  &s_HUSTR_E4M6, &s_HUSTR_E4M7, &s_HUSTR_E4M8, &s_HUSTR_E4M9,
};
// The tables hold addresses of the string pointers, so a title is read when asked for and a
// pointer changed at run time is seen.
static const char **mapnames2[32] = {
  &s_HUSTR_1,  &s_HUSTR_2,  &s_HUSTR_3,  &s_HUSTR_4,  &s_HUSTR_5,  &s_HUSTR_6,  &s_HUSTR_7,  &s_HUSTR_8,
  &s_HUSTR_9,  &s_HUSTR_10, &s_HUSTR_11, &s_HUSTR_12, &s_HUSTR_13, &s_HUSTR_14, &s_HUSTR_15, &s_HUSTR_16,
  &s_HUSTR_17, &s_HUSTR_18, &s_HUSTR_19, &s_HUSTR_20, &s_HUSTR_21, &s_HUSTR_22, &s_HUSTR_23, &s_HUSTR_24,
  &s_HUSTR_25, &s_HUSTR_26, &s_HUSTR_27, &s_HUSTR_28, &s_HUSTR_29, &s_HUSTR_30, &s_HUSTR_31, &s_HUSTR_32,
};
static const char **mapnamesp[32] = {
  &s_PHUSTR_1,  &s_PHUSTR_2,  &s_PHUSTR_3,  &s_PHUSTR_4,  &s_PHUSTR_5,  &s_PHUSTR_6,  &s_PHUSTR_7,  &s_PHUSTR_8,
  &s_PHUSTR_9,  &s_PHUSTR_10, &s_PHUSTR_11, &s_PHUSTR_12, &s_PHUSTR_13, &s_PHUSTR_14, &s_PHUSTR_15, &s_PHUSTR_16,
  &s_PHUSTR_17, &s_PHUSTR_18, &s_PHUSTR_19, &s_PHUSTR_20, &s_PHUSTR_21, &s_PHUSTR_22, &s_PHUSTR_23, &s_PHUSTR_24,
  &s_PHUSTR_25, &s_PHUSTR_26, &s_PHUSTR_27, &s_PHUSTR_28, &s_PHUSTR_29, &s_PHUSTR_30, &s_PHUSTR_31, &s_PHUSTR_32,
};
static const char **mapnamest[32] = {
  &s_THUSTR_1,  &s_THUSTR_2,  &s_THUSTR_3,  &s_THUSTR_4,  &s_THUSTR_5,  &s_THUSTR_6,  &s_THUSTR_7,  &s_THUSTR_8,
  &s_THUSTR_9,  &s_THUSTR_10, &s_THUSTR_11, &s_THUSTR_12, &s_THUSTR_13, &s_THUSTR_14, &s_THUSTR_15, &s_THUSTR_16,
  &s_THUSTR_17, &s_THUSTR_18, &s_THUSTR_19, &s_THUSTR_20, &s_THUSTR_21, &s_THUSTR_22, &s_THUSTR_23, &s_THUSTR_24,
  &s_THUSTR_25, &s_THUSTR_26, &s_THUSTR_27, &s_THUSTR_28, &s_THUSTR_29, &s_THUSTR_30, &s_THUSTR_31, &s_THUSTR_32,
};

// Chat prefixes of the four players.
static const char **player_names[MAXPLAYERS] = {
  &s_HUSTR_PLRGREEN, &s_HUSTR_PLRINDIGO, &s_HUSTR_PLRBROWN, &s_HUSTR_PLRRED,
};

// There is no range check, so player must be 0 to MAXPLAYERS - 1.
const char *HU_PlayerName(int player)
{
  return *player_names[player];
}

// ---------------------------------------------------------------------------
// State shared with the HUD's play routines (hu_state.h)

player_t *plr;
boolean headsupactive;
static char chatchars[QUEUESIZE];
static int head, tail;
// The value -1 stands for no layout placed yet.
static int ohud_distributed = -1;

hu_textline_t w_title;
hu_stext_t w_message;
hu_itext_t w_chat;
// One line for each sender keeps the characters of players who type at the same time apart.
hu_itext_t w_inputbuffer[MAXPLAYERS];
hu_textline_t w_coordx, w_coordy, w_coordz;
hu_textline_t w_ammo, w_health, w_armor, w_weapon, w_keys, w_gkeys, w_monsec;
hu_mtext_t w_rtext;

char hud_ammostr[HU_STRLEN], hud_healthstr[HU_STRLEN], hud_armorstr[HU_STRLEN];
char hud_weapstr[HU_STRLEN], hud_gkeysstr[HU_STRLEN], hud_monsecstr[HU_STRLEN];
// HU_BuildKeys and HU_BuildFrags both write this buffer, each starting it again with its own
// label.
char hud_keysstr[HU_STRLEN];
char hud_coordstrx[HU_COORDLEN], hud_coordstry[HU_COORDLEN], hud_coordstrz[HU_COORDLEN];

// ---------------------------------------------------------------------------
// Start and stop

void HU_Init(void)
{
  // Picture names are built from the character code: 33 becomes STCFN033, 'A' in the second font
  // DIGA, and '-' DIG45. The widgets measure glyphs when they are created, so this has to run
  // before HU_InitWidgets.
  char name[16];
  memset(hu_font, 0, sizeof hu_font);
  memset(hu_font2, 0, sizeof hu_font2);
  memset(hu_fontk, 0, sizeof hu_fontk);
  for (int c = HU_FONTSTART; c <= HU_FONTEND; c++) {
    const int i = c - HU_FONTSTART;
    if (c >= 'a' && c <= 'z') {
      // The continue also skips hu_font2, whose entries for these letters remain null from the
      // memset.
      hu_font[i] = hu_font[0];      // text is upper-cased before drawing
      continue;
    }
    if (c >= 123)
      snprintf(name, sizeof name, "STBR%.3d", c);
    else
      snprintf(name, sizeof name, "STCFN%.3d", c);
    hu_font[i] = V_CachePatchName(name, PU_STATIC);

    // An empty name marks a character that has no DIG picture, and the last line of the loop then
    // falls back to hu_font.
    name[0] = 0;
    if (c >= '0' && c <= '9')
      snprintf(name, sizeof name, "DIG%c", c);
    else if (c >= 'A' && c <= 'Z')
      snprintf(name, sizeof name, "DIG%c", c);
    else if (c == '-' || c == '/' || c == ':' || c == '[' || c == ']')
      snprintf(name, sizeof name, "DIG%d", c);
    hu_font2[i] = name[0] ? V_CachePatchName(name, PU_STATIC) : hu_font[i];
  }
  for (int k = 0; k < NUMCARDS; k++) {
    snprintf(name, sizeof name, "STKEYS%d", k);
    hu_fontk[k] = V_CachePatchName(name, PU_STATIC);
  }
  // The order is row by row, left to right, and hu_msgbg is handed to the review list in this
  // order.
  static const char *bgnames[9] = {
    "BOXUL", "BOXUC", "BOXUR", "BOXCL", "BOXCC", "BOXCR", "BOXLL", "BOXLC", "BOXLR",
  };
  for (int i = 0; i < 9; i++)
    hu_msgbg[i] = V_CachePatchName(bgnames[i], PU_STATIC);
  shiftxform = english_shiftxform;
}

// Only the flag changes. plr and the widgets keep their contents until HU_Start sets them up
// again.
void HU_Stop(void)
{
  headsupactive = false;
}

// The character must lie within HU_FONTSTART to HU_FONTEND, as the index isn't checked. Only a
// null picture is handled, by returning 0.
int HU_GlyphWidth(patch_t **f, int c)
{
  patch_t *p = f[c - HU_FONTSTART];
  return p ? p->width : 0;
}
int HU_GlyphHeight(patch_t **f, int c)
{
  patch_t *p = f[c - HU_FONTSTART];
  return p ? p->height : 0;
}

// The line is cleared first, so the text replaces the old one. The text must not be null.
void HU_SetLine(hu_textline_t *l, const char *s)
{
  HUlib_clearTextLine(l);
  while (*s)
    HUlib_addCharToTextLine(l, *s++);
}

// Positions of the full-screen HUD lines in the two layouts.
struct hud_place_t {
  // Index 0 of x and y is the stacked layout and index 1 the distributed one.
  hu_textline_t *line;
  int x[2], y[2];
};

static void place_hud_lines(int layout)
{
  // The key pictures start four glyph widths after x = 2, which leaves room for the label "KEY "
  // of w_keys on the same row. With glyphs 5 pixels wide that gives 4 * 5 + 2 = 22.
  const int gkx = 4 * HU_GlyphWidth(hu_font2, 'A') + 2;
  // The table is built on each call because gkx depends on the loaded font. Layout 0 stacks six
  // rows 8 pixels apart from y = 151 to 191, and layout 1 spreads them over three corners.
  const hud_place_t places[] = {
    {&w_health,  {2, 224},   {183, 2}},
    {&w_armor,   {2, 224},   {191, 10}},
    {&w_ammo,    {2, 200},   {175, 191}},
    {&w_weapon,  {2, 200},   {167, 183}},
    {&w_keys,    {2, 2},     {159, 191}},
    {&w_gkeys,   {gkx, gkx}, {159, 191}},
    {&w_monsec,  {2, 2},     {151, 183}},
  };
  // Every nonzero setting counts as the distributed layout, which keeps the index within the two
  // columns.
  layout = layout ? 1 : 0;
  for (const hud_place_t &p : places) {
    p.line->x = p.x[layout];
    p.line->y = p.y[layout];
  }
}

// This places the lines unconditionally, unlike HU_MoveHud, because newly created lines sit at 0,
// 0 even when the setting hasn't changed.
void HU_PlaceHudLines(void)
{
  place_hud_lines(hud_distributed);
  ohud_distributed = hud_distributed;
}

void HU_MoveHud(void)
{
  // Lines are placed again only when the setting differs from the one last applied, which makes
  // the call cheap in each frame.
  if (hud_distributed != ohud_distributed)
    place_hud_lines(hud_distributed);
  ohud_distributed = hud_distributed;
}

const char *HU_LevelTitle(void)
{
  if (gamemode == commercial) {
    if (gamemap < 1 || gamemap > 32)
      return nullptr;
    if (gamemission == pack_zul)
      return *mapnamest[gamemap - 1];
    if (gamemission == pack_quss)
      return *mapnamesp[gamemap - 1];
    return *mapnames2[gamemap - 1];
  }
  // Nine maps make an episode, so episode 2 map 3 gives 1 * 9 + 3 - 1 = 11.
  const int i = (gameepisode - 1) * 9 + gamemap - 1;
  // The map needs its own bounds: episode 1 map 10 would give index 9, which is the title of
  // episode 2 map 1. Episode 5 map 1 gives 36, just past the table, and returns null.
  if (gameepisode < 1 || gamemap < 1 || gamemap > 9 || i >= (int)(sizeof mapnames / sizeof *mapnames))
    return nullptr;
  return *mapnames[i];
}

const byte *HU_ColorRange(int n)
{
  return colrngs[n >= 0 && n < CR_LIMIT ? n : CR_RED];
}

// ---------------------------------------------------------------------------
// The widgets of play

static boolean always_off = false;   // the input buffers are never drawn

// The fonts must be loaded and plr set before this is used for play. Positions, colours and fixed
// texts are given anew at each start, so changed colour settings are picked up here.
void HU_InitWidgets(boolean *message_on, boolean *review_on)
{
  HUlib_initSText(&w_message, 0, 0, 1, hu_font, HU_FONTSTART, HU_ColorRange(hudcolor_mesg), message_on);
  // Subtracting the glyph height keeps the bottom of the title at the same row whatever the size
  // of the font.
  HUlib_initTextLine(&w_title, 0, 167 - HU_GlyphHeight(hu_font, HU_FONTSTART), hu_font,
                     HU_FONTSTART, HU_ColorRange(hudcolor_titl));

  HUlib_initTextLine(&w_health, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GREEN]);
  HUlib_initTextLine(&w_armor, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GREEN]);
  HUlib_initTextLine(&w_ammo, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GOLD]);
  HUlib_initTextLine(&w_weapon, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GRAY]);
  HUlib_initTextLine(&w_keys, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GRAY]);
  HUlib_initTextLine(&w_gkeys, 0, 0, hu_fontk, HU_FONTSTART, colrngs[CR_RED]);
  HUlib_initTextLine(&w_monsec, 0, 0, hu_font2, HU_FONTSTART, colrngs[CR_GRAY]);
  // Placement has to follow the creation of the seven lines, which are all set up at 0, 0.
  HU_PlaceHudLines();

  // The limit is applied before the frame height is computed from it. Sixteen lines give 16 * 8 +
  // 16 = 144 pixels, the extra 16 being one row above and one below the text.
  if (hud_msg_lines > HU_MAXMESSAGES)
    hud_msg_lines = HU_MAXMESSAGES;
  HUlib_initMText(&w_rtext, 0, 0, SCREENWIDTH, hud_msg_lines * HU_REFRESHSPACING + 16, hu_font,
                  HU_FONTSTART, HU_ColorRange(hudcolor_list), hu_msgbg, review_on);

  // Thirteen glyph widths are kept free at the right edge for the coordinates, and the rows below
  // are spaced by the height of hu_font plus one pixel.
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

  // The chat line starts one pixel below the message line, which sits at y = 0 in the same font.
  HUlib_initIText(&w_chat, 0, HU_GlyphHeight(hu_font, HU_FONTSTART) + 1, hu_font, HU_FONTSTART,
                  HU_ColorRange(hudcolor_chat), &chat_on);
  for (int i = 0; i < MAXPLAYERS; i++)
    HUlib_initIText(&w_inputbuffer[i], 0, 0, nullptr, 0, HU_ColorRange(hudcolor_chat), &always_off);
}

void HU_DrawCoordinates(void)
{
  // A player without a map object is shown at 0, 0, 0.
  const mobj_t *mo = plr->mo;
  // The shift drops the fraction and rounds downwards, so half a unit below zero shows as -1.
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

// ---------------------------------------------------------------------------
// The chat queue

void HU_queueChatChar(char c)
{
  // The mask wraps the index, which requires QUEUESIZE to be a power of two. With a size of 8,
  // head 7 and tail 0, (7 + 1) & 7 is 0 and the ring is full. The character is then dropped and
  // the player gets a message, so plr must be set.
  if (((head + 1) & (QUEUESIZE - 1)) == tail) {
    plr->message = s_HUSTR_MSGU;
    return;
  }
  chatchars[head] = c;
  head = (head + 1) & (QUEUESIZE - 1);
}

char HU_dequeueChatChar(void)
{
  // An empty queue gives 0, so a caller can't tell it from a queued 0 character.
  if (head == tail)
    return 0;
  char c = chatchars[tail];
  tail = (tail + 1) & (QUEUESIZE - 1);
  return c;
}

// ---------------------------------------------------------------------------
// The full-screen HUD lines, built for the drawer

#define HU_BARLEN 7   // glyphs of a bar

// Appends a bar of `bars` quarter steps (up to 25) in HU_BARLEN glyphs:
// '{' full, '~' '}' '|' one to three quarters, 127 empty.
static void append_bar(char *s, size_t size, int bars)
{
  // The bar is added behind the existing text, so s must already be terminated. Each write
  // requires n + 1 < size, which leaves room for the final 0.
  size_t n = strlen(s);
  if (bars < 0)
    bars = 0;
  // Twenty-five steps fill six glyphs and a quarter of the seventh, which is the fullest bar
  // drawn.
  if (bars > 25)
    bars = 25;
  int glyphs = 0;
  // With bars = 10 this writes two full glyphs, partial[2] adds '}', and the last loop fills up
  // with four empty ones.
  for (int i = 0; i < bars / 4 && glyphs < HU_BARLEN; i++, glyphs++)
    if (n + 1 < size)
      s[n++] = '{';
  static const char partial[4] = {0, '~', '}', '|'};
  if (bars % 4 && glyphs < HU_BARLEN && n + 1 < size) {
    s[n++] = partial[bars % 4];
    glyphs++;
  }
  for (; glyphs < HU_BARLEN && n + 1 < size; glyphs++)
    s[n++] = 127;
  s[n] = 0;
}

// Appends printf-style text to a bounded buffer.
static void append(char *s, size_t size, const char *fmt, int a, int b = 0)
{
  // A format with a single %d ignores b. Text that doesn't fit is cut off and the buffer stays
  // terminated.
  size_t n = strlen(s);
  if (n < size)
    snprintf(s + n, size - n, fmt, a, b);
}

void HU_BuildAmmo(void)
{
  const int ammo_type = weaponinfo[plr->readyweapon].ammo;
  snprintf(hud_ammostr, sizeof hud_ammostr, "AMM ");
  // A weapon whose ammo type is outside the table uses no counted ammo, so plr->ammo must not be
  // indexed with it.
  if (ammo_type < 0 || ammo_type >= NUMAMMO) {
    append_bar(hud_ammostr, sizeof hud_ammostr, 0);
    append(hud_ammostr, sizeof hud_ammostr, " N/A", 0);
    w_ammo.cr = colrngs[CR_GRAY];
  } else {
    const int ammo = plr->ammo[ammo_type], fullammo = plr->maxammo[ammo_type];
    // The test avoids dividing by zero. With 23 of 50 rounds pct is 46, which makes 46 / 4 = 11
    // bar steps: two full glyphs and a '|'.
    const int pct = fullammo > 0 ? ammo * 100 / fullammo : 0;
    append_bar(hud_ammostr, sizeof hud_ammostr, pct / 4);
    append(hud_ammostr, sizeof hud_ammostr, "%d/%d", ammo, fullammo);
    // The thresholds are compared with the percentage, not with the number of rounds.
    w_ammo.cr = colrngs[pct < ammo_red ? CR_RED : pct < ammo_yellow ? CR_GOLD : CR_GREEN];
  }
  HU_SetLine(&w_ammo, hud_ammostr);
}

// The buffer s must hold HU_STRLEN bytes, as that size is assumed throughout. With 73 points the
// bar gets 18 steps: four full glyphs, a '}' and two empty ones. The number itself isn't capped at
// 100.
void HU_BuildPoints(hu_textline_t *l, char *s, const char *label, int points, int red,
                        int yellow, int green)
{
  snprintf(s, HU_STRLEN, "%s", label);
  append_bar(s, HU_STRLEN, points > 100 ? 25 : points / 4);
  append(s, HU_STRLEN, "%3d", points);
  // The thresholds are expected in rising order. A value equal to red or yellow already belongs to
  // the next band, while one equal to green is still green.
  l->cr = colrngs[points < red ? CR_RED : points < yellow ? CR_GOLD : points <= green ? CR_GREEN : CR_BLUE];
  HU_SetLine(l, s);
}

void HU_BuildWeapons(void)
{
  snprintf(hud_weapstr, sizeof hud_weapstr, "WEA ");
  for (int w = 0; w < NUMWEAPONS; w++) {
    if (!plr->weaponowned[w])
      continue;
    // The super shotgun is listed only in commercial games, even if the player's owned flag is
    // set.
    if (w == wp_supershotgun && gamemode != commercial)
      continue;
    const int ammo_type = weaponinfo[w].ammo;
    char colour;
    if (ammo_type < 0 || ammo_type >= NUMAMMO) {
      // Weapons without counted ammo have no percentage, so their colour shows whether pw_strength
      // is active.
      colour = plr->powers[pw_strength] ? '3' : '2';
    } else {
      const int full = plr->maxammo[ammo_type];
      // A maximum of 0 counts as 100 percent, which avoids the division and gives the colour used
      // for enough ammo.
      const int pct = full ? plr->ammo[ammo_type] * 100 / full : 100;
      colour = pct < ammo_red ? '6' : pct < ammo_yellow ? '5' : '3';
    }
    const size_t n = strlen(hud_weapstr);
    // Each weapon adds ESC, a colour digit, its number from 1 and a space. The text grows from its
    // present end, so n is measured again each time.
    snprintf(hud_weapstr + n, sizeof hud_weapstr - n, "\x1b%c%d ", colour, w + 1);
  }
  HU_SetLine(&w_weapon, hud_weapstr);
}

// The return value is the position for the next score. A player outside 0 to MAXPLAYERS - 1, such
// as the -1 of an unused rank, adds nothing and leaves pos as it was.
int HU_AppendFragScore(int pos, int player, int frags)
{
  static const char colours[MAXPLAYERS] = {'3', '2', '4', '6'};
  if (player < 0 || player >= MAXPLAYERS || pos < 0 || pos >= HU_STRLEN)
    return pos;
  int n = snprintf(hud_keysstr + pos, HU_STRLEN - pos, "\x1b%c%5d", colours[player], frags);
  if (n < 0)
    return pos;
  pos += n;
  // snprintf returns the length it wanted, even if the text was cut, so the position is held at
  // the terminator.
  return pos < HU_STRLEN ? pos : HU_STRLEN - 1;
}

void HU_BuildFrags(void)
{
  // Unused ranks keep player -1, which HU_AppendFragScore skips. The -999 lets a real total
  // displace them.
  int top[4] = {-1, -1, -1, -1}, sums[4] = {-999, -999, -999, -999};
  for (int p = 0; p < MAXPLAYERS; p++) {
    if (!playeringame[p])
      continue;
    int sum = 0;
    // Frags on oneself are subtracted and those on absent players left out. For player 0 with {1,
    // 3, 0, 2} and all four present the total is -1 + 3 + 0 + 2 = 4.
    for (int q = 0; q < MAXPLAYERS; q++)
      if (playeringame[q])
        sum += q == p ? -players[p].frags[q] : players[p].frags[q];
    for (int k = 0; k < 4; k++) {
      // This is an insertion into a falling list: a 4 arriving at {5, 2, ...} takes rank 1 and
      // moves the 2 down. The strict comparison leaves the lower player number first in a tie.
      if (sum > sums[k]) {
        for (int j = 3; j > k; j--) {
          top[j] = top[j - 1];
          sums[j] = sums[j - 1];
        }
        top[k] = p;
        sums[k] = sum;
        // Without the break the same player would be entered again in the lower ranks.
        break;
      }
    }
  }
  snprintf(hud_keysstr, sizeof hud_keysstr, "FRG ");
  int pos = (int)strlen(hud_keysstr);
  for (int k = 0; k < 4; k++)
    pos = HU_AppendFragScore(pos, top[k], sums[k]);
  HU_SetLine(&w_keys, hud_keysstr);
}

void HU_BuildKeys(void)
{
  snprintf(hud_keysstr, sizeof hud_keysstr, "KEY ");
  if (hud_graph_keys) {
    HU_SetLine(&w_keys, hud_keysstr);
    // append starts at the terminator, so the buffer must be emptied or keys from the last frame
    // would remain.
    hud_gkeysstr[0] = 0;
    for (int k = 0; k < NUMCARDS; k++)
      if (plr->cards[k])
        append(hud_gkeysstr, sizeof hud_gkeysstr, "%c  ", '!' + k);
    HU_SetLine(&w_gkeys, hud_gkeysstr);
    return;
  }
  // The strings follow the order of plr->cards. Each is split after the escape because a hex
  // escape takes in all hex digits that follow, so "\x1b7BC" would be read as one number.
  static const char *letters[NUMCARDS] = {
    "\x1b" "7BC ", "\x1b" "5YC ", "\x1b" "6RC ", "\x1b" "7BS ", "\x1b" "5YS ", "\x1b" "6RS ",
  };
  for (int k = 0; k < NUMCARDS; k++)
    if (plr->cards[k]) {
      const size_t n = strlen(hud_keysstr);
      snprintf(hud_keysstr + n, sizeof hud_keysstr - n, "%s", letters[k]);
    }
  HU_SetLine(&w_keys, hud_keysstr);
}

void HU_BuildStats(void)
{
  // The literals are split after each escape for the same reason as the key letters. Here the
  // digit after ESC would otherwise become part of the hex number.
  snprintf(hud_monsecstr, sizeof hud_monsecstr,
           "STS \x1b" "6K \x1b" "3%d/%d \x1b" "7I \x1b" "3%d/%d \x1b" "5S \x1b" "3%d/%d",
           plr->killcount, totalkills, plr->itemcount, totalitems, plr->secretcount, totalsecret);
  HU_SetLine(&w_monsec, hud_monsecstr);
}

void HU_Erase(void)
{
  if (!headsupactive)
    return;
  // The choice mirrors the one in HU_Drawer, so the widget erased is the one that message_list
  // currently selects for drawing.
  if (message_list)
    HUlib_eraseMText(&w_rtext);
  else
    HUlib_eraseSText(&w_message);
  HUlib_eraseIText(&w_chat);
  HUlib_eraseTextLine(&w_title);
}
