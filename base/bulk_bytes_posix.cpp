#include <sys/mman.h>

#include "base/bulk_bytes.h"

namespace rinkedit {

void AdviseLargePages(void* block, std::size_t size) {
#ifdef MADV_HUGEPAGE
  // Refused where transparent large pages are off: the block then stays on
  // small pages, which is only slower.
  ::madvise(block, size, MADV_HUGEPAGE);
#else
  (void)block;
  (void)size;
#endif
}

}  // namespace rinkedit
