// ReTALV's control block carries a 64-bit identification word; it must
// still be VORNCOM_ID, in all its bits.
#ifndef NET_REC_H
#define NET_REC_H

#include <stdint.h>

typedef int64_t vorncomid_t;

#endif
