// The probe program's identity: a program without high resolution.
#include <d_program.h>

static const char *const probe_iwads[] = {"/vorn2.wad", nullptr};

const program_t vornprogram = {
  "Probe",             // name
  "Probe",             // window title
  "Dec 31 2026",       // build date
  "\nProbe exiting.\n", // exit line
  probe_iwads,         // IWAD names
  "probe.cfg",         // configuration file
  false,               // high resolution
};
