// The text buffer that files are read into and the edit engine exports into.
#include "platform/mle/TMleBuffer.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

// A read or an export fills the whole block at once: taking its pages in one call costs about
// half of faulting them in one at a time. A refusal leaves them to be faulted in as they are used.
void PrefaultPages(char* Data, std::size_t Size) {
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(Data);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::uintptr_t end = (start + Size) & ~(page - 1);
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}

} // namespace

TMleBuffer::TMleBuffer(TMleBuffer&& Other) noexcept
    : FData(std::exchange(Other.FData, nullptr)), FSize(std::exchange(Other.FSize, 0)),
      FCapacity(std::exchange(Other.FCapacity, 0)) {}

TMleBuffer& TMleBuffer::operator=(TMleBuffer&& Other) noexcept {
    if (this != &Other) {
        Clear();
        FData = std::exchange(Other.FData, nullptr);
        FSize = std::exchange(Other.FSize, 0);
        FCapacity = std::exchange(Other.FCapacity, 0);
    }
    return *this;
}

TMleBuffer::~TMleBuffer() {
    std::free(FData);
}

bool TMleBuffer::Allocate(std::size_t Size) {
    Clear();
    // One byte at least, so that an empty block is still a block the engine can take.
    FData = static_cast<char*>(std::malloc(Size > 0 ? Size : 1));
    if (FData == nullptr) {
        return false;
    }
    FSize = Size;
    FCapacity = Size > 0 ? Size : 1;
    PrefaultPages(FData, FCapacity);
    return true;
}

void TMleBuffer::SetSize(std::size_t Size) {
    assert(Size <= FCapacity);
    FSize = Size;
}

void TMleBuffer::Clear() {
    std::free(Release());
}

char* TMleBuffer::Release() {
    FSize = 0;
    FCapacity = 0;
    return std::exchange(FData, nullptr);
}
