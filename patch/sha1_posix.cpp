// SHA-1 from Nettle, where Debian ships it.
#include <nettle/sha1.h>

#include "patch/checksums.h"

namespace rinkedit {

Sha1Digest Sha1(std::span<const std::uint8_t> bytes) {
  sha1_ctx context;
  sha1_init(&context);
  sha1_update(&context, bytes.size(), bytes.data());
  Sha1Digest digest;
  sha1_digest(&context, digest.size(), digest.data());
  return digest;
}

}  // namespace rinkedit
