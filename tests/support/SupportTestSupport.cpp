// Shared pieces of the support-library tests.
#include "SupportTestSupport.h"

#include <atomic>
#include <unistd.h>

std::string UniqueAppName() {
    static std::atomic<int> counter{0};
    return "qxtest" + std::to_string(getpid()) + "n" + std::to_string(counter++);
}
