// ReTALV's options and setup menus: no general and no compatibility setup
// screen, so the options menu starts with the setup line and the setup menu
// with the key bindings; the help key shows the read-this pages, and there
// is no setup key (key_setup is kept in the configuration, nothing tests
// it).
#include <m_menutree.h>
#include <m_setup.h>
#include <vornstat.h>

// Lines of the options menu that its drawer decorates.
enum { opt_setup, opt_endgame, opt_messages, opt_scrnsize, opt_scrnsize_gap,
       opt_mousesens, opt_soundvol, opt_end };

static menuitem_t OptionsMenu[] = {
  { 1, "M_SETUP",  M_Setup,             's'},
  { 1, "M_ENDGAM", M_EndGame,           'e'},
  { 1, "M_MESSG",  M_ChangeMessages,    'm'},
  { 2, "M_SCRNSZ", M_SizeDisplay,       's'},
  {-1, "",         nullptr,             0  },
  { 1, "M_MSENS",  M_ChangeSensitivity, 'm'},
  { 1, "M_SVOL",   M_Sound,             's'},
};
menu_t OptionsDef = {opt_end, &MainDef, OptionsMenu, M_DrawOptions, 60, 37, 0};

static menuitem_t SetupMenu[] = {
  {1, "M_KEYBND", M_KeyBindings, 'k'},
  {1, "M_WEAP",   M_Weapons,     'w'},
  {1, "M_STAT",   M_StatusBar,   's'},
  {1, "M_AUTO",   M_Automap,     'a'},
  {1, "M_ENEM",   M_Enemy,       'e'},
  {1, "M_MESS",   M_Messages,    'm'},
  {1, "M_CHAT",   M_ChatStrings, 'c'},
};
menu_t SetupDef = {7, &OptionsDef, SetupMenu, M_DrawSetup, 59, 37, 0};

const menu_record_t option_records[] = {
  {OptionsMenu, sizeof OptionsMenu}, {&OptionsDef, sizeof OptionsDef},
  {SetupMenu,   sizeof SetupMenu},   {&SetupDef,   sizeof SetupDef},
};
const size_t option_record_count = sizeof option_records / sizeof *option_records;

menu_t *const option_picture_menus[] = {&OptionsDef, &SetupDef};
const size_t option_picture_count = sizeof option_picture_menus / sizeof *option_picture_menus;

// The commercial game's first help page is the key list, so its help key
// opens on the second, the credits; going back shows the key list.
menu_t *M_HelpKeyMenu(void)
{
  return gamemode == commercial ? &ReadDef2 : &ReadDef1;
}

menu_t *M_SetupKeyMenu(void)
{
  return nullptr;
}

void M_DrawOptions(void)
{
  static const char msgNames[2][9] = {"M_MSGOFF", "M_MSGON"};
  M_DrawPic(108, 15, "M_OPTTTL");
  M_DrawPic(OptionsDef.x + 120, OptionsDef.y + 16 * opt_messages, msgNames[showMessages != 0]);
  M_DrawThermo(OptionsDef.x, OptionsDef.y + 16 * opt_scrnsize_gap, 9, screenSize);
}
