#include "rules/rules_file.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "base/file_io.h"
#include "rules/rules_problems.h"

namespace rinkedit {
namespace {

constexpr int kLargestNumber = 100'000;
// How much of a value found in the file a message shows.
constexpr std::size_t kShownLength = 40;

using Json = nlohmann::json;

constexpr std::string_view kKeyList =
    "unique_player_names, min_players, max_players, max_rating and max_team_skill_total";

// `text` cut to `length` bytes, never inside a UTF-8 character, "..." marking the cut.
std::string Cut(std::string_view text, std::size_t length = kShownLength) {
  if (text.size() <= length) return std::string(text);
  std::size_t keep = length;
  while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
  return std::string(text.substr(0, keep)) + "...";
}

std::string QuotedValue(std::string_view text) {
  std::string quoted(1, '"');  // appended, not "\"" + ...: GCC 12 warns of that falsely
  quoted += Cut(text);
  quoted += '"';
  return quoted;
}

// Whether a JSON number, as written, is a whole number: 20, 20.0, 2e1, 200e-1;
// not 20.5 or 1e-400. Decided on the text, as a double would call
// 20.000000000000001 whole.
bool IsWholeNumberText(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const std::size_t exponent_at = text.find_first_of("eE");
  const std::string_view mantissa = text.substr(0, exponent_at);
  long long exponent = 0;
  if (exponent_at != std::string_view::npos) {
    std::string_view digits = text.substr(exponent_at + 1);
    const bool negative = !digits.empty() && digits.front() == '-';
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+'))
      digits.remove_prefix(1);
    for (const char c : digits) {
      exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000);  // past any digit
    }
    if (negative) exponent = -exponent;
  }
  const std::size_t point = mantissa.find('.');
  std::string_view whole = mantissa.substr(0, point);
  std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : mantissa.substr(point + 1);
  while (!fraction.empty() && fraction.back() == '0') fraction.remove_suffix(1);
  // Zero is whole however it is written (0.0e-5).
  if (whole.find_first_not_of('0') == std::string_view::npos && fraction.empty()) return true;
  // A positive exponent moves that many digits of the fraction before the point.
  if (exponent >= 0) return static_cast<long long>(fraction.size()) <= exponent;
  // A negative one moves digits of the whole part behind it: those must be zeros.
  long long zeros = 0;
  while (!whole.empty() && whole.back() == '0') {
    whole.remove_suffix(1);
    ++zeros;
  }
  return fraction.empty() && zeros >= -exponent;
}

// Line and column (in characters, from 1) of the byte at `offset`.
Where PlaceOf(std::string_view text, std::size_t offset) {
  offset = std::min(offset, text.size());
  Where where{.line = 1, .column = 1};
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++where.line;
      where.column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
      ++where.column;
    }
  }
  return where;
}

// The parser's own reason without its prefix ("[json.exception.parse_error.101]
// parse error at line 1, column 3: "), cut when it quotes a long token.
std::string ParserReason(const std::string& what) {
  std::string_view reason = what;
  if (const std::size_t bracket = reason.find("] "); bracket != std::string_view::npos) {
    reason.remove_prefix(bracket + 2);
  }
  if (reason.starts_with("parse error")) {
    if (const std::size_t colon = reason.find(": "); colon != std::string_view::npos) {
      reason.remove_prefix(colon + 2);
    }
  }
  return Cut(reason, 160);
}

// Events that a syntax check needs nothing of.
class NoEvents : public nlohmann::json_sax<Json> {
 public:
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
};

// The first syntax error of the text, with its place: a file that is no JSON
// is said to be that before anything it holds is looked at.
class SyntaxCheck : public NoEvents {
 public:
  explicit SyntaxCheck(std::string_view text) : text_(text) {}

  std::optional<CoreError> Check() {
    Json::sax_parse(text_.begin(), text_.end(), this, nlohmann::detail::input_format_t::json, true);
    return std::move(refusal_);
  }

  bool null() override { return Scalar(); }
  bool boolean(bool) override { return Scalar(); }
  bool number_integer(number_integer_t) override { return Scalar(); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(); }
  bool number_float(number_float_t, const string_t&) override { return Scalar(); }
  bool string(string_t&) override { return Scalar(); }
  bool start_object(std::size_t) override { return Open(); }
  bool start_array(std::size_t) override { return Open(); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string&,
                   const nlohmann::detail::exception& error) override {
    // The position counts the bytes read, the one the parser stopped at
    // included: that byte is the place shown (one past the end at the end).
    const Where where = PlaceOf(text_, position > 0 ? position - 1 : 0);
    if (done_) {
      refusal_ = CoreError{.problem = rules_problem::kTextAfterValue, .where = where};
    } else {
      refusal_ = CoreError{
          .problem = rules_problem::kNotJson, .where = where, .text = ParserReason(error.what())};
    }
    return false;
  }

 private:
  bool Scalar() {
    done_ = depth_ == 0;
    return true;
  }
  bool Open() {
    ++depth_;
    return true;
  }
  bool Close() {
    done_ = --depth_ == 0;
    return true;
  }

  std::string_view text_;
  int depth_ = 0;
  bool done_ = false;  // the top-level value has ended
  std::optional<CoreError> refusal_;
};

// Reads the limits of syntactically sound JSON, one event at a time, and
// stops at the first value it refuses: the top level must be one object whose
// values are all true, false or numbers, so nothing is ever nested.
class RulesReader : public NoEvents {
 public:
  explicit RulesReader(std::string_view text) : text_(text) {}

  CoreResult<LeagueLimits> Read() {
    Json::sax_parse(text_.begin(), text_.end(), this, nlohmann::detail::input_format_t::json, true);
    if (refusal_) return std::move(*refusal_);
    return limits_;
  }

  bool null() override { return Value("null"); }
  bool boolean(bool value) override {
    if (InObject() && key_ == "unique_player_names") {
      limits_.unique_player_names = value;
      return true;
    }
    return Value(value ? "true" : "false");
  }
  bool number_integer(number_integer_t value) override {
    return Number(value < 0 ? -1 : static_cast<long long>(value), std::to_string(value));
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Number(value > kLargestNumber ? kLargestNumber + 1 : static_cast<long long>(value),
                  std::to_string(value));
  }
  bool number_float(number_float_t value, const string_t& written) override {
    if (!IsWholeNumberText(written)) return Value(Cut(written));
    const long long whole = value < 0                ? -1
                            : value > kLargestNumber ? kLargestNumber + 1
                                                     : static_cast<long long>(value);
    return Number(whole, written);
  }
  bool string(string_t& value) override {
    return Value(InObject() ? QuotedValue(value) : "a string, " + QuotedValue(value));
  }
  bool start_object(std::size_t) override {
    if (depth_ == 0) {
      ++depth_;
      return true;
    }
    return Value("an object");
  }
  bool key(string_t& key) override {
    if (!seen_.insert(key).second) {
      return Refuse(CoreError{.problem = rules_problem::kRepeatedKey, .text = key});
    }
    if (key != "unique_player_names" && LimitOf(key) == nullptr) {
      return Refuse(CoreError{.problem = rules_problem::kUnknownKey,
                              .text = key,
                              .expected_text = std::string(kKeyList)});
    }
    key_ = key;
    return true;
  }
  bool start_array(std::size_t) override { return Value("an array"); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;  // SyntaxCheck has said why
  }

 private:
  bool InObject() const { return depth_ == 1; }

  std::optional<int>* LimitOf(const std::string& key) {
    return key == "min_players"            ? &limits_.min_players
           : key == "max_players"          ? &limits_.max_players
           : key == "max_rating"           ? &limits_.max_rating
           : key == "max_team_skill_total" ? &limits_.max_team_skill_total
                                           : nullptr;
  }

  bool Refuse(CoreError error) {
    refusal_ = std::move(error);
    return false;
  }

  // A value of the wrong type for the key (or at the top level), shown as `found`.
  bool Value(std::string found) {
    if (!InObject()) {
      return Refuse(CoreError{.problem = rules_problem::kNotAnObject, .text = std::move(found)});
    }
    const bool flag = key_ == "unique_player_names";
    return Refuse(CoreError{
        .problem = flag ? rules_problem::kNotTrueOrFalse : rules_problem::kNotAWholeNumber,
        .text = std::move(found),
        .expected_text = key_});
  }

  // A whole number for the key, clamped to -1 below and kLargestNumber + 1
  // above the range, with the number as written.
  bool Number(long long value, const std::string& written) {
    std::optional<int>* limit = InObject() ? LimitOf(key_) : nullptr;
    if (limit == nullptr) return Value(Cut(written));
    if (value < 0 || value > kLargestNumber) {
      return Refuse(CoreError{
          .problem = value < 0 ? rules_problem::kNumberOutOfRange : rules_problem::kNumberTooLarge,
          .expected = kLargestNumber,
          .text = Cut(written),
          .expected_text = key_});
    }
    *limit = static_cast<int>(value);
    return true;
  }

  std::string_view text_;
  LeagueLimits limits_;
  int depth_ = 0;
  std::string key_;
  std::set<std::string> seen_;
  std::optional<CoreError> refusal_;
};

Result<LeagueLimits> ParseContent(const Result<FileContent>& content, const std::string& shown) {
  if (!content) return content.error();
  if (content->size > kMaxRulesFileSize) {
    return ToError(CoreError{.problem = rules_problem::kRulesFileTooLarge,
                             .where = {.file = shown},
                             .expected = kMaxRulesFileSize});
  }
  const std::string_view text(reinterpret_cast<const char*>(content->bytes.data()),
                              content->bytes.size());
  CoreResult<LeagueLimits> read = ParseRulesText(text);
  if (!read) return Error{shown + ": " + Describe(read.error())};
  return *read;
}

}  // namespace

CoreResult<LeagueLimits> ParseRulesText(std::string_view text) {
  if (std::optional<CoreError> syntax = SyntaxCheck(text).Check()) return std::move(*syntax);
  return RulesReader(text).Read();
}

Result<LeagueLimits> ReadRulesFile(const std::filesystem::path& path) {
  return ParseContent(ReadFileUpTo(path, kMaxRulesFileSize), PathToUtf8(path));
}

Result<LeagueLimits> ReadRulesStandardInput() {
  return ParseContent(ReadStandardInput(kMaxRulesFileSize), "standard input");
}

}  // namespace rinkedit
