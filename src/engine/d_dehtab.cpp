// The table blocks of a patch: Thing, Frame, Pointer, Sound and [CODEPTR],
// with the field, flag and code-pointer name tables they read. The names
// only some programs have come from d_dehrows.h; a state's fields are
// stored in whatever width the program's state_t gives them.

#include <string.h>
#include <strings.h>

#include <d_deh.h>
#include <d_dehrows.h>
#include <info.h>
#include <p_action.h>
#include <r_things.h>
#include <sounds.h>
#include <w_wad.h>

// Thing keys, in the order of the mobjinfo_t fields; "Bits" sets flags.
struct deh_mobjfield_t {
  // Matched whole and without regard to case against the key that deh_GetData cuts from the line.
  const char       *key;
  // A pointer to member lets one assignment in deh_procThing serve the rows of all the int32_t
  // fields. Null marks the "Bits" row, whose target is the separate flags field.
  int32_t mobjinfo_t::*field;  // null for the flags
  // The DV_ kind handed to deh_checkvalue before the value is stored. Rows that later index states
  // or S_sfx need DV_STATE or DV_SOUND here, so that a patch cannot store a number outside those
  // tables.
  int               kind;
};

// The search goes by key, so the place of a row matters just for the index shown in the log. A new
// row needs its field and a fitting kind; a null field would send its value into the flags.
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
  // Several names may carry the same bit: TRANSLATION and TRANSLATION1 both give 0x04000000,
  // UNUSED1 and TRANSLATION2 both give 0x08000000. Naming both in one line does no harm, since the
  // bits are ORed.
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
  {"TRANSLATION",  0x04000000},
  DEH_FLAG_TRANSLATION_ROWS
  {"UNUSED1",      0x08000000},
  {"UNUSED2",      0x10000000}, {"UNUSED3",      0x20000000},
  {"UNUSED4",      0x40000000},
  DEH_FLAG_FEATURE_ROWS
  {"TRANSLUCENT",  0x80000000},
};

// Stops the build when a row is added or lost without the count in d_dehrows.h following: 27 names
// up to TRANSLATION, 2 translation rows, 4 UNUSED, 3 feature rows and TRANSLUCENT make 37.
static_assert(sizeof deh_mobjflags / sizeof deh_mobjflags[0] == DEH_NUMFLAGNAMES,
              "the program's flag names");

// Action routines by name, for [CODEPTR] and the log of Pointer blocks;
// the last row, NULL, stands for no action.
struct deh_bexptr {
  actionf_t   cptr;
  // Held with its "A_" prefix, which patches leave out: deh_procBexCodePointers puts it in front
  // of the mnemonic before searching, and deh_procPointer skips it when logging.
  const char *lookup;
};

// Searched by name for [CODEPTR] and by routine for the log of Pointer blocks. The last row takes
// part in both searches, so the mnemonic NULL can be found and a state without action has a name
// to log.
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
  DEH_BEXPTR_FEATURE_ROWS
  {nullptr,         "A_NULL"},
};

// Counts the terminating row too. The searches stop at this bound and not at the null routine,
// which is a valid match.
#define NUMBEXPTRS ((int)(sizeof deh_bexptrs / sizeof deh_bexptrs[0]))

static_assert(NUMBEXPTRS == DEH_NUMBEXPTRS, "the program's code pointers and the terminating row");

// The action routine of every state as the program was built: Pointer
// blocks copy from here, so a patch that swaps two states' pointers swaps
// the original ones.
static actionf_t deh_codeptr[NUMSTATES];
// Starts out false, as static storage does, and is never reset, so the saved routines stay the
// same however many patches follow.
static boolean   deh_codeptr_filled;

// Must run before a Pointer block is read, or deh_codeptr still holds nulls and the block would
// clear actions instead of copying them. Later calls do nothing; saving again after a patch would
// replace the built-in routines with patched ones.
void deh_SaveCodePointers(void)
{
  if (!deh_codeptr_filled) {
    for (int i = 0; i < NUMSTATES; i++)
      deh_codeptr[i] = states[i].action;
    deh_codeptr_filled = true;
  }
}

// Finds the mobjinfo row from the block's first line, then looks each key up in deh_mobjinfo and
// stores the value if its kind allows it. A bad line is logged and passed over, and the rest of
// the block still applies.
void deh_procThing(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long long value, indexnum;
  char *strval;

  deh_firstline(inbuffer, line);
  deh_log(fpout, "Thing line: '%s'\n", inbuffer);
  // The width 31 leaves room for the terminator in word. %lli also takes hexadecimal and octal, so
  // "Thing 0x10" means thing 16 and "Thing 010" means thing 8.
  int count = sscanf(inbuffer, "%31s %lli", word, &indexnum);
  // Without a number indexnum was never written. Zero makes row -1 below, which the range check
  // refuses.
  if (count < 2)
    indexnum = 0;
  deh_log(fpout, "count=%d, Thing %lld\n", count, indexnum);
  long long row = indexnum - 1;  // patches number things from 1
  if (row < 0 || row >= NUMMOBJTYPES) {
    deh_log(fpout, "Bad thing number %lld of %d\n", indexnum, NUMMOBJTYPES);
    // The rest of the refused block has to be read here, so that the reader stands at the block's
    // end when the handler returns.
    deh_skipblock(fpin, fpout, inbuffer);
    return;
  }
  mobjinfo_t *info = &mobjinfo[row];

  while (deh_nextline(fpin, fpout, inbuffer)) {
    // The text of the value is asked for as well as the number, because "Bits" may be given as
    // flag names. The other table handlers pass null for it.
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
    // Just the "Bits" row has a null field. A value that is zero as a number is read as names,
    // while a non-zero number is taken as the complete set of flags.
    if (!f->field && !value) {
      // flag names rather than a number
      char *saveptr;
      // Names may be joined by commas, plus signs, bars or blanks: "SOLID+SHOOTABLE" gives 0x2 |
      // 0x4 = 6. strtok_r writes terminators into the text, so strval no longer holds the full
      // list afterwards.
      for (char *w = strtok_r(strval, ",+| \t\f\r", &saveptr); w;
           w = strtok_r(nullptr, ",+| \t\f\r", &saveptr)) {
        size_t k = 0;
        while (k < sizeof deh_mobjflags / sizeof deh_mobjflags[0] && strcasecmp(w, deh_mobjflags[k].name))
          k++;
        if (k < sizeof deh_mobjflags / sizeof deh_mobjflags[0]) {
          // The table value is unsigned and value is 64 bits wide, so TRANSLUCENT adds 2147483648
          // and not a negative number; DV_FLAGS allows for that range.
          value |= deh_mobjflags[k].value;
          deh_log(fpout, "ORed value 0x%08llx %s\n", (unsigned long long)deh_mobjflags[k].value, w);
        } else {
          // An unknown name adds no bit, and the names around it still count.
          deh_log(fpout, "Could not find bit mnemonic %s\n", w);
        }
      }
      deh_log(fpout, "Bits = 0x%08llX = %lld \n", (unsigned long long)value, value);
    }
    // A value outside its kind's range leaves the field as it was; deh_checkvalue has logged the
    // reason.
    if (!deh_checkvalue(fpout, f->key, value, f->kind))
      continue;
    // The flags are replaced, not added to: bits the patch does not name are cleared. The unsigned
    // cast gives -1 and 0xFFFFFFFF the same 32 bits.
    if (f->field)
      info->*f->field = (int32_t)value;
    else
      info->flags = (uint32_t)value;
    deh_log(fpout, "Assigned %lld to %s(%lld) at index %d\n", value, key, row, ix);
  }
}

// States whose frame letter a patch set, with the frame they had before:
// how many frames a sprite has is known only once the sprites are loaded,
// after every patch.
static boolean frame_patched[NUMSTATES];
// Meaningful just where frame_patched is set. The type follows the state's own field, so the saved
// frame comes back unchanged whatever its width.
static decltype(state_t::frame) frame_before[NUMSTATES];

// Settles what deh_procFrame had to leave open. It walks the states marked there, compares the
// frame letter with the loaded sprite and puts the saved frame back where the letter is too high.
void deh_CheckSpriteFrames(void)
{
  for (int i = 0; i < NUMSTATES; i++) {
    if (!frame_patched[i])
      continue;
    // Cleared before the tests below, so a state is judged once and a second call does not repeat
    // the warning.
    frame_patched[i] = false;
    // The sprite number is tested as unsigned, which also catches negative numbers, and this comes
    // before sprites is indexed.
    state_t *st = &states[i];
    // a sprite without frames in the WADs is reported where it is drawn
    if ((unsigned)st->sprite >= (unsigned)numsprites || !sprites[st->sprite].numframes)
      continue;
    // The mask takes off the other bits of the frame, such as full brightness, which would make a
    // valid letter look far too high.
    int numframes = sprites[st->sprite].numframes, frame = (int)(st->frame & FF_FRAMEMASK);
    if (frame < numframes)
      continue;
    decltype(state_t::frame) back = frame_before[i];
    // The saved letter belonged to the old sprite and may not fit the new one. With 3 frames, a
    // patched letter 7 and a saved letter 5, both are past the end, so letter 0 is used and the
    // saved full-bright bit stays.
    if ((back & FF_FRAMEMASK) >= numframes)
      back &= FF_FULLBRIGHT;   // the patch changed the sprite too: its first frame
    printf("Warning: the patch gives frame %d frame letter %d, past the %d frames of sprite %s; "
           "refused\n", i, frame, numframes, sprnames[st->sprite]);
    st->frame = back;
  }
}

// Changes one row of states, key by key. Frames are numbered from 0, so the number is the row
// itself, unlike things. Each value is logged before its check, so a logged value was not
// necessarily stored.
void deh_procFrame(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Frame at index %lld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMSTATES) {
    deh_log(fpout, "Bad frame number %lld of %d\n", indexnum, NUMSTATES);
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
      deh_log(fpout, " - sprite = %lld\n", value);
      // The number later indexes sprnames and sprites, so one outside the table must not reach the
      // state.
      if (deh_checkvalue(fpout, key, value, DV_SPRITE))
        st->sprite = (spritenum_t)value;
    } else if (!strcasecmp(key, "Sprite subnumber")) {
      deh_log(fpout, " - frame = %lld\n", value);
      // Checked just as a number here, since the frame count of the sprite is not known yet;
      // deh_CheckSpriteFrames judges the letter later.
      if (deh_checkvalue(fpout, key, value, DV_INT)) {
        // Keeps the frame from before the first change. If a state has frame 0 and patches set 5
        // and then 9, the saved frame remains 0 and not 5. The save has to come before the
        // assignment below.
        if (!frame_patched[indexnum]) {
          frame_patched[indexnum] = true;
          frame_before[indexnum] = st->frame;
        }
        st->frame = (decltype(st->frame))value;
      }
    } else if (!strcasecmp(key, "Duration")) {
      deh_log(fpout, " - tics = %lld\n", value);
      // Negative numbers must pass, because a duration of -1 holds a state for good.
      if (deh_checkvalue(fpout, key, value, DV_INT))
        st->tics = (decltype(st->tics))value;
    } else if (!strcasecmp(key, "Next frame")) {
      deh_log(fpout, " - nextstate = %lld\n", value);
      // The next state is used as a row of states, so it must lie within the table.
      if (deh_checkvalue(fpout, key, value, DV_STATE))
        st->nextstate = (statenum_t)value;
    } else if (!strcasecmp(key, "Unknown 1")) {
      deh_log(fpout, " - misc1 = %lld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_INT))
        st->misc1 = (decltype(st->misc1))value;
    } else if (!strcasecmp(key, "Unknown 2")) {
      deh_log(fpout, " - misc2 = %lld\n", value);
      if (deh_checkvalue(fpout, key, value, DV_INT))
        st->misc2 = (decltype(st->misc2))value;
    } else if (!strcasecmp(key, "Codep Frame")) {
      // Actions are changed by Pointer and [CODEPTR] blocks; here the key is logged and the
      // state's action stays.
      deh_log(fpout, " - codep, should not be set in Frame section!\n");
    } else {
      deh_log(fpout, "Invalid frame string index for '%s'\n", key);
    }
  }
}

// Gives one state the built-in action of another. The first two items of the line are matched but
// not stored, and sscanf does not count them, so a result of 2 means that the word and number in
// brackets were both read.
void deh_procPointer(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long long value, indexnum;

  deh_firstline(inbuffer, line);
  // "Pointer 12 (Frame 34)": the state is the number in brackets
  if (sscanf(inbuffer, "%*s %*i (%31s %lli)", word, &indexnum) != 2) {
    deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
    return;
  }
  deh_log(fpout, "Processing Pointer at index %lld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMSTATES) {
    deh_log(fpout, "Bad pointer number %lld of %d\n", indexnum, NUMSTATES);
    return;
  }

  while (deh_nextline(fpin, fpout, inbuffer)) {
    if (!deh_GetData(inbuffer, key, &value, nullptr)) {
      deh_log(fpout, "Bad data pair in '%s'\n", inbuffer);
      continue;
    }
    // Tested before the key is looked at, because the branch for an unknown key also reads
    // deh_codeptr[value] for its log line.
    if (value < 0 || value >= NUMSTATES) {
      deh_log(fpout, "Bad pointer number %lld of %d\n", value, NUMSTATES);
      return;
    }
    if (!strcasecmp(key, "Codep Frame")) {
      // Reads the saved table and not states. If state 10 has X and state 20 has Y, copying 20 to
      // 10 and then 10 to 20 gives Y and X; read from states, the second copy would find Y in
      // both.
      states[indexnum].action = deh_codeptr[value];
      deh_log(fpout, " - applied %p from codeptr[%lld] to states[%lld]\n",
              (void *)deh_codeptr[value].acp1, value, indexnum);
      // This search serves the log alone; the action is already set. A null action matches the
      // last row.
      for (int i = 0; i < NUMBEXPTRS; i++)
        if (deh_bexptrs[i].cptr == deh_codeptr[value]) {
          // Skipping two characters drops "A_", which leaves the mnemonic in the form a [CODEPTR]
          // line uses.
          deh_log(fpout, "BEX [CODEPTR] -> FRAME %lld = %s\n", indexnum, deh_bexptrs[i].lookup + 2);
          break;
        }
    } else {
      deh_log(fpout, "Invalid frame pointer index for '%s' at %lld, xref %p\n",
              key, value, (void *)deh_codeptr[value].acp1);
    }
  }
}

// Changes one row of S_sfx, numbered from 0 like frames. Numbers are stored after a check, while
// the two pointer fields, link and data, can just be cleared.
void deh_procSounds(DEHFILE *fpin, FILE *fpout, char *line)
{
  char inbuffer[DEH_BUFFERMAX], key[DEH_MAXKEYLEN], word[32];
  long long value, indexnum;

  deh_firstline(inbuffer, line);
  deh_blocknumber(inbuffer, word, &indexnum);
  deh_log(fpout, "Processing Sounds at index %lld: %s\n", indexnum, word);
  if (indexnum < 0 || indexnum >= NUMSFX) {
    deh_log(fpout, "Bad sound number %lld of %d\n", indexnum, NUMSFX);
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
        deh_log(fpout, "Non-zero '%s' %lld ignored\n", key, value);
      else
        sfx->link = nullptr;
    } else if (!strcasecmp(key, "Zero 2")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->pitch = (int)value;
    } else if (!strcasecmp(key, "Zero 3")) {
      if (deh_checkvalue(fpout, key, value, DV_INT))
        sfx->volume = (int)value;
    } else if (!strcasecmp(key, "Zero 4")) {
      // As with the link, a number from a patch cannot stand for a pointer in this program, so
      // zero clears the data and other values are logged and dropped.
      if (value)
        deh_log(fpout, "Non-zero '%s' %lld ignored\n", key, value);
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
        deh_log(fpout, "Value %lld of '%s' is no lump, not changed\n", value, key);
    } else {
      deh_log(fpout, "Invalid sound string index for '%s'\n", key);
    }
  }
}

// [CODEPTR]: lines "FRAME n = Mnemonic".
void deh_procBexCodePointers(DEHFILE *fpin, FILE *fpout, char *line)
{
  // The scan widths below match these sizes: 31 and 63 characters plus the terminator. The full
  // name needs at most 2 + 63 + 1 = 66 bytes, which fits in 72.
  char inbuffer[DEH_BUFFERMAX], word[32], mnemonic[64], name[72];
  long long indexnum;

  deh_firstline(inbuffer, line);
  // The block's first line carries no number, so its copy is simply overwritten by the first line
  // read here.
  while (deh_nextline(fpin, fpout, inbuffer)) {
    // The count is tested first, since word is sure to be filled just when all three items were
    // read.
    if (sscanf(inbuffer, "%31s %lli = %63s", word, &indexnum, mnemonic) != 3 || strcasecmp(word, "FRAME")) {
      deh_log(fpout, "Invalid BEX codepointer line - must start with 'FRAME': '%s'\n", inbuffer);
      return;
    }
    deh_log(fpout, "Processing pointer at index %lld: %s\n", indexnum, mnemonic);
    if (indexnum < 0 || indexnum >= NUMSTATES) {
      deh_log(fpout, "Bad pointer number %lld of %d\n", indexnum, NUMSTATES);
      return;
    }
    snprintf(name, sizeof name, "A_%s", mnemonic);
    int i = 0;
    // Case does not matter: "FRAME 5 = firepistol" becomes "A_firepistol" and finds A_FirePistol.
    // "FRAME 5 = NULL" finds the last row and takes the action away.
    while (i < NUMBEXPTRS && strcasecmp(name, deh_bexptrs[i].lookup))
      i++;
    // An unknown mnemonic costs just its own line; the state keeps its action and reading goes on.
    if (i == NUMBEXPTRS) {
      deh_log(fpout, "Invalid frame pointer mnemonic '%s' at %lld\n", mnemonic, indexnum);
      continue;
    }
    // Changes states but not deh_codeptr, so a Pointer block read afterwards still copies the
    // built-in action of this state.
    states[indexnum].action = deh_bexptrs[i].cptr;
    deh_log(fpout, " - applied %p from codeptr[%d] to states[%lld]\n",
            (void *)deh_bexptrs[i].cptr.acp1, i, indexnum);
  }
}
