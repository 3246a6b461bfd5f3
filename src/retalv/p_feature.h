// ReTALV's answers to what the shared play rules ask of features the TALV
// line lacks: no object is pushed off a ledge, none is touchy, no monster
// strafes or counts its pursuit, and there are no friendly monsters. The
// calls read as the state of an object that never had the feature and
// store nothing.
#ifndef P_FEATURE_H
#define P_FEATURE_H

#include <stdint.h>

#include <g_game.h>
#include <p_enemy.h>
#include <p_local.h>
#include <p_mobj.h>
#include <p_tick.h>
#include <r_main.h>

// The TALV line has one switch for every classic rule.
inline boolean P_ClassicRule(int) { return compatibility != 0; }

// A player's death closes the automap in demos too.
constexpr boolean P_DemoKeepsAutomap() { return false; }

// Its levels keep their seg vertices and their lines' sides as the map
// stores them: a missing first side stays -1 and gives no front sector, a
// two-sided line without a second side keeps the flag and has no back
// sector. The play rules take such a line for a wall.
constexpr boolean P_StraightensSegs()   { return false; }
constexpr boolean P_RepairsLineSides()  { return false; }

// Its doors take their lights from their lines: the saved door record has
// no light tag and is 96 bytes.
constexpr boolean P_DoorSavesLightTag() { return false; }

// References are plain pointers: a removed object keeps naming what it
// named.
constexpr boolean P_RemovalDropsReferences() { return false; }

// A map thing's option bits are used as stored; no bit means an ally.
constexpr boolean P_MasksThingOptions() { return false; }

// Every object handed to the first-step test of a projectile is tested.
constexpr boolean P_SpawnTestsOnlyMissiles() { return false; }

// A raise-and-change plat that comes down to its low end leaves the
// active plats from version 200, whatever the classic switch says.
inline boolean P_LowPlatEndsChanger() { return demo_version >= 200; }

// A generalized staircase adds its step height after the already-moving
// test from version 200.
inline boolean P_StairStepAfterBusyTest() { return demo_version >= 200; }

// A weapon being raised starts at the bottom, whatever the version.
constexpr boolean P_FreshWeaponStartsLower() { return false; }

// A special object of a sprite no pickup names is a fatal error.
constexpr boolean P_UnknownPickupIsFatal() { return true; }

// A staircase's search for the next tagged sector always resumes after
// the staircase's first sector.
constexpr boolean P_StairsResumeAfterFirst() { return true; }

// A rising floor stops at its ceiling from version 200; a crushing floor
// of the engines up to version 202 stays where it went; a lowering
// ceiling never goes below its floor.
inline boolean P_FloorStopsAtCeiling() { return demo_version >= 200; }
inline boolean P_CrushingFloorStays()  { return demo_version <= 202; }
constexpr boolean P_CeilingStopsAtFloor() { return true; }

// A point pusher from version 203 moves shootable objects only.
constexpr boolean P_PushesLivingMonsters() { return false; }

// The blockmap walk never skips past a list's -1.
constexpr boolean P_SkipKeepsToList() { return true; }

// Movement. Height and position sums and differences in the move tests
// are kept wide, so a sector taller than 32767 units still fits what it
// holds. Stuck players are not let out, monsters never climb down steep
// steps, and only players and the boss spawner's teleports on map 30
// kill what stands in their way. A slide on ice bounces only by the
// TALV line's rules and only when faster than 4 units a tic. Moving
// floors and ceilings re-fit the objects touching them from version 200.
inline int64_t P_MoveSum(int64_t v) { return v; }
constexpr boolean P_StuckPlayerMayLeave() { return false; }
constexpr boolean P_MonstersClimbSteps() { return false; }
constexpr boolean P_TelefragByMap() { return true; }
inline boolean P_SlideMayBounce(boolean fast) { return !compatibility && fast; }
inline boolean P_SectorCheckWalksBlockmap() { return demo_version < 200; }

// The horizontal move: the friction is that of where the move starts (the
// normal floor's for an object that could not move), only fast moves the
// positive way go in half steps, nothing is thrown back off a wall, the
// no-momentum cheat stops the player's object, and any body of a player
// coming to rest ends the player's run.
constexpr boolean P_FrictionFromStart() { return true; }
constexpr boolean P_HalvesNegativeMoves() { return false; }
constexpr boolean P_WallsThrowBack() { return false; }
constexpr boolean P_NoMomentumCheatStops() { return true; }
constexpr boolean P_DollRestsAlone() { return false; }

// The monster AI is the first engine's with the TALV line's door step:
// distances from the positions' 32-bit differences, steps without care
// for lifts, crushers, ice or ledges, a used line that lets the monster
// on three times in four (always by the classic rules), no new direction
// without a target, looks that take the
// remembered enemy back from version 200 with monsters_remember, and
// raised monsters that keep their memory.
inline fixed_t P_MonsterDistance(const mobj_t *from, const mobj_t *to)
{
  return P_AproxDistance(P_WrapSub(to->x, from->x), P_WrapSub(to->y, from->y));
}
constexpr boolean P_MonstersStepWithCare() { return false; }
constexpr boolean P_MonsterFriction() { return false; }
inline int P_UsedLineStep() { return compatibility ? USEDLINE_STEPS : USEDLINE_THREE_IN_FOUR; }
constexpr boolean P_ChaseNeedsTarget() { return true; }
inline boolean P_LookAtEveryPlayer() { return demo_version >= 200 && monsters_remember; }
inline boolean P_LookEndsAtLastEnemy() { return P_LookAtEveryPlayer(); }
constexpr boolean P_PlayerTargetHolds() { return false; }
constexpr boolean P_MeleeMarksFighting() { return false; }
constexpr boolean P_ChaseRethinksTarget() { return false; }
constexpr boolean P_RaiseForgets() { return false; }
constexpr boolean P_VileFireAtXX() { return false; }

// It has no sky transfers.
constexpr boolean P_HasSkyTransfers() { return false; }

// The renderer: a fake floor shows its underside to every view at or below
// it, the sky is never tinted by a forced colour map, and the indicator of
// a hall of mirrors always flashes.
constexpr boolean R_FakeFloorsFromAnySector() { return true; }
constexpr boolean R_SkyIgnoresFixedColormap() { return true; }
constexpr boolean R_HomFlashes() { return true; }
// A sector's things and the weapon in it take the sector's own level.
constexpr boolean R_SpritesTakeSectorLight() { return true; }

// The automap numbers its marks from 1.
constexpr int AM_FirstMarkNumber() { return 1; }

// The menus install no help pages: the key list keeps every row in every
// edition and the read-this pages never lead on; the quit sound is asked
// for, and waited for, without asking whether a sound device is open.
constexpr boolean M_InstallsHelpPages()    { return false; }
constexpr boolean M_QuitSoundNeedsDevice() { return false; }

// A cheat's power lasts for good whatever the rules, and the massacre
// passes over the dead.
constexpr boolean M_CheatPowerLasts()      { return true; }
constexpr boolean M_MassacreSkipsCorpses() { return true; }

// The shared engine's internal flags, named so the shared tests of them
// compile; no object ever has one.
enum {
  MIF_FALLING  = 1,
  MIF_ARMED    = 2,
  MIF_LINEDONE = 4
};

constexpr boolean P_HasIntFlag(const mobj_t *, int)   { return false; }
constexpr int     P_IntFlags(const mobj_t *)          { return 0; }
inline void       P_SetIntFlag(mobj_t *, int)         {}
inline void       P_ClearIntFlag(mobj_t *, int)       {}

constexpr int     P_Gear(const mobj_t *)              { return 0; }
inline void       P_SetGear(mobj_t *, int)            {}

// Without a drop-off height of its own, an object's lowest floor is its
// floor: no ledge test finds a drop under it.
inline fixed_t    P_DropoffZ(const mobj_t *mo)        { return mo->floorz; }
inline void       P_SetDropoffZ(mobj_t *, fixed_t)    {}

constexpr int     P_StrafeCount(const mobj_t *)       { return 0; }
inline void       P_SetStrafeCount(mobj_t *, int)     {}
constexpr int     P_PursueCount(const mobj_t *)       { return 0; }
inline void       P_SetPursueCount(mobj_t *, int)     {}

// Every living monster is on the one hostile side.
constexpr int P_SideClass(bool friendly) { return friendly ? -1 : th_enemies; }

#endif
