// DeHackEd and BEX patch loader: reads a patch from a file or a "dehacked"
// lump line by line, hands each block to the handler its first line names,
// and changes the thing, state, code pointer, sound, ammunition, weapon,
// cheat and play-value tables in place before the first level.
//
// A patch is untrusted text, so:
// - every number is checked before it is used as a row of a table, and a
//   value that names a row (a state, a sprite, a sound, an ammunition type)
//   must name one that exists; anything else is logged and changes nothing;
// - lines are read into DEH_BUFFERMAX bytes; the rest of a longer line is
//   read and dropped, so a piece of it never passes for a line of its own;
// - only regular files are read, and INCLUDE nests at most DEH_MAXINCLUDE
//   deep, so a patch cannot hang start-up on a device or on itself.
// Diagnostics go to the log only (-dehout/-bexout); no patch error stops
// the program.
#include <ctype.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>

#include "d_deh.h"
#include "d_items.h"
#include "doomdef.h"
#include "info.h"
#include "m_cheat.h"
#include "p_action.h"
#include "p_inter.h"
#include "p_pspr.h"
#include "sounds.h"
#include "w_wad.h"
#include "z_zone.h"

#define DEH_BUFFERMAX  1024  // line buffer: lines of up to 1023 characters
#define DEH_MAXKEYLEN  32    // the key of a "key = value" line, with its blank
#define DEH_MAXINCLUDE 8     // INCLUDE files within INCLUDE files
#define DEH_MAXTEXT    2047  // old and new text of a Text block together

// ---------------------------------------------------------------------------
// Input: a file or a cached lump, read alike

struct DEHFILE {
  FILE       *f;     // the open file, or null when reading a lump
  const byte *lump;  // the cached lump data, null when reading a file
  const byte *inp;   // read position in the lump
  int64_t     size;  // bytes of the lump still unread
};

// Reads up to n - 1 characters, stopping after a '\n'; a lump also ends
// at a NUL byte. Returns the number of characters stored (0 at the end).
static int deh_read(char *buf, int n, DEHFILE *fp)
{
  int i = 0;
  if (fp->lump) {
    while (i < n - 1 && fp->size > 0 && *fp->inp) {
      char c = (char)*fp->inp++;
      fp->size--;
      buf[i++] = c;
      if (c == '\n')
        break;
    }
  } else {
    int c;
    while (i < n - 1 && (c = getc(fp->f)) != EOF) {
      buf[i++] = (char)c;
      if (c == '\n')
        break;
    }
  }
  buf[i] = '\0';
  return i;
}

// A lump is at its end when no bytes are left or the next byte is NUL.
static boolean dehfeof(DEHFILE *fp)
{
  return fp->lump ? fp->size <= 0 || !*fp->inp : feof(fp->f) != 0;
}

static int dehfgetc(DEHFILE *fp)
{
  if (!fp->lump)
    return getc(fp->f);
  if (fp->size <= 0)
    return -1;
  fp->size--;
  return *fp->inp++;
}

static void deh_log(FILE *fpout, const char *fmt, ...)
{
  if (!fpout)
    return;
  va_list ap;
  va_start(ap, fmt);
  vfprintf(fpout, fmt, ap);
  va_end(ap);
}

// One line into buf (DEH_BUFFERMAX bytes), end of line kept; null at the
// end of the input. The rest of a line too long for buf is dropped.
static char *deh_readline(char *buf, DEHFILE *fp, FILE *fpout)
{
  int n = deh_read(buf, DEH_BUFFERMAX, fp);
  if (!n)
    return nullptr;
  if (n == DEH_BUFFERMAX - 1 && buf[n - 1] != '\n') {
    int c, dropped = 0;
    while (!dehfeof(fp) && (c = dehfgetc(fp)) != -1 && c != '\n')
      dropped += c != '\r';
    if (dropped)
      deh_log(fpout, "Line too long, cut at %d characters\n", DEH_BUFFERMAX - 1);
  }
  return buf;
}

// ---------------------------------------------------------------------------
// Line helpers

static void lfstrip(char *s)
{
  size_t n = strlen(s);
  while (n > 0 && (s[n - 1] == '\n' || s[n - 1] == '\r'))
    s[--n] = '\0';
}

static void rstrip(char *s)
{
  size_t n = strlen(s);
  while (n > 0 && isspace((unsigned char)s[n - 1]))
    s[--n] = '\0';
}

static char *ptr_lstrip(char *s)
{
  while (*s && isspace((unsigned char)*s))
    s++;
  return s;
}

// Splits "key = value": key (DEH_MAXKEYLEN bytes) is what stands before
// the blank in front of the first '=', which must come within the first
// DEH_MAXKEYLEN characters; strval points after the '=' and value is its
// number (decimal, 0x hexadecimal or leading-0 octal; 0 for text). False
// when there is no '=' or nothing after it.
static boolean deh_GetData(char *s, char *key, long *value, char **strval)
{
  *key = '\0';
  *value = 0;
  if (strval)
    *strval = nullptr;
  char *eq = (char *)memchr(s, '=', strnlen(s, DEH_MAXKEYLEN));
  if (!eq)
    return false;
  size_t n = eq - s;
  if (n > 0)
    n--;  // the blank before '='
  char buffer[DEH_MAXKEYLEN];
  memcpy(buffer, s, n);
  buffer[n] = '\0';
  strcpy(key, ptr_lstrip(buffer));
  if (!eq[1])
    return false;
  *value = strtol(eq + 1, nullptr, 0);
  if (strval)
    *strval = eq + 1;
  return true;
}

// Copies the first line of a block into a handler's own buffer.
static void deh_firstline(char *inbuffer, const char *line)
{
  snprintf(inbuffer, DEH_BUFFERMAX, "%s", line);
}

// Reads the next line of a block into inbuffer, which holds the previous
// one. A block ends at a blank line, at the end of the input, or after a
// line that began with a blank.
static boolean deh_nextline(DEHFILE *fpin, FILE *fpout, char *inbuffer)
{
  if (dehfeof(fpin) || !*inbuffer || *inbuffer == ' ')
    return false;
  if (!deh_readline(inbuffer, fpin, fpout))
    return false;
  lfstrip(inbuffer);
  return *inbuffer != '\0';
}

// Reads the rest of a block whose lines are not used.
static void deh_skipblock(DEHFILE *fpin, FILE *fpout, char *inbuffer)
{
  while (deh_nextline(fpin, fpout, inbuffer))
    deh_log(fpout, "- %s\n", inbuffer);
}

// The word and number of a block's first line ("Thing 12"); false when the
// line has no number.
static boolean deh_blocknumber(const char *line, char *word, long *number)
{
  *number = -1;
  return sscanf(line, "%31s %li", word, number) == 2;
}

// Kinds of values, by the range a stored value must lie in.
enum {
  DV_INT,     // any 32-bit number
  DV_FLAGS,   // 32 bits, signed or not
  DV_STATE,   // a row of states
  DV_SPRITE,  // a row of sprnames
  DV_SOUND,   // a row of S_sfx
  DV_COUNT    // an amount: not negative
};

static boolean deh_checkvalue(FILE *fpout, const char *key, long value, int kind)
{
  long lo = INT32_MIN, hi = INT32_MAX;
  switch (kind) {
    case DV_FLAGS:  hi = UINT32_MAX; break;
    case DV_STATE:  lo = 0; hi = NUMSTATES - 1; break;
    case DV_SPRITE: lo = 0; hi = NUMSPRITES - 1; break;
    case DV_SOUND:  lo = 0; hi = NUMSFX - 1; break;
    case DV_COUNT:  lo = 0; break;
  }
  if (value >= lo && value <= hi)
    return true;
  deh_log(fpout, "Value %ld of '%s' out of range %ld to %ld, not changed\n", value, key, lo, hi);
  return false;
}

// ---------------------------------------------------------------------------
// Tables of the blocks

// Thing keys, in the order of the mobjinfo_t fields; "Bits" sets flags.
struct deh_mobjfield_t {
  const char       *key;
  int32_t mobjinfo_t::*field;  // null for the flags
  int               kind;
};

static const deh_mobjfield_t deh_mobjinfo[] = {
  {"ID #",               &mobjinfo_t::vornednum,    DV_INT},
  {"Initial frame",      &mobjinfo_t::spawnstate,   DV_STATE},
  {"Hit points",         &mobjinfo_t::spawnhealth,  DV_INT},
  {"First moving frame", &mobjinfo_t::seestate,     DV_STATE},
  {"Alert sound",        &mobjinfo_t::seesound,     DV_SOUND},
  {"Reaction time",      &mobjinfo_t::reactiontime, DV_INT},
  {"Attack sound",       &mobjinfo_t::attacksound,  DV_SOUND},
  {"Injury frame",       &mobjinfo_t::painstate,    DV_STATE},
  {"Pain chance",        &mobjinfo_t::painchance,   DV_INT},
  {"Pain sound",         &mobjinfo_t::painsound,    DV_SOUND},
  {"Close attack frame", &mobjinfo_t::meleestate,   DV_STATE},
  {"Far attack frame",   &mobjinfo_t::missilestate, DV_STATE},
  {"Death frame",        &mobjinfo_t::deathstate,   DV_STATE},
  {"Exploding frame",    &mobjinfo_t::xdeathstate,  DV_STATE},
  {"Death sound",        &mobjinfo_t::deathsound,   DV_SOUND},
  {"Speed",              &mobjinfo_t::speed,        DV_INT},
  {"Width",              &mobjinfo_t::radius,       DV_INT},
  {"Height",             &mobjinfo_t::height,       DV_INT},
  {"Mass",               &mobjinfo_t::mass,         DV_INT},
  {"Missile damage",     &mobjinfo_t::damage,       DV_INT},
  {"Action sound",       &mobjinfo_t::activesound,  DV_SOUND},
  {"Bits",               nullptr,                   DV_FLAGS},
  {"Respawn frame",      &mobjinfo_t::raisestate,   DV_STATE},
};

// Flag names of "Bits", searched in order; the first match wins.
struct deh_flag_t {
  const char *name;
  uint32_t    value;
};

static const deh_flag_t deh_mobjflags[] = {
  {"SPECIAL",      0x00000001}, {"SOLID",        0x00000002},
  {"SHOOTABLE",    0x00000004}, {"NOSECTOR",     0x00000008},
  {"NOBLOCKMAP",   0x00000010}, {"AMBUSH",       0x00000020},
  {"JUSTHIT",      0x00000040}, {"JUSTATTACKED", 0x00000080},
  {"SPAWNCEILING", 0x00000100}, {"NOGRAVITY",    0x00000200},
  {"DROPOFF",      0x00000400}, {"PICKUP",       0x00000800},
  {"NOCLIP",       0x00001000}, {"SLIDE",        0x00002000},
  {"FLOAT",        0x00004000}, {"TELEPORT",     0x00008000},
  {"MISSILE",      0x00010000}, {"DROPPED",      0x00020000},
  {"SHADOW",       0x00040000}, {"NOBLOOD",      0x00080000},
  {"CORPSE",       0x00100000}, {"INFLOAT",      0x00200000},
  {"COUNTKILL",    0x00400000}, {"COUNTITEM",    0x00800000},
  {"SKULLFLY",     0x01000000}, {"NOTDMATCH",    0x02000000},
  {"TRANSLATION",  0x04000000}, {"TRANSLATION1", 0x04000000},
  {"TRANSLATION2", 0x08000000}, {"UNUSED1",      0x08000000},
  {"UNUSED2",      0x10000000}, {"UNUSED3",      0x20000000},
  {"UNUSED4",      0x40000000}, {"TOUCHY",       0x10000000},
  {"BOUNCES",      0x20000000}, {"FRIEND",       0x40000000},
  {"TRANSLUCENT",  0x80000000},
};

// Action routines by name, for [CODEPTR] and the log of Pointer blocks;
// the last row, NULL, stands for no action.
struct deh_bexptr {
  actionf_t   cptr;
  const char *lookup;
};

static const deh_bexptr deh_bexptrs[] = {
  {A_Light0,        "A_Light0"},        {A_WeaponReady,   "A_WeaponReady"},
  {A_Lower,         "A_Lower"},         {A_Raise,         "A_Raise"},
  {A_Punch,         "A_Punch"},         {A_ReFire,        "A_ReFire"},
  {A_FirePistol,    "A_FirePistol"},    {A_Light1,        "A_Light1"},
  {A_FireShotgun,   "A_FireShotgun"},   {A_Light2,        "A_Light2"},
  {A_FireShotgun2,  "A_FireShotgun2"},  {A_CheckReload,   "A_CheckReload"},
  {A_OpenShotgun2,  "A_OpenShotgun2"},  {A_LoadShotgun2,  "A_LoadShotgun2"},
  {A_CloseShotgun2, "A_CloseShotgun2"}, {A_FireCGun,      "A_FireCGun"},
  {A_GunFlash,      "A_GunFlash"},      {A_FireMissile,   "A_FireMissile"},
  {A_Saw,           "A_Saw"},           {A_FirePlasma,    "A_FirePlasma"},
  {A_BFGsound,      "A_BFGsound"},      {A_FireBFG,       "A_FireBFG"},
  {A_BFGSpray,      "A_BFGSpray"},      {A_Explode,       "A_Explode"},
  {A_Pain,          "A_Pain"},          {A_PlayerScream,  "A_PlayerScream"},
  {A_Fall,          "A_Fall"},          {A_XScream,       "A_XScream"},
  {A_Look,          "A_Look"},          {A_Chase,         "A_Chase"},
  {A_FaceTarget,    "A_FaceTarget"},    {A_PosAttack,     "A_PosAttack"},
  {A_Scream,        "A_Scream"},        {A_SPosAttack,    "A_SPosAttack"},
  {A_VileChase,     "A_VileChase"},     {A_VileStart,     "A_VileStart"},
  {A_VileTarget,    "A_VileTarget"},    {A_VileAttack,    "A_VileAttack"},
  {A_StartFire,     "A_StartFire"},     {A_Fire,          "A_Fire"},
  {A_FireCrackle,   "A_FireCrackle"},   {A_Tracer,        "A_Tracer"},
  {A_SkelWhoosh,    "A_SkelWhoosh"},    {A_SkelFist,      "A_SkelFist"},
  {A_SkelMissile,   "A_SkelMissile"},   {A_FatRaise,      "A_FatRaise"},
  {A_FatAttack1,    "A_FatAttack1"},    {A_FatAttack2,    "A_FatAttack2"},
  {A_FatAttack3,    "A_FatAttack3"},    {A_BossDeath,     "A_BossDeath"},
  {A_CPosAttack,    "A_CPosAttack"},    {A_CPosRefire,    "A_CPosRefire"},
  {A_TroopAttack,   "A_TroopAttack"},   {A_SargAttack,    "A_SargAttack"},
  {A_HeadAttack,    "A_HeadAttack"},    {A_BruisAttack,   "A_BruisAttack"},
  {A_SkullAttack,   "A_SkullAttack"},   {A_Metal,         "A_Metal"},
  {A_SpidRefire,    "A_SpidRefire"},    {A_BabyMetal,     "A_BabyMetal"},
  {A_BspiAttack,    "A_BspiAttack"},    {A_Hoof,          "A_Hoof"},
  {A_CyberAttack,   "A_CyberAttack"},   {A_PainAttack,    "A_PainAttack"},
  {A_PainDie,       "A_PainDie"},       {A_PlimDie,       "A_PlimDie"},
  {A_BrainPain,     "A_BrainPain"},     {A_BrainScream,   "A_BrainScream"},
  {A_BrainDie,      "A_BrainDie"},      {A_BrainAwake,    "A_BrainAwake"},
  {A_BrainSpit,     "A_BrainSpit"},     {A_SpawnSound,    "A_SpawnSound"},
  {A_SpawnFly,      "A_SpawnFly"},      {A_BrainExplode,  "A_BrainExplode"},
  {A_Detonate,      "A_Detonate"},      {A_Mushroom,      "A_Mushroom"},
  {A_Die,           "A_Die"},           {A_Spawn,         "A_Spawn"},
  {A_Turn,          "A_Turn"},          {A_Face,          "A_Face"},
  {A_Scratch,       "A_Scratch"},       {A_PlaySound,     "A_PlaySound"},
  {A_RandomJump,    "A_RandomJump"},    {A_LineEffect,    "A_LineEffect"},
  {nullptr,         "A_NULL"},
};

#define NUMBEXPTRS ((int)(sizeof deh_bexptrs / sizeof deh_bexptrs[0]))

// Play values of the Misc block.
struct deh_misc_t {
  const char *key;
  int        *var;
};

static const deh_misc_t deh_misc[] = {
  {"Initial Health",    &initial_health},
  {"Initial Bullets",   &initial_bullets},
  {"Max Health",        &maxhealth},
  {"Max Armor",         &max_armor},
  {"Green Armor Class", &green_armor_class},
  {"Blue Armor Class",  &blue_armor_class},
  {"Max Soulsphere",    &max_soul},
  {"Soulsphere Health", &soul_health},
  {"Megasphere Health", &mega_health},
  {"God Mode Health",   &god_health},
  {"TEVU Armor",        &tevu_armor},
  {"TEVU Armor Class",  &tevu_armor_class},
  {"LUNMO Armor",       &lunmo_armor},
  {"LUNMO Armor Class", &lunmo_armor_class},
  {"BFG Cells/Shot",    &bfgcells},
  {"Monsters Infight",  nullptr},  // accepted, changes nothing
};

// The action routine of every state as the program was built: Pointer
// blocks copy from here, so a patch that swaps two states' pointers swaps
// the original ones.
static actionf_t deh_codeptr[NUMSTATES];
static boolean   deh_codeptr_filled;

static boolean includenotext;  // Text blocks are skipped (INCLUDE NOTEXT)
static int     includedepth;
static FILE   *fileout;        // the log, while a top-level patch is read
static boolean firstfile = true;

// ---------------------------------------------------------------------------
// Table blocks

static void deh_procThing(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;
  char *strval;

  deh_firstline(inbuffer, line);
  deh_log(fpout, "Thing line: '%s'\n", inbuffer);
  int count = sscanf(inbuffer, "%31s %li", word, &indexnum);
  if (count < 2)
    indexnum = 0;
  deh_log(fpout, "count=%d, Thing %ld\n", count, indexnum);
  long row = indexnum - 1;  // patches number things from 1
  if (row < 0 || row >= NUMMOBJTYPES) {
    deh_log(fpout, "Bad thing number %ld of %d\n", indexnum, NUMMOBJTYPES);
    deh_skipblock(fpin, fpout, inbuffer);
    return;
  }
  mobjinfo_t *info = &mobjinfo[row];

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, &strval)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    int ix = 0;
    int n = sizeof deh_mobjinfo / sizeof deh_mobjinfo[0];
    while (ix < n && strcasecmp(key, deh_mobjinfo[ix].key))
      ix++;
    if (ix == n) {
      deh_log(fpout, "Invalid thing string index for '%s'\n", key);
      continue;
    }
    const deh_mobjfield_t *f = &deh_mobjinfo[ix];
    if (!f->field && !value) {
      // flag names rather than a number
      char *saveptr;
      for (char *w = strtok_r(strval, ",+| \t\f\r", &saveptr); w;
           w = strtok_r(nullptr, ",+| \t\f\r", &saveptr)) {
        size_t k = 0;
        while (k < sizeof deh_mobjflags / sizeof deh_mobjflags[0] && strcasecmp(w, deh_mobjflags[k].name))
          k++;
        if (k < sizeof deh_mobjflags / sizeof deh_mobjflags[0]) {
          value |= deh_mobjflags[k].value;
          deh_log(fpout, "ORed value 0x%08lx %s\n", (unsigned long)deh_mobjflags[k].value, w);
        } else {
          deh_log(fpout, "Could not find bit mnemonic %s\n", w);
        }
      }
      deh_log(fpout, "Bits = 0x%08lX = %ld \n", (unsigned long)value, value);
    }
    if (!deh_checkvalue(fpout, f->key, value, f->kind))
      continue;
    if (f->field)
      info->*f->field = (int32_t)value;
    else
      info->flags = (uint32_t)value;
    deh_log(fpout, "Assigned %ld to %s(%ld) at index %d\n", value, key, row, ix);
  }
}

static void deh_procFrame(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Frame at index %ld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMSTATES) {
    deh_log(fpout, "Bad frame number %ld of %d\n", indexnum, NUMSTATES);
    deh_skipblock(fpin, fpout, inbuffer);
    return;
  }
  state_t *st = &states[indexnum];

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, nullptr)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    if (!strcasecmp(key, "Sprite number")) {
      deh_log(fpout, " - sprite = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_SPRITE))
        st->sprite = (spritenum_t)value;
    } else if (!strcasecmp(key, "Sprite subnumber")) {
      deh_log(fpout, " - frame = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_INT))
        st->frame = (int32_t)value;
    } else if (!strcasecmp(key, "Duration")) {
      deh_log(fpout, " - tics = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_INT))
        st->tics = (int32_t)value;
    } else if (!strcasecmp(key, "Next frame")) {
      deh_log(fpout, " - nextstate = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_STATE))
        st->nextstate = (statenum_t)value;
    } else if (!strcasecmp(key, "Unknown 1")) {
      deh_log(fpout, " - misc1 = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_INT))
        st->misc1 = (int32_t)value;
    } else if (!strcasecmp(key, "Unknown 2")) {
      deh_log(fpout, " - misc2 = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_INT))
        st->misc2 = (int32_t)value;
    } else if (!strcasecmp(key, "Codep Frame")) {
      deh_log(fpout, " - codep, should not be set in Frame section!\n");
    } else {
      deh_log(fpout, "Invalid frame string index for '%s'\n", key);
    }
  }
}

static void deh_procPointer(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;

  deh_firstline(inbuffer, line);
  // "Pointer 12 (Frame 34)": the state is the number in brackets
  if (sscanf(inbuffer, "%*s %*i (%31s %li)", word, &indexnum) != 2) {
    deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
    return;
  }
  deh_log(fpout, "Processing Pointer at index %ld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMSTATES) {
    deh_log(fpout, "Bad pointer number %ld of %d\n", indexnum, NUMSTATES);
    return;
  }

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, nullptr)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    if (value < 0 || value >= NUMSTATES) {
      deh_log(fpout, "Bad pointer number %ld of %d\n", value, NUMSTATES);
      return;
    }
    if (!strcasecmp(key, "Codep Frame")) {
      states[indexnum].action = deh_codeptr[value];
      deh_log(fpout, " - applied %p from codeptr[%ld] to states[%ld]\n",
              (void *)deh_codeptr[value].acp1, value, indexnum);
      for (int i = 0; i < NUMBEXPTRS; i++)
        if (deh_bexptrs[i].cptr == deh_codeptr[value]) {
          deh_log(fpout, "BEX [CODEPTR] -> FRAME %ld = %s\n", indexnum, deh_bexptrs[i].lookup + 2);
          break;
        }
    } else {
      deh_log(fpout, "Invalid frame pointer index for '%s' at %ld, xref %p\n",
              key, value, (void *)deh_codeptr[value].acp1);
    }
  }
}

static void deh_procSounds(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Sounds at index %ld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMSFX) {
    deh_log(fpout, "Bad sound number %ld of %d\n", indexnum, NUMSFX);
    deh_skipblock(fpin, fpout, inbuffer);
    return;
  }
  sfxinfo_t *sfx = &S_sfx[indexnum];

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, nullptr)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    if (!strcasecmp(key, "Offset")) {
      // the position of the name in the original program: nothing here
    } else if (!strcasecmp(key, "Zero/One")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->singularity = (int)value;
    } else if (!strcasecmp(key, "Value")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->priority = (int)value;
    } else if (!strcasecmp(key, "Zero 1")) {
      // a number cannot name a row to link to: only clearing is meaningful
      if (value)
        deh_log(fpout, "Non-zero '%s' %ld ignored\n", key, value);
      else
        sfx->link = nullptr;
    } else if (!strcasecmp(key, "Zero 2")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->pitch = (int)value;
    } else if (!strcasecmp(key, "Zero 3")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->volume = (int)value;
    } else if (!strcasecmp(key, "Zero 4")) {
      if (value)
        deh_log(fpout, "Non-zero '%s' %ld ignored\n", key, value);
      else
        sfx->data = nullptr;
    } else if (!strcasecmp(key, "Neg. One 1")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->usefulness = (int)value;
    } else if (!strcasecmp(key, "Neg. One 2")) {
      // -1 (look the lump up by name) or a lump that exists
      if (value == -1 || (value >= 0 && value < numlumps))
        sfx->lumpnum = (int)value;
      else
        deh_log(fpout, "Value %ld of '%s' is no lump, not changed\n", value, key);
    } else {
      deh_log(fpout, "Invalid sound string index for '%s'\n", key);
    }
  }
}

static void deh_procAmmo(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Ammo at index %ld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMAMMO) {
    deh_log(fpout, "Bad ammo number %ld of %d\n", indexnum, NUMAMMO);
    deh_skipblock(fpin, fpout, inbuffer);
    return;
  }

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, nullptr)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    if (!strcasecmp(key, "Max ammo")) {
      if (deh_checkvalue(fpout, key, value, DV_COUNT))
        maxammo[indexnum] = (int)value;
    } else if (!strcasecmp(key, "Per ammo")) {
      if (deh_checkvalue(fpout, key, value, DV_COUNT))
        clipammo[indexnum] = (int)value;
    } else {
      deh_log(fpout, "Invalid ammo string index for '%s'\n", key);
    }
  }
}

static void deh_procWeapon(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Weapon at index %ld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMWEAPONS) {
    deh_log(fpout, "Bad weapon number %ld of %d\n", indexnum, NUMWEAPONS);
    deh_skipblock(fpin, fpout, inbuffer);
    return;
  }
  weaponinfo_t *w = &weaponinfo[indexnum];

  static const struct {
    const char *key;
    int weaponinfo_t::*field;
  } frames[] = {
    {"Deselect frame", &weaponinfo_t::upstate},
    {"Select frame",   &weaponinfo_t::downstate},
    {"Bobbing frame",  &weaponinfo_t::readystate},
    {"Shooting frame", &weaponinfo_t::atkstate},
    {"Firing frame",   &weaponinfo_t::flashstate},
  };

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, nullptr)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    if (!strcasecmp(key, "Ammo type")) {
      // a row of the player's ammunition, or none
      if ((value >= 0 && value < NUMAMMO) || value == am_noammo)
        w->ammo = (int)value;
      else
        deh_log(fpout, "Value %ld of '%s' is no ammo type, not changed\n", value, key);
      continue;
    }
    size_t k = 0;
    while (k < sizeof frames / sizeof frames[0] && strcasecmp(key, frames[k].key))
      k++;
    if (k == sizeof frames / sizeof frames[0])
      deh_log(fpout, "Invalid weapon string index for '%s'\n", key);
    else if (deh_checkvalue(fpout, key, value, DV_STATE))
      w->*frames[k].field = (int)value;
  }
}

static void deh_procSprite(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], word[32];
  long indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Ignoring Sprite offset change at index %ld: %s\n", indexnum, word);
  deh_skipblock(fpin, fpout, inbuffer);
}

// True when the code has a character the cheat matcher counts: a code
// without one would match every key typed.
static boolean deh_cheatcodeok(const char *s)
{
  for (; *s; s++) {
    int k = tolower((unsigned char)*s) - 'a';
    if (k >= 0 && k < 32)
      return true;
  }
  return false;
}

static void deh_procCheat(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN];
  long value;
  char *strval;

  deh_firstline(inbuffer, line);
  deh_log(fpout, "Processing Cheat: %s\n", inbuffer);

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, &strval)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    // patches pad codes to their old length with 0xFF bytes
    char *p = strval;
    char *ff = strchr(p, '\xff');
    if (ff)
      *ff = '\0';
    p = ptr_lstrip(p);
    rstrip(p);
    for (int iy = 0; cheat[iy].cheat; iy++) {
      if (!cheat[iy].deh_cheat || strcasecmp(cheat[iy].deh_cheat, key))
        continue;
      if (!deh_cheatcodeok(p)) {
        deh_log(fpout, "Cheat '%s' cannot be '%s', not changed\n", key, p);
        continue;
      }
      // codes that begin with the old one and may not be patched on
      // their own stop working
      size_t oldlen = strlen(cheat[iy].cheat);
      for (int i = 0; cheat[i].cheat; i++)
        if (i != iy && (cheat[i].when & not_deh) && !strncasecmp(cheat[i].cheat, cheat[iy].cheat, oldlen))
          cheat[i].deh_modified = true;
      cheat[iy].cheat = Z_Strdup(p, PU_STATIC, nullptr);
      deh_log(fpout, "Assigned new cheat '%s' to cheat '%s'at index %d\n", p, cheat[iy].deh_cheat, iy);
    }
    deh_log(fpout, "- %s\n", inbuffer);
  }
}

static void deh_procMisc(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN];
  long value;

  deh_firstline(inbuffer, line);
  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, nullptr)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    deh_log(fpout, "Processing Misc item '%s'\n", key);
    size_t k = 0;
    while (k < sizeof deh_misc / sizeof deh_misc[0] && strcasecmp(key, deh_misc[k].key))
      k++;
    if (k == sizeof deh_misc / sizeof deh_misc[0])
      deh_log(fpout, "Invalid misc item string index for '%s'\n", key);
    else if (deh_misc[k].var && deh_checkvalue(fpout, key, value, DV_INT))
      *deh_misc[k].var = (int)value;
  }
}

// [CODEPTR]: lines "FRAME n = Mnemonic".
static void deh_procBexCodePointers(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], word[32], mnemonic[64], name[72];
  long indexnum;

  deh_firstline(inbuffer, line);
  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (sscanf(inbuffer, "%31s %li = %63s", word, &indexnum, mnemonic) != 3 || strcasecmp(word, "FRAME")) {
      deh_log(fpout, "Invalid BEX codepointer line - must start with 'FRAME': '%s'\n", inbuffer);
      return;
    }
    deh_log(fpout, "Processing pointer at index %ld: %s\n", indexnum, mnemonic);
    if (indexnum < 0 || indexnum >= NUMSTATES) {
      deh_log(fpout, "Bad pointer number %ld of %d\n", indexnum, NUMSTATES);
      return;
    }
    snprintf(name, sizeof name, "A_%s", mnemonic);
    int i = 0;
    while (i < NUMBEXPTRS && strcasecmp(name, deh_bexptrs[i].lookup))
      i++;
    if (i == NUMBEXPTRS) {
      deh_log(fpout, "Invalid frame pointer mnemonic '%s' at %ld\n", mnemonic, indexnum);
      continue;
    }
    states[indexnum].action = deh_bexptrs[i].cptr;
    deh_log(fpout, " - applied %p from codeptr[%d] to states[%ld]\n",
            (void *)deh_bexptrs[i].cptr.acp1, i, indexnum);
  }
}

// ---------------------------------------------------------------------------
// Text blocks: their texts are not replaced here; the blocks are read past
// so that the rest of the patch applies.

static void deh_procText(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], word[32];
  long fromlen = -1, tolen = -1;

  deh_firstline(inbuffer, line);
  int n = sscanf(inbuffer, "%31s %li %li", word, &fromlen, &tolen);
  if (includenotext) {
    deh_log(fpout, "Skipped text block because of notext directive\n");
    deh_skipblock(fpin, fpout, inbuffer);
    return;
  }
  if (n != 3 || fromlen < 0 || tolen < 0 || fromlen + tolen > DEH_MAXTEXT) {
    deh_log(fpout, "Bad Text block lengths from=%ld, to=%ld (at most %d together), block refused\n",
            fromlen, tolen, DEH_MAXTEXT);
    return;
  }
  deh_log(fpout, "Skipped Text block (from=%ld, to=%ld): texts are not replaced\n", fromlen, tolen);
  for (long i = 0; i < fromlen + tolen; i++)
    if (dehfgetc(fpin) == -1)
      break;
}

static void deh_procStrings(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX];

  deh_log(fpout, "Skipped [STRINGS] block: texts are not replaced\n");
  // an entry goes on over the next line while it ends in a backslash,
  // even when that line is blank
  boolean continued = false;
  while (!dehfeof(fpin) && deh_readline(inbuffer, fpin, fpout)) {
    lfstrip(inbuffer);
    rstrip(inbuffer);
    if (!continued && !*inbuffer)
      break;
    size_t len = strlen(inbuffer);
    continued = (continued || *inbuffer != '#') && len > 0 && inbuffer[len - 1] == '\\';
    deh_log(fpout, "- %s\n", inbuffer);
  }
}

static void deh_procPars(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX];

  deh_log(fpout, "Skipped [PARS] block: par times are not replaced\n");
  while (!dehfeof(fpin) && deh_readline(inbuffer, fpin, fpout)) {
    lfstrip(inbuffer);
    if (!*inbuffer)
      break;
    deh_log(fpout, "- %s\n", inbuffer);
  }
}

static void deh_procError(DEHFILE *fpin, FILE *fpout, char *line)
{
  deh_log(fpout, "Unmatched Block: '%s'\n", line);
}

// ---------------------------------------------------------------------------
// Block dispatch

struct deh_block {
  const char *key;  // a line beginning with it (any case) starts the block
  void (*fptr)(DEHFILE *, FILE *, char *);
};

static const deh_block deh_blocks[] = {
  {"Thing",     deh_procThing},
  {"Frame",     deh_procFrame},
  {"Pointer",   deh_procPointer},
  {"Sound",     deh_procSounds},
  {"Ammo",      deh_procAmmo},
  {"Weapon",    deh_procWeapon},
  {"Sprite",    deh_procSprite},
  {"Cheat",     deh_procCheat},
  {"Misc",      deh_procMisc},
  {"Text",      deh_procText},
  {"[STRINGS]", deh_procStrings},
  {"[PARS]",    deh_procPars},
  {"[CODEPTR]", deh_procBexCodePointers},
  {"",          deh_procError},  // matches every line
};

// Opens a patch file for reading; only regular files are patches.
static FILE *deh_openfile(const char *filename)
{
  FILE *f = fopen(filename, "r");
  struct stat st;
  if (f && (fstat(fileno(f), &st) || !S_ISREG(st.st_mode))) {
    fclose(f);
    f = nullptr;
  }
  return f;
}

void ProcessDehFile(const char *filename, const char *outfilename, int lumpnum)
{
  boolean newlog = outfilename && *outfilename;
  if (newlog && !fileout) {
    if (!strcmp(outfilename, "-")) {
      fileout = stdout;
    } else if (!(fileout = fopen(outfilename, firstfile ? "w" : "a"))) {
      printf("Could not open -dehout file %s\n... using stdout.\n", outfilename);
      fileout = stdout;
    }
    firstfile = false;
  }

  DEHFILE infile = {};
  boolean cached = false;
  const char *name = filename;
  if (filename) {
    if (!(infile.f = deh_openfile(filename))) {
      printf("-deh file %s not found\n", filename);
      deh_log(fileout, "-deh file %s not found\n", filename);
      goto done;
    }
  } else {
    if (lumpnum < 0 || lumpnum >= numlumps) {
      printf("-deh lump %d not found\n", lumpnum);
      deh_log(fileout, "-deh lump %d not found\n", lumpnum);
      goto done;
    }
    static const byte nothing = 0;  // an empty lump is not cached
    infile.size = W_LumpLength(lumpnum);
    cached = infile.size > 0;
    infile.lump = cached ? (const byte *)W_CacheLumpNum(lumpnum, PU_STATIC) : &nothing;
    infile.inp = infile.lump;
    name = "(WAD)";
  }

  printf("Loading DEH file %s\n", name);
  deh_log(fileout, "\nLoading DEH file %s\n\n", name);

  if (!deh_codeptr_filled) {
    for (int i = 0; i < NUMSTATES; i++)
      deh_codeptr[i] = states[i].action;
    deh_codeptr_filled = true;
  }

  {
    char inbuffer[DEH_BUFFERMAX];
    while (deh_readline(inbuffer, &infile, fileout)) {
      lfstrip(inbuffer);
      deh_log(fileout, "Line='%s'\n", inbuffer);
      if (!*inbuffer || *inbuffer == '#' || *inbuffer == ' ')
        continue;

      if (!strncasecmp(inbuffer, "INCLUDE", 7)) {
        if (infile.lump) {
          deh_log(fileout, "No files may be included from wads: %s\n", inbuffer);
          continue;
        }
        if (includedepth >= DEH_MAXINCLUDE) {
          deh_log(fileout, "Includes nested more than %d deep, not reading: %s\n", DEH_MAXINCLUDE, inbuffer);
          continue;
        }
        char *nextfile = ptr_lstrip(inbuffer + 7);
        boolean oldnotext = includenotext;
        if (!strncasecmp(nextfile, "NOTEXT", 6)) {
          includenotext = true;
          nextfile = ptr_lstrip(nextfile + 6);
        }
        rstrip(nextfile);
        deh_log(fileout, "Branching to include file %s...\n", nextfile);
        includedepth++;
        ProcessDehFile(nextfile, nullptr, 0);
        includedepth--;
        includenotext = oldnotext;
        deh_log(fileout, "...continuing with %s\n", name);
        continue;
      }

      for (int i = 0; i < (int)(sizeof deh_blocks / sizeof deh_blocks[0]); i++) {
        size_t len = strlen(deh_blocks[i].key);
        if (!strncasecmp(inbuffer, deh_blocks[i].key, len)) {
          deh_log(fileout, "Processing function [%d] for %s\n", i, deh_blocks[i].key);
          deh_blocks[i].fptr(&infile, fileout, inbuffer);
          break;
        }
      }
    }
  }

  if (!infile.lump)
    fclose(infile.f);
  else if (cached)
    Z_ChangeTag((void *)infile.lump, PU_CACHE);

done:
  if (newlog && fileout) {
    if (fileout != stdout)
      fclose(fileout);
    else
      fflush(stdout);
    fileout = nullptr;
  }
}
