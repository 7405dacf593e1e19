// The one place the command line's patch, apply and build commands write their
// output file: never over one of the command's input files (also when named
// through another path or a link), through a symbolic link into the file it
// names, and all at once (WriteFileAtomic), so a failure leaves no partial file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "base/result.h"

namespace rinkedit::cli {

struct InputFile {
  std::string what;  // how a refusal names it: "the loaded ROM", "the patch"
  std::filesystem::path path;
};

// Refused with "the output file OUT is the loaded ROM IN; choose another output
// file" when `output` is one of `inputs`; otherwise writes `bytes` to it.
Status WriteOutput(const std::filesystem::path& output, std::span<const std::uint8_t> bytes,
                   const std::vector<InputFile>& inputs);

}  // namespace rinkedit::cli
