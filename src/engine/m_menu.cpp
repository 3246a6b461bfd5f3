// Menu engine and the main menus: big-font menus, message boxes, savegame
// descriptions, the hot keys of play, and the small-font text routines.
// The records it walks are the menu tree's (m_menutree.h).
//
// A menu is a record of lines; the cursor `itemOn` rests only on lines
// whose status is not -1, and every walk over the lines is bounded by the
// line count, so a menu whose lines are all unselectable (pictures missing
// from the data) still opens and closes. Lines whose picture the data lacks
// are made unselectable at M_Init, so no frame ever asks for a missing lump.
// Key codes are compared, never used as an index, whatever their value.
#include <ctype.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include <d_deh.h>
#include <d_title.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_sound.h>
#include <i_system.h>
#include <i_video.h>
#include <m_menu.h>
#include <m_menutree.h>
#include <m_misc.h>
#include <m_setup.h>
#include <p_feature.h>
#include <r_data.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <v_video.h>
#include <vornkeys.h>
#include <vornstat.h>
#include <w_wad.h>
#include <z_zone.h>

// ---------------------------------------------------------------------------
// Settings and state

int traditional_menu = 1;
int mouseSensitivity_horiz = 5, mouseSensitivity_vert = 5;
int showMessages = 1;
int screenblocks = 10;

int key_escape = KEYD_ESCAPE;
int key_help = KEYD_F1;

menu_t  *currentMenu;
short    itemOn;
short    whichSkull;
static short skullAnimCounter;
static const char skullName[2][9] = {"M_SKULL1", "M_SKULL2"};
static boolean shiftdown;          // right Shift is held
int      screenSize;
int      quickSaveSlot;
char     savegamestrings[8][24];

// Message box.
static int         messageToPrint;
static const char *messageString;
static void      (*messageRoutine)(int response);
static boolean     messageNeedsInput;
static boolean     messageLastMenuActive;

// Savegame description entry.
static int  saveStringEnter;
static int  saveSlot;
static int  saveCharIndex;
static char saveOldString[24];

// Longest description: 23 characters, drawn narrower than 176 pixels.
#define SAVESTRINGSIZE  24
#define SAVESTRINGWIDTH 176

static int epi;                      // chosen episode, 0-based
static int extended_help_count;      // "HELPnn" pages found, 0..99
static int extended_help_index = 1;  // page shown, 1-based

// Prompt and quit texts are formatted into zone blocks that fit them.
static char *tempstring;
static char *endstring;

// Input state of the responder.
static int joywait, mousewait;
// Mouse travel since the last reference point (the game has its own mousex).
static struct { int x, y, lastx, lasty; } travel;

// Mouse travel that makes one cursor step.
#define MOUSE_STEP 30

// ---------------------------------------------------------------------------
// Small-font text

// Glyph of a character, or null for one the font lacks. Characters are
// unsigned; only 0..127 are upper-cased.
static patch_t *M_Glyph(unsigned char c)
{
  int ch = c < 128 ? toupper(c) : c;
  ch -= HU_FONTSTART;
  if (ch < 0 || ch >= HU_FONTSIZE)
    return nullptr;
  return hu_font[ch];
}

void M_WriteText(int x, int y, const char *string)
{
  int cx = x, cy = y;
  for (const char *s = string; *s; s++) {
    if (*s == '\n') {
      cx = x;
      cy += 12;
      continue;
    }
    patch_t *p = M_Glyph((unsigned char)*s);
    if (!p) {
      cx += 4;
      continue;
    }
    if (cx + p->width > SCREENWIDTH)
      break;
    V_DrawPatchGeneral(cx, cy, 0, p, false);
    cx += p->width;
  }
}

int M_StringWidth(const char *string)
{
  int w = 0;
  for (const char *s = string; *s; s++) {
    patch_t *p = M_Glyph((unsigned char)*s);
    w += p ? p->width : 4;
  }
  return w;
}

// Height of one line: that of the font's first glyph.
static int M_LineHeight(void)
{
  return hu_font[0] ? hu_font[0]->height : 8;
}

int M_StringHeight(const char *string)
{
  int lines = 1;
  for (const char *s = string; *s; s++)
    lines += *s == '\n';
  return M_LineHeight() * lines;
}

// ---------------------------------------------------------------------------
// Drawing

void M_DrawPic(int x, int y, const char *name)
{
  int lump = W_CheckNumForName(name);
  if (lump >= 0)
    V_DrawPatchGeneral(x, y, 0, V_CachePatchNum(lump, PU_CACHE), false);
}

void M_DrawThermo(int x, int y, int thermWidth, int thermDot)
{
  int xx = x;
  M_DrawPic(xx, y, "M_THERML");
  xx += 8;
  for (int i = 0; i < thermWidth; i++, xx += 8)
    M_DrawPic(xx, y, "M_THERMM");
  M_DrawPic(xx, y, "M_THERMR");
  M_DrawPic(x + 8 + thermDot * 8, y, "M_THERMO");
}

void M_DrawEmptyCell(menu_t *menu, int item)
{
  M_DrawPic(menu->x - 10, menu->y + item * 16 - 1, "M_CELL1");
}

void M_DrawSelCell(menu_t *menu, int item)
{
  M_DrawPic(menu->x - 10, menu->y + item * 16 - 1, "M_CELL2");
}

void M_ResetTranslucency(void)
{
  if (general_translucency)
    R_InitTranMap(0);
}

// ---------------------------------------------------------------------------
// Bounded texts

// A zone copy of a joined by b, made into *buf (the old block is freed).
static const char *M_JoinText(char **buf, const char *a, const char *sep, const char *b)
{
  size_t size = strlen(a) + strlen(sep) + strlen(b) + 1;
  if (*buf)
    Z_Free(*buf);
  *buf = (char *)Z_Malloc(size, PU_STATIC, (void **)buf);
  snprintf(*buf, size, "%s%s%s", a, sep, b);
  return *buf;
}

// A prompt may be used as a format only with exactly one "%s" and no other
// conversion ("%%" is a plain '%').
static boolean M_PromptTakesOneString(const char *fmt)
{
  int strings = 0;
  for (const char *p = fmt; *p; p++) {
    if (*p != '%')
      continue;
    if (p[1] == '%') {
      p++;
      continue;
    }
    if (p[1] != 's')
      return false;
    strings++;
    p++;
  }
  return strings == 1;
}

// The prompt (patched text, else the built-in one) with the slot's
// description, into tempstring.
static const char *M_FormatPrompt(const char *prompt, const char *builtin, const char *desc)
{
  const char *fmt = M_PromptTakesOneString(prompt) ? prompt : builtin;
  char d[SAVESTRINGSIZE];
  snprintf(d, sizeof d, "%.*s", SAVESTRINGSIZE - 1, desc);
  size_t size = strlen(fmt) + strlen(d) + 1;
  if (tempstring)
    Z_Free(tempstring);
  tempstring = (char *)Z_Malloc(size, PU_STATIC, (void **)&tempstring);
  snprintf(tempstring, size, fmt, d);
  return tempstring;
}

// ---------------------------------------------------------------------------
// The menus

// Texts of the quit question: entry 0 (the patchable QUITMSG) for other
// languages, then the pleas chosen by the game time.
static const char *const quit_pleas[] = {
  "leaving already? the vorn\nhave only just woken up!",
  "one more level. you know\nyou want one more level.",
  "the exit sign is a lie.\nstay and see for yourself.",
  "your chair will miss you.\nthe monsters will not.",
  "quitting now leaves a room\nfull of imps unpunished.",
  "real life has worse graphics\nand no save slots.",
  "go ahead and leave. see if i care.",
  "the dogs are looking at you\nwith very sad eyes.",
  "somewhere a switch is still\nwaiting to be pressed.",
  "are you running away from\nthe big one at the end?",
  "the desktop is quiet, dull\nand has no rocket launcher.",
  "leave now and your kill count\nleaves with you.",
  "fine. but the lights stay on\nfor when you come back.",
  "nobody told you the armour\nwas behind the next door?",
};
#define NUM_QUITMESSAGES 14

static const int quitsounds[8] = {
  sfx_pldeth, sfx_dmpain, sfx_popain, sfx_slop, sfx_telept, sfx_posit1, sfx_posit3, sfx_sgtatk,
};
static const int quitsounds2[8] = {
  sfx_vilact, sfx_getpow, sfx_boscub, sfx_slop, sfx_skeswg, sfx_kntdth, sfx_bspact, sfx_sgtatk,
};

// Built-in prompts, used when a patched one is not a safe format.
static const char builtin_qsprompt[] = "quicksave over your game named\n\n'%s'?\n\npress y or n.";
static const char builtin_qlprompt[] = "do you want to quickload the game named\n\n'%s'?\n\npress y or n.";

static const char newgame_demo[]   = "you can't start a new game\nwhile recording a demo!\n\npress a key.";
static const char loadgame_demo[]  = "you can't load a game\nwhile recording a demo!\n\npress a key.";
static const char quickload_demo[] = "you can't quickload\nwhile recording a demo!\n\npress a key.";

// ---------------------------------------------------------------------------
// Menu control

void M_StartControlPanel(void)
{
  if (menuactive)
    return;
  NewDef.lastOn = defaultskill - 1;
  if (NewDef.lastOn < 0 || NewDef.lastOn >= NewDef.numitems)
    NewDef.lastOn = 2;
  default_verify = false;
  menuactive = true;
  currentMenu = &MainDef;
  itemOn = currentMenu->lastOn;
  print_warning_about_changes = 0;
}

void M_ClearMenus(void)
{
  menuactive = false;
  print_warning_about_changes = 0;
  default_verify = false;
}

void M_SetupNextMenu(menu_t *menudef)
{
  currentMenu = menudef;
  itemOn = menudef->lastOn;
}

void M_StartMessage(const char *string, void (*routine)(int), boolean input)
{
  messageLastMenuActive = menuactive;
  messageToPrint = 1;
  messageString = string;
  messageRoutine = routine;
  messageNeedsInput = input;
  menuactive = true;
}

void M_StopMessage(void)
{
  menuactive = messageLastMenuActive;
  messageToPrint = 0;
}

// ---------------------------------------------------------------------------
// New game

void M_NewGame(int choice)
{
  if (netgame && !demoplayback) {
    M_StartMessage(s_NEWGAME, nullptr, false);
    return;
  }
  if (demorecording) {
    M_StartMessage(newgame_demo, nullptr, false);
    return;
  }
  M_SetupNextMenu(gamemode == commercial ? &NewDef : &EpiDef);
}

void M_Episode(int choice)
{
  if (gamemode == registered && choice > 2)
    choice = 0;
  epi = choice;
  M_SetupNextMenu(&NewDef);
}

static void M_VerifyNightmare(int ch)
{
  if (ch != 'y')
    return;
  defaultskill = sk_nightmare + 1;
  G_DeferedInitNew(sk_nightmare, epi + 1, 1);
  M_ClearMenus();
}

void M_ChooseSkill(int choice)
{
  if (choice == sk_nightmare) {
    M_StartMessage(s_NIGHTMARE, M_VerifyNightmare, true);
    return;
  }
  defaultskill = choice + 1;
  G_DeferedInitNew((skill_t)choice, epi + 1, 1);
  M_ClearMenus();
}

// ---------------------------------------------------------------------------
// Load and save

void M_LoadGame(int choice)
{
  if (netgame && !demoplayback) {
    M_StartMessage(s_LOADNET, nullptr, false);
    return;
  }
  if (demorecording) {
    M_StartMessage(loadgame_demo, nullptr, false);
    return;
  }
  M_SetupNextMenu(&LoadDef);
  M_ReadSaveStrings();
}

void M_LoadSelect(int choice)
{
  char name[PATH_MAX + 1];
  G_SaveGameName(name, sizeof name, choice);
  G_LoadGame(name, choice, false);
  M_ClearMenus();
}

// Saving needs a game the player plays (a demo played alone counts).
static boolean M_CanSave(void)
{
  return usergame || (demoplayback && !netgame);
}

void M_SaveGame(int choice)
{
  if (!M_CanSave()) {
    M_StartMessage(s_SAVEDEAD, nullptr, false);
    return;
  }
  if (gamestate != GS_LEVEL)
    return;
  M_SetupNextMenu(&SaveDef);
  M_ReadSaveStrings();
}

void M_SaveSelect(int choice)
{
  char *s = savegamestrings[choice];
  s[SAVESTRINGSIZE - 1] = 0;
  saveStringEnter = 1;
  saveSlot = choice;
  strcpy(saveOldString, s);
  if (!strncmp(s, s_EMPTYSTRING, SAVESTRINGSIZE - 1))
    s[0] = 0;
  saveCharIndex = (int)strlen(s);
}

void M_DoSave(int slot)
{
  G_SaveGame(slot, savegamestrings[slot]);
  M_ClearMenus();
  if (quickSaveSlot == -2)
    quickSaveSlot = slot;
}

static void M_QuickSaveResponse(int ch)
{
  if (ch != 'y')
    return;
  M_DoSave(quickSaveSlot);
  S_StartSound(nullptr, sfx_swtchx);
}

void M_QuickSave(void)
{
  if (!M_CanSave()) {
    S_StartSound(nullptr, sfx_oof);
    return;
  }
  if (gamestate != GS_LEVEL)
    return;
  if (quickSaveSlot < 0) {
    M_StartControlPanel();
    M_ReadSaveStrings();
    M_SetupNextMenu(&SaveDef);
    quickSaveSlot = -2;
    return;
  }
  M_StartMessage(M_FormatPrompt(s_QSPROMPT, builtin_qsprompt, savegamestrings[quickSaveSlot]),
                 M_QuickSaveResponse, true);
}

static void M_QuickLoadResponse(int ch)
{
  if (ch != 'y')
    return;
  M_LoadSelect(quickSaveSlot);
  S_StartSound(nullptr, sfx_swtchx);
}

void M_QuickLoad(void)
{
  if (netgame && !demoplayback) {
    M_StartMessage(s_QLOADNET, nullptr, false);
    return;
  }
  if (demorecording) {
    M_StartMessage(quickload_demo, nullptr, false);
    return;
  }
  if (quickSaveSlot < 0) {
    M_StartMessage(s_QSAVESPOT, nullptr, false);
    return;
  }
  M_StartMessage(M_FormatPrompt(s_QLPROMPT, builtin_qlprompt, savegamestrings[quickSaveSlot]),
                 M_QuickLoadResponse, true);
}

// ---------------------------------------------------------------------------
// Options

void M_Options(int choice)
{
  M_SetupNextMenu(&OptionsDef);
}

void M_Setup(int choice)
{
  M_SetupNextMenu(&SetupDef);
}

void M_Sound(int choice)
{
  M_SetupNextMenu(&SoundDef);
}

void M_ChangeSensitivity(int choice)
{
  M_SetupNextMenu(&MouseDef);
}

void M_ChangeMessages(int choice)
{
  showMessages = !showMessages;
  players[consoleplayer].message = showMessages ? s_MSGON : s_MSGOFF;
  message_forced = true;
}

void M_SizeDisplay(int choice)
{
  switch (choice) {
  case 0:
    if (screenSize > 0) {
      screenblocks--;
      screenSize--;
      hud_displayed = 0;
    }
    break;
  case 1:
    if (screenSize < 8) {
      screenblocks++;
      screenSize++;
    } else
      hud_displayed = !hud_displayed;
    break;
  }
  R_SetViewSize(screenblocks);
}

// One step of a volume 0..15.
static int M_VolumeStep(int volume, int choice)
{
  if (choice == 0)
    return volume > 0 ? volume - 1 : 0;
  return volume < 15 ? volume + 1 : 15;
}

void M_SfxVol(int choice)
{
  S_SetSfxVolume(M_VolumeStep(snd_SfxVolume, choice));
}

void M_MusicVol(int choice)
{
  S_SetMusicVolume(M_VolumeStep(snd_MusicVolume, choice));
}

// Sensitivities run 0..23 in the menu; a larger configured value only goes down.
static void M_Mouse(int choice, int *sens)
{
  if (choice == 0) {
    if (*sens > 0)
      --*sens;
  } else if (*sens < 23)
    ++*sens;
}

void M_MouseHoriz(int choice)
{
  M_Mouse(choice, &mouseSensitivity_horiz);
}

void M_MouseVert(int choice)
{
  M_Mouse(choice, &mouseSensitivity_vert);
}

static void M_EndGameResponse(int ch)
{
  if (ch != 'y')
    return;
  if (demorecording || singledemo)
    G_CheckDemoStatus();
  currentMenu->lastOn = itemOn;
  M_ClearMenus();
  D_StartTitle();
}

void M_EndGame(int choice)
{
  if (netgame) {
    M_StartMessage(s_NETEND, nullptr, false);
    return;
  }
  M_StartMessage(s_ENDGAME, M_EndGameResponse, true);
}

// ---------------------------------------------------------------------------
// Read-this, help and credits

void M_ReadThis(int choice)
{
  M_SetupNextMenu(&ReadDef1);
}

void M_ReadThis2(int choice)
{
  M_SetupNextMenu(&ReadDef2);
}

void M_FinishReadThis(int choice)
{
  M_SetupNextMenu(&MainDef);
}

void M_CloseHelpScreen(int choice)
{
  M_SetupNextMenu(&MainDef);
}

static void M_ExtHelp(int choice)
{
  extended_help_index = 1;
  M_SetupNextMenu(&ExtHelpDef);
}

void M_ExtHelpNextScreen(int choice)
{
  if (++extended_help_index > extended_help_count) {
    extended_help_index = 1;
    M_SetupNextMenu(&MainDef);
  }
}

// Counts the pages "HELP01".."HELP99" up to the first missing one; the last
// read-this page then leads on to them.
static void M_InitExtendedHelp(void)
{
  extended_help_count = 0;
  extended_help_index = 1;
  for (int i = 1; i <= 99; i++) {
    char name[9];
    snprintf(name, sizeof name, "HELP%02d", i);
    if (W_CheckNumForName(name) < 0)
      break;
    extended_help_count = i;
  }
  if (!extended_help_count)
    return;
  if (gamemode == commercial) {
    ReadMenu1[0].routine = M_ExtHelp;
    ExtHelpDef.prevMenu = &ReadDef1;
  } else {
    ReadMenu2[0].routine = M_ExtHelp;
    ExtHelpDef.prevMenu = &ReadDef2;
  }
}

// The super shotgun's key-help rows are hidden in editions without it.
// The rows' flags are put back first, so every start sees the table as built.
static void M_InitHelpScreen(void)
{
  static std::vector<uint32_t> stored;
  int rows = 0;
  while (!(helpstrings[rows].m_flags & SM_END))
    rows++;
  if (stored.empty())
    for (int i = 0; i < rows; i++)
      stored.push_back(helpstrings[i].m_flags);
  else
    for (int i = 0; i < rows && i < (int)stored.size(); i++)
      helpstrings[i].m_flags = stored[i];

  if (gamemode == commercial)
    return;
  for (setup_menu_t *p = helpstrings; !(p->m_flags & SM_END); p++)
    if (p->m_text && !strncmp(p->m_text, "SSG", 3))
      p->m_flags = SM_NOCURSOR;
}

// ---------------------------------------------------------------------------
// Quit

static void M_QuitResponse(int ch)
{
  if (ch != 'y')
    return;
  if ((!netgame || demoplayback) && !nosfxparm && (snd_card || !M_QuitSoundNeedsDevice())) {
    const int *sounds = gamemode == commercial ? quitsounds2 : quitsounds;
    S_StartSound(nullptr, sounds[(gametic >> 2) & 7]);
    I_WaitVBL(105);
  }
  exit(0);
}

void M_QuitVORN(int choice)
{
  if (language != english)
    M_JoinText(&endstring, s_DOSY, "\n\n", s_QUITMSG);
  else {
    int plea = gametic % NUM_QUITMESSAGES;
    if (plea < 0)
      plea += NUM_QUITMESSAGES;
    M_JoinText(&endstring, quit_pleas[plea], "\n\n", s_DOSY);
  }
  M_StartMessage(endstring, M_QuitResponse, true);
}

// ---------------------------------------------------------------------------
// Drawers

void M_DrawMainMenu(void)
{
  M_DrawPic(94, 2, "M_VORN");
}

void M_DrawEpisode(void)
{
  M_DrawPic(54, 38, "M_EPISOD");
}

void M_DrawNewGame(void)
{
  M_DrawPic(96, 14, "M_NEWG");
  M_DrawPic(54, 38, "M_SKILL");
}

static void M_DrawSaveLoadBorder(int x, int y)
{
  M_DrawPic(x - 8, y + 7, "M_LSLEFT");
  for (int i = 0; i < 24; i++)
    M_DrawPic(x + 8 * i, y + 7, "M_LSCNTR");
  M_DrawPic(x + 192, y + 7, "M_LSRGHT");
}

// The eight slots of a load or save menu with their descriptions.
static void M_DrawSlots(const menu_t *menu)
{
  for (int i = 0; i < 8; i++) {
    char desc[SAVESTRINGSIZE];
    snprintf(desc, sizeof desc, "%.*s", SAVESTRINGSIZE - 1, savegamestrings[i]);
    M_DrawSaveLoadBorder(menu->x, menu->y + 16 * i);
    M_WriteText(menu->x, menu->y + 16 * i, desc);
  }
}

void M_DrawLoad(void)
{
  M_DrawPic(72, 8, "M_LOADG");
  M_DrawSlots(&LoadDef);
}

void M_DrawSave(void)
{
  M_DrawPic(72, 8, "M_SAVEG");
  M_DrawSlots(&SaveDef);
  if (saveStringEnter) {
    int w = M_StringWidth(savegamestrings[saveSlot]);
    M_WriteText(SaveDef.x + w, SaveDef.y + 16 * saveSlot, "_");
  }
}

void M_DrawSound(void)
{
  M_DrawPic(60, 38, "M_SVOL");
  M_DrawThermo(SoundDef.x, SoundDef.y + 16 * sfx_vol_gap, 16, snd_SfxVolume);
  M_DrawThermo(SoundDef.x, SoundDef.y + 16 * music_vol_gap, 16, snd_MusicVolume);
}

void M_DrawMouse(void)
{
  M_DrawPic(60, 38, "M_MSENS");
  int h = mouseSensitivity_horiz < 0 ? 0 : mouseSensitivity_horiz > 23 ? 23 : mouseSensitivity_horiz;
  int v = mouseSensitivity_vert < 0 ? 0 : mouseSensitivity_vert > 23 ? 23 : mouseSensitivity_vert;
  M_DrawThermo(MouseDef.x, MouseDef.y + 16 * mouse_horiz_gap, 24, h);
  M_DrawThermo(MouseDef.x, MouseDef.y + 16 * mouse_vert_gap, 24, v);
}

void M_DrawSetup(void)
{
  M_DrawPic(124, 15, "M_SETUP");
}

void M_DrawCreditScreen(void)
{
  inhelpscreens = true;
  M_DrawBackground(gamemode == shareware ? "CEIL5_1" : "MFLR8_4", screens[0]);
  int lump = W_CheckNumForName("QELTEXT");
  if (lump >= 0)
    V_DrawPatchTranslated(42, 9, 0, V_CachePatchNum(lump, PU_CACHE), colrngs[CR_GOLD]);
  M_DrawScreenItems(cred_settings);
}

void M_DrawHelp(void)
{
  inhelpscreens = true;
  M_DrawBackground("FLOOR4_6", screens[0]);
  M_DrawScreenItems(helpstrings);
}

void M_DrawExtHelp(void)
{
  char name[9];
  inhelpscreens = true;
  snprintf(name, sizeof name, "HELP%02d", extended_help_index);
  M_DrawPic(0, 0, name);
}

// ---------------------------------------------------------------------------
// Main menu order

void M_ResetMenu(void)
{
  void (*fourth)(int) = traditional_menu ? M_SaveGame : M_Options;
  // each turn: new 2nd = old 4th, new 3rd = old 2nd, new 4th = old 3rd
  for (int turn = 0; turn < 3 && MainMenu[options].routine != fourth; turn++) {
    menuitem_t t = MainMenu[options];
    MainMenu[options] = MainMenu[savegame];
    MainMenu[savegame] = MainMenu[loadgame];
    MainMenu[loadgame] = t;
  }
}

// ---------------------------------------------------------------------------
// Responder

// The key code of an event, or -1 when the menus take nothing from it.
static int M_EventKey(const event_t *ev)
{
  int ch = -1;
  const int now = I_GetTime();
  const boolean binding = setup_active && set_keybnd_active;

  switch (ev->type) {
  case ev_joystick:
    if (now <= joywait)
      break;
    if (ev->data3 == -1) {
      ch = key_menu_up;
      joywait = now + 5;
    } else if (ev->data3 == 1) {
      ch = key_menu_down;
      joywait = now + 5;
    }
    if (ev->data2 == -1) {
      ch = key_menu_left;
      joywait = now + 2;
    } else if (ev->data2 == 1) {
      ch = key_menu_right;
      joywait = now + 2;
    }
    if (ev->data1 & 1) {
      ch = key_menu_enter;
      joywait = now + 5;
    }
    if (ev->data1 & 2) {
      ch = key_menu_backspace;
      joywait = now + 5;
    }
    // a button can be bound on the key-binding screen
    if (binding && (ev->data1 & (4 | 8))) {
      ch = 0;
      joywait = now + 5;
    }
    break;

  case ev_mouse:
    if (now <= mousewait)
      break;
    travel.y += ev->data3;
    if (travel.y < travel.lasty - MOUSE_STEP) {
      ch = key_menu_down;
      mousewait = now + 5;
      travel.y = travel.lasty -= MOUSE_STEP;
    } else if (travel.y > travel.lasty + MOUSE_STEP) {
      ch = key_menu_up;
      mousewait = now + 5;
      travel.y = travel.lasty += MOUSE_STEP;
    }
    travel.x += ev->data2;
    if (travel.x < travel.lastx - MOUSE_STEP) {
      ch = key_menu_left;
      mousewait = now + 5;
      travel.x = travel.lastx -= MOUSE_STEP;
    } else if (travel.x > travel.lastx + MOUSE_STEP) {
      ch = key_menu_right;
      mousewait = now + 5;
      travel.x = travel.lastx += MOUSE_STEP;
    }
    if (ev->data1 & 1) {
      ch = key_menu_enter;
      mousewait = now + 15;
    }
    if (ev->data1 & 2) {
      ch = key_menu_backspace;
      mousewait = now + 15;
    }
    if (binding && (ev->data1 & 4)) {
      ch = 0;
      mousewait = now + 15;
    }
    break;

  case ev_keydown:
    ch = ev->data1;
    if (ch == KEYD_RSHIFT)
      shiftdown = true;
    break;

  case ev_keyup:
    if (ev->data1 == KEYD_RSHIFT)
      shiftdown = false;
    break;
  }
  return ch;
}

// Description entry: every key is taken.
static boolean M_SaveStringKey(int ch)
{
  char *s = savegamestrings[saveSlot];
  if (ch == key_menu_backspace) {
    if (saveCharIndex > 0)
      s[--saveCharIndex] = 0;
  } else if (ch == key_menu_escape) {
    saveStringEnter = 0;
    strcpy(s, saveOldString);
  } else if (ch == key_menu_enter) {
    saveStringEnter = 0;
    if (s[0])
      M_DoSave(saveSlot);
  } else {
    if (ch >= 0 && ch < 128)
      ch = toupper(ch);
    if (ch >= 32 && ch <= 127 && saveCharIndex < SAVESTRINGSIZE - 1
        && M_StringWidth(s) < SAVESTRINGWIDTH) {
      s[saveCharIndex++] = (char)ch;
      s[saveCharIndex] = 0;
    }
  }
  return true;
}

// A box that asks takes only space, 'n', 'y' and Escape; any key closes
// one that tells.
static boolean M_MessageKey(int ch)
{
  if (messageNeedsInput && ch != ' ' && ch != 'n' && ch != 'y' && ch != key_escape)
    return false;
  menuactive = messageLastMenuActive;
  messageToPrint = 0;
  if (messageRoutine)
    messageRoutine(ch);
  menuactive = false;
  S_StartSound(nullptr, sfx_swtchx);
  return true;
}

// The gamma levels' messages, read when shown so patches apply.
static const char *M_GammaMessage(int level)
{
  const char *const *msgs[NUMGAMMALEVELS] = {&s_GAMMALVL0, &s_GAMMALVL1, &s_GAMMALVL2, &s_GAMMALVL3, &s_GAMMALVL4};
  return *msgs[level];
}

// Hot keys with the menus closed.
static boolean M_HotKey(int ch)
{
  if (ch == key_autorun) {
    autorun = !autorun;
    return true;
  }
  if (ch == key_help) {
    M_StartControlPanel();
    currentMenu = M_HelpKeyMenu();
    itemOn = 0;
    S_StartSound(nullptr, sfx_swtchn);
    return true;
  }
  if (ch == key_savegame) {
    M_StartControlPanel();
    S_StartSound(nullptr, sfx_swtchn);
    M_SaveGame(0);
    return true;
  }
  if (ch == key_loadgame) {
    M_StartControlPanel();
    S_StartSound(nullptr, sfx_swtchn);
    M_LoadGame(0);
    return true;
  }
  if (ch == key_soundvolume) {
    M_StartControlPanel();
    currentMenu = &SoundDef;
    itemOn = sfx_vol;
    S_StartSound(nullptr, sfx_swtchn);
    return true;
  }
  if (ch == key_quicksave) {
    S_StartSound(nullptr, sfx_swtchn);
    M_QuickSave();
    return true;
  }
  if (ch == key_endgame) {
    S_StartSound(nullptr, sfx_swtchn);
    M_EndGame(0);
    return true;
  }
  if (ch == key_messages) {
    M_ChangeMessages(0);
    S_StartSound(nullptr, sfx_swtchn);
    return true;
  }
  if (ch == key_quickload) {
    S_StartSound(nullptr, sfx_swtchn);
    M_QuickLoad();
    return true;
  }
  if (ch == key_quit) {
    S_StartSound(nullptr, sfx_swtchn);
    M_QuitVORN(0);
    return true;
  }
  if (ch == key_gamma) {
    if (++usegamma >= NUMGAMMALEVELS || usegamma < 0)
      usegamma = 0;
    players[consoleplayer].message = M_GammaMessage(usegamma);
    I_SetPalette((const byte *)W_CacheLumpName("PLAYPAL", PU_CACHE));
    return true;
  }
  if (ch == key_zoomout || ch == key_zoomin) {
    if (automapactive || chat_on)
      return false;
    M_SizeDisplay(ch == key_zoomin);
    S_StartSound(nullptr, sfx_stnmov);
    return true;
  }
  if (ch == key_hud) {
    if (automapactive || chat_on)
      return false;
    if (screenSize > 7) {
      hud_displayed = 1;
      hud_active = (hud_active + 1) % 3;
      if (!hud_active) {
        hud_distributed = !hud_distributed;
        HU_MoveHud();
      }
    } else {
      while (screenSize < 8)
        M_SizeDisplay(1);
      hud_displayed = 1;
    }
    return true;
  }
  if (ch == key_setup && M_SetupKeyMenu()) {
    M_StartControlPanel();
    S_StartSound(nullptr, sfx_swtchn);
    M_SetupNextMenu(M_SetupKeyMenu());
    return true;
  }
  if (ch == key_escape) {
    M_StartControlPanel();
    S_StartSound(nullptr, sfx_swtchn);
    return true;
  }
  return false;
}

// Moves the cursor by step (+1/-1) to the next selectable line, wrapping;
// at most one turn round the menu.
static void M_MoveCursor(int step)
{
  const int n = currentMenu->numitems;
  for (int i = 0; i < n; i++) {
    itemOn += step;
    if (itemOn >= n)
      itemOn = 0;
    else if (itemOn < 0)
      itemOn = n - 1;
    S_StartSound(nullptr, sfx_pstop);
    if (currentMenu->menuitems[itemOn].status != -1)
      break;
  }
}

// Big-font menu navigation.
static boolean M_MenuKey(int ch)
{
  menuitem_t *item = &currentMenu->menuitems[itemOn];

  if (ch == key_menu_down) {
    M_MoveCursor(1);
    return true;
  }
  if (ch == key_menu_up) {
    M_MoveCursor(-1);
    return true;
  }
  if (ch == key_menu_left || ch == key_menu_right) {
    if (item->routine && item->status == 2) {
      S_StartSound(nullptr, sfx_stnmov);
      item->routine(ch == key_menu_right);
    }
    return true;
  }
  if (ch == key_menu_enter) {
    if (item->routine && item->status > 0) {
      currentMenu->lastOn = itemOn;
      if (item->status == 2) {
        item->routine(1);
        S_StartSound(nullptr, sfx_stnmov);
      } else {
        item->routine(itemOn);
        S_StartSound(nullptr, sfx_pistol);
      }
    }
    return true;
  }
  if (ch == key_menu_escape) {
    currentMenu->lastOn = itemOn;
    M_ClearMenus();
    S_StartSound(nullptr, sfx_swtchx);
    return true;
  }
  if (ch == key_menu_backspace) {
    currentMenu->lastOn = itemOn;
    if (currentMenu->prevMenu) {
      if (currentMenu != &ExtHelpDef)
        currentMenu = currentMenu->prevMenu;
      else if (--extended_help_index <= 0) {
        currentMenu = currentMenu->prevMenu;
        extended_help_index = 1;
      }
      itemOn = currentMenu->lastOn;
      S_StartSound(nullptr, sfx_swtchn);
    }
    return true;
  }

  // alpha keys: the first line after the cursor, then from the top
  if (ch <= 0)
    return false;
  const int n = currentMenu->numitems;
  for (int i = 1; i <= n; i++) {
    int j = (itemOn + i) % n;
    if (currentMenu->menuitems[j].alphaKey && (unsigned char)currentMenu->menuitems[j].alphaKey == ch) {
      itemOn = j;
      S_StartSound(nullptr, sfx_pstop);
      return true;
    }
  }
  return false;
}

boolean M_Responder(event_t *ev)
{
  int ch = M_EventKey(ev);
  if (ch == -1)
    return false;

  if (saveStringEnter)
    return M_SaveStringKey(ch);

  if (messageToPrint)
    return M_MessageKey(ch);

  if ((devparm && ch == key_help) || ch == key_screenshot) {
    G_ScreenShot();
    return true;
  }

  if (!menuactive)
    return M_HotKey(ch);

  if (setup_active && M_SetupResponder(ev, ch, shiftdown))
    return true;

  return M_MenuKey(ch);
}

// ---------------------------------------------------------------------------
// Ticker and drawer

void M_Ticker(void)
{
  if (--skullAnimCounter <= 0) {
    whichSkull ^= 1;
    skullAnimCounter = 8;
  }
}

// The message box: lines centred, the block centred on the screen.
static void M_DrawMessage(void)
{
  size_t size = strlen(messageString) + 1;
  char *copy = (char *)Z_Malloc(size, PU_STATIC, nullptr);
  memcpy(copy, messageString, size);
  int y = 100 - M_StringHeight(copy) / 2;
  for (char *line = copy; line;) {
    char *next = strchr(line, '\n');
    if (next)
      *next++ = 0;
    M_WriteText(160 - M_StringWidth(line) / 2, y, line);
    y += M_LineHeight();
    line = next;
  }
  Z_Free(copy);
}

void M_Drawer(void)
{
  inhelpscreens = false;
  if (messageToPrint) {
    M_DrawMessage();
    return;
  }
  if (!menuactive)
    return;
  if (currentMenu->routine)
    currentMenu->routine();
  const int x = currentMenu->x, y = currentMenu->y;
  for (int i = 0; i < currentMenu->numitems; i++)
    if (currentMenu->menuitems[i].name[0])
      M_DrawPic(x, y + 16 * i, currentMenu->menuitems[i].name);
  M_DrawPic(x - 32, y - 5 + 16 * itemOn, skullName[whichSkull]);
}

// ---------------------------------------------------------------------------
// Start-up

// Lines whose picture the data lacks become unselectable and undrawn;
// such lines at the end of a menu are dropped. A cursor left on one moves on.
static void M_CheckMenuPictures(menu_t *menu)
{
  int last = -1;
  for (int i = 0; i < menu->numitems; i++) {
    menuitem_t *item = &menu->menuitems[i];
    if (!item->name[0] || W_CheckNumForName(item->name) >= 0) {
      if (item->name[0] || item->status != -1)
        last = i;
      continue;
    }
    item->status = -1;
    item->name[0] = 0;
    item->alphaKey = 0;
  }
  // keep a slider's gap line after its slider
  if (last >= 0 && last + 1 < menu->numitems && menu->menuitems[last].status == 2)
    last++;
  if (last >= 0)
    menu->numitems = (int16_t)(last + 1);
  if (menu->lastOn >= menu->numitems)
    menu->lastOn = 0;
  for (int i = 0; i < menu->numitems && menu->menuitems[menu->lastOn].status == -1; i++)
    menu->lastOn = (menu->lastOn + 1) % menu->numitems;
}

// The records as the program is built with them, copied before any code
// runs (the tables are constant data until then), so that a line turned
// round by M_ResetMenu before the first start does not become the norm.
static const struct { const menu_record_t *records; size_t count; } menu_record_lists[] = {
  {menu_records, menu_record_count}, {option_records, option_record_count},
};
static const std::vector<std::vector<byte>> menu_records_built = [] {
  std::vector<std::vector<byte>> v;
  for (const auto &list : menu_record_lists)
    for (size_t i = 0; i < list.count; i++) {
      const byte *data = (const byte *)list.records[i].data;
      v.emplace_back(data, data + list.records[i].size);
    }
  return v;
}();

void M_Init(void)
{
  size_t built = 0;
  for (const auto &list : menu_record_lists)
    for (size_t i = 0; i < list.count; i++)
      memcpy(list.records[i].data, menu_records_built[built++].data(), list.records[i].size);

  M_InitDefaults();

  currentMenu = &MainDef;
  menuactive = false;
  itemOn = currentMenu->lastOn;
  whichSkull = 0;
  skullAnimCounter = 10;
  screenSize = screenblocks - 3;
  if (screenSize < 0)
    screenSize = 0;
  else if (screenSize > 8)
    screenSize = 8;
  messageToPrint = 0;
  messageString = nullptr;
  messageLastMenuActive = menuactive;
  quickSaveSlot = -1;
  saveStringEnter = 0;
  shiftdown = false;
  joywait = mousewait = 0;
  travel.x = travel.y = travel.lastx = travel.lasty = 0;
  tempstring = endstring = nullptr;   // blocks of an earlier heap are gone
  memset(savegamestrings, 0, sizeof savegamestrings);

  switch (gamemode) {
  case commercial:
    // no read-this line and no episode menu; the one read-this page
    MainMenu[readthis] = MainMenu[quitvorn];
    MainDef.numitems--;
    MainDef.y += 8;
    NewDef.prevMenu = &MainDef;
    ReadDef1.routine = M_DrawReadThis1;
    ReadDef1.x = 330;
    ReadDef1.y = 165;
    ReadMenu1[0].routine = M_FinishReadThis;
    break;
  case shareware:
    EpiDef.numitems--;
    break;
  case registered:
    ReadDef2.y = 15;
    EpiDef.numitems--;
    break;
  default:
    break;
  }

  for (size_t i = 0; i < picture_menu_count; i++)
    M_CheckMenuPictures(picture_menus[i]);
  for (size_t i = 0; i < option_picture_count; i++)
    M_CheckMenuPictures(option_picture_menus[i]);
  itemOn = currentMenu->lastOn;

  M_ResetMenu();
  if (M_InstallsHelpPages()) {
    M_InitHelpScreen();
    M_InitExtendedHelp();
  }
}
