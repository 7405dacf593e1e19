// The command line's dealings with the system, one implementation per system:
// its arguments as UTF-8 text, and standard streams that take bytes as they
// are and that are never a file the program opens by chance.
#pragma once

#include <string>
#include <vector>

namespace rinkedit::cli {

// The arguments after the program's name, in order. POSIX systems hand the
// bytes over as they are; Windows gives them in UTF-16 (main's argv would be
// cut down to the ANSI code page, losing every other letter).
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// Standard output and error take the bytes the program writes as they are
// (Windows would otherwise turn every LF into CR LF).
void UseBinaryStandardStreams();

// A standard stream the program was started without (`>&-`) is given a
// stand-in that fails every use as a closed one would: otherwise the next
// file the program opens would take its number, and what is printed would
// land in that file.
void GuardClosedStandardStreams();

}  // namespace rinkedit::cli
