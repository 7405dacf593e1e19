// Outputs: never an input, written through links, never a folder or device.
#include "base/output_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace rinkedit {
namespace {

using ::testing::HasSubstr;

const std::vector<std::uint8_t> kNew = {'n', 'e', 'w'};

std::string Content(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::filesystem::perms Permissions(const std::filesystem::path& path) {
  return std::filesystem::status(path).permissions();
}

TEST(CheckOutput, AnInputIsRefusedByEveryNameItHas) {
  testing::TempFolder folder;
  const std::filesystem::path& dir = folder.path();
  const std::filesystem::path rom = dir / "in.rom";
  std::ofstream(rom) << "rom";
  std::ofstream(dir / "values.txt") << "values";
  std::filesystem::create_hard_link(rom, dir / "hard.rom");
  std::filesystem::create_symlink("in.rom", dir / "soft.rom");
  std::filesystem::create_symlink("soft.rom", dir / "soft-soft.rom");
  const std::vector<InputFile> inputs = {{rom, "the loaded ROM"},
                                         {dir / "values.txt", "the values file"}};

  for (const std::filesystem::path& output :
       {rom, dir / "." / "in.rom", dir / "hard.rom", dir / "soft.rom", dir / "soft-soft.rom"}) {
    const Status written = WriteOutput(output, kNew, inputs);
    ASSERT_FALSE(written) << output;
    EXPECT_EQ(written.error().message, "the output file " + output.string() +
                                           " is the loaded ROM (" + rom.string() +
                                           "); choose another output file");
  }
  const Status onto_values = WriteOutput(dir / "values.txt", kNew, inputs);
  ASSERT_FALSE(onto_values);
  EXPECT_THAT(onto_values.error().message, HasSubstr("is the values file ("));
  EXPECT_EQ(Content(rom), "rom");
  EXPECT_EQ(Content(dir / "values.txt"), "values");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "soft.rom"));
  EXPECT_TRUE(WriteOutput(dir / "other.rom", kNew, inputs));
}

TEST(WriteOutputAtomic, WritesThroughLinksAndKeepsThePermissionBits) {
  testing::TempFolder folder;
  const std::filesystem::path& dir = folder.path();
  std::filesystem::create_directories(dir / "kept");
  std::filesystem::create_directories(dir / "links");
  const std::filesystem::path target = dir / "kept" / "target.txt";
  std::ofstream(target) << "old";
  std::filesystem::permissions(target, std::filesystem::perms(0640));
  std::filesystem::create_symlink("../kept/target.txt", dir / "links" / "relative");
  std::filesystem::create_symlink(dir / "links" / "relative", dir / "links" / "chain");
  std::filesystem::create_symlink("../kept/new.txt", dir / "links" / "dangling");

  for (const char* link : {"relative", "chain"}) {
    ASSERT_TRUE(WriteOutput(dir / "links" / link, kNew)) << link;
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "links" / link)) << link;
    EXPECT_EQ(Content(target), "new") << link;
    EXPECT_EQ(Permissions(target), std::filesystem::perms(0640)) << link;
    std::ofstream(target) << "old";
  }
  // A link to a file not there yet makes the file, and the link then leads to it.
  ASSERT_TRUE(WriteOutput(dir / "links" / "dangling", kNew));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "links" / "dangling"));
  EXPECT_EQ(Content(dir / "kept" / "new.txt"), "new");
  // Nothing else was left in either folder: no temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "kept"), {}), 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "links"), {}), 3);
}

TEST(CheckOutput, WhatIsNoFileIsRefusedAndLeftAlone) {
  testing::TempFolder folder;
  const std::filesystem::path& dir = folder.path();
  std::filesystem::create_directories(dir / "folder");
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/null", dir / "null.rom");
  std::filesystem::create_symlink("folder", dir / "link-to-folder");

  const struct {
    std::filesystem::path output;
    std::string reason;
  } cases[] = {
      {dir / "folder", "it is a folder, not a file"},
      {dir / "folder" / "", "it is a folder, not a file"},
      {dir / "link-to-folder",
       "(a link to " + (dir / "folder").string() + "): it is a folder, not a file"},
      {dir / "new" / "", "it ends in a separator, so it names a folder, not a file"},
      {dir / "fifo", "it is a FIFO, not a file"},
      {"/dev/null", "it is a device, not a file"},
      {dir / "null.rom", "(a link to /dev/null): it is a device, not a file"},
      {"", "no output file is chosen"},
  };
  for (const auto& c : cases) {
    const Status written = WriteOutput(c.output, kNew);
    ASSERT_FALSE(written) << c.output;
    EXPECT_THAT(written.error().message, HasSubstr(c.reason)) << c.output;
    if (!c.output.empty()) {
      EXPECT_THAT(written.error().message, HasSubstr("cannot write " + c.output.string()));
    }
  }
  EXPECT_EQ(std::filesystem::status(dir / "fifo").type(), std::filesystem::file_type::fifo);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "null.rom"));
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
  EXPECT_FALSE(std::filesystem::exists(dir / "new"));
}

}  // namespace
}  // namespace rinkedit
