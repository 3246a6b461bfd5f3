// Key codes of the game's key events and key settings.
//
// Printable keys are their lower-case ASCII code; the keys below have codes
// of their own. Codes lie in 1..255: 0 means "no key", and the key bindings
// of the configuration file store these numbers.
#ifndef VORNKEYS_H
#define VORNKEYS_H

#define KEYD_TAB         9
#define KEYD_ENTER       13
#define KEYD_ESCAPE      27
#define KEYD_SPACEBAR    32
#define KEYD_BACKSPACE   127

#define KEYD_RCTRL       157
#define KEYD_LEFTARROW   172
#define KEYD_UPARROW     173
#define KEYD_RIGHTARROW  174
#define KEYD_DOWNARROW   175
#define KEYD_RSHIFT      182
#define KEYD_RALT        184
#define KEYD_LALT        KEYD_RALT
#define KEYD_CAPSLOCK    186

#define KEYD_F1          187
#define KEYD_F2          188
#define KEYD_F3          189
#define KEYD_F4          190
#define KEYD_F5          191
#define KEYD_F6          192
#define KEYD_F7          193
#define KEYD_F8          194
#define KEYD_F9          195
#define KEYD_F10         196
#define KEYD_NUMLOCK     197
#define KEYD_SCROLLLOCK  198
#define KEYD_HOME        199
#define KEYD_PAGEUP      201
#define KEYD_KEYPAD5     204
#define KEYD_END         207
#define KEYD_PAGEDOWN    209
#define KEYD_INSERT      210
#define KEYD_DEL         211
#define KEYD_F11         215
#define KEYD_F12         216
#define KEYD_PRINTSC     217
#define KEYD_PAUSE       255

// Keypad keys that have no code of their own give these.
#define KEYD_KEYPADENTER    KEYD_ENTER
#define KEYD_KEYPADDIVIDE   '/'
#define KEYD_KEYPADMULTIPLY '*'
#define KEYD_KEYPADMINUS    '-'
#define KEYD_KEYPADPLUS     '+'
#define KEYD_EQUALS         '='
#define KEYD_MINUS          '-'

#endif
