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

// Settings of the menus.
extern int traditional_menu;       // main menu order New Game, Options, Load, Save
extern int mouseSensitivity_horiz;
extern int mouseSensitivity_vert;
extern int showMessages;
extern int screenblocks;           // view size 3..11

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

#endif
