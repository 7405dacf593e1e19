/*
 * Turns a PatchError into its sentence by way of a table indexed by the problem's enum value. A
 * row gives the text, with placeholders, and how its expected and found values are written. A
 * compile-time check holds the table to the enum's order, which lets Describe() index it without a
 * search or a bounds test. Format() then writes the values and Describe() puts them into a copy of
 * the text.
 */
#include "patch/patch_error.h"

#include <cstddef>
#include <cstdio>
#include <iterator>
#include <utility>

namespace rinkedit {
namespace {

// How the expected and found values of a message are written.
enum class Values { kCount, kCrc32 };

struct Message {
  // Read only by the compile-time check; Describe() relies on the row's position.
  PatchProblem problem;
  Values values;
  // {expected}, {found} and {at} stand for the error's values.
  const char* text;
};

// A text may leave out a placeholder or use them in any order, but each at most once, since
// Describe() replaces only the first of a kind.
constexpr Message kMessages[] = {
    {PatchProblem::kUnknownFormat, Values::kCount,
     "not a BPS or IPS patch: it starts with neither \"BPS1\" nor \"PATCH\""},
    {PatchProblem::kPatchChecksum, Values::kCrc32,
     "the patch is damaged or incomplete: it records CRC32 {expected}, its bytes have {found}"},
    {PatchProblem::kTruncated, Values::kCount,
     "the patch is truncated: at byte {at} it needs {expected} more bytes, {found} are left"},
    {PatchProblem::kNumberTooLarge, Values::kCount,
     "the patch is damaged: the number at byte {at} is too large"},
    {PatchProblem::kWrongSourceSize, Values::kCount,
     "this patch is for a file of {expected} bytes; ROM has {found} bytes"},
    {PatchProblem::kWrongSource, Values::kCrc32,
     "this patch is for a file with CRC32 {expected}; ROM has {found}"},
    {PatchProblem::kResultTooLarge, Values::kCount,
     "the patch would make a file of {found} bytes; at most {expected} are supported"},
    {PatchProblem::kReadPastSource, Values::kCount,
     "the patch is damaged: the command at byte {at} reads up to byte {found} of the ROM, "
     "which has {expected}"},
    {PatchProblem::kWritePastResult, Values::kCount,
     "the patch is damaged: the command at byte {at} writes up to byte {found} of a result "
     "of {expected} bytes"},
    {PatchProblem::kCopyAhead, Values::kCount,
     "the patch is damaged: the command at byte {at} copies from byte {found} of the result, "
     "of which {expected} bytes are made"},
    {PatchProblem::kSourceCursor, Values::kCount,
     "the patch is damaged: the command at byte {at} copies from {found} bytes before byte "
     "{expected} of the ROM, before its start"},
    {PatchProblem::kTargetCursor, Values::kCount,
     "the patch is damaged: the command at byte {at} copies from {found} bytes before byte "
     "{expected} of the result, before its start"},
    {PatchProblem::kShortResult, Values::kCount,
     "the patch is damaged: its commands make {found} bytes of the {expected} it records"},
    {PatchProblem::kWrongResult, Values::kCrc32,
     "the patch made a file with CRC32 {found}, not the {expected} it records"},
    {PatchProblem::kTrailingBytes, Values::kCount,
     "the patch is damaged: {found} bytes follow its end at byte {at}"},
    {PatchProblem::kOriginalTooLarge, Values::kCount,
     "the original file is {found} bytes; this kind of patch takes at most {expected}"},
    {PatchProblem::kModifiedTooLarge, Values::kCount,
     "the modified file is {found} bytes; this kind of patch takes at most {expected}"},
    {PatchProblem::kModifiedShorter, Values::kCount,
     "an IPS patch cannot shorten a file: the modified file is {found} bytes, the original "
     "{expected}"},
};

// One message for every problem, in the enum's order.
constexpr bool EveryProblemInOrder() {
  // Finds swapped or skipped rows: without the kTruncated row, index 2 would hold kNumberTooLarge,
  // which is 3.
  for (std::size_t i = 0; i < std::size(kMessages); ++i) {
    if (static_cast<std::size_t>(kMessages[i].problem) != i) return false;
  }
  // Rows missing at the end escape the loop, so the count is compared too: kModifiedShorter is 17,
  // which asks for 18 rows. An enumerator added after it must take its place here.
  return std::size(kMessages) == static_cast<std::size_t>(PatchProblem::kModifiedShorter) + 1;
}
static_assert(EveryProblemInOrder());

std::string Format(std::uint64_t value, Values values) {
  if (values == Values::kCount) return std::to_string(value);
  char hex[9];
  // Upper case and padded to eight digits, so 0x1A2B gives "00001A2B". The cast loses nothing, as
  // a CRC32 fits 32 bits.
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(value));
  return hex;
}

}  // namespace

std::string Describe(const PatchError& error) {
  const Message& message = kMessages[static_cast<std::size_t>(error.problem)];
  std::string text = message.text;
  const std::pair<const char*, std::string> fields[] = {
      {"{expected}", Format(error.expected, message.values)},
      {"{found}", Format(error.found, message.values)},
      {"{at}", std::to_string(error.at)},
  };
  for (const auto& [field, value] : fields) {
    // A placeholder the text lacks is skipped. For kTruncated with expected 5, found 2 and at 100,
    // the result reads "at byte 100 it needs 5 more bytes, 2 are left".
    if (const std::size_t at = text.find(field); at != std::string::npos) {
      text.replace(at, std::string(field).size(), value);
    }
  }
  return text;
}

}  // namespace rinkedit
