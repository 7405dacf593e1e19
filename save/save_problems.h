// What a save refuses beyond the writer's own refusals (rom/writer_problems.h):
// the kinds of the CoreErrors of save/rom_save.h and save/patch_save.h, with
// their words. Both carry a reason from elsewhere as it was worded.
#pragma once

#include "base/core_error.h"

namespace rinkedit::save_problem {

// The output was refused before anything was written, or its write failed.
// text: the output layer's reason (base/output_file.h), which names the file
inline constexpr ProblemKind kOutputRefused{"{text}"};
// The patch to the built ROM could not be made. text: why
inline constexpr ProblemKind kPatchNotMade{"{text}"};

}  // namespace rinkedit::save_problem
