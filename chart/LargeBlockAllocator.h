#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <sys/mman.h>
#include <vector>

namespace Nuvari::Synth::BinaryContent
{

/// Asks for transparent huge pages over the whole 2 MB pages among the `bytes` bytes at `block`, before
/// they are first touched. A hint: without huge pages nothing changes.
inline void AdviseHugePages(void* block, size_t bytes)
{
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t HUGE_PAGE_BYTES = uintptr_t{2} << 20;
    const auto first = reinterpret_cast<uintptr_t>(block);
    const uintptr_t begin = (first + HUGE_PAGE_BYTES - 1) / HUGE_PAGE_BYTES * HUGE_PAGE_BYTES;
    const uintptr_t end = (first + bytes) / HUGE_PAGE_BYTES * HUGE_PAGE_BYTES;
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)block;
    (void)bytes;
#endif
}

/// Allocator for the reader's big arrays (events, indices). Blocks of several megabytes are aligned
/// to 2 MB and marked for transparent huge pages: a large chart fills about 100 MB of fresh memory,
/// and with 4 KB pages the page faults alone took longer than parsing.
template <typename T> class LargeBlockAllocator
{
public:
    using value_type = T;

    static constexpr size_t HUGE_PAGE = size_t{2} << 20;
    static constexpr size_t LARGE_BLOCK = size_t{4} << 20;

    LargeBlockAllocator() = default;
    template <typename U> LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

    T* allocate(size_t count)
    {
        if (count > std::numeric_limits<size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
        const size_t bytes = count * sizeof(T);
        if (bytes < LARGE_BLOCK) return static_cast<T*>(::operator new(bytes));
        const size_t rounded = (bytes + HUGE_PAGE - 1) / HUGE_PAGE * HUGE_PAGE;
        void* block = std::aligned_alloc(HUGE_PAGE, rounded);
        if (block == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
        ::madvise(block, rounded, MADV_HUGEPAGE); // a hint: without huge pages it still works
#endif
        return static_cast<T*>(block);
    }

    void deallocate(T* block, size_t count) noexcept
    {
        if (count * sizeof(T) < LARGE_BLOCK)
            ::operator delete(block);
        else
            std::free(block);
    }

    template <typename U> bool operator==(const LargeBlockAllocator<U>&) const noexcept
    {
        return true;
    }
};

/// Indices of events in a file's event store.
using EventIndices = std::vector<uint32_t, LargeBlockAllocator<uint32_t>>;

} // namespace Nuvari::Synth::BinaryContent
