// The game's state, thing-type and sprite-name tables.
//
// Each table is checked against its size name (info.h): a table that ends
// early or runs over stops the build, since every unit that walks it trusts
// the name.
#include <stddef.h>

#include <info.h>
#include <m_fixed.h>
#include <p_action.h>
#include <sounds.h>

// Holds the data that ties things to their animation: a thing type names the states it enters when
// it spawns, sees, hurts, attacks or dies, a state names a sprite, a frame, an action and the
// state after it, and a sprite number picks a four-letter name here. The links are plain indexes,
// so an entry's position is its identity and must follow the order of the SPR_, S_ and MT_
// numbers. Optional entries sit inside VORN_ROWS_ macros with their trailing commas, which keeps
// each list well formed whether or not a macro passes its argument on. The closing NULL lets a
// walker stop without a count.
const char *sprnames[] = {
  "TROO", "SHTG", "PUNG", "PISG", "PISF", "SHTF", "SHT2", "CHGG", "CHGF", "MISG", "MISF", "SAWG",
  "PLSG", "PLSF", "BFGG", "BFGF", "BLUD", "PUFF", "BAL1", "BAL2", "PLSS", "PLSE", "MISL", "BFS1",
  "BFE1", "BFE2", "TFOG", "IFOG", "PLAY", "POSS", "SPOS", "VILE", "FIRE", "FATB", "FBXP", "SKEL",
  "MANF", "FATT", "CPOS", "SARG", "HEAD", "BAL7", "BOSS", "BOS2", "SKUL", "SPID", "BSPI", "APLS",
  "APBX", "CYBR", "PAIN", "SSWV", "PLIM", "BBRN", "BOSF", "ARM1", "ARM2", "BAR1", "BEXP", "FCAN",
  "BON1", "BON2", "BKEY", "RKEY", "YKEY", "BSKU", "RSKU", "YSKU", "STIM", "MEDI", "SOUL", "PINV",
  "PSTR", "PINS", "MEGA", "SUIT", "PMAP", "PVIS", "CLIP", "AMMO", "ROCK", "BROK", "CELL", "CELP",
  "SHEL", "SBOX", "BPAK", "BFUG", "MGUN", "CSAW", "LAUN", "PLAS", "SHOT", "SGN2", "COLU", "SMT2",
  "GOR1", "POL2", "POL5", "POL4", "POL3", "POL1", "POL6", "GOR2", "GOR3", "GOR4", "GOR5", "SMIT",
  "COL1", "COL2", "COL3", "COL4", "CAND", "CBRA", "COL6", "TRE1", "TRE2", "ELEC", "CEYE", "FSKU",
  "COL5", "TBLU", "TGRN", "TRED", "SMBT", "SMGT", "SMRT", "HDB1", "HDB2", "HDB3", "HDB4", "HDB5",
  "HDB6", "POB1", "POB2", "BRS1", "TLMP", "TLP2", "ZUL1",
  VORN_ROWS_DOG("DOGS",)
  VORN_ROWS_BETA("PLS1", "PLS2", "BON3", "BON4",)
  NULL
};

// The extra one is the NULL at the end. Only the number of entries is compared, so two names in
// swapped places would still build and each sprite would get the other's name. A forgotten comma
// is caught: the compiler joins neighbouring string literals, "TROO" "SHTG" becomes the single
// entry "TROOSHTG", and the count falls one short. The optional names count only when their macro
// emits them, so NUMSPRITES has to grow and shrink with the same groups.
static_assert(sizeof sprnames / sizeof *sprnames == NUMSPRITES + 1, "one name per sprite and the end mark");

// Short form for the frame column, valid only until the #undef after the table. The flag shares
// one number with the frame, as in FB|5 for frame 5 with the flag set, so it must stay clear of
// the bits that frame numbers use; the highest frame below is 28, in S_VILE_HEAL3. FB|0 is not the
// same as a bare 0: it is frame 0 with the flag.
#define FB FF_FULLBRIGHT

// A row's position is its state number, and nextstate chains rows into sequences. Firing the fist
// runs S_PUNCH1 to S_PUNCH5 for 4+4+5+4+5 = 22 tics, calls A_Punch on the second row and A_ReFire
// on the fifth, then returns to S_PUNCH. Loops are rows that lead back, as S_TBALL1 and S_TBALL2
// do. Tics of -1 hold a state for good, as in final corpse frames, and 0 passes straight on after
// the action. The number in each trailing comment counts all optional groups; leaving one out
// moves the later rows up.
state_t states[] = {
  // sprite  frame  tics  action            nextstate        misc
  {SPR_TROO,     0,   -1, nullptr,          S_NULL,          0, 0},  // 0 S_NULL
  {SPR_SHTG,     4,    0, A_Light0,         S_NULL,          0, 0},  // 1 S_LIGHTDONE
  {SPR_PUNG,     0,    1, A_WeaponReady,    S_PUNCH,         0, 0},  // 2 S_PUNCH
  {SPR_PUNG,     0,    1, A_Lower,          S_PUNCHDOWN,     0, 0},  // 3 S_PUNCHDOWN
  {SPR_PUNG,     0,    1, A_Raise,          S_PUNCHUP,       0, 0},  // 4 S_PUNCHUP
  {SPR_PUNG,     1,    4, nullptr,          S_PUNCH2,        0, 0},  // 5 S_PUNCH1
  {SPR_PUNG,     2,    4, A_Punch,          S_PUNCH3,        0, 0},  // 6 S_PUNCH2
  {SPR_PUNG,     3,    5, nullptr,          S_PUNCH4,        0, 0},  // 7 S_PUNCH3
  {SPR_PUNG,     2,    4, nullptr,          S_PUNCH5,        0, 0},  // 8 S_PUNCH4
  {SPR_PUNG,     1,    5, A_ReFire,         S_PUNCH,         0, 0},  // 9 S_PUNCH5
  {SPR_PISG,     0,    1, A_WeaponReady,    S_PISTOL,        0, 0},  // 10 S_PISTOL
  {SPR_PISG,     0,    1, A_Lower,          S_PISTOLDOWN,    0, 0},  // 11 S_PISTOLDOWN
  {SPR_PISG,     0,    1, A_Raise,          S_PISTOLUP,      0, 0},  // 12 S_PISTOLUP
  {SPR_PISG,     0,    4, nullptr,          S_PISTOL2,       0, 0},  // 13 S_PISTOL1
  {SPR_PISG,     1,    6, A_FirePistol,     S_PISTOL3,       0, 0},  // 14 S_PISTOL2
  {SPR_PISG,     2,    4, nullptr,          S_PISTOL4,       0, 0},  // 15 S_PISTOL3
  {SPR_PISG,     1,    5, A_ReFire,         S_PISTOL,        0, 0},  // 16 S_PISTOL4
  {SPR_PISF,  FB|0,    7, A_Light1,         S_LIGHTDONE,     0, 0},  // 17 S_PISTOLFLASH
  {SPR_SHTG,     0,    1, A_WeaponReady,    S_SGUN,          0, 0},  // 18 S_SGUN
  {SPR_SHTG,     0,    1, A_Lower,          S_SGUNDOWN,      0, 0},  // 19 S_SGUNDOWN
  {SPR_SHTG,     0,    1, A_Raise,          S_SGUNUP,        0, 0},  // 20 S_SGUNUP
  {SPR_SHTG,     0,    3, nullptr,          S_SGUN2,         0, 0},  // 21 S_SGUN1
  {SPR_SHTG,     0,    7, A_FireShotgun,    S_SGUN3,         0, 0},  // 22 S_SGUN2
  {SPR_SHTG,     1,    5, nullptr,          S_SGUN4,         0, 0},  // 23 S_SGUN3
  {SPR_SHTG,     2,    5, nullptr,          S_SGUN5,         0, 0},  // 24 S_SGUN4
  {SPR_SHTG,     3,    4, nullptr,          S_SGUN6,         0, 0},  // 25 S_SGUN5
  {SPR_SHTG,     2,    5, nullptr,          S_SGUN7,         0, 0},  // 26 S_SGUN6
  {SPR_SHTG,     1,    5, nullptr,          S_SGUN8,         0, 0},  // 27 S_SGUN7
  {SPR_SHTG,     0,    3, nullptr,          S_SGUN9,         0, 0},  // 28 S_SGUN8
  {SPR_SHTG,     0,    7, A_ReFire,         S_SGUN,          0, 0},  // 29 S_SGUN9
  {SPR_SHTF,  FB|0,    4, A_Light1,         S_SGUNFLASH2,    0, 0},  // 30 S_SGUNFLASH1
  {SPR_SHTF,  FB|1,    3, A_Light2,         S_LIGHTDONE,     0, 0},  // 31 S_SGUNFLASH2
  {SPR_SHT2,     0,    1, A_WeaponReady,    S_DSGUN,         0, 0},  // 32 S_DSGUN
  {SPR_SHT2,     0,    1, A_Lower,          S_DSGUNDOWN,     0, 0},  // 33 S_DSGUNDOWN
  {SPR_SHT2,     0,    1, A_Raise,          S_DSGUNUP,       0, 0},  // 34 S_DSGUNUP
  {SPR_SHT2,     0,    3, nullptr,          S_DSGUN2,        0, 0},  // 35 S_DSGUN1
  {SPR_SHT2,     0,    7, A_FireShotgun2,   S_DSGUN3,        0, 0},  // 36 S_DSGUN2
  {SPR_SHT2,     1,    7, nullptr,          S_DSGUN4,        0, 0},  // 37 S_DSGUN3
  {SPR_SHT2,     2,    7, A_CheckReload,    S_DSGUN5,        0, 0},  // 38 S_DSGUN4
  {SPR_SHT2,     3,    7, A_OpenShotgun2,   S_DSGUN6,        0, 0},  // 39 S_DSGUN5
  {SPR_SHT2,     4,    7, nullptr,          S_DSGUN7,        0, 0},  // 40 S_DSGUN6
  {SPR_SHT2,     5,    7, A_LoadShotgun2,   S_DSGUN8,        0, 0},  // 41 S_DSGUN7
  {SPR_SHT2,     6,    6, nullptr,          S_DSGUN9,        0, 0},  // 42 S_DSGUN8
  {SPR_SHT2,     7,    6, A_CloseShotgun2,  S_DSGUN10,       0, 0},  // 43 S_DSGUN9
  {SPR_SHT2,     0,    5, A_ReFire,         S_DSGUN,         0, 0},  // 44 S_DSGUN10
  {SPR_SHT2,     1,    7, nullptr,          S_DSNR2,         0, 0},  // 45 S_DSNR1
  {SPR_SHT2,     0,    3, nullptr,          S_DSGUNDOWN,     0, 0},  // 46 S_DSNR2
  {SPR_SHT2,  FB|8,    5, A_Light1,         S_DSGUNFLASH2,   0, 0},  // 47 S_DSGUNFLASH1
  {SPR_SHT2,  FB|9,    4, A_Light2,         S_LIGHTDONE,     0, 0},  // 48 S_DSGUNFLASH2
  {SPR_CHGG,     0,    1, A_WeaponReady,    S_CHAIN,         0, 0},  // 49 S_CHAIN
  {SPR_CHGG,     0,    1, A_Lower,          S_CHAINDOWN,     0, 0},  // 50 S_CHAINDOWN
  {SPR_CHGG,     0,    1, A_Raise,          S_CHAINUP,       0, 0},  // 51 S_CHAINUP
  {SPR_CHGG,     0,    4, A_FireCGun,       S_CHAIN2,        0, 0},  // 52 S_CHAIN1
  {SPR_CHGG,     1,    4, A_FireCGun,       S_CHAIN3,        0, 0},  // 53 S_CHAIN2
  {SPR_CHGG,     1,    0, A_ReFire,         S_CHAIN,         0, 0},  // 54 S_CHAIN3
  {SPR_CHGF,  FB|0,    5, A_Light1,         S_LIGHTDONE,     0, 0},  // 55 S_CHAINFLASH1
  {SPR_CHGF,  FB|1,    5, A_Light2,         S_LIGHTDONE,     0, 0},  // 56 S_CHAINFLASH2
  {SPR_MISG,     0,    1, A_WeaponReady,    S_MISSILE,       0, 0},  // 57 S_MISSILE
  {SPR_MISG,     0,    1, A_Lower,          S_MISSILEDOWN,   0, 0},  // 58 S_MISSILEDOWN
  {SPR_MISG,     0,    1, A_Raise,          S_MISSILEUP,     0, 0},  // 59 S_MISSILEUP
  {SPR_MISG,     1,    8, A_GunFlash,       S_MISSILE2,      0, 0},  // 60 S_MISSILE1
  {SPR_MISG,     1,   12, A_FireMissile,    S_MISSILE3,      0, 0},  // 61 S_MISSILE2
  {SPR_MISG,     1,    0, A_ReFire,         S_MISSILE,       0, 0},  // 62 S_MISSILE3
  {SPR_MISF,  FB|0,    3, A_Light1,         S_MISSILEFLASH2, 0, 0},  // 63 S_MISSILEFLASH1
  {SPR_MISF,  FB|1,    4, nullptr,          S_MISSILEFLASH3, 0, 0},  // 64 S_MISSILEFLASH2
  {SPR_MISF,  FB|2,    4, A_Light2,         S_MISSILEFLASH4, 0, 0},  // 65 S_MISSILEFLASH3
  {SPR_MISF,  FB|3,    4, A_Light2,         S_LIGHTDONE,     0, 0},  // 66 S_MISSILEFLASH4
  {SPR_SAWG,     2,    4, A_WeaponReady,    S_SAWB,          0, 0},  // 67 S_SAW
  {SPR_SAWG,     3,    4, A_WeaponReady,    S_SAW,           0, 0},  // 68 S_SAWB
  {SPR_SAWG,     2,    1, A_Lower,          S_SAWDOWN,       0, 0},  // 69 S_SAWDOWN
  {SPR_SAWG,     2,    1, A_Raise,          S_SAWUP,         0, 0},  // 70 S_SAWUP
  {SPR_SAWG,     0,    4, A_Saw,            S_SAW2,          0, 0},  // 71 S_SAW1
  {SPR_SAWG,     1,    4, A_Saw,            S_SAW3,          0, 0},  // 72 S_SAW2
  {SPR_SAWG,     1,    0, A_ReFire,         S_SAW,           0, 0},  // 73 S_SAW3
  {SPR_PLSG,     0,    1, A_WeaponReady,    S_PLASMA,        0, 0},  // 74 S_PLASMA
  {SPR_PLSG,     0,    1, A_Lower,          S_PLASMADOWN,    0, 0},  // 75 S_PLASMADOWN
  {SPR_PLSG,     0,    1, A_Raise,          S_PLASMAUP,      0, 0},  // 76 S_PLASMAUP
  {SPR_PLSG,     0,    3, A_FirePlasma,     S_PLASMA2,       0, 0},  // 77 S_PLASMA1
  {SPR_PLSG,     1,   20, A_ReFire,         S_PLASMA,        0, 0},  // 78 S_PLASMA2
  {SPR_PLSF,  FB|0,    4, A_Light1,         S_LIGHTDONE,     0, 0},  // 79 S_PLASMAFLASH1
  {SPR_PLSF,  FB|1,    4, A_Light1,         S_LIGHTDONE,     0, 0},  // 80 S_PLASMAFLASH2
  {SPR_BFGG,     0,    1, A_WeaponReady,    S_BFG,           0, 0},  // 81 S_BFG
  {SPR_BFGG,     0,    1, A_Lower,          S_BFGDOWN,       0, 0},  // 82 S_BFGDOWN
  {SPR_BFGG,     0,    1, A_Raise,          S_BFGUP,         0, 0},  // 83 S_BFGUP
  {SPR_BFGG,     0,   20, A_BFGsound,       S_BFG2,          0, 0},  // 84 S_BFG1
  {SPR_BFGG,     1,   10, A_GunFlash,       S_BFG3,          0, 0},  // 85 S_BFG2
  {SPR_BFGG,     1,   10, A_FireBFG,        S_BFG4,          0, 0},  // 86 S_BFG3
  {SPR_BFGG,     1,   20, A_ReFire,         S_BFG,           0, 0},  // 87 S_BFG4
  {SPR_BFGF,  FB|0,   11, A_Light1,         S_BFGFLASH2,     0, 0},  // 88 S_BFGFLASH1
  {SPR_BFGF,  FB|1,    6, A_Light2,         S_LIGHTDONE,     0, 0},  // 89 S_BFGFLASH2
  {SPR_BLUD,     2,    8, nullptr,          S_BLOOD2,        0, 0},  // 90 S_BLOOD1
  {SPR_BLUD,     1,    8, nullptr,          S_BLOOD3,        0, 0},  // 91 S_BLOOD2
  {SPR_BLUD,     0,    8, nullptr,          S_NULL,          0, 0},  // 92 S_BLOOD3
  {SPR_PUFF,  FB|0,    4, nullptr,          S_PUFF2,         0, 0},  // 93 S_PUFF1
  {SPR_PUFF,     1,    4, nullptr,          S_PUFF3,         0, 0},  // 94 S_PUFF2
  {SPR_PUFF,     2,    4, nullptr,          S_PUFF4,         0, 0},  // 95 S_PUFF3
  {SPR_PUFF,     3,    4, nullptr,          S_NULL,          0, 0},  // 96 S_PUFF4
  {SPR_BAL1,  FB|0,    4, nullptr,          S_TBALL2,        0, 0},  // 97 S_TBALL1
  {SPR_BAL1,  FB|1,    4, nullptr,          S_TBALL1,        0, 0},  // 98 S_TBALL2
  {SPR_BAL1,  FB|2,    6, nullptr,          S_TBALLX2,       0, 0},  // 99 S_TBALLX1
  {SPR_BAL1,  FB|3,    6, nullptr,          S_TBALLX3,       0, 0},  // 100 S_TBALLX2
  {SPR_BAL1,  FB|4,    6, nullptr,          S_NULL,          0, 0},  // 101 S_TBALLX3
  {SPR_BAL2,  FB|0,    4, nullptr,          S_RBALL2,        0, 0},  // 102 S_RBALL1
  {SPR_BAL2,  FB|1,    4, nullptr,          S_RBALL1,        0, 0},  // 103 S_RBALL2
  {SPR_BAL2,  FB|2,    6, nullptr,          S_RBALLX2,       0, 0},  // 104 S_RBALLX1
  {SPR_BAL2,  FB|3,    6, nullptr,          S_RBALLX3,       0, 0},  // 105 S_RBALLX2
  {SPR_BAL2,  FB|4,    6, nullptr,          S_NULL,          0, 0},  // 106 S_RBALLX3
  {SPR_PLSS,  FB|0,    6, nullptr,          S_PLASBALL2,     0, 0},  // 107 S_PLASBALL
  {SPR_PLSS,  FB|1,    6, nullptr,          S_PLASBALL,      0, 0},  // 108 S_PLASBALL2
  {SPR_PLSE,  FB|0,    4, nullptr,          S_PLASEXP2,      0, 0},  // 109 S_PLASEXP
  {SPR_PLSE,  FB|1,    4, nullptr,          S_PLASEXP3,      0, 0},  // 110 S_PLASEXP2
  {SPR_PLSE,  FB|2,    4, nullptr,          S_PLASEXP4,      0, 0},  // 111 S_PLASEXP3
  {SPR_PLSE,  FB|3,    4, nullptr,          S_PLASEXP5,      0, 0},  // 112 S_PLASEXP4
  {SPR_PLSE,  FB|4,    4, nullptr,          S_NULL,          0, 0},  // 113 S_PLASEXP5
  {SPR_MISL,  FB|0,    1, nullptr,          S_ROCKET,        0, 0},  // 114 S_ROCKET
  {SPR_BFS1,  FB|0,    4, nullptr,          S_BFGSHOT2,      0, 0},  // 115 S_BFGSHOT
  {SPR_BFS1,  FB|1,    4, nullptr,          S_BFGSHOT,       0, 0},  // 116 S_BFGSHOT2
  {SPR_BFE1,  FB|0,    8, nullptr,          S_BFGLAND2,      0, 0},  // 117 S_BFGLAND
  {SPR_BFE1,  FB|1,    8, nullptr,          S_BFGLAND3,      0, 0},  // 118 S_BFGLAND2
  {SPR_BFE1,  FB|2,    8, A_BFGSpray,       S_BFGLAND4,      0, 0},  // 119 S_BFGLAND3
  {SPR_BFE1,  FB|3,    8, nullptr,          S_BFGLAND5,      0, 0},  // 120 S_BFGLAND4
  {SPR_BFE1,  FB|4,    8, nullptr,          S_BFGLAND6,      0, 0},  // 121 S_BFGLAND5
  {SPR_BFE1,  FB|5,    8, nullptr,          S_NULL,          0, 0},  // 122 S_BFGLAND6
  {SPR_BFE2,  FB|0,    8, nullptr,          S_BFGEXP2,       0, 0},  // 123 S_BFGEXP
  {SPR_BFE2,  FB|1,    8, nullptr,          S_BFGEXP3,       0, 0},  // 124 S_BFGEXP2
  {SPR_BFE2,  FB|2,    8, nullptr,          S_BFGEXP4,       0, 0},  // 125 S_BFGEXP3
  {SPR_BFE2,  FB|3,    8, nullptr,          S_NULL,          0, 0},  // 126 S_BFGEXP4
  {SPR_MISL,  FB|1,    8, A_Explode,        S_EXPLODE2,      0, 0},  // 127 S_EXPLODE1
  {SPR_MISL,  FB|2,    6, nullptr,          S_EXPLODE3,      0, 0},  // 128 S_EXPLODE2
  {SPR_MISL,  FB|3,    4, nullptr,          S_NULL,          0, 0},  // 129 S_EXPLODE3
  {SPR_TFOG,  FB|0,    6, nullptr,          S_TFOG01,        0, 0},  // 130 S_TFOG
  {SPR_TFOG,  FB|1,    6, nullptr,          S_TFOG02,        0, 0},  // 131 S_TFOG01
  {SPR_TFOG,  FB|0,    6, nullptr,          S_TFOG2,         0, 0},  // 132 S_TFOG02
  {SPR_TFOG,  FB|1,    6, nullptr,          S_TFOG3,         0, 0},  // 133 S_TFOG2
  {SPR_TFOG,  FB|2,    6, nullptr,          S_TFOG4,         0, 0},  // 134 S_TFOG3
  {SPR_TFOG,  FB|3,    6, nullptr,          S_TFOG5,         0, 0},  // 135 S_TFOG4
  {SPR_TFOG,  FB|4,    6, nullptr,          S_TFOG6,         0, 0},  // 136 S_TFOG5
  {SPR_TFOG,  FB|5,    6, nullptr,          S_TFOG7,         0, 0},  // 137 S_TFOG6
  {SPR_TFOG,  FB|6,    6, nullptr,          S_TFOG8,         0, 0},  // 138 S_TFOG7
  {SPR_TFOG,  FB|7,    6, nullptr,          S_TFOG9,         0, 0},  // 139 S_TFOG8
  {SPR_TFOG,  FB|8,    6, nullptr,          S_TFOG10,        0, 0},  // 140 S_TFOG9
  {SPR_TFOG,  FB|9,    6, nullptr,          S_NULL,          0, 0},  // 141 S_TFOG10
  {SPR_IFOG,  FB|0,    6, nullptr,          S_IFOG01,        0, 0},  // 142 S_IFOG
  {SPR_IFOG,  FB|1,    6, nullptr,          S_IFOG02,        0, 0},  // 143 S_IFOG01
  {SPR_IFOG,  FB|0,    6, nullptr,          S_IFOG2,         0, 0},  // 144 S_IFOG02
  {SPR_IFOG,  FB|1,    6, nullptr,          S_IFOG3,         0, 0},  // 145 S_IFOG2
  {SPR_IFOG,  FB|2,    6, nullptr,          S_IFOG4,         0, 0},  // 146 S_IFOG3
  {SPR_IFOG,  FB|3,    6, nullptr,          S_IFOG5,         0, 0},  // 147 S_IFOG4
  {SPR_IFOG,  FB|4,    6, nullptr,          S_NULL,          0, 0},  // 148 S_IFOG5
  {SPR_PLAY,     0,   -1, nullptr,          S_NULL,          0, 0},  // 149 S_PLAY
  {SPR_PLAY,     0,    4, nullptr,          S_PLAY_RUN2,     0, 0},  // 150 S_PLAY_RUN1
  {SPR_PLAY,     1,    4, nullptr,          S_PLAY_RUN3,     0, 0},  // 151 S_PLAY_RUN2
  {SPR_PLAY,     2,    4, nullptr,          S_PLAY_RUN4,     0, 0},  // 152 S_PLAY_RUN3
  {SPR_PLAY,     3,    4, nullptr,          S_PLAY_RUN1,     0, 0},  // 153 S_PLAY_RUN4
  {SPR_PLAY,     4,   12, nullptr,          S_PLAY,          0, 0},  // 154 S_PLAY_ATK1
  {SPR_PLAY,  FB|5,    6, nullptr,          S_PLAY_ATK1,     0, 0},  // 155 S_PLAY_ATK2
  {SPR_PLAY,     6,    4, nullptr,          S_PLAY_PAIN2,    0, 0},  // 156 S_PLAY_PAIN
  {SPR_PLAY,     6,    4, A_Pain,           S_PLAY,          0, 0},  // 157 S_PLAY_PAIN2
  {SPR_PLAY,     7,   10, nullptr,          S_PLAY_DIE2,     0, 0},  // 158 S_PLAY_DIE1
  {SPR_PLAY,     8,   10, A_PlayerScream,   S_PLAY_DIE3,     0, 0},  // 159 S_PLAY_DIE2
  {SPR_PLAY,     9,   10, A_Fall,           S_PLAY_DIE4,     0, 0},  // 160 S_PLAY_DIE3
  {SPR_PLAY,    10,   10, nullptr,          S_PLAY_DIE5,     0, 0},  // 161 S_PLAY_DIE4
  {SPR_PLAY,    11,   10, nullptr,          S_PLAY_DIE6,     0, 0},  // 162 S_PLAY_DIE5
  {SPR_PLAY,    12,   10, nullptr,          S_PLAY_DIE7,     0, 0},  // 163 S_PLAY_DIE6
  {SPR_PLAY,    13,   -1, nullptr,          S_NULL,          0, 0},  // 164 S_PLAY_DIE7
  {SPR_PLAY,    14,    5, nullptr,          S_PLAY_XDIE2,    0, 0},  // 165 S_PLAY_XDIE1
  {SPR_PLAY,    15,    5, A_XScream,        S_PLAY_XDIE3,    0, 0},  // 166 S_PLAY_XDIE2
  {SPR_PLAY,    16,    5, A_Fall,           S_PLAY_XDIE4,    0, 0},  // 167 S_PLAY_XDIE3
  {SPR_PLAY,    17,    5, nullptr,          S_PLAY_XDIE5,    0, 0},  // 168 S_PLAY_XDIE4
  {SPR_PLAY,    18,    5, nullptr,          S_PLAY_XDIE6,    0, 0},  // 169 S_PLAY_XDIE5
  {SPR_PLAY,    19,    5, nullptr,          S_PLAY_XDIE7,    0, 0},  // 170 S_PLAY_XDIE6
  {SPR_PLAY,    20,    5, nullptr,          S_PLAY_XDIE8,    0, 0},  // 171 S_PLAY_XDIE7
  {SPR_PLAY,    21,    5, nullptr,          S_PLAY_XDIE9,    0, 0},  // 172 S_PLAY_XDIE8
  {SPR_PLAY,    22,   -1, nullptr,          S_NULL,          0, 0},  // 173 S_PLAY_XDIE9
  {SPR_POSS,     0,   10, A_Look,           S_POSS_STND2,    0, 0},  // 174 S_POSS_STND
  {SPR_POSS,     1,   10, A_Look,           S_POSS_STND,     0, 0},  // 175 S_POSS_STND2
  {SPR_POSS,     0,    4, A_Chase,          S_POSS_RUN2,     0, 0},  // 176 S_POSS_RUN1
  {SPR_POSS,     0,    4, A_Chase,          S_POSS_RUN3,     0, 0},  // 177 S_POSS_RUN2
  {SPR_POSS,     1,    4, A_Chase,          S_POSS_RUN4,     0, 0},  // 178 S_POSS_RUN3
  {SPR_POSS,     1,    4, A_Chase,          S_POSS_RUN5,     0, 0},  // 179 S_POSS_RUN4
  {SPR_POSS,     2,    4, A_Chase,          S_POSS_RUN6,     0, 0},  // 180 S_POSS_RUN5
  {SPR_POSS,     2,    4, A_Chase,          S_POSS_RUN7,     0, 0},  // 181 S_POSS_RUN6
  {SPR_POSS,     3,    4, A_Chase,          S_POSS_RUN8,     0, 0},  // 182 S_POSS_RUN7
  {SPR_POSS,     3,    4, A_Chase,          S_POSS_RUN1,     0, 0},  // 183 S_POSS_RUN8
  {SPR_POSS,     4,   10, A_FaceTarget,     S_POSS_ATK2,     0, 0},  // 184 S_POSS_ATK1
  {SPR_POSS,     5,    8, A_PosAttack,      S_POSS_ATK3,     0, 0},  // 185 S_POSS_ATK2
  {SPR_POSS,     4,    8, nullptr,          S_POSS_RUN1,     0, 0},  // 186 S_POSS_ATK3
  {SPR_POSS,     6,    3, nullptr,          S_POSS_PAIN2,    0, 0},  // 187 S_POSS_PAIN
  {SPR_POSS,     6,    3, A_Pain,           S_POSS_RUN1,     0, 0},  // 188 S_POSS_PAIN2
  {SPR_POSS,     7,    5, nullptr,          S_POSS_DIE2,     0, 0},  // 189 S_POSS_DIE1
  {SPR_POSS,     8,    5, A_Scream,         S_POSS_DIE3,     0, 0},  // 190 S_POSS_DIE2
  {SPR_POSS,     9,    5, A_Fall,           S_POSS_DIE4,     0, 0},  // 191 S_POSS_DIE3
  {SPR_POSS,    10,    5, nullptr,          S_POSS_DIE5,     0, 0},  // 192 S_POSS_DIE4
  {SPR_POSS,    11,   -1, nullptr,          S_NULL,          0, 0},  // 193 S_POSS_DIE5
  {SPR_POSS,    12,    5, nullptr,          S_POSS_XDIE2,    0, 0},  // 194 S_POSS_XDIE1
  {SPR_POSS,    13,    5, A_XScream,        S_POSS_XDIE3,    0, 0},  // 195 S_POSS_XDIE2
  {SPR_POSS,    14,    5, A_Fall,           S_POSS_XDIE4,    0, 0},  // 196 S_POSS_XDIE3
  {SPR_POSS,    15,    5, nullptr,          S_POSS_XDIE5,    0, 0},  // 197 S_POSS_XDIE4
  {SPR_POSS,    16,    5, nullptr,          S_POSS_XDIE6,    0, 0},  // 198 S_POSS_XDIE5
  {SPR_POSS,    17,    5, nullptr,          S_POSS_XDIE7,    0, 0},  // 199 S_POSS_XDIE6
  {SPR_POSS,    18,    5, nullptr,          S_POSS_XDIE8,    0, 0},  // 200 S_POSS_XDIE7
  {SPR_POSS,    19,    5, nullptr,          S_POSS_XDIE9,    0, 0},  // 201 S_POSS_XDIE8
  {SPR_POSS,    20,   -1, nullptr,          S_NULL,          0, 0},  // 202 S_POSS_XDIE9
  {SPR_POSS,    10,    5, nullptr,          S_POSS_RAISE2,   0, 0},  // 203 S_POSS_RAISE1
  {SPR_POSS,     9,    5, nullptr,          S_POSS_RAISE3,   0, 0},  // 204 S_POSS_RAISE2
  {SPR_POSS,     8,    5, nullptr,          S_POSS_RAISE4,   0, 0},  // 205 S_POSS_RAISE3
  {SPR_POSS,     7,    5, nullptr,          S_POSS_RUN1,     0, 0},  // 206 S_POSS_RAISE4
  {SPR_SPOS,     0,   10, A_Look,           S_SPOS_STND2,    0, 0},  // 207 S_SPOS_STND
  {SPR_SPOS,     1,   10, A_Look,           S_SPOS_STND,     0, 0},  // 208 S_SPOS_STND2
  {SPR_SPOS,     0,    3, A_Chase,          S_SPOS_RUN2,     0, 0},  // 209 S_SPOS_RUN1
  {SPR_SPOS,     0,    3, A_Chase,          S_SPOS_RUN3,     0, 0},  // 210 S_SPOS_RUN2
  {SPR_SPOS,     1,    3, A_Chase,          S_SPOS_RUN4,     0, 0},  // 211 S_SPOS_RUN3
  {SPR_SPOS,     1,    3, A_Chase,          S_SPOS_RUN5,     0, 0},  // 212 S_SPOS_RUN4
  {SPR_SPOS,     2,    3, A_Chase,          S_SPOS_RUN6,     0, 0},  // 213 S_SPOS_RUN5
  {SPR_SPOS,     2,    3, A_Chase,          S_SPOS_RUN7,     0, 0},  // 214 S_SPOS_RUN6
  {SPR_SPOS,     3,    3, A_Chase,          S_SPOS_RUN8,     0, 0},  // 215 S_SPOS_RUN7
  {SPR_SPOS,     3,    3, A_Chase,          S_SPOS_RUN1,     0, 0},  // 216 S_SPOS_RUN8
  {SPR_SPOS,     4,   10, A_FaceTarget,     S_SPOS_ATK2,     0, 0},  // 217 S_SPOS_ATK1
  {SPR_SPOS,  FB|5,   10, A_SPosAttack,     S_SPOS_ATK3,     0, 0},  // 218 S_SPOS_ATK2
  {SPR_SPOS,     4,   10, nullptr,          S_SPOS_RUN1,     0, 0},  // 219 S_SPOS_ATK3
  {SPR_SPOS,     6,    3, nullptr,          S_SPOS_PAIN2,    0, 0},  // 220 S_SPOS_PAIN
  {SPR_SPOS,     6,    3, A_Pain,           S_SPOS_RUN1,     0, 0},  // 221 S_SPOS_PAIN2
  {SPR_SPOS,     7,    5, nullptr,          S_SPOS_DIE2,     0, 0},  // 222 S_SPOS_DIE1
  {SPR_SPOS,     8,    5, A_Scream,         S_SPOS_DIE3,     0, 0},  // 223 S_SPOS_DIE2
  {SPR_SPOS,     9,    5, A_Fall,           S_SPOS_DIE4,     0, 0},  // 224 S_SPOS_DIE3
  {SPR_SPOS,    10,    5, nullptr,          S_SPOS_DIE5,     0, 0},  // 225 S_SPOS_DIE4
  {SPR_SPOS,    11,   -1, nullptr,          S_NULL,          0, 0},  // 226 S_SPOS_DIE5
  {SPR_SPOS,    12,    5, nullptr,          S_SPOS_XDIE2,    0, 0},  // 227 S_SPOS_XDIE1
  {SPR_SPOS,    13,    5, A_XScream,        S_SPOS_XDIE3,    0, 0},  // 228 S_SPOS_XDIE2
  {SPR_SPOS,    14,    5, A_Fall,           S_SPOS_XDIE4,    0, 0},  // 229 S_SPOS_XDIE3
  {SPR_SPOS,    15,    5, nullptr,          S_SPOS_XDIE5,    0, 0},  // 230 S_SPOS_XDIE4
  {SPR_SPOS,    16,    5, nullptr,          S_SPOS_XDIE6,    0, 0},  // 231 S_SPOS_XDIE5
  {SPR_SPOS,    17,    5, nullptr,          S_SPOS_XDIE7,    0, 0},  // 232 S_SPOS_XDIE6
  {SPR_SPOS,    18,    5, nullptr,          S_SPOS_XDIE8,    0, 0},  // 233 S_SPOS_XDIE7
  {SPR_SPOS,    19,    5, nullptr,          S_SPOS_XDIE9,    0, 0},  // 234 S_SPOS_XDIE8
  {SPR_SPOS,    20,   -1, nullptr,          S_NULL,          0, 0},  // 235 S_SPOS_XDIE9
  {SPR_SPOS,    11,    5, nullptr,          S_SPOS_RAISE2,   0, 0},  // 236 S_SPOS_RAISE1
  {SPR_SPOS,    10,    5, nullptr,          S_SPOS_RAISE3,   0, 0},  // 237 S_SPOS_RAISE2
  {SPR_SPOS,     9,    5, nullptr,          S_SPOS_RAISE4,   0, 0},  // 238 S_SPOS_RAISE3
  {SPR_SPOS,     8,    5, nullptr,          S_SPOS_RAISE5,   0, 0},  // 239 S_SPOS_RAISE4
  {SPR_SPOS,     7,    5, nullptr,          S_SPOS_RUN1,     0, 0},  // 240 S_SPOS_RAISE5
  {SPR_VILE,     0,   10, A_Look,           S_VILE_STND2,    0, 0},  // 241 S_VILE_STND
  {SPR_VILE,     1,   10, A_Look,           S_VILE_STND,     0, 0},  // 242 S_VILE_STND2
  {SPR_VILE,     0,    2, A_VileChase,      S_VILE_RUN2,     0, 0},  // 243 S_VILE_RUN1
  {SPR_VILE,     0,    2, A_VileChase,      S_VILE_RUN3,     0, 0},  // 244 S_VILE_RUN2
  {SPR_VILE,     1,    2, A_VileChase,      S_VILE_RUN4,     0, 0},  // 245 S_VILE_RUN3
  {SPR_VILE,     1,    2, A_VileChase,      S_VILE_RUN5,     0, 0},  // 246 S_VILE_RUN4
  {SPR_VILE,     2,    2, A_VileChase,      S_VILE_RUN6,     0, 0},  // 247 S_VILE_RUN5
  {SPR_VILE,     2,    2, A_VileChase,      S_VILE_RUN7,     0, 0},  // 248 S_VILE_RUN6
  {SPR_VILE,     3,    2, A_VileChase,      S_VILE_RUN8,     0, 0},  // 249 S_VILE_RUN7
  {SPR_VILE,     3,    2, A_VileChase,      S_VILE_RUN9,     0, 0},  // 250 S_VILE_RUN8
  {SPR_VILE,     4,    2, A_VileChase,      S_VILE_RUN10,    0, 0},  // 251 S_VILE_RUN9
  {SPR_VILE,     4,    2, A_VileChase,      S_VILE_RUN11,    0, 0},  // 252 S_VILE_RUN10
  {SPR_VILE,     5,    2, A_VileChase,      S_VILE_RUN12,    0, 0},  // 253 S_VILE_RUN11
  {SPR_VILE,     5,    2, A_VileChase,      S_VILE_RUN1,     0, 0},  // 254 S_VILE_RUN12
  {SPR_VILE,  FB|6,    0, A_VileStart,      S_VILE_ATK2,     0, 0},  // 255 S_VILE_ATK1
  {SPR_VILE,  FB|6,   10, A_FaceTarget,     S_VILE_ATK3,     0, 0},  // 256 S_VILE_ATK2
  {SPR_VILE,  FB|7,    8, A_VileTarget,     S_VILE_ATK4,     0, 0},  // 257 S_VILE_ATK3
  {SPR_VILE,  FB|8,    8, A_FaceTarget,     S_VILE_ATK5,     0, 0},  // 258 S_VILE_ATK4
  {SPR_VILE,  FB|9,    8, A_FaceTarget,     S_VILE_ATK6,     0, 0},  // 259 S_VILE_ATK5
  {SPR_VILE, FB|10,    8, A_FaceTarget,     S_VILE_ATK7,     0, 0},  // 260 S_VILE_ATK6
  {SPR_VILE, FB|11,    8, A_FaceTarget,     S_VILE_ATK8,     0, 0},  // 261 S_VILE_ATK7
  {SPR_VILE, FB|12,    8, A_FaceTarget,     S_VILE_ATK9,     0, 0},  // 262 S_VILE_ATK8
  {SPR_VILE, FB|13,    8, A_FaceTarget,     S_VILE_ATK10,    0, 0},  // 263 S_VILE_ATK9
  {SPR_VILE, FB|14,    8, A_VileAttack,     S_VILE_ATK11,    0, 0},  // 264 S_VILE_ATK10
  {SPR_VILE, FB|15,   20, nullptr,          S_VILE_RUN1,     0, 0},  // 265 S_VILE_ATK11
  {SPR_VILE, FB|26,   10, nullptr,          S_VILE_HEAL2,    0, 0},  // 266 S_VILE_HEAL1
  {SPR_VILE, FB|27,   10, nullptr,          S_VILE_HEAL3,    0, 0},  // 267 S_VILE_HEAL2
  {SPR_VILE, FB|28,   10, nullptr,          S_VILE_RUN1,     0, 0},  // 268 S_VILE_HEAL3
  {SPR_VILE,    16,    5, nullptr,          S_VILE_PAIN2,    0, 0},  // 269 S_VILE_PAIN
  {SPR_VILE,    16,    5, A_Pain,           S_VILE_RUN1,     0, 0},  // 270 S_VILE_PAIN2
  {SPR_VILE,    16,    7, nullptr,          S_VILE_DIE2,     0, 0},  // 271 S_VILE_DIE1
  {SPR_VILE,    17,    7, A_Scream,         S_VILE_DIE3,     0, 0},  // 272 S_VILE_DIE2
  {SPR_VILE,    18,    7, A_Fall,           S_VILE_DIE4,     0, 0},  // 273 S_VILE_DIE3
  {SPR_VILE,    19,    7, nullptr,          S_VILE_DIE5,     0, 0},  // 274 S_VILE_DIE4
  {SPR_VILE,    20,    7, nullptr,          S_VILE_DIE6,     0, 0},  // 275 S_VILE_DIE5
  {SPR_VILE,    21,    7, nullptr,          S_VILE_DIE7,     0, 0},  // 276 S_VILE_DIE6
  {SPR_VILE,    22,    7, nullptr,          S_VILE_DIE8,     0, 0},  // 277 S_VILE_DIE7
  {SPR_VILE,    23,    5, nullptr,          S_VILE_DIE9,     0, 0},  // 278 S_VILE_DIE8
  {SPR_VILE,    24,    5, nullptr,          S_VILE_DIE10,    0, 0},  // 279 S_VILE_DIE9
  {SPR_VILE,    25,   -1, nullptr,          S_NULL,          0, 0},  // 280 S_VILE_DIE10
  {SPR_FIRE,  FB|0,    2, A_StartFire,      S_FIRE2,         0, 0},  // 281 S_FIRE1
  {SPR_FIRE,  FB|1,    2, A_Fire,           S_FIRE3,         0, 0},  // 282 S_FIRE2
  {SPR_FIRE,  FB|0,    2, A_Fire,           S_FIRE4,         0, 0},  // 283 S_FIRE3
  {SPR_FIRE,  FB|1,    2, A_Fire,           S_FIRE5,         0, 0},  // 284 S_FIRE4
  {SPR_FIRE,  FB|2,    2, A_FireCrackle,    S_FIRE6,         0, 0},  // 285 S_FIRE5
  {SPR_FIRE,  FB|1,    2, A_Fire,           S_FIRE7,         0, 0},  // 286 S_FIRE6
  {SPR_FIRE,  FB|2,    2, A_Fire,           S_FIRE8,         0, 0},  // 287 S_FIRE7
  {SPR_FIRE,  FB|1,    2, A_Fire,           S_FIRE9,         0, 0},  // 288 S_FIRE8
  {SPR_FIRE,  FB|2,    2, A_Fire,           S_FIRE10,        0, 0},  // 289 S_FIRE9
  {SPR_FIRE,  FB|3,    2, A_Fire,           S_FIRE11,        0, 0},  // 290 S_FIRE10
  {SPR_FIRE,  FB|2,    2, A_Fire,           S_FIRE12,        0, 0},  // 291 S_FIRE11
  {SPR_FIRE,  FB|3,    2, A_Fire,           S_FIRE13,        0, 0},  // 292 S_FIRE12
  {SPR_FIRE,  FB|2,    2, A_Fire,           S_FIRE14,        0, 0},  // 293 S_FIRE13
  {SPR_FIRE,  FB|3,    2, A_Fire,           S_FIRE15,        0, 0},  // 294 S_FIRE14
  {SPR_FIRE,  FB|4,    2, A_Fire,           S_FIRE16,        0, 0},  // 295 S_FIRE15
  {SPR_FIRE,  FB|3,    2, A_Fire,           S_FIRE17,        0, 0},  // 296 S_FIRE16
  {SPR_FIRE,  FB|4,    2, A_Fire,           S_FIRE18,        0, 0},  // 297 S_FIRE17
  {SPR_FIRE,  FB|3,    2, A_Fire,           S_FIRE19,        0, 0},  // 298 S_FIRE18
  {SPR_FIRE,  FB|4,    2, A_FireCrackle,    S_FIRE20,        0, 0},  // 299 S_FIRE19
  {SPR_FIRE,  FB|5,    2, A_Fire,           S_FIRE21,        0, 0},  // 300 S_FIRE20
  {SPR_FIRE,  FB|4,    2, A_Fire,           S_FIRE22,        0, 0},  // 301 S_FIRE21
  {SPR_FIRE,  FB|5,    2, A_Fire,           S_FIRE23,        0, 0},  // 302 S_FIRE22
  {SPR_FIRE,  FB|4,    2, A_Fire,           S_FIRE24,        0, 0},  // 303 S_FIRE23
  {SPR_FIRE,  FB|5,    2, A_Fire,           S_FIRE25,        0, 0},  // 304 S_FIRE24
  {SPR_FIRE,  FB|6,    2, A_Fire,           S_FIRE26,        0, 0},  // 305 S_FIRE25
  {SPR_FIRE,  FB|7,    2, A_Fire,           S_FIRE27,        0, 0},  // 306 S_FIRE26
  {SPR_FIRE,  FB|6,    2, A_Fire,           S_FIRE28,        0, 0},  // 307 S_FIRE27
  {SPR_FIRE,  FB|7,    2, A_Fire,           S_FIRE29,        0, 0},  // 308 S_FIRE28
  {SPR_FIRE,  FB|6,    2, A_Fire,           S_FIRE30,        0, 0},  // 309 S_FIRE29
  {SPR_FIRE,  FB|7,    2, A_Fire,           S_NULL,          0, 0},  // 310 S_FIRE30
  {SPR_PUFF,     1,    4, nullptr,          S_SMOKE2,        0, 0},  // 311 S_SMOKE1
  {SPR_PUFF,     2,    4, nullptr,          S_SMOKE3,        0, 0},  // 312 S_SMOKE2
  {SPR_PUFF,     1,    4, nullptr,          S_SMOKE4,        0, 0},  // 313 S_SMOKE3
  {SPR_PUFF,     2,    4, nullptr,          S_SMOKE5,        0, 0},  // 314 S_SMOKE4
  {SPR_PUFF,     3,    4, nullptr,          S_NULL,          0, 0},  // 315 S_SMOKE5
  {SPR_FATB,  FB|0,    2, A_Tracer,         S_TRACER2,       0, 0},  // 316 S_TRACER
  {SPR_FATB,  FB|1,    2, A_Tracer,         S_TRACER,        0, 0},  // 317 S_TRACER2
  {SPR_FBXP,  FB|0,    8, nullptr,          S_TRACEEXP2,     0, 0},  // 318 S_TRACEEXP1
  {SPR_FBXP,  FB|1,    6, nullptr,          S_TRACEEXP3,     0, 0},  // 319 S_TRACEEXP2
  {SPR_FBXP,  FB|2,    4, nullptr,          S_NULL,          0, 0},  // 320 S_TRACEEXP3
  {SPR_SKEL,     0,   10, A_Look,           S_SKEL_STND2,    0, 0},  // 321 S_SKEL_STND
  {SPR_SKEL,     1,   10, A_Look,           S_SKEL_STND,     0, 0},  // 322 S_SKEL_STND2
  {SPR_SKEL,     0,    2, A_Chase,          S_SKEL_RUN2,     0, 0},  // 323 S_SKEL_RUN1
  {SPR_SKEL,     0,    2, A_Chase,          S_SKEL_RUN3,     0, 0},  // 324 S_SKEL_RUN2
  {SPR_SKEL,     1,    2, A_Chase,          S_SKEL_RUN4,     0, 0},  // 325 S_SKEL_RUN3
  {SPR_SKEL,     1,    2, A_Chase,          S_SKEL_RUN5,     0, 0},  // 326 S_SKEL_RUN4
  {SPR_SKEL,     2,    2, A_Chase,          S_SKEL_RUN6,     0, 0},  // 327 S_SKEL_RUN5
  {SPR_SKEL,     2,    2, A_Chase,          S_SKEL_RUN7,     0, 0},  // 328 S_SKEL_RUN6
  {SPR_SKEL,     3,    2, A_Chase,          S_SKEL_RUN8,     0, 0},  // 329 S_SKEL_RUN7
  {SPR_SKEL,     3,    2, A_Chase,          S_SKEL_RUN9,     0, 0},  // 330 S_SKEL_RUN8
  {SPR_SKEL,     4,    2, A_Chase,          S_SKEL_RUN10,    0, 0},  // 331 S_SKEL_RUN9
  {SPR_SKEL,     4,    2, A_Chase,          S_SKEL_RUN11,    0, 0},  // 332 S_SKEL_RUN10
  {SPR_SKEL,     5,    2, A_Chase,          S_SKEL_RUN12,    0, 0},  // 333 S_SKEL_RUN11
  {SPR_SKEL,     5,    2, A_Chase,          S_SKEL_RUN1,     0, 0},  // 334 S_SKEL_RUN12
  {SPR_SKEL,     6,    0, A_FaceTarget,     S_SKEL_FIST2,    0, 0},  // 335 S_SKEL_FIST1
  {SPR_SKEL,     6,    6, A_SkelWhoosh,     S_SKEL_FIST3,    0, 0},  // 336 S_SKEL_FIST2
  {SPR_SKEL,     7,    6, A_FaceTarget,     S_SKEL_FIST4,    0, 0},  // 337 S_SKEL_FIST3
  {SPR_SKEL,     8,    6, A_SkelFist,       S_SKEL_RUN1,     0, 0},  // 338 S_SKEL_FIST4
  {SPR_SKEL,  FB|9,    0, A_FaceTarget,     S_SKEL_MISS2,    0, 0},  // 339 S_SKEL_MISS1
  {SPR_SKEL,  FB|9,   10, A_FaceTarget,     S_SKEL_MISS3,    0, 0},  // 340 S_SKEL_MISS2
  {SPR_SKEL,    10,   10, A_SkelMissile,    S_SKEL_MISS4,    0, 0},  // 341 S_SKEL_MISS3
  {SPR_SKEL,    10,   10, A_FaceTarget,     S_SKEL_RUN1,     0, 0},  // 342 S_SKEL_MISS4
  {SPR_SKEL,    11,    5, nullptr,          S_SKEL_PAIN2,    0, 0},  // 343 S_SKEL_PAIN
  {SPR_SKEL,    11,    5, A_Pain,           S_SKEL_RUN1,     0, 0},  // 344 S_SKEL_PAIN2
  {SPR_SKEL,    11,    7, nullptr,          S_SKEL_DIE2,     0, 0},  // 345 S_SKEL_DIE1
  {SPR_SKEL,    12,    7, nullptr,          S_SKEL_DIE3,     0, 0},  // 346 S_SKEL_DIE2
  {SPR_SKEL,    13,    7, A_Scream,         S_SKEL_DIE4,     0, 0},  // 347 S_SKEL_DIE3
  {SPR_SKEL,    14,    7, A_Fall,           S_SKEL_DIE5,     0, 0},  // 348 S_SKEL_DIE4
  {SPR_SKEL,    15,    7, nullptr,          S_SKEL_DIE6,     0, 0},  // 349 S_SKEL_DIE5
  {SPR_SKEL,    16,   -1, nullptr,          S_NULL,          0, 0},  // 350 S_SKEL_DIE6
  {SPR_SKEL,    16,    5, nullptr,          S_SKEL_RAISE2,   0, 0},  // 351 S_SKEL_RAISE1
  {SPR_SKEL,    15,    5, nullptr,          S_SKEL_RAISE3,   0, 0},  // 352 S_SKEL_RAISE2
  {SPR_SKEL,    14,    5, nullptr,          S_SKEL_RAISE4,   0, 0},  // 353 S_SKEL_RAISE3
  {SPR_SKEL,    13,    5, nullptr,          S_SKEL_RAISE5,   0, 0},  // 354 S_SKEL_RAISE4
  {SPR_SKEL,    12,    5, nullptr,          S_SKEL_RAISE6,   0, 0},  // 355 S_SKEL_RAISE5
  {SPR_SKEL,    11,    5, nullptr,          S_SKEL_RUN1,     0, 0},  // 356 S_SKEL_RAISE6
  {SPR_MANF,  FB|0,    4, nullptr,          S_FATSHOT2,      0, 0},  // 357 S_FATSHOT1
  {SPR_MANF,  FB|1,    4, nullptr,          S_FATSHOT1,      0, 0},  // 358 S_FATSHOT2
  {SPR_MISL,  FB|1,    8, nullptr,          S_FATSHOTX2,     0, 0},  // 359 S_FATSHOTX1
  {SPR_MISL,  FB|2,    6, nullptr,          S_FATSHOTX3,     0, 0},  // 360 S_FATSHOTX2
  {SPR_MISL,  FB|3,    4, nullptr,          S_NULL,          0, 0},  // 361 S_FATSHOTX3
  {SPR_FATT,     0,   15, A_Look,           S_FATT_STND2,    0, 0},  // 362 S_FATT_STND
  {SPR_FATT,     1,   15, A_Look,           S_FATT_STND,     0, 0},  // 363 S_FATT_STND2
  {SPR_FATT,     0,    4, A_Chase,          S_FATT_RUN2,     0, 0},  // 364 S_FATT_RUN1
  {SPR_FATT,     0,    4, A_Chase,          S_FATT_RUN3,     0, 0},  // 365 S_FATT_RUN2
  {SPR_FATT,     1,    4, A_Chase,          S_FATT_RUN4,     0, 0},  // 366 S_FATT_RUN3
  {SPR_FATT,     1,    4, A_Chase,          S_FATT_RUN5,     0, 0},  // 367 S_FATT_RUN4
  {SPR_FATT,     2,    4, A_Chase,          S_FATT_RUN6,     0, 0},  // 368 S_FATT_RUN5
  {SPR_FATT,     2,    4, A_Chase,          S_FATT_RUN7,     0, 0},  // 369 S_FATT_RUN6
  {SPR_FATT,     3,    4, A_Chase,          S_FATT_RUN8,     0, 0},  // 370 S_FATT_RUN7
  {SPR_FATT,     3,    4, A_Chase,          S_FATT_RUN9,     0, 0},  // 371 S_FATT_RUN8
  {SPR_FATT,     4,    4, A_Chase,          S_FATT_RUN10,    0, 0},  // 372 S_FATT_RUN9
  {SPR_FATT,     4,    4, A_Chase,          S_FATT_RUN11,    0, 0},  // 373 S_FATT_RUN10
  {SPR_FATT,     5,    4, A_Chase,          S_FATT_RUN12,    0, 0},  // 374 S_FATT_RUN11
  {SPR_FATT,     5,    4, A_Chase,          S_FATT_RUN1,     0, 0},  // 375 S_FATT_RUN12
  {SPR_FATT,     6,   20, A_FatRaise,       S_FATT_ATK2,     0, 0},  // 376 S_FATT_ATK1
  {SPR_FATT,  FB|7,   10, A_FatAttack1,     S_FATT_ATK3,     0, 0},  // 377 S_FATT_ATK2
  {SPR_FATT,     8,    5, A_FaceTarget,     S_FATT_ATK4,     0, 0},  // 378 S_FATT_ATK3
  {SPR_FATT,     6,    5, A_FaceTarget,     S_FATT_ATK5,     0, 0},  // 379 S_FATT_ATK4
  {SPR_FATT,  FB|7,   10, A_FatAttack2,     S_FATT_ATK6,     0, 0},  // 380 S_FATT_ATK5
  {SPR_FATT,     8,    5, A_FaceTarget,     S_FATT_ATK7,     0, 0},  // 381 S_FATT_ATK6
  {SPR_FATT,     6,    5, A_FaceTarget,     S_FATT_ATK8,     0, 0},  // 382 S_FATT_ATK7
  {SPR_FATT,  FB|7,   10, A_FatAttack3,     S_FATT_ATK9,     0, 0},  // 383 S_FATT_ATK8
  {SPR_FATT,     8,    5, A_FaceTarget,     S_FATT_ATK10,    0, 0},  // 384 S_FATT_ATK9
  {SPR_FATT,     6,    5, A_FaceTarget,     S_FATT_RUN1,     0, 0},  // 385 S_FATT_ATK10
  {SPR_FATT,     9,    3, nullptr,          S_FATT_PAIN2,    0, 0},  // 386 S_FATT_PAIN
  {SPR_FATT,     9,    3, A_Pain,           S_FATT_RUN1,     0, 0},  // 387 S_FATT_PAIN2
  {SPR_FATT,    10,    6, nullptr,          S_FATT_DIE2,     0, 0},  // 388 S_FATT_DIE1
  {SPR_FATT,    11,    6, A_Scream,         S_FATT_DIE3,     0, 0},  // 389 S_FATT_DIE2
  {SPR_FATT,    12,    6, A_Fall,           S_FATT_DIE4,     0, 0},  // 390 S_FATT_DIE3
  {SPR_FATT,    13,    6, nullptr,          S_FATT_DIE5,     0, 0},  // 391 S_FATT_DIE4
  {SPR_FATT,    14,    6, nullptr,          S_FATT_DIE6,     0, 0},  // 392 S_FATT_DIE5
  {SPR_FATT,    15,    6, nullptr,          S_FATT_DIE7,     0, 0},  // 393 S_FATT_DIE6
  {SPR_FATT,    16,    6, nullptr,          S_FATT_DIE8,     0, 0},  // 394 S_FATT_DIE7
  {SPR_FATT,    17,    6, nullptr,          S_FATT_DIE9,     0, 0},  // 395 S_FATT_DIE8
  {SPR_FATT,    18,    6, nullptr,          S_FATT_DIE10,    0, 0},  // 396 S_FATT_DIE9
  {SPR_FATT,    19,   -1, A_BossDeath,      S_NULL,          0, 0},  // 397 S_FATT_DIE10
  {SPR_FATT,    17,    5, nullptr,          S_FATT_RAISE2,   0, 0},  // 398 S_FATT_RAISE1
  {SPR_FATT,    16,    5, nullptr,          S_FATT_RAISE3,   0, 0},  // 399 S_FATT_RAISE2
  {SPR_FATT,    15,    5, nullptr,          S_FATT_RAISE4,   0, 0},  // 400 S_FATT_RAISE3
  {SPR_FATT,    14,    5, nullptr,          S_FATT_RAISE5,   0, 0},  // 401 S_FATT_RAISE4
  {SPR_FATT,    13,    5, nullptr,          S_FATT_RAISE6,   0, 0},  // 402 S_FATT_RAISE5
  {SPR_FATT,    12,    5, nullptr,          S_FATT_RAISE7,   0, 0},  // 403 S_FATT_RAISE6
  {SPR_FATT,    11,    5, nullptr,          S_FATT_RAISE8,   0, 0},  // 404 S_FATT_RAISE7
  {SPR_FATT,    10,    5, nullptr,          S_FATT_RUN1,     0, 0},  // 405 S_FATT_RAISE8
  {SPR_CPOS,     0,   10, A_Look,           S_CPOS_STND2,    0, 0},  // 406 S_CPOS_STND
  {SPR_CPOS,     1,   10, A_Look,           S_CPOS_STND,     0, 0},  // 407 S_CPOS_STND2
  {SPR_CPOS,     0,    3, A_Chase,          S_CPOS_RUN2,     0, 0},  // 408 S_CPOS_RUN1
  {SPR_CPOS,     0,    3, A_Chase,          S_CPOS_RUN3,     0, 0},  // 409 S_CPOS_RUN2
  {SPR_CPOS,     1,    3, A_Chase,          S_CPOS_RUN4,     0, 0},  // 410 S_CPOS_RUN3
  {SPR_CPOS,     1,    3, A_Chase,          S_CPOS_RUN5,     0, 0},  // 411 S_CPOS_RUN4
  {SPR_CPOS,     2,    3, A_Chase,          S_CPOS_RUN6,     0, 0},  // 412 S_CPOS_RUN5
  {SPR_CPOS,     2,    3, A_Chase,          S_CPOS_RUN7,     0, 0},  // 413 S_CPOS_RUN6
  {SPR_CPOS,     3,    3, A_Chase,          S_CPOS_RUN8,     0, 0},  // 414 S_CPOS_RUN7
  {SPR_CPOS,     3,    3, A_Chase,          S_CPOS_RUN1,     0, 0},  // 415 S_CPOS_RUN8
  {SPR_CPOS,     4,   10, A_FaceTarget,     S_CPOS_ATK2,     0, 0},  // 416 S_CPOS_ATK1
  {SPR_CPOS,  FB|5,    4, A_CPosAttack,     S_CPOS_ATK3,     0, 0},  // 417 S_CPOS_ATK2
  {SPR_CPOS,  FB|4,    4, A_CPosAttack,     S_CPOS_ATK4,     0, 0},  // 418 S_CPOS_ATK3
  {SPR_CPOS,     5,    1, A_CPosRefire,     S_CPOS_ATK2,     0, 0},  // 419 S_CPOS_ATK4
  {SPR_CPOS,     6,    3, nullptr,          S_CPOS_PAIN2,    0, 0},  // 420 S_CPOS_PAIN
  {SPR_CPOS,     6,    3, A_Pain,           S_CPOS_RUN1,     0, 0},  // 421 S_CPOS_PAIN2
  {SPR_CPOS,     7,    5, nullptr,          S_CPOS_DIE2,     0, 0},  // 422 S_CPOS_DIE1
  {SPR_CPOS,     8,    5, A_Scream,         S_CPOS_DIE3,     0, 0},  // 423 S_CPOS_DIE2
  {SPR_CPOS,     9,    5, A_Fall,           S_CPOS_DIE4,     0, 0},  // 424 S_CPOS_DIE3
  {SPR_CPOS,    10,    5, nullptr,          S_CPOS_DIE5,     0, 0},  // 425 S_CPOS_DIE4
  {SPR_CPOS,    11,    5, nullptr,          S_CPOS_DIE6,     0, 0},  // 426 S_CPOS_DIE5
  {SPR_CPOS,    12,    5, nullptr,          S_CPOS_DIE7,     0, 0},  // 427 S_CPOS_DIE6
  {SPR_CPOS,    13,   -1, nullptr,          S_NULL,          0, 0},  // 428 S_CPOS_DIE7
  {SPR_CPOS,    14,    5, nullptr,          S_CPOS_XDIE2,    0, 0},  // 429 S_CPOS_XDIE1
  {SPR_CPOS,    15,    5, A_XScream,        S_CPOS_XDIE3,    0, 0},  // 430 S_CPOS_XDIE2
  {SPR_CPOS,    16,    5, A_Fall,           S_CPOS_XDIE4,    0, 0},  // 431 S_CPOS_XDIE3
  {SPR_CPOS,    17,    5, nullptr,          S_CPOS_XDIE5,    0, 0},  // 432 S_CPOS_XDIE4
  {SPR_CPOS,    18,    5, nullptr,          S_CPOS_XDIE6,    0, 0},  // 433 S_CPOS_XDIE5
  {SPR_CPOS,    19,   -1, nullptr,          S_NULL,          0, 0},  // 434 S_CPOS_XDIE6
  {SPR_CPOS,    13,    5, nullptr,          S_CPOS_RAISE2,   0, 0},  // 435 S_CPOS_RAISE1
  {SPR_CPOS,    12,    5, nullptr,          S_CPOS_RAISE3,   0, 0},  // 436 S_CPOS_RAISE2
  {SPR_CPOS,    11,    5, nullptr,          S_CPOS_RAISE4,   0, 0},  // 437 S_CPOS_RAISE3
  {SPR_CPOS,    10,    5, nullptr,          S_CPOS_RAISE5,   0, 0},  // 438 S_CPOS_RAISE4
  {SPR_CPOS,     9,    5, nullptr,          S_CPOS_RAISE6,   0, 0},  // 439 S_CPOS_RAISE5
  {SPR_CPOS,     8,    5, nullptr,          S_CPOS_RAISE7,   0, 0},  // 440 S_CPOS_RAISE6
  {SPR_CPOS,     7,    5, nullptr,          S_CPOS_RUN1,     0, 0},  // 441 S_CPOS_RAISE7
  {SPR_TROO,     0,   10, A_Look,           S_TROO_STND2,    0, 0},  // 442 S_TROO_STND
  {SPR_TROO,     1,   10, A_Look,           S_TROO_STND,     0, 0},  // 443 S_TROO_STND2
  {SPR_TROO,     0,    3, A_Chase,          S_TROO_RUN2,     0, 0},  // 444 S_TROO_RUN1
  {SPR_TROO,     0,    3, A_Chase,          S_TROO_RUN3,     0, 0},  // 445 S_TROO_RUN2
  {SPR_TROO,     1,    3, A_Chase,          S_TROO_RUN4,     0, 0},  // 446 S_TROO_RUN3
  {SPR_TROO,     1,    3, A_Chase,          S_TROO_RUN5,     0, 0},  // 447 S_TROO_RUN4
  {SPR_TROO,     2,    3, A_Chase,          S_TROO_RUN6,     0, 0},  // 448 S_TROO_RUN5
  {SPR_TROO,     2,    3, A_Chase,          S_TROO_RUN7,     0, 0},  // 449 S_TROO_RUN6
  {SPR_TROO,     3,    3, A_Chase,          S_TROO_RUN8,     0, 0},  // 450 S_TROO_RUN7
  {SPR_TROO,     3,    3, A_Chase,          S_TROO_RUN1,     0, 0},  // 451 S_TROO_RUN8
  {SPR_TROO,     4,    8, A_FaceTarget,     S_TROO_ATK2,     0, 0},  // 452 S_TROO_ATK1
  {SPR_TROO,     5,    8, A_FaceTarget,     S_TROO_ATK3,     0, 0},  // 453 S_TROO_ATK2
  {SPR_TROO,     6,    6, A_TroopAttack,    S_TROO_RUN1,     0, 0},  // 454 S_TROO_ATK3
  {SPR_TROO,     7,    2, nullptr,          S_TROO_PAIN2,    0, 0},  // 455 S_TROO_PAIN
  {SPR_TROO,     7,    2, A_Pain,           S_TROO_RUN1,     0, 0},  // 456 S_TROO_PAIN2
  {SPR_TROO,     8,    8, nullptr,          S_TROO_DIE2,     0, 0},  // 457 S_TROO_DIE1
  {SPR_TROO,     9,    8, A_Scream,         S_TROO_DIE3,     0, 0},  // 458 S_TROO_DIE2
  {SPR_TROO,    10,    6, nullptr,          S_TROO_DIE4,     0, 0},  // 459 S_TROO_DIE3
  {SPR_TROO,    11,    6, A_Fall,           S_TROO_DIE5,     0, 0},  // 460 S_TROO_DIE4
  {SPR_TROO,    12,   -1, nullptr,          S_NULL,          0, 0},  // 461 S_TROO_DIE5
  {SPR_TROO,    13,    5, nullptr,          S_TROO_XDIE2,    0, 0},  // 462 S_TROO_XDIE1
  {SPR_TROO,    14,    5, A_XScream,        S_TROO_XDIE3,    0, 0},  // 463 S_TROO_XDIE2
  {SPR_TROO,    15,    5, nullptr,          S_TROO_XDIE4,    0, 0},  // 464 S_TROO_XDIE3
  {SPR_TROO,    16,    5, A_Fall,           S_TROO_XDIE5,    0, 0},  // 465 S_TROO_XDIE4
  {SPR_TROO,    17,    5, nullptr,          S_TROO_XDIE6,    0, 0},  // 466 S_TROO_XDIE5
  {SPR_TROO,    18,    5, nullptr,          S_TROO_XDIE7,    0, 0},  // 467 S_TROO_XDIE6
  {SPR_TROO,    19,    5, nullptr,          S_TROO_XDIE8,    0, 0},  // 468 S_TROO_XDIE7
  {SPR_TROO,    20,   -1, nullptr,          S_NULL,          0, 0},  // 469 S_TROO_XDIE8
  {SPR_TROO,    12,    8, nullptr,          S_TROO_RAISE2,   0, 0},  // 470 S_TROO_RAISE1
  {SPR_TROO,    11,    8, nullptr,          S_TROO_RAISE3,   0, 0},  // 471 S_TROO_RAISE2
  {SPR_TROO,    10,    6, nullptr,          S_TROO_RAISE4,   0, 0},  // 472 S_TROO_RAISE3
  {SPR_TROO,     9,    6, nullptr,          S_TROO_RAISE5,   0, 0},  // 473 S_TROO_RAISE4
  {SPR_TROO,     8,    6, nullptr,          S_TROO_RUN1,     0, 0},  // 474 S_TROO_RAISE5
  {SPR_SARG,     0,   10, A_Look,           S_SARG_STND2,    0, 0},  // 475 S_SARG_STND
  {SPR_SARG,     1,   10, A_Look,           S_SARG_STND,     0, 0},  // 476 S_SARG_STND2
  {SPR_SARG,     0,    2, A_Chase,          S_SARG_RUN2,     0, 0},  // 477 S_SARG_RUN1
  {SPR_SARG,     0,    2, A_Chase,          S_SARG_RUN3,     0, 0},  // 478 S_SARG_RUN2
  {SPR_SARG,     1,    2, A_Chase,          S_SARG_RUN4,     0, 0},  // 479 S_SARG_RUN3
  {SPR_SARG,     1,    2, A_Chase,          S_SARG_RUN5,     0, 0},  // 480 S_SARG_RUN4
  {SPR_SARG,     2,    2, A_Chase,          S_SARG_RUN6,     0, 0},  // 481 S_SARG_RUN5
  {SPR_SARG,     2,    2, A_Chase,          S_SARG_RUN7,     0, 0},  // 482 S_SARG_RUN6
  {SPR_SARG,     3,    2, A_Chase,          S_SARG_RUN8,     0, 0},  // 483 S_SARG_RUN7
  {SPR_SARG,     3,    2, A_Chase,          S_SARG_RUN1,     0, 0},  // 484 S_SARG_RUN8
  {SPR_SARG,     4,    8, A_FaceTarget,     S_SARG_ATK2,     0, 0},  // 485 S_SARG_ATK1
  {SPR_SARG,     5,    8, A_FaceTarget,     S_SARG_ATK3,     0, 0},  // 486 S_SARG_ATK2
  {SPR_SARG,     6,    8, A_SargAttack,     S_SARG_RUN1,     0, 0},  // 487 S_SARG_ATK3
  {SPR_SARG,     7,    2, nullptr,          S_SARG_PAIN2,    0, 0},  // 488 S_SARG_PAIN
  {SPR_SARG,     7,    2, A_Pain,           S_SARG_RUN1,     0, 0},  // 489 S_SARG_PAIN2
  {SPR_SARG,     8,    8, nullptr,          S_SARG_DIE2,     0, 0},  // 490 S_SARG_DIE1
  {SPR_SARG,     9,    8, A_Scream,         S_SARG_DIE3,     0, 0},  // 491 S_SARG_DIE2
  {SPR_SARG,    10,    4, nullptr,          S_SARG_DIE4,     0, 0},  // 492 S_SARG_DIE3
  {SPR_SARG,    11,    4, A_Fall,           S_SARG_DIE5,     0, 0},  // 493 S_SARG_DIE4
  {SPR_SARG,    12,    4, nullptr,          S_SARG_DIE6,     0, 0},  // 494 S_SARG_DIE5
  {SPR_SARG,    13,   -1, nullptr,          S_NULL,          0, 0},  // 495 S_SARG_DIE6
  {SPR_SARG,    13,    5, nullptr,          S_SARG_RAISE2,   0, 0},  // 496 S_SARG_RAISE1
  {SPR_SARG,    12,    5, nullptr,          S_SARG_RAISE3,   0, 0},  // 497 S_SARG_RAISE2
  {SPR_SARG,    11,    5, nullptr,          S_SARG_RAISE4,   0, 0},  // 498 S_SARG_RAISE3
  {SPR_SARG,    10,    5, nullptr,          S_SARG_RAISE5,   0, 0},  // 499 S_SARG_RAISE4
  {SPR_SARG,     9,    5, nullptr,          S_SARG_RAISE6,   0, 0},  // 500 S_SARG_RAISE5
  {SPR_SARG,     8,    5, nullptr,          S_SARG_RUN1,     0, 0},  // 501 S_SARG_RAISE6
  {SPR_HEAD,     0,   10, A_Look,           S_HEAD_STND,     0, 0},  // 502 S_HEAD_STND
  {SPR_HEAD,     0,    3, A_Chase,          S_HEAD_RUN1,     0, 0},  // 503 S_HEAD_RUN1
  {SPR_HEAD,     1,    5, A_FaceTarget,     S_HEAD_ATK2,     0, 0},  // 504 S_HEAD_ATK1
  {SPR_HEAD,     2,    5, A_FaceTarget,     S_HEAD_ATK3,     0, 0},  // 505 S_HEAD_ATK2
  {SPR_HEAD,  FB|3,    5, A_HeadAttack,     S_HEAD_RUN1,     0, 0},  // 506 S_HEAD_ATK3
  {SPR_HEAD,     4,    3, nullptr,          S_HEAD_PAIN2,    0, 0},  // 507 S_HEAD_PAIN
  {SPR_HEAD,     4,    3, A_Pain,           S_HEAD_PAIN3,    0, 0},  // 508 S_HEAD_PAIN2
  {SPR_HEAD,     5,    6, nullptr,          S_HEAD_RUN1,     0, 0},  // 509 S_HEAD_PAIN3
  {SPR_HEAD,     6,    8, nullptr,          S_HEAD_DIE2,     0, 0},  // 510 S_HEAD_DIE1
  {SPR_HEAD,     7,    8, A_Scream,         S_HEAD_DIE3,     0, 0},  // 511 S_HEAD_DIE2
  {SPR_HEAD,     8,    8, nullptr,          S_HEAD_DIE4,     0, 0},  // 512 S_HEAD_DIE3
  {SPR_HEAD,     9,    8, nullptr,          S_HEAD_DIE5,     0, 0},  // 513 S_HEAD_DIE4
  {SPR_HEAD,    10,    8, A_Fall,           S_HEAD_DIE6,     0, 0},  // 514 S_HEAD_DIE5
  {SPR_HEAD,    11,   -1, nullptr,          S_NULL,          0, 0},  // 515 S_HEAD_DIE6
  {SPR_HEAD,    11,    8, nullptr,          S_HEAD_RAISE2,   0, 0},  // 516 S_HEAD_RAISE1
  {SPR_HEAD,    10,    8, nullptr,          S_HEAD_RAISE3,   0, 0},  // 517 S_HEAD_RAISE2
  {SPR_HEAD,     9,    8, nullptr,          S_HEAD_RAISE4,   0, 0},  // 518 S_HEAD_RAISE3
  {SPR_HEAD,     8,    8, nullptr,          S_HEAD_RAISE5,   0, 0},  // 519 S_HEAD_RAISE4
  {SPR_HEAD,     7,    8, nullptr,          S_HEAD_RAISE6,   0, 0},  // 520 S_HEAD_RAISE5
  {SPR_HEAD,     6,    8, nullptr,          S_HEAD_RUN1,     0, 0},  // 521 S_HEAD_RAISE6
  {SPR_BAL7,  FB|0,    4, nullptr,          S_BRBALL2,       0, 0},  // 522 S_BRBALL1
  {SPR_BAL7,  FB|1,    4, nullptr,          S_BRBALL1,       0, 0},  // 523 S_BRBALL2
  {SPR_BAL7,  FB|2,    6, nullptr,          S_BRBALLX2,      0, 0},  // 524 S_BRBALLX1
  {SPR_BAL7,  FB|3,    6, nullptr,          S_BRBALLX3,      0, 0},  // 525 S_BRBALLX2
  {SPR_BAL7,  FB|4,    6, nullptr,          S_NULL,          0, 0},  // 526 S_BRBALLX3
  {SPR_BOSS,     0,   10, A_Look,           S_BOSS_STND2,    0, 0},  // 527 S_BOSS_STND
  {SPR_BOSS,     1,   10, A_Look,           S_BOSS_STND,     0, 0},  // 528 S_BOSS_STND2
  {SPR_BOSS,     0,    3, A_Chase,          S_BOSS_RUN2,     0, 0},  // 529 S_BOSS_RUN1
  {SPR_BOSS,     0,    3, A_Chase,          S_BOSS_RUN3,     0, 0},  // 530 S_BOSS_RUN2
  {SPR_BOSS,     1,    3, A_Chase,          S_BOSS_RUN4,     0, 0},  // 531 S_BOSS_RUN3
  {SPR_BOSS,     1,    3, A_Chase,          S_BOSS_RUN5,     0, 0},  // 532 S_BOSS_RUN4
  {SPR_BOSS,     2,    3, A_Chase,          S_BOSS_RUN6,     0, 0},  // 533 S_BOSS_RUN5
  {SPR_BOSS,     2,    3, A_Chase,          S_BOSS_RUN7,     0, 0},  // 534 S_BOSS_RUN6
  {SPR_BOSS,     3,    3, A_Chase,          S_BOSS_RUN8,     0, 0},  // 535 S_BOSS_RUN7
  {SPR_BOSS,     3,    3, A_Chase,          S_BOSS_RUN1,     0, 0},  // 536 S_BOSS_RUN8
  {SPR_BOSS,     4,    8, A_FaceTarget,     S_BOSS_ATK2,     0, 0},  // 537 S_BOSS_ATK1
  {SPR_BOSS,     5,    8, A_FaceTarget,     S_BOSS_ATK3,     0, 0},  // 538 S_BOSS_ATK2
  {SPR_BOSS,     6,    8, A_BruisAttack,    S_BOSS_RUN1,     0, 0},  // 539 S_BOSS_ATK3
  {SPR_BOSS,     7,    2, nullptr,          S_BOSS_PAIN2,    0, 0},  // 540 S_BOSS_PAIN
  {SPR_BOSS,     7,    2, A_Pain,           S_BOSS_RUN1,     0, 0},  // 541 S_BOSS_PAIN2
  {SPR_BOSS,     8,    8, nullptr,          S_BOSS_DIE2,     0, 0},  // 542 S_BOSS_DIE1
  {SPR_BOSS,     9,    8, A_Scream,         S_BOSS_DIE3,     0, 0},  // 543 S_BOSS_DIE2
  {SPR_BOSS,    10,    8, nullptr,          S_BOSS_DIE4,     0, 0},  // 544 S_BOSS_DIE3
  {SPR_BOSS,    11,    8, A_Fall,           S_BOSS_DIE5,     0, 0},  // 545 S_BOSS_DIE4
  {SPR_BOSS,    12,    8, nullptr,          S_BOSS_DIE6,     0, 0},  // 546 S_BOSS_DIE5
  {SPR_BOSS,    13,    8, nullptr,          S_BOSS_DIE7,     0, 0},  // 547 S_BOSS_DIE6
  {SPR_BOSS,    14,   -1, A_BossDeath,      S_NULL,          0, 0},  // 548 S_BOSS_DIE7
  {SPR_BOSS,    14,    8, nullptr,          S_BOSS_RAISE2,   0, 0},  // 549 S_BOSS_RAISE1
  {SPR_BOSS,    13,    8, nullptr,          S_BOSS_RAISE3,   0, 0},  // 550 S_BOSS_RAISE2
  {SPR_BOSS,    12,    8, nullptr,          S_BOSS_RAISE4,   0, 0},  // 551 S_BOSS_RAISE3
  {SPR_BOSS,    11,    8, nullptr,          S_BOSS_RAISE5,   0, 0},  // 552 S_BOSS_RAISE4
  {SPR_BOSS,    10,    8, nullptr,          S_BOSS_RAISE6,   0, 0},  // 553 S_BOSS_RAISE5
  {SPR_BOSS,     9,    8, nullptr,          S_BOSS_RAISE7,   0, 0},  // 554 S_BOSS_RAISE6
  {SPR_BOSS,     8,    8, nullptr,          S_BOSS_RUN1,     0, 0},  // 555 S_BOSS_RAISE7
  {SPR_BOS2,     0,   10, A_Look,           S_BOS2_STND2,    0, 0},  // 556 S_BOS2_STND
  {SPR_BOS2,     1,   10, A_Look,           S_BOS2_STND,     0, 0},  // 557 S_BOS2_STND2
  {SPR_BOS2,     0,    3, A_Chase,          S_BOS2_RUN2,     0, 0},  // 558 S_BOS2_RUN1
  {SPR_BOS2,     0,    3, A_Chase,          S_BOS2_RUN3,     0, 0},  // 559 S_BOS2_RUN2
  {SPR_BOS2,     1,    3, A_Chase,          S_BOS2_RUN4,     0, 0},  // 560 S_BOS2_RUN3
  {SPR_BOS2,     1,    3, A_Chase,          S_BOS2_RUN5,     0, 0},  // 561 S_BOS2_RUN4
  {SPR_BOS2,     2,    3, A_Chase,          S_BOS2_RUN6,     0, 0},  // 562 S_BOS2_RUN5
  {SPR_BOS2,     2,    3, A_Chase,          S_BOS2_RUN7,     0, 0},  // 563 S_BOS2_RUN6
  {SPR_BOS2,     3,    3, A_Chase,          S_BOS2_RUN8,     0, 0},  // 564 S_BOS2_RUN7
  {SPR_BOS2,     3,    3, A_Chase,          S_BOS2_RUN1,     0, 0},  // 565 S_BOS2_RUN8
  {SPR_BOS2,     4,    8, A_FaceTarget,     S_BOS2_ATK2,     0, 0},  // 566 S_BOS2_ATK1
  {SPR_BOS2,     5,    8, A_FaceTarget,     S_BOS2_ATK3,     0, 0},  // 567 S_BOS2_ATK2
  {SPR_BOS2,     6,    8, A_BruisAttack,    S_BOS2_RUN1,     0, 0},  // 568 S_BOS2_ATK3
  {SPR_BOS2,     7,    2, nullptr,          S_BOS2_PAIN2,    0, 0},  // 569 S_BOS2_PAIN
  {SPR_BOS2,     7,    2, A_Pain,           S_BOS2_RUN1,     0, 0},  // 570 S_BOS2_PAIN2
  {SPR_BOS2,     8,    8, nullptr,          S_BOS2_DIE2,     0, 0},  // 571 S_BOS2_DIE1
  {SPR_BOS2,     9,    8, A_Scream,         S_BOS2_DIE3,     0, 0},  // 572 S_BOS2_DIE2
  {SPR_BOS2,    10,    8, nullptr,          S_BOS2_DIE4,     0, 0},  // 573 S_BOS2_DIE3
  {SPR_BOS2,    11,    8, A_Fall,           S_BOS2_DIE5,     0, 0},  // 574 S_BOS2_DIE4
  {SPR_BOS2,    12,    8, nullptr,          S_BOS2_DIE6,     0, 0},  // 575 S_BOS2_DIE5
  {SPR_BOS2,    13,    8, nullptr,          S_BOS2_DIE7,     0, 0},  // 576 S_BOS2_DIE6
  {SPR_BOS2,    14,   -1, nullptr,          S_NULL,          0, 0},  // 577 S_BOS2_DIE7
  {SPR_BOS2,    14,    8, nullptr,          S_BOS2_RAISE2,   0, 0},  // 578 S_BOS2_RAISE1
  {SPR_BOS2,    13,    8, nullptr,          S_BOS2_RAISE3,   0, 0},  // 579 S_BOS2_RAISE2
  {SPR_BOS2,    12,    8, nullptr,          S_BOS2_RAISE4,   0, 0},  // 580 S_BOS2_RAISE3
  {SPR_BOS2,    11,    8, nullptr,          S_BOS2_RAISE5,   0, 0},  // 581 S_BOS2_RAISE4
  {SPR_BOS2,    10,    8, nullptr,          S_BOS2_RAISE6,   0, 0},  // 582 S_BOS2_RAISE5
  {SPR_BOS2,     9,    8, nullptr,          S_BOS2_RAISE7,   0, 0},  // 583 S_BOS2_RAISE6
  {SPR_BOS2,     8,    8, nullptr,          S_BOS2_RUN1,     0, 0},  // 584 S_BOS2_RAISE7
  {SPR_SKUL,  FB|0,   10, A_Look,           S_SKULL_STND2,   0, 0},  // 585 S_SKULL_STND
  {SPR_SKUL,  FB|1,   10, A_Look,           S_SKULL_STND,    0, 0},  // 586 S_SKULL_STND2
  {SPR_SKUL,  FB|0,    6, A_Chase,          S_SKULL_RUN2,    0, 0},  // 587 S_SKULL_RUN1
  {SPR_SKUL,  FB|1,    6, A_Chase,          S_SKULL_RUN1,    0, 0},  // 588 S_SKULL_RUN2
  {SPR_SKUL,  FB|2,   10, A_FaceTarget,     S_SKULL_ATK2,    0, 0},  // 589 S_SKULL_ATK1
  {SPR_SKUL,  FB|3,    4, A_SkullAttack,    S_SKULL_ATK3,    0, 0},  // 590 S_SKULL_ATK2
  {SPR_SKUL,  FB|2,    4, nullptr,          S_SKULL_ATK4,    0, 0},  // 591 S_SKULL_ATK3
  {SPR_SKUL,  FB|3,    4, nullptr,          S_SKULL_ATK3,    0, 0},  // 592 S_SKULL_ATK4
  {SPR_SKUL,  FB|4,    3, nullptr,          S_SKULL_PAIN2,   0, 0},  // 593 S_SKULL_PAIN
  {SPR_SKUL,  FB|4,    3, A_Pain,           S_SKULL_RUN1,    0, 0},  // 594 S_SKULL_PAIN2
  {SPR_SKUL,  FB|5,    6, nullptr,          S_SKULL_DIE2,    0, 0},  // 595 S_SKULL_DIE1
  {SPR_SKUL,  FB|6,    6, A_Scream,         S_SKULL_DIE3,    0, 0},  // 596 S_SKULL_DIE2
  {SPR_SKUL,  FB|7,    6, nullptr,          S_SKULL_DIE4,    0, 0},  // 597 S_SKULL_DIE3
  {SPR_SKUL,  FB|8,    6, A_Fall,           S_SKULL_DIE5,    0, 0},  // 598 S_SKULL_DIE4
  {SPR_SKUL,     9,    6, nullptr,          S_SKULL_DIE6,    0, 0},  // 599 S_SKULL_DIE5
  {SPR_SKUL,    10,    6, nullptr,          S_NULL,          0, 0},  // 600 S_SKULL_DIE6
  {SPR_SPID,     0,   10, A_Look,           S_SPID_STND2,    0, 0},  // 601 S_SPID_STND
  {SPR_SPID,     1,   10, A_Look,           S_SPID_STND,     0, 0},  // 602 S_SPID_STND2
  {SPR_SPID,     0,    3, A_Metal,          S_SPID_RUN2,     0, 0},  // 603 S_SPID_RUN1
  {SPR_SPID,     0,    3, A_Chase,          S_SPID_RUN3,     0, 0},  // 604 S_SPID_RUN2
  {SPR_SPID,     1,    3, A_Chase,          S_SPID_RUN4,     0, 0},  // 605 S_SPID_RUN3
  {SPR_SPID,     1,    3, A_Chase,          S_SPID_RUN5,     0, 0},  // 606 S_SPID_RUN4
  {SPR_SPID,     2,    3, A_Metal,          S_SPID_RUN6,     0, 0},  // 607 S_SPID_RUN5
  {SPR_SPID,     2,    3, A_Chase,          S_SPID_RUN7,     0, 0},  // 608 S_SPID_RUN6
  {SPR_SPID,     3,    3, A_Chase,          S_SPID_RUN8,     0, 0},  // 609 S_SPID_RUN7
  {SPR_SPID,     3,    3, A_Chase,          S_SPID_RUN9,     0, 0},  // 610 S_SPID_RUN8
  {SPR_SPID,     4,    3, A_Metal,          S_SPID_RUN10,    0, 0},  // 611 S_SPID_RUN9
  {SPR_SPID,     4,    3, A_Chase,          S_SPID_RUN11,    0, 0},  // 612 S_SPID_RUN10
  {SPR_SPID,     5,    3, A_Chase,          S_SPID_RUN12,    0, 0},  // 613 S_SPID_RUN11
  {SPR_SPID,     5,    3, A_Chase,          S_SPID_RUN1,     0, 0},  // 614 S_SPID_RUN12
  {SPR_SPID,  FB|0,   20, A_FaceTarget,     S_SPID_ATK2,     0, 0},  // 615 S_SPID_ATK1
  {SPR_SPID,  FB|6,    4, A_SPosAttack,     S_SPID_ATK3,     0, 0},  // 616 S_SPID_ATK2
  {SPR_SPID,  FB|7,    4, A_SPosAttack,     S_SPID_ATK4,     0, 0},  // 617 S_SPID_ATK3
  {SPR_SPID,  FB|7,    1, A_SpidRefire,     S_SPID_ATK2,     0, 0},  // 618 S_SPID_ATK4
  {SPR_SPID,     8,    3, nullptr,          S_SPID_PAIN2,    0, 0},  // 619 S_SPID_PAIN
  {SPR_SPID,     8,    3, A_Pain,           S_SPID_RUN1,     0, 0},  // 620 S_SPID_PAIN2
  {SPR_SPID,     9,   20, A_Scream,         S_SPID_DIE2,     0, 0},  // 621 S_SPID_DIE1
  {SPR_SPID,    10,   10, A_Fall,           S_SPID_DIE3,     0, 0},  // 622 S_SPID_DIE2
  {SPR_SPID,    11,   10, nullptr,          S_SPID_DIE4,     0, 0},  // 623 S_SPID_DIE3
  {SPR_SPID,    12,   10, nullptr,          S_SPID_DIE5,     0, 0},  // 624 S_SPID_DIE4
  {SPR_SPID,    13,   10, nullptr,          S_SPID_DIE6,     0, 0},  // 625 S_SPID_DIE5
  {SPR_SPID,    14,   10, nullptr,          S_SPID_DIE7,     0, 0},  // 626 S_SPID_DIE6
  {SPR_SPID,    15,   10, nullptr,          S_SPID_DIE8,     0, 0},  // 627 S_SPID_DIE7
  {SPR_SPID,    16,   10, nullptr,          S_SPID_DIE9,     0, 0},  // 628 S_SPID_DIE8
  {SPR_SPID,    17,   10, nullptr,          S_SPID_DIE10,    0, 0},  // 629 S_SPID_DIE9
  {SPR_SPID,    18,   30, nullptr,          S_SPID_DIE11,    0, 0},  // 630 S_SPID_DIE10
  {SPR_SPID,    18,   -1, A_BossDeath,      S_NULL,          0, 0},  // 631 S_SPID_DIE11
  {SPR_BSPI,     0,   10, A_Look,           S_BSPI_STND2,    0, 0},  // 632 S_BSPI_STND
  {SPR_BSPI,     1,   10, A_Look,           S_BSPI_STND,     0, 0},  // 633 S_BSPI_STND2
  {SPR_BSPI,     0,   20, nullptr,          S_BSPI_RUN1,     0, 0},  // 634 S_BSPI_SIGHT
  {SPR_BSPI,     0,    3, A_BabyMetal,      S_BSPI_RUN2,     0, 0},  // 635 S_BSPI_RUN1
  {SPR_BSPI,     0,    3, A_Chase,          S_BSPI_RUN3,     0, 0},  // 636 S_BSPI_RUN2
  {SPR_BSPI,     1,    3, A_Chase,          S_BSPI_RUN4,     0, 0},  // 637 S_BSPI_RUN3
  {SPR_BSPI,     1,    3, A_Chase,          S_BSPI_RUN5,     0, 0},  // 638 S_BSPI_RUN4
  {SPR_BSPI,     2,    3, A_Chase,          S_BSPI_RUN6,     0, 0},  // 639 S_BSPI_RUN5
  {SPR_BSPI,     2,    3, A_Chase,          S_BSPI_RUN7,     0, 0},  // 640 S_BSPI_RUN6
  {SPR_BSPI,     3,    3, A_BabyMetal,      S_BSPI_RUN8,     0, 0},  // 641 S_BSPI_RUN7
  {SPR_BSPI,     3,    3, A_Chase,          S_BSPI_RUN9,     0, 0},  // 642 S_BSPI_RUN8
  {SPR_BSPI,     4,    3, A_Chase,          S_BSPI_RUN10,    0, 0},  // 643 S_BSPI_RUN9
  {SPR_BSPI,     4,    3, A_Chase,          S_BSPI_RUN11,    0, 0},  // 644 S_BSPI_RUN10
  {SPR_BSPI,     5,    3, A_Chase,          S_BSPI_RUN12,    0, 0},  // 645 S_BSPI_RUN11
  {SPR_BSPI,     5,    3, A_Chase,          S_BSPI_RUN1,     0, 0},  // 646 S_BSPI_RUN12
  {SPR_BSPI,  FB|0,   20, A_FaceTarget,     S_BSPI_ATK2,     0, 0},  // 647 S_BSPI_ATK1
  {SPR_BSPI,  FB|6,    4, A_BspiAttack,     S_BSPI_ATK3,     0, 0},  // 648 S_BSPI_ATK2
  {SPR_BSPI,  FB|7,    4, nullptr,          S_BSPI_ATK4,     0, 0},  // 649 S_BSPI_ATK3
  {SPR_BSPI,  FB|7,    1, A_SpidRefire,     S_BSPI_ATK2,     0, 0},  // 650 S_BSPI_ATK4
  {SPR_BSPI,     8,    3, nullptr,          S_BSPI_PAIN2,    0, 0},  // 651 S_BSPI_PAIN
  {SPR_BSPI,     8,    3, A_Pain,           S_BSPI_RUN1,     0, 0},  // 652 S_BSPI_PAIN2
  {SPR_BSPI,     9,   20, A_Scream,         S_BSPI_DIE2,     0, 0},  // 653 S_BSPI_DIE1
  {SPR_BSPI,    10,    7, A_Fall,           S_BSPI_DIE3,     0, 0},  // 654 S_BSPI_DIE2
  {SPR_BSPI,    11,    7, nullptr,          S_BSPI_DIE4,     0, 0},  // 655 S_BSPI_DIE3
  {SPR_BSPI,    12,    7, nullptr,          S_BSPI_DIE5,     0, 0},  // 656 S_BSPI_DIE4
  {SPR_BSPI,    13,    7, nullptr,          S_BSPI_DIE6,     0, 0},  // 657 S_BSPI_DIE5
  {SPR_BSPI,    14,    7, nullptr,          S_BSPI_DIE7,     0, 0},  // 658 S_BSPI_DIE6
  {SPR_BSPI,    15,   -1, A_BossDeath,      S_NULL,          0, 0},  // 659 S_BSPI_DIE7
  {SPR_BSPI,    15,    5, nullptr,          S_BSPI_RAISE2,   0, 0},  // 660 S_BSPI_RAISE1
  {SPR_BSPI,    14,    5, nullptr,          S_BSPI_RAISE3,   0, 0},  // 661 S_BSPI_RAISE2
  {SPR_BSPI,    13,    5, nullptr,          S_BSPI_RAISE4,   0, 0},  // 662 S_BSPI_RAISE3
  {SPR_BSPI,    12,    5, nullptr,          S_BSPI_RAISE5,   0, 0},  // 663 S_BSPI_RAISE4
  {SPR_BSPI,    11,    5, nullptr,          S_BSPI_RAISE6,   0, 0},  // 664 S_BSPI_RAISE5
  {SPR_BSPI,    10,    5, nullptr,          S_BSPI_RAISE7,   0, 0},  // 665 S_BSPI_RAISE6
  {SPR_BSPI,     9,    5, nullptr,          S_BSPI_RUN1,     0, 0},  // 666 S_BSPI_RAISE7
  {SPR_APLS,  FB|0,    5, nullptr,          S_ARACH_PLAZ2,   0, 0},  // 667 S_ARACH_PLAZ
  {SPR_APLS,  FB|1,    5, nullptr,          S_ARACH_PLAZ,    0, 0},  // 668 S_ARACH_PLAZ2
  {SPR_APBX,  FB|0,    5, nullptr,          S_ARACH_PLEX2,   0, 0},  // 669 S_ARACH_PLEX
  {SPR_APBX,  FB|1,    5, nullptr,          S_ARACH_PLEX3,   0, 0},  // 670 S_ARACH_PLEX2
  {SPR_APBX,  FB|2,    5, nullptr,          S_ARACH_PLEX4,   0, 0},  // 671 S_ARACH_PLEX3
  {SPR_APBX,  FB|3,    5, nullptr,          S_ARACH_PLEX5,   0, 0},  // 672 S_ARACH_PLEX4
  {SPR_APBX,  FB|4,    5, nullptr,          S_NULL,          0, 0},  // 673 S_ARACH_PLEX5
  {SPR_CYBR,     0,   10, A_Look,           S_CYBER_STND2,   0, 0},  // 674 S_CYBER_STND
  {SPR_CYBR,     1,   10, A_Look,           S_CYBER_STND,    0, 0},  // 675 S_CYBER_STND2
  {SPR_CYBR,     0,    3, A_Hoof,           S_CYBER_RUN2,    0, 0},  // 676 S_CYBER_RUN1
  {SPR_CYBR,     0,    3, A_Chase,          S_CYBER_RUN3,    0, 0},  // 677 S_CYBER_RUN2
  {SPR_CYBR,     1,    3, A_Chase,          S_CYBER_RUN4,    0, 0},  // 678 S_CYBER_RUN3
  {SPR_CYBR,     1,    3, A_Chase,          S_CYBER_RUN5,    0, 0},  // 679 S_CYBER_RUN4
  {SPR_CYBR,     2,    3, A_Chase,          S_CYBER_RUN6,    0, 0},  // 680 S_CYBER_RUN5
  {SPR_CYBR,     2,    3, A_Chase,          S_CYBER_RUN7,    0, 0},  // 681 S_CYBER_RUN6
  {SPR_CYBR,     3,    3, A_Metal,          S_CYBER_RUN8,    0, 0},  // 682 S_CYBER_RUN7
  {SPR_CYBR,     3,    3, A_Chase,          S_CYBER_RUN1,    0, 0},  // 683 S_CYBER_RUN8
  {SPR_CYBR,     4,    6, A_FaceTarget,     S_CYBER_ATK2,    0, 0},  // 684 S_CYBER_ATK1
  {SPR_CYBR,     5,   12, A_CyberAttack,    S_CYBER_ATK3,    0, 0},  // 685 S_CYBER_ATK2
  {SPR_CYBR,     4,   12, A_FaceTarget,     S_CYBER_ATK4,    0, 0},  // 686 S_CYBER_ATK3
  {SPR_CYBR,     5,   12, A_CyberAttack,    S_CYBER_ATK5,    0, 0},  // 687 S_CYBER_ATK4
  {SPR_CYBR,     4,   12, A_FaceTarget,     S_CYBER_ATK6,    0, 0},  // 688 S_CYBER_ATK5
  {SPR_CYBR,     5,   12, A_CyberAttack,    S_CYBER_RUN1,    0, 0},  // 689 S_CYBER_ATK6
  {SPR_CYBR,     6,   10, A_Pain,           S_CYBER_RUN1,    0, 0},  // 690 S_CYBER_PAIN
  {SPR_CYBR,     7,   10, nullptr,          S_CYBER_DIE2,    0, 0},  // 691 S_CYBER_DIE1
  {SPR_CYBR,     8,   10, A_Scream,         S_CYBER_DIE3,    0, 0},  // 692 S_CYBER_DIE2
  {SPR_CYBR,     9,   10, nullptr,          S_CYBER_DIE4,    0, 0},  // 693 S_CYBER_DIE3
  {SPR_CYBR,    10,   10, nullptr,          S_CYBER_DIE5,    0, 0},  // 694 S_CYBER_DIE4
  {SPR_CYBR,    11,   10, nullptr,          S_CYBER_DIE6,    0, 0},  // 695 S_CYBER_DIE5
  {SPR_CYBR,    12,   10, A_Fall,           S_CYBER_DIE7,    0, 0},  // 696 S_CYBER_DIE6
  {SPR_CYBR,    13,   10, nullptr,          S_CYBER_DIE8,    0, 0},  // 697 S_CYBER_DIE7
  {SPR_CYBR,    14,   10, nullptr,          S_CYBER_DIE9,    0, 0},  // 698 S_CYBER_DIE8
  {SPR_CYBR,    15,   30, nullptr,          S_CYBER_DIE10,   0, 0},  // 699 S_CYBER_DIE9
  {SPR_CYBR,    15,   -1, A_BossDeath,      S_NULL,          0, 0},  // 700 S_CYBER_DIE10
  {SPR_PAIN,     0,   10, A_Look,           S_PAIN_STND,     0, 0},  // 701 S_PAIN_STND
  {SPR_PAIN,     0,    3, A_Chase,          S_PAIN_RUN2,     0, 0},  // 702 S_PAIN_RUN1
  {SPR_PAIN,     0,    3, A_Chase,          S_PAIN_RUN3,     0, 0},  // 703 S_PAIN_RUN2
  {SPR_PAIN,     1,    3, A_Chase,          S_PAIN_RUN4,     0, 0},  // 704 S_PAIN_RUN3
  {SPR_PAIN,     1,    3, A_Chase,          S_PAIN_RUN5,     0, 0},  // 705 S_PAIN_RUN4
  {SPR_PAIN,     2,    3, A_Chase,          S_PAIN_RUN6,     0, 0},  // 706 S_PAIN_RUN5
  {SPR_PAIN,     2,    3, A_Chase,          S_PAIN_RUN1,     0, 0},  // 707 S_PAIN_RUN6
  {SPR_PAIN,     3,    5, A_FaceTarget,     S_PAIN_ATK2,     0, 0},  // 708 S_PAIN_ATK1
  {SPR_PAIN,     4,    5, A_FaceTarget,     S_PAIN_ATK3,     0, 0},  // 709 S_PAIN_ATK2
  {SPR_PAIN,  FB|5,    5, A_FaceTarget,     S_PAIN_ATK4,     0, 0},  // 710 S_PAIN_ATK3
  {SPR_PAIN,  FB|5,    0, A_PainAttack,     S_PAIN_RUN1,     0, 0},  // 711 S_PAIN_ATK4
  {SPR_PAIN,     6,    6, nullptr,          S_PAIN_PAIN2,    0, 0},  // 712 S_PAIN_PAIN
  {SPR_PAIN,     6,    6, A_Pain,           S_PAIN_RUN1,     0, 0},  // 713 S_PAIN_PAIN2
  {SPR_PAIN,  FB|7,    8, nullptr,          S_PAIN_DIE2,     0, 0},  // 714 S_PAIN_DIE1
  {SPR_PAIN,  FB|8,    8, A_Scream,         S_PAIN_DIE3,     0, 0},  // 715 S_PAIN_DIE2
  {SPR_PAIN,  FB|9,    8, nullptr,          S_PAIN_DIE4,     0, 0},  // 716 S_PAIN_DIE3
  {SPR_PAIN, FB|10,    8, nullptr,          S_PAIN_DIE5,     0, 0},  // 717 S_PAIN_DIE4
  {SPR_PAIN, FB|11,    8, A_PainDie,        S_PAIN_DIE6,     0, 0},  // 718 S_PAIN_DIE5
  {SPR_PAIN, FB|12,    8, nullptr,          S_NULL,          0, 0},  // 719 S_PAIN_DIE6
  {SPR_PAIN,    12,    8, nullptr,          S_PAIN_RAISE2,   0, 0},  // 720 S_PAIN_RAISE1
  {SPR_PAIN,    11,    8, nullptr,          S_PAIN_RAISE3,   0, 0},  // 721 S_PAIN_RAISE2
  {SPR_PAIN,    10,    8, nullptr,          S_PAIN_RAISE4,   0, 0},  // 722 S_PAIN_RAISE3
  {SPR_PAIN,     9,    8, nullptr,          S_PAIN_RAISE5,   0, 0},  // 723 S_PAIN_RAISE4
  {SPR_PAIN,     8,    8, nullptr,          S_PAIN_RAISE6,   0, 0},  // 724 S_PAIN_RAISE5
  {SPR_PAIN,     7,    8, nullptr,          S_PAIN_RUN1,     0, 0},  // 725 S_PAIN_RAISE6
  {SPR_SSWV,     0,   10, A_Look,           S_SSWV_STND2,    0, 0},  // 726 S_SSWV_STND
  {SPR_SSWV,     1,   10, A_Look,           S_SSWV_STND,     0, 0},  // 727 S_SSWV_STND2
  {SPR_SSWV,     0,    3, A_Chase,          S_SSWV_RUN2,     0, 0},  // 728 S_SSWV_RUN1
  {SPR_SSWV,     0,    3, A_Chase,          S_SSWV_RUN3,     0, 0},  // 729 S_SSWV_RUN2
  {SPR_SSWV,     1,    3, A_Chase,          S_SSWV_RUN4,     0, 0},  // 730 S_SSWV_RUN3
  {SPR_SSWV,     1,    3, A_Chase,          S_SSWV_RUN5,     0, 0},  // 731 S_SSWV_RUN4
  {SPR_SSWV,     2,    3, A_Chase,          S_SSWV_RUN6,     0, 0},  // 732 S_SSWV_RUN5
  {SPR_SSWV,     2,    3, A_Chase,          S_SSWV_RUN7,     0, 0},  // 733 S_SSWV_RUN6
  {SPR_SSWV,     3,    3, A_Chase,          S_SSWV_RUN8,     0, 0},  // 734 S_SSWV_RUN7
  {SPR_SSWV,     3,    3, A_Chase,          S_SSWV_RUN1,     0, 0},  // 735 S_SSWV_RUN8
  {SPR_SSWV,     4,   10, A_FaceTarget,     S_SSWV_ATK2,     0, 0},  // 736 S_SSWV_ATK1
  {SPR_SSWV,     5,   10, A_FaceTarget,     S_SSWV_ATK3,     0, 0},  // 737 S_SSWV_ATK2
  {SPR_SSWV,  FB|6,    4, A_CPosAttack,     S_SSWV_ATK4,     0, 0},  // 738 S_SSWV_ATK3
  {SPR_SSWV,     5,    6, A_FaceTarget,     S_SSWV_ATK5,     0, 0},  // 739 S_SSWV_ATK4
  {SPR_SSWV,  FB|6,    4, A_CPosAttack,     S_SSWV_ATK6,     0, 0},  // 740 S_SSWV_ATK5
  {SPR_SSWV,     5,    1, A_CPosRefire,     S_SSWV_ATK2,     0, 0},  // 741 S_SSWV_ATK6
  {SPR_SSWV,     7,    3, nullptr,          S_SSWV_PAIN2,    0, 0},  // 742 S_SSWV_PAIN
  {SPR_SSWV,     7,    3, A_Pain,           S_SSWV_RUN1,     0, 0},  // 743 S_SSWV_PAIN2
  {SPR_SSWV,     8,    5, nullptr,          S_SSWV_DIE2,     0, 0},  // 744 S_SSWV_DIE1
  {SPR_SSWV,     9,    5, A_Scream,         S_SSWV_DIE3,     0, 0},  // 745 S_SSWV_DIE2
  {SPR_SSWV,    10,    5, A_Fall,           S_SSWV_DIE4,     0, 0},  // 746 S_SSWV_DIE3
  {SPR_SSWV,    11,    5, nullptr,          S_SSWV_DIE5,     0, 0},  // 747 S_SSWV_DIE4
  {SPR_SSWV,    12,   -1, nullptr,          S_NULL,          0, 0},  // 748 S_SSWV_DIE5
  {SPR_SSWV,    13,    5, nullptr,          S_SSWV_XDIE2,    0, 0},  // 749 S_SSWV_XDIE1
  {SPR_SSWV,    14,    5, A_XScream,        S_SSWV_XDIE3,    0, 0},  // 750 S_SSWV_XDIE2
  {SPR_SSWV,    15,    5, A_Fall,           S_SSWV_XDIE4,    0, 0},  // 751 S_SSWV_XDIE3
  {SPR_SSWV,    16,    5, nullptr,          S_SSWV_XDIE5,    0, 0},  // 752 S_SSWV_XDIE4
  {SPR_SSWV,    17,    5, nullptr,          S_SSWV_XDIE6,    0, 0},  // 753 S_SSWV_XDIE5
  {SPR_SSWV,    18,    5, nullptr,          S_SSWV_XDIE7,    0, 0},  // 754 S_SSWV_XDIE6
  {SPR_SSWV,    19,    5, nullptr,          S_SSWV_XDIE8,    0, 0},  // 755 S_SSWV_XDIE7
  {SPR_SSWV,    20,    5, nullptr,          S_SSWV_XDIE9,    0, 0},  // 756 S_SSWV_XDIE8
  {SPR_SSWV,    21,   -1, nullptr,          S_NULL,          0, 0},  // 757 S_SSWV_XDIE9
  {SPR_SSWV,    12,    5, nullptr,          S_SSWV_RAISE2,   0, 0},  // 758 S_SSWV_RAISE1
  {SPR_SSWV,    11,    5, nullptr,          S_SSWV_RAISE3,   0, 0},  // 759 S_SSWV_RAISE2
  {SPR_SSWV,    10,    5, nullptr,          S_SSWV_RAISE4,   0, 0},  // 760 S_SSWV_RAISE3
  {SPR_SSWV,     9,    5, nullptr,          S_SSWV_RAISE5,   0, 0},  // 761 S_SSWV_RAISE4
  {SPR_SSWV,     8,    5, nullptr,          S_SSWV_RUN1,     0, 0},  // 762 S_SSWV_RAISE5
  {SPR_PLIM,     0,   -1, nullptr,          S_PLIMSTND,      0, 0},  // 763 S_PLIMSTND
  {SPR_PLIM,     0,    6, nullptr,          S_COMMPLIM2,     0, 0},  // 764 S_COMMPLIM
  {SPR_PLIM,     1,    6, nullptr,          S_COMMPLIM3,     0, 0},  // 765 S_COMMPLIM2
  {SPR_PLIM,     2,    6, A_Scream,         S_COMMPLIM4,     0, 0},  // 766 S_COMMPLIM3
  {SPR_PLIM,     3,    6, nullptr,          S_COMMPLIM5,     0, 0},  // 767 S_COMMPLIM4
  {SPR_PLIM,     4,    6, nullptr,          S_COMMPLIM6,     0, 0},  // 768 S_COMMPLIM5
  {SPR_PLIM,     5,    6, nullptr,          S_COMMPLIM7,     0, 0},  // 769 S_COMMPLIM6
  {SPR_PLIM,     6,    6, nullptr,          S_COMMPLIM8,     0, 0},  // 770 S_COMMPLIM7
  {SPR_PLIM,     7,    6, nullptr,          S_COMMPLIM9,     0, 0},  // 771 S_COMMPLIM8
  {SPR_PLIM,     8,    6, nullptr,          S_COMMPLIM10,    0, 0},  // 772 S_COMMPLIM9
  {SPR_PLIM,     9,    6, nullptr,          S_COMMPLIM11,    0, 0},  // 773 S_COMMPLIM10
  {SPR_PLIM,    10,    6, A_PlimDie,        S_COMMPLIM12,    0, 0},  // 774 S_COMMPLIM11
  {SPR_PLIM,    11,   -1, nullptr,          S_NULL,          0, 0},  // 775 S_COMMPLIM12
  {SPR_PLIM,    12,    4, nullptr,          S_PLIMPAIN2,     0, 0},  // 776 S_PLIMPAIN
  {SPR_PLIM,    12,    8, A_Pain,           S_PLIMSTND,      0, 0},  // 777 S_PLIMPAIN2
  {SPR_BBRN,     0,   -1, nullptr,          S_NULL,          0, 0},  // 778 S_BRAIN
  {SPR_BBRN,     1,   36, A_BrainPain,      S_BRAIN,         0, 0},  // 779 S_BRAIN_PAIN
  {SPR_BBRN,     0,  100, A_BrainScream,    S_BRAIN_DIE2,    0, 0},  // 780 S_BRAIN_DIE1
  {SPR_BBRN,     0,   10, nullptr,          S_BRAIN_DIE3,    0, 0},  // 781 S_BRAIN_DIE2
  {SPR_BBRN,     0,   10, nullptr,          S_BRAIN_DIE4,    0, 0},  // 782 S_BRAIN_DIE3
  {SPR_BBRN,     0,   -1, A_BrainDie,       S_NULL,          0, 0},  // 783 S_BRAIN_DIE4
  {SPR_SSWV,     0,   10, A_Look,           S_BRAINEYE,      0, 0},  // 784 S_BRAINEYE
  {SPR_SSWV,     0,  181, A_BrainAwake,     S_BRAINEYE1,     0, 0},  // 785 S_BRAINEYESEE
  {SPR_SSWV,     0,  150, A_BrainSpit,      S_BRAINEYE1,     0, 0},  // 786 S_BRAINEYE1
  {SPR_BOSF,  FB|0,    3, A_SpawnSound,     S_SPAWN2,        0, 0},  // 787 S_SPAWN1
  {SPR_BOSF,  FB|1,    3, A_SpawnFly,       S_SPAWN3,        0, 0},  // 788 S_SPAWN2
  {SPR_BOSF,  FB|2,    3, A_SpawnFly,       S_SPAWN4,        0, 0},  // 789 S_SPAWN3
  {SPR_BOSF,  FB|3,    3, A_SpawnFly,       S_SPAWN1,        0, 0},  // 790 S_SPAWN4
  {SPR_FIRE,  FB|0,    4, A_Fire,           S_SPAWNFIRE2,    0, 0},  // 791 S_SPAWNFIRE1
  {SPR_FIRE,  FB|1,    4, A_Fire,           S_SPAWNFIRE3,    0, 0},  // 792 S_SPAWNFIRE2
  {SPR_FIRE,  FB|2,    4, A_Fire,           S_SPAWNFIRE4,    0, 0},  // 793 S_SPAWNFIRE3
  {SPR_FIRE,  FB|3,    4, A_Fire,           S_SPAWNFIRE5,    0, 0},  // 794 S_SPAWNFIRE4
  {SPR_FIRE,  FB|4,    4, A_Fire,           S_SPAWNFIRE6,    0, 0},  // 795 S_SPAWNFIRE5
  {SPR_FIRE,  FB|5,    4, A_Fire,           S_SPAWNFIRE7,    0, 0},  // 796 S_SPAWNFIRE6
  {SPR_FIRE,  FB|6,    4, A_Fire,           S_SPAWNFIRE8,    0, 0},  // 797 S_SPAWNFIRE7
  {SPR_FIRE,  FB|7,    4, A_Fire,           S_NULL,          0, 0},  // 798 S_SPAWNFIRE8
  {SPR_MISL,  FB|1,   10, nullptr,          S_BRAINEXPLODE2, 0, 0},  // 799 S_BRAINEXPLODE1
  {SPR_MISL,  FB|2,   10, nullptr,          S_BRAINEXPLODE3, 0, 0},  // 800 S_BRAINEXPLODE2
  {SPR_MISL,  FB|3,   10, A_BrainExplode,   S_NULL,          0, 0},  // 801 S_BRAINEXPLODE3
  {SPR_ARM1,     0,    6, nullptr,          S_ARM1A,         0, 0},  // 802 S_ARM1
  {SPR_ARM1,  FB|1,    7, nullptr,          S_ARM1,          0, 0},  // 803 S_ARM1A
  {SPR_ARM2,     0,    6, nullptr,          S_ARM2A,         0, 0},  // 804 S_ARM2
  {SPR_ARM2,  FB|1,    6, nullptr,          S_ARM2,          0, 0},  // 805 S_ARM2A
  {SPR_BAR1,     0,    6, nullptr,          S_BAR2,          0, 0},  // 806 S_BAR1
  {SPR_BAR1,     1,    6, nullptr,          S_BAR1,          0, 0},  // 807 S_BAR2
  {SPR_BEXP,  FB|0,    5, nullptr,          S_BEXP2,         0, 0},  // 808 S_BEXP
  {SPR_BEXP,  FB|1,    5, A_Scream,         S_BEXP3,         0, 0},  // 809 S_BEXP2
  {SPR_BEXP,  FB|2,    5, nullptr,          S_BEXP4,         0, 0},  // 810 S_BEXP3
  {SPR_BEXP,  FB|3,   10, A_Explode,        S_BEXP5,         0, 0},  // 811 S_BEXP4
  {SPR_BEXP,  FB|4,   10, nullptr,          S_NULL,          0, 0},  // 812 S_BEXP5
  {SPR_FCAN,  FB|0,    4, nullptr,          S_BBAR2,         0, 0},  // 813 S_BBAR1
  {SPR_FCAN,  FB|1,    4, nullptr,          S_BBAR3,         0, 0},  // 814 S_BBAR2
  {SPR_FCAN,  FB|2,    4, nullptr,          S_BBAR1,         0, 0},  // 815 S_BBAR3
  {SPR_BON1,     0,    6, nullptr,          S_BON1A,         0, 0},  // 816 S_BON1
  {SPR_BON1,     1,    6, nullptr,          S_BON1B,         0, 0},  // 817 S_BON1A
  {SPR_BON1,     2,    6, nullptr,          S_BON1C,         0, 0},  // 818 S_BON1B
  {SPR_BON1,     3,    6, nullptr,          S_BON1D,         0, 0},  // 819 S_BON1C
  {SPR_BON1,     2,    6, nullptr,          S_BON1E,         0, 0},  // 820 S_BON1D
  {SPR_BON1,     1,    6, nullptr,          S_BON1,          0, 0},  // 821 S_BON1E
  {SPR_BON2,     0,    6, nullptr,          S_BON2A,         0, 0},  // 822 S_BON2
  {SPR_BON2,     1,    6, nullptr,          S_BON2B,         0, 0},  // 823 S_BON2A
  {SPR_BON2,     2,    6, nullptr,          S_BON2C,         0, 0},  // 824 S_BON2B
  {SPR_BON2,     3,    6, nullptr,          S_BON2D,         0, 0},  // 825 S_BON2C
  {SPR_BON2,     2,    6, nullptr,          S_BON2E,         0, 0},  // 826 S_BON2D
  {SPR_BON2,     1,    6, nullptr,          S_BON2,          0, 0},  // 827 S_BON2E
  {SPR_BKEY,     0,   10, nullptr,          S_BKEY2,         0, 0},  // 828 S_BKEY
  {SPR_BKEY,  FB|1,   10, nullptr,          S_BKEY,          0, 0},  // 829 S_BKEY2
  {SPR_RKEY,     0,   10, nullptr,          S_RKEY2,         0, 0},  // 830 S_RKEY
  {SPR_RKEY,  FB|1,   10, nullptr,          S_RKEY,          0, 0},  // 831 S_RKEY2
  {SPR_YKEY,     0,   10, nullptr,          S_YKEY2,         0, 0},  // 832 S_YKEY
  {SPR_YKEY,  FB|1,   10, nullptr,          S_YKEY,          0, 0},  // 833 S_YKEY2
  {SPR_BSKU,     0,   10, nullptr,          S_BSKULL2,       0, 0},  // 834 S_BSKULL
  {SPR_BSKU,  FB|1,   10, nullptr,          S_BSKULL,        0, 0},  // 835 S_BSKULL2
  {SPR_RSKU,     0,   10, nullptr,          S_RSKULL2,       0, 0},  // 836 S_RSKULL
  {SPR_RSKU,  FB|1,   10, nullptr,          S_RSKULL,        0, 0},  // 837 S_RSKULL2
  {SPR_YSKU,     0,   10, nullptr,          S_YSKULL2,       0, 0},  // 838 S_YSKULL
  {SPR_YSKU,  FB|1,   10, nullptr,          S_YSKULL,        0, 0},  // 839 S_YSKULL2
  {SPR_STIM,     0,   -1, nullptr,          S_NULL,          0, 0},  // 840 S_STIM
  {SPR_MEDI,     0,   -1, nullptr,          S_NULL,          0, 0},  // 841 S_MEDI
  {SPR_SOUL,  FB|0,    6, nullptr,          S_SOUL2,         0, 0},  // 842 S_SOUL
  {SPR_SOUL,  FB|1,    6, nullptr,          S_SOUL3,         0, 0},  // 843 S_SOUL2
  {SPR_SOUL,  FB|2,    6, nullptr,          S_SOUL4,         0, 0},  // 844 S_SOUL3
  {SPR_SOUL,  FB|3,    6, nullptr,          S_SOUL5,         0, 0},  // 845 S_SOUL4
  {SPR_SOUL,  FB|2,    6, nullptr,          S_SOUL6,         0, 0},  // 846 S_SOUL5
  {SPR_SOUL,  FB|1,    6, nullptr,          S_SOUL,          0, 0},  // 847 S_SOUL6
  {SPR_PINV,  FB|0,    6, nullptr,          S_PINV2,         0, 0},  // 848 S_PINV
  {SPR_PINV,  FB|1,    6, nullptr,          S_PINV3,         0, 0},  // 849 S_PINV2
  {SPR_PINV,  FB|2,    6, nullptr,          S_PINV4,         0, 0},  // 850 S_PINV3
  {SPR_PINV,  FB|3,    6, nullptr,          S_PINV,          0, 0},  // 851 S_PINV4
  {SPR_PSTR,  FB|0,   -1, nullptr,          S_NULL,          0, 0},  // 852 S_PSTR
  {SPR_PINS,  FB|0,    6, nullptr,          S_PINS2,         0, 0},  // 853 S_PINS
  {SPR_PINS,  FB|1,    6, nullptr,          S_PINS3,         0, 0},  // 854 S_PINS2
  {SPR_PINS,  FB|2,    6, nullptr,          S_PINS4,         0, 0},  // 855 S_PINS3
  {SPR_PINS,  FB|3,    6, nullptr,          S_PINS,          0, 0},  // 856 S_PINS4
  {SPR_MEGA,  FB|0,    6, nullptr,          S_MEGA2,         0, 0},  // 857 S_MEGA
  {SPR_MEGA,  FB|1,    6, nullptr,          S_MEGA3,         0, 0},  // 858 S_MEGA2
  {SPR_MEGA,  FB|2,    6, nullptr,          S_MEGA4,         0, 0},  // 859 S_MEGA3
  {SPR_MEGA,  FB|3,    6, nullptr,          S_MEGA,          0, 0},  // 860 S_MEGA4
  {SPR_SUIT,  FB|0,   -1, nullptr,          S_NULL,          0, 0},  // 861 S_SUIT
  {SPR_PMAP,  FB|0,    6, nullptr,          S_PMAP2,         0, 0},  // 862 S_PMAP
  {SPR_PMAP,  FB|1,    6, nullptr,          S_PMAP3,         0, 0},  // 863 S_PMAP2
  {SPR_PMAP,  FB|2,    6, nullptr,          S_PMAP4,         0, 0},  // 864 S_PMAP3
  {SPR_PMAP,  FB|3,    6, nullptr,          S_PMAP5,         0, 0},  // 865 S_PMAP4
  {SPR_PMAP,  FB|2,    6, nullptr,          S_PMAP6,         0, 0},  // 866 S_PMAP5
  {SPR_PMAP,  FB|1,    6, nullptr,          S_PMAP,          0, 0},  // 867 S_PMAP6
  {SPR_PVIS,  FB|0,    6, nullptr,          S_PVIS2,         0, 0},  // 868 S_PVIS
  {SPR_PVIS,     1,    6, nullptr,          S_PVIS,          0, 0},  // 869 S_PVIS2
  {SPR_CLIP,     0,   -1, nullptr,          S_NULL,          0, 0},  // 870 S_CLIP
  {SPR_AMMO,     0,   -1, nullptr,          S_NULL,          0, 0},  // 871 S_AMMO
  {SPR_ROCK,     0,   -1, nullptr,          S_NULL,          0, 0},  // 872 S_ROCK
  {SPR_BROK,     0,   -1, nullptr,          S_NULL,          0, 0},  // 873 S_BROK
  {SPR_CELL,     0,   -1, nullptr,          S_NULL,          0, 0},  // 874 S_CELL
  {SPR_CELP,     0,   -1, nullptr,          S_NULL,          0, 0},  // 875 S_CELP
  {SPR_SHEL,     0,   -1, nullptr,          S_NULL,          0, 0},  // 876 S_SHEL
  {SPR_SBOX,     0,   -1, nullptr,          S_NULL,          0, 0},  // 877 S_SBOX
  {SPR_BPAK,     0,   -1, nullptr,          S_NULL,          0, 0},  // 878 S_BPAK
  {SPR_BFUG,     0,   -1, nullptr,          S_NULL,          0, 0},  // 879 S_BFUG
  {SPR_MGUN,     0,   -1, nullptr,          S_NULL,          0, 0},  // 880 S_MGUN
  {SPR_CSAW,     0,   -1, nullptr,          S_NULL,          0, 0},  // 881 S_CSAW
  {SPR_LAUN,     0,   -1, nullptr,          S_NULL,          0, 0},  // 882 S_LAUN
  {SPR_PLAS,     0,   -1, nullptr,          S_NULL,          0, 0},  // 883 S_PLAS
  {SPR_SHOT,     0,   -1, nullptr,          S_NULL,          0, 0},  // 884 S_SHOT
  {SPR_SGN2,     0,   -1, nullptr,          S_NULL,          0, 0},  // 885 S_SHOT2
  {SPR_COLU,  FB|0,   -1, nullptr,          S_NULL,          0, 0},  // 886 S_COLU
  {SPR_SMT2,     0,   -1, nullptr,          S_NULL,          0, 0},  // 887 S_STALAG
  {SPR_GOR1,     0,   10, nullptr,          S_BLOODYTWITCH2, 0, 0},  // 888 S_BLOODYTWITCH
  {SPR_GOR1,     1,   15, nullptr,          S_BLOODYTWITCH3, 0, 0},  // 889 S_BLOODYTWITCH2
  {SPR_GOR1,     2,    8, nullptr,          S_BLOODYTWITCH4, 0, 0},  // 890 S_BLOODYTWITCH3
  {SPR_GOR1,     1,    6, nullptr,          S_BLOODYTWITCH,  0, 0},  // 891 S_BLOODYTWITCH4
  {SPR_PLAY,    13,   -1, nullptr,          S_NULL,          0, 0},  // 892 S_DEADTORSO
  {SPR_PLAY,    18,   -1, nullptr,          S_NULL,          0, 0},  // 893 S_DEADBOTTOM
  {SPR_POL2,     0,   -1, nullptr,          S_NULL,          0, 0},  // 894 S_HEADSONSTICK
  {SPR_POL5,     0,   -1, nullptr,          S_NULL,          0, 0},  // 895 S_GIBS
  {SPR_POL4,     0,   -1, nullptr,          S_NULL,          0, 0},  // 896 S_HEADONASTICK
  {SPR_POL3,  FB|0,    6, nullptr,          S_HEADCANDLES2,  0, 0},  // 897 S_HEADCANDLES
  {SPR_POL3,  FB|1,    6, nullptr,          S_HEADCANDLES,   0, 0},  // 898 S_HEADCANDLES2
  {SPR_POL1,     0,   -1, nullptr,          S_NULL,          0, 0},  // 899 S_DEADSTICK
  {SPR_POL6,     0,    6, nullptr,          S_LIVESTICK2,    0, 0},  // 900 S_LIVESTICK
  {SPR_POL6,     1,    8, nullptr,          S_LIVESTICK,     0, 0},  // 901 S_LIVESTICK2
  {SPR_GOR2,     0,   -1, nullptr,          S_NULL,          0, 0},  // 902 S_MEAT2
  {SPR_GOR3,     0,   -1, nullptr,          S_NULL,          0, 0},  // 903 S_MEAT3
  {SPR_GOR4,     0,   -1, nullptr,          S_NULL,          0, 0},  // 904 S_MEAT4
  {SPR_GOR5,     0,   -1, nullptr,          S_NULL,          0, 0},  // 905 S_MEAT5
  {SPR_SMIT,     0,   -1, nullptr,          S_NULL,          0, 0},  // 906 S_STALAGTITE
  {SPR_COL1,     0,   -1, nullptr,          S_NULL,          0, 0},  // 907 S_TALLGRNCOL
  {SPR_COL2,     0,   -1, nullptr,          S_NULL,          0, 0},  // 908 S_SHRTGRNCOL
  {SPR_COL3,     0,   -1, nullptr,          S_NULL,          0, 0},  // 909 S_TALLREDCOL
  {SPR_COL4,     0,   -1, nullptr,          S_NULL,          0, 0},  // 910 S_SHRTREDCOL
  {SPR_CAND,  FB|0,   -1, nullptr,          S_NULL,          0, 0},  // 911 S_CANDLESTIK
  {SPR_CBRA,  FB|0,   -1, nullptr,          S_NULL,          0, 0},  // 912 S_CANDELABRA
  {SPR_COL6,     0,   -1, nullptr,          S_NULL,          0, 0},  // 913 S_SKULLCOL
  {SPR_TRE1,     0,   -1, nullptr,          S_NULL,          0, 0},  // 914 S_TORCHTREE
  {SPR_TRE2,     0,   -1, nullptr,          S_NULL,          0, 0},  // 915 S_BIGTREE
  {SPR_ELEC,     0,   -1, nullptr,          S_NULL,          0, 0},  // 916 S_TECHPILLAR
  {SPR_CEYE,  FB|0,    6, nullptr,          S_EVILEYE2,      0, 0},  // 917 S_EVILEYE
  {SPR_CEYE,  FB|1,    6, nullptr,          S_EVILEYE3,      0, 0},  // 918 S_EVILEYE2
  {SPR_CEYE,  FB|2,    6, nullptr,          S_EVILEYE4,      0, 0},  // 919 S_EVILEYE3
  {SPR_CEYE,  FB|1,    6, nullptr,          S_EVILEYE,       0, 0},  // 920 S_EVILEYE4
  {SPR_FSKU,  FB|0,    6, nullptr,          S_FLOATSKULL2,   0, 0},  // 921 S_FLOATSKULL
  {SPR_FSKU,  FB|1,    6, nullptr,          S_FLOATSKULL3,   0, 0},  // 922 S_FLOATSKULL2
  {SPR_FSKU,  FB|2,    6, nullptr,          S_FLOATSKULL,    0, 0},  // 923 S_FLOATSKULL3
  {SPR_COL5,     0,   14, nullptr,          S_HEARTCOL2,     0, 0},  // 924 S_HEARTCOL
  {SPR_COL5,     1,   14, nullptr,          S_HEARTCOL,      0, 0},  // 925 S_HEARTCOL2
  {SPR_TBLU,  FB|0,    4, nullptr,          S_BLUETORCH2,    0, 0},  // 926 S_BLUETORCH
  {SPR_TBLU,  FB|1,    4, nullptr,          S_BLUETORCH3,    0, 0},  // 927 S_BLUETORCH2
  {SPR_TBLU,  FB|2,    4, nullptr,          S_BLUETORCH4,    0, 0},  // 928 S_BLUETORCH3
  {SPR_TBLU,  FB|3,    4, nullptr,          S_BLUETORCH,     0, 0},  // 929 S_BLUETORCH4
  {SPR_TGRN,  FB|0,    4, nullptr,          S_GREENTORCH2,   0, 0},  // 930 S_GREENTORCH
  {SPR_TGRN,  FB|1,    4, nullptr,          S_GREENTORCH3,   0, 0},  // 931 S_GREENTORCH2
  {SPR_TGRN,  FB|2,    4, nullptr,          S_GREENTORCH4,   0, 0},  // 932 S_GREENTORCH3
  {SPR_TGRN,  FB|3,    4, nullptr,          S_GREENTORCH,    0, 0},  // 933 S_GREENTORCH4
  {SPR_TRED,  FB|0,    4, nullptr,          S_REDTORCH2,     0, 0},  // 934 S_REDTORCH
  {SPR_TRED,  FB|1,    4, nullptr,          S_REDTORCH3,     0, 0},  // 935 S_REDTORCH2
  {SPR_TRED,  FB|2,    4, nullptr,          S_REDTORCH4,     0, 0},  // 936 S_REDTORCH3
  {SPR_TRED,  FB|3,    4, nullptr,          S_REDTORCH,      0, 0},  // 937 S_REDTORCH4
  {SPR_SMBT,  FB|0,    4, nullptr,          S_BTORCHSHRT2,   0, 0},  // 938 S_BTORCHSHRT
  {SPR_SMBT,  FB|1,    4, nullptr,          S_BTORCHSHRT3,   0, 0},  // 939 S_BTORCHSHRT2
  {SPR_SMBT,  FB|2,    4, nullptr,          S_BTORCHSHRT4,   0, 0},  // 940 S_BTORCHSHRT3
  {SPR_SMBT,  FB|3,    4, nullptr,          S_BTORCHSHRT,    0, 0},  // 941 S_BTORCHSHRT4
  {SPR_SMGT,  FB|0,    4, nullptr,          S_GTORCHSHRT2,   0, 0},  // 942 S_GTORCHSHRT
  {SPR_SMGT,  FB|1,    4, nullptr,          S_GTORCHSHRT3,   0, 0},  // 943 S_GTORCHSHRT2
  {SPR_SMGT,  FB|2,    4, nullptr,          S_GTORCHSHRT4,   0, 0},  // 944 S_GTORCHSHRT3
  {SPR_SMGT,  FB|3,    4, nullptr,          S_GTORCHSHRT,    0, 0},  // 945 S_GTORCHSHRT4
  {SPR_SMRT,  FB|0,    4, nullptr,          S_RTORCHSHRT2,   0, 0},  // 946 S_RTORCHSHRT
  {SPR_SMRT,  FB|1,    4, nullptr,          S_RTORCHSHRT3,   0, 0},  // 947 S_RTORCHSHRT2
  {SPR_SMRT,  FB|2,    4, nullptr,          S_RTORCHSHRT4,   0, 0},  // 948 S_RTORCHSHRT3
  {SPR_SMRT,  FB|3,    4, nullptr,          S_RTORCHSHRT,    0, 0},  // 949 S_RTORCHSHRT4
  {SPR_HDB1,     0,   -1, nullptr,          S_NULL,          0, 0},  // 950 S_HANGNOGUTS
  {SPR_HDB2,     0,   -1, nullptr,          S_NULL,          0, 0},  // 951 S_HANGBNOBRAIN
  {SPR_HDB3,     0,   -1, nullptr,          S_NULL,          0, 0},  // 952 S_HANGTLOOKDN
  {SPR_HDB4,     0,   -1, nullptr,          S_NULL,          0, 0},  // 953 S_HANGTSKULL
  {SPR_HDB5,     0,   -1, nullptr,          S_NULL,          0, 0},  // 954 S_HANGTLOOKUP
  {SPR_HDB6,     0,   -1, nullptr,          S_NULL,          0, 0},  // 955 S_HANGTNOBRAIN
  {SPR_POB1,     0,   -1, nullptr,          S_NULL,          0, 0},  // 956 S_COLONGIBS
  {SPR_POB2,     0,   -1, nullptr,          S_NULL,          0, 0},  // 957 S_SMALLPOOL
  {SPR_BRS1,     0,   -1, nullptr,          S_NULL,          0, 0},  // 958 S_BRAINSTEM
  {SPR_TLMP,  FB|0,    4, nullptr,          S_TECHLAMP2,     0, 0},  // 959 S_TECHLAMP
  {SPR_TLMP,  FB|1,    4, nullptr,          S_TECHLAMP3,     0, 0},  // 960 S_TECHLAMP2
  {SPR_TLMP,  FB|2,    4, nullptr,          S_TECHLAMP4,     0, 0},  // 961 S_TECHLAMP3
  {SPR_TLMP,  FB|3,    4, nullptr,          S_TECHLAMP,      0, 0},  // 962 S_TECHLAMP4
  {SPR_TLP2,  FB|0,    4, nullptr,          S_TECH2LAMP2,    0, 0},  // 963 S_TECH2LAMP
  {SPR_TLP2,  FB|1,    4, nullptr,          S_TECH2LAMP3,    0, 0},  // 964 S_TECH2LAMP2
  {SPR_TLP2,  FB|2,    4, nullptr,          S_TECH2LAMP4,    0, 0},  // 965 S_TECH2LAMP3
  {SPR_TLP2,  FB|3,    4, nullptr,          S_TECH2LAMP,     0, 0},  // 966 S_TECH2LAMP4
  {SPR_ZUL1,     0,   -1, nullptr,          S_ZUL1,          0, 0},  // 967 S_ZUL1
VORN_ROWS_QEL(
  {SPR_MISL,  FB|0, 1000, A_Die,            S_GRENADE,       0, 0},  // 968 S_GRENADE
  {SPR_MISL,  FB|1,    4, A_Scream,         S_DETONATE2,     0, 0},  // 969 S_DETONATE
  {SPR_MISL,  FB|2,    6, A_Detonate,       S_DETONATE3,     0, 0},  // 970 S_DETONATE2
  {SPR_MISL,  FB|3,   10, nullptr,          S_NULL,          0, 0},  // 971 S_DETONATE3
)
VORN_ROWS_DOG(
  {SPR_DOGS,     0,   10, A_Look,           S_DOGS_STND2,    0, 0},  // 972 S_DOGS_STND
  {SPR_DOGS,     1,   10, A_Look,           S_DOGS_STND,     0, 0},  // 973 S_DOGS_STND2
  {SPR_DOGS,     0,    2, A_Chase,          S_DOGS_RUN2,     0, 0},  // 974 S_DOGS_RUN1
  {SPR_DOGS,     0,    2, A_Chase,          S_DOGS_RUN3,     0, 0},  // 975 S_DOGS_RUN2
  {SPR_DOGS,     1,    2, A_Chase,          S_DOGS_RUN4,     0, 0},  // 976 S_DOGS_RUN3
  {SPR_DOGS,     1,    2, A_Chase,          S_DOGS_RUN5,     0, 0},  // 977 S_DOGS_RUN4
  {SPR_DOGS,     2,    2, A_Chase,          S_DOGS_RUN6,     0, 0},  // 978 S_DOGS_RUN5
  {SPR_DOGS,     2,    2, A_Chase,          S_DOGS_RUN7,     0, 0},  // 979 S_DOGS_RUN6
  {SPR_DOGS,     3,    2, A_Chase,          S_DOGS_RUN8,     0, 0},  // 980 S_DOGS_RUN7
  {SPR_DOGS,     3,    2, A_Chase,          S_DOGS_RUN1,     0, 0},  // 981 S_DOGS_RUN8
  {SPR_DOGS,     4,    8, A_FaceTarget,     S_DOGS_ATK2,     0, 0},  // 982 S_DOGS_ATK1
  {SPR_DOGS,     5,    8, A_FaceTarget,     S_DOGS_ATK3,     0, 0},  // 983 S_DOGS_ATK2
  {SPR_DOGS,     6,    8, A_SargAttack,     S_DOGS_RUN1,     0, 0},  // 984 S_DOGS_ATK3
  {SPR_DOGS,     7,    2, nullptr,          S_DOGS_PAIN2,    0, 0},  // 985 S_DOGS_PAIN
  {SPR_DOGS,     7,    2, A_Pain,           S_DOGS_RUN1,     0, 0},  // 986 S_DOGS_PAIN2
  {SPR_DOGS,     8,    8, nullptr,          S_DOGS_DIE2,     0, 0},  // 987 S_DOGS_DIE1
  {SPR_DOGS,     9,    8, A_Scream,         S_DOGS_DIE3,     0, 0},  // 988 S_DOGS_DIE2
  {SPR_DOGS,    10,    4, nullptr,          S_DOGS_DIE4,     0, 0},  // 989 S_DOGS_DIE3
  {SPR_DOGS,    11,    4, A_Fall,           S_DOGS_DIE5,     0, 0},  // 990 S_DOGS_DIE4
  {SPR_DOGS,    12,    4, nullptr,          S_DOGS_DIE6,     0, 0},  // 991 S_DOGS_DIE5
  {SPR_DOGS,    13,   -1, nullptr,          S_NULL,          0, 0},  // 992 S_DOGS_DIE6
  {SPR_DOGS,    13,    5, nullptr,          S_DOGS_RAISE2,   0, 0},  // 993 S_DOGS_RAISE1
  {SPR_DOGS,    12,    5, nullptr,          S_DOGS_RAISE3,   0, 0},  // 994 S_DOGS_RAISE2
  {SPR_DOGS,    11,    5, nullptr,          S_DOGS_RAISE4,   0, 0},  // 995 S_DOGS_RAISE3
  {SPR_DOGS,    10,    5, nullptr,          S_DOGS_RAISE5,   0, 0},  // 996 S_DOGS_RAISE4
  {SPR_DOGS,     9,    5, nullptr,          S_DOGS_RAISE6,   0, 0},  // 997 S_DOGS_RAISE5
  {SPR_DOGS,     8,    5, nullptr,          S_DOGS_RUN1,     0, 0},  // 998 S_DOGS_RAISE6
)
VORN_ROWS_BETA(
  {SPR_BFGG,     0,   10, A_BFGsound,       S_OLDBFG2,       0, 0},  // 999 S_OLDBFG1
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG3,       0, 0},  // 1000 S_OLDBFG2
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG4,       0, 0},  // 1001 S_OLDBFG3
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG5,       0, 0},  // 1002 S_OLDBFG4
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG6,       0, 0},  // 1003 S_OLDBFG5
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG7,       0, 0},  // 1004 S_OLDBFG6
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG8,       0, 0},  // 1005 S_OLDBFG7
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG9,       0, 0},  // 1006 S_OLDBFG8
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG10,      0, 0},  // 1007 S_OLDBFG9
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG11,      0, 0},  // 1008 S_OLDBFG10
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG12,      0, 0},  // 1009 S_OLDBFG11
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG13,      0, 0},  // 1010 S_OLDBFG12
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG14,      0, 0},  // 1011 S_OLDBFG13
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG15,      0, 0},  // 1012 S_OLDBFG14
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG16,      0, 0},  // 1013 S_OLDBFG15
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG17,      0, 0},  // 1014 S_OLDBFG16
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG18,      0, 0},  // 1015 S_OLDBFG17
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG19,      0, 0},  // 1016 S_OLDBFG18
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG20,      0, 0},  // 1017 S_OLDBFG19
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG21,      0, 0},  // 1018 S_OLDBFG20
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG22,      0, 0},  // 1019 S_OLDBFG21
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG23,      0, 0},  // 1020 S_OLDBFG22
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG24,      0, 0},  // 1021 S_OLDBFG23
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG25,      0, 0},  // 1022 S_OLDBFG24
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG26,      0, 0},  // 1023 S_OLDBFG25
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG27,      0, 0},  // 1024 S_OLDBFG26
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG28,      0, 0},  // 1025 S_OLDBFG27
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG29,      0, 0},  // 1026 S_OLDBFG28
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG30,      0, 0},  // 1027 S_OLDBFG29
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG31,      0, 0},  // 1028 S_OLDBFG30
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG32,      0, 0},  // 1029 S_OLDBFG31
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG33,      0, 0},  // 1030 S_OLDBFG32
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG34,      0, 0},  // 1031 S_OLDBFG33
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG35,      0, 0},  // 1032 S_OLDBFG34
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG36,      0, 0},  // 1033 S_OLDBFG35
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG37,      0, 0},  // 1034 S_OLDBFG36
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG38,      0, 0},  // 1035 S_OLDBFG37
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG39,      0, 0},  // 1036 S_OLDBFG38
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG40,      0, 0},  // 1037 S_OLDBFG39
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG41,      0, 0},  // 1038 S_OLDBFG40
  {SPR_BFGG,     1,    1, A_FireTwinPlasma, S_OLDBFG42,      0, 0},  // 1039 S_OLDBFG41
  {SPR_BFGG,     1,    0, A_Light0,         S_OLDBFG43,      0, 0},  // 1040 S_OLDBFG42
  {SPR_BFGG,     1,   20, A_ReFire,         S_BFG,           0, 0},  // 1041 S_OLDBFG43
  {SPR_PLS1,  FB|0,    6, nullptr,          S_PLS1BALL2,     0, 0},  // 1042 S_PLS1BALL
  {SPR_PLS1,  FB|1,    6, nullptr,          S_PLS1BALL,      0, 0},  // 1043 S_PLS1BALL2
  {SPR_PLS1,  FB|2,    4, nullptr,          S_PLS1EXP2,      0, 0},  // 1044 S_PLS1EXP
  {SPR_PLS1,  FB|3,    4, nullptr,          S_PLS1EXP3,      0, 0},  // 1045 S_PLS1EXP2
  {SPR_PLS1,  FB|4,    4, nullptr,          S_PLS1EXP4,      0, 0},  // 1046 S_PLS1EXP3
  {SPR_PLS1,  FB|5,    4, nullptr,          S_PLS1EXP5,      0, 0},  // 1047 S_PLS1EXP4
  {SPR_PLS1,  FB|6,    4, nullptr,          S_NULL,          0, 0},  // 1048 S_PLS1EXP5
  {SPR_PLS2,  FB|0,    4, nullptr,          S_PLS2BALL2,     0, 0},  // 1049 S_PLS2BALL
  {SPR_PLS2,  FB|1,    4, nullptr,          S_PLS2BALL,      0, 0},  // 1050 S_PLS2BALL2
  {SPR_PLS2,  FB|2,    6, nullptr,          S_PLS2BALLX2,    0, 0},  // 1051 S_PLS2BALLX1
  {SPR_PLS2,  FB|3,    6, nullptr,          S_PLS2BALLX3,    0, 0},  // 1052 S_PLS2BALLX2
  {SPR_PLS2,  FB|4,    6, nullptr,          S_NULL,          0, 0},  // 1053 S_PLS2BALLX3
  {SPR_BON3,     0,    6, nullptr,          S_BON3,          0, 0},  // 1054 S_BON3
  {SPR_BON4,     0,    6, nullptr,          S_BON4,          0, 0},  // 1055 S_BON4
  {SPR_SKUL,     0,   10, A_Look,           S_BSKUL_STND,    0, 0},  // 1056 S_BSKUL_STND
  {SPR_SKUL,     1,    5, A_Chase,          S_BSKUL_RUN2,    0, 0},  // 1057 S_BSKUL_RUN1
  {SPR_SKUL,     2,    5, A_Chase,          S_BSKUL_RUN3,    0, 0},  // 1058 S_BSKUL_RUN2
  {SPR_SKUL,     3,    5, A_Chase,          S_BSKUL_RUN4,    0, 0},  // 1059 S_BSKUL_RUN3
  {SPR_SKUL,     0,    5, A_Chase,          S_BSKUL_RUN1,    0, 0},  // 1060 S_BSKUL_RUN4
  {SPR_SKUL,     4,    4, A_FaceTarget,     S_BSKUL_ATK2,    0, 0},  // 1061 S_BSKUL_ATK1
  {SPR_SKUL,     5,    5, A_OldSkullAttack, S_BSKUL_ATK3,    0, 0},  // 1062 S_BSKUL_ATK2
  {SPR_SKUL,     5,    4, nullptr,          S_BSKUL_RUN1,    0, 0},  // 1063 S_BSKUL_ATK3
  {SPR_SKUL,     6,    4, nullptr,          S_BSKUL_PAIN2,   0, 0},  // 1064 S_BSKUL_PAIN1
  {SPR_SKUL,     7,    2, A_Pain,           S_BSKUL_RUN1,    0, 0},  // 1065 S_BSKUL_PAIN2
  {SPR_SKUL,     8,    4, nullptr,          S_BSKUL_RUN1,    0, 0},  // 1066 S_BSKUL_PAIN3
  {SPR_SKUL,     9,    5, nullptr,          S_BSKUL_DIE2,    0, 0},  // 1067 S_BSKUL_DIE1
  {SPR_SKUL,    10,    5, nullptr,          S_BSKUL_DIE3,    0, 0},  // 1068 S_BSKUL_DIE2
  {SPR_SKUL,    11,    5, nullptr,          S_BSKUL_DIE4,    0, 0},  // 1069 S_BSKUL_DIE3
  {SPR_SKUL,    12,    5, nullptr,          S_BSKUL_DIE5,    0, 0},  // 1070 S_BSKUL_DIE4
  {SPR_SKUL,    13,    5, A_Scream,         S_BSKUL_DIE6,    0, 0},  // 1071 S_BSKUL_DIE5
  {SPR_SKUL,    14,    5, nullptr,          S_BSKUL_DIE7,    0, 0},  // 1072 S_BSKUL_DIE6
  {SPR_SKUL,    15,    5, A_Fall,           S_BSKUL_DIE8,    0, 0},  // 1073 S_BSKUL_DIE7
  {SPR_SKUL,    16,    5, A_HaltMomentum,   S_BSKUL_DIE8,    0, 0},  // 1074 S_BSKUL_DIE8
)
VORN_ROWS_QEL(
  {SPR_MISL,  FB|1,    8, A_Mushroom,       S_EXPLODE2,      0, 0},  // 1075 S_MUSHROOM
)
};

// Counts rows but can't see their order: a row put in the wrong place, with another missing
// elsewhere, still builds and sends every nextstate that names it to the wrong frame and action.
// With all optional groups in, the rows run from 0 to 1075, so the count is 1076; the dog group
// accounts for 27 of them (972 to 998). S_MUSHROOM stands in a second VORN_ROWS_QEL group at the
// very end, apart from the grenade rows, because its number comes after the dog and beta states. A
// new state needs its row at the same position as its number.
static_assert(sizeof states / sizeof *states == NUMSTATES, "one row per state");

#undef FB

// Columns: editor number, spawn state, health, see state, see sound,
// reaction time, attack sound, pain state, pain chance, pain sound, melee
// state, missile state, death state, extreme death state, death sound,
// speed, radius, height, mass, damage, active sound, flags, raise state.
mobjinfo_t mobjinfo[] = {
  {  -1, S_PLAY,          100, S_PLAY_RUN1,   sfx_None,   0, sfx_None,   S_PLAY_PAIN,  255, sfx_plpain, S_NULL,       S_PLAY_ATK1,  S_PLAY_DIE1,  S_PLAY_XDIE1, sfx_pldeth,           0,  16*FRACUNIT,  56*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SHOOTABLE|MF_DROPOFF|MF_PICKUP|MF_NOTDMATCH,         S_NULL},         // 0 MT_PLAYER
  {3004, S_POSS_STND,      20, S_POSS_RUN1,   sfx_posit1, 8, sfx_pistol, S_POSS_PAIN,  200, sfx_popain, S_NULL,       S_POSS_ATK1,  S_POSS_DIE1,  S_POSS_XDIE1, sfx_podth1,           8,  20*FRACUNIT,  56*FRACUNIT,      100,   0, sfx_posact, MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_POSS_RAISE1},  // 1 MT_POSSESSED
  {   9, S_SPOS_STND,      30, S_SPOS_RUN1,   sfx_posit2, 8, sfx_None,   S_SPOS_PAIN,  170, sfx_popain, S_NULL,       S_SPOS_ATK1,  S_SPOS_DIE1,  S_SPOS_XDIE1, sfx_podth2,           8,  20*FRACUNIT,  56*FRACUNIT,      100,   0, sfx_posact, MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_SPOS_RAISE1},  // 2 MT_SHOTGUY
  {  64, S_VILE_STND,     700, S_VILE_RUN1,   sfx_vilsit, 8, sfx_None,   S_VILE_PAIN,   10, sfx_vipain, S_NULL,       S_VILE_ATK1,  S_VILE_DIE1,  S_NULL,       sfx_vildth,          15,  20*FRACUNIT,  56*FRACUNIT,      500,   0, sfx_vilact, MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_NULL},         // 3 MT_VILE
  {  -1, S_FIRE1,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP|MF_NOGRAVITY|MF_TRANSLUCENT,                       S_NULL},         // 4 MT_FIRE
  {  66, S_SKEL_STND,     300, S_SKEL_RUN1,   sfx_skesit, 8, sfx_None,   S_SKEL_PAIN,  100, sfx_popain, S_SKEL_FIST1, S_SKEL_MISS1, S_SKEL_DIE1,  S_NULL,       sfx_skedth,          10,  20*FRACUNIT,  56*FRACUNIT,      500,   0, sfx_skeact, MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_SKEL_RAISE1},  // 5 MT_UNDEAD
  {  -1, S_TRACER,       1000, S_NULL,        sfx_skeatk, 8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_TRACEEXP1,  S_NULL,       sfx_barexp, 10*FRACUNIT,  11*FRACUNIT,   8*FRACUNIT,      100,  10, sfx_None,   MF_NOBLOCKMAP|MF_MISSILE|MF_DROPOFF|MF_NOGRAVITY,                S_NULL},         // 6 MT_TRACER
  {  -1, S_SMOKE1,       1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP|MF_NOGRAVITY|MF_TRANSLUCENT,                       S_NULL},         // 7 MT_SMOKE
  {  67, S_FATT_STND,     600, S_FATT_RUN1,   sfx_mansit, 8, sfx_None,   S_FATT_PAIN,   80, sfx_mnpain, S_NULL,       S_FATT_ATK1,  S_FATT_DIE1,  S_NULL,       sfx_mandth,           8,  48*FRACUNIT,  64*FRACUNIT,     1000,   0, sfx_posact, MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_FATT_RAISE1},  // 8 MT_FATSO
  {  -1, S_FATSHOT1,     1000, S_NULL,        sfx_firsht, 8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_FATSHOTX1,  S_NULL,       sfx_firxpl, 20*FRACUNIT,   6*FRACUNIT,   8*FRACUNIT,      100,   8, sfx_None,   MF_NOBLOCKMAP|MF_MISSILE|MF_DROPOFF|MF_NOGRAVITY|MF_TRANSLUCENT, S_NULL},         // 9 MT_FATSHOT
  {  65, S_CPOS_STND,      70, S_CPOS_RUN1,   sfx_posit2, 8, sfx_None,   S_CPOS_PAIN,  170, sfx_popain, S_NULL,       S_CPOS_ATK1,  S_CPOS_DIE1,  S_CPOS_XDIE1, sfx_podth2,           8,  20*FRACUNIT,  56*FRACUNIT,      100,   0, sfx_posact, MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_CPOS_RAISE1},  // 10 MT_CHAINGUY
  {3001, S_TROO_STND,      60, S_TROO_RUN1,   sfx_bgsit1, 8, sfx_None,   S_TROO_PAIN,  200, sfx_popain, S_TROO_ATK1,  S_TROO_ATK1,  S_TROO_DIE1,  S_TROO_XDIE1, sfx_bgdth1,           8,  20*FRACUNIT,  56*FRACUNIT,      100,   0, sfx_bgact,  MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_TROO_RAISE1},  // 11 MT_TROOP
  {3002, S_SARG_STND,     150, S_SARG_RUN1,   sfx_sgtsit, 8, sfx_sgtatk, S_SARG_PAIN,  180, sfx_dmpain, S_SARG_ATK1,  S_NULL,       S_SARG_DIE1,  S_NULL,       sfx_sgtdth,          10,  30*FRACUNIT,  56*FRACUNIT,      400,   0, sfx_dmact,  MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_SARG_RAISE1},  // 12 MT_SERGEANT
  {  58, S_SARG_STND,     150, S_SARG_RUN1,   sfx_sgtsit, 8, sfx_sgtatk, S_SARG_PAIN,  180, sfx_dmpain, S_SARG_ATK1,  S_NULL,       S_SARG_DIE1,  S_NULL,       sfx_sgtdth,          10,  30*FRACUNIT,  56*FRACUNIT,      400,   0, sfx_dmact,  MF_SOLID|MF_SHOOTABLE|MF_SHADOW|MF_COUNTKILL,                    S_SARG_RAISE1},  // 13 MT_SHADOWS
  {3005, S_HEAD_STND,     400, S_HEAD_RUN1,   sfx_cacsit, 8, sfx_None,   S_HEAD_PAIN,  128, sfx_dmpain, S_NULL,       S_HEAD_ATK1,  S_HEAD_DIE1,  S_NULL,       sfx_cacdth,           8,  31*FRACUNIT,  56*FRACUNIT,      400,   0, sfx_dmact,  MF_SOLID|MF_SHOOTABLE|MF_FLOAT|MF_NOGRAVITY|MF_COUNTKILL,        S_HEAD_RAISE1},  // 14 MT_HEAD
  {3003, S_BOSS_STND,    1000, S_BOSS_RUN1,   sfx_brssit, 8, sfx_None,   S_BOSS_PAIN,   50, sfx_dmpain, S_BOSS_ATK1,  S_BOSS_ATK1,  S_BOSS_DIE1,  S_NULL,       sfx_brsdth,           8,  24*FRACUNIT,  64*FRACUNIT,     1000,   0, sfx_dmact,  MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_BOSS_RAISE1},  // 15 MT_BRUISER
  {  -1, S_BRBALL1,      1000, S_NULL,        sfx_firsht, 8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_BRBALLX1,   S_NULL,       sfx_firxpl, 15*FRACUNIT,   6*FRACUNIT,   8*FRACUNIT,      100,   8, sfx_None,   MF_NOBLOCKMAP|MF_MISSILE|MF_DROPOFF|MF_NOGRAVITY|MF_TRANSLUCENT, S_NULL},         // 16 MT_BRUISERSHOT
  {  69, S_BOS2_STND,     500, S_BOS2_RUN1,   sfx_kntsit, 8, sfx_None,   S_BOS2_PAIN,   50, sfx_dmpain, S_BOS2_ATK1,  S_BOS2_ATK1,  S_BOS2_DIE1,  S_NULL,       sfx_kntdth,           8,  24*FRACUNIT,  64*FRACUNIT,     1000,   0, sfx_dmact,  MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_BOS2_RAISE1},  // 17 MT_KNIGHT
  {3006, S_SKULL_STND,    100, S_SKULL_RUN1,  sfx_None,   8, sfx_sklatk, S_SKULL_PAIN, 256, sfx_dmpain, S_NULL,       S_SKULL_ATK1, S_SKULL_DIE1, S_NULL,       sfx_firxpl,           8,  16*FRACUNIT,  56*FRACUNIT,       50,   3, sfx_dmact,  MF_SOLID|MF_SHOOTABLE|MF_FLOAT|MF_NOGRAVITY,                     S_NULL},         // 18 MT_SKULL
  {   7, S_SPID_STND,    3000, S_SPID_RUN1,   sfx_spisit, 8, sfx_shotgn, S_SPID_PAIN,   40, sfx_dmpain, S_NULL,       S_SPID_ATK1,  S_SPID_DIE1,  S_NULL,       sfx_spidth,          12, 128*FRACUNIT, 100*FRACUNIT,     1000,   0, sfx_dmact,  MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_NULL},         // 19 MT_SPIDER
  {  68, S_BSPI_STND,     500, S_BSPI_SIGHT,  sfx_bspsit, 8, sfx_None,   S_BSPI_PAIN,  128, sfx_dmpain, S_NULL,       S_BSPI_ATK1,  S_BSPI_DIE1,  S_NULL,       sfx_bspdth,          12,  64*FRACUNIT,  64*FRACUNIT,      600,   0, sfx_bspact, MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_BSPI_RAISE1},  // 20 MT_BABY
  {  16, S_CYBER_STND,   4000, S_CYBER_RUN1,  sfx_cybsit, 8, sfx_None,   S_CYBER_PAIN,  20, sfx_dmpain, S_NULL,       S_CYBER_ATK1, S_CYBER_DIE1, S_NULL,       sfx_cybdth,          16,  40*FRACUNIT, 110*FRACUNIT,     1000,   0, sfx_dmact,  MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_NULL},         // 21 MT_CYBORG
  {  71, S_PAIN_STND,     400, S_PAIN_RUN1,   sfx_pesit,  8, sfx_None,   S_PAIN_PAIN,  128, sfx_pepain, S_NULL,       S_PAIN_ATK1,  S_PAIN_DIE1,  S_NULL,       sfx_pedth,            8,  31*FRACUNIT,  56*FRACUNIT,      400,   0, sfx_dmact,  MF_SOLID|MF_SHOOTABLE|MF_FLOAT|MF_NOGRAVITY|MF_COUNTKILL,        S_PAIN_RAISE1},  // 22 MT_PAIN
  {  84, S_SSWV_STND,      50, S_SSWV_RUN1,   sfx_sssit,  8, sfx_None,   S_SSWV_PAIN,  170, sfx_popain, S_NULL,       S_SSWV_ATK1,  S_SSWV_DIE1,  S_SSWV_XDIE1, sfx_ssdth,            8,  20*FRACUNIT,  56*FRACUNIT,      100,   0, sfx_posact, MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_SSWV_RAISE1},  // 23 MT_BRAKSS
  {  72, S_PLIMSTND,      100, S_NULL,        sfx_None,   8, sfx_None,   S_PLIMPAIN,   256, sfx_plimpn, S_NULL,       S_NULL,       S_COMMPLIM,   S_NULL,       sfx_plimdt,           0,  16*FRACUNIT,  72*FRACUNIT, 10000000,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY|MF_SHOOTABLE|MF_COUNTKILL, S_NULL},         // 24 MT_PLIM
  {  88, S_BRAIN,         250, S_NULL,        sfx_None,   8, sfx_None,   S_BRAIN_PAIN, 255, sfx_bospn,  S_NULL,       S_NULL,       S_BRAIN_DIE1, S_NULL,       sfx_bosdth,           0,  16*FRACUNIT,  16*FRACUNIT, 10000000,   0, sfx_None,   MF_SOLID|MF_SHOOTABLE,                                           S_NULL},         // 25 MT_BOSSBRAIN
  {  89, S_BRAINEYE,     1000, S_BRAINEYESEE, sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  32*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP|MF_NOSECTOR,                                       S_NULL},         // 26 MT_BOSSSPIT
  {  87, S_NULL,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  32*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP|MF_NOSECTOR,                                       S_NULL},         // 27 MT_BOSSTARGET
  {  -1, S_SPAWN1,       1000, S_NULL,        sfx_bospit, 8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_firxpl, 10*FRACUNIT,   6*FRACUNIT,  32*FRACUNIT,      100,   3, sfx_None,   MF_NOBLOCKMAP|MF_MISSILE|MF_DROPOFF|MF_NOGRAVITY|MF_NOCLIP,      S_NULL},         // 28 MT_SPAWNSHOT
  {  -1, S_SPAWNFIRE1,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP|MF_NOGRAVITY|MF_TRANSLUCENT,                       S_NULL},         // 29 MT_SPAWNFIRE
  {2035, S_BAR1,           20, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_BEXP,       S_NULL,       sfx_barexp,           0,  10*FRACUNIT,  42*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SHOOTABLE|MF_NOBLOOD,                                S_NULL},         // 30 MT_BARREL
  {  -1, S_TBALL1,       1000, S_NULL,        sfx_firsht, 8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_TBALLX1,    S_NULL,       sfx_firxpl, 10*FRACUNIT,   6*FRACUNIT,   8*FRACUNIT,      100,   3, sfx_None,   MF_NOBLOCKMAP|MF_MISSILE|MF_DROPOFF|MF_NOGRAVITY|MF_TRANSLUCENT, S_NULL},         // 31 MT_TROOPSHOT
  {  -1, S_RBALL1,       1000, S_NULL,        sfx_firsht, 8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_RBALLX1,    S_NULL,       sfx_firxpl, 10*FRACUNIT,   6*FRACUNIT,   8*FRACUNIT,      100,   5, sfx_None,   MF_NOBLOCKMAP|MF_MISSILE|MF_DROPOFF|MF_NOGRAVITY|MF_TRANSLUCENT, S_NULL},         // 32 MT_HEADSHOT
  {  -1, S_ROCKET,       1000, S_NULL,        sfx_rlaunc, 8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_EXPLODE1,   S_NULL,       sfx_barexp, 20*FRACUNIT,  11*FRACUNIT,   8*FRACUNIT,      100,  20, sfx_None,   MF_NOBLOCKMAP|MF_MISSILE|MF_DROPOFF|MF_NOGRAVITY,                S_NULL},         // 33 MT_ROCKET
  {  -1, S_PLASBALL,     1000, S_NULL,        sfx_plasma, 8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_PLASEXP,    S_NULL,       sfx_firxpl, 25*FRACUNIT,  13*FRACUNIT,   8*FRACUNIT,      100,   5, sfx_None,   MF_NOBLOCKMAP|MF_MISSILE|MF_DROPOFF|MF_NOGRAVITY|MF_TRANSLUCENT, S_NULL},         // 34 MT_PLASMA
  {  -1, S_BFGSHOT,      1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_BFGLAND,    S_NULL,       sfx_rxplod, 25*FRACUNIT,  13*FRACUNIT,   8*FRACUNIT,      100, 100, sfx_None,   MF_NOBLOCKMAP|MF_MISSILE|MF_DROPOFF|MF_NOGRAVITY|MF_TRANSLUCENT, S_NULL},         // 35 MT_BFG
  {  -1, S_ARACH_PLAZ,   1000, S_NULL,        sfx_plasma, 8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_ARACH_PLEX, S_NULL,       sfx_firxpl, 25*FRACUNIT,  13*FRACUNIT,   8*FRACUNIT,      100,   5, sfx_None,   MF_NOBLOCKMAP|MF_MISSILE|MF_DROPOFF|MF_NOGRAVITY|MF_TRANSLUCENT, S_NULL},         // 36 MT_ARACHPLAZ
  {  -1, S_PUFF1,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP|MF_NOGRAVITY|MF_TRANSLUCENT,                       S_NULL},         // 37 MT_PUFF
  {  -1, S_BLOOD1,       1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP,                                                   S_NULL},         // 38 MT_BLOOD
  {  -1, S_TFOG,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP|MF_NOGRAVITY|MF_TRANSLUCENT,                       S_NULL},         // 39 MT_TFOG
  {  -1, S_IFOG,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP|MF_NOGRAVITY|MF_TRANSLUCENT,                       S_NULL},         // 40 MT_IFOG
  {  14, S_NULL,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP|MF_NOSECTOR,                                       S_NULL},         // 41 MT_TELEPORTMAN
  {  -1, S_BFGEXP,       1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP|MF_NOGRAVITY|MF_TRANSLUCENT,                       S_NULL},         // 42 MT_EXTRABFG
  {2018, S_ARM1,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 43 MT_MISC0
  {2019, S_ARM2,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 44 MT_MISC1
  {2014, S_BON1,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_COUNTITEM,                                         S_NULL},         // 45 MT_MISC2
  {2015, S_BON2,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_COUNTITEM,                                         S_NULL},         // 46 MT_MISC3
  {   5, S_BKEY,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_NOTDMATCH,                                         S_NULL},         // 47 MT_MISC4
  {  13, S_RKEY,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_NOTDMATCH,                                         S_NULL},         // 48 MT_MISC5
  {   6, S_YKEY,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_NOTDMATCH,                                         S_NULL},         // 49 MT_MISC6
  {  39, S_YSKULL,       1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_NOTDMATCH,                                         S_NULL},         // 50 MT_MISC7
  {  38, S_RSKULL,       1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_NOTDMATCH,                                         S_NULL},         // 51 MT_MISC8
  {  40, S_BSKULL,       1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_NOTDMATCH,                                         S_NULL},         // 52 MT_MISC9
  {2011, S_STIM,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 53 MT_MISC10
  {2012, S_MEDI,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 54 MT_MISC11
  {2013, S_SOUL,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_COUNTITEM|MF_TRANSLUCENT,                          S_NULL},         // 55 MT_MISC12
  {2022, S_PINV,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_COUNTITEM|MF_TRANSLUCENT,                          S_NULL},         // 56 MT_INV
  {2023, S_PSTR,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_COUNTITEM,                                         S_NULL},         // 57 MT_MISC13
  {2024, S_PINS,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_COUNTITEM|MF_TRANSLUCENT,                          S_NULL},         // 58 MT_INS
  {2025, S_SUIT,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 59 MT_MISC14
  {2026, S_PMAP,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_COUNTITEM,                                         S_NULL},         // 60 MT_MISC15
  {2045, S_PVIS,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_COUNTITEM,                                         S_NULL},         // 61 MT_MISC16
  {  83, S_MEGA,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_COUNTITEM|MF_TRANSLUCENT,                          S_NULL},         // 62 MT_MEGA
  {2007, S_CLIP,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 63 MT_CLIP
  {2048, S_AMMO,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 64 MT_MISC17
  {2010, S_ROCK,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 65 MT_MISC18
  {2046, S_BROK,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 66 MT_MISC19
  {2047, S_CELL,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 67 MT_MISC20
  {  17, S_CELP,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 68 MT_MISC21
  {2008, S_SHEL,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 69 MT_MISC22
  {2049, S_SBOX,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 70 MT_MISC23
  {   8, S_BPAK,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 71 MT_MISC24
  {2006, S_BFUG,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 72 MT_MISC25
  {2002, S_MGUN,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 73 MT_CHAINGUN
  {2005, S_CSAW,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 74 MT_MISC26
  {2003, S_LAUN,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 75 MT_MISC27
  {2004, S_PLAS,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 76 MT_MISC28
  {2001, S_SHOT,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 77 MT_SHOTGUN
  {  82, S_SHOT2,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL,                                                      S_NULL},         // 78 MT_SUPERSHOTGUN
  {  85, S_TECHLAMP,     1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 79 MT_MISC29
  {  86, S_TECH2LAMP,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 80 MT_MISC30
  {2028, S_COLU,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 81 MT_MISC31
  {  30, S_TALLGRNCOL,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 82 MT_MISC32
  {  31, S_SHRTGRNCOL,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 83 MT_MISC33
  {  32, S_TALLREDCOL,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 84 MT_MISC34
  {  33, S_SHRTREDCOL,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 85 MT_MISC35
  {  37, S_SKULLCOL,     1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 86 MT_MISC36
  {  36, S_HEARTCOL,     1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 87 MT_MISC37
  {  41, S_EVILEYE,      1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 88 MT_MISC38
  {  42, S_FLOATSKULL,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 89 MT_MISC39
  {  43, S_TORCHTREE,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 90 MT_MISC40
  {  44, S_BLUETORCH,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 91 MT_MISC41
  {  45, S_GREENTORCH,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 92 MT_MISC42
  {  46, S_REDTORCH,     1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 93 MT_MISC43
  {  55, S_BTORCHSHRT,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 94 MT_MISC44
  {  56, S_GTORCHSHRT,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 95 MT_MISC45
  {  57, S_RTORCHSHRT,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 96 MT_MISC46
  {  47, S_STALAGTITE,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 97 MT_MISC47
  {  48, S_TECHPILLAR,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 98 MT_MISC48
  {  34, S_CANDLESTIK,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   0,                                                               S_NULL},         // 99 MT_MISC49
  {  35, S_CANDELABRA,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 100 MT_MISC50
  {  49, S_BLOODYTWITCH, 1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  68*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY,                           S_NULL},         // 101 MT_MISC51
  {  50, S_MEAT2,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  84*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY,                           S_NULL},         // 102 MT_MISC52
  {  51, S_MEAT3,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  84*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY,                           S_NULL},         // 103 MT_MISC53
  {  52, S_MEAT4,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  68*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY,                           S_NULL},         // 104 MT_MISC54
  {  53, S_MEAT5,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  52*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY,                           S_NULL},         // 105 MT_MISC55
  {  59, S_MEAT2,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  84*FRACUNIT,      100,   0, sfx_None,   MF_SPAWNCEILING|MF_NOGRAVITY,                                    S_NULL},         // 106 MT_MISC56
  {  60, S_MEAT4,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  68*FRACUNIT,      100,   0, sfx_None,   MF_SPAWNCEILING|MF_NOGRAVITY,                                    S_NULL},         // 107 MT_MISC57
  {  61, S_MEAT3,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  52*FRACUNIT,      100,   0, sfx_None,   MF_SPAWNCEILING|MF_NOGRAVITY,                                    S_NULL},         // 108 MT_MISC58
  {  62, S_MEAT5,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  52*FRACUNIT,      100,   0, sfx_None,   MF_SPAWNCEILING|MF_NOGRAVITY,                                    S_NULL},         // 109 MT_MISC59
  {  63, S_BLOODYTWITCH, 1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  68*FRACUNIT,      100,   0, sfx_None,   MF_SPAWNCEILING|MF_NOGRAVITY,                                    S_NULL},         // 110 MT_MISC60
  {  22, S_HEAD_DIE6,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   0,                                                               S_NULL},         // 111 MT_MISC61
  {  15, S_PLAY_DIE7,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   0,                                                               S_NULL},         // 112 MT_MISC62
  {  18, S_POSS_DIE5,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   0,                                                               S_NULL},         // 113 MT_MISC63
  {  21, S_SARG_DIE6,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   0,                                                               S_NULL},         // 114 MT_MISC64
  {  23, S_SKULL_DIE6,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   0,                                                               S_NULL},         // 115 MT_MISC65
  {  20, S_TROO_DIE5,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   0,                                                               S_NULL},         // 116 MT_MISC66
  {  19, S_SPOS_DIE5,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   0,                                                               S_NULL},         // 117 MT_MISC67
  {  10, S_PLAY_XDIE9,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   0,                                                               S_NULL},         // 118 MT_MISC68
  {  12, S_PLAY_XDIE9,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   0,                                                               S_NULL},         // 119 MT_MISC69
  {  28, S_HEADSONSTICK, 1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 120 MT_MISC70
  {  24, S_GIBS,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   0,                                                               S_NULL},         // 121 MT_MISC71
  {  27, S_HEADONASTICK, 1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 122 MT_MISC72
  {  29, S_HEADCANDLES,  1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 123 MT_MISC73
  {  25, S_DEADSTICK,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 124 MT_MISC74
  {  26, S_LIVESTICK,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 125 MT_MISC75
  {  54, S_BIGTREE,      1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  32*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 126 MT_MISC76
  {  70, S_BBAR1,        1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SOLID,                                                        S_NULL},         // 127 MT_MISC77
  {  73, S_HANGNOGUTS,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  88*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY,                           S_NULL},         // 128 MT_MISC78
  {  74, S_HANGBNOBRAIN, 1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  88*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY,                           S_NULL},         // 129 MT_MISC79
  {  75, S_HANGTLOOKDN,  1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  64*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY,                           S_NULL},         // 130 MT_MISC80
  {  76, S_HANGTSKULL,   1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  64*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY,                           S_NULL},         // 131 MT_MISC81
  {  77, S_HANGTLOOKUP,  1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  64*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY,                           S_NULL},         // 132 MT_MISC82
  {  78, S_HANGTNOBRAIN, 1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  16*FRACUNIT,  64*FRACUNIT,      100,   0, sfx_None,   MF_SOLID|MF_SPAWNCEILING|MF_NOGRAVITY,                           S_NULL},         // 133 MT_MISC83
  {  79, S_COLONGIBS,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP,                                                   S_NULL},         // 134 MT_MISC84
  {  80, S_SMALLPOOL,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP,                                                   S_NULL},         // 135 MT_MISC85
  {  81, S_BRAINSTEM,    1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_NOBLOCKMAP,                                                   S_NULL},         // 136 MT_MISC86
  {5001, S_ZUL1,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,            8,            8,       10,   0, sfx_None,   MF_NOBLOCKMAP,                                                   S_NULL},         // 137 MT_PUSH
  {5002, S_ZUL1,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,            8,            8,       10,   0, sfx_None,   MF_NOBLOCKMAP,                                                   S_NULL},         // 138 MT_PULL
VORN_ROWS_DOG(
  { 888, S_DOGS_STND,     500, S_DOGS_RUN1,   sfx_dgsit,  8, sfx_dgatk,  S_DOGS_PAIN,  180, sfx_dgpain, S_DOGS_ATK1,  S_NULL,       S_DOGS_DIE1,  S_NULL,       sfx_dgdth,           10,  12*FRACUNIT,  28*FRACUNIT,      100,   0, sfx_dgact,  MF_SOLID|MF_SHOOTABLE|MF_COUNTKILL,                              S_DOGS_RAISE1},  // 139 MT_DOGS
)
VORN_ROWS_BETA(
  {  -1, S_PLS1BALL,     1000, S_NULL,        sfx_plasma, 8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_PLS1EXP,    S_NULL,       sfx_firxpl, 25*FRACUNIT,  13*FRACUNIT,   8*FRACUNIT,      100,   4, sfx_None,   MF_NOBLOCKMAP|MF_NOGRAVITY|MF_DROPOFF|MF_MISSILE|MF_BOUNCES,     S_NULL},         // 140 MT_PLS1
  {  -1, S_PLS2BALL,     1000, S_NULL,        sfx_plasma, 8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_PLS2BALLX1, S_NULL,       sfx_firxpl, 25*FRACUNIT,  13*FRACUNIT,   8*FRACUNIT,      100,   4, sfx_None,   MF_NOBLOCKMAP|MF_NOGRAVITY|MF_DROPOFF|MF_MISSILE|MF_BOUNCES,     S_NULL},         // 141 MT_PLS2
  {2016, S_BON3,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  10*FRACUNIT,  16*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_COUNTITEM,                                         S_NULL},         // 142 MT_BON3
  {2017, S_BON4,         1000, S_NULL,        sfx_None,   8, sfx_None,   S_NULL,         0, sfx_None,   S_NULL,       S_NULL,       S_NULL,       S_NULL,       sfx_None,             0,  20*FRACUNIT,  10*FRACUNIT,      100,   0, sfx_None,   MF_SPECIAL|MF_COUNTITEM,                                         S_NULL},         // 143 MT_BON4
)
};

// With all optional groups in, there are 144 rows, 0 to 143, of which the dog group gives one and
// the beta group four. Row order and columns are not checked: swapped rows pass, and a row that
// stops early also counts, with its last columns set to zero, which for a state means S_NULL. Mind
// the unit of speed when adding a row: those with MF_MISSILE give it in fixed point, such as
// 20*FRACUNIT for MT_ROCKET, while walking monsters give a plain number, such as 8 for
// MT_POSSESSED.
static_assert(sizeof mobjinfo / sizeof *mobjinfo == NUMMOBJTYPES, "one row per thing type");
