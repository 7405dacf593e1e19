// Maps the quantiser byte at +96 of a BPEG header to a quality percent.
#pragma once

#include <cstdint>
#include <optional>

namespace rinkedit {

// 11 quantisers have a quality (1 -> 100 %, 30 -> 85 %, 99 -> 50 %, ...);
// every other byte value has none, and a ROM carrying one is refused.
std::optional<int> QualityOfQuantiser(std::uint8_t quantiser);

}  // namespace rinkedit
