// The names the setup screens and the help page give to key codes.
#include <stdio.h>

#include <m_setup.h>

// ---------------------------------------------------------------------------
// Names of the keys

// Names of the keys not shown as their own character. Codes are looked up
// in these rows, never used as an index, so codes from mouse, joystick or
// beyond 255 are named "JUNK".
static const struct { int code; const char *name; } keynames[] = {
  {9,   "TAB"},  {13,  "ENTR"}, {27,  "ESC"},  {32,  "SPAC"}, {127, "BACK"},
  {157, "CTRL"}, {172, "LARR"}, {173, "UARR"}, {174, "RARR"}, {175, "DARR"},
  {182, "SHFT"}, {184, "ALT"},  {186, "CAPS"},
  {187, "F1"},   {188, "F2"},   {189, "F3"},   {190, "F4"},   {191, "F5"},
  {192, "F6"},   {193, "F7"},   {194, "F8"},   {195, "F9"},   {196, "F10"},
  {198, "SCRL"}, {199, "HOME"}, {201, "PGUP"}, {207, "END"},  {209, "PGDN"},
  {210, "INST"}, {215, "F11"},  {216, "F12"},  {255, "PAUS"},
};

int M_GetKeyString(int key, int position)
{
  char name[8];
  if (key > 32 && key < 127) {
    // the shifted signs of these keys read better than the keys themselves
    name[0] = key == '=' ? '+' : key == ',' ? '<' : key == '.' ? '>' : (char)key;
    name[1] = 0;
  } else {
    snprintf(name, sizeof name, "JUNK");
    for (const auto &k : keynames)
      if (k.code == key)
        snprintf(name, sizeof name, "%s", k.name);
  }
  return M_AppendMenuText(name, position);
}
