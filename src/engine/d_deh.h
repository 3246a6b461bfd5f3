// DeHackEd and BEX patch loader.
#ifndef D_DEH_H
#define D_DEH_H

// Applies a patch from a file (filename) or, when filename is null, from
// lump lumpnum, changing the tables in place. outfilename names the log
// file ("-" standard output, null or "" no new log): the first log of a
// run is written afresh, later ones are appended to.
void ProcessDehFile(const char *filename, const char *outfilename, int lumpnum);

// Set when a patch gave its own par times: the intermission then shows
// par for the levels of an added PWAD too.
extern int deh_pars;

// Texts a patch may replace, each reached through a pointer named by its
// mnemonic; readers take the pointer at the moment they show the text.
// Automap messages:
extern const char *s_AMSTR_FOLLOWON, *s_AMSTR_FOLLOWOFF, *s_AMSTR_GRIDON, *s_AMSTR_GRIDOFF;
extern const char *s_AMSTR_MARKEDSPOT, *s_AMSTR_MARKSCLEARED;
// Pickup messages:
extern const char *s_GOTARMOR, *s_GOTMEGA, *s_GOTHTHBONUS, *s_GOTARMBONUS;
extern const char *s_GOTSTIM, *s_GOTMEDINEED, *s_GOTMEDIKIT, *s_GOTSUPER;
extern const char *s_GOTBLUECARD, *s_GOTYELWCARD, *s_GOTREDCARD;
extern const char *s_GOTBLUESKUL, *s_GOTYELWSKUL, *s_GOTREDSKULL;
extern const char *s_GOTINVUL, *s_GOTBERSERK, *s_GOTINVIS, *s_GOTSUIT;
extern const char *s_GOTMAP, *s_GOTVISOR, *s_GOTMSPHERE;
extern const char *s_GOTCLIP, *s_GOTCLIPBOX, *s_GOTROCKET, *s_GOTROCKBOX;
extern const char *s_GOTCELL, *s_GOTCELLBOX, *s_GOTSHELLS, *s_GOTSHELLBOX;
extern const char *s_GOTBACKPACK, *s_GOTBFG9000, *s_GOTCHAINGUN, *s_GOTCHAINSAW;
extern const char *s_GOTLAUNCHER, *s_GOTPLASMA, *s_GOTSHOTGUN, *s_GOTSHOTGUN2;
// Locked doors and objects:
extern const char *s_PD_BLUEO, *s_PD_REDO, *s_PD_YELLOWO;
extern const char *s_PD_BLUEK, *s_PD_REDK, *s_PD_YELLOWK;
extern const char *s_PD_BLUEC, *s_PD_REDC, *s_PD_YELLOWC;
extern const char *s_PD_BLUES, *s_PD_REDS, *s_PD_YELLOWS;
extern const char *s_PD_ANY, *s_PD_ALL3, *s_PD_ALL6;

// HUD messages and chat:
extern const char *s_HUSTR_MSGU, *s_HUSTR_TALKTOSELF1, *s_HUSTR_TALKTOSELF2, *s_HUSTR_TALKTOSELF3;
extern const char *s_HUSTR_TALKTOSELF4, *s_HUSTR_TALKTOSELF5, *s_HUSTR_MESSAGESENT, *s_HUSTR_PLRGREEN;
extern const char *s_HUSTR_PLRINDIGO, *s_HUSTR_PLRBROWN, *s_HUSTR_PLRRED;
// Level names of the episodes, the second game and the two final editions:
extern const char *s_HUSTR_E1M1, *s_HUSTR_E1M2, *s_HUSTR_E1M3, *s_HUSTR_E1M4, *s_HUSTR_E1M5, *s_HUSTR_E1M6;
extern const char *s_HUSTR_E1M7, *s_HUSTR_E1M8, *s_HUSTR_E1M9, *s_HUSTR_E2M1, *s_HUSTR_E2M2, *s_HUSTR_E2M3;
extern const char *s_HUSTR_E2M4, *s_HUSTR_E2M5, *s_HUSTR_E2M6, *s_HUSTR_E2M7, *s_HUSTR_E2M8, *s_HUSTR_E2M9;
extern const char *s_HUSTR_E3M1, *s_HUSTR_E3M2, *s_HUSTR_E3M3, *s_HUSTR_E3M4, *s_HUSTR_E3M5, *s_HUSTR_E3M6;
extern const char *s_HUSTR_E3M7, *s_HUSTR_E3M8, *s_HUSTR_E3M9, *s_HUSTR_E4M1, *s_HUSTR_E4M2, *s_HUSTR_E4M3;
extern const char *s_HUSTR_E4M4, *s_HUSTR_E4M5, *s_HUSTR_E4M6, *s_HUSTR_E4M7, *s_HUSTR_E4M8, *s_HUSTR_E4M9;
extern const char *s_HUSTR_1, *s_HUSTR_2, *s_HUSTR_3, *s_HUSTR_4, *s_HUSTR_5, *s_HUSTR_6;
extern const char *s_HUSTR_7, *s_HUSTR_8, *s_HUSTR_9, *s_HUSTR_10, *s_HUSTR_11, *s_HUSTR_12;
extern const char *s_HUSTR_13, *s_HUSTR_14, *s_HUSTR_15, *s_HUSTR_16, *s_HUSTR_17, *s_HUSTR_18;
extern const char *s_HUSTR_19, *s_HUSTR_20, *s_HUSTR_21, *s_HUSTR_22, *s_HUSTR_23, *s_HUSTR_24;
extern const char *s_HUSTR_25, *s_HUSTR_26, *s_HUSTR_27, *s_HUSTR_28, *s_HUSTR_29, *s_HUSTR_30;
extern const char *s_HUSTR_31, *s_HUSTR_32;
extern const char *s_PHUSTR_1, *s_PHUSTR_2, *s_PHUSTR_3, *s_PHUSTR_4, *s_PHUSTR_5, *s_PHUSTR_6;
extern const char *s_PHUSTR_7, *s_PHUSTR_8, *s_PHUSTR_9, *s_PHUSTR_10, *s_PHUSTR_11, *s_PHUSTR_12;
extern const char *s_PHUSTR_13, *s_PHUSTR_14, *s_PHUSTR_15, *s_PHUSTR_16, *s_PHUSTR_17, *s_PHUSTR_18;
extern const char *s_PHUSTR_19, *s_PHUSTR_20, *s_PHUSTR_21, *s_PHUSTR_22, *s_PHUSTR_23, *s_PHUSTR_24;
extern const char *s_PHUSTR_25, *s_PHUSTR_26, *s_PHUSTR_27, *s_PHUSTR_28, *s_PHUSTR_29, *s_PHUSTR_30;
extern const char *s_PHUSTR_31, *s_PHUSTR_32;
extern const char *s_THUSTR_1, *s_THUSTR_2, *s_THUSTR_3, *s_THUSTR_4, *s_THUSTR_5, *s_THUSTR_6;
extern const char *s_THUSTR_7, *s_THUSTR_8, *s_THUSTR_9, *s_THUSTR_10, *s_THUSTR_11, *s_THUSTR_12;
extern const char *s_THUSTR_13, *s_THUSTR_14, *s_THUSTR_15, *s_THUSTR_16, *s_THUSTR_17, *s_THUSTR_18;
extern const char *s_THUSTR_19, *s_THUSTR_20, *s_THUSTR_21, *s_THUSTR_22, *s_THUSTR_23, *s_THUSTR_24;
extern const char *s_THUSTR_25, *s_THUSTR_26, *s_THUSTR_27, *s_THUSTR_28, *s_THUSTR_29, *s_THUSTR_30;
extern const char *s_THUSTR_31, *s_THUSTR_32;

#endif
