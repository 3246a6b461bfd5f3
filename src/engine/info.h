// State, thing-type and sprite-name tables of the play simulation.
//
// Every map object is an instance of a thing type: its mobjinfo row gives
// its editor number, health, size, speed, sounds, flags and the first state
// of each of its behaviours. Its look and its timed behaviour are a walk
// through states: each row names a sprite frame, a duration in tics, an
// action routine called on entry and the row that follows. State 0 removes
// the object. The tables are static data, changed in place only by the patch
// loader before play. A program keeps the kinds of rows it has (vornkinds.h),
// so nothing may assume the counts; the numbers in the row comments are the
// shared engine's.
#ifndef INFO_H
#define INFO_H

#include <stdint.h>

#include <d_think.h>
#include <vornkinds.h>

// Sprite numbers: indices of sprnames.
enum spritenum_t : int32_t {
  // No enumerator has an explicit value, so SPR_TROO is 0 and each later one is its predecessor
  // plus one. A position here must equal the position of the matching name in sprnames. A name
  // inserted in the middle of only one of the two lists would still compile, yet would shift the
  // picture of every sprite after it.
  SPR_TROO, SPR_SHTG, SPR_PUNG, SPR_PISG, SPR_PISF, SPR_SHTF, SPR_SHT2, SPR_CHGG,
  SPR_CHGF, SPR_MISG, SPR_MISF, SPR_SAWG, SPR_PLSG, SPR_PLSF, SPR_BFGG, SPR_BFGF,
  SPR_BLUD, SPR_PUFF, SPR_BAL1, SPR_BAL2, SPR_PLSS, SPR_PLSE, SPR_MISL, SPR_BFS1,
  SPR_BFE1, SPR_BFE2, SPR_TFOG, SPR_IFOG, SPR_PLAY, SPR_POSS, SPR_SPOS, SPR_VILE,
  SPR_FIRE, SPR_FATB, SPR_FBXP, SPR_SKEL, SPR_MANF, SPR_FATT, SPR_CPOS, SPR_SARG,
  SPR_HEAD, SPR_BAL7, SPR_BOSS, SPR_BOS2, SPR_SKUL, SPR_SPID, SPR_BSPI, SPR_APLS,
  SPR_APBX, SPR_CYBR, SPR_PAIN, SPR_SSWV, SPR_PLIM, SPR_BBRN, SPR_BOSF, SPR_ARM1,
  SPR_ARM2, SPR_BAR1, SPR_BEXP, SPR_FCAN, SPR_BON1, SPR_BON2, SPR_BKEY, SPR_RKEY,
  SPR_YKEY, SPR_BSKU, SPR_RSKU, SPR_YSKU, SPR_STIM, SPR_MEDI, SPR_SOUL, SPR_PINV,
  SPR_PSTR, SPR_PINS, SPR_MEGA, SPR_SUIT, SPR_PMAP, SPR_PVIS, SPR_CLIP, SPR_AMMO,
  SPR_ROCK, SPR_BROK, SPR_CELL, SPR_CELP, SPR_SHEL, SPR_SBOX, SPR_BPAK, SPR_BFUG,
  SPR_MGUN, SPR_CSAW, SPR_LAUN, SPR_PLAS, SPR_SHOT, SPR_SGN2, SPR_COLU, SPR_SMT2,
  // The digits in these names are not an order: SPR_POL2 is 97, SPR_POL5 is 98 and SPR_POL1 is
  // 101. Sorting the list, or computing one number from another by its digit, would pick the wrong
  // row of sprnames.
  SPR_GOR1, SPR_POL2, SPR_POL5, SPR_POL4, SPR_POL3, SPR_POL1, SPR_POL6, SPR_GOR2,
  SPR_GOR3, SPR_GOR4, SPR_GOR5, SPR_SMIT, SPR_COL1, SPR_COL2, SPR_COL3, SPR_COL4,
  SPR_CAND, SPR_CBRA, SPR_COL6, SPR_TRE1, SPR_TRE2, SPR_ELEC, SPR_CEYE, SPR_FSKU,
  SPR_COL5, SPR_TBLU, SPR_TGRN, SPR_TRED, SPR_SMBT, SPR_SMGT, SPR_SMRT, SPR_HDB1,
  SPR_HDB2, SPR_HDB3, SPR_HDB4, SPR_HDB5, SPR_HDB6, SPR_POB1, SPR_POB2, SPR_BRS1,
  // SPR_ZUL1 is 138, the last sprite number that does not depend on the kinds of rows a program
  // keeps. Numbers after it must be reached by name.
  SPR_TLMP, SPR_TLP2, SPR_ZUL1,
  // The trailing comma stands inside the parentheses so that it goes or stays together with the
  // rows and leaves no stray comma in the enum. With both kinds kept, SPR_DOGS is 139, SPR_PLS1 is
  // 140 and NUMSPRITES is 144; without the dog row, SPR_PLS1 moves down to 139. The sprnames table
  // has to keep and drop the same rows.
  VORN_ROWS_DOG(SPR_DOGS,)
  VORN_ROWS_BETA(SPR_PLS1, SPR_PLS2, SPR_BON3, SPR_BON4,)
  NUMSPRITES
};

// State numbers: indices of states.
enum statenum_t : int32_t {
  // Must stay first. Several fields of mobjinfo_t use 0 for "no such behaviour", a nextstate of 0
  // ends a walk, and a row left out of an initialiser is filled with zeros; all three depend on 0
  // never being an ordinary state.
  S_NULL,              // 0
  S_LIGHTDONE,         // 1
  // A weapon's rows start with the ready row, then the DOWN and UP rows, then the numbered attack
  // rows: 2, 3, 4 and 5 to 9 here. The groups differ in length and make-up, so a weapon's entry
  // points have to be named one by one rather than computed from its first row.
  S_PUNCH,             // 2
  S_PUNCHDOWN,         // 3
  S_PUNCHUP,           // 4
  S_PUNCH1,            // 5
  S_PUNCH2,            // 6
  S_PUNCH3,            // 7
  S_PUNCH4,            // 8
  S_PUNCH5,            // 9
  S_PISTOL,            // 10
  S_PISTOLDOWN,        // 11
  S_PISTOLUP,          // 12
  S_PISTOL1,           // 13
  S_PISTOL2,           // 14
  S_PISTOL3,           // 15
  S_PISTOL4,           // 16
  S_PISTOLFLASH,       // 17
  // The nine attack rows end at 29 and the flash rows 30 and 31 follow, but neighbouring numbers
  // do not make a walk. Only nextstate links rows, so nothing here says that 29 leads to 30.
  S_SGUN,              // 18
  S_SGUNDOWN,          // 19
  S_SGUNUP,            // 20
  S_SGUN1,             // 21
  S_SGUN2,             // 22
  S_SGUN3,             // 23
  S_SGUN4,             // 24
  S_SGUN5,             // 25
  S_SGUN6,             // 26
  S_SGUN7,             // 27
  S_SGUN8,             // 28
  S_SGUN9,             // 29
  S_SGUNFLASH1,        // 30
  S_SGUNFLASH2,        // 31
  S_DSGUN,             // 32
  S_DSGUNDOWN,         // 33
  S_DSGUNUP,           // 34
  S_DSGUN1,            // 35
  S_DSGUN2,            // 36
  S_DSGUN3,            // 37
  S_DSGUN4,            // 38
  S_DSGUN5,            // 39
  S_DSGUN6,            // 40
  S_DSGUN7,            // 41
  S_DSGUN8,            // 42
  S_DSGUN9,            // 43
  S_DSGUN10,           // 44
  S_DSNR1,             // 45
  S_DSNR2,             // 46
  S_DSGUNFLASH1,       // 47
  S_DSGUNFLASH2,       // 48
  S_CHAIN,             // 49
  S_CHAINDOWN,         // 50
  S_CHAINUP,           // 51
  // S_CHAIN1 and S_CHAIN2 line up with the two flash rows, so a flash can be chosen by offset: for
  // S_CHAIN2, 53 - 52 = 1 and 55 + 1 = 56, which is S_CHAINFLASH2. That arithmetic holds only
  // while both runs stay consecutive and in the same order. S_CHAIN3 has no partner: its offset of
  // 2 would land on 57, S_MISSILE.
  S_CHAIN1,            // 52
  S_CHAIN2,            // 53
  S_CHAIN3,            // 54
  S_CHAINFLASH1,       // 55
  S_CHAINFLASH2,       // 56
  S_MISSILE,           // 57
  S_MISSILEDOWN,       // 58
  S_MISSILEUP,         // 59
  S_MISSILE1,          // 60
  S_MISSILE2,          // 61
  S_MISSILE3,          // 62
  S_MISSILEFLASH1,     // 63
  S_MISSILEFLASH2,     // 64
  S_MISSILEFLASH3,     // 65
  S_MISSILEFLASH4,     // 66
  // This group has two ready rows, S_SAW and S_SAWB, so its DOWN row is the first row plus 2 (67 +
  // 2 = 69), whereas S_PUNCHDOWN is the first row plus 1 (2 + 1 = 3).
  S_SAW,               // 67
  S_SAWB,              // 68
  S_SAWDOWN,           // 69
  S_SAWUP,             // 70
  S_SAW1,              // 71
  S_SAW2,              // 72
  S_SAW3,              // 73
  S_PLASMA,            // 74
  S_PLASMADOWN,        // 75
  S_PLASMAUP,          // 76
  S_PLASMA1,           // 77
  S_PLASMA2,           // 78
  // The two flash rows are adjacent, so adding 0 or 1 to 79 selects one of them. A row put between
  // them would break any such choice.
  S_PLASMAFLASH1,      // 79
  S_PLASMAFLASH2,      // 80
  S_BFG,               // 81
  S_BFGDOWN,           // 82
  S_BFGUP,             // 83
  S_BFG1,              // 84
  S_BFG2,              // 85
  S_BFG3,              // 86
  S_BFG4,              // 87
  S_BFGFLASH1,         // 88
  S_BFGFLASH2,         // 89
  // A short effect needs no code to clean it up: the last row of its walk names state 0 as
  // nextstate. Entering the run later makes it shorter, since starting at 92 instead of 90 skips
  // the first two rows and their tics.
  S_BLOOD1,            // 90
  S_BLOOD2,            // 91
  S_BLOOD3,            // 92
  S_PUFF1,             // 93
  S_PUFF2,             // 94
  S_PUFF3,             // 95
  S_PUFF4,             // 96
  // A projectile needs two walks: flight rows for spawnstate (97 and 98), which can name each
  // other and so repeat until something is hit, and explosion rows for deathstate (99 to 101),
  // which run once and end in state 0.
  S_TBALL1,            // 97
  S_TBALL2,            // 98
  S_TBALLX1,           // 99
  S_TBALLX2,           // 100
  S_TBALLX3,           // 101
  S_RBALL1,            // 102
  S_RBALL2,            // 103
  S_RBALLX1,           // 104
  S_RBALLX2,           // 105
  S_RBALLX3,           // 106
  S_PLASBALL,          // 107
  S_PLASBALL2,         // 108
  S_PLASEXP,           // 109
  S_PLASEXP2,          // 110
  S_PLASEXP3,          // 111
  S_PLASEXP4,          // 112
  S_PLASEXP5,          // 113
  // The flight of this projectile is a single row, which can last by naming itself or by having -1
  // tics. Rows used by one thing type need not be neighbours: a deathstate may name any row of the
  // table, such as S_EXPLODE1 at 127.
  S_ROCKET,            // 114
  S_BFGSHOT,           // 115
  S_BFGSHOT2,          // 116
  S_BFGLAND,           // 117
  S_BFGLAND2,          // 118
  S_BFGLAND3,          // 119
  S_BFGLAND4,          // 120
  S_BFGLAND5,          // 121
  S_BFGLAND6,          // 122
  S_BFGEXP,            // 123
  S_BFGEXP2,           // 124
  S_BFGEXP3,           // 125
  S_BFGEXP4,           // 126
  S_EXPLODE1,          // 127
  S_EXPLODE2,          // 128
  S_EXPLODE3,          // 129
  S_TFOG,              // 130
  S_TFOG01,            // 131
  S_TFOG02,            // 132
  S_TFOG2,             // 133
  S_TFOG3,             // 134
  S_TFOG4,             // 135
  S_TFOG5,             // 136
  S_TFOG6,             // 137
  S_TFOG7,             // 138
  S_TFOG8,             // 139
  S_TFOG9,             // 140
  S_TFOG10,            // 141
  S_IFOG,              // 142
  S_IFOG01,            // 143
  S_IFOG02,            // 144
  S_IFOG2,             // 145
  S_IFOG3,             // 146
  S_IFOG4,             // 147
  S_IFOG5,             // 148
  // The 25 player rows have two death runs, 158 to 164 and 165 to 173, but no RAISE run, unlike
  // the S_POSS group that follows. A type without such a run has no row of its own to name in
  // raisestate and leaves it 0.
  S_PLAY,              // 149
  S_PLAY_RUN1,         // 150
  S_PLAY_RUN2,         // 151
  S_PLAY_RUN3,         // 152
  S_PLAY_RUN4,         // 153
  S_PLAY_ATK1,         // 154
  S_PLAY_ATK2,         // 155
  S_PLAY_PAIN,         // 156
  S_PLAY_PAIN2,        // 157
  S_PLAY_DIE1,         // 158
  S_PLAY_DIE2,         // 159
  S_PLAY_DIE3,         // 160
  S_PLAY_DIE4,         // 161
  S_PLAY_DIE5,         // 162
  S_PLAY_DIE6,         // 163
  S_PLAY_DIE7,         // 164
  S_PLAY_XDIE1,        // 165
  S_PLAY_XDIE2,        // 166
  S_PLAY_XDIE3,        // 167
  S_PLAY_XDIE4,        // 168
  S_PLAY_XDIE5,        // 169
  S_PLAY_XDIE6,        // 170
  S_PLAY_XDIE7,        // 171
  S_PLAY_XDIE8,        // 172
  S_PLAY_XDIE9,        // 173
  // A mobjinfo row names only the first row of each behaviour; nextstate leads through the rest.
  // For this group the entry points are 174 to stand, 176 to run, 184 to attack, 187 for pain, 189
  // and 194 for the two deaths and 203 to be raised. A row added to a run therefore needs its
  // predecessor's nextstate changed, but no change in mobjinfo unless it becomes the new first
  // row.
  S_POSS_STND,         // 174
  S_POSS_STND2,        // 175
  S_POSS_RUN1,         // 176
  S_POSS_RUN2,         // 177
  S_POSS_RUN3,         // 178
  S_POSS_RUN4,         // 179
  S_POSS_RUN5,         // 180
  S_POSS_RUN6,         // 181
  S_POSS_RUN7,         // 182
  S_POSS_RUN8,         // 183
  S_POSS_ATK1,         // 184
  S_POSS_ATK2,         // 185
  S_POSS_ATK3,         // 186
  S_POSS_PAIN,         // 187
  S_POSS_PAIN2,        // 188
  S_POSS_DIE1,         // 189
  S_POSS_DIE2,         // 190
  S_POSS_DIE3,         // 191
  S_POSS_DIE4,         // 192
  S_POSS_DIE5,         // 193
  S_POSS_XDIE1,        // 194
  S_POSS_XDIE2,        // 195
  S_POSS_XDIE3,        // 196
  S_POSS_XDIE4,        // 197
  S_POSS_XDIE5,        // 198
  S_POSS_XDIE6,        // 199
  S_POSS_XDIE7,        // 200
  S_POSS_XDIE8,        // 201
  S_POSS_XDIE9,        // 202
  // Raising has rows of its own because a walk goes only forward through nextstate: the death rows
  // 189 to 193 cannot be played backwards. The RAISE rows can show the same frames in the opposite
  // order and then lead back to the run rows.
  S_POSS_RAISE1,       // 203
  S_POSS_RAISE2,       // 204
  S_POSS_RAISE3,       // 205
  S_POSS_RAISE4,       // 206
  S_SPOS_STND,         // 207
  S_SPOS_STND2,        // 208
  S_SPOS_RUN1,         // 209
  S_SPOS_RUN2,         // 210
  S_SPOS_RUN3,         // 211
  S_SPOS_RUN4,         // 212
  S_SPOS_RUN5,         // 213
  S_SPOS_RUN6,         // 214
  S_SPOS_RUN7,         // 215
  S_SPOS_RUN8,         // 216
  S_SPOS_ATK1,         // 217
  S_SPOS_ATK2,         // 218
  S_SPOS_ATK3,         // 219
  S_SPOS_PAIN,         // 220
  S_SPOS_PAIN2,        // 221
  S_SPOS_DIE1,         // 222
  S_SPOS_DIE2,         // 223
  S_SPOS_DIE3,         // 224
  S_SPOS_DIE4,         // 225
  S_SPOS_DIE5,         // 226
  S_SPOS_XDIE1,        // 227
  S_SPOS_XDIE2,        // 228
  S_SPOS_XDIE3,        // 229
  S_SPOS_XDIE4,        // 230
  S_SPOS_XDIE5,        // 231
  S_SPOS_XDIE6,        // 232
  S_SPOS_XDIE7,        // 233
  S_SPOS_XDIE8,        // 234
  S_SPOS_XDIE9,        // 235
  S_SPOS_RAISE1,       // 236
  S_SPOS_RAISE2,       // 237
  S_SPOS_RAISE3,       // 238
  S_SPOS_RAISE4,       // 239
  S_SPOS_RAISE5,       // 240
  S_VILE_STND,         // 241
  S_VILE_STND2,        // 242
  S_VILE_RUN1,         // 243
  S_VILE_RUN2,         // 244
  S_VILE_RUN3,         // 245
  S_VILE_RUN4,         // 246
  S_VILE_RUN5,         // 247
  S_VILE_RUN6,         // 248
  S_VILE_RUN7,         // 249
  S_VILE_RUN8,         // 250
  S_VILE_RUN9,         // 251
  S_VILE_RUN10,        // 252
  S_VILE_RUN11,        // 253
  S_VILE_RUN12,        // 254
  S_VILE_ATK1,         // 255
  S_VILE_ATK2,         // 256
  S_VILE_ATK3,         // 257
  S_VILE_ATK4,         // 258
  S_VILE_ATK5,         // 259
  S_VILE_ATK6,         // 260
  S_VILE_ATK7,         // 261
  S_VILE_ATK8,         // 262
  S_VILE_ATK9,         // 263
  S_VILE_ATK10,        // 264
  S_VILE_ATK11,        // 265
  // None of the state fields of mobjinfo_t stands for this run. It can be entered only by code
  // that names S_VILE_HEAL1 or by the nextstate of another row, so a search through mobjinfo does
  // not find its use.
  S_VILE_HEAL1,        // 266
  S_VILE_HEAL2,        // 267
  S_VILE_HEAL3,        // 268
  S_VILE_PAIN,         // 269
  S_VILE_PAIN2,        // 270
  S_VILE_DIE1,         // 271
  S_VILE_DIE2,         // 272
  S_VILE_DIE3,         // 273
  S_VILE_DIE4,         // 274
  S_VILE_DIE5,         // 275
  S_VILE_DIE6,         // 276
  S_VILE_DIE7,         // 277
  S_VILE_DIE8,         // 278
  S_VILE_DIE9,         // 279
  S_VILE_DIE10,        // 280
  S_FIRE1,             // 281
  S_FIRE2,             // 282
  S_FIRE3,             // 283
  S_FIRE4,             // 284
  S_FIRE5,             // 285
  S_FIRE6,             // 286
  S_FIRE7,             // 287
  S_FIRE8,             // 288
  S_FIRE9,             // 289
  S_FIRE10,            // 290
  S_FIRE11,            // 291
  S_FIRE12,            // 292
  S_FIRE13,            // 293
  S_FIRE14,            // 294
  S_FIRE15,            // 295
  S_FIRE16,            // 296
  S_FIRE17,            // 297
  S_FIRE18,            // 298
  S_FIRE19,            // 299
  S_FIRE20,            // 300
  S_FIRE21,            // 301
  S_FIRE22,            // 302
  S_FIRE23,            // 303
  S_FIRE24,            // 304
  S_FIRE25,            // 305
  S_FIRE26,            // 306
  S_FIRE27,            // 307
  S_FIRE28,            // 308
  S_FIRE29,            // 309
  S_FIRE30,            // 310
  S_SMOKE1,            // 311
  S_SMOKE2,            // 312
  S_SMOKE3,            // 313
  S_SMOKE4,            // 314
  S_SMOKE5,            // 315
  S_TRACER,            // 316
  S_TRACER2,           // 317
  S_TRACEEXP1,         // 318
  S_TRACEEXP2,         // 319
  S_TRACEEXP3,         // 320
  S_SKEL_STND,         // 321
  S_SKEL_STND2,        // 322
  S_SKEL_RUN1,         // 323
  S_SKEL_RUN2,         // 324
  S_SKEL_RUN3,         // 325
  S_SKEL_RUN4,         // 326
  S_SKEL_RUN5,         // 327
  S_SKEL_RUN6,         // 328
  S_SKEL_RUN7,         // 329
  S_SKEL_RUN8,         // 330
  S_SKEL_RUN9,         // 331
  S_SKEL_RUN10,        // 332
  S_SKEL_RUN11,        // 333
  S_SKEL_RUN12,        // 334
  // This group has two attack runs, FIST at 335 and MISS at 339, which fit the separate meleestate
  // and missilestate fields. A group with a single ATK run can have its first row named in either
  // field or in both.
  S_SKEL_FIST1,        // 335
  S_SKEL_FIST2,        // 336
  S_SKEL_FIST3,        // 337
  S_SKEL_FIST4,        // 338
  S_SKEL_MISS1,        // 339
  S_SKEL_MISS2,        // 340
  S_SKEL_MISS3,        // 341
  S_SKEL_MISS4,        // 342
  S_SKEL_PAIN,         // 343
  S_SKEL_PAIN2,        // 344
  S_SKEL_DIE1,         // 345
  S_SKEL_DIE2,         // 346
  S_SKEL_DIE3,         // 347
  S_SKEL_DIE4,         // 348
  S_SKEL_DIE5,         // 349
  S_SKEL_DIE6,         // 350
  S_SKEL_RAISE1,       // 351
  S_SKEL_RAISE2,       // 352
  S_SKEL_RAISE3,       // 353
  S_SKEL_RAISE4,       // 354
  S_SKEL_RAISE5,       // 355
  S_SKEL_RAISE6,       // 356
  S_FATSHOT1,          // 357
  S_FATSHOT2,          // 358
  S_FATSHOTX1,         // 359
  S_FATSHOTX2,         // 360
  S_FATSHOTX3,         // 361
  S_FATT_STND,         // 362
  S_FATT_STND2,        // 363
  S_FATT_RUN1,         // 364
  S_FATT_RUN2,         // 365
  S_FATT_RUN3,         // 366
  S_FATT_RUN4,         // 367
  S_FATT_RUN5,         // 368
  S_FATT_RUN6,         // 369
  S_FATT_RUN7,         // 370
  S_FATT_RUN8,         // 371
  S_FATT_RUN9,         // 372
  S_FATT_RUN10,        // 373
  S_FATT_RUN11,        // 374
  S_FATT_RUN12,        // 375
  S_FATT_ATK1,         // 376
  S_FATT_ATK2,         // 377
  S_FATT_ATK3,         // 378
  S_FATT_ATK4,         // 379
  S_FATT_ATK5,         // 380
  S_FATT_ATK6,         // 381
  S_FATT_ATK7,         // 382
  S_FATT_ATK8,         // 383
  S_FATT_ATK9,         // 384
  S_FATT_ATK10,        // 385
  S_FATT_PAIN,         // 386
  S_FATT_PAIN2,        // 387
  S_FATT_DIE1,         // 388
  S_FATT_DIE2,         // 389
  S_FATT_DIE3,         // 390
  S_FATT_DIE4,         // 391
  S_FATT_DIE5,         // 392
  S_FATT_DIE6,         // 393
  S_FATT_DIE7,         // 394
  S_FATT_DIE8,         // 395
  S_FATT_DIE9,         // 396
  S_FATT_DIE10,        // 397
  S_FATT_RAISE1,       // 398
  S_FATT_RAISE2,       // 399
  S_FATT_RAISE3,       // 400
  S_FATT_RAISE4,       // 401
  S_FATT_RAISE5,       // 402
  S_FATT_RAISE6,       // 403
  S_FATT_RAISE7,       // 404
  S_FATT_RAISE8,       // 405
  S_CPOS_STND,         // 406
  S_CPOS_STND2,        // 407
  S_CPOS_RUN1,         // 408
  S_CPOS_RUN2,         // 409
  S_CPOS_RUN3,         // 410
  S_CPOS_RUN4,         // 411
  S_CPOS_RUN5,         // 412
  S_CPOS_RUN6,         // 413
  S_CPOS_RUN7,         // 414
  S_CPOS_RUN8,         // 415
  S_CPOS_ATK1,         // 416
  S_CPOS_ATK2,         // 417
  S_CPOS_ATK3,         // 418
  S_CPOS_ATK4,         // 419
  S_CPOS_PAIN,         // 420
  S_CPOS_PAIN2,        // 421
  S_CPOS_DIE1,         // 422
  S_CPOS_DIE2,         // 423
  S_CPOS_DIE3,         // 424
  S_CPOS_DIE4,         // 425
  S_CPOS_DIE5,         // 426
  S_CPOS_DIE6,         // 427
  S_CPOS_DIE7,         // 428
  S_CPOS_XDIE1,        // 429
  S_CPOS_XDIE2,        // 430
  S_CPOS_XDIE3,        // 431
  S_CPOS_XDIE4,        // 432
  S_CPOS_XDIE5,        // 433
  S_CPOS_XDIE6,        // 434
  S_CPOS_RAISE1,       // 435
  S_CPOS_RAISE2,       // 436
  S_CPOS_RAISE3,       // 437
  S_CPOS_RAISE4,       // 438
  S_CPOS_RAISE5,       // 439
  S_CPOS_RAISE6,       // 440
  S_CPOS_RAISE7,       // 441
  // States belong to no thing type. Any number of mobjinfo rows, or walks of other states, may
  // lead into the same row, so changing a frame, duration or action here changes it for all who
  // pass through it.
  S_TROO_STND,         // 442
  S_TROO_STND2,        // 443
  S_TROO_RUN1,         // 444
  S_TROO_RUN2,         // 445
  S_TROO_RUN3,         // 446
  S_TROO_RUN4,         // 447
  S_TROO_RUN5,         // 448
  S_TROO_RUN6,         // 449
  S_TROO_RUN7,         // 450
  S_TROO_RUN8,         // 451
  S_TROO_ATK1,         // 452
  S_TROO_ATK2,         // 453
  S_TROO_ATK3,         // 454
  S_TROO_PAIN,         // 455
  S_TROO_PAIN2,        // 456
  S_TROO_DIE1,         // 457
  S_TROO_DIE2,         // 458
  S_TROO_DIE3,         // 459
  S_TROO_DIE4,         // 460
  S_TROO_DIE5,         // 461
  S_TROO_XDIE1,        // 462
  S_TROO_XDIE2,        // 463
  S_TROO_XDIE3,        // 464
  S_TROO_XDIE4,        // 465
  S_TROO_XDIE5,        // 466
  S_TROO_XDIE6,        // 467
  S_TROO_XDIE7,        // 468
  S_TROO_XDIE8,        // 469
  S_TROO_RAISE1,       // 470
  S_TROO_RAISE2,       // 471
  S_TROO_RAISE3,       // 472
  S_TROO_RAISE4,       // 473
  S_TROO_RAISE5,       // 474
  // There is one group of SARG rows, while the thing types list both MT_SERGEANT and MT_SHADOWS
  // and no states are named after the latter. Two types can share a whole group and differ only in
  // their mobjinfo rows, for instance by a flag such as MF_SHADOW.
  S_SARG_STND,         // 475
  S_SARG_STND2,        // 476
  S_SARG_RUN1,         // 477
  S_SARG_RUN2,         // 478
  S_SARG_RUN3,         // 479
  S_SARG_RUN4,         // 480
  S_SARG_RUN5,         // 481
  S_SARG_RUN6,         // 482
  S_SARG_RUN7,         // 483
  S_SARG_RUN8,         // 484
  S_SARG_ATK1,         // 485
  S_SARG_ATK2,         // 486
  S_SARG_ATK3,         // 487
  S_SARG_PAIN,         // 488
  S_SARG_PAIN2,        // 489
  S_SARG_DIE1,         // 490
  S_SARG_DIE2,         // 491
  S_SARG_DIE3,         // 492
  S_SARG_DIE4,         // 493
  S_SARG_DIE5,         // 494
  S_SARG_DIE6,         // 495
  S_SARG_RAISE1,       // 496
  S_SARG_RAISE2,       // 497
  S_SARG_RAISE3,       // 498
  S_SARG_RAISE4,       // 499
  S_SARG_RAISE5,       // 500
  S_SARG_RAISE6,       // 501
  S_HEAD_STND,         // 502
  // With a single run row, the walk repeats only if the row names itself as nextstate. Returning
  // to the same number is still a new entry, so its action is called again each time the tics run
  // out.
  S_HEAD_RUN1,         // 503
  S_HEAD_ATK1,         // 504
  S_HEAD_ATK2,         // 505
  S_HEAD_ATK3,         // 506
  S_HEAD_PAIN,         // 507
  S_HEAD_PAIN2,        // 508
  S_HEAD_PAIN3,        // 509
  S_HEAD_DIE1,         // 510
  S_HEAD_DIE2,         // 511
  S_HEAD_DIE3,         // 512
  S_HEAD_DIE4,         // 513
  S_HEAD_DIE5,         // 514
  S_HEAD_DIE6,         // 515
  S_HEAD_RAISE1,       // 516
  S_HEAD_RAISE2,       // 517
  S_HEAD_RAISE3,       // 518
  S_HEAD_RAISE4,       // 519
  S_HEAD_RAISE5,       // 520
  S_HEAD_RAISE6,       // 521
  S_BRBALL1,           // 522
  S_BRBALL2,           // 523
  S_BRBALLX1,          // 524
  S_BRBALLX2,          // 525
  S_BRBALLX3,          // 526
  S_BOSS_STND,         // 527
  S_BOSS_STND2,        // 528
  S_BOSS_RUN1,         // 529
  S_BOSS_RUN2,         // 530
  S_BOSS_RUN3,         // 531
  S_BOSS_RUN4,         // 532
  S_BOSS_RUN5,         // 533
  S_BOSS_RUN6,         // 534
  S_BOSS_RUN7,         // 535
  S_BOSS_RUN8,         // 536
  S_BOSS_ATK1,         // 537
  S_BOSS_ATK2,         // 538
  S_BOSS_ATK3,         // 539
  S_BOSS_PAIN,         // 540
  S_BOSS_PAIN2,        // 541
  S_BOSS_DIE1,         // 542
  S_BOSS_DIE2,         // 543
  S_BOSS_DIE3,         // 544
  S_BOSS_DIE4,         // 545
  S_BOSS_DIE5,         // 546
  S_BOSS_DIE6,         // 547
  S_BOSS_DIE7,         // 548
  S_BOSS_RAISE1,       // 549
  S_BOSS_RAISE2,       // 550
  S_BOSS_RAISE3,       // 551
  S_BOSS_RAISE4,       // 552
  S_BOSS_RAISE5,       // 553
  S_BOSS_RAISE6,       // 554
  S_BOSS_RAISE7,       // 555
  // These 29 rows repeat the layout of the S_BOSS group, so each is its counterpart plus 29:
  // S_BOSS_ATK1 is 537 and S_BOS2_ATK1 is 566, S_BOSS_RAISE1 is 549 and S_BOS2_RAISE1 is 578. They
  // are still separate rows, and an edit to one group does not reach the other.
  S_BOS2_STND,         // 556
  S_BOS2_STND2,        // 557
  S_BOS2_RUN1,         // 558
  S_BOS2_RUN2,         // 559
  S_BOS2_RUN3,         // 560
  S_BOS2_RUN4,         // 561
  S_BOS2_RUN5,         // 562
  S_BOS2_RUN6,         // 563
  S_BOS2_RUN7,         // 564
  S_BOS2_RUN8,         // 565
  S_BOS2_ATK1,         // 566
  S_BOS2_ATK2,         // 567
  S_BOS2_ATK3,         // 568
  S_BOS2_PAIN,         // 569
  S_BOS2_PAIN2,        // 570
  S_BOS2_DIE1,         // 571
  S_BOS2_DIE2,         // 572
  S_BOS2_DIE3,         // 573
  S_BOS2_DIE4,         // 574
  S_BOS2_DIE5,         // 575
  S_BOS2_DIE6,         // 576
  S_BOS2_DIE7,         // 577
  S_BOS2_RAISE1,       // 578
  S_BOS2_RAISE2,       // 579
  S_BOS2_RAISE3,       // 580
  S_BOS2_RAISE4,       // 581
  S_BOS2_RAISE5,       // 582
  S_BOS2_RAISE6,       // 583
  S_BOS2_RAISE7,       // 584
  S_SKULL_STND,        // 585
  S_SKULL_STND2,       // 586
  S_SKULL_RUN1,        // 587
  S_SKULL_RUN2,        // 588
  S_SKULL_ATK1,        // 589
  S_SKULL_ATK2,        // 590
  S_SKULL_ATK3,        // 591
  S_SKULL_ATK4,        // 592
  S_SKULL_PAIN,        // 593
  S_SKULL_PAIN2,       // 594
  S_SKULL_DIE1,        // 595
  S_SKULL_DIE2,        // 596
  S_SKULL_DIE3,        // 597
  S_SKULL_DIE4,        // 598
  S_SKULL_DIE5,        // 599
  S_SKULL_DIE6,        // 600
  S_SPID_STND,         // 601
  S_SPID_STND2,        // 602
  S_SPID_RUN1,         // 603
  S_SPID_RUN2,         // 604
  S_SPID_RUN3,         // 605
  S_SPID_RUN4,         // 606
  S_SPID_RUN5,         // 607
  S_SPID_RUN6,         // 608
  S_SPID_RUN7,         // 609
  S_SPID_RUN8,         // 610
  S_SPID_RUN9,         // 611
  S_SPID_RUN10,        // 612
  S_SPID_RUN11,        // 613
  S_SPID_RUN12,        // 614
  S_SPID_ATK1,         // 615
  S_SPID_ATK2,         // 616
  S_SPID_ATK3,         // 617
  S_SPID_ATK4,         // 618
  S_SPID_PAIN,         // 619
  S_SPID_PAIN2,        // 620
  S_SPID_DIE1,         // 621
  S_SPID_DIE2,         // 622
  S_SPID_DIE3,         // 623
  S_SPID_DIE4,         // 624
  S_SPID_DIE5,         // 625
  S_SPID_DIE6,         // 626
  S_SPID_DIE7,         // 627
  S_SPID_DIE8,         // 628
  S_SPID_DIE9,         // 629
  S_SPID_DIE10,        // 630
  S_SPID_DIE11,        // 631
  S_BSPI_STND,         // 632
  S_BSPI_STND2,        // 633
  // A single row stands between the standing and the running rows. Used as the seestate, it lets
  // something happen once on sighting a target: the walk goes from 634 to 635, and a run cycle
  // that returns to 635 never passes 634 again.
  S_BSPI_SIGHT,        // 634
  S_BSPI_RUN1,         // 635
  S_BSPI_RUN2,         // 636
  S_BSPI_RUN3,         // 637
  S_BSPI_RUN4,         // 638
  S_BSPI_RUN5,         // 639
  S_BSPI_RUN6,         // 640
  S_BSPI_RUN7,         // 641
  S_BSPI_RUN8,         // 642
  S_BSPI_RUN9,         // 643
  S_BSPI_RUN10,        // 644
  S_BSPI_RUN11,        // 645
  S_BSPI_RUN12,        // 646
  S_BSPI_ATK1,         // 647
  S_BSPI_ATK2,         // 648
  S_BSPI_ATK3,         // 649
  S_BSPI_ATK4,         // 650
  S_BSPI_PAIN,         // 651
  S_BSPI_PAIN2,        // 652
  S_BSPI_DIE1,         // 653
  S_BSPI_DIE2,         // 654
  S_BSPI_DIE3,         // 655
  S_BSPI_DIE4,         // 656
  S_BSPI_DIE5,         // 657
  S_BSPI_DIE6,         // 658
  S_BSPI_DIE7,         // 659
  S_BSPI_RAISE1,       // 660
  S_BSPI_RAISE2,       // 661
  S_BSPI_RAISE3,       // 662
  S_BSPI_RAISE4,       // 663
  S_BSPI_RAISE5,       // 664
  S_BSPI_RAISE6,       // 665
  S_BSPI_RAISE7,       // 666
  S_ARACH_PLAZ,        // 667
  S_ARACH_PLAZ2,       // 668
  S_ARACH_PLEX,        // 669
  S_ARACH_PLEX2,       // 670
  S_ARACH_PLEX3,       // 671
  S_ARACH_PLEX4,       // 672
  S_ARACH_PLEX5,       // 673
  S_CYBER_STND,        // 674
  S_CYBER_STND2,       // 675
  S_CYBER_RUN1,        // 676
  S_CYBER_RUN2,        // 677
  S_CYBER_RUN3,        // 678
  S_CYBER_RUN4,        // 679
  S_CYBER_RUN5,        // 680
  S_CYBER_RUN6,        // 681
  S_CYBER_RUN7,        // 682
  S_CYBER_RUN8,        // 683
  S_CYBER_ATK1,        // 684
  S_CYBER_ATK2,        // 685
  S_CYBER_ATK3,        // 686
  S_CYBER_ATK4,        // 687
  S_CYBER_ATK5,        // 688
  S_CYBER_ATK6,        // 689
  S_CYBER_PAIN,        // 690
  S_CYBER_DIE1,        // 691
  S_CYBER_DIE2,        // 692
  S_CYBER_DIE3,        // 693
  S_CYBER_DIE4,        // 694
  S_CYBER_DIE5,        // 695
  S_CYBER_DIE6,        // 696
  S_CYBER_DIE7,        // 697
  S_CYBER_DIE8,        // 698
  S_CYBER_DIE9,        // 699
  S_CYBER_DIE10,       // 700
  S_PAIN_STND,         // 701
  S_PAIN_RUN1,         // 702
  S_PAIN_RUN2,         // 703
  S_PAIN_RUN3,         // 704
  S_PAIN_RUN4,         // 705
  S_PAIN_RUN5,         // 706
  S_PAIN_RUN6,         // 707
  S_PAIN_ATK1,         // 708
  S_PAIN_ATK2,         // 709
  S_PAIN_ATK3,         // 710
  S_PAIN_ATK4,         // 711
  S_PAIN_PAIN,         // 712
  S_PAIN_PAIN2,        // 713
  S_PAIN_DIE1,         // 714
  S_PAIN_DIE2,         // 715
  S_PAIN_DIE3,         // 716
  S_PAIN_DIE4,         // 717
  S_PAIN_DIE5,         // 718
  S_PAIN_DIE6,         // 719
  S_PAIN_RAISE1,       // 720
  S_PAIN_RAISE2,       // 721
  S_PAIN_RAISE3,       // 722
  S_PAIN_RAISE4,       // 723
  S_PAIN_RAISE5,       // 724
  S_PAIN_RAISE6,       // 725
  S_SSWV_STND,         // 726
  S_SSWV_STND2,        // 727
  S_SSWV_RUN1,         // 728
  S_SSWV_RUN2,         // 729
  S_SSWV_RUN3,         // 730
  S_SSWV_RUN4,         // 731
  S_SSWV_RUN5,         // 732
  S_SSWV_RUN6,         // 733
  S_SSWV_RUN7,         // 734
  S_SSWV_RUN8,         // 735
  S_SSWV_ATK1,         // 736
  S_SSWV_ATK2,         // 737
  S_SSWV_ATK3,         // 738
  S_SSWV_ATK4,         // 739
  S_SSWV_ATK5,         // 740
  S_SSWV_ATK6,         // 741
  S_SSWV_PAIN,         // 742
  S_SSWV_PAIN2,        // 743
  S_SSWV_DIE1,         // 744
  S_SSWV_DIE2,         // 745
  S_SSWV_DIE3,         // 746
  S_SSWV_DIE4,         // 747
  S_SSWV_DIE5,         // 748
  S_SSWV_XDIE1,        // 749
  S_SSWV_XDIE2,        // 750
  S_SSWV_XDIE3,        // 751
  S_SSWV_XDIE4,        // 752
  S_SSWV_XDIE5,        // 753
  S_SSWV_XDIE6,        // 754
  S_SSWV_XDIE7,        // 755
  S_SSWV_XDIE8,        // 756
  S_SSWV_XDIE9,        // 757
  S_SSWV_RAISE1,       // 758
  S_SSWV_RAISE2,       // 759
  S_SSWV_RAISE3,       // 760
  S_SSWV_RAISE4,       // 761
  S_SSWV_RAISE5,       // 762
  S_PLIMSTND,          // 763
  S_COMMPLIM,          // 764
  S_COMMPLIM2,         // 765
  S_COMMPLIM3,         // 766
  S_COMMPLIM4,         // 767
  S_COMMPLIM5,         // 768
  S_COMMPLIM6,         // 769
  S_COMMPLIM7,         // 770
  S_COMMPLIM8,         // 771
  S_COMMPLIM9,         // 772
  S_COMMPLIM10,        // 773
  S_COMMPLIM11,        // 774
  S_COMMPLIM12,        // 775
  S_PLIMPAIN,          // 776
  S_PLIMPAIN2,         // 777
  S_BRAIN,             // 778
  S_BRAIN_PAIN,        // 779
  S_BRAIN_DIE1,        // 780
  S_BRAIN_DIE2,        // 781
  S_BRAIN_DIE3,        // 782
  S_BRAIN_DIE4,        // 783
  S_BRAINEYE,          // 784
  S_BRAINEYESEE,       // 785
  S_BRAINEYE1,         // 786
  S_SPAWN1,            // 787
  S_SPAWN2,            // 788
  S_SPAWN3,            // 789
  S_SPAWN4,            // 790
  S_SPAWNFIRE1,        // 791
  S_SPAWNFIRE2,        // 792
  S_SPAWNFIRE3,        // 793
  S_SPAWNFIRE4,        // 794
  S_SPAWNFIRE5,        // 795
  S_SPAWNFIRE6,        // 796
  S_SPAWNFIRE7,        // 797
  S_SPAWNFIRE8,        // 798
  S_BRAINEXPLODE1,     // 799
  S_BRAINEXPLODE2,     // 800
  S_BRAINEXPLODE3,     // 801
  // Two rows that name each other as nextstate, as 802 and 803 can, alternate without end. Such a
  // walk never reaches state 0 by itself, so the object stays until code removes it.
  S_ARM1,              // 802
  S_ARM1A,             // 803
  S_ARM2,              // 804
  S_ARM2A,             // 805
  S_BAR1,              // 806
  S_BAR2,              // 807
  S_BEXP,              // 808
  S_BEXP2,             // 809
  S_BEXP3,             // 810
  S_BEXP4,             // 811
  S_BEXP5,             // 812
  S_BBAR1,             // 813
  S_BBAR2,             // 814
  S_BBAR3,             // 815
  S_BON1,              // 816
  S_BON1A,             // 817
  S_BON1B,             // 818
  S_BON1C,             // 819
  S_BON1D,             // 820
  S_BON1E,             // 821
  S_BON2,              // 822
  S_BON2A,             // 823
  S_BON2B,             // 824
  S_BON2C,             // 825
  S_BON2D,             // 826
  S_BON2E,             // 827
  S_BKEY,              // 828
  S_BKEY2,             // 829
  S_RKEY,              // 830
  S_RKEY2,             // 831
  S_YKEY,              // 832
  S_YKEY2,             // 833
  S_BSKULL,            // 834
  S_BSKULL2,           // 835
  S_RSKULL,            // 836
  S_RSKULL2,           // 837
  S_YSKULL,            // 838
  S_YSKULL2,           // 839
  // An object with one unchanging picture needs only one row with -1 tics. Time never runs out
  // there, so the row's nextstate is not followed unless code changes the object's state or its
  // remaining tics.
  S_STIM,              // 840
  S_MEDI,              // 841
  S_SOUL,              // 842
  S_SOUL2,             // 843
  S_SOUL3,             // 844
  S_SOUL4,             // 845
  S_SOUL5,             // 846
  S_SOUL6,             // 847
  S_PINV,              // 848
  S_PINV2,             // 849
  S_PINV3,             // 850
  S_PINV4,             // 851
  S_PSTR,              // 852
  S_PINS,              // 853
  S_PINS2,             // 854
  S_PINS3,             // 855
  S_PINS4,             // 856
  S_MEGA,              // 857
  S_MEGA2,             // 858
  S_MEGA3,             // 859
  S_MEGA4,             // 860
  S_SUIT,              // 861
  S_PMAP,              // 862
  S_PMAP2,             // 863
  S_PMAP3,             // 864
  S_PMAP4,             // 865
  S_PMAP5,             // 866
  S_PMAP6,             // 867
  S_PVIS,              // 868
  S_PVIS2,             // 869
  S_CLIP,              // 870
  S_AMMO,              // 871
  S_ROCK,              // 872
  S_BROK,              // 873
  S_CELL,              // 874
  S_CELP,              // 875
  S_SHEL,              // 876
  S_SBOX,              // 877
  S_BPAK,              // 878
  S_BFUG,              // 879
  S_MGUN,              // 880
  S_CSAW,              // 881
  S_LAUN,              // 882
  S_PLAS,              // 883
  S_SHOT,              // 884
  S_SHOT2,             // 885
  S_COLU,              // 886
  S_STALAG,            // 887
  S_BLOODYTWITCH,      // 888
  S_BLOODYTWITCH2,     // 889
  S_BLOODYTWITCH3,     // 890
  S_BLOODYTWITCH4,     // 891
  S_DEADTORSO,         // 892
  S_DEADBOTTOM,        // 893
  S_HEADSONSTICK,      // 894
  S_GIBS,              // 895
  S_HEADONASTICK,      // 896
  S_HEADCANDLES,       // 897
  S_HEADCANDLES2,      // 898
  S_DEADSTICK,         // 899
  S_LIVESTICK,         // 900
  S_LIVESTICK2,        // 901
  S_MEAT2,             // 902
  S_MEAT3,             // 903
  S_MEAT4,             // 904
  S_MEAT5,             // 905
  S_STALAGTITE,        // 906
  S_TALLGRNCOL,        // 907
  S_SHRTGRNCOL,        // 908
  S_TALLREDCOL,        // 909
  S_SHRTREDCOL,        // 910
  S_CANDLESTIK,        // 911
  S_CANDELABRA,        // 912
  S_SKULLCOL,          // 913
  S_TORCHTREE,         // 914
  S_BIGTREE,           // 915
  S_TECHPILLAR,        // 916
  // The number of rows in a cycle need not be the number of pictures. Four rows can show frames 0,
  // 1, 2, 1 and so swing back and forth with three pictures, because each row chooses its frame
  // freely.
  S_EVILEYE,           // 917
  S_EVILEYE2,          // 918
  S_EVILEYE3,          // 919
  S_EVILEYE4,          // 920
  S_FLOATSKULL,        // 921
  S_FLOATSKULL2,       // 922
  S_FLOATSKULL3,       // 923
  S_HEARTCOL,          // 924
  S_HEARTCOL2,         // 925
  S_BLUETORCH,         // 926
  S_BLUETORCH2,        // 927
  S_BLUETORCH3,        // 928
  S_BLUETORCH4,        // 929
  S_GREENTORCH,        // 930
  S_GREENTORCH2,       // 931
  S_GREENTORCH3,       // 932
  S_GREENTORCH4,       // 933
  S_REDTORCH,          // 934
  S_REDTORCH2,         // 935
  S_REDTORCH3,         // 936
  S_REDTORCH4,         // 937
  S_BTORCHSHRT,        // 938
  S_BTORCHSHRT2,       // 939
  S_BTORCHSHRT3,       // 940
  S_BTORCHSHRT4,       // 941
  S_GTORCHSHRT,        // 942
  S_GTORCHSHRT2,       // 943
  S_GTORCHSHRT3,       // 944
  S_GTORCHSHRT4,       // 945
  S_RTORCHSHRT,        // 946
  S_RTORCHSHRT2,       // 947
  S_RTORCHSHRT3,       // 948
  S_RTORCHSHRT4,       // 949
  S_HANGNOGUTS,        // 950
  S_HANGBNOBRAIN,      // 951
  S_HANGTLOOKDN,       // 952
  S_HANGTSKULL,        // 953
  S_HANGTLOOKUP,       // 954
  S_HANGTNOBRAIN,      // 955
  S_COLONGIBS,         // 956
  S_SMALLPOOL,         // 957
  S_BRAINSTEM,         // 958
  S_TECHLAMP,          // 959
  S_TECHLAMP2,         // 960
  S_TECHLAMP3,         // 961
  S_TECHLAMP4,         // 962
  S_TECH2LAMP,         // 963
  S_TECH2LAMP2,        // 964
  S_TECH2LAMP3,        // 965
  S_TECH2LAMP4,        // 966
  // The last state outside the kind macros. Numbers 0 to 967 are the same in every program, while
  // those below depend on which kinds are kept.
  S_ZUL1,              // 967
// The enum and the states table must wrap the same rows in the same macros, or all rows after the
// difference are off. With every kind kept, the QEL rows are 968 to 971, the dog rows 972 to 998,
// the beta rows 999 to 1074, and NUMSTATES is 1076. Without the 27 dog rows, S_OLDBFG1 becomes 999
// - 27 = 972. S_MUSHROOM stands apart from the other QEL rows because its place is after the beta
// rows. Use the names, not the numbers in the row comments.
VORN_ROWS_QEL(
  S_GRENADE,           // 968
  S_DETONATE,          // 969
  S_DETONATE2,         // 970
  S_DETONATE3,         // 971
)
VORN_ROWS_DOG(
  S_DOGS_STND,         // 972
  S_DOGS_STND2,        // 973
  S_DOGS_RUN1,         // 974
  S_DOGS_RUN2,         // 975
  S_DOGS_RUN3,         // 976
  S_DOGS_RUN4,         // 977
  S_DOGS_RUN5,         // 978
  S_DOGS_RUN6,         // 979
  S_DOGS_RUN7,         // 980
  S_DOGS_RUN8,         // 981
  S_DOGS_ATK1,         // 982
  S_DOGS_ATK2,         // 983
  S_DOGS_ATK3,         // 984
  S_DOGS_PAIN,         // 985
  S_DOGS_PAIN2,        // 986
  S_DOGS_DIE1,         // 987
  S_DOGS_DIE2,         // 988
  S_DOGS_DIE3,         // 989
  S_DOGS_DIE4,         // 990
  S_DOGS_DIE5,         // 991
  S_DOGS_DIE6,         // 992
  S_DOGS_RAISE1,       // 993
  S_DOGS_RAISE2,       // 994
  S_DOGS_RAISE3,       // 995
  S_DOGS_RAISE4,       // 996
  S_DOGS_RAISE5,       // 997
  S_DOGS_RAISE6,       // 998
)
VORN_ROWS_BETA(
  S_OLDBFG1,           // 999
  S_OLDBFG2,           // 1000
  S_OLDBFG3,           // 1001
  S_OLDBFG4,           // 1002
  S_OLDBFG5,           // 1003
  S_OLDBFG6,           // 1004
  S_OLDBFG7,           // 1005
  S_OLDBFG8,           // 1006
  S_OLDBFG9,           // 1007
  S_OLDBFG10,          // 1008
  S_OLDBFG11,          // 1009
  S_OLDBFG12,          // 1010
  S_OLDBFG13,          // 1011
  S_OLDBFG14,          // 1012
  S_OLDBFG15,          // 1013
  S_OLDBFG16,          // 1014
  S_OLDBFG17,          // 1015
  S_OLDBFG18,          // 1016
  S_OLDBFG19,          // 1017
  S_OLDBFG20,          // 1018
  S_OLDBFG21,          // 1019
  S_OLDBFG22,          // 1020
  S_OLDBFG23,          // 1021
  S_OLDBFG24,          // 1022
  S_OLDBFG25,          // 1023
  S_OLDBFG26,          // 1024
  S_OLDBFG27,          // 1025
  S_OLDBFG28,          // 1026
  S_OLDBFG29,          // 1027
  S_OLDBFG30,          // 1028
  S_OLDBFG31,          // 1029
  S_OLDBFG32,          // 1030
  S_OLDBFG33,          // 1031
  S_OLDBFG34,          // 1032
  S_OLDBFG35,          // 1033
  S_OLDBFG36,          // 1034
  S_OLDBFG37,          // 1035
  S_OLDBFG38,          // 1036
  S_OLDBFG39,          // 1037
  S_OLDBFG40,          // 1038
  S_OLDBFG41,          // 1039
  S_OLDBFG42,          // 1040
  S_OLDBFG43,          // 1041
  S_PLS1BALL,          // 1042
  S_PLS1BALL2,         // 1043
  S_PLS1EXP,           // 1044
  S_PLS1EXP2,          // 1045
  S_PLS1EXP3,          // 1046
  S_PLS1EXP4,          // 1047
  S_PLS1EXP5,          // 1048
  S_PLS2BALL,          // 1049
  S_PLS2BALL2,         // 1050
  S_PLS2BALLX1,        // 1051
  S_PLS2BALLX2,        // 1052
  S_PLS2BALLX3,        // 1053
  S_BON3,              // 1054
  S_BON4,              // 1055
  S_BSKUL_STND,        // 1056
  S_BSKUL_RUN1,        // 1057
  S_BSKUL_RUN2,        // 1058
  S_BSKUL_RUN3,        // 1059
  S_BSKUL_RUN4,        // 1060
  S_BSKUL_ATK1,        // 1061
  S_BSKUL_ATK2,        // 1062
  S_BSKUL_ATK3,        // 1063
  S_BSKUL_PAIN1,       // 1064
  S_BSKUL_PAIN2,       // 1065
  S_BSKUL_PAIN3,       // 1066
  S_BSKUL_DIE1,        // 1067
  S_BSKUL_DIE2,        // 1068
  S_BSKUL_DIE3,        // 1069
  S_BSKUL_DIE4,        // 1070
  S_BSKUL_DIE5,        // 1071
  S_BSKUL_DIE6,        // 1072
  S_BSKUL_DIE7,        // 1073
  S_BSKUL_DIE8,        // 1074
)
VORN_ROWS_QEL(
  S_MUSHROOM,          // 1075
)
  NUMSTATES
};

// Frame field of a state: the frame letter in the low 15 bits (0 is "A"),
// the high bit draws the frame at full brightness.
#define FF_FRAMEMASK   0x7fff
// The flag lies just above the mask, so the two parts of a frame field never overlap. Frame "C" at
// full brightness is 0x8000 | 2 = 0x8002; masking with 0x7fff gives back 2. Mask the field before
// using it as a frame index, or a bright "C" would be read as frame 32770. In a 32-bit field
// 0x8000 is a plain positive value and does not touch the sign.
#define FF_FULLBRIGHT  0x8000

// One row of states. Every number is a signed 32-bit value: the patch
// loader writes the rows field by field.
struct state_t {
  // An index into sprnames, valid from 0 to NUMSPRITES - 1. The enum's fixed int32_t base makes
  // the field exactly 32 bits wide, but it also lets it hold any 32-bit number, so the type alone
  // does not guarantee a valid index.
  spritenum_t sprite;
  int32_t     frame;       // FF_FULLBRIGHT | frame letter index
  // A row with 0 tics still has its action called, which allows several actions at one moment by
  // chaining such rows. A cycle made only of rows with 0 tics would never come to rest, so each
  // cycle needs at least one row with another duration.
  int32_t     tics;        // -1 lasts forever; 0 is left at once
  // Test for null before the call, since many walks contain rows that only show a picture. If an
  // action itself changes the object's state, the row that was being entered is no longer the
  // current one when the call returns.
  actionf_t   action;      // called on entry; null for none
  // A number and not a pointer, so rows can refer forwards, backwards or to themselves in a static
  // table, and a patch can redirect a walk by writing one integer. S_NULL here ends the walk and
  // the object. Converting a plain integer to statenum_t needs a cast in C++.
  statenum_t  nextstate;   // entered when tics run out
  // These two stand last, so the initialiser of a row that does not use them can leave them out
  // and they become 0. Their meaning belongs to the action of the same row; replacing the action
  // without setting them gives the new one the old parameters.
  int32_t     misc1;       // parameters of the patch-only actions
  int32_t     misc2;
};

// Thing types: indices of mobjinfo.
enum mobjtype_t : int32_t {
  // The player is type 0, so 0 cannot serve as "no type"; code that needs such a value must use
  // one outside the range 0 to NUMMOBJTYPES - 1.
  MT_PLAYER,           // 0
  MT_POSSESSED,        // 1
  MT_SHOTGUY,          // 2
  MT_VILE,             // 3
  MT_FIRE,             // 4
  MT_UNDEAD,           // 5
  MT_TRACER,           // 6
  MT_SMOKE,            // 7
  MT_FATSO,            // 8
  MT_FATSHOT,          // 9
  MT_CHAINGUY,         // 10
  MT_TROOP,            // 11
  MT_SERGEANT,         // 12
  MT_SHADOWS,          // 13
  MT_HEAD,             // 14
  MT_BRUISER,          // 15
  MT_BRUISERSHOT,      // 16
  MT_KNIGHT,           // 17
  MT_SKULL,            // 18
  MT_SPIDER,           // 19
  MT_BABY,             // 20
  MT_CYBORG,           // 21
  MT_PAIN,             // 22
  MT_BRAKSS,           // 23
  MT_PLIM,             // 24
  MT_BOSSBRAIN,        // 25
  MT_BOSSSPIT,         // 26
  MT_BOSSTARGET,       // 27
  MT_SPAWNSHOT,        // 28
  MT_SPAWNFIRE,        // 29
  MT_BARREL,           // 30
  MT_TROOPSHOT,        // 31
  MT_HEADSHOT,         // 32
  MT_ROCKET,           // 33
  MT_PLASMA,           // 34
  MT_BFG,              // 35
  MT_ARACHPLAZ,        // 36
  MT_PUFF,             // 37
  MT_BLOOD,            // 38
  MT_TFOG,             // 39
  MT_IFOG,             // 40
  MT_TELEPORTMAN,      // 41
  MT_EXTRABFG,         // 42
  // The digits of the MISC names give no fixed distance to the index, because named types are
  // mixed in. MT_MISC12 is 43 + 12 = 55, but MT_INV takes 56, so MT_MISC13 is 57. Only from
  // MT_MISC29 (79) to MT_MISC86 (136) is the index steadily the digit part plus 50.
  MT_MISC0,            // 43
  MT_MISC1,            // 44
  MT_MISC2,            // 45
  MT_MISC3,            // 46
  MT_MISC4,            // 47
  MT_MISC5,            // 48
  MT_MISC6,            // 49
  MT_MISC7,            // 50
  MT_MISC8,            // 51
  MT_MISC9,            // 52
  MT_MISC10,           // 53
  MT_MISC11,           // 54
  MT_MISC12,           // 55
  MT_INV,              // 56
  MT_MISC13,           // 57
  MT_INS,              // 58
  MT_MISC14,           // 59
  MT_MISC15,           // 60
  MT_MISC16,           // 61
  MT_MEGA,             // 62
  MT_CLIP,             // 63
  MT_MISC17,           // 64
  MT_MISC18,           // 65
  MT_MISC19,           // 66
  MT_MISC20,           // 67
  MT_MISC21,           // 68
  MT_MISC22,           // 69
  MT_MISC23,           // 70
  MT_MISC24,           // 71
  MT_MISC25,           // 72
  MT_CHAINGUN,         // 73
  MT_MISC26,           // 74
  MT_MISC27,           // 75
  MT_MISC28,           // 76
  MT_SHOTGUN,          // 77
  MT_SUPERSHOTGUN,     // 78
  MT_MISC29,           // 79
  MT_MISC30,           // 80
  MT_MISC31,           // 81
  MT_MISC32,           // 82
  MT_MISC33,           // 83
  MT_MISC34,           // 84
  MT_MISC35,           // 85
  MT_MISC36,           // 86
  MT_MISC37,           // 87
  MT_MISC38,           // 88
  MT_MISC39,           // 89
  MT_MISC40,           // 90
  MT_MISC41,           // 91
  MT_MISC42,           // 92
  MT_MISC43,           // 93
  MT_MISC44,           // 94
  MT_MISC45,           // 95
  MT_MISC46,           // 96
  MT_MISC47,           // 97
  MT_MISC48,           // 98
  MT_MISC49,           // 99
  MT_MISC50,           // 100
  MT_MISC51,           // 101
  MT_MISC52,           // 102
  MT_MISC53,           // 103
  MT_MISC54,           // 104
  MT_MISC55,           // 105
  MT_MISC56,           // 106
  MT_MISC57,           // 107
  MT_MISC58,           // 108
  MT_MISC59,           // 109
  MT_MISC60,           // 110
  MT_MISC61,           // 111
  MT_MISC62,           // 112
  MT_MISC63,           // 113
  MT_MISC64,           // 114
  MT_MISC65,           // 115
  MT_MISC66,           // 116
  MT_MISC67,           // 117
  MT_MISC68,           // 118
  MT_MISC69,           // 119
  MT_MISC70,           // 120
  MT_MISC71,           // 121
  MT_MISC72,           // 122
  MT_MISC73,           // 123
  MT_MISC74,           // 124
  MT_MISC75,           // 125
  MT_MISC76,           // 126
  MT_MISC77,           // 127
  MT_MISC78,           // 128
  MT_MISC79,           // 129
  MT_MISC80,           // 130
  MT_MISC81,           // 131
  MT_MISC82,           // 132
  MT_MISC83,           // 133
  MT_MISC84,           // 134
  MT_MISC85,           // 135
  MT_MISC86,           // 136
  MT_PUSH,             // 137
  MT_PULL,             // 138
// As with the states, the mobjinfo table must wrap the same rows. Types 0 to 138 are the same in
// every program. With both kinds kept, MT_DOGS is 139, MT_PLS1 is 140 and NUMMOBJTYPES is 144;
// without the dog row, MT_PLS1 is 139, and with neither kind NUMMOBJTYPES is 139.
VORN_ROWS_DOG(
  MT_DOGS,             // 139
)
VORN_ROWS_BETA(
  MT_PLS1,             // 140
  MT_PLS2,             // 141
  MT_BON3,             // 142
  MT_BON4,             // 143
)
  NUMMOBJTYPES
};

// One row of mobjinfo: 23 32-bit fields in this order. State fields are
// state numbers, sound fields sound numbers; speed is whole map units per
// step for monsters and fixed_t per tic for projectiles; radius and height
// are fixed_t.
struct mobjinfo_t {
  // The first of 23 fields of four bytes each, so a row takes 92 bytes without padding. Rows
  // initialised by position depend on this order: swapping two fields still compiles, because
  // nearly all have the same type, and would exchange their values in every row.
  int32_t  vornednum;      // editor number in maps; -1 cannot be placed
  // The state fields are plain int32_t, not statenum_t. An enumerator converts to them by itself,
  // but passing one on as a statenum_t takes a cast.
  int32_t  spawnstate;
  int32_t  spawnhealth;
  int32_t  seestate;       // on first sighting a target
  int32_t  seesound;       // also a projectile's firing sound
  int32_t  reactiontime;   // tics before the first attack
  int32_t  attacksound;    // melee or charge attack
  int32_t  painstate;
  // A chance of 128 means half of the hits and 64 a quarter; 0 means that the object never goes to
  // its painstate through this chance, and 256 would mean every hit.
  int32_t  painchance;     // out of 256 when hit
  int32_t  painsound;
  // The 0 for "none" is also the number of S_NULL, the state that removes the object. Code has to
  // test this field, and likewise missilestate and raisestate, before entering the state it names;
  // entering 0 unchecked would make the object vanish instead of doing nothing.
  int32_t  meleestate;     // 0 none
  int32_t  missilestate;   // 0 none
  int32_t  deathstate;     // a projectile's explosion
  // Not every group of states has an XDIE run. The S_HEAD rows, for example, have only DIE rows,
  // so a type using them has no extreme death of its own to name here.
  int32_t  xdeathstate;    // extreme death
  int32_t  deathsound;     // also a projectile's explosion sound
  // The unit depends on the type, and nothing in the field shows which one applies. A monster that
  // steps 8 map units holds 8, while a projectile flying 20 units per tic holds 20 * 65536 =
  // 1310720 in 16.16 fixed point. Mixing them up gives a projectile that hardly moves or a monster
  // step of huge size.
  int32_t  speed;
  // Declared as int32_t but holding fixed point, as does height: 16 map units are 16 * 65536 =
  // 1048576. A patch or table that wrote a plain 16 would make the object almost a point.
  int32_t  radius;
  int32_t  height;
  int32_t  mass;           // weight for thrust and for bouncers' gravity
  int32_t  damage;         // projectile and charge damage factor
  int32_t  activesound;    // made now and then while active
  // Unsigned because MF_TRANSLUCENT uses the top bit. These are the starting values; the object
  // has a flags word of its own, whose bits can change during play while the row keeps the type's
  // defaults.
  uint32_t flags;          // initial MF_ flags
  // Being the last field, it becomes 0 when an initialiser stops short of it, which means that the
  // type cannot be raised.
  int32_t  raisestate;     // 0 cannot be raised from the dead
};

// Thing flags (flags of mobjinfo_t and mobj_t).
enum mobjflag_t : uint32_t {
  // Flags are combined with |, for example MF_SOLID | MF_SHOOTABLE | MF_COUNTKILL = 0x2 | 0x4 |
  // 0x400000 = 0x400006. The result is an unsigned integer and no longer a mobjflag_t, which suits
  // the uint32_t flags field. The names below cover all 32 bits, so a further flag needs a second
  // word.
  MF_SPECIAL      = 0x1,         // touching it calls the pickup code
  MF_SOLID        = 0x2,         // blocks the movement of other objects
  MF_SHOOTABLE    = 0x4,         // can be damaged; hitscans and missiles hit it
  // This bit and MF_NOBLOCKMAP describe which lists an object is in, but changing a bit moves
  // nothing in or out of a list. On a live object, unlink it first, then change the bit and link
  // it again, so that list and flag agree at both steps.
  MF_NOSECTOR     = 0x8,         // not in its sector's object list: not drawn
  MF_NOBLOCKMAP   = 0x10,        // not in the blockmap: nothing collides with it
  MF_AMBUSH       = 0x20,        // deaf: wakes only on sight
  // This flag, MF_JUSTATTACKED, MF_INFLOAT and MF_SKULLFLY record a passing condition and not a
  // trait of the type. They share the word with the lasting traits, so assigning the whole word
  // anew also wipes them; change single bits with | and & ~ instead.
  MF_JUSTHIT      = 0x40,        // was just hurt: attacks back at once
  MF_JUSTATTACKED = 0x80,        // has just attacked: moves before the next
  // Concerns only the height at which the object starts. To stay there it also needs MF_NOGRAVITY,
  // or it would fall from the ceiling.
  MF_SPAWNCEILING = 0x100,       // spawned hanging from the ceiling
  MF_NOGRAVITY    = 0x200,       // not pulled down by gravity
  MF_DROPOFF      = 0x400,       // may step off ledges of any height
  MF_PICKUP       = 0x800,       // picks up MF_SPECIAL objects (players)
  MF_NOCLIP       = 0x1000,      // passes through walls and objects
  MF_SLIDE        = 0x2000,      // slides along walls
  // Separate from MF_NOGRAVITY: this one lets the object choose a new height, the other keeps
  // gravity from pulling it down. A flying monster needs both.
  MF_FLOAT        = 0x4000,      // changes height on its own
  MF_TELEPORT     = 0x8000,      // moves without crossing lines or height tests
  // A typical projectile joins this with other bits: MF_NOBLOCKMAP | MF_MISSILE | MF_DROPOFF |
  // MF_NOGRAVITY = 0x10 + 0x10000 + 0x400 + 0x200 = 0x10610. It then flies level over any ledge,
  // and others do not collide with it.
  MF_MISSILE      = 0x10000,     // projectile: explodes when blocked
  MF_DROPPED      = 0x20000,     // dropped by a dying monster: never respawned
  MF_SHADOW       = 0x40000,     // drawn with the fuzz effect; spoils aim
  MF_NOBLOOD      = 0x80000,     // hitscans make puffs instead of blood
  MF_CORPSE       = 0x100000,    // dead body: slides off steps, may be crushed
  MF_INFLOAT      = 0x200000,    // floating to a new height this move
  MF_COUNTKILL    = 0x400000,    // counts towards the kill total
  MF_COUNTITEM    = 0x800000,    // counts towards the item total
  MF_SKULLFLY     = 0x1000000,   // charging lost soul
  MF_NOTDMATCH    = 0x2000000,   // not spawned in deathmatch
  // The one entry that is a two-bit field (bits 26 and 27) and not a single flag. It holds 0 to 3:
  // the third player start stores 3 - 1 = 2, which is 2 << 26 = 0x8000000. Clear the whole mask
  // before writing a new value, because OR-ing 1 over 2 would give 3. A result of 0 means the
  // first start's colours.
  MF_TRANSLATION  = 0xC000000,   // player colour translation: start number - 1
  MF_TOUCHY       = 0x10000000,  // dies when touched or landed on
  MF_BOUNCES      = 0x20000000,  // bounces off floors, ceilings and walls
  // The side is a bit of the single object's flags and not of its type alone, so two objects of
  // the same type can be on opposite sides.
  MF_FRIEND       = 0x40000000,  // on the players' side
  // Bit 31, the sign bit of a signed 32-bit integer, so a flags word kept in an int32_t would turn
  // negative when this is set. The enum's uint32_t base keeps the value positive.
  MF_TRANSLUCENT  = 0x80000000   // drawn translucent
};

// Mask first, then shift. For flags of 0x88000000, (flags & MF_TRANSLATION) >> 26 is 2, while
// flags >> 26 alone is 34, because MF_TRANSLUCENT is shifted down too. This number must change
// together with the mask.
#define MF_TRANSSHIFT 26  // shift of the two MF_TRANSLATION bits

// The declared size catches a table with too many rows at compile time, but not one with too few:
// missing rows at the end become all zeros, that is sprite SPR_TROO, 0 tics, no action and S_NULL
// as the next state. The number of a state is recovered from a pointer to its row by subtracting
// states.
extern state_t     states[NUMSTATES];
// Indexed by mobjtype_t, so its rows must follow that enum exactly. The table is shared by all
// objects of a type; writing to a row, as the patch loader does, affects each of them that reads
// it afterwards.
extern mobjinfo_t  mobjinfo[NUMMOBJTYPES];
// The extra entry holds the null pointer, at index NUMSPRITES: with 144 sprites there are 145
// entries and the null is number 144. A loop may therefore stop either at the count or at the
// null. The characters are const but the pointers are not, so a name is replaced by storing
// another pointer, whose string must live as long as the table uses it.
extern const char *sprnames[NUMSPRITES + 1];  // null-terminated

#endif
