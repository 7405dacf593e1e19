/*
 * Pins how Describe turns a CoreError into a sentence: a ProblemKind holds the words, and its
 * placeholders are filled from the error's fields or by functions a layer supplies. Malformed
 * words are tested at compile time with static_assert, the finished sentences and the identity of
 * kinds at run time.
 */
#include "base/core_error.h"

#include <gtest/gtest.h>

#include <string>

namespace rinkedit {
namespace {

using problem_kind_detail::AreWellFormed;

// A layer's own placeholder, as rom/ and values/ word theirs.
std::string Shade(const CoreError& error) {
  // Kit 0 is home and any other number away, so an error that sets no kit reads as home.
  return error.where.kit == 0 ? "home" : "away";
}
constexpr ProblemPart kTestParts[] = {{"shade", Shade}};

// A range with equal ends is singular: first 4 and last 4 give "player 4", 4 and 6 give "players 4
// to 6".
constexpr ProblemKind kRange{"{team label}: {players} and {named players} are left out"};
// {line} brings its own colon and space, and vanishes when no line is set. {over:bytes} is found
// minus expected: 12 found against 1 expected gives "11 bytes", and 11 against 10 gives "1 byte".
constexpr ProblemKind kSizes{"{line}{file} is {found:bytes}, {over:bytes} over {expected:bytes}"};
constexpr ProblemKind kLayerWords{"the {shade} kit of {team} at {found:hex}: {quoted text}.",
                                  kTestParts};
// Deliberately the same words and parts as kLayerWords, for the identity test below.
constexpr ProblemKind kSameWords{"the {shade} kit of {team} at {found:hex}: {quoted text}.",
                                 kTestParts};

// Words that would give a broken sentence do not compile: ProblemKind's
// constructor asks the same of every kind.
static_assert(!AreWellFormed("{team}: {field} at {at}", kTestParts));  // {field} is rom's
// {shade} is known only where the layer's parts are passed along; with none, the same words are
// refused.
static_assert(AreWellFormed("the {shade} kit", kTestParts));
static_assert(!AreWellFormed("the {shade} kit", {}));
static_assert(!AreWellFormed("two\nlines", {}));
static_assert(!AreWellFormed("a {team brace", {}));
static_assert(!AreWellFormed("a team} brace", {}));
// Doubling a brace does not escape it.
static_assert(!AreWellFormed("{{team}}", {}));
constexpr ProblemPart kShadowing[] = {{"team", Shade}};
static_assert(!AreWellFormed("{shade}", kShadowing));

// The last two cases show {quoted text}: a tab is written as \x09, and 41 letters are cut to 40
// with "..." inside the quotes.
TEST(CoreError, DescribeFillsCommonAndLayerPlaceholders) {
  const struct {
    CoreError error;
    std::string text;
  } cases[] = {
      {{.problem = kRange,
        .where = {.team = 4, .team_name = "DUNMARROW"},
        .first = 4,
        .last = 4,
        .left_out = {{6, "C. DAHL"}}},
       "team 4 (DUNMARROW): player 4 and player 6 C. DAHL are left out"},
      {{.problem = kRange,
        .where = {.team = 4, .team_name = "X"},
        .first = 4,
        .last = 6,
        .left_out = {{4, "A"}, {5, "B"}, {6, "C"}}},
       "team 4 (X): players 4 to 6 and players 4 A, 5 B and 6 C are left out"},
      // A saved team name is blank-filled to 12 characters; no message shows the blanks.
      {{.problem = kRange,
        .where = {.team = 5, .team_name = "ELKSTONE    "},
        .first = 1,
        .last = 1,
        .left_out = {{2, "A. BERG "}}},
       "team 5 (ELKSTONE): player 1 and player 2 A. BERG are left out"},
      {{.problem = kSizes, .where = {.file = "p.bpg", .line = 3}, .expected = 10, .found = 11},
       "line 3: p.bpg is 11 bytes, 1 byte over 10 bytes"},
      {{.problem = kSizes, .where = {.file = "p.bpg"}, .expected = 1, .found = 12},
       "p.bpg is 12 bytes, 11 bytes over 1 byte"},
      {{.problem = kLayerWords, .where = {.team = 2, .kit = 1}, .found = 0x80A2F4, .text = "a\tb"},
       "the away kit of team 2 at 0x80A2F4: \"a\\x09b\"."},
      {{.problem = kLayerWords,
        .where = {.team = 2},
        .found = 0x800000,
        .text = std::string(41, 'n')},
       "the home kit of team 2 at 0x800000: \"" + std::string(40, 'n') + "...\"."},
  };
  for (const auto& c : cases) EXPECT_EQ(Describe(c.error), c.text);
}

// Two kinds are two problems, even in the same words.
TEST(CoreError, KindsAreToldApartByIdentity) {
  const CoreError error{.problem = kLayerWords};
  EXPECT_EQ(error.problem, kLayerWords);
  EXPECT_NE(error.problem, kSameWords);
  EXPECT_EQ(Describe(error), Describe(CoreError{.problem = kSameWords}));
}

}  // namespace
}  // namespace rinkedit
