// The texts a patch may replace, with their built-in contents, and the table
// that names each by its mnemonic.

#include <d_texts.h>
#include <d_main.h>
#include <vornstat.h>

// Holds the game's replaceable wording as plain pointers, so code that prints a message reads it
// through its pointer and picks up whatever text is current. deh_strlookup then pairs the address
// of each pointer with a mnemonic, which lets a patch find a text by name or by its old wording
// and repoint it without the users of the text knowing. The table also takes in six strings that
// are defined elsewhere, the startup lines and the savegame name. A compile-time check at the end
// ties the number of rows to DEH_NUMSTRS, so definitions, rows and that constant have to change
// together.
const char *s_D_DEVSTR           = "Development mode ON.\n";
// The pointer must stay non-const, because the table stores its address as a place to write a new
// text; the characters are a literal and must not be written to or freed. The doubled backslash is
// C++ escaping, so what is printed is c:\vorndata. Like the development mode line, this one
// carries its own newline, and a replacement without one would run into the next output.
const char *s_D_CDROM            = "CD-ROM Version: default.cfg from c:\\vorndata\n";
// A text by itself, not a building block: the prompts below that end in "press a key." have those
// words inside their own literals. Replacing this one therefore leaves s_LOADNET, s_SAVEDEAD and
// the others as they were.
const char *s_PRESSKEY           = "press a key.";
// The same holds for the yes/no prompt: s_QSPROMPT, s_QLPROMPT, s_NIGHTMARE and s_ENDGAME each
// repeat it in their own literal, so translating the wording means replacing every one of them.
const char *s_PRESSYN            = "press y or n.";
// Unlike the other questions here, this one names no key to press; the words for that are kept
// apart in s_DOSY.
const char *s_QUITMSG            = "are you sure you want to\nquit this great game?";
// The line breaks are part of the text. A single \n ends a line and a double one leaves an empty
// line before the key prompt, so a replacement has to bring its own breaks to keep the same
// layout.
const char *s_LOADNET            = "you can't do load while in a net game!\n\npress a key.";
// Differs from s_LOADNET in more than the command: it says "during a netgame" where the other says
// "while in a net game". The two are separate entries, and a patch that gives an old text must
// quote the wording of the one it means.
const char *s_QLOADNET           = "you can't quickload during a netgame!\n\npress a key.";
const char *s_QSAVESPOT          = "you haven't picked a quicksave slot yet!\n\npress a key.";
const char *s_SAVEDEAD           = "you can't save if you aren't playing!\n\npress a key.";
// A format, not a finished message: the %s between the quotes takes one string, the name of the
// saved game. A replacement has to keep exactly one %s and no other conversion, since formatting a
// text that asks for more arguments than are passed is undefined behaviour. A literal percent sign
// would have to be written as %%.
const char *s_QSPROMPT           = "quicksave over your game named\n\n'%s'?\n\npress y or n.";
// The second format of the pair, under the same rule as s_QSPROMPT: one %s for the name. With a
// game called "base", the middle line comes out as 'base'? with the quotes and question mark taken
// from this text.
const char *s_QLPROMPT           = "do you want to quickload the game named\n\n'%s'?\n\npress y or n.";
const char *s_NEWGAME            = "you can't start a new game\nwhile in a network game.\n\npress a key.";
// A question that expects y or n, while s_NEWGAME just above only reports and waits for a key. The
// closing line of each text tells the player which kind it is, so a replacement should keep the
// closing line that fits.
const char *s_NIGHTMARE          = "are you sure? this skill level\nisn't even remotely fair.\n\npress y or n.";
const char *s_SWSTRING           = "this is the shareware version of vorn.\n\nyou need to order the entire trilogy.\n\npress a key.";
// The on and off wordings are two complete texts rather than a stem with a suffix. Each can be
// replaced alone, and a patch that rewords one has to reword the other for the pair to match.
const char *s_MSGOFF             = "Messages OFF";
const char *s_MSGON              = "Messages ON";
const char *s_NETEND             = "you can't end a netgame!\n\npress a key.";
const char *s_ENDGAME            = "are you sure you want to end the game?\n\npress y or n.";
// Holds only the key hint, in parentheses and with no line break of its own, to go with a quit
// question such as s_QUITMSG.
const char *s_DOSY               = "(press y to quit)";
const char *s_DETAILHI           = "High detail";
const char *s_DETAILLO           = "Low detail";
// Level 0 is worded as OFF and levels 1 to 4 by number, which makes five texts. They are five
// separate variables and not an array, so code must not step from the address of this one to the
// next; to choose by level it needs its own list of the five.
const char *s_GAMMALVL0          = "Gamma correction OFF";
const char *s_GAMMALVL1          = "Gamma correction level 1";
const char *s_GAMMALVL2          = "Gamma correction level 2";
const char *s_GAMMALVL3          = "Gamma correction level 3";
const char *s_GAMMALVL4          = "Gamma correction level 4";
// Despite the name this is not a zero-length string: it is the visible label "empty slot", ten
// characters long. Code that needs to test for an empty string cannot use it.
const char *s_EMPTYSTRING        = "empty slot";
// The pickup messages start here, one pointer for each wording. They are matched to items by the
// code that uses them, not by their position here, so the wording says nothing to the game itself;
// changing a text never changes what the item gives.
const char *s_GOTARMOR           = "Picked up the armor.";
const char *s_GOTMEGA            = "Picked up the MegaArmor!";
const char *s_GOTHTHBONUS        = "Picked up a health bonus.";
const char *s_GOTARMBONUS        = "Picked up an armor bonus.";
const char *s_GOTSTIM            = "Picked up a stimpack.";
// A second wording for a medikit, beside the plain s_GOTMEDIKIT. Both need a replacement if a
// patch renames the item, since neither is built from the other.
const char *s_GOTMEDINEED        = "Picked up a medikit that you REALLY need!";
const char *s_GOTMEDIKIT         = "Picked up a medikit.";
const char *s_GOTSUPER           = "Supercharge!";
// Cards and skulls have separate texts for the same three colours, six in all, which is the same
// six that s_PD_ALL6 asks for.
const char *s_GOTBLUECARD        = "Picked up a blue keycard.";
const char *s_GOTYELWCARD        = "Picked up a yellow keycard.";
const char *s_GOTREDCARD         = "Picked up a red keycard.";
const char *s_GOTBLUESKUL        = "Picked up a blue skull key.";
const char *s_GOTYELWSKUL        = "Picked up a yellow skull key.";
// Spelled with two Ls, where the blue and yellow ones end in SKUL. The table repeats each spelling
// in its mnemonic, and patches refer to texts by that name, so evening out the spelling would stop
// a patch that uses GOTREDSKULL from finding its text.
const char *s_GOTREDSKULL        = "Picked up a red skull key.";
const char *s_GOTINVUL           = "Invulnerability!";
const char *s_GOTBERSERK         = "Berserk!";
const char *s_GOTINVIS           = "Partial Invisibility";
const char *s_GOTSUIT            = "Radiation Shielding Suit";
const char *s_GOTMAP             = "Computer Area Map";
const char *s_GOTVISOR           = "Light Amplification Visor";
const char *s_GOTMSPHERE         = "MegaSphere!";
// A single clip and a box have different texts, and so do rockets, cells and shells below. The
// ammunition messages therefore come in pairs, small pickup first and large one second.
const char *s_GOTCLIP            = "Picked up a clip.";
const char *s_GOTCLIPBOX         = "Picked up a box of bullets.";
const char *s_GOTROCKET          = "Picked up a rocket.";
const char *s_GOTROCKBOX         = "Picked up a box of rockets.";
const char *s_GOTCELL            = "Picked up an energy cell.";
const char *s_GOTCELLBOX         = "Picked up an energy cell pack.";
// The 4 is part of the wording and is not computed from the ammunition given. If the amount is
// changed elsewhere, this text goes on saying 4 until it is replaced as well.
const char *s_GOTSHELLS          = "Picked up 4 shotgun shells.";
const char *s_GOTSHELLBOX        = "Picked up a box of shotgun shells.";
const char *s_GOTBACKPACK        = "Picked up a backpack full of ammo!";
// The two blanks after the exclamation mark belong to the text. A Text block finds an entry by its
// old wording, so even a change of spacing in a built-in literal means that a patch quoting the
// former wording no longer equals it. The same goes for s_GOTCHAINSAW.
const char *s_GOTBFG9000         = "You got the BFG9000!  Oh, yes.";
const char *s_GOTCHAINGUN        = "You got the chaingun!";
const char *s_GOTCHAINSAW        = "A chainsaw!  Find some meat!";
const char *s_GOTLAUNCHER        = "You got the rocket launcher!";
const char *s_GOTPLASMA          = "You got the plasma gun!";
const char *s_GOTSHOTGUN         = "You got the shotgun!";
const char *s_GOTSHOTGUN2        = "You got the super shotgun!";
// The last letter of these names tells the texts apart: O is for activating an object, K for a
// door that speaks of a key, C for a door that wants the card and S for one that wants the skull.
// Blue, for example, has BLUEO, BLUEK, BLUEC and BLUES, and red and yellow follow the same
// pattern, giving twelve texts before the three general ones.
const char *s_PD_BLUEO           = "You need a blue key to activate this object";
const char *s_PD_REDO            = "You need a red key to activate this object";
const char *s_PD_YELLOWO         = "You need a yellow key to activate this object";
const char *s_PD_BLUEK           = "You need a blue key to open this door";
const char *s_PD_REDK            = "You need a red key to open this door";
const char *s_PD_YELLOWK         = "You need a yellow key to open this door";
// The card and skull wordings name the exact kind of key, while the K texts above say only "key".
// Using the wrong group would tell the player to look for an item that may not open the door.
const char *s_PD_BLUEC           = "You need a blue card to open this door";
const char *s_PD_REDC            = "You need a red card to open this door";
const char *s_PD_YELLOWC         = "You need a yellow card to open this door";
const char *s_PD_BLUES           = "You need a blue skull to open this door";
const char *s_PD_REDS            = "You need a red skull to open this door";
const char *s_PD_YELLOWS         = "You need a yellow skull to open this door";
// The last three name no colour. ALL3 speaks of three keys and ALL6 of six, the latter being three
// cards and three skulls; the numbers are fixed words in the text, not counts filled in at run
// time.
const char *s_PD_ANY             = "Any key will open this door";
const char *s_PD_ALL3            = "You need all three keys to open this door";
const char *s_PD_ALL6            = "You need all six keys to open this door";
const char *s_GGSAVED            = "game saved.";
// The square brackets are part of the text and mark it as a notice about a message rather than
// something a player typed; s_HUSTR_MESSAGESENT further down is bracketed in the same way.
const char *s_HUSTR_MSGU         = "[Message unsent]";
// Level names by episode and map: four episodes of nine maps, 36 texts. The table keeps this
// order, so counting rows from 0, E1M1 is row 81 and episode e, map m is row 81 + (e - 1) * 9 + (m
// - 1). E2M3 gives 81 + 9 + 2 = 92. Inserting a text above shifts these numbers, so look a name up
// by its mnemonic or its pointer rather than by a fixed row.
const char *s_HUSTR_E1M1         = "E1M1: Outpost 1-1";
const char *s_HUSTR_E1M2         = "E1M2: Outpost 1-2";
const char *s_HUSTR_E1M3         = "E1M3: Outpost 1-3";
const char *s_HUSTR_E1M4         = "E1M4: Outpost 1-4";
const char *s_HUSTR_E1M5         = "E1M5: Outpost 1-5";
const char *s_HUSTR_E1M6         = "E1M6: Outpost 1-6";
const char *s_HUSTR_E1M7         = "E1M7: Outpost 1-7";
const char *s_HUSTR_E1M8         = "E1M8: Outpost 1-8";
const char *s_HUSTR_E1M9         = "E1M9: Outpost 1-9";
// Each name begins with its own episode and map, such as "E2M1: ". That prefix is written into the
// literal, so a replacement that leaves it out shows the bare name.
const char *s_HUSTR_E2M1         = "E2M1: Outpost 2-1";
const char *s_HUSTR_E2M2         = "E2M2: Outpost 2-2";
const char *s_HUSTR_E2M3         = "E2M3: Outpost 2-3";
const char *s_HUSTR_E2M4         = "E2M4: Outpost 2-4";
const char *s_HUSTR_E2M5         = "E2M5: Outpost 2-5";
const char *s_HUSTR_E2M6         = "E2M6: Outpost 2-6";
const char *s_HUSTR_E2M7         = "E2M7: Outpost 2-7";
const char *s_HUSTR_E2M8         = "E2M8: Outpost 2-8";
const char *s_HUSTR_E2M9         = "E2M9: Outpost 2-9";
const char *s_HUSTR_E3M1         = "E3M1: Outpost 3-1";
const char *s_HUSTR_E3M2         = "E3M2: Outpost 3-2";
const char *s_HUSTR_E3M3         = "E3M3: Outpost 3-3";
const char *s_HUSTR_E3M4         = "E3M4: Outpost 3-4";
const char *s_HUSTR_E3M5         = "E3M5: Outpost 3-5";
const char *s_HUSTR_E3M6         = "E3M6: Outpost 3-6";
const char *s_HUSTR_E3M7         = "E3M7: Outpost 3-7";
const char *s_HUSTR_E3M8         = "E3M8: Outpost 3-8";
const char *s_HUSTR_E3M9         = "E3M9: Outpost 3-9";
const char *s_HUSTR_E4M1         = "E4M1: Outpost 4-1";
const char *s_HUSTR_E4M2         = "E4M2: Outpost 4-2";
const char *s_HUSTR_E4M3         = "E4M3: Outpost 4-3";
const char *s_HUSTR_E4M4         = "E4M4: Outpost 4-4";
const char *s_HUSTR_E4M5         = "E4M5: Outpost 4-5";
const char *s_HUSTR_E4M6         = "E4M6: Outpost 4-6";
const char *s_HUSTR_E4M7         = "E4M7: Outpost 4-7";
const char *s_HUSTR_E4M8         = "E4M8: Outpost 4-8";
const char *s_HUSTR_E4M9         = "E4M9: Outpost 4-9";
// Level names of a game that numbers its maps straight through from 1 to 32, without episodes. In
// the table they are rows 117 to 148 counted from 0, right after the 36 episode maps. The word
// "level" and the number are part of each text.
const char *s_HUSTR_1            = "level 1: Vorn Station 1";
const char *s_HUSTR_2            = "level 2: Vorn Station 2";
const char *s_HUSTR_3            = "level 3: Vorn Station 3";
const char *s_HUSTR_4            = "level 4: Vorn Station 4";
const char *s_HUSTR_5            = "level 5: Vorn Station 5";
const char *s_HUSTR_6            = "level 6: Vorn Station 6";
const char *s_HUSTR_7            = "level 7: Vorn Station 7";
const char *s_HUSTR_8            = "level 8: Vorn Station 8";
const char *s_HUSTR_9            = "level 9: Vorn Station 9";
const char *s_HUSTR_10           = "level 10: Vorn Station 10";
const char *s_HUSTR_11           = "level 11: Vorn Station 11";
const char *s_HUSTR_12           = "level 12: Vorn Station 12";
const char *s_HUSTR_13           = "level 13: Vorn Station 13";
const char *s_HUSTR_14           = "level 14: Vorn Station 14";
const char *s_HUSTR_15           = "level 15: Vorn Station 15";
const char *s_HUSTR_16           = "level 16: Vorn Station 16";
const char *s_HUSTR_17           = "level 17: Vorn Station 17";
const char *s_HUSTR_18           = "level 18: Vorn Station 18";
const char *s_HUSTR_19           = "level 19: Vorn Station 19";
const char *s_HUSTR_20           = "level 20: Vorn Station 20";
const char *s_HUSTR_21           = "level 21: Vorn Station 21";
const char *s_HUSTR_22           = "level 22: Vorn Station 22";
const char *s_HUSTR_23           = "level 23: Vorn Station 23";
const char *s_HUSTR_24           = "level 24: Vorn Station 24";
const char *s_HUSTR_25           = "level 25: Vorn Station 25";
const char *s_HUSTR_26           = "level 26: Vorn Station 26";
const char *s_HUSTR_27           = "level 27: Vorn Station 27";
const char *s_HUSTR_28           = "level 28: Vorn Station 28";
const char *s_HUSTR_29           = "level 29: Vorn Station 29";
const char *s_HUSTR_30           = "level 30: Vorn Station 30";
const char *s_HUSTR_31           = "level 31: Vorn Station 31";
const char *s_HUSTR_32           = "level 32: Vorn Station 32";
// A second set of 32 names for the same map numbers, so map 7 has s_HUSTR_7 here above and
// s_PHUSTR_7 in this set. Which set applies is the choice of the code that shows the name. Because
// the place name differs between the sets, a search by old text can still tell their entries
// apart.
const char *s_PHUSTR_1           = "level 1: Quss Reach 1";
const char *s_PHUSTR_2           = "level 2: Quss Reach 2";
const char *s_PHUSTR_3           = "level 3: Quss Reach 3";
const char *s_PHUSTR_4           = "level 4: Quss Reach 4";
const char *s_PHUSTR_5           = "level 5: Quss Reach 5";
const char *s_PHUSTR_6           = "level 6: Quss Reach 6";
const char *s_PHUSTR_7           = "level 7: Quss Reach 7";
const char *s_PHUSTR_8           = "level 8: Quss Reach 8";
const char *s_PHUSTR_9           = "level 9: Quss Reach 9";
const char *s_PHUSTR_10          = "level 10: Quss Reach 10";
const char *s_PHUSTR_11          = "level 11: Quss Reach 11";
const char *s_PHUSTR_12          = "level 12: Quss Reach 12";
const char *s_PHUSTR_13          = "level 13: Quss Reach 13";
const char *s_PHUSTR_14          = "level 14: Quss Reach 14";
const char *s_PHUSTR_15          = "level 15: Quss Reach 15";
const char *s_PHUSTR_16          = "level 16: Quss Reach 16";
const char *s_PHUSTR_17          = "level 17: Quss Reach 17";
const char *s_PHUSTR_18          = "level 18: Quss Reach 18";
const char *s_PHUSTR_19          = "level 19: Quss Reach 19";
const char *s_PHUSTR_20          = "level 20: Quss Reach 20";
const char *s_PHUSTR_21          = "level 21: Quss Reach 21";
const char *s_PHUSTR_22          = "level 22: Quss Reach 22";
const char *s_PHUSTR_23          = "level 23: Quss Reach 23";
const char *s_PHUSTR_24          = "level 24: Quss Reach 24";
const char *s_PHUSTR_25          = "level 25: Quss Reach 25";
const char *s_PHUSTR_26          = "level 26: Quss Reach 26";
const char *s_PHUSTR_27          = "level 27: Quss Reach 27";
const char *s_PHUSTR_28          = "level 28: Quss Reach 28";
const char *s_PHUSTR_29          = "level 29: Quss Reach 29";
const char *s_PHUSTR_30          = "level 30: Quss Reach 30";
const char *s_PHUSTR_31          = "level 31: Quss Reach 31";
const char *s_PHUSTR_32          = "level 32: Quss Reach 32";
// The third set of 32, with THUSTR names. Since the mnemonics differ from the first set by one
// leading letter only, a patch that means this set must give the T; HUSTR_1 and THUSTR_1 are
// different texts and replacing one leaves the other alone.
const char *s_THUSTR_1           = "level 1: Zul Depths 1";
const char *s_THUSTR_2           = "level 2: Zul Depths 2";
const char *s_THUSTR_3           = "level 3: Zul Depths 3";
const char *s_THUSTR_4           = "level 4: Zul Depths 4";
const char *s_THUSTR_5           = "level 5: Zul Depths 5";
const char *s_THUSTR_6           = "level 6: Zul Depths 6";
const char *s_THUSTR_7           = "level 7: Zul Depths 7";
const char *s_THUSTR_8           = "level 8: Zul Depths 8";
const char *s_THUSTR_9           = "level 9: Zul Depths 9";
const char *s_THUSTR_10          = "level 10: Zul Depths 10";
const char *s_THUSTR_11          = "level 11: Zul Depths 11";
const char *s_THUSTR_12          = "level 12: Zul Depths 12";
const char *s_THUSTR_13          = "level 13: Zul Depths 13";
const char *s_THUSTR_14          = "level 14: Zul Depths 14";
const char *s_THUSTR_15          = "level 15: Zul Depths 15";
const char *s_THUSTR_16          = "level 16: Zul Depths 16";
const char *s_THUSTR_17          = "level 17: Zul Depths 17";
const char *s_THUSTR_18          = "level 18: Zul Depths 18";
const char *s_THUSTR_19          = "level 19: Zul Depths 19";
const char *s_THUSTR_20          = "level 20: Zul Depths 20";
const char *s_THUSTR_21          = "level 21: Zul Depths 21";
const char *s_THUSTR_22          = "level 22: Zul Depths 22";
const char *s_THUSTR_23          = "level 23: Zul Depths 23";
const char *s_THUSTR_24          = "level 24: Zul Depths 24";
const char *s_THUSTR_25          = "level 25: Zul Depths 25";
const char *s_THUSTR_26          = "level 26: Zul Depths 26";
const char *s_THUSTR_27          = "level 27: Zul Depths 27";
const char *s_THUSTR_28          = "level 28: Zul Depths 28";
const char *s_THUSTR_29          = "level 29: Zul Depths 29";
const char *s_THUSTR_30          = "level 30: Zul Depths 30";
const char *s_THUSTR_31          = "level 31: Zul Depths 31";
const char *s_THUSTR_32          = "level 32: Zul Depths 32";
// The chat macros run from 1 to 9 and then 0, the order of the digits on a keyboard row. The tenth
// text is therefore s_HUSTR_CHATMACRO0, and code that wants to index them by digit must put it
// first in its own list.
const char *s_HUSTR_CHATMACRO1   = "I'm ready to kick butt!";
const char *s_HUSTR_CHATMACRO2   = "I'm OK.";
const char *s_HUSTR_CHATMACRO3   = "I'm not looking too good!";
const char *s_HUSTR_CHATMACRO4   = "Help!";
const char *s_HUSTR_CHATMACRO5   = "You suck!";
const char *s_HUSTR_CHATMACRO6   = "Next time, scumbag...";
const char *s_HUSTR_CHATMACRO7   = "Come here!";
const char *s_HUSTR_CHATMACRO8   = "I'll take care of it.";
const char *s_HUSTR_CHATMACRO9   = "Yes";
const char *s_HUSTR_CHATMACRO0   = "No";
// Five alternative replies, numbered from 1 where the chat macros have a 0. A choice made by a
// counter starting at 0 has to add 1 to arrive at the name.
const char *s_HUSTR_TALKTOSELF1  = "You mumble to yourself";
const char *s_HUSTR_TALKTOSELF2  = "Who's there?";
const char *s_HUSTR_TALKTOSELF3  = "You scare yourself";
const char *s_HUSTR_TALKTOSELF4  = "You start to rave";
const char *s_HUSTR_TALKTOSELF5  = "You've lost it...";
const char *s_HUSTR_MESSAGESENT  = "[Message Sent]";
// The colon and the trailing blank are part of each of these four names, so that a chat text can
// follow directly: "Green: " and "Help!" give "Green: Help!". A replacement without the blank
// would join the name to the message.
const char *s_HUSTR_PLRGREEN     = "Green: ";
const char *s_HUSTR_PLRINDIGO    = "Indigo: ";
const char *s_HUSTR_PLRBROWN     = "Brown: ";
const char *s_HUSTR_PLRRED       = "Red: ";
// Complete on and off texts again, as with the messages setting; the automap's notices carry no
// newline and no conversions.
const char *s_AMSTR_FOLLOWON     = "Follow Mode ON";
const char *s_AMSTR_FOLLOWOFF    = "Follow Mode OFF";
const char *s_AMSTR_GRIDON       = "Grid ON";
const char *s_AMSTR_GRIDOFF      = "Grid OFF";
const char *s_AMSTR_MARKEDSPOT   = "Marked Spot";
const char *s_AMSTR_MARKSCLEARED = "All Marks Cleared";
const char *s_STSTR_MUS          = "Music Change";
// Stands next to s_STSTR_MUS as the answer when the chosen music does not exist; it is written in
// capitals, while most of its neighbours use mixed case.
const char *s_STSTR_NOMUS        = "IMPOSSIBLE SELECTION";
const char *s_STSTR_DQDON        = "Degreelessness Mode On";
const char *s_STSTR_DQDOFF       = "Degreelessness Mode Off";
const char *s_STSTR_KFAADDED     = "Very Happy Ammo Added";
const char *s_STSTR_FAADDED      = "Ammo (no keys) Added";
const char *s_STSTR_NCON         = "No Clipping Mode ON";
const char *s_STSTR_NCOFF        = "No Clipping Mode OFF";
// The capitals matter: they pick out a different letter in each of the six words, V, S, I, R, A
// and L, which is why the V of "inVuln" is raised in the middle of the word. A replacement that
// evens out the case loses that hint.
const char *s_STSTR_BEHOLD       = "inVuln, Str, Inviso, Rad, Allmap, or Lite-amp";
const char *s_STSTR_BEHOLDX      = "Power-up Toggled";
const char *s_STSTR_CHOPPERS     = "... doesn't suck - GM";
const char *s_STSTR_CLEV         = "Changing Level...";
const char *s_STSTR_COMPON       = "Compatibility Mode On";
const char *s_STSTR_COMPOFF      = "Compatibility Mode Off";
// The story texts start here. Their line breaks are set by hand, with no line in this or the later
// ones longer than 37 characters, and an empty line between paragraphs comes from a double \n. A
// replacement needs its own breaks at about the same width if it is to keep the same shape.
const char *s_E1TEXT             = "The last guard of the outpost falls\nand the gate behind it hums awake.\n\nBeyond it the corridors sink lower,\ninto places no map of the base shows.\n\nThere is no going back now.";
const char *s_E2TEXT             = "The halls are quiet again, but the\nair tastes of iron and old smoke.\n\nThe way down opens on a stair that\nfolds back on itself, and at its\nfoot something waits for you.\n\nYou go on.";
const char *s_E3TEXT             = "The great beast lies still at last.\n\nFrom the broken wall you can see\nthe sky of home, pale and far off.\nThe road there is long, but it is\nyours to walk.";
const char *s_E4TEXT             = "The tyrant of the deep levels is\nbroken and its court scattered.\n\nWhat came through the gate will not\ncome again soon. Rest, while rest\nis still to be had.";
// First of three parallel sets of six story texts, C, P and T. They tell the same story with the
// place names changed: the station and city here, the facility and colony in the P set, the
// archive and valley in the T set. A correction to the shared wording has to be made in all three.
const char *s_C1TEXT             = "YOU HAVE FOUGHT YOUR WAY OUT OF THE\nSTATION'S LOWER DECKS.\n\nThe city above is overrun, its\nstreets lit by fires no one tends.\nSomewhere in it is the relay that\ncan still call for help.";
// Word for word the same as s_P2TEXT and s_T2TEXT; texts 3 and 6 are also identical across the
// three sets. The old wording cannot tell such entries apart, only the mnemonic can. The C row
// comes first in the table, so a search from the top meets it before the others. Nor should
// pointers be compared to learn which set is in use, as a compiler may store equal literals once.
const char *s_C2TEXT             = "YOU REACH THE RELAY AND FIND IT DEAD.\n\nIts cables run away through the\nruins, toward a tower you glimpsed\nfrom the rooftops.\n\nYou follow them.";
const char *s_C3TEXT             = "THE TOWER STANDS ON THE EDGE OF A\nWOUND IN THE WORLD.\n\nWhatever pours through it must be\nstopped at the source. You step\nthrough the wound.";
const char *s_C4TEXT             = "THE SOURCE IS SEALED.\n\nThe ground shakes as the wound\ncloses behind you, and the long\nnight over the city begins to lift.\n\nHome is waiting.";
const char *s_C5TEXT             = "A HIDDEN DOOR LEADS YOU AWAY FROM\nTHE FIGHTING.\n\nThe rooms beyond are older than\nthe city and colder than stone.";
const char *s_C6TEXT             = "DEEPER STILL.\n\nYou did not think the old rooms went\nfurther down, but here is another\nstair, and another door.";
// Differs from s_C1TEXT in two words, FACILITY'S for STATION'S and colony for city, which is
// enough for a search by the full old text to find the right one.
const char *s_P1TEXT             = "YOU HAVE FOUGHT YOUR WAY OUT OF THE\nFACILITY'S LOWER DECKS.\n\nThe colony above is overrun, its\nstreets lit by fires no one tends.\nSomewhere in it is the relay that\ncan still call for help.";
const char *s_P2TEXT             = "YOU REACH THE RELAY AND FIND IT DEAD.\n\nIts cables run away through the\nruins, toward a tower you glimpsed\nfrom the rooftops.\n\nYou follow them.";
const char *s_P3TEXT             = "THE TOWER STANDS ON THE EDGE OF A\nWOUND IN THE WORLD.\n\nWhatever pours through it must be\nstopped at the source. You step\nthrough the wound.";
const char *s_P4TEXT             = "THE SOURCE IS SEALED.\n\nThe ground shakes as the wound\ncloses behind you, and the long\nnight over the colony begins to lift.\n\nHome is waiting.";
const char *s_P5TEXT             = "A HIDDEN DOOR LEADS YOU AWAY FROM\nTHE FIGHTING.\n\nThe rooms beyond are older than\nthe colony and colder than stone.";
const char *s_P6TEXT             = "DEEPER STILL.\n\nYou did not think the old rooms went\nfurther down, but here is another\nstair, and another door.";
// The T set's version, with ARCHIVE'S and valley. Texts 4 and 5 of each set also name the city,
// colony or valley, so together with text 1 these are the three that are distinct in every set.
const char *s_T1TEXT             = "YOU HAVE FOUGHT YOUR WAY OUT OF THE\nARCHIVE'S LOWER DECKS.\n\nThe valley above is overrun, its\nstreets lit by fires no one tends.\nSomewhere in it is the relay that\ncan still call for help.";
const char *s_T2TEXT             = "YOU REACH THE RELAY AND FIND IT DEAD.\n\nIts cables run away through the\nruins, toward a tower you glimpsed\nfrom the rooftops.\n\nYou follow them.";
const char *s_T3TEXT             = "THE TOWER STANDS ON THE EDGE OF A\nWOUND IN THE WORLD.\n\nWhatever pours through it must be\nstopped at the source. You step\nthrough the wound.";
const char *s_T4TEXT             = "THE SOURCE IS SEALED.\n\nThe ground shakes as the wound\ncloses behind you, and the long\nnight over the valley begins to lift.\n\nHome is waiting.";
const char *s_T5TEXT             = "A HIDDEN DOOR LEADS YOU AWAY FROM\nTHE FIGHTING.\n\nThe rooms beyond are older than\nthe valley and colder than stone.";
const char *s_T6TEXT             = "DEEPER STILL.\n\nYou did not think the old rooms went\nfurther down, but here is another\nstair, and another door.";
// Seventeen names of creatures, ending with the player's own figure. They are written in capitals
// as they stand, and a replacement in lower case is a different string, so any change of case for
// display would be up to the code that draws it.
const char *s_CC_ZOMBIE          = "ZOMBIEMAN";
const char *s_CC_SHOTGUN         = "SHOTGUN GUY";
const char *s_CC_HEAVY           = "HEAVY WEAPON DUDE";
const char *s_CC_IMP             = "IMP";
const char *s_CC_DEMON           = "DEMON";
const char *s_CC_LOST            = "LOST SOUL";
const char *s_CC_CACO            = "CACODEMON";
const char *s_CC_HELL            = "HELL KNIGHT";
const char *s_CC_BARON           = "BARON OF HELL";
const char *s_CC_ARACH           = "ARACHNOTRON";
const char *s_CC_PAIN            = "PAIN ELEMENTAL";
const char *s_CC_REVEN           = "REVENANT";
const char *s_CC_MANCU           = "MANCUBUS";
const char *s_CC_ARCH            = "ARCH-VILE";
// This name and the next include the article "THE", which the other creature names leave out; it
// is part of the text and is not added when the name is shown.
const char *s_CC_SPIDER          = "THE SPIDER MASTERMIND";
const char *s_CC_CYBER           = "THE CYBERDEMON";
const char *s_CC_HERO            = "OUR HERO";
// From here on the values are names of graphics, not words for the player, so replacing one
// changes a picture. A WAD directory has room for eight characters in a name, and FLOOR4_8 already
// fills them all; a longer replacement could not match any entry.
const char *s_BGFLATE1           = "FLOOR4_8";
const char *s_BGFLATE2           = "SFLR6_1";
const char *s_BGFLATE3           = "MFLR8_4";
const char *s_BGFLATE4           = "MFLR8_3";
// The number in the name is not a running count: the order is 06, 11, 20, 30 and then 15 and 31.
// The table repeats this order and spells the leading zero, so the mnemonic is BGFLAT06 and not
// BGFLAT6.
const char *s_BGFLAT06           = "SLIME16";
const char *s_BGFLAT11           = "RROCK14";
const char *s_BGFLAT20           = "RROCK07";
const char *s_BGFLAT30           = "RROCK17";
const char *s_BGFLAT15           = "RROCK13";
const char *s_BGFLAT31           = "RROCK19";
// The last of the 303 pointers defined here. A new text needs its definition, a table row with the
// same name, and a DEH_NUMSTRS one higher.
const char *s_BGCASTCALL         = "BOSSBACK";

// The game's string pointers by mnemonic, in the order a Text block
// searches them for an old text.
deh_strs deh_strlookup[] = {
  {&s_D_DEVSTR,           "D_DEVSTR"          },
  {&s_D_CDROM,            "D_CDROM"           },
  {&s_PRESSKEY,           "PRESSKEY"          },
  {&s_PRESSYN,            "PRESSYN"           },
  {&s_QUITMSG,            "QUITMSG"           },
  {&s_LOADNET,            "LOADNET"           },
  {&s_QLOADNET,           "QLOADNET"          },
  {&s_QSAVESPOT,          "QSAVESPOT"         },
  {&s_SAVEDEAD,           "SAVEDEAD"          },
  {&s_QSPROMPT,           "QSPROMPT"          },
  {&s_QLPROMPT,           "QLPROMPT"          },
  {&s_NEWGAME,            "NEWGAME"           },
  {&s_NIGHTMARE,          "NIGHTMARE"         },
  {&s_SWSTRING,           "SWSTRING"          },
  {&s_MSGOFF,             "MSGOFF"            },
  {&s_MSGON,              "MSGON"             },
  {&s_NETEND,             "NETEND"            },
  {&s_ENDGAME,            "ENDGAME"           },
  {&s_DOSY,               "DOSY"              },
  {&s_DETAILHI,           "DETAILHI"          },
  {&s_DETAILLO,           "DETAILLO"          },
  {&s_GAMMALVL0,          "GAMMALVL0"         },
  {&s_GAMMALVL1,          "GAMMALVL1"         },
  {&s_GAMMALVL2,          "GAMMALVL2"         },
  {&s_GAMMALVL3,          "GAMMALVL3"         },
  {&s_GAMMALVL4,          "GAMMALVL4"         },
  {&s_EMPTYSTRING,        "EMPTYSTRING"       },
  {&s_GOTARMOR,           "GOTARMOR"          },
  {&s_GOTMEGA,            "GOTMEGA"           },
  {&s_GOTHTHBONUS,        "GOTHTHBONUS"       },
  {&s_GOTARMBONUS,        "GOTARMBONUS"       },
  {&s_GOTSTIM,            "GOTSTIM"           },
  {&s_GOTMEDINEED,        "GOTMEDINEED"       },
  {&s_GOTMEDIKIT,         "GOTMEDIKIT"        },
  {&s_GOTSUPER,           "GOTSUPER"          },
  {&s_GOTBLUECARD,        "GOTBLUECARD"       },
  {&s_GOTYELWCARD,        "GOTYELWCARD"       },
  {&s_GOTREDCARD,         "GOTREDCARD"        },
  {&s_GOTBLUESKUL,        "GOTBLUESKUL"       },
  {&s_GOTYELWSKUL,        "GOTYELWSKUL"       },
  {&s_GOTREDSKULL,        "GOTREDSKULL"       },
  {&s_GOTINVUL,           "GOTINVUL"          },
  {&s_GOTBERSERK,         "GOTBERSERK"        },
  {&s_GOTINVIS,           "GOTINVIS"          },
  {&s_GOTSUIT,            "GOTSUIT"           },
  {&s_GOTMAP,             "GOTMAP"            },
  {&s_GOTVISOR,           "GOTVISOR"          },
  {&s_GOTMSPHERE,         "GOTMSPHERE"        },
  {&s_GOTCLIP,            "GOTCLIP"           },
  {&s_GOTCLIPBOX,         "GOTCLIPBOX"        },
  {&s_GOTROCKET,          "GOTROCKET"         },
  {&s_GOTROCKBOX,         "GOTROCKBOX"        },
  {&s_GOTCELL,            "GOTCELL"           },
  {&s_GOTCELLBOX,         "GOTCELLBOX"        },
  {&s_GOTSHELLS,          "GOTSHELLS"         },
  {&s_GOTSHELLBOX,        "GOTSHELLBOX"       },
  {&s_GOTBACKPACK,        "GOTBACKPACK"       },
  {&s_GOTBFG9000,         "GOTBFG9000"        },
  {&s_GOTCHAINGUN,        "GOTCHAINGUN"       },
  {&s_GOTCHAINSAW,        "GOTCHAINSAW"       },
  {&s_GOTLAUNCHER,        "GOTLAUNCHER"       },
  {&s_GOTPLASMA,          "GOTPLASMA"         },
  {&s_GOTSHOTGUN,         "GOTSHOTGUN"        },
  {&s_GOTSHOTGUN2,        "GOTSHOTGUN2"       },
  {&s_PD_BLUEO,           "PD_BLUEO"          },
  {&s_PD_REDO,            "PD_REDO"           },
  {&s_PD_YELLOWO,         "PD_YELLOWO"        },
  {&s_PD_BLUEK,           "PD_BLUEK"          },
  {&s_PD_REDK,            "PD_REDK"           },
  {&s_PD_YELLOWK,         "PD_YELLOWK"        },
  {&s_PD_BLUEC,           "PD_BLUEC"          },
  {&s_PD_REDC,            "PD_REDC"           },
  {&s_PD_YELLOWC,         "PD_YELLOWC"        },
  {&s_PD_BLUES,           "PD_BLUES"          },
  {&s_PD_REDS,            "PD_REDS"           },
  {&s_PD_YELLOWS,         "PD_YELLOWS"        },
  {&s_PD_ANY,             "PD_ANY"            },
  {&s_PD_ALL3,            "PD_ALL3"           },
  {&s_PD_ALL6,            "PD_ALL6"           },
  {&s_GGSAVED,            "GGSAVED"           },
  {&s_HUSTR_MSGU,         "HUSTR_MSGU"        },
  {&s_HUSTR_E1M1,         "HUSTR_E1M1"        },
  {&s_HUSTR_E1M2,         "HUSTR_E1M2"        },
  {&s_HUSTR_E1M3,         "HUSTR_E1M3"        },
  {&s_HUSTR_E1M4,         "HUSTR_E1M4"        },
  {&s_HUSTR_E1M5,         "HUSTR_E1M5"        },
  {&s_HUSTR_E1M6,         "HUSTR_E1M6"        },
  {&s_HUSTR_E1M7,         "HUSTR_E1M7"        },
  {&s_HUSTR_E1M8,         "HUSTR_E1M8"        },
  {&s_HUSTR_E1M9,         "HUSTR_E1M9"        },
  {&s_HUSTR_E2M1,         "HUSTR_E2M1"        },
  {&s_HUSTR_E2M2,         "HUSTR_E2M2"        },
  {&s_HUSTR_E2M3,         "HUSTR_E2M3"        },
  {&s_HUSTR_E2M4,         "HUSTR_E2M4"        },
  {&s_HUSTR_E2M5,         "HUSTR_E2M5"        },
  {&s_HUSTR_E2M6,         "HUSTR_E2M6"        },
  {&s_HUSTR_E2M7,         "HUSTR_E2M7"        },
  {&s_HUSTR_E2M8,         "HUSTR_E2M8"        },
  {&s_HUSTR_E2M9,         "HUSTR_E2M9"        },
  {&s_HUSTR_E3M1,         "HUSTR_E3M1"        },
  {&s_HUSTR_E3M2,         "HUSTR_E3M2"        },
  {&s_HUSTR_E3M3,         "HUSTR_E3M3"        },
  {&s_HUSTR_E3M4,         "HUSTR_E3M4"        },
  {&s_HUSTR_E3M5,         "HUSTR_E3M5"        },
  {&s_HUSTR_E3M6,         "HUSTR_E3M6"        },
  {&s_HUSTR_E3M7,         "HUSTR_E3M7"        },
  {&s_HUSTR_E3M8,         "HUSTR_E3M8"        },
  {&s_HUSTR_E3M9,         "HUSTR_E3M9"        },
  {&s_HUSTR_E4M1,         "HUSTR_E4M1"        },
  {&s_HUSTR_E4M2,         "HUSTR_E4M2"        },
  {&s_HUSTR_E4M3,         "HUSTR_E4M3"        },
  {&s_HUSTR_E4M4,         "HUSTR_E4M4"        },
  {&s_HUSTR_E4M5,         "HUSTR_E4M5"        },
  {&s_HUSTR_E4M6,         "HUSTR_E4M6"        },
  {&s_HUSTR_E4M7,         "HUSTR_E4M7"        },
  {&s_HUSTR_E4M8,         "HUSTR_E4M8"        },
  {&s_HUSTR_E4M9,         "HUSTR_E4M9"        },
  {&s_HUSTR_1,            "HUSTR_1"           },
  {&s_HUSTR_2,            "HUSTR_2"           },
  {&s_HUSTR_3,            "HUSTR_3"           },
  {&s_HUSTR_4,            "HUSTR_4"           },
  {&s_HUSTR_5,            "HUSTR_5"           },
  {&s_HUSTR_6,            "HUSTR_6"           },
  {&s_HUSTR_7,            "HUSTR_7"           },
  {&s_HUSTR_8,            "HUSTR_8"           },
  {&s_HUSTR_9,            "HUSTR_9"           },
  {&s_HUSTR_10,           "HUSTR_10"          },
  {&s_HUSTR_11,           "HUSTR_11"          },
  {&s_HUSTR_12,           "HUSTR_12"          },
  {&s_HUSTR_13,           "HUSTR_13"          },
  {&s_HUSTR_14,           "HUSTR_14"          },
  {&s_HUSTR_15,           "HUSTR_15"          },
  {&s_HUSTR_16,           "HUSTR_16"          },
  {&s_HUSTR_17,           "HUSTR_17"          },
  {&s_HUSTR_18,           "HUSTR_18"          },
  {&s_HUSTR_19,           "HUSTR_19"          },
  {&s_HUSTR_20,           "HUSTR_20"          },
  {&s_HUSTR_21,           "HUSTR_21"          },
  {&s_HUSTR_22,           "HUSTR_22"          },
  {&s_HUSTR_23,           "HUSTR_23"          },
  {&s_HUSTR_24,           "HUSTR_24"          },
  {&s_HUSTR_25,           "HUSTR_25"          },
  {&s_HUSTR_26,           "HUSTR_26"          },
  {&s_HUSTR_27,           "HUSTR_27"          },
  {&s_HUSTR_28,           "HUSTR_28"          },
  {&s_HUSTR_29,           "HUSTR_29"          },
  {&s_HUSTR_30,           "HUSTR_30"          },
  {&s_HUSTR_31,           "HUSTR_31"          },
  {&s_HUSTR_32,           "HUSTR_32"          },
  {&s_PHUSTR_1,           "PHUSTR_1"          },
  {&s_PHUSTR_2,           "PHUSTR_2"          },
  {&s_PHUSTR_3,           "PHUSTR_3"          },
  {&s_PHUSTR_4,           "PHUSTR_4"          },
  {&s_PHUSTR_5,           "PHUSTR_5"          },
  {&s_PHUSTR_6,           "PHUSTR_6"          },
  {&s_PHUSTR_7,           "PHUSTR_7"          },
  {&s_PHUSTR_8,           "PHUSTR_8"          },
  {&s_PHUSTR_9,           "PHUSTR_9"          },
  {&s_PHUSTR_10,          "PHUSTR_10"         },
  {&s_PHUSTR_11,          "PHUSTR_11"         },
  {&s_PHUSTR_12,          "PHUSTR_12"         },
  {&s_PHUSTR_13,          "PHUSTR_13"         },
  {&s_PHUSTR_14,          "PHUSTR_14"         },
  {&s_PHUSTR_15,          "PHUSTR_15"         },
  {&s_PHUSTR_16,          "PHUSTR_16"         },
  {&s_PHUSTR_17,          "PHUSTR_17"         },
  {&s_PHUSTR_18,          "PHUSTR_18"         },
  {&s_PHUSTR_19,          "PHUSTR_19"         },
  {&s_PHUSTR_20,          "PHUSTR_20"         },
  {&s_PHUSTR_21,          "PHUSTR_21"         },
  {&s_PHUSTR_22,          "PHUSTR_22"         },
  {&s_PHUSTR_23,          "PHUSTR_23"         },
  {&s_PHUSTR_24,          "PHUSTR_24"         },
  {&s_PHUSTR_25,          "PHUSTR_25"         },
  {&s_PHUSTR_26,          "PHUSTR_26"         },
  {&s_PHUSTR_27,          "PHUSTR_27"         },
  {&s_PHUSTR_28,          "PHUSTR_28"         },
  {&s_PHUSTR_29,          "PHUSTR_29"         },
  {&s_PHUSTR_30,          "PHUSTR_30"         },
  {&s_PHUSTR_31,          "PHUSTR_31"         },
  {&s_PHUSTR_32,          "PHUSTR_32"         },
  {&s_THUSTR_1,           "THUSTR_1"          },
  {&s_THUSTR_2,           "THUSTR_2"          },
  {&s_THUSTR_3,           "THUSTR_3"          },
  {&s_THUSTR_4,           "THUSTR_4"          },
  {&s_THUSTR_5,           "THUSTR_5"          },
  {&s_THUSTR_6,           "THUSTR_6"          },
  {&s_THUSTR_7,           "THUSTR_7"          },
  {&s_THUSTR_8,           "THUSTR_8"          },
  {&s_THUSTR_9,           "THUSTR_9"          },
  {&s_THUSTR_10,          "THUSTR_10"         },
  {&s_THUSTR_11,          "THUSTR_11"         },
  {&s_THUSTR_12,          "THUSTR_12"         },
  {&s_THUSTR_13,          "THUSTR_13"         },
  {&s_THUSTR_14,          "THUSTR_14"         },
  {&s_THUSTR_15,          "THUSTR_15"         },
  {&s_THUSTR_16,          "THUSTR_16"         },
  {&s_THUSTR_17,          "THUSTR_17"         },
  {&s_THUSTR_18,          "THUSTR_18"         },
  {&s_THUSTR_19,          "THUSTR_19"         },
  {&s_THUSTR_20,          "THUSTR_20"         },
  {&s_THUSTR_21,          "THUSTR_21"         },
  {&s_THUSTR_22,          "THUSTR_22"         },
  {&s_THUSTR_23,          "THUSTR_23"         },
  {&s_THUSTR_24,          "THUSTR_24"         },
  {&s_THUSTR_25,          "THUSTR_25"         },
  {&s_THUSTR_26,          "THUSTR_26"         },
  {&s_THUSTR_27,          "THUSTR_27"         },
  {&s_THUSTR_28,          "THUSTR_28"         },
  {&s_THUSTR_29,          "THUSTR_29"         },
  {&s_THUSTR_30,          "THUSTR_30"         },
  {&s_THUSTR_31,          "THUSTR_31"         },
  {&s_THUSTR_32,          "THUSTR_32"         },
  {&s_HUSTR_CHATMACRO1,   "HUSTR_CHATMACRO1"  },
  {&s_HUSTR_CHATMACRO2,   "HUSTR_CHATMACRO2"  },
  {&s_HUSTR_CHATMACRO3,   "HUSTR_CHATMACRO3"  },
  {&s_HUSTR_CHATMACRO4,   "HUSTR_CHATMACRO4"  },
  {&s_HUSTR_CHATMACRO5,   "HUSTR_CHATMACRO5"  },
  {&s_HUSTR_CHATMACRO6,   "HUSTR_CHATMACRO6"  },
  {&s_HUSTR_CHATMACRO7,   "HUSTR_CHATMACRO7"  },
  {&s_HUSTR_CHATMACRO8,   "HUSTR_CHATMACRO8"  },
  {&s_HUSTR_CHATMACRO9,   "HUSTR_CHATMACRO9"  },
  {&s_HUSTR_CHATMACRO0,   "HUSTR_CHATMACRO0"  },
  {&s_HUSTR_TALKTOSELF1,  "HUSTR_TALKTOSELF1" },
  {&s_HUSTR_TALKTOSELF2,  "HUSTR_TALKTOSELF2" },
  {&s_HUSTR_TALKTOSELF3,  "HUSTR_TALKTOSELF3" },
  {&s_HUSTR_TALKTOSELF4,  "HUSTR_TALKTOSELF4" },
  {&s_HUSTR_TALKTOSELF5,  "HUSTR_TALKTOSELF5" },
  {&s_HUSTR_MESSAGESENT,  "HUSTR_MESSAGESENT" },
  {&s_HUSTR_PLRGREEN,     "HUSTR_PLRGREEN"    },
  {&s_HUSTR_PLRINDIGO,    "HUSTR_PLRINDIGO"   },
  {&s_HUSTR_PLRBROWN,     "HUSTR_PLRBROWN"    },
  {&s_HUSTR_PLRRED,       "HUSTR_PLRRED"      },
  {&s_AMSTR_FOLLOWON,     "AMSTR_FOLLOWON"    },
  {&s_AMSTR_FOLLOWOFF,    "AMSTR_FOLLOWOFF"   },
  {&s_AMSTR_GRIDON,       "AMSTR_GRIDON"      },
  {&s_AMSTR_GRIDOFF,      "AMSTR_GRIDOFF"     },
  {&s_AMSTR_MARKEDSPOT,   "AMSTR_MARKEDSPOT"  },
  {&s_AMSTR_MARKSCLEARED, "AMSTR_MARKSCLEARED"},
  {&s_STSTR_MUS,          "STSTR_MUS"         },
  {&s_STSTR_NOMUS,        "STSTR_NOMUS"       },
  {&s_STSTR_DQDON,        "STSTR_DQDON"       },
  {&s_STSTR_DQDOFF,       "STSTR_DQDOFF"      },
  {&s_STSTR_KFAADDED,     "STSTR_KFAADDED"    },
  {&s_STSTR_FAADDED,      "STSTR_FAADDED"     },
  {&s_STSTR_NCON,         "STSTR_NCON"        },
  {&s_STSTR_NCOFF,        "STSTR_NCOFF"       },
  {&s_STSTR_BEHOLD,       "STSTR_BEHOLD"      },
  {&s_STSTR_BEHOLDX,      "STSTR_BEHOLDX"     },
  {&s_STSTR_CHOPPERS,     "STSTR_CHOPPERS"    },
  {&s_STSTR_CLEV,         "STSTR_CLEV"        },
  {&s_STSTR_COMPON,       "STSTR_COMPON"      },
  {&s_STSTR_COMPOFF,      "STSTR_COMPOFF"     },
  {&s_E1TEXT,             "E1TEXT"            },
  {&s_E2TEXT,             "E2TEXT"            },
  {&s_E3TEXT,             "E3TEXT"            },
  {&s_E4TEXT,             "E4TEXT"            },
  {&s_C1TEXT,             "C1TEXT"            },
  {&s_C2TEXT,             "C2TEXT"            },
  {&s_C3TEXT,             "C3TEXT"            },
  {&s_C4TEXT,             "C4TEXT"            },
  {&s_C5TEXT,             "C5TEXT"            },
  {&s_C6TEXT,             "C6TEXT"            },
  {&s_P1TEXT,             "P1TEXT"            },
  {&s_P2TEXT,             "P2TEXT"            },
  {&s_P3TEXT,             "P3TEXT"            },
  {&s_P4TEXT,             "P4TEXT"            },
  {&s_P5TEXT,             "P5TEXT"            },
  {&s_P6TEXT,             "P6TEXT"            },
  {&s_T1TEXT,             "T1TEXT"            },
  {&s_T2TEXT,             "T2TEXT"            },
  {&s_T3TEXT,             "T3TEXT"            },
  {&s_T4TEXT,             "T4TEXT"            },
  {&s_T5TEXT,             "T5TEXT"            },
  {&s_T6TEXT,             "T6TEXT"            },
  {&s_CC_ZOMBIE,          "CC_ZOMBIE"         },
  {&s_CC_SHOTGUN,         "CC_SHOTGUN"        },
  {&s_CC_HEAVY,           "CC_HEAVY"          },
  {&s_CC_IMP,             "CC_IMP"            },
  {&s_CC_DEMON,           "CC_DEMON"          },
  {&s_CC_LOST,            "CC_LOST"           },
  {&s_CC_CACO,            "CC_CACO"           },
  {&s_CC_HELL,            "CC_HELL"           },
  {&s_CC_BARON,           "CC_BARON"          },
  {&s_CC_ARACH,           "CC_ARACH"          },
  {&s_CC_PAIN,            "CC_PAIN"           },
  {&s_CC_REVEN,           "CC_REVEN"          },
  {&s_CC_MANCU,           "CC_MANCU"          },
  {&s_CC_ARCH,            "CC_ARCH"           },
  {&s_CC_SPIDER,          "CC_SPIDER"         },
  {&s_CC_CYBER,           "CC_CYBER"          },
  {&s_CC_HERO,            "CC_HERO"           },
  {&s_BGFLATE1,           "BGFLATE1"          },
  {&s_BGFLATE2,           "BGFLATE2"          },
  {&s_BGFLATE3,           "BGFLATE3"          },
  {&s_BGFLATE4,           "BGFLATE4"          },
  {&s_BGFLAT06,           "BGFLAT06"          },
  {&s_BGFLAT11,           "BGFLAT11"          },
  {&s_BGFLAT20,           "BGFLAT20"          },
  {&s_BGFLAT30,           "BGFLAT30"          },
  {&s_BGFLAT15,           "BGFLAT15"          },
  {&s_BGFLAT31,           "BGFLAT31"          },
  {&s_BGCASTCALL,         "BGCASTCALL"        },
  {&startup1,             "STARTUP1"          },
  {&startup2,             "STARTUP2"          },
  {&startup3,             "STARTUP3"          },
  {&startup4,             "STARTUP4"          },
  {&startup5,             "STARTUP5"          },
  {(const char **)&savegamename, "SAVEGAMENAME"      },
};

// The array takes its length from its rows, so dividing its size by that of one element counts
// them: 303 texts from above, five startup lines and the savegame name make 309. Dropping a row
// gives 308 and stops the build. Only the number is checked; a row that pairs a pointer with the
// wrong mnemonic, or lists one text twice in place of another, still compiles. The cast in the
// savegame row makes its address fit the pointer type of the others, and it also silences the
// compiler should that variable's type change.
static_assert(sizeof deh_strlookup / sizeof *deh_strlookup == DEH_NUMSTRS,
              "one mnemonic row for every text");
