// Switches and buttons: the on/off texture pairs of the SWITCHES lump,
// flipping a switch line's texture, and the timed buttons that flip back.
//
// switchlist holds the texture numbers of each pair side by side, off
// texture at an even index and its on partner after it, so that i ^ 1 is
// always the partner of entry i. A button slot is free while its timer is 0.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <vector>

#include <vornstat.h>
#include <i_system.h>
#include <p_spec.h>
#include <r_data.h>
#include <r_defs.h>
#include <r_state.h>
#include <s_sound.h>
#include <sounds.h>
#include <w_wad.h>
#include <z_zone.h>

button_t buttonlist[MAXBUTTONS];

static std::vector<int> switchlist;   // capacity doubles as the lump is read
static int numswitches;               // pairs

// SWITCHES records are 20 bytes: off name and on name (9 bytes each,
// NUL-padded), episode (16-bit little-endian; 0 ends the list).
enum { SWITCH_RECORD_SIZE = 20 };

void P_ForgetSwitchList(void)
{
  switchlist.clear();
  numswitches = 0;
}

void P_InitSwitchList(void)
{
  // The episodes whose switches the game has.
  int episode = gamemode == registered || gamemode == retail ? 2 : gamemode == commercial ? 3 : 1;

  int lump = W_GetNumForName("SWITCHES");
  const uint8_t *data = (const uint8_t *)W_CacheLumpNum(lump, PU_STATIC);
  const int length = W_LumpLength(lump);

  switchlist.clear();
  switchlist.reserve(8);
  for (int off = 0;; off += SWITCH_RECORD_SIZE) {
    if (off + SWITCH_RECORD_SIZE > length) {
      printf("P_InitSwitchList: SWITCHES ends without its end record after %d records\n",
             off / SWITCH_RECORD_SIZE);
      break;
    }
    const uint8_t *rec = data + off;
    int recepisode = (int16_t)(rec[18] | rec[19] << 8);
    if (recepisode > episode)
      continue;
    if (!recepisode)
      break;
    char name1[10], name2[10];
    memcpy(name1, rec, 9);
    memcpy(name2, rec + 9, 9);
    name1[8] = name1[9] = name2[8] = name2[9] = 0;   // names are at most 8 characters
    if (switchlist.size() + 2 > switchlist.capacity())
      switchlist.reserve(switchlist.capacity() * 2);
    switchlist.push_back(R_TextureNumForName(name1));
    switchlist.push_back(R_TextureNumForName(name2));
  }
  numswitches = (int)switchlist.size() / 2;
  switchlist.push_back(-1);
  if (data)
    Z_ChangeTag(const_cast<uint8_t *>(data), PU_CACHE);
}

// The level line a button is kept for. A stand-in copy of a line (the
// patch-driven line action makes one on its stack) would be gone when the
// button returns, so the button goes to the level line whose front side it
// shares; without one, there is no button.
static line_t *level_line(line_t *line)
{
  if (line >= lines && line < lines + numlines)
    return line;
  for (int i = 0; i < numlines; i++)
    if (lines[i].sidenum[0] == line->sidenum[0])
      return &lines[i];
  return NULL;
}

void P_StartButton(line_t *line, bwhere_e w, int texture, int time)
{
  line = level_line(line);
  if (!line)
    return;

  // A switch pressed again while it is still on keeps its one slot.
  for (int i = 0; i < MAXBUTTONS; i++)
    if (buttonlist[i].btimer && buttonlist[i].line == line)
      return;

  for (int i = 0; i < MAXBUTTONS; i++)
    if (!buttonlist[i].btimer) {
      buttonlist[i].line = line;
      buttonlist[i].where = w;
      buttonlist[i].btexture = texture;
      buttonlist[i].btimer = time;
      buttonlist[i].soundorg = &line->frontsector->soundorg;
      return;
    }

  I_Error("P_StartButton: no button slots left!");
}

void P_ChangeSwitchTexture(line_t *line, int useAgain)
{
  const int sound = line->special == 11 ? sfx_swtchx : sfx_swtchn;   // the exit switch
  if (!useAgain)
    line->special = 0;

  if (line->sidenum[0] == -1)
    return;   // no side to show a switch on
  side_t *side = &sides[line->sidenum[0]];
  const mobj_t *soundorg = reinterpret_cast<const mobj_t *>(&line->frontsector->soundorg);
  for (int i = 0; i < numswitches * 2; i++) {
    int16_t *tex;
    bwhere_e where;
    if (switchlist[i] == side->toptexture) {
      tex = &side->toptexture;
      where = top;
    } else if (switchlist[i] == side->midtexture) {
      tex = &side->midtexture;
      where = middle;
    } else if (switchlist[i] == side->bottomtexture) {
      tex = &side->bottomtexture;
      where = bottom;
    } else {
      continue;
    }
    S_StartSound(soundorg, sound);
    *tex = (int16_t)switchlist[i ^ 1];
    if (useAgain)
      P_StartButton(line, where, switchlist[i], BUTTONTIME);
    return;
  }
}
