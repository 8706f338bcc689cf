// The control program's wait: the calling thread stops for a number of milliseconds.
#pragma once

// Returns after Milliseconds have passed; nothing else runs on this thread meanwhile.
void DosSleep(unsigned Milliseconds);
