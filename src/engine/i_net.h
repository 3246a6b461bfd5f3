// Network driver: fills the control block from the command line and carries
// out its send and get commands.
#ifndef I_NET_H
#define I_NET_H

// Builds vorncom (a single node unless -net names other machines).
void I_InitNetwork(void);
// Carries out vorncom->command.
void I_NetCmd(void);

#endif
