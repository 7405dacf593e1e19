// rinkedit-cli check and diff: their exit statuses, lines and JSON shapes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "rom/league_rules.h"
#include "rom/rom_loader.h"
#include "sample/sample_rom.h"
#include "tests/cli/cli_run.h"
#include "tests/support/sample_rom.h"
#include "values/values_writer.h"

namespace {

using namespace rinkedit::testing_cli;

// Binary mode keeps ROM bytes such as 0x0A as they are on every system. The temporary stream
// closes at the end of the statement, so the file is complete before a command reads it.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// The sample ROM with bytes no list shows, as a shipped league holds them:
// team 4's first player's shot stored as 120, his hand as 62, and team 4's
// skill 3 as 25, between the skill list's entries.
std::vector<std::uint8_t> RomWithBytesKept() {
  std::vector<std::uint8_t> bytes = rinkedit::MakeSampleRom();
  // The offsets come from the shared sample's model and are applied to freshly made bytes, which
  // works only while both are the same sample.
  const rinkedit::Team& team = rinkedit::testing::Sample().model.team(4);
  bytes[rinkedit::testing::StatOffset(team, 1, 7)] = 120;
  bytes[rinkedit::testing::StatOffset(team, 1, rinkedit::kHandStat)] = 62;
  // Skills lie one byte each from the pointer on, so skill 3 is at index 2.
  bytes[team.pointer(rinkedit::layout::kFieldSkills) + 2] = 25;
  return bytes;
}

// The sample ROM with team 1's player 32, named, a Center: the goalkeeper rule
// makes him a goalkeeper, and a save writes him as one.
std::vector<std::uint8_t> RomWithAProblem() {
  std::vector<std::uint8_t> bytes = rinkedit::MakeSampleRom();
  bytes[rinkedit::testing::StatOffset(rinkedit::testing::Sample().model.team(1), 32,
                                      rinkedit::kPositionStat)] = 0;
  return bytes;
}

// Gives each test a folder with three ROMs: a.rom, the plain sample; kept.rom, which differs from
// it in three bytes; and bad.rom, which differs in one player's position. a.rom is written by the
// command line itself, so every test here also depends on the sample command.
class CliCheckDiff : public ::testing::Test {
 protected:
  // The folder must exist first, as neither stream below would create it. A failed ASSERT here
  // keeps the test body from running.
  void SetUp() override {
    std::filesystem::create_directories(folder_);
    ASSERT_EQ(Cli("sample " + Path("a.rom")).exit_status, 0);
    const std::vector<std::uint8_t> kept = RomWithBytesKept();
    Write(folder_ / "kept.rom", std::string(kept.begin(), kept.end()));
    const std::vector<std::uint8_t> bad = RomWithAProblem();
    Write(folder_ / "bad.rom", std::string(bad.begin(), bad.end()));
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_ = TempFile("check-diff");
};

// Status 0 means no problem, 1 a problem found, 2 that the check could not be done. A broken rule
// counts as a failure only with --strict, while bytes kept as stored leave the status at 0 even
// then.
TEST_F(CliCheckDiff, CheckExitsByWhatItFinds) {
  Write(folder_ / "rules.json", R"({"min_players": 1})");
  // One letter short of the real key: an unknown key must be refused, not ignored, or a misspelt
  // rule would silently check nothing.
  Write(folder_ / "typo.json", R"({"min_player": 1})");
  const struct {
    std::string arguments;
    int exit_status;
    std::string in_output;
  } cases[] = {
      {"check " + Path("a.rom"), 0, "a.rom: 0 problems, 0 rules broken, 0 notes\n"},
      {"check " + Path("kept.rom"), 0,
       "0 problems, 0 rules broken, 0 notes, 3 bytes kept as stored"},
      {"check --strict " + Path("kept.rom"), 0,
       "kept: team 4 (DUNMARROW): skill 3 is stored as 25, between its list's entries"},
      {"check " + Path("bad.rom"), 1, "problem: team 1 (ALDERHOLM) player 32 ("},
      {"check " + Path("a.rom") + " --rules " + Path("rules.json"), 0,
       "rule: team 3 (CALDERWICK): has 0 players, fewer than 1 [too-few-players]"},
      {"check " + Path("a.rom") + " --rules - < " + Path("rules.json"), 0,
       "rule: team 3 (CALDERWICK): has 0 players, fewer than 1 [too-few-players]"},
      {"check --strict " + Path("a.rom") + " --rules " + Path("rules.json"), 1, "1 rule broken"},
      {"check " + Path("a.rom") + " --rules " + Path("typo.json"), 2, ""},
      {"check " + Path("a.rom") + " --rules - < " + Path("typo.json"), 2, ""},
      {"check " + Path("missing.rom"), 2, ""},
      {"check", 2, ""},
  };
  for (const auto& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.exit_status, c.exit_status) << c.arguments << "\n" << run.err;
    // An empty in_output is found in any text, so the cases with status 2 test the status alone;
    // their messages are tested below.
    EXPECT_NE(run.out.find(c.in_output), std::string::npos) << c.arguments << "\n" << run.out;
  }
  const CliRun typo = Cli("check " + Path("a.rom") + " --rules " + Path("typo.json"));
  EXPECT_EQ(typo.err, "rinkedit-cli: " + Path("typo.json") +
                          ": unknown key \"min_player\"; the keys are unique_player_names, "
                          "min_players, max_players, max_rating and max_team_skill_total\n");
  // From a pipe there is no path to name, so the message says "standard input" in its place.
  const CliRun piped = Cli("check " + Path("a.rom") + " --rules - < " + Path("typo.json"));
  EXPECT_NE(piped.err.find("rinkedit-cli: standard input: unknown key"), std::string::npos)
      << piped.err;
  // 70,000 blanks and two braces make 70,002 bytes, over the 65,536 allowed. The text is still
  // valid JSON, so only its size can be the reason for the refusal.
  Write(folder_ / "huge.json", "{" + std::string(70'000, ' ') + "}");
  const CliRun huge = Cli("check " + Path("a.rom") + " --rules - < " + Path("huge.json"));
  EXPECT_EQ(huge.exit_status, 2);
  EXPECT_NE(huge.err.find("standard input holds more than 65536 bytes (64 KiB)"), std::string::npos)
      << huge.err;
}

TEST_F(CliCheckDiff, CheckJsonListsFindingsWithStableKeys) {
  const CliRun run = Cli("check --json " + Path("kept.rom"));
  EXPECT_EQ(run.exit_status, 0) << run.err;
  const nlohmann::json json = nlohmann::json::parse(run.out);
  // This must be an ASSERT: indexing a const json array past its end is undefined, and the lines
  // below read entries 0 to 2.
  ASSERT_EQ(json.at("findings").size(), 3u) << run.out;
  // The findings come in a fixed order: the team's skill at 0, then the player's shot at 1 and his
  // hand at 2.
  const nlohmann::json& finding = json["findings"][1];
  EXPECT_EQ(finding.at("level"), "kept");
  EXPECT_EQ(finding.at("kind"), "unlisted-value");
  EXPECT_EQ(finding.at("team"), 4);
  EXPECT_EQ(finding.at("player"), 1);
  EXPECT_EQ(finding.at("field"), "Shot");
  EXPECT_NE(finding.at("message").get<std::string>().find("stored as 120"), std::string::npos);
  // The skill's 25 has a kind of its own, apart from the "unlisted-value" of the shot's 120.
  EXPECT_EQ(json["findings"][0].at("kind"), "between-entries");
  EXPECT_EQ(json["findings"][2].at("field"), "Hand");

  const CliRun problem = Cli("check --json " + Path("bad.rom"));
  EXPECT_EQ(problem.exit_status, 1) << problem.err;
  EXPECT_EQ(nlohmann::json::parse(problem.out)["findings"][0].at("kind"), "goalkeeper-block");

  const CliRun clean = Cli("check --json " + Path("a.rom"));
  EXPECT_EQ(clean.exit_status, 0);
  // Compares the whole document: a ROM without findings gives an empty array, not a null or a
  // missing key.
  EXPECT_EQ(nlohmann::json::parse(clean.out),
            (nlohmann::json{{"findings", nlohmann::json::array()}}));
}

// One renamed team reaches diff in four forms, and each must give the same text: the values file,
// the ROM built from it, and the two patches, which stand for the ROM they make out of A.
TEST_F(CliCheckDiff, DiffOfAValuesFileItsBuiltRomAndPatchesIsTheSame) {
  std::string values =
      rinkedit::ExportValues(rinkedit::ParseRom(rinkedit::MakeSampleRom()).value().model);
  // The 11 characters are the line break and the ten letters of CALDERWICK; the break ties the
  // match to the start of a line. Were the name not found, replace would throw and fail the test.
  values.replace(values.find("\nCALDERWICK"), 11, "\nPEERCHECK");
  Write(folder_ / "v.txt", values);
  // The three builds differ only in the output's name.
  for (const char* out : {"b.rom", "b.bps", "b.ips"}) {
    ASSERT_EQ(Cli("build " + Path("a.rom") + " " + Path("v.txt") + " -o " + Path(out)).exit_status,
              0);
  }
  // Differences give status 1, as with the diff tool, so 1 is the success expected here.
  const CliRun from_values = Cli("diff " + Path("a.rom") + " " + Path("v.txt"));
  EXPECT_EQ(from_values.exit_status, 1) << from_values.err;
  EXPECT_NE(from_values.out.find("team 3 name: CALDERWICK -> PEERCHECK\n"), std::string::npos);
  for (const char* b : {"b.rom", "b.bps", "b.ips"}) {
    const CliRun run = Cli("diff " + Path("a.rom") + " " + Path(b));
    EXPECT_EQ(run.exit_status, 1) << b << run.err;
    EXPECT_EQ(run.out, from_values.out) << b;
  }
  // B may be a dash, which reads the same values from standard input.
  const CliRun piped = Cli("diff " + Path("a.rom") + " - < " + Path("v.txt"));
  EXPECT_EQ(piped.out, from_values.out) << piped.err;
}

// The sample's kits, like a shipped league's, are ramps our encoder would not
// make: a save keeps every section nobody changed, byte for byte.
TEST_F(CliCheckDiff, APlainSaveDiffersInNothingAndOneColourInItsSectionAlone) {
  // With no values file, build is a plain save of the loaded ROM.
  ASSERT_EQ(Cli("build " + Path("a.rom") + " -o " + Path("plain.rom")).exit_status, 0);
  const CliRun plain = Cli("diff " + Path("a.rom") + " " + Path("plain.rom"));
  EXPECT_EQ(plain.exit_status, 0) << plain.err;
  EXPECT_EQ(plain.out, "");

  const rinkedit::LoadedRom a = rinkedit::ParseRom(rinkedit::MakeSampleRom()).value();
  // The inner find gives the header, the outer one the end of its line, and one more is the first
  // colour. Six characters replace six, so the rest of the text stays in place.
  std::string values = rinkedit::ExportValues(a.model);
  // Team 1's home section 1 starts the line after the header.
  values.replace(values.find('\n', values.find("[Team colours]")) + 1, 6, "102030");
  Write(folder_ / "colour.txt", values);
  ASSERT_EQ(
      Cli("build " + Path("a.rom") + " " + Path("colour.txt") + " -o " + Path("b.rom")).exit_status,
      0);
  const CliRun one = Cli("diff " + Path("a.rom") + " " + Path("b.rom"));
  EXPECT_EQ(one.exit_status, 1) << one.err;
  // This must be tested too, because the loop below would pass on empty output.
  EXPECT_NE(one.out.find("team 1 home kit section 1 start: "), std::string::npos) << one.out;
  // Several lines are allowed: the changed section is encoded anew, so other steps of its ramp may
  // move with its start. A line about any other section or kit fails.
  std::istringstream lines(one.out);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_EQ(line.rfind("team 1 home kit section 1 ", 0), 0u) << line;
  }
}

TEST_F(CliCheckDiff, DiffExitsAsDiffDoesAndPrintsJson) {
  const CliRun same = Cli("diff " + Path("a.rom") + " " + Path("a.rom"));
  EXPECT_EQ(same.exit_status, 0) << same.err;
  EXPECT_EQ(same.out, "");

  const CliRun json_run = Cli("diff --json " + Path("a.rom") + " " + Path("kept.rom"));
  EXPECT_EQ(json_run.exit_status, 1) << json_run.err;
  const nlohmann::json json = nlohmann::json::parse(json_run.out);
  // All three changed bytes lie in fields the editor knows, so none is left to count here.
  EXPECT_EQ(json.at("other_bytes"), 0);
  ASSERT_EQ(json.at("changes").size(), 3u) << json_run.out;
  // The skill is change 0 again, so the shot is 1. Diff names the field in lower case, where check
  // writes "Shot".
  const nlohmann::json& change = json["changes"][1];
  EXPECT_EQ(change.at("team"), 4);
  EXPECT_EQ(change.at("player"), 1);
  EXPECT_EQ(change.at("field"), "shot");
  EXPECT_EQ(change.at("to"), 120);
  EXPECT_TRUE(change.at("from").is_number());

  // A byte outside every field the editor knows is a difference too.
  std::vector<std::uint8_t> other = rinkedit::MakeSampleRom();
  // Flipping every bit makes the byte differ whatever it held. Offset 1000 belongs to no known
  // field, so the one line expected below is the entire output.
  other[1000] ^= 0xFF;
  Write(folder_ / "other.rom", std::string(other.begin(), other.end()));
  const CliRun other_run = Cli("diff " + Path("a.rom") + " " + Path("other.rom"));
  EXPECT_EQ(other_run.exit_status, 1) << other_run.err;
  EXPECT_EQ(other_run.out,
            "1 byte differs outside the fields the editor knows, the first at offset 1,000\n");

  Write(folder_ / "notes.txt", "hello\n");
  // A missing file and a text of no known kind both give 2, which keeps an error apart from the 1
  // of a real difference.
  for (const std::string& b : {Path("missing.rom"), Path("notes.txt")}) {
    const CliRun error = Cli("diff " + Path("a.rom") + " " + b);
    EXPECT_EQ(error.exit_status, 2) << b;
    EXPECT_FALSE(error.err.empty());
  }
  EXPECT_EQ(Cli("diff " + Path("a.rom")).exit_status, 2);
}

// B is read as its kind is read by every other command, within that kind's limit.
TEST_F(CliCheckDiff, DiffReadsBAsEveryCommandReadsItsKind) {
  // 2 << 20 is 2,097,152 bytes, twice what a values file may hold.
  Write(folder_ / "big.txt", std::string(2 << 20, 'x'));
  // One byte more than a ROM's 4,194,304: the size must match exactly, so this is taken for a
  // values file and refused as too large.
  Write(folder_ / "odd.rom", std::string(4194305, 'x'));
  // Only the opening mark of a BPS patch. That is enough to have it read as a patch, so the
  // refusal speaks of a patch and not of values.
  Write(folder_ / "short.bps", "BPS1");
  // The input is named twice in these refusals: first where its kind is explained, then in the
  // values reader's own message.
  const std::string no_values =
      " is no ROM (a ROM is 4194304 bytes) and no BPS or IPS patch, so "
      "it is read as a values file: ";
  const std::string too_large =
      " is larger than 1048576 bytes (1 MiB), the most a values file may hold";
  const struct {
    std::string arguments;
    std::string refusal;
  } cases[] = {
      // As build refuses such a values file, from a file and from standard input.
      {Path("big.txt"), Path("big.txt") + no_values + Path("big.txt") + too_large},
      {"- < " + Path("big.txt"), "standard input" + no_values + "standard input" + too_large},
      {Path("odd.rom"), Path("odd.rom") + no_values + Path("odd.rom") + too_large},
      // As apply refuses a damaged patch.
      {Path("short.bps"), Path("short.bps") + ": "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments);
    const CliRun run = Cli("diff " + Path("a.rom") + " " + c.arguments);
    EXPECT_EQ(run.exit_status, 2);
    // Only the start is compared, which for the damaged patch is just its name, leaving the
    // reason's wording open.
    EXPECT_TRUE(run.err.starts_with("rinkedit-cli: " + c.refusal)) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // The piped bytes are a valid ROM, so it is the dash in A's place that is refused, not what it
  // holds.
  const CliRun from_stdin = Cli("diff - " + Path("a.rom") + " < " + Path("a.rom"));
  EXPECT_EQ(from_stdin.exit_status, 2);
  EXPECT_TRUE(
      from_stdin.err.starts_with("rinkedit-cli: A: '-' is standard input, which A cannot "
                                 "be (B can): name its file, ./- for one named -\n"))
      << from_stdin.err;
}

}  // namespace
