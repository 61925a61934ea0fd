#pragma once

#include <cstddef>
#include <new>

#include <sys/mman.h>

/// For a few very large arrays. Pages cost nothing until they are written, and go back to the
/// system when the array is freed, whereas the heap would keep them for later.
template <typename T>
struct PageAllocator {
    using value_type = T;

    PageAllocator() = default;
    template <typename Other>
    PageAllocator(const PageAllocator<Other>& /*other*/)
    {
    }

    T* allocate(std::size_t count)
    {
        void* pages = mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE,
                           MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED)
            throw std::bad_alloc();
        return static_cast<T*>(pages);
    }

    void deallocate(T* pages, std::size_t count) { munmap(pages, count * sizeof(T)); }

    bool operator==(const PageAllocator&) const = default;
};
