// DeHackEd and BEX patch loader.
#ifndef D_DEH_H
#define D_DEH_H

#include <stdint.h>
#include <stdio.h>

#include <vorntype.h>
#include <d_texts.h>

// Applies a patch from a file (filename) or, when filename is null, from
// lump lumpnum, changing the tables in place. outfilename names the log
// file ("-" standard output, null or "" no new log): the first log of a
// run is written afresh, later ones are appended to.
void ProcessDehFile(const char *filename, const char *outfilename, int lumpnum);

// Set when a patch gave its own par times: the intermission then shows
// par for the levels of an added PWAD too.
extern int deh_pars;

// Reading a patch, for the block handlers: the line reader over a file or
// a lump, the line helpers and the log.
#define DEH_BUFFERMAX  1024  // line buffer: lines of up to 1023 characters
#define DEH_MAXKEYLEN  32    // the key of a "key = value" line, with its blank

struct DEHFILE {
  FILE       *f;     // the open file, or null when reading a lump
  const byte *lump;  // the cached lump data, null when reading a file
  const byte *inp;   // read position in the lump
  int64_t     size;  // bytes of the lump still unread
};

// Kinds of values, by the range a stored value must lie in.
enum {
  DV_INT,     // any 32-bit number
  DV_FLAGS,   // 32 bits, signed or not
  DV_STATE,   // a row of states
  DV_SPRITE,  // a row of sprnames
  DV_SOUND,   // a row of S_sfx
  DV_COUNT    // an amount: not negative
};

int     deh_read(char *buf, int n, DEHFILE *fp);
boolean dehfeof(DEHFILE *fp);
int     dehfgetc(DEHFILE *fp);
// One line into buf (DEH_BUFFERMAX bytes), end of line kept; null at the end.
char   *deh_readline(char *buf, DEHFILE *fp, FILE *fpout);
void    deh_log(FILE *fpout, const char *fmt, ...);
void    lfstrip(char *s);
void    rstrip(char *s);
char   *ptr_lstrip(char *s);
// Splits "key = value"; false when the line is no such pair.
boolean deh_GetData(char *s, char *key, long long *value, char **strval);
// Copies the first line of a block into a handler's own buffer.
void    deh_firstline(char *inbuffer, const char *line);
// Reads the next line of a block into inbuffer; false at the block's end.
boolean deh_nextline(DEHFILE *fpin, FILE *fpout, char *inbuffer);
// Reads the rest of a block whose lines are not used.
void    deh_skipblock(DEHFILE *fpin, FILE *fpout, char *inbuffer);
// The word and number of a block's first line ("Thing 12").
boolean deh_blocknumber(const char *line, char *word, long long *number);
// Whether value lies in the range of its kind (DV_); logs it when not.
boolean deh_checkvalue(FILE *fpout, const char *key, long long value, int kind);

// The block handlers, one per kind of block; each takes the block's first
// line and reads the block to its end. The table blocks (d_dehtab) are
// Thing, Frame, Pointer, Sound and [CODEPTR]; the others are in d_deh.
void deh_procThing(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procFrame(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procPointer(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procSounds(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procBexCodePointers(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procAmmo(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procWeapon(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procSprite(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procCheat(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procMisc(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procText(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procStrings(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procPars(DEHFILE *fpin, FILE *fpout, char *line);
void deh_procError(DEHFILE *fpin, FILE *fpout, char *line);

// Refuses, with a warning, each frame letter a patch gave a state past the
// frames its sprite has (the state keeps its frame from before the patch);
// called once the sprites are loaded.
void deh_CheckSpriteFrames(void);

// Keeps the action routine of every state as the program was built, once,
// before the first patch changes them: Pointer blocks copy from it.
void deh_SaveCodePointers(void);

#endif
