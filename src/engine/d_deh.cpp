// DeHackEd and BEX patch loader: reads a patch from a file or a "dehacked"
// lump line by line, hands each block to the handler its first line names,
// and changes the thing, state, code pointer, sound, ammunition, weapon,
// cheat and play-value tables in place before the first level.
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
#include <limits.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>

#include <d_deh.h>
#include <d_items.h>
#include <d_main.h>
#include <vornstat.h>
#include <g_game.h>
#include <vorndef.h>
#include <info.h>
#include <m_cheat.h>
#include <p_action.h>
#include <p_inter.h>
#include <p_pspr.h>
#include <sounds.h>
#include <w_wad.h>
#include <z_zone.h>

#define DEH_BUFFERMAX  1024  // line buffer: lines of up to 1023 characters
#define DEH_MAXKEYLEN  32    // the key of a "key = value" line, with its blank
#define DEH_MAXINCLUDE 8     // INCLUDE files within INCLUDE files
#define DEH_MAXTEXT    2047  // old and new text of a Text block together

// ---------------------------------------------------------------------------
// Texts a patch may replace, with their built-in contents

const char *s_D_DEVSTR           = "Development mode ON.\n";
const char *s_D_CDROM            = "CD-ROM Version: default.cfg from c:\\vorndata\n";
const char *s_PRESSKEY           = "press a key.";
const char *s_PRESSYN            = "press y or n.";
const char *s_QUITMSG            = "are you sure you want to\nquit this great game?";
const char *s_LOADNET            = "you can't do load while in a net game!\n\npress a key.";
const char *s_QLOADNET           = "you can't quickload during a netgame!\n\npress a key.";
const char *s_QSAVESPOT          = "you haven't picked a quicksave slot yet!\n\npress a key.";
const char *s_SAVEDEAD           = "you can't save if you aren't playing!\n\npress a key.";
const char *s_QSPROMPT           = "quicksave over your game named\n\n'%s'?\n\npress y or n.";
const char *s_QLPROMPT           = "do you want to quickload the game named\n\n'%s'?\n\npress y or n.";
const char *s_NEWGAME            = "you can't start a new game\nwhile in a network game.\n\npress a key.";
const char *s_NIGHTMARE          = "are you sure? this skill level\nisn't even remotely fair.\n\npress y or n.";
const char *s_SWSTRING           = "this is the shareware version of vorn.\n\nyou need to order the entire trilogy.\n\npress a key.";
const char *s_MSGOFF             = "Messages OFF";
const char *s_MSGON              = "Messages ON";
const char *s_NETEND             = "you can't end a netgame!\n\npress a key.";
const char *s_ENDGAME            = "are you sure you want to end the game?\n\npress y or n.";
const char *s_DOSY               = "(press y to quit)";
const char *s_DETAILHI           = "High detail";
const char *s_DETAILLO           = "Low detail";
const char *s_GAMMALVL0          = "Gamma correction OFF";
const char *s_GAMMALVL1          = "Gamma correction level 1";
const char *s_GAMMALVL2          = "Gamma correction level 2";
const char *s_GAMMALVL3          = "Gamma correction level 3";
const char *s_GAMMALVL4          = "Gamma correction level 4";
const char *s_EMPTYSTRING        = "empty slot";
const char *s_GOTARMOR           = "Picked up the armor.";
const char *s_GOTMEGA            = "Picked up the MegaArmor!";
const char *s_GOTHTHBONUS        = "Picked up a health bonus.";
const char *s_GOTARMBONUS        = "Picked up an armor bonus.";
const char *s_GOTSTIM            = "Picked up a stimpack.";
const char *s_GOTMEDINEED        = "Picked up a medikit that you REALLY need!";
const char *s_GOTMEDIKIT         = "Picked up a medikit.";
const char *s_GOTSUPER           = "Supercharge!";
const char *s_GOTBLUECARD        = "Picked up a blue keycard.";
const char *s_GOTYELWCARD        = "Picked up a yellow keycard.";
const char *s_GOTREDCARD         = "Picked up a red keycard.";
const char *s_GOTBLUESKUL        = "Picked up a blue skull key.";
const char *s_GOTYELWSKUL        = "Picked up a yellow skull key.";
const char *s_GOTREDSKULL        = "Picked up a red skull key.";
const char *s_GOTINVUL           = "Invulnerability!";
const char *s_GOTBERSERK         = "Berserk!";
const char *s_GOTINVIS           = "Partial Invisibility";
const char *s_GOTSUIT            = "Radiation Shielding Suit";
const char *s_GOTMAP             = "Computer Area Map";
const char *s_GOTVISOR           = "Light Amplification Visor";
const char *s_GOTMSPHERE         = "MegaSphere!";
const char *s_GOTCLIP            = "Picked up a clip.";
const char *s_GOTCLIPBOX         = "Picked up a box of bullets.";
const char *s_GOTROCKET          = "Picked up a rocket.";
const char *s_GOTROCKBOX         = "Picked up a box of rockets.";
const char *s_GOTCELL            = "Picked up an energy cell.";
const char *s_GOTCELLBOX         = "Picked up an energy cell pack.";
const char *s_GOTSHELLS          = "Picked up 4 shotgun shells.";
const char *s_GOTSHELLBOX        = "Picked up a box of shotgun shells.";
const char *s_GOTBACKPACK        = "Picked up a backpack full of ammo!";
const char *s_GOTBFG9000         = "You got the BFG9000!  Oh, yes.";
const char *s_GOTCHAINGUN        = "You got the chaingun!";
const char *s_GOTCHAINSAW        = "A chainsaw!  Find some meat!";
const char *s_GOTLAUNCHER        = "You got the rocket launcher!";
const char *s_GOTPLASMA          = "You got the plasma gun!";
const char *s_GOTSHOTGUN         = "You got the shotgun!";
const char *s_GOTSHOTGUN2        = "You got the super shotgun!";
const char *s_PD_BLUEO           = "You need a blue key to activate this object";
const char *s_PD_REDO            = "You need a red key to activate this object";
const char *s_PD_YELLOWO         = "You need a yellow key to activate this object";
const char *s_PD_BLUEK           = "You need a blue key to open this door";
const char *s_PD_REDK            = "You need a red key to open this door";
const char *s_PD_YELLOWK         = "You need a yellow key to open this door";
const char *s_PD_BLUEC           = "You need a blue card to open this door";
const char *s_PD_REDC            = "You need a red card to open this door";
const char *s_PD_YELLOWC         = "You need a yellow card to open this door";
const char *s_PD_BLUES           = "You need a blue skull to open this door";
const char *s_PD_REDS            = "You need a red skull to open this door";
const char *s_PD_YELLOWS         = "You need a yellow skull to open this door";
const char *s_PD_ANY             = "Any key will open this door";
const char *s_PD_ALL3            = "You need all three keys to open this door";
const char *s_PD_ALL6            = "You need all six keys to open this door";
const char *s_GGSAVED            = "game saved.";
const char *s_HUSTR_MSGU         = "[Message unsent]";
const char *s_HUSTR_E1M1         = "E1M1: Outpost 1-1";
const char *s_HUSTR_E1M2         = "E1M2: Outpost 1-2";
const char *s_HUSTR_E1M3         = "E1M3: Outpost 1-3";
const char *s_HUSTR_E1M4         = "E1M4: Outpost 1-4";
const char *s_HUSTR_E1M5         = "E1M5: Outpost 1-5";
const char *s_HUSTR_E1M6         = "E1M6: Outpost 1-6";
const char *s_HUSTR_E1M7         = "E1M7: Outpost 1-7";
const char *s_HUSTR_E1M8         = "E1M8: Outpost 1-8";
const char *s_HUSTR_E1M9         = "E1M9: Outpost 1-9";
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
const char *s_HUSTR_TALKTOSELF1  = "You mumble to yourself";
const char *s_HUSTR_TALKTOSELF2  = "Who's there?";
const char *s_HUSTR_TALKTOSELF3  = "You scare yourself";
const char *s_HUSTR_TALKTOSELF4  = "You start to rave";
const char *s_HUSTR_TALKTOSELF5  = "You've lost it...";
const char *s_HUSTR_MESSAGESENT  = "[Message Sent]";
const char *s_HUSTR_PLRGREEN     = "Green: ";
const char *s_HUSTR_PLRINDIGO    = "Indigo: ";
const char *s_HUSTR_PLRBROWN     = "Brown: ";
const char *s_HUSTR_PLRRED       = "Red: ";
const char *s_AMSTR_FOLLOWON     = "Follow Mode ON";
const char *s_AMSTR_FOLLOWOFF    = "Follow Mode OFF";
const char *s_AMSTR_GRIDON       = "Grid ON";
const char *s_AMSTR_GRIDOFF      = "Grid OFF";
const char *s_AMSTR_MARKEDSPOT   = "Marked Spot";
const char *s_AMSTR_MARKSCLEARED = "All Marks Cleared";
const char *s_STSTR_MUS          = "Music Change";
const char *s_STSTR_NOMUS        = "IMPOSSIBLE SELECTION";
const char *s_STSTR_DQDON        = "Degreelessness Mode On";
const char *s_STSTR_DQDOFF       = "Degreelessness Mode Off";
const char *s_STSTR_KFAADDED     = "Very Happy Ammo Added";
const char *s_STSTR_FAADDED      = "Ammo (no keys) Added";
const char *s_STSTR_NCON         = "No Clipping Mode ON";
const char *s_STSTR_NCOFF        = "No Clipping Mode OFF";
const char *s_STSTR_BEHOLD       = "inVuln, Str, Inviso, Rad, Allmap, or Lite-amp";
const char *s_STSTR_BEHOLDX      = "Power-up Toggled";
const char *s_STSTR_CHOPPERS     = "... doesn't suck - GM";
const char *s_STSTR_CLEV         = "Changing Level...";
const char *s_STSTR_COMPON       = "Compatibility Mode On";
const char *s_STSTR_COMPOFF      = "Compatibility Mode Off";
const char *s_E1TEXT             = "The last guard of the outpost falls\nand the gate behind it hums awake.\n\nBeyond it the corridors sink lower,\ninto places no map of the base shows.\n\nThere is no going back now.";
const char *s_E2TEXT             = "The halls are quiet again, but the\nair tastes of iron and old smoke.\n\nThe way down opens on a stair that\nfolds back on itself, and at its\nfoot something waits for you.\n\nYou go on.";
const char *s_E3TEXT             = "The great beast lies still at last.\n\nFrom the broken wall you can see\nthe sky of home, pale and far off.\nThe road there is long, but it is\nyours to walk.";
const char *s_E4TEXT             = "The tyrant of the deep levels is\nbroken and its court scattered.\n\nWhat came through the gate will not\ncome again soon. Rest, while rest\nis still to be had.";
const char *s_C1TEXT             = "YOU HAVE FOUGHT YOUR WAY OUT OF THE\nSTATION'S LOWER DECKS.\n\nThe city above is overrun, its\nstreets lit by fires no one tends.\nSomewhere in it is the relay that\ncan still call for help.";
const char *s_C2TEXT             = "YOU REACH THE RELAY AND FIND IT DEAD.\n\nIts cables run away through the\nruins, toward a tower you glimpsed\nfrom the rooftops.\n\nYou follow them.";
const char *s_C3TEXT             = "THE TOWER STANDS ON THE EDGE OF A\nWOUND IN THE WORLD.\n\nWhatever pours through it must be\nstopped at the source. You step\nthrough the wound.";
const char *s_C4TEXT             = "THE SOURCE IS SEALED.\n\nThe ground shakes as the wound\ncloses behind you, and the long\nnight over the city begins to lift.\n\nHome is waiting.";
const char *s_C5TEXT             = "A HIDDEN DOOR LEADS YOU AWAY FROM\nTHE FIGHTING.\n\nThe rooms beyond are older than\nthe city and colder than stone.";
const char *s_C6TEXT             = "DEEPER STILL.\n\nYou did not think the old rooms went\nfurther down, but here is another\nstair, and another door.";
const char *s_P1TEXT             = "YOU HAVE FOUGHT YOUR WAY OUT OF THE\nFACILITY'S LOWER DECKS.\n\nThe colony above is overrun, its\nstreets lit by fires no one tends.\nSomewhere in it is the relay that\ncan still call for help.";
const char *s_P2TEXT             = "YOU REACH THE RELAY AND FIND IT DEAD.\n\nIts cables run away through the\nruins, toward a tower you glimpsed\nfrom the rooftops.\n\nYou follow them.";
const char *s_P3TEXT             = "THE TOWER STANDS ON THE EDGE OF A\nWOUND IN THE WORLD.\n\nWhatever pours through it must be\nstopped at the source. You step\nthrough the wound.";
const char *s_P4TEXT             = "THE SOURCE IS SEALED.\n\nThe ground shakes as the wound\ncloses behind you, and the long\nnight over the colony begins to lift.\n\nHome is waiting.";
const char *s_P5TEXT             = "A HIDDEN DOOR LEADS YOU AWAY FROM\nTHE FIGHTING.\n\nThe rooms beyond are older than\nthe colony and colder than stone.";
const char *s_P6TEXT             = "DEEPER STILL.\n\nYou did not think the old rooms went\nfurther down, but here is another\nstair, and another door.";
const char *s_T1TEXT             = "YOU HAVE FOUGHT YOUR WAY OUT OF THE\nARCHIVE'S LOWER DECKS.\n\nThe valley above is overrun, its\nstreets lit by fires no one tends.\nSomewhere in it is the relay that\ncan still call for help.";
const char *s_T2TEXT             = "YOU REACH THE RELAY AND FIND IT DEAD.\n\nIts cables run away through the\nruins, toward a tower you glimpsed\nfrom the rooftops.\n\nYou follow them.";
const char *s_T3TEXT             = "THE TOWER STANDS ON THE EDGE OF A\nWOUND IN THE WORLD.\n\nWhatever pours through it must be\nstopped at the source. You step\nthrough the wound.";
const char *s_T4TEXT             = "THE SOURCE IS SEALED.\n\nThe ground shakes as the wound\ncloses behind you, and the long\nnight over the valley begins to lift.\n\nHome is waiting.";
const char *s_T5TEXT             = "A HIDDEN DOOR LEADS YOU AWAY FROM\nTHE FIGHTING.\n\nThe rooms beyond are older than\nthe valley and colder than stone.";
const char *s_T6TEXT             = "DEEPER STILL.\n\nYou did not think the old rooms went\nfurther down, but here is another\nstair, and another door.";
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
const char *s_CC_SPIDER          = "THE SPIDER MASTERMIND";
const char *s_CC_CYBER           = "THE CYBERDEMON";
const char *s_CC_HERO            = "OUR HERO";
const char *s_BGFLATE1           = "FLOOR4_8";
const char *s_BGFLATE2           = "SFLR6_1";
const char *s_BGFLATE3           = "MFLR8_4";
const char *s_BGFLATE4           = "MFLR8_3";
const char *s_BGFLAT06           = "SLIME16";
const char *s_BGFLAT11           = "RROCK14";
const char *s_BGFLAT20           = "RROCK07";
const char *s_BGFLAT30           = "RROCK17";
const char *s_BGFLAT15           = "RROCK13";
const char *s_BGFLAT31           = "RROCK19";
const char *s_BGCASTCALL         = "BOSSBACK";

boolean deh_pars;

// The game's string pointers by mnemonic, in the order a Text block
// searches them for an old text.
struct deh_strs {
  const char **ppstr;  // the pointer the game reads the text through
  const char  *lookup; // its mnemonic
};

static deh_strs deh_strlookup[] = {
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

// ---------------------------------------------------------------------------
// Input: a file or a cached lump, read alike

struct DEHFILE {
  FILE       *f;     // the open file, or null when reading a lump
  const byte *lump;  // the cached lump data, null when reading a file
  const byte *inp;   // read position in the lump
  int64_t     size;  // bytes of the lump still unread
};

// Reads up to n - 1 characters, stopping after a '\n'; a lump also ends
// at a NUL byte. Returns the number of characters stored (0 at the end).
static int deh_read(char *buf, int n, DEHFILE *fp)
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
static boolean dehfeof(DEHFILE *fp)
{
  return fp->lump ? fp->size <= 0 || !*fp->inp : feof(fp->f) != 0;
}

static int dehfgetc(DEHFILE *fp)
{
  if (!fp->lump)
    return getc(fp->f);
  if (fp->size <= 0)
    return -1;
  fp->size--;
  return *fp->inp++;
}

static void deh_log(FILE *fpout, const char *fmt, ...)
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
static char *deh_readline(char *buf, DEHFILE *fp, FILE *fpout)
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

static void lfstrip(char *s)
{
  size_t n = strlen(s);
  while (n > 0 && (s[n - 1] == '\n' || s[n - 1] == '\r'))
    s[--n] = '\0';
}

static void rstrip(char *s)
{
  size_t n = strlen(s);
  while (n > 0 && isspace((unsigned char)s[n - 1]))
    s[--n] = '\0';
}

static char *ptr_lstrip(char *s)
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
static boolean deh_GetData(char *s, char *key, long *value, char **strval)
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
  *value = strtol(eq + 1, nullptr, 0);
  if (strval)
    *strval = eq + 1;
  return true;
}

// Copies the first line of a block into a handler's own buffer.
static void deh_firstline(char *inbuffer, const char *line)
{
  snprintf(inbuffer, DEH_BUFFERMAX, "%s", line);
}

// Reads the next line of a block into inbuffer, which holds the previous
// one. A block ends at a blank line, at the end of the input, or after a
// line that began with a blank.
static boolean deh_nextline(DEHFILE *fpin, FILE *fpout, char *inbuffer)
{
  if (dehfeof(fpin) || !*inbuffer || *inbuffer == ' ')
    return false;
  if (!deh_readline(inbuffer, fpin, fpout))
    return false;
  lfstrip(inbuffer);
  return *inbuffer != '\0';
}

// Reads the rest of a block whose lines are not used.
static void deh_skipblock(DEHFILE *fpin, FILE *fpout, char *inbuffer)
{
  while (deh_nextline(fpin, fpout, inbuffer))
    deh_log(fpout, "- %s\n", inbuffer);
}

// The word and number of a block's first line ("Thing 12"); false when the
// line has no number.
static boolean deh_blocknumber(const char *line, char *word, long *number)
{
  *number = -1;
  return sscanf(line, "%31s %li", word, number) == 2;
}

// Kinds of values, by the range a stored value must lie in.
enum {
  DV_INT,     // any 32-bit number
  DV_FLAGS,   // 32 bits, signed or not
  DV_STATE,   // a row of states
  DV_SPRITE,  // a row of sprnames
  DV_SOUND,   // a row of S_sfx
  DV_COUNT    // an amount: not negative
};

static boolean deh_checkvalue(FILE *fpout, const char *key, long value, int kind)
{
  long lo = INT32_MIN, hi = INT32_MAX;
  switch (kind) {
    case DV_FLAGS:  hi = UINT32_MAX; break;
    case DV_STATE:  lo = 0; hi = NUMSTATES - 1; break;
    case DV_SPRITE: lo = 0; hi = NUMSPRITES - 1; break;
    case DV_SOUND:  lo = 0; hi = NUMSFX - 1; break;
    case DV_COUNT:  lo = 0; break;
  }
  if (value >= lo && value <= hi)
    return true;
  deh_log(fpout, "Value %ld of '%s' out of range %ld to %ld, not changed\n", value, key, lo, hi);
  return false;
}

// ---------------------------------------------------------------------------
// Tables of the blocks

// Thing keys, in the order of the mobjinfo_t fields; "Bits" sets flags.
struct deh_mobjfield_t {
  const char       *key;
  int32_t mobjinfo_t::*field;  // null for the flags
  int               kind;
};

static const deh_mobjfield_t deh_mobjinfo[] = {
  {"ID #",               &mobjinfo_t::vornednum,    DV_INT},
  {"Initial frame",      &mobjinfo_t::spawnstate,   DV_STATE},
  {"Hit points",         &mobjinfo_t::spawnhealth,  DV_INT},
  {"First moving frame", &mobjinfo_t::seestate,     DV_STATE},
  {"Alert sound",        &mobjinfo_t::seesound,     DV_SOUND},
  {"Reaction time",      &mobjinfo_t::reactiontime, DV_INT},
  {"Attack sound",       &mobjinfo_t::attacksound,  DV_SOUND},
  {"Injury frame",       &mobjinfo_t::painstate,    DV_STATE},
  {"Pain chance",        &mobjinfo_t::painchance,   DV_INT},
  {"Pain sound",         &mobjinfo_t::painsound,    DV_SOUND},
  {"Close attack frame", &mobjinfo_t::meleestate,   DV_STATE},
  {"Far attack frame",   &mobjinfo_t::missilestate, DV_STATE},
  {"Death frame",        &mobjinfo_t::deathstate,   DV_STATE},
  {"Exploding frame",    &mobjinfo_t::xdeathstate,  DV_STATE},
  {"Death sound",        &mobjinfo_t::deathsound,   DV_SOUND},
  {"Speed",              &mobjinfo_t::speed,        DV_INT},
  {"Width",              &mobjinfo_t::radius,       DV_INT},
  {"Height",             &mobjinfo_t::height,       DV_INT},
  {"Mass",               &mobjinfo_t::mass,         DV_INT},
  {"Missile damage",     &mobjinfo_t::damage,       DV_INT},
  {"Action sound",       &mobjinfo_t::activesound,  DV_SOUND},
  {"Bits",               nullptr,                   DV_FLAGS},
  {"Respawn frame",      &mobjinfo_t::raisestate,   DV_STATE},
};

// Flag names of "Bits", searched in order; the first match wins.
struct deh_flag_t {
  const char *name;
  uint32_t    value;
};

static const deh_flag_t deh_mobjflags[] = {
  {"SPECIAL",      0x00000001}, {"SOLID",        0x00000002},
  {"SHOOTABLE",    0x00000004}, {"NOSECTOR",     0x00000008},
  {"NOBLOCKMAP",   0x00000010}, {"AMBUSH",       0x00000020},
  {"JUSTHIT",      0x00000040}, {"JUSTATTACKED", 0x00000080},
  {"SPAWNCEILING", 0x00000100}, {"NOGRAVITY",    0x00000200},
  {"DROPOFF",      0x00000400}, {"PICKUP",       0x00000800},
  {"NOCLIP",       0x00001000}, {"SLIDE",        0x00002000},
  {"FLOAT",        0x00004000}, {"TELEPORT",     0x00008000},
  {"MISSILE",      0x00010000}, {"DROPPED",      0x00020000},
  {"SHADOW",       0x00040000}, {"NOBLOOD",      0x00080000},
  {"CORPSE",       0x00100000}, {"INFLOAT",      0x00200000},
  {"COUNTKILL",    0x00400000}, {"COUNTITEM",    0x00800000},
  {"SKULLFLY",     0x01000000}, {"NOTDMATCH",    0x02000000},
  {"TRANSLATION",  0x04000000}, {"TRANSLATION1", 0x04000000},
  {"TRANSLATION2", 0x08000000}, {"UNUSED1",      0x08000000},
  {"UNUSED2",      0x10000000}, {"UNUSED3",      0x20000000},
  {"UNUSED4",      0x40000000}, {"TOUCHY",       0x10000000},
  {"BOUNCES",      0x20000000}, {"FRIEND",       0x40000000},
  {"TRANSLUCENT",  0x80000000},
};

// Action routines by name, for [CODEPTR] and the log of Pointer blocks;
// the last row, NULL, stands for no action.
struct deh_bexptr {
  actionf_t   cptr;
  const char *lookup;
};

static const deh_bexptr deh_bexptrs[] = {
  {A_Light0,        "A_Light0"},        {A_WeaponReady,   "A_WeaponReady"},
  {A_Lower,         "A_Lower"},         {A_Raise,         "A_Raise"},
  {A_Punch,         "A_Punch"},         {A_ReFire,        "A_ReFire"},
  {A_FirePistol,    "A_FirePistol"},    {A_Light1,        "A_Light1"},
  {A_FireShotgun,   "A_FireShotgun"},   {A_Light2,        "A_Light2"},
  {A_FireShotgun2,  "A_FireShotgun2"},  {A_CheckReload,   "A_CheckReload"},
  {A_OpenShotgun2,  "A_OpenShotgun2"},  {A_LoadShotgun2,  "A_LoadShotgun2"},
  {A_CloseShotgun2, "A_CloseShotgun2"}, {A_FireCGun,      "A_FireCGun"},
  {A_GunFlash,      "A_GunFlash"},      {A_FireMissile,   "A_FireMissile"},
  {A_Saw,           "A_Saw"},           {A_FirePlasma,    "A_FirePlasma"},
  {A_BFGsound,      "A_BFGsound"},      {A_FireBFG,       "A_FireBFG"},
  {A_BFGSpray,      "A_BFGSpray"},      {A_Explode,       "A_Explode"},
  {A_Pain,          "A_Pain"},          {A_PlayerScream,  "A_PlayerScream"},
  {A_Fall,          "A_Fall"},          {A_XScream,       "A_XScream"},
  {A_Look,          "A_Look"},          {A_Chase,         "A_Chase"},
  {A_FaceTarget,    "A_FaceTarget"},    {A_PosAttack,     "A_PosAttack"},
  {A_Scream,        "A_Scream"},        {A_SPosAttack,    "A_SPosAttack"},
  {A_VileChase,     "A_VileChase"},     {A_VileStart,     "A_VileStart"},
  {A_VileTarget,    "A_VileTarget"},    {A_VileAttack,    "A_VileAttack"},
  {A_StartFire,     "A_StartFire"},     {A_Fire,          "A_Fire"},
  {A_FireCrackle,   "A_FireCrackle"},   {A_Tracer,        "A_Tracer"},
  {A_SkelWhoosh,    "A_SkelWhoosh"},    {A_SkelFist,      "A_SkelFist"},
  {A_SkelMissile,   "A_SkelMissile"},   {A_FatRaise,      "A_FatRaise"},
  {A_FatAttack1,    "A_FatAttack1"},    {A_FatAttack2,    "A_FatAttack2"},
  {A_FatAttack3,    "A_FatAttack3"},    {A_BossDeath,     "A_BossDeath"},
  {A_CPosAttack,    "A_CPosAttack"},    {A_CPosRefire,    "A_CPosRefire"},
  {A_TroopAttack,   "A_TroopAttack"},   {A_SargAttack,    "A_SargAttack"},
  {A_HeadAttack,    "A_HeadAttack"},    {A_BruisAttack,   "A_BruisAttack"},
  {A_SkullAttack,   "A_SkullAttack"},   {A_Metal,         "A_Metal"},
  {A_SpidRefire,    "A_SpidRefire"},    {A_BabyMetal,     "A_BabyMetal"},
  {A_BspiAttack,    "A_BspiAttack"},    {A_Hoof,          "A_Hoof"},
  {A_CyberAttack,   "A_CyberAttack"},   {A_PainAttack,    "A_PainAttack"},
  {A_PainDie,       "A_PainDie"},       {A_PlimDie,       "A_PlimDie"},
  {A_BrainPain,     "A_BrainPain"},     {A_BrainScream,   "A_BrainScream"},
  {A_BrainDie,      "A_BrainDie"},      {A_BrainAwake,    "A_BrainAwake"},
  {A_BrainSpit,     "A_BrainSpit"},     {A_SpawnSound,    "A_SpawnSound"},
  {A_SpawnFly,      "A_SpawnFly"},      {A_BrainExplode,  "A_BrainExplode"},
  {A_Detonate,      "A_Detonate"},      {A_Mushroom,      "A_Mushroom"},
  {A_Die,           "A_Die"},           {A_Spawn,         "A_Spawn"},
  {A_Turn,          "A_Turn"},          {A_Face,          "A_Face"},
  {A_Scratch,       "A_Scratch"},       {A_PlaySound,     "A_PlaySound"},
  {A_RandomJump,    "A_RandomJump"},    {A_LineEffect,    "A_LineEffect"},
  {nullptr,         "A_NULL"},
};

#define NUMBEXPTRS ((int)(sizeof deh_bexptrs / sizeof deh_bexptrs[0]))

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

// The action routine of every state as the program was built: Pointer
// blocks copy from here, so a patch that swaps two states' pointers swaps
// the original ones.
static actionf_t deh_codeptr[NUMSTATES];
static boolean   deh_codeptr_filled;

static boolean includenotext;  // Text blocks are skipped (INCLUDE NOTEXT)
static int     includedepth;
static FILE   *fileout;        // the log, while a top-level patch is read
static boolean firstfile = true;

// ---------------------------------------------------------------------------
// Table blocks

static void deh_procThing(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;
  char *strval;

  deh_firstline(inbuffer, line);
  deh_log(fpout, "Thing line: '%s'\n", inbuffer);
  int count = sscanf(inbuffer, "%31s %li", word, &indexnum);
  if (count < 2)
    indexnum = 0;
  deh_log(fpout, "count=%d, Thing %ld\n", count, indexnum);
  long row = indexnum - 1;  // patches number things from 1
  if (row < 0 || row >= NUMMOBJTYPES) {
    deh_log(fpout, "Bad thing number %ld of %d\n", indexnum, NUMMOBJTYPES);
    deh_skipblock(fpin, fpout, inbuffer);
    return;
  }
  mobjinfo_t *info = &mobjinfo[row];

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, &strval)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    int ix = 0;
    int n = sizeof deh_mobjinfo / sizeof deh_mobjinfo[0];
    while (ix < n && strcasecmp(key, deh_mobjinfo[ix].key))
      ix++;
    if (ix == n) {
      deh_log(fpout, "Invalid thing string index for '%s'\n", key);
      continue;
    }
    const deh_mobjfield_t *f = &deh_mobjinfo[ix];
    if (!f->field && !value) {
      // flag names rather than a number
      char *saveptr;
      for (char *w = strtok_r(strval, ",+| \t\f\r", &saveptr); w;
           w = strtok_r(nullptr, ",+| \t\f\r", &saveptr)) {
        size_t k = 0;
        while (k < sizeof deh_mobjflags / sizeof deh_mobjflags[0] && strcasecmp(w, deh_mobjflags[k].name))
          k++;
        if (k < sizeof deh_mobjflags / sizeof deh_mobjflags[0]) {
          value |= deh_mobjflags[k].value;
          deh_log(fpout, "ORed value 0x%08lx %s\n", (unsigned long)deh_mobjflags[k].value, w);
        } else {
          deh_log(fpout, "Could not find bit mnemonic %s\n", w);
        }
      }
      deh_log(fpout, "Bits = 0x%08lX = %ld \n", (unsigned long)value, value);
    }
    if (!deh_checkvalue(fpout, f->key, value, f->kind))
      continue;
    if (f->field)
      info->*f->field = (int32_t)value;
    else
      info->flags = (uint32_t)value;
    deh_log(fpout, "Assigned %ld to %s(%ld) at index %d\n", value, key, row, ix);
  }
}

static void deh_procFrame(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Frame at index %ld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMSTATES) {
    deh_log(fpout, "Bad frame number %ld of %d\n", indexnum, NUMSTATES);
    deh_skipblock(fpin, fpout, inbuffer);
    return;
  }
  state_t *st = &states[indexnum];

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, nullptr)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    if (!strcasecmp(key, "Sprite number")) {
      deh_log(fpout, " - sprite = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_SPRITE))
        st->sprite = (spritenum_t)value;
    } else if (!strcasecmp(key, "Sprite subnumber")) {
      deh_log(fpout, " - frame = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_INT))
        st->frame = (int32_t)value;
    } else if (!strcasecmp(key, "Duration")) {
      deh_log(fpout, " - tics = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_INT))
        st->tics = (int32_t)value;
    } else if (!strcasecmp(key, "Next frame")) {
      deh_log(fpout, " - nextstate = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_STATE))
        st->nextstate = (statenum_t)value;
    } else if (!strcasecmp(key, "Unknown 1")) {
      deh_log(fpout, " - misc1 = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_INT))
        st->misc1 = (int32_t)value;
    } else if (!strcasecmp(key, "Unknown 2")) {
      deh_log(fpout, " - misc2 = %ld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_INT))
        st->misc2 = (int32_t)value;
    } else if (!strcasecmp(key, "Codep Frame")) {
      deh_log(fpout, " - codep, should not be set in Frame section!\n");
    } else {
      deh_log(fpout, "Invalid frame string index for '%s'\n", key);
    }
  }
}

static void deh_procPointer(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;

  deh_firstline(inbuffer, line);
  // "Pointer 12 (Frame 34)": the state is the number in brackets
  if (sscanf(inbuffer, "%*s %*i (%31s %li)", word, &indexnum) != 2) {
    deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
    return;
  }
  deh_log(fpout, "Processing Pointer at index %ld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMSTATES) {
    deh_log(fpout, "Bad pointer number %ld of %d\n", indexnum, NUMSTATES);
    return;
  }

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, nullptr)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    if (value < 0 || value >= NUMSTATES) {
      deh_log(fpout, "Bad pointer number %ld of %d\n", value, NUMSTATES);
      return;
    }
    if (!strcasecmp(key, "Codep Frame")) {
      states[indexnum].action = deh_codeptr[value];
      deh_log(fpout, " - applied %p from codeptr[%ld] to states[%ld]\n",
              (void *)deh_codeptr[value].acp1, value, indexnum);
      for (int i = 0; i < NUMBEXPTRS; i++)
        if (deh_bexptrs[i].cptr == deh_codeptr[value]) {
          deh_log(fpout, "BEX [CODEPTR] -> FRAME %ld = %s\n", indexnum, deh_bexptrs[i].lookup + 2);
          break;
        }
    } else {
      deh_log(fpout, "Invalid frame pointer index for '%s' at %ld, xref %p\n",
              key, value, (void *)deh_codeptr[value].acp1);
    }
  }
}

static void deh_procSounds(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Sounds at index %ld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMSFX) {
    deh_log(fpout, "Bad sound number %ld of %d\n", indexnum, NUMSFX);
    deh_skipblock(fpin, fpout, inbuffer);
    return;
  }
  sfxinfo_t *sfx = &S_sfx[indexnum];

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, nullptr)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    if (!strcasecmp(key, "Offset")) {
      // the position of the name in the original program: nothing here
    } else if (!strcasecmp(key, "Zero/One")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->singularity = (int)value;
    } else if (!strcasecmp(key, "Value")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->priority = (int)value;
    } else if (!strcasecmp(key, "Zero 1")) {
      // a number cannot name a row to link to: only clearing is meaningful
      if (value)
        deh_log(fpout, "Non-zero '%s' %ld ignored\n", key, value);
      else
        sfx->link = nullptr;
    } else if (!strcasecmp(key, "Zero 2")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->pitch = (int)value;
    } else if (!strcasecmp(key, "Zero 3")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->volume = (int)value;
    } else if (!strcasecmp(key, "Zero 4")) {
      if (value)
        deh_log(fpout, "Non-zero '%s' %ld ignored\n", key, value);
      else
        sfx->data = nullptr;
    } else if (!strcasecmp(key, "Neg. One 1")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->usefulness = (int)value;
    } else if (!strcasecmp(key, "Neg. One 2")) {
      // -1 (look the lump up by name) or a lump that exists
      if (value == -1 || (value >= 0 && value < numlumps))
        sfx->lumpnum = (int)value;
      else
        deh_log(fpout, "Value %ld of '%s' is no lump, not changed\n", value, key);
    } else {
      deh_log(fpout, "Invalid sound string index for '%s'\n", key);
    }
  }
}

static void deh_procAmmo(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Ammo at index %ld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMAMMO) {
    deh_log(fpout, "Bad ammo number %ld of %d\n", indexnum, NUMAMMO);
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

static void deh_procWeapon(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Weapon at index %ld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMWEAPONS) {
    deh_log(fpout, "Bad weapon number %ld of %d\n", indexnum, NUMWEAPONS);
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
        deh_log(fpout, "Value %ld of '%s' is no ammo type, not changed\n", value, key);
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

static void deh_procSprite(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], word[32];
  long indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Ignoring Sprite offset change at index %ld: %s\n", indexnum, word);
  deh_skipblock(fpin, fpout, inbuffer);
}

// True when the code has a character the cheat matcher counts: a code
// without one would match every key typed.
static boolean deh_cheatcodeok(const char *s)
{
  for (; *s; s++) {
    int k = tolower((unsigned char)*s) - 'a';
    if (k >= 0 && k < 32)
      return true;
  }
  return false;
}

static void deh_procCheat(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN];
  long value;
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
      if (!deh_cheatcodeok(p)) {
        deh_log(fpout, "Cheat '%s' cannot be '%s', not changed\n", key, p);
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

static void deh_procMisc(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN];
  long value;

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

// [CODEPTR]: lines "FRAME n = Mnemonic".
static void deh_procBexCodePointers(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], word[32], mnemonic[64], name[72];
  long indexnum;

  deh_firstline(inbuffer, line);
  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (sscanf(inbuffer, "%31s %li = %63s", word, &indexnum, mnemonic) != 3 || strcasecmp(word, "FRAME")) {
      deh_log(fpout, "Invalid BEX codepointer line - must start with 'FRAME': '%s'\n", inbuffer);
      return;
    }
    deh_log(fpout, "Processing pointer at index %ld: %s\n", indexnum, mnemonic);
    if (indexnum < 0 || indexnum >= NUMSTATES) {
      deh_log(fpout, "Bad pointer number %ld of %d\n", indexnum, NUMSTATES);
      return;
    }
    snprintf(name, sizeof name, "A_%s", mnemonic);
    int i = 0;
    while (i < NUMBEXPTRS && strcasecmp(name, deh_bexptrs[i].lookup))
      i++;
    if (i == NUMBEXPTRS) {
      deh_log(fpout, "Invalid frame pointer mnemonic '%s' at %ld\n", mnemonic, indexnum);
      continue;
    }
    states[indexnum].action = deh_bexptrs[i].cptr;
    deh_log(fpout, " - applied %p from codeptr[%d] to states[%ld]\n",
            (void *)deh_bexptrs[i].cptr.acp1, i, indexnum);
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

static void deh_procText(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], word[32];
  long fromlen = -1, tolen = -1;

  deh_firstline(inbuffer, line);
  int n = sscanf(inbuffer, "%31s %li %li", word, &fromlen, &tolen);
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
    deh_log(fpout, "Bad Text block lengths from=%ld, to=%ld (at most %d together), block refused\n",
            fromlen, tolen, DEH_MAXTEXT);
    for (long i = 0; i < fromlen + tolen; i++)
      if (dehfgetc(fpin) == -1)
        break;
    return;
  }

  deh_log(fpout, "Processing Text (key=%s, from=%ld, to=%ld)\n", word, fromlen, tolen);
  char text[DEH_MAXTEXT + 2];  // old text, NUL, new text, NUL
  char *oldtext = text, *newtext = text + fromlen + 1;
  for (long i = 0; i < fromlen + tolen; i++) {
    int c = dehfgetc(fpin);
    if (c == -1) {
      deh_log(fpout, "Text block ends after %ld of %ld characters, block refused\n",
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
      deh_log(fpout, "Warning: Mismatched lengths from=%ld, to=%ld, used %d\n", fromlen, tolen, used);
    found = deh_rename_sound(fpout, false, oldtext, (int)fromlen, newtext, used)
         || deh_rename_sound(fpout, true, oldtext, (int)fromlen, newtext, used);
  }
  if (!found) {
    deh_log(fpout, "Checking text area through strings for '%.12s%s' from=%ld to=%ld\n",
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
    char *bigger = (char *)Z_Malloc(size, PU_STATIC, 0);
    memcpy(bigger, holdstring ? holdstring : "", holdstring ? len + 1 : 1);
    if (holdstring)
      Z_Free(holdstring);
    holdstring = bigger;
    maxstrlen = size;
  }
  strcpy(holdstring + len, s);
  return true;
}

static void deh_procStrings(DEHFILE *fpin, FILE *fpout, char *line)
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

static void deh_procPars(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], word[32] = "";
  long indexnum = 0;
  // par times are stored in tics as ints
  const int maxpar = INT_MAX / TICRATE;

  deh_firstline(inbuffer, line);
  sscanf(inbuffer, "%31s %li", word, &indexnum);
  deh_log(fpout, "Processing Par value at index %ld: %s\n", indexnum, word);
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

static void deh_procError(DEHFILE *fpin, FILE *fpout, char *line)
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
  FILE *f = fopen(filename, "r");
  struct stat st;
  if (f && (fstat(fileno(f), &st) || !S_ISREG(st.st_mode))) {
    fclose(f);
    f = nullptr;
  }
  return f;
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

  if (!deh_codeptr_filled) {
    for (int i = 0; i < NUMSTATES; i++)
      deh_codeptr[i] = states[i].action;
    deh_codeptr_filled = true;
  }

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
