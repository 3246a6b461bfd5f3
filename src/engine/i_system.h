// System services: the tic clock, the fatal-error path and the exit handlers.
#ifndef I_SYSTEM_H
#define I_SYSTEM_H

#include <stdint.h>

#include <SDL.h>

#include <vorntype.h>
#include <d_ticcmd.h>

// Settings of the configuration file kept by this unit.
extern int realtic_clock_rate;   // game speed in percent, 10..1000
extern int wait_at_exit;         // wait for a key at exit

// Joystick and keyboard state shared with the video and input layer: the
// open joystick (when joystickpresent) and the modifier state at start-up,
// put back at exit.
extern int joystickpresent;
extern SDL_Joystick *joystick_device;
extern SDL_Keymod saved_keymod;

// The tic clock: 35 tics per second from I_Init on. Until I_Init has chosen
// a clock it points at I_GetTime_Error.
extern int (*I_GetTime)(void);
int I_GetTime_RealTime(void);
int I_GetTime_Scaled(void);
int I_GetTime_FastDemo(void);
int I_GetTime_Error(void);

// The empty tic command every built command starts from.
ticcmd_t *I_BaseTiccmd(void);

// Waits count seventieths of a second.
void I_WaitVBL(int count);

// Clock choice, joystick and sound start; registers I_Shutdown.
void I_Init(void);

// Registers an exit handler (once; a second registration is ignored).
// Handlers run in the reverse order of their registration when the program
// ends; a fatal error raised inside one ends that handler only, and the rest
// still run.
void I_AtExit(void (*handler)(void));

// Says that an exit handler (I_Quit or a program's own) prints the first
// fatal message, so I_Error leaves it to that handler.
void I_ErrorsShownAtExit(void);

// Drops the registered handlers without running them: the engine started
// anew in the same process registers its own as it starts.
void I_ForgetExitHandlers(void);

// Fatal error: keeps the first message, runs the exit handlers and ends the
// program with status -1. Never returns.
[[noreturn]] void I_Error(const char *error, ...)
#if defined(__GNUC__)
  __attribute__((format(printf, 1, 2)))
#endif
  ;

// The first fatal message, empty when there was none.
const char *I_ErrorMessage(void);

// From here on a fatal error ends the process at once (the exit has begun).
void I_MarkExited(void);
// Runs one step of the exit: a fatal error inside it ends the step, not
// the exit.
void I_ExitStep(void (*step)(void));

// The quit routine (i_quit): the fatal message or the exit banner, the end
// of a recording, the configuration, and a wait for a key when asked.
void I_Quit(void);
void I_Shutdown(void);
void I_EndVorn(void);

#endif
