#include "cli/warnings.h"

#include <iostream>

namespace rinkedit::cli {

void AddStrictFlag(CLI::App& command, bool& strict) {
  command.add_flag("--strict", strict,
                   "refuse (exit status 1, nothing written) when there is any warning");
}

bool ReportWarnings(const std::vector<std::string>& warnings, bool strict) {
  for (const std::string& warning : warnings) std::cerr << "warning: " << warning << "\n";
  if (!strict || warnings.empty()) return true;
  std::cerr << "rinkedit-cli: refused under --strict: " << warnings.size()
            << (warnings.size() == 1 ? " warning" : " warnings") << "; nothing was written\n";
  return false;
}

}  // namespace rinkedit::cli
