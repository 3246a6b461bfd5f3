// The menu tree every program shares: the records of the main, episode,
// skill, read-this, extended-help, load, save, sound and mouse menus. The
// options and setup menus are m_optmenus'; the routines the lines call are
// the menu engine's (m_menu).
#include <m_menutree.h>

// These tables link the menus into a tree. Each menu_t names its line count, the menu it returns
// to, its line array and its drawer, and each line names the routine that runs when it is chosen.
// The records are writable, since the engine adjusts them at run time, so the tables at the end
// list them with their sizes for saving and restoring. Rows here follow the enum newgame to
// quitvorn, which also sizes the array: a new line needs an entry in both.
menuitem_t MainMenu[main_end] = {
  {1, "M_NGAME",  M_NewGame,   'n'},
  {1, "M_LOADG",  M_LoadGame,  'l'},
  {1, "M_SAVEG",  M_SaveGame,  's'},
  {1, "M_OPTION", M_Options,   'o'},
  {1, "M_RDTHIS", M_ReadThis,  'r'},
  {1, "M_QUITG",  M_QuitVORN,  'q'},
};
menu_t MainDef = {main_end, nullptr, MainMenu, M_DrawMainMenu, 97, 64, 0};

static menuitem_t EpisodeMenu[] = {
  {1, "M_EPI1", M_Episode, 'k'},
  {1, "M_EPI2", M_Episode, 't'},
  {1, "M_EPI3", M_Episode, 'i'},
  {1, "M_EPI4", M_Episode, 't'},
};
// The 4 is written by hand and has to match the rows of EpisodeMenu.
menu_t EpiDef = {4, &MainDef, EpisodeMenu, M_DrawEpisode, 48, 63, 0};

static menuitem_t NewGameMenu[] = {
  {1, "M_JKILL", M_ChooseSkill, 'i'},
  {1, "M_ROUGH", M_ChooseSkill, 'h'},
  {1, "M_HURT",  M_ChooseSkill, 'h'},
  {1, "M_ULTRA", M_ChooseSkill, 'u'},
  {1, "M_NMARE", M_ChooseSkill, 'n'},
};
// The last field is the starting line, counted from 0, so 2 puts the cursor on M_HURT.
menu_t NewDef = {5, &EpiDef, NewGameMenu, M_DrawNewGame, 48, 63, 2};

menuitem_t ReadMenu1[1]  = {{1, "", M_ReadThis2,         0}};
menuitem_t ReadMenu2[1]  = {{1, "", M_FinishReadThis,    0}};
static menuitem_t ExtHelpMenu[] = {{1, "", M_ExtHelpNextScreen, 0}};
// The pages chain through their single lines: ReadMenu1 runs M_ReadThis2 and ReadMenu2 runs
// M_FinishReadThis, while the second field leads back a page.
menu_t ReadDef1   = {1, &MainDef,    ReadMenu1,   M_DrawReadThis1, 330, 175, 0};
menu_t ReadDef2   = {1, &ReadDef1,   ReadMenu2,   M_DrawReadThis2, 330, 175, 0};
menu_t ExtHelpDef = {1, &ReadDef1,   ExtHelpMenu, M_DrawExtHelp,   330, 181, 0};

// One row per savegame slot. M_ReadSaveStrings indexes this array by slot and sets status to 0
// where the file cannot be opened, else 1, so it needs at least SAVESLOTS rows.
menuitem_t LoadMenu[8] = {
  {1, "", M_LoadSelect, '1'},
  {1, "", M_LoadSelect, '2'},
  {1, "", M_LoadSelect, '3'},
  {1, "", M_LoadSelect, '4'},
  {1, "", M_LoadSelect, '5'},
  {1, "", M_LoadSelect, '6'},
  {1, "", M_LoadSelect, '7'},
  {1, "", M_LoadSelect, '8'},
};
menu_t LoadDef = {8, &MainDef, LoadMenu, M_DrawLoad, 80, 34, 0};

static menuitem_t SaveMenu[8] = {
  {1, "", M_SaveSelect, '1'},
  {1, "", M_SaveSelect, '2'},
  {1, "", M_SaveSelect, '3'},
  {1, "", M_SaveSelect, '4'},
  {1, "", M_SaveSelect, '5'},
  {1, "", M_SaveSelect, '6'},
  {1, "", M_SaveSelect, '7'},
  {1, "", M_SaveSelect, '8'},
};
menu_t SaveDef = {8, &MainDef, SaveMenu, M_DrawSave, 80, 34, 0};

// Rows alternate slider and gap in the order of sfx_vol to music_vol_gap. The gap rows have status
// -1 and no routine.
static menuitem_t SoundMenu[] = {
  { 2, "M_SFXVOL", M_SfxVol,   's'},
  {-1, "",         nullptr,    0  },
  { 2, "M_MUSVOL", M_MusicVol, 'm'},
  {-1, "",         nullptr,    0  },
};
menu_t SoundDef = {sound_end, &OptionsDef, SoundMenu, M_DrawSound, 80, 64, 0};

static menuitem_t MouseMenu[] = {
  { 2, "M_HORSEN", M_MouseHoriz, 'h'},
  {-1, "",         nullptr,      0  },
  { 2, "M_VERSEN", M_MouseVert,  'v'},
  {-1, "",         nullptr,      0  },
};
menu_t MouseDef = {mouse_end, &OptionsDef, MouseMenu, M_DrawMouse, 60, 64, 0};

// sizeof has to see the arrays themselves, not pointers, to give the full size in bytes. A new
// menu needs two entries here, its lines and its menu_t.
const menu_record_t menu_records[] = {
  {MainMenu,    sizeof MainMenu},    {&MainDef,    sizeof MainDef},
  {EpisodeMenu, sizeof EpisodeMenu}, {&EpiDef,     sizeof EpiDef},
  {NewGameMenu, sizeof NewGameMenu}, {&NewDef,     sizeof NewDef},
  {ReadMenu1,   sizeof ReadMenu1},   {&ReadDef1,   sizeof ReadDef1},
  {ReadMenu2,   sizeof ReadMenu2},   {&ReadDef2,   sizeof ReadDef2},
  {ExtHelpMenu, sizeof ExtHelpMenu}, {&ExtHelpDef, sizeof ExtHelpDef},
  {LoadMenu,    sizeof LoadMenu},    {&LoadDef,    sizeof LoadDef},
  {SaveMenu,    sizeof SaveMenu},    {&SaveDef,    sizeof SaveDef},
  {SoundMenu,   sizeof SoundMenu},   {&SoundDef,   sizeof SoundDef},
  {MouseMenu,   sizeof MouseMenu},   {&MouseDef,   sizeof MouseDef},
};

// The pointers are const, but the menus they point to stay writable.
menu_t *const picture_menus[] = {
  &MainDef, &EpiDef, &NewDef, &SoundDef, &MouseDef,
};

// The extern declarations in the header give these constants external linkage; a const at file
// scope would otherwise be local to this unit.
const size_t menu_record_count = sizeof menu_records / sizeof *menu_records;
const size_t picture_menu_count = sizeof picture_menus / sizeof *picture_menus;
