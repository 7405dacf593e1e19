// The files a subcommand names: reading them within its limits, and turning
// its arguments into outputs. Each refusal is printed on stderr (cli/report.h).
#pragma once

#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/output_file.h"
#include "base/result.h"
#include "rom/rom_loader.h"

namespace rinkedit::cli {

// "-": standard output as an output, standard input as a values file.
inline constexpr std::string_view kStandardStream = "-";

// The output an argument names: standard output for "-", else the path.
OutputName OutputOfArgument(const std::string& argument);

// A check for every file argument: an empty text names no file, a usage error.
CLI::Validator NamesAFile();
// A check that refuses "-" where a file must be named, with `why` as the reason.
CLI::Validator NamesNoStream(std::string why);
// The same for a folder to write into, where "-" (standard output elsewhere)
// would only make a folder named "-": refused too, a usage error.
CLI::Validator NamesAFolder();

// ParseRomFile(path); a refusal about the file's content is told after its
// path, one about reading it as the file layer words it (with the path).
CoreResult<LoadedRom> LoadRomOrReport(const std::string& path);

// The whole file when it holds at most `limit` bytes. A longer one is refused
// before any of it is read: "<path> is <size> bytes; <rule>", where `rule`
// says what the limit is for ("a BPS patch is made from files of at most
// 64 MiB"). Other refusals name the file and the system's reason.
Result<std::vector<std::uint8_t>> ReadInputOrReport(const std::string& path, std::uint64_t limit,
                                                    std::string_view rule);

// "64 MiB" for a whole number of MiB, else the bytes.
std::string SizeText(std::uint64_t bytes);

// Refuses when standard output is one of `inputs`: what the command prints
// would change a file it reads (`info t.rom >> t.rom`).
bool StandardOutputIsNoInputOrReport(const std::vector<InputFile>& inputs);

}  // namespace rinkedit::cli
