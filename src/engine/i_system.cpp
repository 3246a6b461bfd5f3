// System services: the tic clock, the fatal-error path and the exit handlers.
//
// Exit handlers are kept in one list run by a single atexit routine, last
// registered first. While they run, a fatal error cannot restart the exit
// (calling exit() from inside exit() is undefined), so I_Error instead
// abandons the handler, or the step of I_Quit, that raised it; the first
// message is kept, and a failure that first appears during the exit still
// ends the process with status -1.
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <SDL.h>

#include <i_system.h>
#include <d_program.h>
#include <vornstat.h>
#include <g_game.h>
#include <i_sound.h>
#include <i_video.h>
#include <m_argv.h>
#include <m_misc.h>

int realtic_clock_rate = 100;
int wait_at_exit;

int joystickpresent;
SDL_Joystick *joystick_device;
SDL_Keymod saved_keymod = KMOD_NONE;

int (*I_GetTime)(void) = I_GetTime_Error;

static Uint64 basetime;
static int64_t I_GetTime_Scale = 1 << 24;
static int fasttic;

static ticcmd_t emptycmd;

// Long messages are cut to this size rather than overflow it.
#define ERRMSG_SIZE 2048
static char errmsg[ERRMSG_SIZE];
static int has_exited;

#define MAX_EXIT_HANDLERS 16
static void (*exit_handlers[MAX_EXIT_HANDLERS])(void);
static int num_exit_handlers;
static int handlers_installed;
static int quit_registered;
static int in_exit_handlers;

// Thrown by I_Error while the exit handlers run; caught by the dispatcher.
struct exit_step_failed_t {};

int I_GetTime_RealTime(void)
{
  // A 64-bit millisecond source: a 32-bit product of milliseconds and 35
  // would wrap after about 34 hours and send the clock backwards, and the
  // tic loop would then wait for a time that never comes.
  return (int)((SDL_GetTicks64() - basetime) * 35u / 1000u);
}

int I_GetTime_Scaled(void)
{
  return (int)(((int64_t)I_GetTime_RealTime() * I_GetTime_Scale) >> 24);
}

int I_GetTime_FastDemo(void)
{
  return fasttic++;
}

int I_GetTime_Error(void)
{
  I_Error("Error: GetTime() used before initialization");
}

ticcmd_t *I_BaseTiccmd(void)
{
  return &emptycmd;
}

void I_WaitVBL(int count)
{
  SDL_Delay(count * 500 / 35);
}

void I_Init(void)
{
  int rate = realtic_clock_rate;
  int p = M_CheckParm("-speed");
  if (p && p < myargc - 1) {
    int n = atoi(myargv[p + 1]);
    if (n >= 10 && n <= 1000)
      rate = n;
  }

  basetime = SDL_GetTicks64();
  fasttic = 0;
  if (fastdemo)
    I_GetTime = I_GetTime_FastDemo;
  else if (rate == 100)
    I_GetTime = I_GetTime_RealTime;
  else {
    I_GetTime_Scale = (int64_t)rate * 0x1000000 / 100;
    I_GetTime = I_GetTime_Scaled;
  }

  joystickpresent = joystick_num == -1 ? 0 : I_SetJoystickDevice(joystick_num);

  I_AtExit(I_Shutdown);

  if (!(nomusicparm && nosfxparm))
    I_InitSound();
}

static void RunExitHandlers(void)
{
  int had_error = errmsg[0] != 0;

  in_exit_handlers = 1;
  has_exited = 1;
  while (num_exit_handlers > 0) {
    void (*handler)(void) = exit_handlers[--num_exit_handlers];
    try {
      handler();
    } catch (const exit_step_failed_t &) {
    }
  }
  in_exit_handlers = 0;

  // A failure first raised by a handler must not end as a success.
  if (!had_error && errmsg[0]) {
    fflush(NULL);
    _exit(-1);
  }
}

void I_AtExit(void (*handler)(void))
{
  if (!handlers_installed) {
    handlers_installed = 1;
    atexit(RunExitHandlers);
  }
  for (int i = 0; i < num_exit_handlers; i++)
    if (exit_handlers[i] == handler)
      return;
  if (handler == I_Quit)
    I_ErrorsShownAtExit();
  if (num_exit_handlers == MAX_EXIT_HANDLERS)
    I_Error("I_AtExit: too many exit handlers");
  exit_handlers[num_exit_handlers++] = handler;
}

void I_ErrorsShownAtExit(void)
{
  quit_registered = 1;
}

void I_ForgetExitHandlers(void)
{
  num_exit_handlers = 0;
  quit_registered = 0;
}

void I_Error(const char *error, ...)
{
  char msg[ERRMSG_SIZE];
  va_list ap;
  va_start(ap, error);
  vsnprintf(msg, sizeof msg, error, ap);
  va_end(ap);

  if (!errmsg[0])
    snprintf(errmsg, sizeof errmsg, "%s", msg);

  // Without I_Quit (a test, or an error before start-up registered it)
  // nobody else shows the message.
  if (!quit_registered) {
    fprintf(stderr, "%s\n", msg);
    fflush(stderr);
  }

  if (in_exit_handlers)
    throw exit_step_failed_t();
  if (has_exited) {
    fflush(NULL);
    _exit(-1);
  }
  has_exited = 1;
  exit(-1);
}

const char *I_ErrorMessage(void)
{
  return errmsg;
}

void I_MarkExited(void)
{
  has_exited = 1;
}

void I_ExitStep(void (*step)(void))
{
  try {
    step();
  } catch (const exit_step_failed_t &) {
  }
}

void I_Shutdown(void)
{
  SDL_SetModState(saved_keymod);
  if (joystickpresent && joystick_device && joystick_num >= 0) {
    if (SDL_JoystickGetAttached(joystick_device))
      SDL_JoystickClose(joystick_device);
    joystick_device = nullptr;
    joystickpresent = joystick_num == -1 ? 0 : I_SetJoystickDevice(joystick_num);
  }
  SDL_Quit();
}
