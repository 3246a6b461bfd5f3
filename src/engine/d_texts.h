// The texts a patch may replace, each reached through a pointer named by its
// mnemonic, and the table of those mnemonics.
#ifndef D_TEXTS_H
#define D_TEXTS_H

// Texts a patch may replace, each reached through a pointer named by its
// mnemonic (s_ and the mnemonic); readers take the pointer at the moment
// they show the text, so a replacement takes effect everywhere. The
// savegame prefix (`savegamename`, vornstat) and the extra start-up lines
// (`startup1` .. `startup5`, d_main) keep their owners' names.
// Menus and prompts:
extern const char *s_D_DEVSTR, *s_D_CDROM, *s_PRESSKEY, *s_PRESSYN, *s_QUITMSG, *s_LOADNET;
extern const char *s_QLOADNET, *s_QSAVESPOT, *s_SAVEDEAD, *s_QSPROMPT, *s_QLPROMPT, *s_NEWGAME;
extern const char *s_NIGHTMARE, *s_SWSTRING, *s_MSGOFF, *s_MSGON, *s_NETEND, *s_ENDGAME, *s_DOSY;
extern const char *s_DETAILHI, *s_DETAILLO, *s_GAMMALVL0, *s_GAMMALVL1, *s_GAMMALVL2;
extern const char *s_GAMMALVL3, *s_GAMMALVL4, *s_EMPTYSTRING;
// Pickup messages:
extern const char *s_GOTARMOR, *s_GOTMEGA, *s_GOTHTHBONUS, *s_GOTARMBONUS, *s_GOTSTIM;
extern const char *s_GOTMEDINEED, *s_GOTMEDIKIT, *s_GOTSUPER, *s_GOTBLUECARD, *s_GOTYELWCARD;
extern const char *s_GOTREDCARD, *s_GOTBLUESKUL, *s_GOTYELWSKUL, *s_GOTREDSKULL, *s_GOTINVUL;
extern const char *s_GOTBERSERK, *s_GOTINVIS, *s_GOTSUIT, *s_GOTMAP, *s_GOTVISOR, *s_GOTMSPHERE;
extern const char *s_GOTCLIP, *s_GOTCLIPBOX, *s_GOTROCKET, *s_GOTROCKBOX, *s_GOTCELL;
extern const char *s_GOTCELLBOX, *s_GOTSHELLS, *s_GOTSHELLBOX, *s_GOTBACKPACK, *s_GOTBFG9000;
extern const char *s_GOTCHAINGUN, *s_GOTCHAINSAW, *s_GOTLAUNCHER, *s_GOTPLASMA, *s_GOTSHOTGUN;
extern const char *s_GOTSHOTGUN2;
// Locked doors and objects:
extern const char *s_PD_BLUEO, *s_PD_REDO, *s_PD_YELLOWO, *s_PD_BLUEK, *s_PD_REDK, *s_PD_YELLOWK;
extern const char *s_PD_BLUEC, *s_PD_REDC, *s_PD_YELLOWC, *s_PD_BLUES, *s_PD_REDS, *s_PD_YELLOWS;
extern const char *s_PD_ANY, *s_PD_ALL3, *s_PD_ALL6;
// Savegame message:
extern const char *s_GGSAVED;
// HUD and chat:
extern const char *s_HUSTR_MSGU, *s_HUSTR_CHATMACRO1, *s_HUSTR_CHATMACRO2, *s_HUSTR_CHATMACRO3;
extern const char *s_HUSTR_CHATMACRO4, *s_HUSTR_CHATMACRO5, *s_HUSTR_CHATMACRO6;
extern const char *s_HUSTR_CHATMACRO7, *s_HUSTR_CHATMACRO8, *s_HUSTR_CHATMACRO9;
extern const char *s_HUSTR_CHATMACRO0, *s_HUSTR_TALKTOSELF1, *s_HUSTR_TALKTOSELF2;
extern const char *s_HUSTR_TALKTOSELF3, *s_HUSTR_TALKTOSELF4, *s_HUSTR_TALKTOSELF5;
extern const char *s_HUSTR_MESSAGESENT, *s_HUSTR_PLRGREEN, *s_HUSTR_PLRINDIGO, *s_HUSTR_PLRBROWN;
extern const char *s_HUSTR_PLRRED;
// Level names of the episodes, of the second game and of the two final editions:
extern const char *s_HUSTR_E1M1, *s_HUSTR_E1M2, *s_HUSTR_E1M3, *s_HUSTR_E1M4, *s_HUSTR_E1M5;
extern const char *s_HUSTR_E1M6, *s_HUSTR_E1M7, *s_HUSTR_E1M8, *s_HUSTR_E1M9, *s_HUSTR_E2M1;
extern const char *s_HUSTR_E2M2, *s_HUSTR_E2M3, *s_HUSTR_E2M4, *s_HUSTR_E2M5, *s_HUSTR_E2M6;
extern const char *s_HUSTR_E2M7, *s_HUSTR_E2M8, *s_HUSTR_E2M9, *s_HUSTR_E3M1, *s_HUSTR_E3M2;
extern const char *s_HUSTR_E3M3, *s_HUSTR_E3M4, *s_HUSTR_E3M5, *s_HUSTR_E3M6, *s_HUSTR_E3M7;
extern const char *s_HUSTR_E3M8, *s_HUSTR_E3M9, *s_HUSTR_E4M1, *s_HUSTR_E4M2, *s_HUSTR_E4M3;
extern const char *s_HUSTR_E4M4, *s_HUSTR_E4M5, *s_HUSTR_E4M6, *s_HUSTR_E4M7, *s_HUSTR_E4M8;
extern const char *s_HUSTR_E4M9, *s_HUSTR_1, *s_HUSTR_2, *s_HUSTR_3, *s_HUSTR_4, *s_HUSTR_5;
extern const char *s_HUSTR_6, *s_HUSTR_7, *s_HUSTR_8, *s_HUSTR_9, *s_HUSTR_10, *s_HUSTR_11;
extern const char *s_HUSTR_12, *s_HUSTR_13, *s_HUSTR_14, *s_HUSTR_15, *s_HUSTR_16, *s_HUSTR_17;
extern const char *s_HUSTR_18, *s_HUSTR_19, *s_HUSTR_20, *s_HUSTR_21, *s_HUSTR_22, *s_HUSTR_23;
extern const char *s_HUSTR_24, *s_HUSTR_25, *s_HUSTR_26, *s_HUSTR_27, *s_HUSTR_28, *s_HUSTR_29;
extern const char *s_HUSTR_30, *s_HUSTR_31, *s_HUSTR_32, *s_PHUSTR_1, *s_PHUSTR_2, *s_PHUSTR_3;
extern const char *s_PHUSTR_4, *s_PHUSTR_5, *s_PHUSTR_6, *s_PHUSTR_7, *s_PHUSTR_8, *s_PHUSTR_9;
extern const char *s_PHUSTR_10, *s_PHUSTR_11, *s_PHUSTR_12, *s_PHUSTR_13, *s_PHUSTR_14;
extern const char *s_PHUSTR_15, *s_PHUSTR_16, *s_PHUSTR_17, *s_PHUSTR_18, *s_PHUSTR_19;
extern const char *s_PHUSTR_20, *s_PHUSTR_21, *s_PHUSTR_22, *s_PHUSTR_23, *s_PHUSTR_24;
extern const char *s_PHUSTR_25, *s_PHUSTR_26, *s_PHUSTR_27, *s_PHUSTR_28, *s_PHUSTR_29;
extern const char *s_PHUSTR_30, *s_PHUSTR_31, *s_PHUSTR_32, *s_THUSTR_1, *s_THUSTR_2;
extern const char *s_THUSTR_3, *s_THUSTR_4, *s_THUSTR_5, *s_THUSTR_6, *s_THUSTR_7, *s_THUSTR_8;
extern const char *s_THUSTR_9, *s_THUSTR_10, *s_THUSTR_11, *s_THUSTR_12, *s_THUSTR_13;
extern const char *s_THUSTR_14, *s_THUSTR_15, *s_THUSTR_16, *s_THUSTR_17, *s_THUSTR_18;
extern const char *s_THUSTR_19, *s_THUSTR_20, *s_THUSTR_21, *s_THUSTR_22, *s_THUSTR_23;
extern const char *s_THUSTR_24, *s_THUSTR_25, *s_THUSTR_26, *s_THUSTR_27, *s_THUSTR_28;
extern const char *s_THUSTR_29, *s_THUSTR_30, *s_THUSTR_31, *s_THUSTR_32;
// Automap messages:
extern const char *s_AMSTR_FOLLOWON, *s_AMSTR_FOLLOWOFF, *s_AMSTR_GRIDON, *s_AMSTR_GRIDOFF;
extern const char *s_AMSTR_MARKEDSPOT, *s_AMSTR_MARKSCLEARED;
// Status bar cheat messages:
extern const char *s_STSTR_MUS, *s_STSTR_NOMUS, *s_STSTR_DQDON, *s_STSTR_DQDOFF;
extern const char *s_STSTR_KFAADDED, *s_STSTR_FAADDED, *s_STSTR_NCON, *s_STSTR_NCOFF;
extern const char *s_STSTR_BEHOLD, *s_STSTR_BEHOLDX, *s_STSTR_CHOPPERS, *s_STSTR_CLEV;
extern const char *s_STSTR_COMPON, *s_STSTR_COMPOFF;
// Finale story screens, cast names and background flats:
extern const char *s_E1TEXT, *s_E2TEXT, *s_E3TEXT, *s_E4TEXT, *s_C1TEXT, *s_C2TEXT, *s_C3TEXT;
extern const char *s_C4TEXT, *s_C5TEXT, *s_C6TEXT, *s_P1TEXT, *s_P2TEXT, *s_P3TEXT, *s_P4TEXT;
extern const char *s_P5TEXT, *s_P6TEXT, *s_T1TEXT, *s_T2TEXT, *s_T3TEXT, *s_T4TEXT, *s_T5TEXT;
extern const char *s_T6TEXT, *s_CC_ZOMBIE, *s_CC_SHOTGUN, *s_CC_HEAVY, *s_CC_IMP, *s_CC_DEMON;
extern const char *s_CC_LOST, *s_CC_CACO, *s_CC_HELL, *s_CC_BARON, *s_CC_ARACH, *s_CC_PAIN;
extern const char *s_CC_REVEN, *s_CC_MANCU, *s_CC_ARCH, *s_CC_SPIDER, *s_CC_CYBER, *s_CC_HERO;
extern const char *s_BGFLATE1, *s_BGFLATE2, *s_BGFLATE3, *s_BGFLATE4, *s_BGFLAT06, *s_BGFLAT11;
extern const char *s_BGFLAT20, *s_BGFLAT30, *s_BGFLAT15, *s_BGFLAT31, *s_BGCASTCALL;

// The game's string pointers by mnemonic, in the order a Text block
// searches them for an old text.
struct deh_strs {
  const char **ppstr;  // the pointer the game reads the text through
  const char  *lookup; // its mnemonic
};

#define DEH_NUMSTRS 309
extern deh_strs deh_strlookup[DEH_NUMSTRS];

#endif
