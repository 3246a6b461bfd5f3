// Video and input platform layer.
#ifndef I_VIDEO_H
#define I_VIDEO_H

// Disk-activity hooks around file reads and writes.
void I_BeginRead(void);
void I_EndRead(void);

#endif
