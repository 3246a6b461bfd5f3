// Setup screens: pages of small-font settings reached from the setup and
// options menus, how their items are selected, edited, explained and drawn.
//
// The items live in data (m_setupitems). A value item is bound to its row of
// the defaults table and edits the row's stored variable, the one the
// configuration file gets; the live variable of a row that has one follows
// at once only while allow_changes() holds, else a warning says the change
// waits for the next game. Key items edit the key variables themselves.
//
// Rules kept here:
// - every value stored from a screen lies within its row's limits, so the
//   file never gets a value it would refuse at the next start;
// - a text setting always points at a zone block of its own (a fresh
//   SETUP_TEXTSIZE-byte block while it is edited, a zone copy of the default
//   after a reset); no built-in literal is ever stored or freed;
#include <ctype.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <m_setup.h>
#include <m_defaults.h>
#include <m_misc.h>
#include <vornstat.h>
#include <hu_stuff.h>
#include <i_system.h>
#include <s_sound.h>
#include <sounds.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

boolean setup_active;
boolean set_keybnd_active, set_weapon_active, set_status_active, set_auto_active;
boolean set_enemy_active, set_mess_active, set_chat_active, set_general_screen_active;
int     setup_screen;
setup_menu_t *current_setup_menu;
int     set_menu_itemon;
int     mult_screens_index;
boolean setup_select;
boolean setup_gather;
static char gather_buffer[6];
static int  gather_count;         // at most 5 characters
boolean colorbox_active;
int     color_palette_x, color_palette_y;
char   *chat_string_buffer;
int     chat_index;
static int text_scroll;           // first character shown of a file name being edited
boolean default_verify;
int     warning_about_changes;
int     print_warning_about_changes;
char    menu_buffer[64];
static byte colorblock[SCREENWIDTH];

// The configuration file reads back a text of at most 97 characters
// between its quotes; a longer one would be lost at the next start.
#define SETUP_TEXTMAX 97

// ---------------------------------------------------------------------------
// The screens

static menuitem_t Generic_Setup[] = {
  {1, "", M_DoNothing, 0},
};

menu_t KeybndDef       = {1, &SetupDef,   Generic_Setup, M_DrawKeybnd,       34, 5, 0};
menu_t WeaponDef       = {1, &SetupDef,   Generic_Setup, M_DrawWeapons,      34, 5, 0};
menu_t StatusHUDDef    = {1, &SetupDef,   Generic_Setup, M_DrawStatusHUD,    34, 5, 0};
menu_t AutoMapDef      = {1, &SetupDef,   Generic_Setup, M_DrawAutoMap,      34, 5, 0};
menu_t EnemyDef        = {1, &SetupDef,   Generic_Setup, M_DrawEnemy,        34, 5, 0};
menu_t MessageDef      = {1, &SetupDef,   Generic_Setup, M_DrawMessages,     34, 5, 0};
menu_t ChatStrDef      = {1, &SetupDef,   Generic_Setup, M_DrawChatStrings,  34, 5, 0};
menu_t GeneralSetupDef = {1, &OptionsDef, Generic_Setup, M_DrawGeneralSetup, 34, 5, 0};
menu_t CompatSetupDef  = {1, &SetupDef,   Generic_Setup, M_DrawCompatSetup,  34, 5, 0};

struct setupscreen_t
{
  menu_t     *menu;
  boolean    *active;   // the screen's own flag
  const char *title;    // picture drawn at (titlex, 2)
  int         titlex;
};

// By screen number (ss_types); row 0 is no screen.
static const setupscreen_t setupscreens[ss_max] = {
  {nullptr,          nullptr,                    nullptr,    0},
  {&KeybndDef,       &set_keybnd_active,         "M_KEYBND", 84},
  {&WeaponDef,       &set_weapon_active,         "M_WEAP",   109},
  {&StatusHUDDef,    &set_status_active,         "M_STAT",   59},
  {&AutoMapDef,      &set_auto_active,           "M_AUTO",   109},
  {&EnemyDef,        &set_enemy_active,          "M_ENEM",   114},
  {&MessageDef,      &set_mess_active,           "M_MESS",   103},
  {&ChatStrDef,      &set_chat_active,           "M_CHAT",   83},
  {&GeneralSetupDef, &set_general_screen_active, "M_GENERL", 114},
  {&CompatSetupDef,  &set_general_screen_active, "M_COMPAT", 52},
};

// The pages of screen s, or null when this program has no such screen.
static setup_menu_t **ScreenPages(int s)
{
  if (s < 1 || s >= ss_max)
    return nullptr;
  for (int i = 0; i < s; i++)
    if (!setup_screens[i])
      return nullptr;
  return setup_screens[s - 1];
}

boolean allow_changes(void)
{
  return !(demoplayback || demorecording || netgame);
}

void M_DoNothing(int choice) {}

static int FirstSelectable(const setup_menu_t *page)
{
  for (int i = 0; !(page[i].m_flags & SM_END); i++)
    if (!(page[i].m_flags & SM_NOCURSOR))
      return i;
  return 0;
}

static void SetCursorOnFirst(void)
{
  set_menu_itemon = FirstSelectable(current_setup_menu);
  if (!(current_setup_menu[set_menu_itemon].m_flags & SM_END))
    current_setup_menu[set_menu_itemon].m_flags |= SM_CURSOR;
}

static void OpenScreen(int s)
{
  setup_menu_t **pages = ScreenPages(s);
  if (!pages || !pages[0])
    return;
  M_SetupNextMenu(setupscreens[s].menu);
  setup_active = true;
  setup_screen = s;
  *setupscreens[s].active = true;
  setup_select = false;
  default_verify = false;
  setup_gather = false;
  colorbox_active = false;
  mult_screens_index = 0;
  current_setup_menu = pages[0];
  SetCursorOnFirst();
}

void M_KeyBindings(int choice)  { OpenScreen(ss_keys); }
void M_Weapons(int choice)      { OpenScreen(ss_weap); }
void M_StatusBar(int choice)    { OpenScreen(ss_stat); }
void M_Automap(int choice)      { OpenScreen(ss_auto); }
void M_Enemy(int choice)        { OpenScreen(ss_enem); }
void M_Messages(int choice)     { OpenScreen(ss_mess); }
void M_ChatStrings(int choice)  { OpenScreen(ss_chat); }
void M_GeneralSetup(int choice) { OpenScreen(ss_general); }
void M_CompatSetup(int choice)  { OpenScreen(ss_compat); }

// True once the item's name has been replaced by its row: a name is text
// elsewhere, never inside the table.
static boolean IsBound(const setup_menu_t *item)
{
  uintptr_t p = (uintptr_t)item->var.def;
  return p >= (uintptr_t)defaults && p < (uintptr_t)(defaults + NUMDEFAULTS);
}

void M_InitDefaults(void)
{
  // The names are replaced by the rows they name; a second call (a new
  // start in one process) only links the rows back to their items.
  for (setup_menu_t ***screen = setup_screens; *screen; screen++)
    for (setup_menu_t **page = *screen; *page; page++)
      for (setup_menu_t *item = *page; !(item->m_flags & SM_END); item++) {
        if (!(item->m_flags & SM_VALUEKINDS))
          continue;
        if (!IsBound(item)) {
          default_t *dp = M_LookupDefault(item->var.name);
          if (!dp)
            I_Error("Could not find config variable \"%s\"", item->var.name);
          item->var.def = dp;
        }
        item->var.def->setup_menu = item;
      }
}

// ---------------------------------------------------------------------------
// The setup-screen font

// Glyph of character c, or null for one the font lacks.
static patch_t *Glyph(int c)
{
  if (c < 0 || c > 127)
    return nullptr;
  c = toupper(c) - HU_FONTSTART;
  if (c < 0 || c >= HU_FONTSIZE)
    return nullptr;
  return hu_font[c];
}

// Width of the first n characters of s: glyphs overlap by one pixel,
// characters without a glyph take 4.
static int TextWidth(const char *s, int n)
{
  int w = 0;
  for (int i = 0; i < n && s[i]; i++) {
    patch_t *g = Glyph((unsigned char)s[i]);
    w += g ? g->width - 1 : 4;
  }
  return w + 1;
}

int M_AppendMenuText(const char *text, int position)
{
  if (position < 0)
    position = 0;
  if (position >= (int)sizeof menu_buffer)
    position = (int)sizeof menu_buffer - 1;
  int n = snprintf(menu_buffer + position, sizeof menu_buffer - position, "%s", text);
  position += n;
  return position < (int)sizeof menu_buffer ? position : (int)sizeof menu_buffer - 1;
}

int M_GetPixelWidth(const char *text)
{
  return TextWidth(text, (int)strlen(text));
}

void M_DrawMenuString(int x, int y, int colour)
{
  if (colour < 0 || colour >= CR_LIMIT)
    colour = CR_RED;
  for (const char *s = menu_buffer; *s; s++) {
    patch_t *g = Glyph((unsigned char)*s);
    if (!g) {
      x += 4;
      continue;
    }
    if (x + g->width > SCREENWIDTH)
      break;
    V_DrawPatchTranslated(x, y, 0, g, colrngs[colour]);
    x += g->width - 1;
  }
}

static void SetMenuBuffer(const char *text)
{
  snprintf(menu_buffer, sizeof menu_buffer, "%s", text);
}

static void WriteMenuString(int x, int y, int colour, const char *text)
{
  SetMenuBuffer(text);
  M_DrawMenuString(x, y, colour);
}

// ---------------------------------------------------------------------------
// Drawing primitives

// A picture by name; one the data lacks is left out rather than ending the
// program in the middle of a frame.
static void DrawPicture(int x, int y, const char *name)
{
  int lump = W_CheckNumForName(name);
  if (lump >= 0)
    V_DrawPatchGeneral(x, y, 0, V_CachePatchNum(lump, PU_CACHE), 0);
}

// A rectangle of one palette colour, clipped to the screen.
static void FillRect(int x, int y, int w, int h, int colour)
{
  if (x < 0) { w += x; x = 0; }
  if (y < 0) { h += y; y = 0; }
  if (x + w > SCREENWIDTH) w = SCREENWIDTH - x;
  if (y + h > SCREENHEIGHT) h = SCREENHEIGHT - y;
  if (w <= 0 || h <= 0)
    return;
  memset(colorblock, colour, (size_t)w);
  for (int row = 0; row < h; row++)
    V_DrawBlock(x, y + row, 0, w, 1, colorblock);
}

// ---------------------------------------------------------------------------
// Selection and values

static void RaiseWarning(int flags)
{
  warning_about_changes = flags;
  print_warning_about_changes = 2;   // the M_SelectDone that follows brings it to 1
}

void M_SelectDone(setup_menu_t *item)
{
  item->m_flags &= ~SM_EDITING;
  item->m_flags |= SM_CURSOR;
  S_StartSound(nullptr, sfx_itemup);
  setup_select = false;
  colorbox_active = false;
  if (print_warning_about_changes > 0)
    print_warning_about_changes--;
}

static boolean WithinLimits(const default_t *dp, int value)
{
  return (dp->limit.min == UL || value >= dp->limit.min) &&
         (dp->limit.max == UL || value <= dp->limit.max);
}

// Stores a number into the row of an item; a value the row's limits refuse
// is not stored.
static boolean StoreValue(setup_menu_t *item, int value)
{
  default_t *dp = item->var.def;
  if (!WithinLimits(dp, value))
    return false;
  *dp->location.i = value;
  return true;
}

// A changed toggle or number reaches the running game, or says it waits.
static void ApplyValue(setup_menu_t *item)
{
  default_t *dp = item->var.def;
  int warn = item->m_flags & (SM_WARNLEVEL | SM_WARNRESTART);
  if (warn)
    RaiseWarning(warn);
  else if (dp->current.i) {
    if (allow_changes())
      *dp->current.i = *dp->location.i;
    else if (*dp->current.i != *dp->location.i)
      RaiseWarning(SM_WARNLEVEL);
  }
  if (item->action)
    item->action();
}

// Every item of the open screen's pages, in order, until fn returns true.
template <class F>
static setup_menu_t *FindItem(F fn)
{
  setup_menu_t **pages = ScreenPages(setup_screen);
  if (!pages)
    return nullptr;
  for (; *pages; pages++)
    for (setup_menu_t *q = *pages; !(q->m_flags & SM_END); q++)
      if (fn(q))
        return q;
  return nullptr;
}

// The row of the defaults table that stores key variable var, if any.
static const default_t *KeyRow(const int *var)
{
  for (const default_t *dp = defaults; dp->name; dp++)
    if (!dp->isstr && dp->location.i == var)
      return dp;
  return nullptr;
}

// Number of the first set bit among the lowest `count` of bits, or -1.
static int FirstButton(int bits, int count)
{
  for (int b = 0; b < count; b++)
    if (bits & (1 << b))
      return b;
  return -1;
}

// A key, mouse button or joystick button for the key item p. The binding
// that already had it, within the group, takes p's old one.
static boolean BindKey(setup_menu_t *p, event_t *ev, int ch)
{
  if (ev->type == ev_joystick || ev->type == ev_mouse) {
    int *setting = ev->type == ev_joystick ? p->m_joy : p->m_mouse;
    int button = FirstButton(ev->data1, ev->type == ev_joystick ? 4 : 3);
    if (!setting || button < 0)
      return false;
    boolean joy = ev->type == ev_joystick;
    int old = *setting;
    setup_menu_t *other = FindItem([&](setup_menu_t *q) {
      int *v = joy ? q->m_joy : q->m_mouse;
      return q != p && q->m_group == p->m_group && v && *v == button;
    });
    if (other)
      *(joy ? other->m_joy : other->m_mouse) = old;
    *setting = button;
    return true;
  }

  // A code the key's row cannot hold would be refused by the next start.
  const default_t *row = KeyRow(p->var.m_key);
  if (row ? !WithinLimits(row, ch) : (ch < 0 || ch > 255))
    return false;
  int old = *p->var.m_key;
  setup_menu_t *other = FindItem([&](setup_menu_t *q) {
    return q != p && (q->m_flags & (SM_KEY | SM_FIXEDKEY)) && q->m_group == p->m_group &&
           q->var.m_key && *q->var.m_key == ch;
  });
  if (other) {
    if (other->m_flags & SM_FIXEDKEY)
      return false;
    *other->var.m_key = old;
  }
  *p->var.m_key = ch;
  return true;
}

// A digit for weapon item p; the item that had that number takes p's old one.
static boolean ChooseWeapon(setup_menu_t *p, int ch)
{
  if (ch < '1' || ch > '9')
    return false;
  int value = ch - '0';
  int old = *p->var.def->location.i;
  setup_menu_t *other = FindItem([&](setup_menu_t *q) {
    return q != p && (q->m_flags & SM_WEAPON) && *q->var.def->location.i == value;
  });
  if (!StoreValue(p, value))
    return false;
  if (other)
    StoreValue(other, old);
  return true;
}

// The number typed, when the text is one; "-" alone or "5-3" is not.
static boolean GatheredNumber(int *value)
{
  gather_buffer[gather_count] = 0;
  char *end;
  long v = strtol(gather_buffer, &end, 10);
  if (end == gather_buffer || *end)
    return false;
  *value = (int)v;
  return true;
}

static void TypeNumber(setup_menu_t *p, int ch)
{
  if (ch == key_menu_enter) {
    int value;
    if (gather_count && GatheredNumber(&value)) {
      if (StoreValue(p, value))
        ApplyValue(p);
      else
        RaiseWarning(SM_WARNRANGE);
    }
    M_SelectDone(p);
    setup_gather = false;
  } else if (ch == key_menu_backspace && gather_count)
    gather_count--;
  else if (gather_count < 5 && ((ch >= '0' && ch <= '9') || ch == '-'))
    gather_buffer[gather_count++] = (char)ch;
}

// Moves the text of a text item into a fresh block of its own, so that it
// can be edited in place.
static void StartTextEdit(setup_menu_t *p)
{
  char **text = p->var.def->location.s;
  char *block = (char *)Z_Malloc(SETUP_TEXTSIZE, PU_STATIC, nullptr);
  snprintf(block, SETUP_TEXTSIZE, "%s", *text ? *text : "");
  if (*text)
    Z_Free(*text);
  *text = block;
  chat_string_buffer = block;
  chat_index = 0;
  text_scroll = 0;
}

static void EditText(setup_menu_t *p, int ch, boolean shift)
{
  char *text = *p->var.def->location.s;
  int len = (int)strlen(text);
  if (chat_index > len)
    chat_index = len;

  if (ch == key_menu_backspace) {
    if (chat_index < len)
      memmove(text + chat_index, text + chat_index + 1, (size_t)(len - chat_index));
    else if (len > 0)
      text[chat_index = len - 1] = 0;
  } else if (ch == key_menu_left) {
    if (chat_index > 0)
      chat_index--;
  } else if (ch == key_menu_right) {
    if (chat_index < len)
      chat_index++;
  } else if (ch == key_menu_enter)
    M_SelectDone(p);
  else if (ch >= 32 && ch <= 126 && chat_index < SETUP_TEXTMAX) {
    if (shift)
      ch = shiftxform[ch];
    if (chat_index == len)
      text[len + 1] = 0;
    text[chat_index++] = (char)ch;
  }
}

static void MoveColourBox(int *coordinate, int step)
{
  *coordinate = (*coordinate + step) & 15;
  S_StartSound(nullptr, sfx_itemup);
}

// The colour box takes the cursor keys and Enter; other keys are false.
static boolean ColourBoxKey(setup_menu_t *p, int ch)
{
  if (ch == key_menu_down)
    MoveColourBox(&color_palette_y, 1);
  else if (ch == key_menu_up)
    MoveColourBox(&color_palette_y, -1);
  else if (ch == key_menu_right)
    MoveColourBox(&color_palette_x, 1);
  else if (ch == key_menu_left)
    MoveColourBox(&color_palette_x, -1);
  else if (ch == key_menu_enter) {
    StoreValue(p, color_palette_y * 16 + color_palette_x);
    M_SelectDone(p);
    colorbox_active = false;
  } else
    return false;
  return true;
}

// ---------------------------------------------------------------------------
// The reset question

void M_ResetDefaults(void)
{
  int warn = 0;
  for (default_t *dp = defaults; dp->name; dp++) {
    if (dp->setupscreen != setup_screen)
      continue;
    setup_menu_t *item = FindItem([&](setup_menu_t *q) {
      if (q->m_flags & SM_VALUEKINDS)
        return q->var.def == dp;
      if (!(q->m_flags & SM_KEY) || dp->isstr)
        return false;
      return q->var.m_key == dp->location.i || q->m_mouse == dp->location.i ||
             q->m_joy == dp->location.i;
    });
    if (!item)
      continue;

    if (dp->isstr) {
      Z_Free(*dp->location.s);
      *dp->location.s = Z_Strdup(dp->defaultvalue.s, PU_STATIC, nullptr);
    } else
      *dp->location.i = dp->defaultvalue.i;

    if (item->m_flags & (SM_WARNLEVEL | SM_WARNRESTART))
      warn |= item->m_flags & (SM_WARNLEVEL | SM_WARNRESTART);
    else if (dp->current.i) {
      if (!allow_changes())
        warn |= SM_WARNLEVEL;
      else if (dp->isstr) {
        Z_Free(*dp->current.s);
        *dp->current.s = Z_Strdup(*dp->location.s, PU_STATIC, nullptr);
      } else
        *dp->current.i = *dp->location.i;
    }
    if (item->action)
      item->action();
  }
  chat_string_buffer = nullptr;
  if (warn)
    RaiseWarning(warn);
}

// ---------------------------------------------------------------------------
// Keys

// Leaves the screen: Escape closes the menus, Backspace goes back a menu.
static void LeaveScreen(setup_menu_t *p, int ch)
{
  if (ch == key_menu_escape)
    M_ClearMenus();
  else if (currentMenu->prevMenu) {
    currentMenu = currentMenu->prevMenu;
    itemOn = currentMenu->lastOn;
    S_StartSound(nullptr, sfx_swtchn);
  }
  p->m_flags &= ~(SM_CURSOR | SM_EDITING);
  setup_active = false;
  for (int s = 1; s < ss_max; s++)
    *setupscreens[s].active = false;
  colorbox_active = false;
  default_verify = false;
  HU_Start();   // changed message settings take effect
  S_StartSound(nullptr, sfx_swtchx);
}

static void MoveCursor(setup_menu_t *p, int step)
{
  setup_menu_t *page = current_setup_menu;
  int count = 0;
  while (!(page[count].m_flags & SM_END))
    count++;
  if (count == 0)
    return;
  p->m_flags &= ~SM_CURSOR;
  // at most one round: a page without a selectable item keeps the cursor
  for (int tries = 0; tries < count; tries++) {
    set_menu_itemon = (set_menu_itemon + step + count) % count;
    if (!(page[set_menu_itemon].m_flags & SM_NOCURSOR))
      break;
  }
  M_SelectDone(page + set_menu_itemon);
}

static boolean ChangePage(setup_menu_t *p, int ch)
{
  int want = ch == key_menu_left ? SM_PREVPAGE : SM_NEXTPAGE;
  for (setup_menu_t *q = p + 1; !(q->m_flags & SM_END); q++)
    if (q->m_flags & want) {
      p->m_flags &= ~SM_CURSOR;
      mult_screens_index += want == SM_PREVPAGE ? -1 : 1;
      current_setup_menu = q->var.menu;
      print_warning_about_changes = 0;
      SetCursorOnFirst();
      S_StartSound(nullptr, sfx_pstop);
      return true;
    }
  return false;
}

static void StartChange(setup_menu_t *p)
{
  uint32_t flags = p->m_flags;
  if (flags & SM_NUMBER) {
    setup_gather = true;
    print_warning_about_changes = 0;
    gather_count = 0;
  } else if (flags & SM_PALCOLOUR) {
    int value = *p->var.def->location.i;
    if (value < 0 || value > 255)
      value = 0;
    color_palette_x = value % 16;
    color_palette_y = value / 16;
    colorbox_active = true;
  } else if (flags & SM_TEXTKINDS)
    StartTextEdit(p);
  else if (flags & SM_RESET)
    default_verify = true;
  p->m_flags |= SM_EDITING;
  setup_select = true;
  S_StartSound(nullptr, sfx_itemup);
}

// Keys while nothing is being changed; false hands the key on.
static boolean NavigateKey(setup_menu_t *p, int ch)
{
  if (ch == key_menu_down)
    MoveCursor(p, 1);
  else if (ch == key_menu_up)
    MoveCursor(p, -1);
  else if (ch == key_menu_enter)
    StartChange(p);
  else if (ch == key_menu_escape || ch == key_menu_backspace)
    LeaveScreen(p, ch);
  else if (ch == key_menu_left || ch == key_menu_right)
    return ChangePage(p, ch);
  else
    return false;
  return true;
}

// Keys while item p is being changed.
static boolean ChangeKey(setup_menu_t *p, event_t *ev, int ch, boolean shift)
{
  uint32_t flags = p->m_flags;
  if (ch == key_menu_escape) {
    M_SelectDone(p);
    setup_gather = false;
    return true;
  }
  if (flags & SM_TOGGLE) {
    if (ch == key_menu_enter) {
      *p->var.def->location.i = !*p->var.def->location.i;
      ApplyValue(p);
    }
    M_SelectDone(p);
    return true;
  }
  if (flags & SM_TEXTCOLOUR) {
    if (ch >= '0' && ch <= '9')
      StoreValue(p, ch - '0');
    else if (ch != key_menu_enter)
      return true;
    if (p->action)
      p->action();
    M_SelectDone(p);
    return true;
  }
  if (flags & SM_NUMBER) {
    if (setup_gather)
      TypeNumber(p, ch);
    return true;
  }
  if (flags & SM_KEY) {
    if (BindKey(p, ev, ch))
      M_SelectDone(p);
    return true;
  }
  if (flags & SM_WEAPON) {
    if (ch == key_menu_enter || ChooseWeapon(p, ch))
      M_SelectDone(p);
    return true;
  }
  if (flags & SM_PALCOLOUR) {
    if (ColourBoxKey(p, ch))
      return true;
    return NavigateKey(p, ch);
  }
  if (flags & SM_TEXTKINDS) {
    EditText(p, ch, shift);
    return true;
  }
  M_SelectDone(p);
  return true;
}

boolean M_SetupResponder(event_t *ev, int ch, boolean shift)
{
  if (!current_setup_menu)
    return false;
  setup_menu_t *p = current_setup_menu + set_menu_itemon;

  if (default_verify) {
    if (ch == 'y' || ch == 'Y')
      M_ResetDefaults();
    else if (ch != 'n' && ch != 'N')
      return true;
    default_verify = false;
    M_SelectDone(p);
    return true;
  }
  if (setup_select)
    return ChangeKey(p, ev, ch, shift);
  return NavigateKey(p, ch);
}

// ---------------------------------------------------------------------------
// Drawing

void M_DrawItem(setup_menu_t *item)
{
  uint32_t flags = item->m_flags;
  if (flags & SM_RESET) {
    boolean lit = (flags & (SM_CURSOR | SM_EDITING)) && whichSkull == 1;
    DrawPicture(item->m_x, item->m_y, lit ? "M_BUTT2" : "M_BUTT1");
    return;
  }
  if (!item->m_text)
    return;
  int colour = flags & SM_EDITING                                  ? CR_GRAY
             : flags & SM_CURSOR                                   ? CR_ORANGE
             : flags & (SM_HEADING | SM_PREVPAGE | SM_NEXTPAGE)    ? CR_GOLD
             :                                                       CR_RED;
  int y = item->m_y;
  for (const char *line = item->m_text; *line; y += 8) {
    size_t n = strcspn(line, "\n");
    snprintf(menu_buffer, sizeof menu_buffer, "%.*s", (int)n, line);
    int x = flags & SM_LEFTJUST ? item->m_x : item->m_x - M_GetPixelWidth(menu_buffer) - 4;
    M_DrawMenuString(x, y, colour);
    line += n;
    if (*line == '\n')
      line++;
  }
}

// Appends "/..." text for a key's mouse and joystick buttons.
static void AppendButtons(const setup_menu_t *item, int n)
{
  const int *key = item->var.m_key;
  boolean buttoned = key == &key_use || key == &key_up || key == &key_speed ||
                     key == &key_fire || key == &key_strafe;
  if (!buttoned)
    return;
  size_t room = sizeof menu_buffer - (size_t)n;
  if (item->m_mouse && *item->m_mouse >= 0) {
    int w = snprintf(menu_buffer + n, room, key == &key_use ? "/DBL-CLK MB%d" : "/MB%d",
                     *item->m_mouse + 1);
    n = w < (int)room ? n + w : (int)sizeof menu_buffer - 1;
    room = sizeof menu_buffer - (size_t)n;
  }
  if (item->m_joy)
    snprintf(menu_buffer + n, room, "/JSB%d", *item->m_joy + 1);
}

// The field of a text being edited. A chat macro must fit the chat line, so
// it is cut to CHAT_MACRO_WIDTH; a file name keeps its whole text and the
// field scrolls to keep the cursor in sight.
static void DrawEditedText(const setup_menu_t *item, char *text, int colour)
{
  int x = item->m_x, y = item->m_y;
  int len = (int)strlen(text);
  int field = SCREENWIDTH - x < CHAT_MACRO_WIDTH ? SCREENWIDTH - x : CHAT_MACRO_WIDTH;

  if (chat_index > len)
    chat_index = len;
  char under[2] = {text[chat_index], 0};
  int cursorw = chat_index < len ? M_GetPixelWidth(under) : 7;

  if (item->m_flags & SM_CHATTEXT) {
    while (len > 0 && M_GetPixelWidth(text) >= CHAT_MACRO_WIDTH)
      text[--len] = 0;
    if (chat_index > len)
      chat_index = len;
    text_scroll = 0;
  } else {
    if (text_scroll > chat_index)
      text_scroll = chat_index;
    while (text_scroll < chat_index &&
           TextWidth(text + text_scroll, chat_index - text_scroll) - 1 + cursorw > field)
      text_scroll++;
  }

  snprintf(menu_buffer, sizeof menu_buffer, "%s", text + text_scroll);
  M_DrawMenuString(x, y, colour);
  int cx = x + TextWidth(text + text_scroll, chat_index - text_scroll) - 1;
  FillRect(cx, y + 7, cursorw, 1, 0);
}

void M_DrawSetting(setup_menu_t *item)
{
  uint32_t flags = item->m_flags;
  int x = item->m_x, y = item->m_y;
  int colour = flags & SM_EDITING ? CR_GRAY : flags & SM_CURSOR ? CR_ORANGE : CR_GREEN;

  if (flags & SM_KEY) {
    AppendButtons(item, M_GetKeyString(*item->var.m_key, 0));
    M_DrawMenuString(x, y, colour);
    return;
  }
  if (!(flags & SM_VALUEKINDS))
    return;
  default_t *dp = item->var.def;

  if (flags & SM_TEXTKINDS) {
    char *text = *dp->location.s;
    if ((flags & SM_EDITING) && setup_select && text)
      DrawEditedText(item, text, colour);
    else
      WriteMenuString(x, y, colour, text ? text : "");
    return;
  }

  int value = *dp->location.i;
  if (flags & SM_TOGGLE)
    WriteMenuString(x, y, colour, value ? "YES" : "NO");
  else if (flags & SM_NUMBER) {
    if ((flags & (SM_EDITING | SM_CURSOR)) && setup_gather)
      snprintf(menu_buffer, sizeof menu_buffer, "%.*s", gather_count, gather_buffer);
    else
      snprintf(menu_buffer, sizeof menu_buffer, "%d", value);
    M_DrawMenuString(x, y, colour);
  } else if (flags & (SM_WEAPON | SM_TEXTCOLOUR)) {
    snprintf(menu_buffer, sizeof menu_buffer, "%d", value);
    M_DrawMenuString(x, y, flags & SM_TEXTCOLOUR ? value : colour);
  } else if (flags & SM_PALCOLOUR) {
    FillRect(x, y - 1, 9, 9, 0);
    if (value < 0 || value > 255)
      value = 0;
    if (value == 0)
      DrawPicture(x + 1, y, "M_PALNO");
    else
      FillRect(x + 1, y, 7, 7, value);
  }
}

void M_DrawScreenItems(setup_menu_t *page)
{
  if (print_warning_about_changes > 0) {
    if (warning_about_changes & SM_WARNRANGE)
      WriteMenuString(100, 176, CR_RED, "Value out of Range");
    else if (warning_about_changes & SM_WARNRESTART)
      WriteMenuString(3, 176, CR_RED, "Warning: Program must be restarted to see changes");
    else
      WriteMenuString(18, 184, CR_RED, "Warning: Changes are pending until next game");
  }
  for (setup_menu_t *item = page; !(item->m_flags & SM_END); item++) {
    if (item->m_flags & SM_DRAWNITEMS)
      M_DrawItem(item);
    if (item->m_flags & SM_DRAWNVALUES)
      M_DrawSetting(item);
  }
}

// What to press, by the kind of the item being changed.
static const struct { uint32_t kind; int x; const char *text; } changing_help[] = {
  {SM_TOGGLE,     78,  "Press ENTER key to toggle"},
  {SM_WEAPON,     97,  "Enter weapon number"},
  {SM_NUMBER,     37,  "Enter value. Press ENTER when finished."},
  {SM_PALCOLOUR,  70,  "Select color and press enter"},
  {SM_TEXTCOLOUR, 125, "Enter value"},
  {SM_CHATTEXT,   43,  "Type/edit chat string and Press ENTER"},
  {SM_FILENAME,   52,  "Type/edit filename and Press ENTER"},
};

void M_DrawInstructions(void)
{
  if (!current_setup_menu)
    return;
  setup_menu_t *p = current_setup_menu + set_menu_itemon;
  uint32_t flags = p->m_flags;

  if ((flags & (SM_TOGGLE | SM_NUMBER)) && p->var.def->current.i &&
      *p->var.def->current.i != *p->var.def->location.i &&
      !(print_warning_about_changes > 0) && !setup_gather && !demoplayback) {
    int up = allow_changes() ? 8 : 0;
    WriteMenuString(4, 184 - up, CR_RED, "Warning: Current actual setting differs from the");
    WriteMenuString(4, 192 - up, CR_RED, "default setting, which is the one being edited here.");
    if (up) {
      WriteMenuString(4, 192, CR_RED, "However, changes made here will take effect now.");
      if ((flags & SM_EDITING) && !(flags & (SM_WARNLEVEL | SM_WARNRESTART)))
        *p->var.def->current.i = *p->var.def->location.i;
    }
  }

  if (flags & SM_EDITING) {
    if (flags & SM_KEY) {
      if (p->m_mouse || p->m_joy)
        WriteMenuString(49, 20, CR_GRAY, "Press key or button for this action");
      else
        WriteMenuString(84, 20, CR_GRAY, "Press key for this action");
      return;
    }
    for (const auto &h : changing_help)
      if (flags & h.kind) {
        WriteMenuString(h.x, 20, CR_GRAY, h.text);
        return;
      }
  } else if (flags & SM_RESET)
    WriteMenuString(43, 20, CR_ORANGE, "Press ENTER key to reset to defaults");
  else
    WriteMenuString(91, 20, CR_ORANGE, "Press Enter to Change");
}

// The frame of the reset question: three bevel lines of 1 pixel.
static const struct { int x, y, w, h, colour; } verify_frame[] = {
  {66,  88,  187, 1,  91},  {66,  88,  1,   23, 91},  {250, 90,  1,   19, 91},  {68,  108, 183, 1,  91},
  {67,  89,  185, 1,  98},  {251, 89,  1,   21, 98},  {67,  109, 185, 1,  98},  {67,  89,  1,   21, 98},
  {68,  90,  183, 1,  105}, {68,  90,  1,   19, 105}, {252, 88,  1,   23, 105}, {66,  110, 187, 1,  105},
};

void M_DrawDefVerify(void)
{
  FillRect(69, 91, 181, 17, 0);
  for (const auto &l : verify_frame)
    FillRect(l.x, l.y, l.w, l.h, l.colour);
  if (whichSkull == 1)
    WriteMenuString(74, 96, CR_RED, "Reset to defaults? (Y or N)");
}

void M_DrawColPal(void)
{
  DrawPicture(91, 31, "M_COLORS");
  int cx = 95 + 8 * color_palette_x, cy = 35 + 8 * color_palette_y;
  FillRect(cx, cy, 9, 1, 4);
  FillRect(cx, cy + 8, 9, 1, 4);
  FillRect(cx, cy, 1, 9, 4);
  FillRect(cx + 8, cy, 1, 9, 4);
}

static void DrawScreen(int s)
{
  inhelpscreens = true;
  M_DrawBackground("FLOOR4_6", screens[0]);
  DrawPicture(setupscreens[s].titlex, 2, setupscreens[s].title);
  M_DrawInstructions();
  if (current_setup_menu)
    M_DrawScreenItems(current_setup_menu);
  if (s == ss_auto && colorbox_active)
    M_DrawColPal();
  else if (default_verify)
    M_DrawDefVerify();
}

void M_DrawKeybnd(void)       { DrawScreen(ss_keys); }
void M_DrawWeapons(void)      { DrawScreen(ss_weap); }
void M_DrawStatusHUD(void)    { DrawScreen(ss_stat); }
void M_DrawAutoMap(void)      { DrawScreen(ss_auto); }
void M_DrawEnemy(void)        { DrawScreen(ss_enem); }
void M_DrawMessages(void)     { DrawScreen(ss_mess); }
void M_DrawChatStrings(void)  { DrawScreen(ss_chat); }
void M_DrawGeneralSetup(void) { DrawScreen(ss_general); }
void M_DrawCompatSetup(void)  { DrawScreen(ss_compat); }
