// Menu engine, main menus and setup screens.
#ifndef M_MENU_H
#define M_MENU_H

#include <stdint.h>

#include <vorntype.h>
#include <d_event.h>

struct default_t;

// Flags of a setup-screen item.
#define SM_CURSOR      0x1
#define SM_EDITING     0x2
#define SM_HEADING     0x4
#define SM_TOGGLE      0x8
#define SM_TEXTCOLOUR  0x10
#define SM_PALCOLOUR   0x20
#define SM_CHATTEXT    0x40
#define SM_RESET       0x80
#define SM_PREVPAGE    0x100
#define SM_NEXTPAGE    0x200
#define SM_KEY         0x400
#define SM_WEAPON      0x800
#define SM_NUMBER      0x1000
#define SM_NOCURSOR    0x2000    // also marks an item an OPTIONS lump has set
#define SM_FIXEDKEY    0x4000
#define SM_END         0x8000
#define SM_WARNLEVEL   0x10000
#define SM_WARNRESTART 0x20000
#define SM_WARNRANGE   0x40000
#define SM_FILENAME    0x80000
#define SM_LEFTJUST    0x100000
#define SM_CREDIT      0x200000

enum setup_group { m_null, m_scrn, m_map, m_menu };

// One item of a setup screen.
struct setup_menu_t
{
  const char  *m_text;
  uint32_t     m_flags;
  setup_group  m_group;
  int16_t      m_x;
  int16_t      m_y;
  union {
    const char   *name;     // configuration key, replaced at start-up by def
    default_t    *def;
    int          *m_key;
    setup_menu_t *menu;
  } var;
  int         *m_mouse;
  int         *m_joy;
  void       (*action)(void);
};

// One line of a big-font menu.
struct menuitem_t
{
  int16_t status;                // -1 skipped, 0 does nothing, 1 entry, 2 slider
  char    name[10];              // picture lump of the line; empty: none
  void  (*routine)(int choice);  // item index, or 0/1 for a slider
  char    alphaKey;              // key that jumps the cursor here
};

// One big-font menu.
struct menu_t
{
  int16_t     numitems;
  menu_t     *prevMenu;          // where Backspace goes, or null
  menuitem_t *menuitems;
  void      (*routine)(void);    // drawn before the item pictures, or null
  int16_t     x, y;              // first item; each further one 16 lower
  int16_t     lastOn;            // the cursor when the menu was last left
};

// Settings of the menus.
extern int traditional_menu;       // main menu order New Game, Options, Load, Save
extern int mouseSensitivity_horiz;
extern int mouseSensitivity_vert;
extern int showMessages;
extern int screenblocks;           // view size 3..11

// Fixed keys: not configuration rows, the setup screens show them only.
extern int key_escape;             // 27, opens the menus
extern int key_help;               // 187 (F1), the key-help page

// Menu engine state the other screens read.
extern menu_t  *currentMenu;
extern short    itemOn;
extern short    whichSkull;        // 0/1, flips every 8 tics: blinking things
extern int      screenSize;        // screenblocks - 3: 0..8, 8 full screen
extern int      quickSaveSlot;     // -1 none, -2 the next save picks it, else 0..7
extern char     savegamestrings[8][24];
extern menuitem_t LoadMenu[8];     // status 0: an empty slot that cannot be loaded

// Menus the setup screens lead back to.
extern menu_t MainDef, OptionsDef, SetupDef, SoundDef, SaveDef, LoadDef;

void M_ResetMenu(void);
void M_ResetTranslucency(void);

// Tiles the 64x64 flat `patchname` over a whole screen buffer.
void M_DrawBackground(const char *patchname, byte *back_dest);

void M_Init(void);
// Takes the event when the menus use it.
boolean M_Responder(event_t *ev);
void M_Ticker(void);
void M_Drawer(void);
void M_DrawCreditScreen(void);

// Opens the main menu unless the menus are open already.
void M_StartControlPanel(void);
void M_ClearMenus(void);
void M_SetupNextMenu(menu_t *menudef);
// Opens a message box over whatever is shown; routine gets the closing key.
void M_StartMessage(const char *string, void (*routine)(int), boolean input);
void M_StopMessage(void);

// Small-font text: glyphs of hu_font for '!'..127, upper-cased.
void M_WriteText(int x, int y, const char *string);
int  M_StringWidth(const char *string);
int  M_StringHeight(const char *string);

void M_DrawThermo(int x, int y, int thermWidth, int thermDot);
void M_DrawEmptyCell(menu_t *menu, int item);
void M_DrawSelCell(menu_t *menu, int item);

// Item routines other units reach.
void M_SaveGame(int choice);
void M_LoadGame(int choice);
void M_QuickSave(void);
void M_QuickLoad(void);
void M_EndGame(int choice);
void M_QuitVORN(int choice);
void M_ChangeMessages(int choice);
void M_SizeDisplay(int choice);
void M_DoSave(int slot);

// Savegame slots and the question of a savegame made with other data
// (the savegame unit).
void M_ReadSaveStrings(void);
void M_ForcedLoadGame(const char *msg);
void M_VerifyForcedLoadGame(int ch);

#endif
