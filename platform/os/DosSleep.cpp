// The control program's wait.
#include "platform/os/DosSleep.h"

#include <chrono>
#include <thread>

void DosSleep(unsigned Milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(Milliseconds));
}
