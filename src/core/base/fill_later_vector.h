// A vector over a memory resource whose resize leaves new elements of trivial types
// unwritten, for arrays that are sized and then filled whole before any element is read:
// zeroing millions of elements first would cost about as much as filling them.
#pragma once

#include <memory>
#include <memory_resource>
#include <new>
#include <utility>
#include <vector>

namespace sorvane {

template <class T>
struct FillLaterAllocator : std::pmr::polymorphic_allocator<T> {
    using std::pmr::polymorphic_allocator<T>::polymorphic_allocator;

    // Default-initialized: nothing written for a trivial type.
    template <class U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        std::pmr::polymorphic_allocator<T>::construct(p, std::forward<Args>(args)...);
    }
};

template <class T>
using FillLaterVector = std::vector<T, FillLaterAllocator<T>>;

}  // namespace sorvane
