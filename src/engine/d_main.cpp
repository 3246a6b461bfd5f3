// Start-up sequence and the main loop; the program name and patch files.
// The entry (d_entry), the program's directory (d_exedir), the list of data
// files (d_files), the files named on the command line (d_cmdfiles), the
// event ring (d_event), frame display (d_display), title sequence (d_title)
// and title pages (d_page) are units of their own.
//
// D_VornMain reads the command line in a fixed order, identifies the data,
// loads the configuration, opens the data files, applies patches, starts
// every subsystem with one progress line each, picks the first activity and
// then runs the main loop forever. Exit handlers run in the reverse order of
// registration: the network farewell first, I_Quit (message, demo end,
// configuration) last.
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <limits.h>
#include <unistd.h>

#include <vector>

#include <SDL.h>

#include <d_main.h>
#include <p_beta.h>
#include <d_program.h>
#include <am_map.h>
#include <d_deh.h>
#include <d_iwad.h>
#include <d_net.h>
#include <d_player.h>
#include <vornstat.h>
#include <f_finale.h>
#include <f_wipe.h>
#include <g_game.h>
#include <hu_stuff.h>
#include <i_sound.h>
#include <i_system.h>
#include <i_video.h>
#include <info.h>
#include <m_argv.h>
#include <m_menu.h>
#include <m_misc.h>
#include <p_setup.h>
#include <r_draw.h>
#include <r_main.h>
#include <s_sound.h>
#include <sounds.h>
#include <st_stuff.h>
#include <v_video.h>
#include <w_wad.h>
#include <wi_stuff.h>
#include <z_zone.h>
#include <d_display.h>
#include <d_event.h>
#include <d_title.h>

char *wad_files[MAXLOADFILES];
char *deh_files[MAXLOADFILES];

const char *startup1 = "", *startup2 = "", *startup3 = "", *startup4 = "", *startup5 = "";

char title[128];


// ---------------------------------------------------------------------------
// Main loop

[[noreturn]] static void D_VornLoop(void)
{
  for (;;) {
    I_StartFrame();

    if (singletics) {
      I_StartTic();
      D_ProcessEvents();
      G_BuildTiccmd(&netcmds[consoleplayer][maketic % BACKUPTICS]);
      if (advancedemo)
        D_DoAdvanceDemo();
      M_Ticker();
      G_Ticker();
      gametic++;
      maketic++;
    } else
      TryRunTics();

    S_UpdateSounds(players[displayplayer].mo);
    D_Display();
    I_UpdateSound();
    I_SubmitSound();
  }
}

// ---------------------------------------------------------------------------
// Program name, data files and patches

const char *D_VornExeName(void)
{
  static char *name;
  if (!name) {
    const char *argv0 = myargc > 0 && myargv[0] ? myargv[0] : "";
    const char *p = argv0 + strlen(argv0);
    while (p > argv0 && p[-1] != '/' && p[-1] != '\\' && p[-1] != ':')
      p--;
    size_t n = strcspn(p, ".");
    name = (char *)malloc(n + 1);   // outside the zone heap, as the directory
    if (!name)
      I_Error("D_VornExeName: out of memory");
    memcpy(name, p, n);
    name[n] = 0;
  }
  return name;
}

const char *D_dehout(void)
{
  static const char *s;
  if (!s) {
    int p = M_CheckParm("-dehout");
    if (!p)
      p = M_CheckParm("-bexout");
    s = p && p < myargc - 1 ? myargv[p + 1] : "";
  }
  return s;
}

char *D_WithExtension(const char *name, const char *ext)
{
  char *s = (char *)Z_Malloc(strlen(name) + strlen(ext) + 1, PU_STATIC, 0);
  strcpy(s, name);
  AddDefaultExtension(s, ext);
  return s;
}

void D_ProcessDehCommandLine(void)
{
  int p = M_CheckParm("-deh");
  if (!p)
    p = M_CheckParm("-bex");
  if (!p)
    return;
  boolean deh = true;
  while (++p < myargc) {
    if (*myargv[p] == '-')
      deh = !strcasecmp(myargv[p], "-deh") || !strcasecmp(myargv[p], "-bex");
    else if (deh) {
      char *file = D_WithExtension(myargv[p], ".bex");
      if (access(file, F_OK)) {
        Z_Free(file);
        file = D_WithExtension(myargv[p], ".deh");
        if (access(file, F_OK))
          I_Error("Cannot find .deh or .bex file named %s", myargv[p]);
      }
      ProcessDehFile(file, D_dehout(), 0);
      Z_Free(file);
    }
  }
}

// Skips the leading white space of a configured file name.
static const char *SkipBlanks(const char *s)
{
  while (*s == ' ' || *s == '\t')
    s++;
  return s;
}

void D_ProcessWadPreincludes(void)
{
  if (M_CheckParm("-noload"))
    return;
  for (int i = 0; i < MAXLOADFILES; i++) {
    if (!wad_files[i])
      continue;
    const char *s = SkipBlanks(wad_files[i]);
    if (!*s)
      continue;
    char *file = D_WithExtension(s, ".wad");
    if (access(file, R_OK))
      printf("\nWarning: could not open %s\n", file);
    else
      D_AddFile(file, 1);
    Z_Free(file);
  }
}

void D_ProcessDehPreincludes(void)
{
  if (M_CheckParm("-noload"))
    return;
  for (int i = 0; i < MAXLOADFILES; i++) {
    if (!deh_files[i])
      continue;
    const char *s = SkipBlanks(deh_files[i]);
    if (!*s)
      continue;
    char *file = D_WithExtension(s, ".bex");
    if (access(file, R_OK)) {
      Z_Free(file);
      file = D_WithExtension(s, ".deh");
      if (access(file, R_OK)) {
        printf("\nWarning: could not open %s .deh or .bex\n", s);
        Z_Free(file);
        continue;
      }
    }
    ProcessDehFile(file, D_dehout(), 0);
    Z_Free(file);
  }
}

// Applies every global "dehacked" lump of the hash chain starting at i,
// from the far end of the chain back to i. The chain is walked once into a
// list instead of recursing, so a long chain cannot exhaust the stack; a
// link that leaves the directory or loops ends the walk.
void D_ProcessDehInWad(int i)
{
  std::vector<int> chain;
  while (i >= 0 && i < numlumps && (int)chain.size() < numlumps) {
    chain.push_back(i);
    i = lumpinfo[i].next;
  }
  for (size_t k = chain.size(); k-- > 0;) {
    const lumpinfo_t *l = &lumpinfo[chain[k]];
    if (!strncasecmp(l->name, "dehacked", 8) && l->li_namespace == ns_global)
      ProcessDehFile(nullptr, D_dehout(), chain[k]);
  }
}

// ---------------------------------------------------------------------------
// Start-up

// Banner formats by edition, each naming the edition and its version.
static const char *BannerFormat(void)
{
  switch (gamemode) {
  case retail:     return "The Ultimate VORN Startup v%i.%02i";
  case shareware:  return "VORN Shareware Startup v%i.%02i";
  case registered: return "VORN Registered Startup v%i.%02i";
  case commercial:
    switch (gamemission) {
    case pack_zul:  return "Final VORN - Zul Startup v%i.%02i";
    case pack_quss: return "Final VORN - Quessara Startup v%i.%02i";
    default:        return "VORN 2 Startup v%i.%02i";
    }
  default:         return "Public VORN - v%i.%i";
  }
}

// Formats the banner centred in 80 columns into title.
static void SetTitle(void)
{
  char line[96];
  snprintf(line, sizeof line, BannerFormat(), 2, 3);
  int pad = (80 - (int)strlen(line)) / 2;
  if (pad < 0)
    pad = 0;
  snprintf(title, sizeof title, "%*s%s", pad, "", line);
}

// The argument of option name when it has one, else null.
static const char *OptionArg(const char *name)
{
  int p = M_CheckParm(name);
  return p && p < myargc - 1 ? myargv[p + 1] : nullptr;
}

void D_VornMain(void)
{
  int p;

  setbuf(stdout, nullptr);

  FindResponseFile();

  savegamename = (char *)Z_Malloc(16, PU_STATIC, 0);
  snprintf(savegamename, 16, "%.8s_sav", D_VornExeName());

  IdentifyVersion();

  modifiedgame = false;

  D_ProcessDehCommandLine();

  P_ReadBetaOption();

  nomonsters = clnomonsters = M_CheckParm("-nomonsters") != 0;
  respawnparm = clrespawnparm = M_CheckParm("-respawn") != 0;
  fastparm = clfastparm = M_CheckParm("-fast") != 0;

  devparm = M_CheckParm("-devparm") != 0;

  if (M_CheckParm("-altdeath"))
    deathmatch = 2;
  else if (M_CheckParm("-deathmatch"))
    deathmatch = 1;

  SetTitle();
  printf("%s\nBuilt on %s\n", title, vornprogram.build_date);
  if (devparm)
    printf("%s", s_D_DEVSTR);

  if (M_CheckParm("-cdrom"))
    M_CdromDefaults();

  if ((p = M_CheckParm("-turbo"))) {
    int scale = 200;
    if (p < myargc - 1)
      scale = atoi(myargv[p + 1]);
    if (scale < 10)
      scale = 10;
    if (scale > 400)
      scale = 400;
    printf("turbo scale: %i%%\n", scale);
    forwardmove[0] = forwardmove[0] * scale / 100;
    forwardmove[1] = forwardmove[1] * scale / 100;
    sidemove[0] = sidemove[0] * scale / 100;
    sidemove[1] = sidemove[1] * scale / 100;
  }

  P_AddBetaGraphics();

  D_AddPwadFiles();

  p = M_CheckParm("-playdemo");
  if (!p || p >= myargc - 1) {
    p = M_CheckParm("-fastdemo");
    if (p && p < myargc - 1)
      fastdemo = true;
    else
      p = M_CheckParm("-timedemo");
  }
  if (p && p < myargc - 1) {
    char *file = D_WithExtension(myargv[p + 1], ".lmp");
    D_AddFile(file, 2);
    printf("Playing demo %s\n", file);
    Z_Free(file);
  }

  startskill = sk_none;
  startepisode = 1;
  startmap = 1;
  autostart = false;

  if (const char *s = OptionArg("-skill")) {
    startskill = G_SkillOf(s[0] - '1');
    autostart = true;
  }

  if (const char *s = OptionArg("-episode")) {
    startepisode = s[0] - '0';
    startmap = 1;
    autostart = true;
  }

  if (deathmatch) {
    if (const char *s = OptionArg("-timer")) {
      int time = atoi(s);
      printf("Levels will end after %d minute%s.\n", time, time < 2 ? "" : "s");
    }
    if (OptionArg("-avg"))
      printf("Austin Virtual Gaming: Levels will end after 20 minutes\n");
  }

  p = M_CheckParm("-warp");
  if (!p)
    p = M_CheckParm("-wart");
  if (p) {
    if (gamemode == commercial) {
      if (p < myargc - 1) {
        startmap = atoi(myargv[p + 1]);
        autostart = true;
      }
    } else if (p < myargc - 2) {
      startepisode = atoi(myargv[p + 1]);
      startmap = atoi(myargv[p + 2]);
      autostart = true;
    }
  }

  nomusicparm = M_CheckParm("-nosound") || M_CheckParm("-nomusic");
  nosfxparm = M_CheckParm("-nosound") || M_CheckParm("-nosfx");
  nodrawers = M_CheckParm("-nodraw") != 0;
  noblit = M_CheckParm("-noblit") != 0;

  if (const char *s = OptionArg("-dumplumps"))
    WritePredefinedLumpWad(s);

  puts("M_LoadDefaults: Load system defaults.");
  M_LoadDefaults();
  bodyquesize = default_bodyquesize;
  snd_card = default_snd_card;
  mus_card = default_mus_card;

  G_ReloadDefaults();

  puts("V_Init: allocate screens.");
  V_Init();

  D_ProcessWadPreincludes();

  puts("W_Init: Init WADfiles.");
  D_OpenWadFiles();
  putchar('\n');

  if (numlumps > 0)
    D_ProcessDehInWad(lumpinfo[W_LumpNameHash("dehacked") % (unsigned)numlumps].index);

  D_ProcessDehPreincludes();

  V_InitColorTranslation();

  const char *startups[] = { startup1, startup2, startup3, startup4, startup5 };
  for (const char *s : startups)
    if (s && *s)
      puts(s);

  puts("M_Init: Init miscellaneous info.");
  M_Init();

  printf("R_Init: Init VORN refresh daemon - ");
  R_Init();
  deh_CheckSpriteFrames();

  puts("\nP_Init: Init Playloop state.");
  P_Init();

  puts("I_Init: Setting up machine state.");
  I_Init();

  puts("D_CheckNetGame: Checking network game status.");
  D_CheckNetGame();

  puts("S_Init: Setting up sound.");
  S_Init(snd_SfxVolume, snd_MusicVolume);

  puts("HU_Init: Setting up heads up display.");
  HU_Init();

  puts("ST_Init: Init status bar.");
  ST_Init();

  idmusnum = -1;

  if (const char *s = OptionArg("-statcopy")) {
    // the number names another program's memory; nothing here writes there
    statcopy = atoi(s);
    puts("External statistics registered.");
  }

  int slot = 0;
  boolean loadgame = false;
  p = M_CheckParm("-recordfrom");
  if (p && p < myargc - 2) {
    G_RecordDemo(myargv[p + 2]);
    slot = atoi(myargv[p + 1]);
    loadgame = true;
  } else {
    if (const char *s = OptionArg("-loadgame")) {
      slot = atoi(s);
      loadgame = true;
    }
    if (const char *s = OptionArg("-record")) {
      autostart = true;
      G_RecordDemo(s);
    }
  }

  if (const char *s = OptionArg("-fastdemo")) {
    fastdemo = true;
    timingdemo = true;
    G_DeferedPlayDemo(s);
    singledemo = true;
  } else if (const char *s = OptionArg("-timedemo")) {
    singletics = true;
    timingdemo = true;
    G_DeferedPlayDemo(s);
    singledemo = true;
  } else if (const char *s = OptionArg("-playdemo")) {
    G_DeferedPlayDemo(s);
    singledemo = true;
  }

  if (loadgame) {
    char name[PATH_MAX];
    G_SaveGameName(name, sizeof name, slot);
    G_LoadGame(name, slot, true);
  } else if (!singledemo) {
    if (autostart || netgame) {
      G_InitNew(startskill, startepisode, startmap);
      if (demorecording)
        G_BeginRecording();
    } else
      D_StartTitle();
  }

  if (M_CheckParm("-debugfile")) {
    char filename[20];
    snprintf(filename, sizeof filename, "debug%i.txt", consoleplayer);
    printf("debug output to: %s\n", filename);
    debugfile = fopen(filename, "w");
  }

  I_InitGraphics();
  I_AtExit(D_QuitNetGame);

  D_VornLoop();
}
