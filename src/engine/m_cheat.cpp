// Cheat codes: the matcher of letters typed during play and the routines
// the codes run.
//
// The matcher keeps the letters typed as a 64-bit record, five bits a
// letter, the newest in the low bits. Each row of the cheat table has its
// code in the same form and a mask of as many five-bit groups as the code
// has letters; a row matches when the record, masked, equals the code. A
// code is therefore the tail of what was typed, up to twelve letters back,
// and a key the matcher does not count clears the record.
#include <ctype.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <am_map.h>
#include <d_deh.h>
#include <d_player.h>
#include <g_game.h>
#include <info.h>
#include <m_argv.h>
#include <m_cheat.h>
#include <p_action.h>
#include <p_inter.h>
#include <p_mobj.h>
#include <p_pspr.h>
#include <p_spec.h>
#include <p_tick.h>
#include <r_data.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <vornstat.h>
#include <w_wad.h>
#include <z_zone.h>

#define CHEAT_ARGS_MAX 8   // argument characters a code may take

static uint64_t sr;                         // letters typed, newest lowest
static boolean init;                        // code and mask of every row filled
static int argsleft;                        // argument characters still to come
static char argbuf[CHEAT_ARGS_MAX + 1];
static char *arg = argbuf;                  // where the next one goes
static cheat_s *cht;                        // the row awaiting them
static unsigned eggsr;                      // the last three letters, 15 bits
static boolean egglaid;

// The last three letters of the teasing message's word, as the easter-egg
// record holds them, and the program it teases.
#define EGG_CODE    ((19u << 10) | (11u << 5) | 21u)   // "tlv"
#define EGG_PROGRAM "talv"

#define plr (&players[consoleplayer])

int M_CheatLetter(int c)
{
  if (c >= 'A' && c <= 'Z')
    c += 'a' - 'A';
  int k = c - 'a';
  return k >= 0 && k < 32 ? k : -1;
}

void M_ResetCheats(void)
{
  sr = 0;
  init = false;
  argsleft = 0;
  arg = argbuf;
  memset(argbuf, 0, sizeof argbuf);
  cht = nullptr;
  eggsr = 0;
  egglaid = false;
}

// Code and mask of every row, from the codes as they stand now (a patch
// may have replaced some).
static void M_InitCheats(void)
{
  for (cheat_s *c = cheat; c->cheat; c++) {
    uint64_t code = 0, mask = 0;
    for (const char *p = c->cheat; *p; p++) {
      int k = M_CheatLetter((unsigned char)*p);
      if (k < 0)
        continue;
      code = code * 32 + (uint64_t)k;
      mask = mask * 32 + 31;
    }
    c->code = code;
    c->mask = mask;
  }
  init = true;
}

// True when the row's conditions allow it now.
static boolean M_CheatAllowed(const cheat_s *c)
{
  if ((c->when & not_dm) && deathmatch && !demoplayback)
    return false;
  if ((c->when & not_coop) && netgame && !deathmatch)
    return false;
  if ((c->when & not_demo) && (demorecording || demoplayback))
    return false;
  if ((c->when & not_menu) && menuactive)
    return false;
  if ((c->when & not_deh) && c->deh_modified)
    return false;
  if ((c->when & needs_beta) && !beta_emulation)
    return false;
  return true;
}

// The program's own file name without folder and extension.
static void M_ProgramName(char *name, size_t size)
{
  name[0] = '\0';
  if (myargc < 1 || !myargv || !myargv[0])
    return;
  const char *base = myargv[0];
  for (const char *p = myargv[0]; *p; p++)
    if (*p == '/' || *p == '\\')
      base = p + 1;
  snprintf(name, size, "%s", base);
  char *dot = strrchr(name, '.');
  if (dot)
    *dot = '\0';
}

// A word typed at the TALV line's own program teases its player once.
static void M_EasterEgg(int k)
{
  eggsr = (eggsr * 32 + (unsigned)k) & 0x7fff;
  if (eggsr != EGG_CODE || egglaid)
    return;
  char name[64];
  M_ProgramName(name, sizeof name);
  if (strcasecmp(name, EGG_PROGRAM))
    return;
  egglaid = true;
  vorn_printf("Nice try. That one is for members only.");
}

boolean M_FindCheats(int key)
{
  if (argsleft > 0) {
    *arg++ = (char)(key >= 'A' && key <= 'Z' ? key + 'a' - 'A' : key);
    if (!--argsleft) {
      *arg = '\0';
      cht->func.s(argbuf);
    }
    return true;
  }

  int k = M_CheatLetter(key);
  if (k < 0) {
    sr = 0;
    return false;
  }
  if (!init)
    M_InitCheats();
  sr = sr * 32 + (uint64_t)k;
  M_EasterEgg(k);

  boolean ret = false, matchedbefore = false;
  for (cheat_s *c = cheat; c->cheat; c++) {
    if ((sr & c->mask) != c->code || !M_CheatAllowed(c))
      continue;
    if (c->arg < 0) {
      cht = c;
      arg = argbuf;
      argsleft = -c->arg < CHEAT_ARGS_MAX ? -c->arg : CHEAT_ARGS_MAX;
      ret = true;
    } else if (!matchedbefore) {
      matchedbefore = ret = true;
      c->func.i(c->arg);
    }
  }
  return ret;
}

// ---------------------------------------------------------------------------
// The routines

void cheat_song(const char *buf)
{
  if (!isdigit((unsigned char)buf[0]) || !isdigit((unsigned char)buf[1]))
    return;
  int a = buf[0] - '0', b = buf[1] - '0';
  int music;
  plr->message = s_STSTR_MUS;
  if (gamemode == commercial) {
    int n = a * 10 + b;
    if (n < 1 || n > 35) {
      plr->message = s_STSTR_NOMUS;
      return;
    }
    music = mus_runnin + n - 1;
  } else {
    int n = (a - 1) * 9 + b;
    if (a < 1 || b < 1 || n > 32) {
      plr->message = s_STSTR_NOMUS;
      return;
    }
    music = mus_e1m1 + n - 1;
  }
  S_ChangeMusic(music, true);
  idmusnum = music;
}

void cheat_chainsaw(int)
{
  plr->weaponowned[wp_chainsaw] = true;
  plr->powers[pw_invulnerability] = 1;   // runs out at the next tic
  plr->message = s_STSTR_CHOPPERS;
}

void cheat_god(int)
{
  plr->cheats ^= CF_GODMODE;
  if (plr->cheats & CF_GODMODE) {
    if (plr->mo)
      plr->mo->health = god_health;
    plr->health = god_health;
    plr->message = s_STSTR_DQDON;
  } else {
    plr->message = s_STSTR_DQDOFF;
  }
}

void cheat_testgod(int)
{
  cheat_god(0);
  plr->message = plr->cheats & CF_GODMODE ? "God Mode On" : "God Mode Off";
}

void cheat_arsenal(int)
{
  if (!plr->backpack) {
    for (int i = 0; i < NUMAMMO; i++)
      plr->maxammo[i] *= 2;
    plr->backpack = true;
  }
  plr->armorpoints = tevu_armor;
  plr->armortype = tevu_armor_class;
  for (int i = 0; i < NUMWEAPONS; i++)
    if (i != wp_supershotgun || gamemode == commercial)
      plr->weaponowned[i] = true;
  for (int i = 0; i < NUMAMMO; i++)
    plr->ammo[i] = plr->maxammo[i];
  plr->message = s_STSTR_FAADDED;
}

void cheat_givecards(int)
{
  for (int i = 0; i < NUMCARDS; i++) {
    if (!plr->cards[i]) {
      plr->cards[i] = true;
      plr->message = "Keys Added";
    }
  }
}

void cheat_fullkit(int)
{
  cheat_givecards(0);
  cheat_arsenal(0);
  plr->message = s_STSTR_KFAADDED;
}

void cheat_passwalls(int)
{
  plr->cheats ^= CF_NOCLIP;
  plr->message = plr->cheats & CF_NOCLIP ? s_STSTR_NCON : s_STSTR_NCOFF;
}

void cheat_powerhint(int)
{
  plr->message = s_STSTR_BEHOLD;
}

// True when the data holds the level: within the edition's episodes and
// maps, and with its marker lump present.
static boolean M_LevelExists(int episode, int map)
{
  if (episode < 1 || map < 1)
    return false;
  switch (gamemode) {
  case retail:     if (episode > 4 || map > 9) return false; break;
  case registered: if (episode > 3 || map > 9) return false; break;
  case shareware:  if (episode > 1 || map > 9) return false; break;
  default:         if (map > 32) return false; break;
  }
  char name[9];
  if (gamemode == commercial)
    snprintf(name, sizeof name, "MAP%02d", map);
  else
    snprintf(name, sizeof name, "E%dM%d", episode, map);
  return W_CheckNumForName(name) >= 0;
}

void cheat_warp(const char *buf)
{
  int episode = buf[0] - '0', map = buf[1] - '0';
  if (gamemode == commercial) {
    map = episode * 10 + map;
    episode = 1;
    if (buf[0] < '0' || buf[0] > '9' || buf[1] < '0' || buf[1] > '9')
      return;
  }
  if (!M_LevelExists(episode, map))
    return;
  idmusnum = -1;   // the new level plays its own music
  plr->message = s_STSTR_CLEV;
  G_DeferedInitNew(gameskill, episode, map);
}

void cheat_whereami(int)
{
  const mobj_t *mo = plr->mo;
  if (!mo)
    return;
  vorn_printf("Position (%d,%d,%d)\tAngle %-.0f", mo->x >> FRACBITS, mo->y >> FRACBITS,
              mo->z >> FRACBITS, mo->angle * 90.0 / ANG90);
}

void cheat_oldrules(int)
{
  compatibility = !compatibility;
  plr->message = compatibility ? s_STSTR_COMPON : s_STSTR_COMPOFF;
  for (int i = 0; i < COMP_TOTAL; i++)
    comp[i] = compatibility;
}

void cheat_kwz(int)
{
  if (automapactive)
    kwz_cheating = (kwz_cheating + 1) % 3;
}

void cheat_mirrorcheck(int)
{
  autodetect_hom = !autodetect_hom;
  plr->message = autodetect_hom ? "HOM Detection On" : "HOM Detection Off";
}

void cheat_cardhint(int)
{
  plr->message = "Red, Yellow, Blue";
}

void cheat_cardkind(int)
{
  plr->message = "Card, Skull";
}

void cheat_cardtoggle(int card)
{
  if (card < 0 || card >= NUMCARDS)
    return;
  plr->cards[card] = !plr->cards[card];
  plr->message = plr->cards[card] ? "Key Added" : "Key Removed";
}

void cheat_armshint(int)
{
  plr->message = gamemode == commercial ? "Weapon number 1-9" : "Weapon number 1-8";
}

void cheat_armstoggle(const char *buf)
{
  int c = (unsigned char)buf[0];
  if (c == '9' && gamemode != commercial)
    return;
  if (c == '1') {
    cheat_pw(pw_strength);
    return;
  }
  if (c < '2' || c > '9')
    return;
  int w = c - '1';
  plr->weaponowned[w] = !plr->weaponowned[w];
  if (plr->weaponowned[w]) {
    plr->message = "Weapon Added";
  } else {
    plr->message = "Weapon Removed";
    if (w == plr->readyweapon)
      plr->pendingweapon = P_SwitchWeapon(plr);
  }
}

void cheat_supplyhint(int)
{
  plr->message = "Ammo 1-4, Backpack";
}

void cheat_supplytoggle(const char *buf)
{
  int c = (unsigned char)buf[0];
  if (c == 'b') {
    plr->backpack = !plr->backpack;
    if (plr->backpack) {
      for (int i = 0; i < NUMAMMO; i++)
        plr->maxammo[i] *= 2;
      plr->message = "Backpack Added";
    } else {
      for (int i = 0; i < NUMAMMO; i++) {
        plr->maxammo[i] /= 2;
        if (plr->ammo[i] > plr->maxammo[i])
          plr->ammo[i] = plr->maxammo[i];
      }
      plr->message = "Backpack Removed";
    }
    return;
  }
  // the digits name the ammunition as the status bar lists it
  static const ammotype_t supplies[4] = {am_clip, am_shell, am_misl, am_cell};
  if (c < '1' || c > '4')
    return;
  int a = supplies[c - '1'];
  if (plr->ammo[a]) {
    plr->ammo[a] = 0;
    plr->message = "Ammo Removed";
  } else {
    plr->ammo[a] = plr->maxammo[a];
    plr->message = "Ammo Added";
  }
}

void cheat_seethrough(int)
{
  general_translucency = !general_translucency;
  plr->message = general_translucency ? "Translucency enabled" : "Translucency disabled";
  if (general_translucency && !main_tranmap)
    R_InitTranMap(0);
}

void cheat_wits(int)
{
  monsters_remember = !monsters_remember;
  plr->message = monsters_remember ? "Smart Monsters Enabled" : "Smart Monsters Disabled";
}

void cheat_soundbend(int)
{
  pitched_sounds = !pitched_sounds;
  plr->message = pitched_sounds ? "Pitch Effects Enabled" : "Pitch Effects Disabled";
}

void cheat_quickfoes(int)
{
  fastparm = !fastparm;
  plr->message = fastparm ? "Fast Monsters On" : "Fast Monsters Off";
  G_SetFastParms(fastparm);
}

void cheat_friction(int)
{
  variable_friction = !variable_friction;
  plr->message = variable_friction ? "Variable Friction enabled" : "Variable Friction disabled";
}

void cheat_windcurrents(int)
{
  allow_pushers = !allow_pushers;
  plr->message = allow_pushers ? "Pushers enabled" : "Pushers disabled";
}

void cheat_floorhurt(int)
{
  disable_nuke = !disable_nuke;
  plr->message = disable_nuke ? "Nukage Disabled" : "Nukage Enabled";
}

void cheat_missileguide(int)
{
  autoaim = !autoaim;
  plr->message = autoaim ? "Projectile autoaiming on" : "Projectile autoaiming off";
}

void cheat_heapreport(int)
{
  zone_memory_stats = !zone_memory_stats;
  if (!zone_memory_stats)
    plr->message = "Memory stats off";
}
