// ReTALV's quit routine: the fatal message when there is one, the end of a
// recording, the settings; no exit banner and no wait for a key (the end
// screen that follows is the wait).
#include <stdio.h>

#include <i_system.h>
#include <vornstat.h>
#include <g_game.h>
#include <m_misc.h>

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

  // a recording is ended after a fatal error too: its tics so far are kept
  I_ExitStep(EndRecording);
  I_ExitStep(M_SaveDefaults);

  // an error while writing the demo or the configuration is shown too
  if (!had_error && I_ErrorMessage()[0])
    puts(I_ErrorMessage());
}
