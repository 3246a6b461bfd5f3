// Setup screens: small-font pages of settings, their editing and drawing.
#ifndef M_SETUP_H
#define M_SETUP_H

#include <vorntype.h>
#include <d_event.h>
#include <m_menu.h>

struct default_t;

// Value kinds bound through var.def; key items go through var.m_key.
#define SM_VALUEKINDS (SM_TOGGLE | SM_TEXTCOLOUR | SM_PALCOLOUR | SM_CHATTEXT | \
                       SM_WEAPON | SM_NUMBER | SM_FILENAME)
// Text settings, edited in a zone block of SETUP_TEXTSIZE bytes.
#define SM_TEXTKINDS  (SM_CHATTEXT | SM_FILENAME)

// Items drawn by M_DrawItem, and those that also show a value.
#define SM_DRAWNITEMS (SM_HEADING | SM_VALUEKINDS | SM_RESET | SM_PREVPAGE | \
                       SM_NEXTPAGE | SM_KEY | SM_CREDIT)
#define SM_DRAWNVALUES (SM_VALUEKINDS | SM_KEY)

// Bytes of the block a text setting is edited in.
#define SETUP_TEXTSIZE 128
// Width in pixels a chat macro may have: it must fit the chat line.
#define CHAT_MACRO_WIDTH 272

// The item tables (m_setupitems): setup_screens[s - 1] is the null-ended
// page list of screen s (the setupscreen numbers of the defaults table);
// the list itself ends with a null entry.
extern setup_menu_t **setup_screens[];
extern setup_menu_t helpstrings[];      // the key list of the help page
extern setup_menu_t cred_settings[];    // the credit list

// The one-item menus of the screens.
extern menu_t KeybndDef, WeaponDef, StatusHUDDef, AutoMapDef, EnemyDef,
              MessageDef, ChatStrDef, GeneralSetupDef, CompatSetupDef;

// State the menu engine and the tests read.
extern boolean setup_active;            // a setup screen is open
extern boolean set_keybnd_active, set_weapon_active, set_status_active,
               set_auto_active, set_enemy_active, set_mess_active,
               set_chat_active, set_general_screen_active;
extern int     setup_screen;            // 1..9 while open
extern setup_menu_t *current_setup_menu;  // the page shown
extern int     set_menu_itemon;         // cursor index on it
extern int     mult_screens_index;      // page number, 0 first
extern boolean setup_select;            // an item is being changed
extern boolean setup_gather;            // a number is being typed
extern boolean colorbox_active;
extern int     color_palette_x, color_palette_y;
extern char   *chat_string_buffer;      // the text being edited (the setting's own block)
extern int     chat_index;              // text cursor
extern boolean default_verify;          // the reset question is shown
extern int     warning_about_changes;   // SM_WARN* flags to show
extern int     print_warning_about_changes;
extern char    menu_buffer[64];         // the text being drawn

// True unless a demo plays or records or a network game runs: only then
// does a changed setting reach the running game at once.
boolean allow_changes(void);
void    M_DoNothing(int choice);

// Screen openers: item routines of the setup and options menus.
void M_KeyBindings(int choice);
void M_Weapons(int choice);
void M_StatusBar(int choice);
void M_Automap(int choice);
void M_Enemy(int choice);
void M_Messages(int choice);
void M_ChatStrings(int choice);
void M_GeneralSetup(int choice);
void M_CompatSetup(int choice);

// Screen drawers: the menus' routines.
void M_DrawKeybnd(void);
void M_DrawWeapons(void);
void M_DrawStatusHUD(void);
void M_DrawAutoMap(void);
void M_DrawEnemy(void);
void M_DrawMessages(void);
void M_DrawChatStrings(void);
void M_DrawGeneralSetup(void);
void M_DrawCompatSetup(void);

// Binds every value item of every page to its defaults row; a name the
// table lacks is fatal. Called by M_Init.
void M_InitDefaults(void);

// The setup part of M_Responder: key ch of event ev for the open screen
// (shift: right Shift is held). False lets the big-font menu handling have
// the key.
boolean M_SetupResponder(event_t *ev, int ch, boolean shift);

void M_SelectDone(setup_menu_t *item);
void M_ResetDefaults(void);

void M_DrawScreenItems(setup_menu_t *page);
void M_DrawItem(setup_menu_t *item);
void M_DrawSetting(setup_menu_t *item);
void M_DrawInstructions(void);
void M_DrawDefVerify(void);
void M_DrawColPal(void);

// The setup-screen font: glyphs overlap by one pixel.
int  M_GetPixelWidth(const char *text);
// Draws menu_buffer in colour range `colour`.
void M_DrawMenuString(int x, int y, int colour);
// Writes the name of key code `key` into menu_buffer at `position`;
// returns the new length (m_setupitems: a program names its keys there).
int  M_GetKeyString(int key, int position);
// Writes text into menu_buffer at `position` (held inside the buffer), cut
// at the buffer's end; returns the new length.
int  M_AppendMenuText(const char *text, int position);

#endif
