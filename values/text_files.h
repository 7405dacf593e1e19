// The text files values/ imports (the values file, the players spreadsheet):
// read whole up to a limit, and refused in the import's words.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/core_error.h"
#include "base/file_io.h"
#include "base/result.h"

namespace rinkedit {

// The text of `content`, or its refusal: kValuesFileUnreadable when the file
// layer could not read it (its reason names the file), `too_large` when it holds
// more than `limit` bytes (where.file: `name`, expected: the limit). The text
// points into `content`.
CoreResult<std::string_view> TextOfFile(const Result<FileContent>& content, const std::string& name,
                                        std::size_t limit, const ProblemKind& too_large);

}  // namespace rinkedit
