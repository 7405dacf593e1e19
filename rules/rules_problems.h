// What a rules file (rules/rules_file.h) refuses: the kinds of its CoreErrors,
// with their words. Values found in the file are shown as {quoted text} or
// {text} after ShownValue: cut when long, so that a 60 KB string does not
// become a 60 KB message.
#pragma once

#include "base/core_error.h"

namespace rinkedit::rules_problem {

// where.line, where.column (characters from 1); text: the parser's reason
inline constexpr ProblemKind kNotJson{"{line}column {column}: the rules file is not JSON: {text}"};
// where.line, where.column: what follows the value
inline constexpr ProblemKind kTextAfterValue{
    "{line}column {column}: the rules file goes on after its JSON value; it holds one object "
    "and nothing after it"};
// text: what the file holds instead ("an array", "5")
inline constexpr ProblemKind kNotAnObject{"the rules must be a JSON object, not {text}"};
// text: the key; expected_text: the keys there are
inline constexpr ProblemKind kUnknownKey{"unknown key {quoted text}; the keys are {expected text}"};
// text: the key
inline constexpr ProblemKind kRepeatedKey{
    "the key {quoted text} is given twice; a rules file names each key once"};
// expected_text: the key; text: the value found
inline constexpr ProblemKind kNotTrueOrFalse{
    "\"{expected text}\" must be true or false, not {text}"};
// expected_text: the key; text: the value found
inline constexpr ProblemKind kNotAWholeNumber{
    "\"{expected text}\" must be a whole number, not {text}"};
// expected_text: the key; text: the number as written; expected: the largest
inline constexpr ProblemKind kNumberOutOfRange{
    "\"{expected text}\" must be 0 to {expected}, not {text}"};
// expected_text: the key; text: the number as written; expected: the largest
inline constexpr ProblemKind kNumberTooLarge{
    "\"{expected text}\" must be 0 to {expected}, and {text} is too large"};
// where.file; expected: the limit
inline constexpr ProblemKind kRulesFileTooLarge{
    "{file} holds more than {expected} bytes (64 KiB), the most a rules file may hold; a real one "
    "is a few lines"};

}  // namespace rinkedit::rules_problem
