// A text buffer: a heap block of bytes with the length in use, as a file is read into it or
// the edit engine exports into it.
#pragma once

#include <cstddef>
#include <string_view>

// Not cleared when allocated, since a read or an export fills it at once. An empty edit engine
// can take the block as its own storage (TMleEngine::TakeImportBuffer), so that a file's bytes
// are held once while they are imported.
class TMleBuffer {
public:
    TMleBuffer() = default;
    TMleBuffer(TMleBuffer&& Other) noexcept;
    TMleBuffer& operator=(TMleBuffer&& Other) noexcept;
    TMleBuffer(const TMleBuffer&) = delete;
    TMleBuffer& operator=(const TMleBuffer&) = delete;
    ~TMleBuffer();

    // A new block of Size bytes in use; false, and empty, when there is not enough memory.
    bool Allocate(std::size_t Size);
    // Fewer bytes in use (those actually read or exported); the block keeps its capacity.
    void SetSize(std::size_t Size);
    void Clear();
    // Gives up the block, which the caller frees with std::free.
    char* Release();

    char* Data() { return FData; }
    const char* Data() const { return FData; }
    std::size_t Size() const { return FSize; }
    std::size_t Capacity() const { return FCapacity; }
    std::string_view View() const { return {FData, FSize}; }

private:
    char* FData = nullptr;
    std::size_t FSize = 0;
    std::size_t FCapacity = 0;
};
