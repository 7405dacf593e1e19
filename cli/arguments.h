// The command line as UTF-8 text, whatever the system: POSIX systems hand the
// bytes over as they are; Windows gives them in UTF-16 (main's argv would be
// cut down to the ANSI code page, losing every other letter).
#pragma once

#include <string>
#include <vector>

namespace rinkedit::cli {

// The arguments after the program's name, in order.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard output and error take the bytes the program writes as they are
// (Windows would otherwise turn every LF into CR LF).
void UseBinaryStandardStreams();

}  // namespace rinkedit::cli
