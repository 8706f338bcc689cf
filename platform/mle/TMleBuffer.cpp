// The text buffer that files are read into and the edit engine exports into.
#include "platform/mle/TMleBuffer.h"

#include <cassert>
#include <cstdlib>
#include <utility>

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
