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

#endif
