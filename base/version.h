// The version the programs show, from the rinkedit_version library (written at
// build time, see cmake/WriteVersion.cmake): the project's version, and, for a
// build from a git checkout, the commit it was built from, such as
// "0.1 (git 1025ab7c1a2b)", with "-dirty" after the commit when tracked files
// differ from it.
#pragma once

#include <string_view>

namespace rinkedit {

std::string_view VersionText();

}  // namespace rinkedit
