// BulkBytes: the byte vector that holds a whole ROM image.
//
// Two things make a 4 MiB buffer cheap to fill from a file or to copy:
// - Growing it leaves the new bytes unset instead of zeroing them, since the
//   read or copy that follows sets every one (a vector built with a value,
//   BulkBytes(n, 0), is still zeroed).
// - A block of 2 MiB or more starts on a 2 MiB boundary, and the system is asked
//   to back it with large pages: otherwise the first touch of each 4 KiB page
//   traps into the kernel, about a thousand traps per image.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <vector>

namespace rinkedit {

// Asks the system to back [block, block + size) with large pages; a hint that
// may be ignored. `block` and `size` are multiples of kLargePageSize.
void AdviseLargePages(void* block, std::size_t size);

inline constexpr std::size_t kLargePageSize = std::size_t{2} << 20;

template <class T>
class BulkAllocator {
 public:
  using value_type = T;

  BulkAllocator() = default;
  template <class U>
  BulkAllocator(const BulkAllocator<U>&) {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kLargePageSize) return static_cast<T*>(::operator new(bytes));
    const std::size_t rounded = RoundedUp(bytes);
    void* block = ::operator new (rounded, std::align_val_t{kLargePageSize});
    AdviseLargePages(block, rounded);
    return static_cast<T*>(block);
  }

  void deallocate(T* block, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kLargePageSize) {
      ::operator delete(block, bytes);
    } else {
      ::operator delete (block, RoundedUp(bytes), std::align_val_t{kLargePageSize});
    }
  }

  // Default-initialised: no zeroing for a plain resize.
  template <class U>
  void construct(U* place) {
    ::new (static_cast<void*>(place)) U;
  }
  template <class U, class... Args>
  void construct(U* place, Args&&... args) {
    ::new (static_cast<void*>(place)) U(static_cast<Args&&>(args)...);
  }

  friend bool operator==(const BulkAllocator&, const BulkAllocator&) { return true; }

 private:
  static std::size_t RoundedUp(std::size_t bytes) {
    return (bytes + kLargePageSize - 1) / kLargePageSize * kLargePageSize;
  }
};

using BulkBytes = std::vector<std::uint8_t, BulkAllocator<std::uint8_t>>;

}  // namespace rinkedit
