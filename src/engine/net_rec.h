// The width of the network control block's identification word. A program
// may hold it wider in a net_rec.h of its own; the block never leaves the
// machine, and the packets on the wire are the same.
#ifndef NET_REC_H
#define NET_REC_H

#include <stdint.h>

typedef int32_t vorncomid_t;

#endif
