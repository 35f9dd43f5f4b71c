#pragma once
// An allocator for large tables of plain records whose value-initialised
// state is all-zero bytes (the slot records: tens of kilobytes per entity).
//
// Storage comes from calloc, which hands out large blocks as fresh zero pages
// without writing them, and a value-initialised element is left as that
// storage already is; so growing a table by thousands of rows does not touch
// memory no one has used yet. To keep that true of spare capacity, an element
// is zeroed again when it is destroyed (a shrink, clear or erase).

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace hm {

template <class T>
struct ZeroAlloc {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "only plain records whose zero bytes are their value-initialised state");
  using value_type = T;

  ZeroAlloc() noexcept = default;
  template <class U>
  ZeroAlloc(const ZeroAlloc<U>&) noexcept {}

  T* allocate(std::size_t n) {
    void* p = std::calloc(n, sizeof(T));
    if (!p) throw std::bad_alloc();
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t) noexcept { std::free(p); }

  // Value-initialisation: the storage is zero already.
  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  template <class U>
  void destroy(U* p) noexcept {
    std::memset(static_cast<void*>(p), 0, sizeof(U));
  }

  friend bool operator==(const ZeroAlloc&, const ZeroAlloc&) noexcept { return true; }
};

}  // namespace hm
