// The configuration machinery: reading, writing and looking up the settings
// of the defaults table (m_defaults), and the OPTIONS lump.
#ifndef M_MISC_H
#define M_MISC_H

#include <vorntype.h>

struct setup_menu_t;

// One stored value of a setting: numbers and strings share the slot.
// String variables always hold zone copies (PU_STATIC).
union config_t
{
  int   i;
  char *s;
};

// The variable a row sets: an int or a char* variable, by the row's isstr.
union configvar_t
{
  int   *i;
  char **s;
};

// The built-in default of a row; string defaults are literals.
union defaultvalue_t
{
  int         i;
  const char *s;
};

// Limit value meaning "no limit on this side".
#define UL (-123456789)

// The setup screen that shows a row.
enum ss_types
{
  ss_none,
  ss_keys,
  ss_weap,
  ss_stat,
  ss_auto,
  ss_enem,
  ss_mess,
  ss_chat,
  ss_general,
  ss_compat,
  ss_max
};

struct default_limit_t
{
  int min;
  int max;
};

// One setting of the configuration file.
struct default_t
{
  const char      *name;         // key in the file
  configvar_t      location;     // the stored default the file sets
  configvar_t      current;      // the value in force, also set by OPTIONS (or null)
  defaultvalue_t   defaultvalue; // built-in default
  default_limit_t  limit;        // UL on a side: unlimited
  int              isstr;        // 0 number, 1 string
  ss_types         setupscreen;  // setup screen that edits it
  int              wad_allowed;  // an OPTIONS lump may set it
  const char      *help;         // one-line description

  default_t       *first;        // head of the hash bucket numbered by this row's position
  default_t       *next;         // next row of the same bucket
  int              modified;     // an OPTIONS lump changed the row
  config_t         orig_default; // value before the first OPTIONS change; what the file gets
  setup_menu_t    *setup_menu;   // setup-screen item that shows the row (filled by the menus)
};

extern char *defaultfile;      // configuration file name once chosen
extern int   defaults_loaded;  // M_LoadDefaults has run
extern int   config_help;      // write help lines into the file
extern int   config_help_header;
extern int   screenshot_pcx;   // 1 PCX, 0 BMP screenshots

// Key, mouse and joystick bindings.
extern int key_right;
extern int key_left;
extern int key_up;
extern int key_down;
extern int key_menu_right;
extern int key_menu_left;
extern int key_menu_up;
extern int key_menu_down;
extern int key_menu_backspace;
extern int key_menu_escape;
extern int key_menu_enter;
extern int key_strafeleft;
extern int key_straferight;
extern int key_fire;
extern int key_use;
extern int key_strafe;
extern int key_speed;
extern int key_savegame;
extern int key_loadgame;
extern int key_soundvolume;
extern int key_hud;
extern int key_quicksave;
extern int key_endgame;
extern int key_messages;
extern int key_quickload;
extern int key_quit;
extern int key_gamma;
extern int key_spy;
extern int key_pause;
extern int key_autorun;
extern int key_chat;
extern int key_backspace;
extern int key_enter;
extern int key_map;
extern int key_map_right;
extern int key_map_left;
extern int key_map_up;
extern int key_map_down;
extern int key_map_zoomin;
extern int key_map_zoomout;
extern int key_map_gobig;
extern int key_map_follow;
extern int key_map_mark;
extern int key_map_clear;
extern int key_map_grid;
extern int key_reverse;
extern int key_zoomin;
extern int key_zoomout;
extern int key_weapontoggle;
extern int key_weapon1;
extern int key_weapon2;
extern int key_weapon3;
extern int key_weapon4;
extern int key_weapon5;
extern int key_weapon6;
extern int key_weapon7;
extern int key_weapon8;
extern int key_weapon9;
extern int key_screenshot;
extern int key_setup;
extern int mouseb_fire;
extern int mouseb_strafe;
extern int mouseb_forward;
extern int joyb_fire;
extern int joyb_strafe;
extern int joyb_speed;
extern int joyb_use;

// Configuration file and OPTIONS lump.
void       M_LoadDefaults(void);
// Chooses the configuration file (defaultfile) the first time the defaults
// are loaded: the one after "-config", else the program's own.
void       M_ChooseDefaultFile(void);
// After "-cdrom": reports the CD-ROM configuration and where it is kept.
void       M_CdromDefaults(void);
void       M_SaveDefaults(void);
// Applies the OPTIONS lump, then refreshes what its settings feed (which
// differs by program).
void       M_LoadOptions(void);
// Gives each line of the OPTIONS lump, when there is one, to M_ParseOption
// as a setting a data file made.
void       M_ParseOptionsLump(void);
default_t *M_LookupDefault(const char *name);
int        M_ParseOption(const char *line, int wad);
unsigned   default_hash(const char *name);

#endif
