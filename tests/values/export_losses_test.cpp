// ExportLosses names what an export followed by an import would not bring back.
#include "values/export_losses.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/values/values_fixture.h"
#include "values/values_reader.h"
#include "values/values_writer.h"

namespace rinkedit {
namespace {

using ::testing::HasSubstr;
using testing_values::FixtureModel;

// True when the model comes back from its own values file exactly.
bool RoundTrips(const EditorModel& model) {
  // Accepts every picture path it is asked about: an empty optional means no error, so this check
  // cannot make the import fail.
  const auto accept_all = [](int, const EditorModel&, const std::filesystem::path&) {
    return std::optional<CoreError>();
  };
  // Imported onto a fresh fixture and not onto `model`, so a value the file failed to carry shows
  // up as a difference. A refused import counts as no round trip.
  const ImportResult back = ImportValues(ExportValues(model), FixtureModel(), {}, accept_all);
  return back && back.value().model == model;
}

// An edit made to a fresh fixture and the messages it must bring. With `losses` empty the round
// trip has to be exact.
struct LossCase {
  const char* name;
  void (*edit)(EditorModel& model);
  std::vector<std::string> losses;  // a piece of each message, in order
};

// The fixture's teams 2 and 6 have 3 and 2 players, team 1 all 32.
const LossCase kCases[] = {
    {"nothing", [](EditorModel&) {}, {}},
    {"comma in a team name",
     [](EditorModel& m) { m.team(2).name = "A,B"; },
     {"the name of team 2 \"A,B\" holds a comma, which ends a value in the values file: on "
      "import every later name would move one team on, and the last would be skipped with a "
      "warning"}},
    {"comma in a franchise name",
     [](EditorModel& m) { m.team(5).franchise = "Port, North"; },
     {"the franchise name of team 5 (TEAM5) \"Port, North\" holds a comma"}},
    {"comma in a player name",
     [](EditorModel& m) { m.team(2).player(3).name = "SMITH, J"; },
     {"the name of player 3 of team 2 (TEAM2) \"SMITH, J\" holds a comma, which ends a value in "
      "the values file: on import its rest would be read as the next player's first stat"}},
    {"comma in a picture path",
     [](EditorModel& m) { m.slot_file(7) = "/pics/a,b.bpeg"; },
     {"the picture path of slot 7 \"/pics/a,b.bpeg\" holds a comma"}},
    {"line break in a name",
     [](EditorModel& m) { m.team(9).name = "TWO\rLINES"; },
     {"the name of team 9 holds a line break, which the values file writes as a blank"}},
    {"players after an unnamed one",
     [](EditorModel& m) {
       // Team 1 is cut at player 30; 31 has no name either, so only 32 is named as lost. Team 2 is
       // cut at player 1 and loses 2 and 3. In the case after this one, clearing team 2's last
       // player ends the list just behind the names that remain, so nothing is lost.
       m.team(1).player(30).name.clear();
       m.team(1).player(31).name.clear();
       m.team(2).player(1).name.clear();
       m.team(6).player(1).name.clear();
     },
     {"team 1 (TEAM1): player 30 has no name, so the values file ends the team's list there; "
      "the name of player 32 after it would be lost",
      "team 2 (TEAM2): player 1 has no name, so the values file ends the team's list there; the "
      "names of players 2, 3 after it would be lost",
      "team 6 (TEAM6): player 1 has no name"}},
    {"an unnamed last player loses nothing",
     [](EditorModel& m) { m.team(2).player(3).name.clear(); },
     {}},
};

// The last check of the loop works both ways: it catches a loss that goes unreported and a report
// of something that survives. The case "nothing" shows that the fixture itself survives.
TEST(ExportLosses, NamesEveryValueTheRoundTripWouldLoseOrMove) {
  for (const LossCase& c : kCases) {
    EditorModel model = FixtureModel();
    c.edit(model);
    const std::vector<std::string> losses = ExportLosses(model);
    // ASSERT, as the loop below indexes both lists with the same `i`.
    ASSERT_EQ(losses.size(), c.losses.size()) << c.name << ": " << testing::PrintToString(losses);
    for (std::size_t i = 0; i < losses.size(); ++i) {
      EXPECT_THAT(losses[i], HasSubstr(c.losses[i])) << c.name;
    }
    // What is reported is what the round trip really does.
    EXPECT_EQ(RoundTrips(model), losses.empty()) << c.name;
  }
}

}  // namespace
}  // namespace rinkedit
