#include "base/bulk_bytes.h"

namespace rinkedit {

// Large pages on Windows need a privilege that ordinary users lack; the block
// stays on small pages.
void AdviseLargePages(void*, std::size_t) {}

}  // namespace rinkedit
