// DeHackEd and BEX patch loader: reads a patch from a file or a "dehacked"
// lump line by line, hands each block to the handler its first line names,
// and changes the thing, state, code pointer, sound, ammunition, weapon,
// cheat and play-value tables in place before the first level. The texts a
// patch replaces are in d_texts, the handlers of the table blocks (Thing,
// Frame, Pointer, Sound, [CODEPTR]) in d_dehtab.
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
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>

#include <d_deh.h>
#include <d_items.h>
#include <g_game.h>
#include <info.h>
#include <m_cheat.h>
#include <m_file.h>
#include <p_inter.h>
#include <sounds.h>
#include <w_wad.h>
#include <z_zone.h>

#define DEH_MAXINCLUDE 8     // INCLUDE files within INCLUDE files
#define DEH_MAXTEXT    2047  // old and new text of a Text block together

boolean deh_pars;

// ---------------------------------------------------------------------------
// Input: a file or a cached lump, read alike

// Reads up to n - 1 characters, stopping after a '\n'; a lump also ends
// at a NUL byte. Returns the number of characters stored (0 at the end).
int deh_read(char *buf, int n, DEHFILE *fp)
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
boolean dehfeof(DEHFILE *fp)
{
  return fp->lump ? fp->size <= 0 || !*fp->inp : feof(fp->f) != 0;
}

int dehfgetc(DEHFILE *fp)
{
  if (!fp->lump)
    return getc(fp->f);
  if (fp->size <= 0)
    return -1;
  fp->size--;
  return *fp->inp++;
}

void deh_log(FILE *fpout, const char *fmt, ...)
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
char *deh_readline(char *buf, DEHFILE *fp, FILE *fpout)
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

void lfstrip(char *s)
{
  size_t n = strlen(s);
  while (n > 0 && (s[n - 1] == '\n' || s[n - 1] == '\r'))
    s[--n] = '\0';
}

void rstrip(char *s)
{
  size_t n = strlen(s);
  while (n > 0 && isspace((unsigned char)s[n - 1]))
    s[--n] = '\0';
}

char *ptr_lstrip(char *s)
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
boolean deh_GetData(char *s, char *key, long long *value, char **strval)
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
  *value = strtoll(eq + 1, nullptr, 0);
  if (strval)
    *strval = eq + 1;
  return true;
}

// Copies the first line of a block into a handler's own buffer.
void deh_firstline(char *inbuffer, const char *line)
{
  snprintf(inbuffer, DEH_BUFFERMAX, "%s", line);
}

// Reads the next line of a block into inbuffer, which holds the previous
// one. A block ends at a blank line, at the end of the input, or after a
// line that began with a blank.
boolean deh_nextline(DEHFILE *fpin, FILE *fpout, char *inbuffer)
{
  if (dehfeof(fpin) || !*inbuffer || *inbuffer == ' ')
    return false;
  if (!deh_readline(inbuffer, fpin, fpout))
    return false;
  lfstrip(inbuffer);
  return *inbuffer != '\0';
}

// Reads the rest of a block whose lines are not used.
void deh_skipblock(DEHFILE *fpin, FILE *fpout, char *inbuffer)
{
  while (deh_nextline(fpin, fpout, inbuffer))
    deh_log(fpout, "- %s\n", inbuffer);
}

// The word and number of a block's first line ("Thing 12"); false when the
// line has no number.
boolean deh_blocknumber(const char *line, char *word, long long *number)
{
  *number = -1;
  return sscanf(line, "%31s %lli", word, number) == 2;
}

boolean deh_checkvalue(FILE *fpout, const char *key, long long value, int kind)
{
  long long lo = INT32_MIN, hi = INT32_MAX;
  switch (kind) {
    case DV_FLAGS:  hi = UINT32_MAX; break;
    case DV_STATE:  lo = 0; hi = NUMSTATES - 1; break;
    case DV_SPRITE: lo = 0; hi = NUMSPRITES - 1; break;
    case DV_SOUND:  lo = 0; hi = NUMSFX - 1; break;
    case DV_COUNT:  lo = 0; break;
  }
  if (value >= lo && value <= hi)
    return true;
  deh_log(fpout, "Value %lld of '%s' out of range %lld to %lld, not changed\n", value, key, lo, hi);
  return false;
}

// ---------------------------------------------------------------------------
// Tables of the blocks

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

static boolean includenotext;  // Text blocks are skipped (INCLUDE NOTEXT)
static int     includedepth;
static FILE   *fileout;        // the log, while a top-level patch is read
static boolean firstfile = true;

// ---------------------------------------------------------------------------
// Table blocks

void deh_procAmmo(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Ammo at index %lld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMAMMO) {
    deh_log(fpout, "Bad ammo number %lld of %d\n", indexnum, NUMAMMO);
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

void deh_procWeapon(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Weapon at index %lld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMWEAPONS) {
    deh_log(fpout, "Bad weapon number %lld of %d\n", indexnum, NUMWEAPONS);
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
        deh_log(fpout, "Value %lld of '%s' is no ammo type, not changed\n", value, key);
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

void deh_procSprite(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], word[32];
  long long indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Ignoring Sprite offset change at index %lld: %s\n", indexnum, word);
  deh_skipblock(fpin, fpout, inbuffer);
}

// Why the cheat matcher could never match the code, or null when it can:
// a code without a letter it counts would match every key typed, and one
// of more letters than it keeps would match none.
static const char *deh_cheatcodefault(const char *s)
{
  int letters = 0;
  for (; *s; s++)
    if (M_CheatLetter((unsigned char)*s) >= 0)
      letters++;
  if (!letters)
    return "no letter";
  if (letters > CHEAT_MAXLETTERS)
    return "more than 12 letters";
  return nullptr;
}

void deh_procCheat(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN];
  long long value;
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
      const char *fault = deh_cheatcodefault(p);
      if (fault) {
        deh_log(fpout, "Cheat '%s' cannot be '%s' (%s), not changed\n", key, p, fault);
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

void deh_procMisc(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN];
  long long value;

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

// ---------------------------------------------------------------------------
// Text blocks: a text of the game, a sprite, sound or music name replaced
// by its old content; [STRINGS]: a text replaced by its mnemonic; [PARS]:
// par times.

#define DEH_MAXSTRING 32767  // longest text a [STRINGS] entry may join

// Copies s into a new PU_STATIC block, turning each two-character "\n"
// (either case) into a line break.
static char *deh_copytext(const char *s)
{
  char *copy = (char *)Z_Malloc(strlen(s) + 1, PU_STATIC, 0);
  char *d = copy;
  while (*s) {
    if (s[0] == '\\' && (s[1] == 'n' || s[1] == 'N')) {
      *d++ = '\n';
      s += 2;
    } else {
      *d++ = *s++;
    }
  }
  *d = '\0';
  return copy;
}

// Logs text as a [STRINGS] value: each line break as "\n" and a backslash
// that continues the entry on the next line.
static void deh_logbex(FILE *fpout, const char *text)
{
  for (; *text; text++) {
    if (*text == '\n')
      deh_log(fpout, "\\n\\\n");
    else
      deh_log(fpout, "%c", *text);
  }
}

// Gives newstring to the first text whose mnemonic is key or, with lookfor
// given, whose current content is lookfor (both without regard to case).
static boolean deh_procStringSub(const char *key, const char *lookfor, const char *newstring,
                                 FILE *fpout)
{
  for (deh_strs &row : deh_strlookup) {
    const char *old = *row.ppstr;
    boolean hit = lookfor ? old && !strcasecmp(old, lookfor) : !strcasecmp(row.lookup, key);
    if (!hit)
      continue;
    *row.ppstr = deh_copytext(newstring);
    if (!lookfor) {
      deh_log(fpout, "Assigned key %s => '%s'\n", key, newstring);
    } else {
      deh_log(fpout, "Assigned '%.12s%s' to'%.12s%s' at key %s\n",
              old, strlen(old) > 12 ? "..." : "", newstring,
              strlen(newstring) > 12 ? "..." : "", row.lookup);
      deh_log(fpout, "*BEX FORMAT:\n%s=", row.lookup);
      deh_logbex(fpout, *row.ppstr);
      deh_log(fpout, "\n*END BEX\n");
    }
    return true;
  }
  deh_log(fpout, "Could not find '%.12s'\n", lookfor ? lookfor : key);
  return false;
}

// A new name for the first sound (music when music is set) whose name is
// the fromlen characters of oldtext; the name takes len characters of
// newtext.
static boolean deh_rename_sound(FILE *fpout, boolean music, const char *oldtext, int fromlen,
                                const char *newtext, int len)
{
  int count = music ? (int)NUMMUSIC : (int)NUMSFX;
  for (int i = 1; i < count; i++) {
    const char **name = music ? &S_music[i].name : &S_sfx[i].name;
    if (!*name || (int)strlen(*name) != fromlen || strncasecmp(*name, oldtext, fromlen))
      continue;
    char *copy = (char *)Z_Malloc(len + 1, PU_STATIC, 0);
    memcpy(copy, newtext, len);
    copy[len] = '\0';
    deh_log(fpout, music ? "Changing name of music from %s to %*s\n"
                         : "Changing name of sfx from %s to %*s\n", *name, len, copy);
    *name = copy;
    return true;
  }
  return false;
}

void deh_procText(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], word[32];
  long long fromlen = -1, tolen = -1;

  deh_firstline(inbuffer, line);
  int n = sscanf(inbuffer, "%31s %lli %lli", word, &fromlen, &tolen);
  if (includenotext) {
    deh_log(fpout, "Skipped text block because of notext directive\n");
    deh_skipblock(fpin, fpout, inbuffer);
    return;
  }
  if (n != 3 || fromlen < 0 || tolen < 0) {
    deh_log(fpout, "Bad Text block line '%s', block refused\n", inbuffer);
    return;
  }
  if (fromlen + tolen > DEH_MAXTEXT) {
    // The texts are read past all the same, so that they are not taken
    // for lines of the patch.
    deh_log(fpout, "Bad Text block lengths from=%lld, to=%lld (at most %d together), block refused\n",
            fromlen, tolen, DEH_MAXTEXT);
    for (long long i = 0; i < fromlen + tolen; i++)
      if (dehfgetc(fpin) == -1)
        break;
    return;
  }

  deh_log(fpout, "Processing Text (key=%s, from=%lld, to=%lld)\n", word, fromlen, tolen);
  char text[DEH_MAXTEXT + 2];  // old text, NUL, new text, NUL
  char *oldtext = text, *newtext = text + fromlen + 1;
  for (long long i = 0; i < fromlen + tolen; i++) {
    int c = dehfgetc(fpin);
    if (c == -1) {
      deh_log(fpout, "Text block ends after %lld of %lld characters, block refused\n",
              i, fromlen + tolen);
      return;
    }
    (i < fromlen ? oldtext[i] : newtext[i - fromlen]) = (char)c;
  }
  oldtext[fromlen] = '\0';
  newtext[tolen] = '\0';

  boolean found = false;
  if (fromlen == 4 && tolen == 4) {
    for (int i = 0; i < NUMSPRITES; i++) {
      if (!sprnames[i] || strncasecmp(sprnames[i], oldtext, 4))
        continue;
      deh_log(fpout, "Changing name of sprite at index %d from %s to %*s\n", i, sprnames[i],
              (int)tolen, newtext);
      char *copy = (char *)Z_Malloc(5, PU_STATIC, 0);
      memcpy(copy, newtext, 5);
      sprnames[i] = copy;
      found = true;
      break;
    }
  }
  if (!found && fromlen < 7 && tolen < 7) {
    int used = fromlen < tolen ? (int)fromlen : (int)tolen;
    if (fromlen != tolen)
      deh_log(fpout, "Warning: Mismatched lengths from=%lld, to=%lld, used %d\n", fromlen, tolen, used);
    found = deh_rename_sound(fpout, false, oldtext, (int)fromlen, newtext, used)
         || deh_rename_sound(fpout, true, oldtext, (int)fromlen, newtext, used);
  }
  if (!found) {
    deh_log(fpout, "Checking text area through strings for '%.12s%s' from=%lld to=%lld\n",
            oldtext, strlen(oldtext) > 12 ? "..." : "", fromlen, tolen);
    deh_procStringSub(nullptr, oldtext, newtext, fpout);
  }
}

// The entry being joined and its size in bytes; allocated for each
// [STRINGS] block and released at its end.
static char  *holdstring;
static size_t maxstrlen = 128;

// Appends s to holdstring (of length len), growing it as needed; false
// when the joined text would pass DEH_MAXSTRING.
static boolean deh_holdappend(FILE *fpout, size_t len, const char *s)
{
  size_t need = len + strlen(s) + 1;
  if (need > DEH_MAXSTRING + 1)
    return false;
  if (!holdstring || need > maxstrlen) {
    size_t size = holdstring ? maxstrlen : 128;
    while (size < need)
      size *= 2;
    if (holdstring)
      deh_log(fpout, "* increased buffer from to %d for buffer size %d\n", (int)size, (int)need);
    // owned by holdstring, so that a closed heap leaves no text behind
    char *old = holdstring;
    char *bigger = (char *)Z_Malloc(size, PU_STATIC, (void **)&holdstring);
    memcpy(bigger, old ? old : "", old ? len + 1 : 1);
    if (old)
      Z_Free(old);
    holdstring = bigger;
    maxstrlen = size;
  }
  strcpy(holdstring + len, s);
  return true;
}

void deh_procStrings(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX];
  char key[DEH_MAXKEYLEN] = "";
  boolean continued = false;  // the entry goes on over this line
  boolean toolong = false;    // the entry has passed DEH_MAXSTRING
  size_t len = 0;

  deh_log(fpout, "Processing extended string substitution\n");
  if (!deh_holdappend(fpout, 0, ""))
    return;
  for (;;) {
    boolean more = !dehfeof(fpin) && deh_readline(inbuffer, fpin, fpout);
    if (more) {
      lfstrip(inbuffer);
      if (!continued && *inbuffer == '#')
        continue;
    }
    if (!more || (!continued && !*inbuffer)) {
      if (continued && !toolong && *key)  // the input ended inside an entry
        deh_procStringSub(key, nullptr, holdstring, fpout);
      break;
    }

    char *text;
    if (!continued) {
      char *eq = strchr(inbuffer, '=');
      if (!eq) {
        deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
        continue;
      }
      *eq = '\0';
      char *k = ptr_lstrip(inbuffer);
      rstrip(k);
      if (!*k || strlen(k) >= sizeof key) {
        deh_log(fpout, "Invalid string key '%.31s%s', substitution skipped.\n", k,
                strlen(k) > 31 ? "..." : "");
        *key = '\0';
      } else {
        strcpy(key, k);
      }
      text = ptr_lstrip(eq + 1);
      len = 0;
      toolong = false;
      holdstring[0] = '\0';
    } else {
      text = ptr_lstrip(inbuffer);
    }
    rstrip(text);
    size_t tlen = strlen(text);
    continued = tlen > 0 && text[tlen - 1] == '\\';
    if (continued)
      text[tlen - 1] = '\0';

    if (!toolong && *key) {
      if (deh_holdappend(fpout, len, text)) {
        len += strlen(text);
      } else {
        deh_log(fpout, "Text of key %s is longer than %d characters, substitution skipped.\n",
                key, DEH_MAXSTRING);
        toolong = true;
      }
    }
    if (continued || toolong || !*key)
      continue;

    boolean found = false;
    for (const deh_strs &row : deh_strlookup)
      found |= !strcasecmp(row.lookup, key);
    if (found)
      deh_procStringSub(key, nullptr, holdstring, fpout);
    else
      deh_log(fpout, "Invalid string key '%s', substitution skipped.\n", key);
  }
  Z_Free(holdstring);
  holdstring = nullptr;
  maxstrlen = 128;
}

void deh_procPars(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], word[32] = "";
  long long indexnum = 0;
  // par times are stored in tics as ints
  const int maxpar = INT_MAX / TICRATE;

  deh_firstline(inbuffer, line);
  sscanf(inbuffer, "%31s %lli", word, &indexnum);
  deh_log(fpout, "Processing Par value at index %lld: %s\n", indexnum, word);
  while (!dehfeof(fpin) && deh_readline(inbuffer, fpin, fpout)) {
    lfstrip(inbuffer);
    if (!*inbuffer)
      break;
    for (char *p = inbuffer; *p; p++)
      *p = (char)tolower((unsigned char)*p);

    int episode, map, partime;
    int n = sscanf(inbuffer, "par %i %i %i", &episode, &map, &partime);
    if (n == 3) {
      if (episode < 1 || episode > 3 || map < 1 || map > 9) {
        deh_log(fpout, "Invalid ExMx values E%dM%d\n", episode, map);
      } else if (partime < 0 || partime > maxpar) {
        deh_log(fpout, "Par time %d of E%dM%d out of range 0 to %d, not changed\n",
                partime, episode, map, maxpar);
      } else {
        int old = G_SetParTime(episode, map, partime);
        deh_log(fpout, "Changed par time for E%dM%d from %d to %d\n", episode, map, old, partime);
        deh_pars = true;
      }
    } else if (n == 2) {
      partime = map;
      map = episode;
      if (map < 1 || map > 32) {
        deh_log(fpout, "Invalid MAPnn value MAP%d\n", map);
      } else if (partime < 0 || partime > maxpar) {
        deh_log(fpout, "Par time %d of MAP%02d out of range 0 to %d, not changed\n",
                partime, map, maxpar);
      } else {
        int old = G_SetParTime(0, map, partime);
        deh_log(fpout, "Changed par time for MAP%02d from %d to %d\n", map, old, partime);
        deh_pars = true;
      }
    } else {
      deh_log(fpout, "Invalid par time setting string: %s\n", inbuffer);
    }
  }
}

void deh_procError(DEHFILE *fpin, FILE *fpout, char *line)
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
  return M_FopenRegular(filename, "r", nullptr);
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

  deh_SaveCodePointers();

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
