#include "values/text_files.h"

#include "values/values_problems.h"

namespace rinkedit {

CoreResult<std::string_view> TextOfFile(const Result<FileContent>& content, const std::string& name,
                                        std::size_t limit, const ProblemKind& too_large) {
  // The texts are set after the kind, not designated with it: GCC 12 warns
  // falsely of an uninitialised string when they are.
  if (!content) {
    CoreError unreadable{.problem = values_problem::kValuesFileUnreadable};
    unreadable.text = content.error().message;
    return unreadable;
  }
  if (content->size > limit) {
    CoreError long_file{.problem = too_large, .expected = limit};
    long_file.where.file = name;
    return long_file;
  }
  return std::string_view(reinterpret_cast<const char*>(content->bytes.data()),
                          content->bytes.size());
}

}  // namespace rinkedit
