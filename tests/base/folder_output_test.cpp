// Files written into a folder all or nothing: what is in the way is refused
// before anything is written, and a failure leaves the folder as it was.
#include "base/folder_output.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace rinkedit {
namespace {

using Why = FolderRefusal::Why;

const std::vector<std::uint8_t> kA = {'a', 'a'};
const std::vector<std::uint8_t> kB = {'b'};

std::vector<FolderFile> TwoFiles() {
  return {{"one.bpeg", kA}, {"two.bpeg", kB}};
}

// Every entry of `folder` (hidden ones too) with its content; folders as "<folder>".
std::map<std::string, std::string> Contents(const std::filesystem::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = PathToUtf8(entry.path().filename());
    if (entry.is_directory()) {
      contents[name] = "<folder>";
      continue;
    }
    std::ifstream in(entry.path(), std::ios::binary);
    contents[name] = {std::istreambuf_iterator<char>(in), {}};
  }
  return contents;
}

TEST(WriteFilesIntoFolder, WritesIntoANewOrAnExistingFolder) {
  testing::TempFolder temp;
  const std::filesystem::path made = temp / "made";
  ASSERT_TRUE(WriteFilesIntoFolder(made, TwoFiles(), ExistingFiles::kRefuse).ok());
  EXPECT_EQ(Contents(made),
            (std::map<std::string, std::string>{{"one.bpeg", "aa"}, {"two.bpeg", "b"}}));
  std::ofstream(temp / "kept.txt") << "kept";
  ASSERT_TRUE(WriteFilesIntoFolder(temp.path(), TwoFiles(), ExistingFiles::kRefuse).ok());
  EXPECT_EQ(Contents(temp.path()).size(), 4u);  // made, kept.txt and the two: nothing left over
}

// Whatever has a file's name and may not be replaced refuses the whole call
// before anything is written, naming it.
TEST(WriteFilesIntoFolder, RefusesWhatIsInTheWayBeforeWritingAnything) {
  const struct {
    const char* what;
    ExistingFiles existing;
    bool folder_in_the_way;
    Why why;
    std::string message;
  } cases[] = {
      {"a file", ExistingFiles::kRefuse, false, Why::kExists,
       "two.bpeg exists; nothing was written"},
      {"a folder", ExistingFiles::kReplace, true, Why::kInTheWay,
       "two.bpeg is a folder, not a file; nothing was written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempFolder temp;
    if (c.folder_in_the_way) {
      std::filesystem::create_directory(temp / "two.bpeg");
    } else {
      std::ofstream(temp / "two.bpeg") << "mine";
    }
    const auto before = Contents(temp.path());
    const BasicStatus<FolderRefusal> written =
        WriteFilesIntoFolder(temp.path(), TwoFiles(), c.existing);
    ASSERT_FALSE(written.ok());
    EXPECT_EQ(written.error().why, c.why);
    EXPECT_TRUE(written.error().message.ends_with(c.message)) << written.error().message;
    EXPECT_EQ(Contents(temp.path()), before);
  }

  testing::TempFolder temp;
  std::ofstream(temp / "file") << "x";
  const BasicStatus<FolderRefusal> not_a_folder =
      WriteFilesIntoFolder(temp / "file", TwoFiles(), ExistingFiles::kReplace);
  ASSERT_FALSE(not_a_folder.ok());
  EXPECT_EQ(not_a_folder.error().why, Why::kNoFolder);
  const BasicStatus<FolderRefusal> no_parent =
      WriteFilesIntoFolder(temp / "none" / "pics", TwoFiles(), ExistingFiles::kReplace);
  ASSERT_FALSE(no_parent.ok());
  EXPECT_TRUE(no_parent.error().message.starts_with("cannot make the folder "));
}

TEST(WriteFilesIntoFolder, ReplacesFilesWhenAskedButNeverAnInput) {
  testing::TempFolder temp;
  std::ofstream(temp / "one.bpeg") << "old";
  ASSERT_TRUE(WriteFilesIntoFolder(temp.path(), TwoFiles(), ExistingFiles::kReplace).ok());
  EXPECT_EQ(Contents(temp.path()),
            (std::map<std::string, std::string>{{"one.bpeg", "aa"}, {"two.bpeg", "b"}}));
  const std::vector<InputFile> inputs = {{temp / "two.bpeg", "the loaded ROM"}};
  const BasicStatus<FolderRefusal> input =
      WriteFilesIntoFolder(temp.path(), TwoFiles(), ExistingFiles::kReplace, inputs);
  ASSERT_FALSE(input.ok());
  EXPECT_NE(input.error().message.find("two.bpeg is the loaded ROM ("), std::string::npos)
      << input.error().message;
}

// A failure once files are being moved into place moves every one back: here
// the second file's name is taken by the first, which only the move finds.
TEST(WriteFilesIntoFolder, AFailureLeavesTheFolderAsItWas) {
  testing::TempFolder temp;
  std::ofstream(temp / "kept.txt") << "kept";
  const std::vector<FolderFile> clashing = {{"zero", kB}, {"same", kA}, {"same", kB}};
  const auto before = Contents(temp.path());
  const BasicStatus<FolderRefusal> written =
      WriteFilesIntoFolder(temp.path(), clashing, ExistingFiles::kRefuse);
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error().why, Why::kWrite);
  EXPECT_TRUE(written.error().message.ends_with(" is as it was")) << written.error().message;
  EXPECT_EQ(Contents(temp.path()), before);

  // A folder this call made is taken away again.
  const BasicStatus<FolderRefusal> in_new =
      WriteFilesIntoFolder(temp / "new", clashing, ExistingFiles::kRefuse);
  ASSERT_FALSE(in_new.ok());
  EXPECT_TRUE(in_new.error().message.ends_with("was removed again")) << in_new.error().message;
  EXPECT_FALSE(std::filesystem::exists(temp / "new"));
}

}  // namespace
}  // namespace rinkedit
