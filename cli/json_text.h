// ROM texts in JSON output.
#pragma once

#include <string>

namespace rinkedit::cli {

// ROM texts are bytes: for JSON each byte becomes the code point of the same
// value (UTF-8 encoded), so a comment keeps all 30 bytes, its NUL included.
std::string BytesAsCodePoints(const std::string& bytes);

}  // namespace rinkedit::cli
