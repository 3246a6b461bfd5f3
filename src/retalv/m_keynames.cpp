// The names ReTALV's setup screens and help page give to key codes: the
// printable characters, the keypad's codes 256-511 as "PAD" and the
// character of their low byte, the function keys, and a table for the rest.
#include <stdio.h>

#include <m_setup.h>

// Names of the keys not shown as their own character or by a rule. Codes
// are looked up in these rows, never used as an index, so any other code,
// from a mouse or joystick button or out of range, is named "JUNK".
static const struct { int code; const char *name; } keynames[] = {
  {0,   "NONE"}, {9,   "TAB"},  {13,  "ENTR"}, {27,  "ESC"},  {32,  "SPAC"},
  {127, "BACK"}, {157, "CTRL"}, {172, "LARR"}, {173, "UARR"}, {174, "RARR"},
  {175, "DARR"}, {182, "SHFT"}, {184, "ALT"},  {186, "CAPS"}, {196, "F10"},
  {198, "SCRL"}, {199, "HOME"}, {200, "DEL"},  {201, "PGUP"}, {207, "END"},
  {209, "PGDN"}, {210, "INST"}, {215, "F11"},  {216, "F12"},  {235, "MWUP"},
  {236, "MWDN"}, {254, "PRSC"}, {255, "PAUS"},
};

// The keypad code whose low byte is this one names nothing.
#define KEYPAD_UNNAMED 269

int M_GetKeyString(int key, int position)
{
  char name[8] = "";
  if (key > 32 && key < 127)
    // the shifted signs of these keys read better than the keys themselves
    snprintf(name, sizeof name, "%c", key == '=' ? '+' : key == ',' ? '<' : key == '.' ? '>' : key);
  else if (key >= 256 && key <= 511) {
    if (key != KEYPAD_UNNAMED)
      snprintf(name, sizeof name, "PAD%c", (char)(key & 0xff));
  } else if (key >= 187 && key <= 195)
    snprintf(name, sizeof name, "F%d", key - 186);
  else {
    snprintf(name, sizeof name, "JUNK");
    for (const auto &k : keynames)
      if (k.code == key)
        snprintf(name, sizeof name, "%s", k.name);
  }
  return M_AppendMenuText(name, position);
}
