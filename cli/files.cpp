/*
 * Checks file arguments while CLI11 parses them, then reads what they name for the subcommands. A
 * validator answers with an empty string to accept and with the reason to refuse. The loaders
 * print a refusal themselves and also return the error, so a caller that printed it would say it
 * twice.
 */
#include "cli/files.h"

#include "base/file_io.h"
#include "cli/report.h"
#include "rom/loader_problems.h"

namespace rinkedit::cli {

OutputName OutputOfArgument(const std::string& argument) {
  if (argument == kStandardStream) return OutputName::StandardOutput();
  return OutputName(PathFromUtf8(argument));
}

CLI::Validator NamesAFile() {
  return CLI::Validator(
      [](const std::string& text) {
        return text.empty() ? std::string("an empty name names no file") : std::string();
      },
      "", "FILE");
}

// The validator outlives this call, so its lambda owns `why` instead of referring to it.
CLI::Validator NamesNoStream(std::string why) {
  return CLI::Validator(
      [why = std::move(why)](const std::string& text) {
        return text == kStandardStream ? why : std::string();
      },
      "", "FILE");
}

CLI::Validator NamesAFolder() {
  return CLI::Validator(
      [](const std::string& text) {
        if (text.empty()) return std::string("an empty name names no folder");
        if (text == kStandardStream) {
          return std::string(
              "'-' is standard output, which holds no folder; write ./- for a folder named -");
        }
        return std::string();
      },
      "", "DIR");
}

CoreResult<LoadedRom> LoadRomOrReport(const std::string& path) {
  CoreResult<LoadedRom> loaded = ParseRomFile(PathFromUtf8(path));
  if (!loaded) {
    // The file layer's reason names the file already; the content's never does.
    const bool named = loaded.error().problem == rom_problem::kRomUnreadable;
    Refuse((named ? "" : path + ": ") + Describe(loaded.error()));
  }
  return loaded;
}

std::string SizeText(std::uint64_t bytes) {
  constexpr std::uint64_t kMiB = std::uint64_t{1} << 20;
  // 1048576 bytes give "1 MiB" and 1572864 give "1572864 bytes"; 0 divides evenly too and gives "0
  // MiB".
  if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

Result<std::vector<std::uint8_t>> ReadInputOrReport(const std::string& path, std::uint64_t limit,
                                                    std::string_view rule) {
  Result<FileContent> content = ReadFileUpTo(PathFromUtf8(path), static_cast<std::size_t>(limit));
  if (!content) {
    Refuse(content.error().message);
    return content.error();
  }
  // Success from ReadFileUpTo does not settle the limit, so the size it reports is compared here;
  // a file of exactly `limit` bytes passes.
  if (content->size > limit) {
    const Error error{path + " is " + std::to_string(content->size) + " bytes; " +
                      std::string(rule)};
    Refuse(error.message);
    return error;
  }
  // The bytes are a member of a local, which a plain return would copy; the move hands over the
  // buffer.
  return std::move(content->bytes);
}

bool StandardOutputIsNoInputOrReport(const std::vector<InputFile>& inputs) {
  const Status checked = CheckStandardOutputIsNoInput(inputs);
  if (!checked) Refuse(checked.error().message);
  return checked.ok();
}

}  // namespace rinkedit::cli
