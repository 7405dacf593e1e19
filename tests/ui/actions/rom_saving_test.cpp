// Choosing the output ROM and saving: the dialog, the refusals that write
// nothing and change nothing, and a save whose file the loader reads back.
#include <gmock/gmock.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

#include "patch/patch.h"
#include "rom/rom_loader.h"
#include "tests/support/bpeg_picture.h"
#include "tests/ui/support/window_fixture.h"
#include "ui/platform/file_paths.h"
#include "values/values_writer.h"

namespace rinkedit::testing {
namespace {

using ::testing::HasSubstr;

class SaveTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartOnSample();
    QDir(folder_.path()).mkpath(QStringLiteral("out"));
  }
  QString OutPath(const QString& name) const {
    return folder_.filePath(QStringLiteral("out/") + name);
  }
  void ChooseOutput(const QString& path) {
    platform().AnswerSave(path);
    Click(ui().cmd_output);
  }
  // Presses Save, answering OK to the box that `boxes` says will come.
  void Save(int boxes = 1) {
    for (int i = 0; i < boxes; ++i) platform().AnswerMessage(MessageAnswer::Ok);
    Click(ui().cmd_save);
  }
  static QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static std::vector<std::uint8_t> Bytes(const QString& path) {
    const QByteArray contents = Contents(path);
    return {contents.begin(), contents.end()};
  }
  // The picture for `slot` with the slot's dimensions, `length` bytes long.
  QString Picture(int slot, std::size_t length) {
    const SlotInfo& info = model().slot(slot);
    return WriteFile(QStringLiteral("picture%1_%2.bpeg").arg(slot).arg(length),
                     BpegPicture(length, {.width_units = info.width / 16,
                                          .height_units = info.height / 16,
                                          .quantiser = 1,  // a quantiser of known quality
                                          .fill = 0x33}));
  }
  QString SpaceShown() {
    auto* label = window().findChild<QLabel*>(QStringLiteral("lbl_space"));
    return label != nullptr ? label->text() : QString();
  }
  // The bytes used of an area, as the status bar shows them.
  long long UsedShown(const QString& area) {
    const QRegularExpression pattern(area + QStringLiteral(": (\\d+) of"));
    const QRegularExpressionMatch match = pattern.match(SpaceShown());
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
  }

  QTemporaryDir folder_;
};

TEST_F(SaveTest, TheOutputDialogOffersARomOrAPatchAndCancelKeepsTheOutput) {
  ChooseOutput(OutPath(QStringLiteral("first.rom")));
  ChooseOutput(QString());                             // cancelled
  ChooseOutput(folder_.path() + QStringLiteral("/"));  // a folder, not a file

  ASSERT_EQ(platform().save_requests().size(), 3u);
  const SaveFileRequest& dialog = platform().save_requests()[0];
  EXPECT_EQ(dialog.title, QStringLiteral("Save Mardo ROM"));
  const std::vector<FileFilter> filters = {
      {QStringLiteral("Jaguar ROM"), QStringLiteral("*.rom;*.jag"), QStringLiteral("ROM")},
      {QStringLiteral("BPS patch"), QStringLiteral("*.bps"), QStringLiteral("bps")},
      {QStringLiteral("IPS patch"), QStringLiteral("*.ips"), QStringLiteral("ips")},
  };
  EXPECT_EQ(dialog.filters(), filters);  // the ROM first: the dialog starts on it
  EXPECT_TRUE(dialog.confirm_overwrite);
  EXPECT_EQ(ui().lbl_output->text(), OutPath(QStringLiteral("first.rom")));
  EXPECT_FALSE(QFileInfo::exists(OutPath(QStringLiteral("first.rom"))));  // choosing writes nothing
}

TEST_F(SaveTest, SavingWithoutAnOutputAsksOnceAndACancelEndsSilently) {
  const EditorModel before = model();
  platform().AnswerSave(QString());
  Save(0);

  EXPECT_EQ(platform().save_requests().size(), 1u);
  EXPECT_TRUE(platform().messages().empty());
  EXPECT_TRUE(ui().lbl_output->text().isEmpty());
  EXPECT_EQ(model(), before);
  EXPECT_TRUE(QDir(folder_.filePath(QStringLiteral("out"))).isEmpty());
}

// The output dialog refuses the loaded ROM, whichever text names it, with
// the reason, and stays open for another file; a ROM loaded from the output
// chosen is refused at Save.
TEST_F(SaveTest, TheLoadedRomIsNeverTheOutputWhicheverTextNamesIt) {
  const QFileInfo input(SamplePath());
  const QString link = OutPath(QStringLiteral("link.rom"));
  ASSERT_TRUE(QFile::link(SamplePath(), link));
  const QString texts[] = {
      SamplePath(),
      input.absolutePath() + QStringLiteral("/./") + input.fileName(),
      link,
  };
  const EditorModel before = model();
  const auto expect_refusal = [](const MessageRequest& box, const QString& text,
                                 const QString& loaded) {
    EXPECT_EQ(box.title, QStringLiteral("No can do, chief!"));
    // The window's caption, then the reason the command line gives.
    EXPECT_TRUE(box.prompt.startsWith(QStringLiteral("Output file can't be the input!\rthe output "
                                                     "file ") +
                                      text))
        << box.prompt.toStdString();
    EXPECT_TRUE(box.prompt.endsWith(QStringLiteral(" is the loaded ROM (") + loaded +
                                    QStringLiteral("); choose another output file")))
        << box.prompt.toStdString();
    EXPECT_EQ(box.buttons, MessageButtons::Ok);
    EXPECT_EQ(box.icon, MessageIcon::Error);
  };
  for (const QString& text : texts) {
    platform().AnswerMessage(MessageAnswer::Ok);
    platform().AnswerSave(text);
    platform().AnswerSave(QString());  // the dialog, still open, cancelled
    Click(ui().cmd_output);
    ASSERT_FALSE(platform().messages().empty()) << text.toStdString();
    expect_refusal(platform().messages().back(), text, SamplePath());
    EXPECT_TRUE(ui().lbl_output->text().isEmpty());
  }
  EXPECT_EQ(platform().messages().size(), 3u);

  // The output chosen, then loaded as the ROM: Save refuses it all the same.
  const QString copy = OutPath(QStringLiteral("copy.rom"));
  ASSERT_TRUE(QFile::copy(SamplePath(), copy));
  ChooseOutput(copy);
  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerOpen(copy);
  Click(ui().cmd_input);
  ASSERT_EQ(ui().lbl_input->text(), copy);
  Save();
  expect_refusal(platform().messages().back(), copy, copy);
  EXPECT_EQ(model(), before);  // not even the names filled out with blanks
  EXPECT_EQ(Contents(SamplePath()), QByteArray(reinterpret_cast<const char*>(SampleBytes().data()),
                                               static_cast<qsizetype>(SampleBytes().size())));
}

// A logo far too big for the FreeArea: the page takes it (logos have no limit
// of their own), the status bar says it will not fit, and the save refuses it
// saying by how much, leaving the model, the image and the old output whole.
TEST_F(SaveTest, ASaveOverALimitWritesNothingAndSaysHowMuch) {
  Choose(ui().cb_BPEG, 14);  // slot 15, team 1's logo
  platform().AnswerOpen(Picture(15, 200'000));
  Click(ui().cmd_selectBPEG);
  ASSERT_FALSE(model().slot_file(15).empty());
  EXPECT_THAT(SpaceShown().toStdString(), HasSubstr("over"));

  const QString output = OutPath(QStringLiteral("old.rom"));
  {
    QFile old(output);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an earlier output");
  }
  ChooseOutput(output);
  const EditorModel model_before = model();
  const std::optional<RomImage> image_before = window().state().image;
  Save();

  ASSERT_EQ(platform().messages().size(), 1u);
  const MessageRequest& box = platform().messages()[0];
  EXPECT_EQ(box.icon, MessageIcon::Error);
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_THAT(box.prompt.toStdString(), HasSubstr("FreeArea"));
  EXPECT_THAT(box.prompt.toStdString(), HasSubstr("bytes over"));
  EXPECT_NE(box.title, QStringLiteral("OSSOM!"));
  EXPECT_EQ(model(), model_before);
  EXPECT_EQ(window().state().image, image_before);
  EXPECT_EQ(Contents(output), QByteArray("an earlier output"));
  EXPECT_EQ(QDir(folder_.filePath(QStringLiteral("out"))).entryList(QDir::Files),
            QStringList{QStringLiteral("old.rom")});
}

TEST_F(SaveTest, AnOutputThatCannotBeWrittenIsRefusedWithTheReason) {
  ChooseOutput(folder_.filePath(QStringLiteral("no/such/folder/out.rom")));
  const EditorModel before = model();
  Save();

  ASSERT_EQ(platform().messages().size(), 1u);
  EXPECT_EQ(platform().messages()[0].icon, MessageIcon::Error);
  EXPECT_THAT(platform().messages()[0].prompt.toStdString(), HasSubstr("no/such/folder"));
  EXPECT_EQ(model(), before);
}

// A path is shown with its control characters escaped; the box keeps its lines.
TEST_F(SaveTest, ARefusalShowsControlCharactersOfThePathEscaped) {
  ChooseOutput(folder_.filePath(QStringLiteral("no\x1B[2J/out.rom")));
  Save();

  ASSERT_EQ(platform().messages().size(), 1u);
  const QString prompt = platform().messages()[0].prompt;
  EXPECT_THAT(prompt.toStdString(), HasSubstr("no\\x1B[2J/out.rom was not written:\r"));
  EXPECT_FALSE(prompt.contains(QChar(0x1B)));
}

TEST_F(SaveTest, ASaveWritesTheEditedLeagueThatTheLoaderReadsBack) {
  Show(7, 1);
  TypeInto(ui().ed_teamname, QStringLiteral("harbour"));
  PressTab(ui().ed_teamname);
  Show(3, 1);  // team 3 has no players: give it one
  TypeInto(ui().ed_playername, QStringLiteral("newcomer"));
  PressTab(ui().ed_playername);
  const QString output = OutPath(QStringLiteral("league-edited.rom"));
  platform().AnswerSave(output);  // no output chosen yet: the save asks
  Save();

  ASSERT_EQ(platform().messages().size(), 1u);
  const MessageRequest& box = platform().messages()[0];
  EXPECT_EQ(box.title, QStringLiteral("OSSOM!"));
  EXPECT_EQ(box.prompt, QStringLiteral("File created successfully!"));
  EXPECT_EQ(box.buttons, MessageButtons::Ok);
  EXPECT_EQ(box.icon, MessageIcon::Information);
  EXPECT_EQ(ui().lbl_output->text(), output);
  EXPECT_EQ(model().team(7).name, "HARBOUR     ");  // filled out with blanks, as written

  CoreResult<LoadedRom> loaded = ParseRomFile(FilePath(output));
  ASSERT_TRUE(loaded) << Describe(loaded.error());
  EXPECT_EQ(loaded->image, window().state().image.value());
  for (int t = 1; t <= layout::kTeamCount; ++t) {
    const Team& written = loaded->model.team(t);
    const Team& edited = model().team(t);
    EXPECT_EQ(written.name, edited.name.substr(0, edited.name.find_last_not_of(' ') + 1)) << t;
    EXPECT_EQ(written.franchise, edited.franchise) << t;
    for (int p = 1; p <= layout::kPlayersPerTeam; ++p) {
      if (edited.player(p).name.empty()) break;
      EXPECT_EQ(written.player(p), edited.player(p)) << t << " " << p;
    }
  }
  EXPECT_EQ(loaded->model.team(3).player(1).name, "NEWCOMER");
  EXPECT_TRUE(loaded->model.team(3).player(2).name.empty());

  // The output is kept: a second save writes there again without asking.
  Save();
  EXPECT_EQ(platform().save_requests().size(), 1u);
  EXPECT_EQ(platform().messages().back().title, QStringLiteral("OSSOM!"));
  EXPECT_EQ(Contents(output).size(), static_cast<qsizetype>(layout::kRomSize));
}

// A patch turns the loaded file into the very ROM a ROM save writes. The
// window goes on from each save's ROM, and patches still go from the file
// loaded, as it is on disk.
TEST_F(SaveTest, APatchTurnsTheLoadedFileIntoTheRomASaveWrites) {
  Show(7, 1);
  TypeInto(ui().ed_teamname, QStringLiteral("harbour"));
  PressTab(ui().ed_teamname);
  const QString bps = OutPath(QStringLiteral("league.bps"));
  const QString rom = OutPath(QStringLiteral("league.rom"));
  const QString ips = OutPath(QStringLiteral("league.ips"));
  for (const QString& output : {bps, rom, ips}) {
    ChooseOutput(output);
    Save();
    ASSERT_EQ(platform().messages().back().title, QStringLiteral("OSSOM!"))
        << platform().messages().back().prompt.toStdString();
    EXPECT_FALSE(window().isWindowModified()) << output.toStdString();
  }
  EXPECT_EQ(model().team(7).name, "HARBOUR     ");  // as written, as after a ROM save

  const std::vector<std::uint8_t> written = Bytes(rom);
  const struct {
    QString path;
    PatchKind kind;
  } patches[] = {{bps, PatchKind::kBps}, {ips, PatchKind::kIps}};
  for (const auto& patch : patches) {
    const std::vector<std::uint8_t> bytes = Bytes(patch.path);
    EXPECT_EQ(PatchKindOfBytes(bytes), patch.kind);
    const PatchResult<std::vector<std::uint8_t>> applied = ApplyPatch(bytes, SampleBytes());
    ASSERT_TRUE(applied) << Describe(applied.error());
    EXPECT_TRUE(*applied == written) << PatchKindName(patch.kind);
  }
  CoreResult<LoadedRom> loaded = ParseRomFile(FilePath(rom));
  ASSERT_TRUE(loaded) << Describe(loaded.error());
  EXPECT_EQ(loaded->model.team(7).name, "HARBOUR");
}

// A patch would not fit the file the user has once the loaded file changed or
// went: nothing is written and the edits stay unsaved.
TEST_F(SaveTest, APatchAgainstALoadedFileThatChangedOrWentIsRefused) {
  const struct {
    QString name;
    bool remove;  // else one byte changes
    std::string reason;
  } cases[] = {
      {QStringLiteral("changed.rom"), false, "has changed since it was loaded"},
      {QStringLiteral("gone.rom"), true, "cannot open"},
  };
  for (const auto& c : cases) {
    const QString loaded = WriteFile(c.name, SampleBytes());
    // The first case's rename is still unsaved when the second loads.
    if (window().isWindowModified()) platform().AnswerMessage(MessageAnswer::Discard);
    platform().AnswerMessage(MessageAnswer::Yes);
    platform().AnswerOpen(loaded);
    Click(ui().cmd_input);
    ASSERT_EQ(ui().lbl_input->text(), loaded);
    Show(5, 1);
    TypeInto(ui().ed_teamname, QStringLiteral("renamed"));
    PressTab(ui().ed_teamname);
    ChooseOutput(OutPath(QStringLiteral("refused.bps")));
    if (c.remove) {
      ASSERT_TRUE(QFile::remove(loaded));
    } else {
      std::vector<std::uint8_t> bytes = SampleBytes();
      bytes[layout::TeamNameOffset(4)] ^= 1;
      WriteFile(c.name, bytes);
    }
    const EditorModel before = model();
    Save();

    const MessageRequest& box = platform().messages().back();
    EXPECT_EQ(box.title, QStringLiteral("Patch not written"));
    EXPECT_EQ(box.icon, MessageIcon::Error);
    EXPECT_THAT(box.prompt.toStdString(), HasSubstr(c.reason));
    EXPECT_THAT(box.prompt.toStdString(), HasSubstr(c.name.toStdString()));
    EXPECT_EQ(model(), before);
    EXPECT_TRUE(window().isWindowModified());
    EXPECT_TRUE(QDir(folder_.filePath(QStringLiteral("out"))).isEmpty());

    // Chosen now, a patch is refused in the dialog, with the same reason.
    platform().AnswerMessage(MessageAnswer::Ok);
    platform().AnswerSave(OutPath(QStringLiteral("other.bps")));
    platform().AnswerSave(QString());
    Click(ui().cmd_output);
    EXPECT_EQ(platform().messages().back().title, QStringLiteral("Patch not possible"));
    EXPECT_THAT(platform().messages().back().prompt.toStdString(), HasSubstr(c.reason));
    EXPECT_EQ(ui().lbl_output->text(), OutPath(QStringLiteral("refused.bps")));
  }
}

// Ctrl+S in the middle of typing a name saves the name too, as a click on Save
// does: the field loses the focus first.
TEST_F(SaveTest, CtrlSStoresTheFieldBeingEditedAndSaves) {
  Show(2, 1);
  TypeInto(ui().ed_teamname, QStringLiteral("typed"));
  const QString output = OutPath(QStringLiteral("shortcut.rom"));
  platform().AnswerSave(output);
  platform().AnswerMessage(MessageAnswer::Ok);
  QTest::keyClick(ui().ed_teamname, Qt::Key_S, Qt::ControlModifier);

  ASSERT_EQ(platform().messages().size(), 1u);
  EXPECT_EQ(platform().messages()[0].title, QStringLiteral("OSSOM!"));
  CoreResult<LoadedRom> loaded = ParseRomFile(FilePath(output));
  ASSERT_TRUE(loaded) << Describe(loaded.error());
  EXPECT_EQ(loaded->model.team(2).name, "TYPED");
}

TEST_F(SaveTest, TheStatusBarShowsTheSpaceASaveWouldTake) {
  const QString at_start = SpaceShown();
  EXPECT_THAT(at_start.toStdString(), HasSubstr("Free area: "));
  EXPECT_THAT(at_start.toStdString(), HasSubstr("Logo area: "));
  EXPECT_THAT(at_start.toStdString(), HasSubstr("of 36924 bytes used"));

  const long long free_at_start = UsedShown(QStringLiteral("Free area"));
  ASSERT_GT(free_at_start, 0);

  Show(3, 1);  // team 3 has no players
  TypeInto(ui().ed_playername, QStringLiteral("abc"));
  PressTab(ui().ed_playername);
  // 15 stats, 3 letters and a NUL more in the free area.
  EXPECT_EQ(UsedShown(QStringLiteral("Free area")), free_at_start + 19);

  const long long logos_before = UsedShown(QStringLiteral("Logo area"));
  const std::size_t old_logo = model().team(2).logo.size;
  Choose(ui().cb_BPEG, 15);  // slot 16, team 2's logo
  platform().AnswerOpen(Picture(16, old_logo + 8));
  Click(ui().cmd_selectBPEG);
  const long long logos_after = UsedShown(QStringLiteral("Logo area"));
  const long long free_after = UsedShown(QStringLiteral("Free area"));
  // Eight bytes more of logos: in the logo area, or moved out to the free area
  // (with a byte to start them at an even offset).
  const long long growth = logos_after + free_after - (logos_before + free_at_start + 19);
  EXPECT_TRUE(growth == 8 || growth == 9) << growth;
}

// A league whose ROM holds bytes no list shows, as a shipped one does: a save
// after a rename asks nothing; one after an import that brought such a byte
// in asks about that byte alone, naming the import.
TEST_F(SaveTest, ASaveAsksOnlyAboutWhatEditsBroughtInNamingTheEdit) {
  std::vector<std::uint8_t> bytes = SampleBytes();
  const Team& team4 = model().team(4);
  bytes[team4.pointer(layout::kFieldPlayerList) + 6] = 120;  // player 1's Shot
  bytes[team4.pointer(layout::kFieldSkills) + 2] = 25;       // skill 3, between entries
  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerOpen(WriteFile(QStringLiteral("shipped.rom"), bytes));
  Click(ui().cmd_input);
  ASSERT_EQ(PlayerData(4, 1).stat(7), 120);

  Show(1, 1);
  TypeInto(ui().ed_teamname, QStringLiteral("renamed"));
  PressTab(ui().ed_teamname);
  ChooseOutput(OutPath(QStringLiteral("renamed.rom")));
  std::size_t shown = platform().messages().size();
  Save();
  ASSERT_EQ(platform().messages().size(), shown + 1);
  EXPECT_EQ(platform().messages().back().title, QStringLiteral("OSSOM!"));

  // Team 5's first player's Shot (his line's 7th value) brought in as 130.
  std::string values = ExportValues(model());
  std::size_t at = values.find("\nTeam 5\n") + 8;
  for (int comma = 0; comma < 6; ++comma) at = values.find(',', at) + 1;
  values.replace(at, values.find(',', at) - at, "130");
  platform().AnswerMessage(MessageAnswer::Yes);
  platform().AnswerMessage(MessageAnswer::Ok);
  platform().AnswerOpen(WriteFile(QStringLiteral("v.txt"), {values.begin(), values.end()}));
  Click(ui().cmd_loadvalues);
  ASSERT_EQ(PlayerData(5, 1).stat(7), 130);

  const QString output = OutPath(QStringLiteral("imported.rom"));
  ChooseOutput(output);
  shown = platform().messages().size();
  platform().AnswerMessage(MessageAnswer::Cancel);
  Click(ui().cmd_save);
  ASSERT_EQ(platform().messages().size(), shown + 1);
  const MessageRequest& ask = platform().messages().back();
  EXPECT_EQ(ask.title, QStringLiteral("Edits the save writes as they stand"));
  EXPECT_EQ(ask.buttons, MessageButtons::SaveAnywayCancel);
  EXPECT_THAT(ask.prompt.toStdString(),
              HasSubstr("Shot is stored as 130, which its list has no entry for; the byte is kept "
                        "as it is unless an entry is picked; brought in by \"import of v.txt\""));
  EXPECT_THAT(ask.prompt.toStdString(), ::testing::Not(HasSubstr("120")));
  EXPECT_THAT(ask.prompt.toStdString(), ::testing::Not(HasSubstr("skill 3")));
  EXPECT_FALSE(QFileInfo::exists(output));

  platform().AnswerMessage(MessageAnswer::Save);
  Save();
  EXPECT_TRUE(QFileInfo::exists(output));
}

// Emptying a name in the middle of a roster would leave the players after it
// out of the next save: the status bar says so at once, and the save asks.
TEST_F(SaveTest, EmptyingANameMidRosterWarnsAtOnceAndTheSaveAsks) {
  Show(2, 3);  // team 2 has 20 players
  const std::string fourth = PlayerData(2, 4).name;
  TypeInto(ui().ed_playername, QString());
  PressTab(ui().ed_playername);

  auto* gap = window().findChild<QLabel*>(QStringLiteral("lbl_rostergap"));
  ASSERT_NE(gap, nullptr);
  EXPECT_TRUE(gap->isVisible());
  EXPECT_THAT(gap->text().toStdString(), HasSubstr("team 2: " + model().team(2).name));
  EXPECT_THAT(gap->text().toStdString(), HasSubstr("player 3 has no name"));
  EXPECT_THAT(gap->text().toStdString(), HasSubstr("17 named players: 4 " + fourth));

  const QString output = OutPath(QStringLiteral("gap.rom"));
  ChooseOutput(output);
  platform().AnswerMessage(MessageAnswer::Cancel);
  Click(ui().cmd_save);
  ASSERT_EQ(platform().messages().size(), 1u);
  const MessageRequest& ask = platform().messages()[0];
  EXPECT_EQ(ask.title, QStringLiteral("Players left out"));
  EXPECT_EQ(ask.buttons, MessageButtons::SaveAnywayCancel);
  EXPECT_THAT(ask.prompt.toStdString(), HasSubstr("20 " + PlayerData(2, 20).name));
  EXPECT_FALSE(QFileInfo::exists(output));

  platform().AnswerMessage(MessageAnswer::Save);
  Save();
  EXPECT_EQ(platform().messages().back().title, QStringLiteral("OSSOM!"));
  CoreResult<LoadedRom> loaded = ParseRomFile(FilePath(output));
  ASSERT_TRUE(loaded) << Describe(loaded.error());
  EXPECT_EQ(loaded->model.team(2).player(2).name, PlayerData(2, 2).name);
  EXPECT_TRUE(loaded->model.team(2).player(3).name.empty());

  // A name given back closes the gap.
  TypeInto(ui().ed_playername, QStringLiteral("back"));
  PressTab(ui().ed_playername);
  EXPECT_FALSE(gap->isVisible());

  // Gaps in two teams: the first is named, the other counted.
  for (const int team : {2, 4}) {
    Show(team, 3);
    TypeInto(ui().ed_playername, QString());
    PressTab(ui().ed_playername);
  }
  EXPECT_THAT(gap->text().toStdString(), HasSubstr("team 2: "));
  EXPECT_THAT(gap->text().toStdString(), ::testing::EndsWith(" (and 1 more team)"));
}

}  // namespace
}  // namespace rinkedit::testing
