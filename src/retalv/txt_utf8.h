// The text screen's characters: the code page's table of code points,
// UTF-8 encoding and decoding, and bounded string copies and formatting.
#ifndef TXT_UTF8_H
#define TXT_UTF8_H

#include <stdarg.h>
#include <stddef.h>
#include <stdint.h>

// The Unicode code point of each character code of the text screen.
extern const int16_t code_page_to_unicode[256];

// The first character code showing code point c, or -1 when none does.
int TXT_UnicodeCharacter(unsigned int c);

// Writes the UTF-8 bytes of c at p and returns the position after them;
// a code point of 0x200000 or more writes nothing.
char *TXT_EncodeUTF8(char *p, unsigned int c);

// Reads one UTF-8 sequence at *ptr and moves *ptr past it; a byte that
// begins no whole sequence gives 0 and leaves *ptr where it was.
unsigned int TXT_DecodeUTF8(const char **ptr);

// Code points up to the terminator or the first undecodable byte.
unsigned int TXT_UTF8_Strlen(const char *s);

// The position n code points on, stopping early at the terminator or an
// undecodable byte.
const char *TXT_UTF8_SkipChars(const char *s, unsigned int n);

// Copies at most size - 1 bytes and always terminates; size 0 does nothing.
void TXT_StringCopy(char *dest, const char *src, size_t size);

// Appends src to the text in dest, a buffer of size bytes, within it.
void TXT_StringConcat(char *dest, const char *src, size_t size);

// vsnprintf that reports what it wrote: a text that does not fit is cut
// and gives size - 1; size 0 gives 0.
int TXT_vsnprintf(char *buf, size_t size, const char *fmt, va_list args);
int TXT_snprintf(char *buf, size_t size, const char *fmt, ...) __attribute__((format(printf, 3, 4)));

#endif
