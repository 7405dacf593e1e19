// SHA-1 from the system's own cryptography (CNG) on Windows, which every
// Windows has; Nettle is not built for it.
#include <windows.h>
// bcrypt.h needs windows.h first.
#include <bcrypt.h>

#include <algorithm>
#include <cstddef>

#include "patch/checksums.h"

namespace rinkedit {

Sha1Digest Sha1(std::span<const std::uint8_t> bytes) {
  Sha1Digest digest{};
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  if (!BCRYPT_SUCCESS(
          ::BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA1_ALGORITHM, nullptr, 0))) {
    return digest;
  }
  BCRYPT_HASH_HANDLE hash = nullptr;
  if (BCRYPT_SUCCESS(::BCryptCreateHash(algorithm, &hash, nullptr, 0, nullptr, 0, 0))) {
    // BCryptHashData takes at most 4 GiB a call.
    for (std::size_t at = 0; at < bytes.size();) {
      const ULONG chunk = static_cast<ULONG>(std::min<std::size_t>(bytes.size() - at, 1u << 30));
      ::BCryptHashData(hash, const_cast<PUCHAR>(bytes.data() + at), chunk, 0);
      at += chunk;
    }
    ::BCryptFinishHash(hash, digest.data(), static_cast<ULONG>(digest.size()), 0);
    ::BCryptDestroyHash(hash);
  }
  ::BCryptCloseAlgorithmProvider(algorithm, 0);
  return digest;
}

}  // namespace rinkedit
