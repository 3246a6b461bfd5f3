// The configuration machinery: the key bindings, reading and writing the
// configuration file, the lookup of a setting by name and the OPTIONS lump.
//
// The defaults table (m_defaults) holds one row per setting; it ends with a row whose
// name is null. Lookups go through a hash of NUMDEFAULTS buckets whose heads
// live in the rows themselves: defaults[b].first starts bucket b, and the
// rows of a bucket are chained through next, later rows first.
//
// Comments of the file read at start-up are kept with the number of settings
// read before them; the writer puts each back before the row of that
// position, so a user's notes stay next to the settings they stood beside.
#include <ctype.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <m_misc.h>
#include <m_defaults.h>
#include <am_map.h>
#include <d_main.h>
#include <d_program.h>
#include <vornstat.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_sound.h>
#include <i_system.h>
#include <i_video.h>
#include <m_argv.h>
#include <m_file.h>
#include <m_menu.h>
#include <r_data.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <st_stuff.h>
#include <v_video.h>
#include <w_wad.h>
#include <z_zone.h>

// Bindings: key codes of the game (vornkeys.h), mouse buttons 0..2 (-1 none)
// and joystick buttons.
int key_right, key_left, key_up, key_down;
int key_menu_right, key_menu_left, key_menu_up, key_menu_down;
int key_menu_backspace, key_menu_escape, key_menu_enter;
int key_strafeleft, key_straferight, key_fire, key_use, key_strafe, key_speed;
int key_savegame, key_loadgame, key_soundvolume, key_hud, key_quicksave;
int key_endgame, key_messages, key_quickload, key_quit, key_gamma, key_spy;
int key_pause, key_autorun, key_chat, key_backspace, key_enter;
int key_map, key_map_right, key_map_left, key_map_up, key_map_down;
int key_map_zoomin, key_map_zoomout, key_map_gobig, key_map_follow;
int key_map_mark, key_map_clear, key_map_grid;
int key_reverse, key_zoomin, key_zoomout;
int key_weapontoggle, key_weapon1, key_weapon2, key_weapon3, key_weapon4;
int key_weapon5, key_weapon6, key_weapon7, key_weapon8, key_weapon9;
int key_screenshot, key_setup;
int mouseb_fire, mouseb_strafe, mouseb_forward;
int joyb_fire, joyb_strafe, joyb_speed, joyb_use;

int config_help = 1;
int config_help_header;
int screenshot_pcx = 1;

char *defaultfile;
int   defaults_loaded;


// ---------------------------------------------------------------------------
// Hash of the table

unsigned default_hash(const char *name)
{
  unsigned h = 0;
  while (*name)
    h = h * 2 + (unsigned)toupper((unsigned char)*name++);
  return h % NUMDEFAULTS;
}

default_t *M_LookupDefault(const char *name)
{
  static int hash_built;
  if (!hash_built) {
    hash_built = 1;
    for (default_t *dp = defaults; dp->name; dp++) {
      default_t *head = &defaults[default_hash(dp->name)];
      dp->next = head->first;
      head->first = dp;
    }
  }
  for (default_t *dp = defaults[default_hash(name)].first; dp; dp = dp->next)
    if (!strcasecmp(name, dp->name))
      return dp;
  return nullptr;
}

static int IsKeyRow(const default_t *dp)
{
  return !strncmp(dp->name, "key_", 4);
}

// ---------------------------------------------------------------------------
// One line of the file or of an OPTIONS lump

// Longest name and value a line may hold; longer lines are no settings.
#define MAXNAME  79
#define MAXVALUE 99

// Reads a number the way the file has always written them: decimal, 0x
// hexadecimal or 0 octal, with a sign. Values beyond int cannot lie within
// any row's limits, so they are reported as out of range.
static int ParseNumber(const char *s, int *value, int *inrange)
{
  char *end;
  errno = 0;
  long long v = strtoll(s, &end, 0);
  if (end == s)
    return 0;
  *inrange = errno != ERANGE && v >= INT_MIN && v <= INT_MAX;
  *value = *inrange ? (int)v : 0;
  return 1;
}

static int WithinLimits(const default_t *dp, int value)
{
  return (dp->limit.min == UL || value >= dp->limit.min) &&
         (dp->limit.max == UL || value <= dp->limit.max);
}

int M_ParseOption(const char *p, int wad)
{
  while (isspace((unsigned char)*p))
    p++;

  const char *name = p;
  while (*p && !isspace((unsigned char)*p))
    p++;
  size_t namelen = (size_t)(p - name);
  if (namelen == 0 || namelen > MAXNAME || !isalnum((unsigned char)name[0]))
    return 1;

  while (isspace((unsigned char)*p))
    p++;
  const char *rest = p;
  while (*p && *p != '\n')
    p++;
  size_t restlen = (size_t)(p - rest);
  if (restlen == 0)
    return 1;

  char namebuf[MAXNAME + 1];
  memcpy(namebuf, name, namelen);
  namebuf[namelen] = 0;
  default_t *dp = M_LookupDefault(namebuf);
  if (!dp)
    return 1;

  // A value cut short would be stored cut short; keep the line as it is.
  if (restlen > MAXVALUE) {
    printf("Warning: value of %s is longer than %d characters, ignored\n",
           dp->name, MAXVALUE);
    return 1;
  }
  char value[MAXVALUE + 1];
  memcpy(value, rest, restlen);
  value[restlen] = 0;

  if ((value[0] == '"') != (dp->isstr != 0) || (wad && !dp->wad_allowed))
    return 1;

  if (dp->isstr) {
    char *s = value + 1;
    size_t len = strlen(s);
    while (len > 0 && isspace((unsigned char)s[len - 1]))
      len--;
    if (len > 0 && s[len - 1] == '"')
      len--;
    s[len] = 0;
    // The file gets the value back between two quotes; one that would not
    // fit the line then would be lost at the next start.
    if (len + 2 > MAXVALUE) {
      printf("Warning: value of %s is longer than %d characters, ignored\n",
             dp->name, MAXVALUE - 2);
      return 1;
    }

    if (!wad || dp->modified)
      Z_Free(*dp->location.s);
    else {
      dp->orig_default.s = *dp->location.s;
      dp->modified = 1;
    }
    *dp->location.s = Z_Strdup(s, PU_STATIC, nullptr);
    if (dp->current.s) {
      Z_Free(*dp->current.s);
      *dp->current.s = Z_Strdup(s, PU_STATIC, nullptr);
    }
  } else {
    int v, inrange;
    if (!ParseNumber(value, &v, &inrange))
      return 1;
    if (IsKeyRow(dp))
      v = I_ScanCode2VornCode(v);
    if (!inrange || !WithinLimits(dp, v))
      return 0;
    if (wad) {
      if (!dp->modified) {
        dp->orig_default.i = *dp->location.i;
        dp->modified = 1;
      }
      if (dp->current.i)
        *dp->current.i = v;
    }
    *dp->location.i = v;
  }

  if (wad && dp->setup_menu)
    dp->setup_menu->m_flags |= SM_NOCURSOR;
  return 0;
}

// ---------------------------------------------------------------------------
// Comments kept from the file read

struct comment_t
{
  std::string text;   // the line from its first non-blank character, with '\n'
  int         line;   // settings read before it
};

static std::vector<comment_t> comments;

// Longest line taken as a possible setting; longer ones are kept as comments.
#define MAXLINE 255

// Reads one line of any length. Returns 0 at the end of the file.
static int ReadLine(FILE *f, std::string &line)
{
  line.clear();
  int c;
  while ((c = getc(f)) != EOF) {
    line.push_back((char)c);
    if (c == '\n')
      break;
  }
  return !line.empty();
}

static void ReadDefaultFile(FILE *f)
{
  std::string raw;
  int count = 0, lineno = 0;
  int lastblank = 0;   // the last stored comment was a blank line

  config_help_header = 0;
  comments.clear();

  while (ReadLine(f, raw)) {
    lineno++;
    // a byte of 0 would end the text early everywhere else; stop the line there
    std::string text(raw.c_str());
    if (text.empty() || text.back() != '\n')
      text.push_back('\n');

    int overlong = text.size() - 1 > MAXLINE;
    if (overlong)
      printf("Warning: line %d of %s is longer than %d characters, kept as a comment\n",
             lineno, defaultfile, MAXLINE);
    else if (!M_ParseOption(text.c_str(), 0)) {
      count++;
      lastblank = 0;
      continue;
    }

    size_t start = 0;
    while (start < text.size() && isspace((unsigned char)text[start]))
      start++;
    // An overlong line keeps its leading blanks: without them it might fit
    // and be read as a setting at the next start.
    if (overlong && start < text.size())
      start = 0;
    if (start == text.size()) {
      if (lastblank)
        continue;
      comments.push_back({"\n", count});
      lastblank = 1;
    } else {
      comments.push_back({text.substr(start), count});
      lastblank = 0;
      if (text.find(".cfg format:") != std::string::npos)
        config_help_header = 1;
    }
  }
}

void M_LoadDefaults(void)
{
  // Built-in defaults first; strings become zone copies so that the file
  // and OPTIONS lumps can replace them.
  for (default_t *dp = defaults; dp->name; dp++) {
    if (dp->isstr) {
      if (defaults_loaded) {
        Z_Free(*dp->location.s);
        if (dp->modified)
          Z_Free(dp->orig_default.s);
      }
      *dp->location.s = Z_Strdup(dp->defaultvalue.s, PU_STATIC, nullptr);
    } else
      *dp->location.i = dp->defaultvalue.i;
    dp->modified = 0;
    dp->orig_default.i = 0;
  }

  if (!defaultfile)
    M_ChooseDefaultFile();

  int notregular = 0;
  FILE *f = M_FopenRegular(defaultfile, "r", &notregular);
  if (notregular)
    printf("Warning: %s is not a regular file -- using built-in defaults\n", defaultfile);
  else if (!f)
    printf("Warning: Cannot read %s -- using built-in defaults\n", defaultfile);
  if (!f) {
    comments.clear();
    config_help_header = 0;
  } else {
    ReadDefaultFile(f);
    fclose(f);
  }

  defaults_loaded = 1;
}

// ---------------------------------------------------------------------------
// Writing the file

// Emits the stored comments that belong before row position pos.
static int WriteComments(FILE *f, size_t &ci, int pos, int &blank, int &brackets)
{
  for (; ci < comments.size() && comments[ci].line <= pos; ci++) {
    const std::string &text = comments[ci].text;
    if (text[0] == '[') {
      brackets = 1;
      if (!config_help)
        continue;
    }
    if (!blank) {
      blank = 1;
      if (text != "\n" && putc('\n', f) == EOF)
        return 0;
    }
    if (fputs(text.c_str(), f) == EOF)
      return 0;
  }
  if (!blank && putc('\n', f) == EOF)
    return 0;
  return 1;
}

static int WriteHelp(FILE *f, const default_t *dp)
{
  int r;
  if (dp->isstr)
    r = fprintf(f, "[(\"%s\")]", dp->defaultvalue.s);
  else if (dp->limit.min == UL && dp->limit.max == UL)
    r = fprintf(f, "[?-?(%d)]", dp->defaultvalue.i);
  else if (dp->limit.min == UL)
    r = fprintf(f, "[?-%d(%d)]", dp->limit.max, dp->defaultvalue.i);
  else if (dp->limit.max == UL)
    r = fprintf(f, "[%d-?(%d)]", dp->limit.min, dp->defaultvalue.i);
  else
    r = fprintf(f, "[%d-%d(%d)]", dp->limit.min, dp->limit.max, dp->defaultvalue.i);
  if (r < 0)
    return 0;
  return fprintf(f, " %s %s\n", dp->help, dp->wad_allowed ? "*" : "") >= 0;
}

static int WriteDefaults(FILE *f)
{
  if (config_help && !config_help_header &&
      fprintf(f, ";%s.cfg format:\n;[min-max(default)] description of variable\n"
                 ";* at end indicates variable is settable in wads\n;variable   value\n\n",
              D_VornExeName()) < 0)
    return 0;

  size_t ci = 0;
  int blank = 1;
  for (int pos = 0;; pos++) {
    default_t *dp = &defaults[pos];
    int brackets = 0;
    if (!WriteComments(f, ci, pos, blank, brackets))
      return 0;
    if (!dp->name)
      break;

    if (config_help && !brackets && !WriteHelp(f, dp))
      return 0;

    int r;
    if (dp->isstr) {
      const char *s = dp->modified ? dp->orig_default.s : *dp->location.s;
      r = fprintf(f, "%-25s \"%s\"\n", dp->name, s ? s : "");
    } else {
      int v = dp->modified ? dp->orig_default.i : *dp->location.i;
      if (IsKeyRow(dp))
        v = I_VornCode2ScanCode(v);
      r = fprintf(f, "%-25s %5i\n", dp->name, v);
    }
    if (r < 0)
      return 0;
    blank = 0;
  }
  return 1;
}

static const char *ErrorText(int err)
{
  return err ? strerror(err) : "(Unknown Error)";
}

// The temporary file lies beside the configuration file, so that the
// rename that replaces the old file never crosses file systems.
static std::string TempConfigName(void)
{
  std::string name = defaultfile;
  size_t slash = name.find_last_of('/');
  name.erase(slash == std::string::npos ? 0 : slash + 1);   // keep "dir/"
  // the process number keeps two programs quitting at once in one
  // directory out of each other's temporary file
  char base[40];
  snprintf(base, sizeof base, "tmp%.5s%ld.cfg", D_VornExeName(), (long)getpid());
  name += base;
  return name;
}

void M_SaveDefaults(void)
{
  if (!defaults_loaded || !defaultfile)
    return;
  // a rename would put a file in the place of a device or FIFO named as
  // the configuration
  struct stat st;
  if (stat(defaultfile, &st) == 0 && !S_ISREG(st.st_mode)) {
    printf("Warning: %s is not a regular file -- the settings are not saved\n", defaultfile);
    return;
  }

  std::string tmpname = TempConfigName();
  errno = 0;
  FILE *f = fopen(tmpname.c_str(), "w");
  int ok = f != nullptr;
  if (ok) {
    ok = WriteDefaults(f);
    ok = (fflush(f) == 0) && ok && !ferror(f) && M_SyncStream(f);
    int err = errno;
    if (fclose(f) != 0)
      ok = 0;
    else if (!ok)
      errno = err;
  }
  if (!ok) {
    int err = errno;
    remove(tmpname.c_str());
    I_Error("Could not write defaults to %s: %s\n%s left unchanged\n",
            tmpname.c_str(), ErrorText(err), defaultfile);
  }

  // rename replaces the old file in one step: there is never a moment
  // without a configuration file
  if (rename(tmpname.c_str(), defaultfile) != 0) {
    int err = errno;
    remove(tmpname.c_str());
    I_Error("Could not write defaults to %s: %s\n", defaultfile, ErrorText(err));
  }
}

// ---------------------------------------------------------------------------
// The OPTIONS lump

void M_ParseOptionsLump(void)
{
  int lump = W_CheckNumForName("OPTIONS", ns_global);
  if (lump >= 0) {
    int size = W_LumpLength(lump);
    const char *data = (const char *)W_CacheLumpNum(lump, PU_STATIC);
    if (data && size > 0) {
      std::string piece;
      const char *p = data, *end = data + size;
      while (p < end) {
        const char *q = p;
        while (q < end && *q != '\n' && *q != 0)
          q++;
        if (q < end)
          q++;                // the piece ends after its '\n' or NUL
        piece.assign(p, (size_t)(q - p));
        M_ParseOption(piece.c_str(), 1);
        p = q;
      }
    }
    if (data)
      Z_ChangeTag((void *)data, PU_CACHE);
  }
}
