// Monster AI: waking, target choice, chasing and stepping, and the helpers
// that the action routines (p_actions) share.
#ifndef P_ENEMY_H
#define P_ENEMY_H

#include <stdint.h>

#include <vorntype.h>
#include <m_fixed.h>
#include <tables.h>

struct mobj_t;
struct sector_t;

// Step directions of a monster (mobj_t.movedir); the reverse of a direction
// other than DI_NODIR is the direction XOR 4.
enum dirtype_t {
  DI_EAST,
  DI_NORTHEAST,
  DI_NORTH,
  DI_NORTHWEST,
  DI_WEST,
  DI_SOUTHWEST,
  DI_SOUTH,
  DI_SOUTHEAST,
  DI_NODIR,
  NUMDIRS
};

// One step in each direction, per unit of speed.
extern const fixed_t xspeed[8];
extern const fixed_t yspeed[8];

// Patched sizes and speeds can push sums past 32 bits; the game's numbers
// wrap, so the arithmetic is done wide and wrapped back. Inline: the
// position tests of every move use it.
inline int32_t P_Wrap(int64_t v)
{
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}
int64_t P_Abs64(int64_t v);
// The approximate distance of the movement code, without overflow.
fixed_t P_DistanceTo(const mobj_t *from, const mobj_t *to);
boolean P_BothFriends(const mobj_t *a, const mobj_t *b);
boolean P_OtherSide(const mobj_t *a, const mobj_t *b);
// True once the object has been removed (its state reached S_NULL).
boolean P_IsRemoved(const mobj_t *mo);

// Launches a lost soul from the pain elemental at an angle.
void    A_PainShootSkull(mobj_t *actor, angle_t angle);

// Sound: wakes the sectors within earshot of emitter, which hear target.
void    P_NoiseAlert(mobj_t *target, mobj_t *emitter);
// The flood fill of P_NoiseAlert: sound passes one sound-blocking line.
void    P_RecursiveSound(sector_t *sec, int soundblocks, mobj_t *soundtarget);

// Attack decisions.
boolean P_CheckMeleeRange(mobj_t *actor);
boolean P_CheckMissileRange(mobj_t *actor);
boolean P_FriendInFireLine(mobj_t *actor);

// Hazards: standing on (or in a sector moved by) a lift; the direction sum
// of the moving ceilings touched (negative if one moves down).
boolean P_ThingOnLift(const mobj_t *thing);
int     P_UnderCrusher(const mobj_t *actor);

// Stepping. dropoff: 0 normal, 1 any ledge, 2 ledges up to 128 towards
// the target.
//
// How a step that used a special line counts (a program's p_feature.h
// answers by its rules): as a step; by whether the line opened was the one
// in the way (nine times in ten) or not (one time in ten); three times in
// four.
enum {
  USEDLINE_STEPS,
  USEDLINE_BY_BLOCKER,
  USEDLINE_THREE_IN_FOUR
};
boolean P_Move(mobj_t *actor, int dropoff);
boolean P_MoveCarefully(mobj_t *actor);
boolean P_TryWalk(mobj_t *actor);
// The direction chooser, towards a point deltax, deltay away (kept wide,
// so a program whose distances do not wrap hands them on whole).
void    P_PickChaseDir(mobj_t *actor, int64_t deltax, int64_t deltay);
void    P_NewChaseDir(mobj_t *actor);
// Fills the away vector from the tall dropoffs the actor overhangs;
// true when it is not zero.
boolean P_NearDropoff(mobj_t *actor);
extern fixed_t dropoff_deltax, dropoff_deltay;

// Targets.
boolean P_CanSeeTarget(mobj_t *actor, mobj_t *thing, boolean allaround);
boolean P_SeekMonsterTarget(mobj_t *actor, boolean allaround);
boolean P_LookForPlayers(mobj_t *actor, boolean allaround);
boolean P_SeekTarget(mobj_t *actor, boolean allaround);
boolean P_AssistFriend(mobj_t *actor);

// Steps on without attacking while movecount lasts.
void    P_KeepMoving(mobj_t *actor);

// The boss brain's shared state, saved with the thinkers.
struct brain_t {
  int32_t easy;       // toggles on every spit; the easy skills fire on every second
  int32_t targeton;   // index of the next target spot
};
extern brain_t brain;

// The target spots of the brain's cubes, in thinker order: numbraintargets
// in use of numbraintargets_alloc (static zone memory, doubling when full).
extern mobj_t **braintargets;
extern int      numbraintargets;
extern int      numbraintargets_alloc;

// Collects the target spots anew and resets the brain.
void    P_SpawnBrainTargets(void);

#endif
