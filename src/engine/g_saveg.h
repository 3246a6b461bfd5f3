// Savegame buffer and the bounded field readers and writers that the
// savegame driver and the archive sections share.
//
// Writing: savebuffer holds savegamesize bytes and save_p is the next one;
// every writer makes room first (CheckSaveGame), so a save never writes
// past the buffer. Reading: savein covers exactly the bytes of the file,
// and every reader checks the bytes left before it reads, so a short or
// hostile file ends in "Bad savegame: ..." and never in a read outside it.
// Numbers are little-endian in the file whatever the machine.
#ifndef G_SAVEG_H
#define G_SAVEG_H

#include <stddef.h>
#include <stdint.h>

#include <vorntype.h>

extern byte  *savebuffer;
extern byte  *save_p;
extern size_t savegamesize;        // starts at 0x20000 and only grows

// Makes room for size more bytes after save_p.
void CheckSaveGame(size_t size);

// Writers: a number of size 1, 2, 4 or 8 bytes; n zero bytes; zeros up to
// the next multiple of 4 counted from the start of the buffer.
void G_SaveWrite(int64_t value, int size);
void G_SaveZeros(int n);
void G_SavePad(void);

// The file being read: base .. end, p the next byte.
struct saveread_t {
  const byte *base, *p, *end;
};
extern saveread_t savein;

// Names the place that the next "Bad savegame" message reports.
void G_SaveWhere(const char *section, int record);
// Fatal: "Bad savegame: <section> record <n>: <what>".
[[noreturn]] void G_SaveBad(const char *fmt, ...);

// Readers: they end the program through G_SaveBad when the file is short.
// G_SaveRead gives the number sign-extended from its size.
int64_t     G_SaveRead(int size);
const byte *G_SaveReadBlock(size_t n);   // n bytes, in place
void        G_SaveReadPad(void);
size_t      G_SaveLeft(void);

// A number of size bytes at p, sign-extended; and its writer.
int64_t G_SaveGetLE(const byte *p, int size);
void    G_SavePutLE(byte *p, int64_t value, int size);

// One field of a record: its place and size in the file, its place and
// size in memory, and how many of it follow one another (arrays). Field
// tables are walked by both the writer and the reader, so a record is
// read back by the very rows that wrote it.
struct savefield_t {
  uint16_t fileoff;
  uint8_t  filesize;
  uint8_t  count;
  uint16_t memoff;
  uint8_t  memsize;
};

#define SAVEFIELD(off, type, field) \
  {(off), sizeof(((type *)0)->field), 1, offsetof(type, field), sizeof(((type *)0)->field)}
#define SAVEARRAY(off, type, field, n) \
  {(off), sizeof(((type *)0)->field[0]), (n), offsetof(type, field), sizeof(((type *)0)->field[0])}

// The record image img (recsize bytes, zeros where no field lies) of rec.
void G_SaveFillImage(byte *img, const void *rec, const savefield_t *fields, int nfields);
// The fields of rec from the record image img.
void G_SaveTakeImage(void *rec, const byte *img, const savefield_t *fields, int nfields);

// The version of this program's savegames; its text is a program's own
// (g_saveversion).
#define SAVEVERSION       203
#define VERSIONSIZE       16
#define SAVESTRINGSIZE    24      // description bytes in the file
#define SAVEGAME_END      0xe6

// The version text as the file holds it, zero-filled to VERSIONSIZE bytes.
void G_SaveVersionText(char text[VERSIONSIZE + 1]);

#endif
