// BulkBytes: the byte vector that holds a whole ROM image.
//
// Two things make a 4 MiB buffer cheap to fill from a file or to copy:
// - Growing it leaves the new bytes unset instead of zeroing them, since the
//   read or copy that follows sets every one (a vector built with a value,
//   BulkBytes(n, 0), is still zeroed).
// - A block of 2 MiB or more starts on a 2 MiB boundary, and the system is asked
//   to back it with large pages: otherwise the first touch of each 4 KiB page
//   traps into the kernel, about a thousand traps per image. A freed block is
//   reused by the next one, as ordinary allocations are.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace rinkedit {

// Asks the system to back [block, block + size) with large pages; a hint that
// may be ignored. `block` and `size` are multiples of kLargePageSize; a size of
// 0 asks nothing.
void AdviseLargePages(void* block, std::size_t size);

inline constexpr std::size_t kLargePageSize = std::size_t{2} << 20;

// Under AddressSanitizer every block is exactly as long as asked for, so that a
// read past an image's end is caught rather than landing in the spare page.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kExactBlocks = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kExactBlocks = true;
#else
inline constexpr bool kExactBlocks = false;
#endif
#else
inline constexpr bool kExactBlocks = false;
#endif

template <class T>
class BulkAllocator {
 public:
  using value_type = T;

  BulkAllocator() = default;
  template <class U>
  BulkAllocator(const BulkAllocator<U>&) {}

  T* allocate(std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (kExactBlocks || bytes < kLargePageSize) return static_cast<T*>(::operator new(bytes));
    // One large page more than asked for, from the ordinary allocator: an
    // aligned allocation of this size would be mapped afresh each time, where
    // an ordinary one is reused once freed. The block's start is kept in the
    // bytes just below the aligned address.
    auto* block = static_cast<std::byte*>(::operator new(OverAllocated(bytes)));
    const auto start = reinterpret_cast<std::uintptr_t>(block);
    const std::uintptr_t aligned =
        (start + sizeof block + kLargePageSize - 1) & ~std::uintptr_t{kLargePageSize - 1};
    std::byte* data = block + (aligned - start);
    std::memcpy(data - sizeof block, &block, sizeof block);
    AdviseLargePages(data, bytes / kLargePageSize * kLargePageSize);
    return reinterpret_cast<T*>(data);
  }

  void deallocate(T* data, std::size_t n) {
    const std::size_t bytes = n * sizeof(T);
    if (kExactBlocks || bytes < kLargePageSize) {
      ::operator delete(data);
      return;
    }
    std::byte* block = nullptr;
    std::memcpy(&block, reinterpret_cast<std::byte*>(data) - sizeof block, sizeof block);
    ::operator delete(block);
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
  static std::size_t OverAllocated(std::size_t bytes) {
    return bytes + kLargePageSize + sizeof(std::byte*);
  }
};

using BulkBytes = std::vector<std::uint8_t, BulkAllocator<std::uint8_t>>;

}  // namespace rinkedit
