// Savegame driver: slot file names, the save and load requests, the file
// header (description, version, level, map signature, data files, players,
// options, times), and the buffer and field helpers of the archive sections.
//
// A savegame is untrusted. Loading reads the whole header and checks every
// value of it against what this program and its data hold before anything
// changes, so a refused file leaves the game (or the title loop) as it was;
// only then is the level loaded and the sections read, and a fault found
// there is fatal ("Bad savegame: ..."), because the level is half restored.
// Saving writes the whole file to a temporary file beside the slot file and
// renames it over the slot, so a failed save leaves the old file as it was.
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <g_saveg.h>
#include <d_deh.h>
#include <d_main.h>
#include <d_title.h>
#include <g_game.h>
#include <i_system.h>
#include <m_argv.h>
#include <m_file.h>
#include <m_menu.h>
#include <p_saveg.h>
#include <p_tick.h>
#include <r_draw.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <vornstat.h>
#include <w_wad.h>
#include <z_zone.h>

// ---------------------------------------------------------------------------
// Buffer and field helpers

byte  *savebuffer;
byte  *save_p;
size_t savegamesize = 0x20000;
saveread_t savein;

static const char *where_section = "header";
static int         where_record;

void CheckSaveGame(size_t size)
{
  size_t pos = (size_t)(save_p - savebuffer);
  if (savegamesize < pos + size + 1024) {
    savegamesize += (size + 2047) & ~(size_t)1023;
    savebuffer = (byte *)Z_Realloc(savebuffer, savegamesize, PU_STATIC, 0);
    save_p = savebuffer + pos;
  }
}

void G_SavePutLE(byte *p, int64_t value, int size)
{
  for (int i = 0; i < size; i++)
    p[i] = (byte)((uint64_t)value >> (8 * i));
}

int64_t G_SaveGetLE(const byte *p, int size)
{
  uint64_t v = 0;
  for (int i = 0; i < size; i++)
    v |= (uint64_t)p[i] << (8 * i);
  if (size < 8 && (v >> (8 * size - 1)) & 1)
    v |= ~(uint64_t)0 << (8 * size);
  return (int64_t)v;
}

void G_SaveWrite(int64_t value, int size)
{
  CheckSaveGame((size_t)size);
  G_SavePutLE(save_p, value, size);
  save_p += size;
}

void G_SaveZeros(int n)
{
  CheckSaveGame((size_t)n);
  memset(save_p, 0, (size_t)n);
  save_p += n;
}

void G_SavePad(void)
{
  G_SaveZeros((int)((4 - (save_p - savebuffer) % 4) % 4));
}

void G_SaveWhere(const char *section, int record)
{
  where_section = section;
  where_record = record;
}

void G_SaveBad(const char *fmt, ...)
{
  char what[256];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(what, sizeof what, fmt, ap);
  va_end(ap);
  I_Error("Bad savegame: %s section, record %d: %s", where_section, where_record, what);
}

size_t G_SaveLeft(void)
{
  return (size_t)(savein.end - savein.p);
}

const byte *G_SaveReadBlock(size_t n)
{
  if (G_SaveLeft() < n)
    G_SaveBad("the file ends %zu bytes early", n - G_SaveLeft());
  const byte *p = savein.p;
  savein.p += n;
  return p;
}

int64_t G_SaveRead(int size)
{
  return G_SaveGetLE(G_SaveReadBlock((size_t)size), size);
}

void G_SaveReadPad(void)
{
  G_SaveReadBlock((size_t)((4 - (savein.p - savein.base) % 4) % 4));
}

// A field in memory of size 1, 2, 4 or 8, sign-extended.
static int64_t GetField(const byte *p, int size)
{
  switch (size) {
  case 1: { int8_t v; memcpy(&v, p, 1); return v; }
  case 2: { int16_t v; memcpy(&v, p, 2); return v; }
  case 4: { int32_t v; memcpy(&v, p, 4); return v; }
  default: { int64_t v; memcpy(&v, p, 8); return v; }
  }
}

static void PutField(byte *p, int64_t value, int size)
{
  switch (size) {
  case 1: { int8_t v = (int8_t)value; memcpy(p, &v, 1); break; }
  case 2: { int16_t v = (int16_t)value; memcpy(p, &v, 2); break; }
  case 4: { int32_t v = (int32_t)value; memcpy(p, &v, 4); break; }
  default: memcpy(p, &value, 8); break;
  }
}

void G_SaveFillImage(byte *img, const void *rec, const savefield_t *fields, int nfields)
{
  const byte *r = (const byte *)rec;
  for (const savefield_t *f = fields; f < fields + nfields; f++)
    for (int i = 0; i < f->count; i++)
      G_SavePutLE(img + f->fileoff + i * f->filesize,
                  GetField(r + f->memoff + i * f->memsize, f->memsize), f->filesize);
}

void G_SaveTakeImage(void *rec, const byte *img, const savefield_t *fields, int nfields)
{
  byte *r = (byte *)rec;
  for (const savefield_t *f = fields; f < fields + nfields; f++)
    for (int i = 0; i < f->count; i++)
      PutField(r + f->memoff + i * f->memsize,
               G_SaveGetLE(img + f->fileoff + i * f->filesize, f->filesize), f->memsize);
}

// ---------------------------------------------------------------------------
// Slot files

static char savename[PATH_MAX];
static boolean forced_loadgame;
static boolean command_loadgame;

// The prefix may come from a patch; one that could name another directory
// is refused, so that savegames stay in theirs.
static const char *SavePrefix(void)
{
  static char fallback[16];
  const char *s = savegamename;
  if (s && *s && !strchr(s, '/') && !strchr(s, '\\') && !strstr(s, ".."))
    return s;
  if (!fallback[0]) {
    snprintf(fallback, sizeof fallback, "%.8s_sav", D_VornExeName());
    printf("G_SaveGameName: savegame prefix \"%s\" refused, using \"%s\"\n", s ? s : "",
           fallback);
  }
  return fallback;
}

void G_SaveGameName(char *name, size_t size, int slot)
{
  if (M_CheckParm("-cdrom"))
    snprintf(name, size, "c:/vorndata/%.12s%d.dsg", SavePrefix(), slot);
  else
    snprintf(name, size, "%s/%.12s%d.dsg", basesavegame ? basesavegame : ".", SavePrefix(), slot);
}

void G_SaveGame(int slot, const char *description)
{
  savegameslot = slot;
  snprintf(savedescription, sizeof savedescription, "%s", description ? description : "");
  sendsave = true;
}

void G_LoadGame(const char *name, int slot, boolean command)
{
  snprintf(savename, sizeof savename, "%s", name);
  savegameslot = slot;
  gameaction = ga_loadgame;
  forced_loadgame = false;
  command_loadgame = command;
}

void G_ForcedLoadGame(void)
{
  gameaction = ga_loadgame;
  forced_loadgame = true;
}

static void FreeSaveBuffer(void)
{
  if (savebuffer)
    Z_Free(savebuffer);
  savebuffer = save_p = NULL;
  savein = saveread_t();
}

// A command-line load that does not happen leaves the player at the title.
static void BackToTitle(void)
{
  if (command_loadgame) {
    D_StartTitle();
    gamestate = GS_DEMOSCREEN;
  }
}

void G_LoadGameErr(const char *msg)
{
  FreeSaveBuffer();
  printf("%s\n", msg);
  M_ForcedLoadGame(msg);
  BackToTitle();
}

// A file that cannot be loaded even when forced: nothing changes.
static void LoadRefused(const char *fmt, ...)
{
  static char msg[512];
  va_list ap;
  va_start(ap, fmt);
  vsnprintf(msg, sizeof msg, fmt, ap);
  va_end(ap);
  FreeSaveBuffer();
  printf("%s\n", msg);
  players[consoleplayer].message = msg;
  BackToTitle();
}

// ---------------------------------------------------------------------------
// Map signature

static void MarkerName(char *name, size_t size, int episode, int map)
{
  if (gamemode == commercial)
    snprintf(name, size, "map%02d", map);
  else
    snprintf(name, size, "E%dM%d", episode, map);
}

uint64_t G_Signature(int episode, int map)
{
  char name[16];
  MarkerName(name, sizeof name, episode, map);
  int i = W_CheckNumForName(name);
  if (i < 0 || i + 10 >= numlumps)
    return 0;
  uint64_t s = 0;
  for (int lump = i + 10; lump > i; lump--)
    s = s * 2 + (uint64_t)W_LumpLength(lump);
  return s;
}

// ---------------------------------------------------------------------------
// Saving

static void WriteHeader(void)
{
  CheckSaveGame(SAVESTRINGSIZE + VERSIONSIZE + 4 + 8);
  memset(save_p, 0, SAVESTRINGSIZE);
  memcpy(save_p, savedescription, strnlen(savedescription, SAVESTRINGSIZE));
  save_p += SAVESTRINGSIZE;
  char version[VERSIONSIZE + 1];
  G_SaveVersionText(version);
  memcpy(save_p, version, VERSIONSIZE);
  save_p += VERSIONSIZE;

  G_SaveWrite(compatibility, 1);
  G_SaveWrite(gameskill, 1);
  G_SaveWrite(gameepisode, 1);
  G_SaveWrite(gamemap, 1);
  G_SaveWrite((int64_t)G_Signature(gameepisode, gamemap), 8);

  for (int i = 0; wadfiles && wadfiles[i]; i++) {
    size_t n = strlen(wadfiles[i]);
    CheckSaveGame(n + 2);
    memcpy(save_p, wadfiles[i], n);
    save_p += n;
    *save_p++ = '\n';
  }
  G_SaveWrite(0, 1);

  CheckSaveGame(106 + GAME_OPTION_SIZE);
  for (int i = 0; i < MAXPLAYERS; i++)
    G_SaveWrite(playeringame[i] != 0, 1);
  G_SaveZeros(28);
  G_SaveWrite(idmusnum, 1);
  CheckSaveGame(GAME_OPTION_SIZE);
  save_p = G_WriteOptions(save_p);
  G_SaveWrite(leveltime, 4);
  G_SaveWrite((gametic - basetic) & 255, 1);
}

void G_DoSaveGame(void)
{
  char name[PATH_MAX];
  G_SaveGameName(name, sizeof name, savegameslot);

  savebuffer = save_p = (byte *)Z_Malloc(savegamesize, PU_STATIC, 0);
  WriteHeader();
  P_ArchivePlayers();
  Z_CheckHeap();
  P_ArchiveWorld();
  Z_CheckHeap();
  P_ArchiveThinkers();
  Z_CheckHeap();
  P_ArchiveSpecials();
  P_ArchiveRNG();
  Z_CheckHeap();
  P_ArchiveMap();
  G_SaveWrite(SAVEGAME_END, 1);

  int length = (int)(save_p - savebuffer);
  errno = 0;
  if (M_WriteFile(name, savebuffer, length))
    players[consoleplayer].message = s_GGSAVED;
  else if (errno)
    vorn_printf("%s", strerror(errno));
  else
    vorn_printf("%s", "Could not save game: Error unknown");

  FreeSaveBuffer();
  gameaction = ga_nothing;
  savedescription[0] = 0;
}

// ---------------------------------------------------------------------------
// Loading

// The whole file into a zone block, or null with errno telling why.
static byte *ReadSaveFile(const char *name, size_t *length)
{
  int fd = open(name, O_RDONLY);
  if (fd < 0)
    return NULL;
  struct stat st;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > INT_MAX - 1) {
    int err = errno ? errno : EFBIG;
    close(fd);
    errno = err;
    return NULL;
  }
  size_t size = (size_t)st.st_size;
  byte *buf = (byte *)Z_Malloc(size + 1, PU_STATIC, 0);
  size_t got = 0;
  while (got < size) {
    ssize_t n = read(fd, buf + got, size - got);
    if (n < 0 && errno == EINTR)
      continue;
    if (n <= 0)
      break;
    got += (size_t)n;
  }
  close(fd);
  *length = got;   // a file that shrank while read is as long as what came
  return buf;
}

// Whether the level exists as this program would load it: G_InitNew would
// bring values outside its ranges into them and load another level.
static boolean LevelExists(int skill, int episode, int map)
{
  int s = skill, e = episode, m = map;
  G_ClampLevel(&s, &e, &m);
  if (s != skill || e != episode || m != map)
    return false;
  char name[16];
  G_MapName(name, sizeof name, episode, map);
  return W_CheckNumForName(name) >= 0;
}

// The header as read, before any of it is used.
struct saveheader_t {
  int         compat, skill, episode, map;
  uint64_t    signature;
  const char *wads;         // the data-file list, zero-terminated in the file
  boolean     ingame[MAXPLAYERS];
  int         music;
  const byte *options;
  int         leveltime;
  int         ticbyte;
};

// Size of the header after the data-file list.
#define HEADER_TAIL (4 + 28 + 1 + GAME_OPTION_SIZE + 4 + 1)
#define HEADER_HEAD (SAVESTRINGSIZE + VERSIONSIZE + 4 + 8)

void G_DoLoadGame(void)
{
  gameaction = ga_nothing;

  size_t length = 0;
  errno = 0;
  byte *file = ReadSaveFile(savename, &length);
  if (!file) {
    LoadRefused("Could not read savegame %s: %s", savename,
                errno ? strerror(errno) : "Error unknown");
    return;
  }
  savebuffer = file;
  savein = {file, file, file + length};

  if (length < HEADER_HEAD + 1) {
    LoadRefused("Bad savegame %s: %zu bytes, too short for its header", savename, length);
    return;
  }

  char version[VERSIONSIZE + 1];
  G_SaveVersionText(version);
  if (!forced_loadgame && memcmp(file + SAVESTRINGSIZE, version, VERSIONSIZE)) {
    G_LoadGameErr("Different Savegame Version!!!\n\nAre you sure?");
    return;
  }

  saveheader_t h = {};
  const byte *p = file + SAVESTRINGSIZE + VERSIONSIZE;
  h.compat = p[0];
  h.skill = p[1];
  h.episode = p[2];
  h.map = p[3];
  h.signature = (uint64_t)G_SaveGetLE(p + 4, 8);
  p += 12;

  const byte *listend = (const byte *)memchr(p, 0, (size_t)(savein.end - p));
  if (!listend) {
    LoadRefused("Bad savegame %s: the list of data files has no end", savename);
    return;
  }
  h.wads = (const char *)p;
  p = listend + 1;
  if ((size_t)(savein.end - p) < HEADER_TAIL) {
    LoadRefused("Bad savegame %s: %zu bytes, too short for its header", savename, length);
    return;
  }

  if (!LevelExists(h.skill, h.episode, h.map)) {
    LoadRefused("Bad savegame %s: skill %d, episode %d, map %d is no level of these data",
                savename, h.skill + 1, h.episode, h.map);
    return;
  }

  if (!forced_loadgame && h.signature != G_Signature(h.episode, h.map)) {
    static char msg[1024];
    if (*h.wads)
      snprintf(msg, sizeof msg, "Incompatible Savegame!!!\nWads expected:\n\n%s\nAre you sure?",
               h.wads);
    else
      snprintf(msg, sizeof msg, "Incompatible Savegame!!!\n\nAre you sure?");
    G_LoadGameErr(msg);
    return;
  }

  int ingame = 0;
  for (int i = 0; i < MAXPLAYERS; i++)
    ingame += (h.ingame[i] = p[i] != 0);
  p += 4 + 28;
  h.music = (int8_t)*p++;
  h.options = p;
  p += GAME_OPTION_SIZE;
  h.leveltime = (int)G_SaveGetLE(p, 4);
  h.ticbyte = p[4];
  p += 5;

  if (!ingame || !h.ingame[consoleplayer]) {
    LoadRefused("Bad savegame %s: player %d is not in the game", savename, consoleplayer + 1);
    return;
  }
  if (h.music != -1 && (h.music <= mus_None || h.music >= NUMMUSIC)) {
    LoadRefused("Bad savegame %s: music number %d", savename, h.music);
    return;
  }
  if (h.leveltime < 0) {
    LoadRefused("Bad savegame %s: level time %d", savename, h.leveltime);
    return;
  }

  // From here on the game changes; a fault in the sections is fatal.
  compatibility = h.compat != 0;
  demo_version = SAVEVERSION;
  for (int i = 0; i < MAXPLAYERS; i++)
    playeringame[i] = h.ingame[i];
  idmusnum = h.music;

  G_InitNew((skill_t)h.skill, h.episode, h.map);
  G_ReadOptions(h.options);
  leveltime = h.leveltime;
  basetic = gametic - h.ticbyte;

  savein.p = p;
  P_UnArchivePlayers();
  P_UnArchiveWorld();
  P_UnArchiveThinkers();
  P_UnArchiveSpecials();
  P_UnArchiveRNG();
  P_UnArchiveMap();
  G_SaveWhere("end", 0);
  if (G_SaveLeft() < 1 || *savein.p != SAVEGAME_END)
    I_Error("Bad savegame");

  FreeSaveBuffer();
  if (setsizeneeded)
    R_ExecuteSetViewSize();
  R_FillBackScreen();
  Z_CheckHeap();

  if (!command_loadgame)
    singledemo = false;
  else if (singledemo) {
    gameaction = ga_loadgame;   // tells G_DoPlayDemo to keep the loaded level
    G_DoPlayDemo();
  } else if (demorecording)
    G_BeginRecording();
}
