// The quit routine: the fatal message, the end of a recording, the
// configuration, the exit banner and the wait for a key. A unit of its own
// because programs end differently.
#include <stdio.h>
#include <termios.h>
#include <unistd.h>

#include <i_system.h>
#include <d_program.h>
#include <vornstat.h>
#include <g_game.h>
#include <m_misc.h>

// Reads one key from the console; never blocks when there is no terminal.
static void WaitForKey(void)
{
  if (!isatty(STDIN_FILENO))
    return;
  struct termios old, raw;
  if (tcgetattr(STDIN_FILENO, &old) != 0)
    return;
  raw = old;
  raw.c_lflag &= ~(ICANON | ECHO);
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &raw);
  char c;
  if (read(STDIN_FILENO, &c, 1) < 0) {
    // nothing to do: the key only delays the exit
  }
  tcsetattr(STDIN_FILENO, TCSANOW, &old);
}

static void EndRecording(void)
{
  if (demorecording)
    G_CheckDemoStatus();
}

void I_Quit(void)
{
  I_MarkExited();
  int had_error = I_ErrorMessage()[0] != 0;

  if (had_error)
    puts(I_ErrorMessage());
  else
    I_EndVorn();

  I_ExitStep(EndRecording);
  I_ExitStep(M_SaveDefaults);

  // an error while writing the demo or the configuration is shown too
  if (!had_error && I_ErrorMessage()[0])
    puts(I_ErrorMessage());

  if (I_ErrorMessage()[0] || wait_at_exit) {
    puts("Press any key to continue");
    WaitForKey();
  }
}

void I_EndVorn(void)
{
  puts(vornprogram.exit_line);
}
