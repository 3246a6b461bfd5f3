// The menu tree and the routines of the menu engine (m_menu) that its lines
// and drawers call. The tree is two units: m_menutree, the records every
// program shares, and m_optmenus, the options and setup menus, the options
// drawer and where the help and setup keys lead, which a program with other
// settings brings in its own form over these names.
#ifndef M_MENUTREE_H
#define M_MENUTREE_H

#include <stddef.h>

#include <m_menu.h>

// Lines of the main menu, in the stored order (M_ResetMenu reorders them).
enum { newgame, loadgame, savegame, options, readthis, quitvorn, main_end };

// Lines of the sound and mouse menus: a slider, then its gap line.
enum { sfx_vol, sfx_vol_gap, music_vol, music_vol_gap, sound_end };
enum { mouse_horiz, mouse_horiz_gap, mouse_vert, mouse_vert_gap, mouse_end };

// Records M_Init and the responder adjust or walk.
extern menuitem_t MainMenu[main_end];
extern menuitem_t ReadMenu1[1], ReadMenu2[1];
extern menu_t EpiDef, NewDef, ReadDef1, ReadDef2, ExtHelpDef, MouseDef;

// Every record M_Init changes, with room for the values it starts from, so
// that each start (a program starts once, tests many times) sees the same:
// those of m_menutree and those of m_optmenus.
struct menu_record_t {
  void   *data;
  size_t  size;
};
extern const menu_record_t menu_records[], option_records[];
extern const size_t        menu_record_count, option_record_count;

// The menus whose line pictures M_Init checks, of each unit.
extern menu_t *const picture_menus[], *const option_picture_menus[];
extern const size_t  picture_menu_count, option_picture_count;

// The menu the help key opens with the menus closed, and the one the setup
// key opens (null: the program has no setup key).
menu_t *M_HelpKeyMenu(void);
menu_t *M_SetupKeyMenu(void);

// Draws a picture by name on screen 0; one the data lacks is left out.
void M_DrawPic(int x, int y, const char *name);

// Item routines of the lines.
void M_NewGame(int choice);
void M_Episode(int choice);
void M_ChooseSkill(int choice);
void M_LoadSelect(int choice);
void M_SaveSelect(int choice);
void M_Options(int choice);
void M_Setup(int choice);
void M_ChangeSensitivity(int choice);
void M_Sound(int choice);
void M_SfxVol(int choice);
void M_MusicVol(int choice);
void M_MouseHoriz(int choice);
void M_MouseVert(int choice);
void M_ReadThis(int choice);
void M_ReadThis2(int choice);
void M_FinishReadThis(int choice);
void M_CloseHelpScreen(int choice);
void M_ExtHelpNextScreen(int choice);

// Drawers of the menus (m_optmenus draws the options menu, m_readthis the
// read-this pages).
void M_DrawMainMenu(void);
void M_DrawEpisode(void);
void M_DrawNewGame(void);
void M_DrawLoad(void);
void M_DrawSave(void);
void M_DrawOptions(void);
void M_DrawSound(void);
void M_DrawMouse(void);
void M_DrawSetup(void);
void M_DrawReadThis1(void);
void M_DrawReadThis2(void);
void M_DrawHelp(void);
void M_DrawExtHelp(void);

#endif
