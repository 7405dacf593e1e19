#include "ui/pages/image_slot_page.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "base/file_io.h"
#include "base/output_file.h"
#include "data/slot_table.h"
#include "rom/picture_check.h"
#include "rom/slot_picture.h"
#include "ui/edit/field_watch.h"
#include "ui/edit/model_editor.h"
#include "ui/platform/core_message.h"
#include "ui/platform/file_paths.h"
#include "ui/platform/platform.h"
#include "ui/widgets/widget_making.h"

namespace rinkedit {
namespace {

// The most bytes a picture may have in the slot: its size, but 43,080 for slot
// 43, whose last four bytes hold the start of slot 44's picture. Shown in the
// caption and the dialog title, so that the number told is the one tested.
QString Bytes(int slot) {
  return QString::number(SlotCapacity(slot));
}

// A picture file is read whole to be saved elsewhere: far above any slot's size.
constexpr std::uint64_t kPictureFileLimit = 4 << 20;

}  // namespace

ImageSlotPage::ImageSlotPage(const PageContext& context, const std::optional<RomImage>& image,
                             std::function<QString()> loaded_rom, QWidget* parent)
    : Page(context, parent), image_(image), loaded_rom_(std::move(loaded_rom)) {
  QWidget* frame = AddFrame("fr4", tr("Pictures"));
  slot_list_ = MakeList(frame, "cb_BPEG", 24);
  slot_list_->setAccessibleName(tr("Image slot"));
  capacity_label_ = Make<QLabel>(frame, "lbl_bpegbytes");
  capacity_label_->setAccessibleName(tr("Most bytes a picture of the selected slot may have"));
  file_label_ = PathLabel(frame, "lbl_BPEGfile");
  file_label_->setAccessibleName(tr("Picture file of the selected slot"));
  choose_button_ = Make<QPushButton>(frame, "cmd_selectBPEG");
  choose_button_->setText(tr("&Choose picture..."));
  choose_button_->setAccessibleName(tr("Choose picture"));
  clear_button_ = Make<QPushButton>(frame, "cmd_clearBPEG");
  clear_button_->setText(tr("C&lear"));
  clear_button_->setAccessibleName(tr("Clear picture"));
  clear_button_->setToolTip(
      tr("Take the chosen picture out of the slot: the ROM's stays (Delete)"));
  save_button_ = Make<QPushButton>(frame, "cmd_saveBPEG");
  save_button_->setText(tr("&Save..."));
  save_button_->setAccessibleName(tr("Save picture"));
  save_button_->setToolTip(tr("Write the slot's current picture to a file"));

  auto* grid = new QGridLayout(frame);
  QLabel* slot_caption = Caption(frame, "lbl31", tr("&Image slot"));
  slot_caption->setBuddy(slot_list_);
  grid->addWidget(slot_caption, 0, 0);
  // Two rows: the slot and its size; the picture and what to do with it.
  auto* slot_row = new QHBoxLayout;
  slot_row->addWidget(slot_list_, 1);
  slot_row->addWidget(capacity_label_);
  grid->addLayout(slot_row, 0, 1);
  grid->addWidget(Caption(frame, "lbl32", tr("Picture")), 1, 0);
  auto* picture_row = new QHBoxLayout;
  picture_row->addWidget(file_label_, 1);
  picture_row->addWidget(choose_button_);
  picture_row->addWidget(clear_button_);
  picture_row->addWidget(save_button_);
  grid->addLayout(picture_row, 1, 1);
  grid->setColumnStretch(1, 1);

  connect(slot_list_, &QComboBox::activated, this, [this] { cb_BPEG_Click(); });
  connect(choose_button_, &QPushButton::clicked, this, [this] { cmd_selectBPEG_Click(); });
  connect(clear_button_, &QPushButton::clicked, this, [this] { cmd_clearBPEG_Click(); });
  connect(save_button_, &QPushButton::clicked, this, [this] { cmd_saveBPEG_Click(); });
  slot_list_->installEventFilter(this);
  file_label_->installEventFilter(this);
  fields_.GuardWheel(slot_list_);
  connect(&editor_, &ModelEditor::changed, this, &ImageSlotPage::OnModelChanged);
}

// Delete on the slot list or the picture's path clears the slot's picture.
bool ImageSlotPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::NoModifier) {
      cmd_clearBPEG_Click();
      return true;
    }
  }
  return Page::eventFilter(watched, event);
}

std::vector<QWidget*> ImageSlotPage::TabOrder() const {
  return {slot_list_, choose_button_, clear_button_, save_button_};
}

int ImageSlotPage::ShownSlot() const {
  return slot_list_->currentIndex() + 1;
}

void ImageSlotPage::cb_BPEG_Click() {
  ShowSlot(ShownSlot());
}

void ImageSlotPage::ShowSlot(int slot) {
  if (slot < 1 || slot > layout::kSlotCount) return;
  const std::string& chosen = model_.slot_file(slot);
  file_label_->setText(ShownPath(chosen));
  file_label_->setToolTip(file_label_->text());
  clear_button_->setEnabled(!chosen.empty());
  // Team logos are repacked by the writer: no size limit to show.
  capacity_label_->setText(layout::IsLogoSlot(slot) ? QString()
                                                    : Bytes(slot) + QStringLiteral(" bytes"));
}

void ImageSlotPage::OnModelChanged(const ModelChange& change, ChangeOrigin origin) {
  if (change.what == ModelChange::What::kModel) {
    // The entries stay in place; their texts are those of the ROM loaded.
    if (slot_list_->count() == 0) {
      for (int slot = 1; slot <= layout::kSlotCount; ++slot) slot_list_->addItem(QString());
      slot_list_->setCurrentIndex(0);
    }
    for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
      slot_list_->setItemText(slot - 1, QString::fromStdString(model_.slot(slot).label));
    }
    ShowSlot(ShownSlot());
    return;
  }
  if (change.what != ModelChange::What::kSlotFile) return;
  // A picture undone or redone shows in its slot.
  const bool revealed = origin == ChangeOrigin::kUndo || origin == ChangeOrigin::kRedo;
  if (revealed && change.index >= 1 && change.index <= layout::kSlotCount) {
    slot_list_->setCurrentIndex(change.index - 1);
  }
  if (change.index == ShownSlot()) ShowSlot(change.index);
}

void ImageSlotPage::cmd_selectBPEG_Click() {
  const int slot = ShownSlot();
  if (slot < 1 || slot > layout::kSlotCount) return;
  OpenFileRequest dialog;
  dialog.title = QStringLiteral("Load file for ") +
                 QString::fromStdString(model_.slot(slot).label) + QStringLiteral(", at most") +
                 Bytes(slot) + QStringLiteral(" bytes");
  dialog.mask = QStringLiteral("*");  // every file, also one without an extension
  dialog.folder = QDir::currentPath();
  const QString chosen = platform_.OpenFile(dialog);
  if (!NamesFile(chosen)) return;

  // A refused file leaves the earlier choice and both captions as they were.
  if (const std::optional<CoreError> refusal =
          CheckPicture(slot, model_.slot(slot), FilePath(chosen))) {
    platform_.ShowRefusal(PictureRefusal(*refusal));
    return;
  }
  editor_.SetSlotFile(slot, ModelPath(chosen));
}

void ImageSlotPage::cmd_clearBPEG_Click() {
  const int slot = ShownSlot();
  if (slot < 1 || slot > layout::kSlotCount || model_.slot_file(slot).empty()) return;
  editor_.SetSlotFile(slot, std::string());
}

// The picture a save would write: the file chosen, else the loaded ROM's.
Answer<std::vector<std::uint8_t>> ImageSlotPage::PictureOf(int slot) const {
  const std::string& chosen = model_.slot_file(slot);
  if (chosen.empty()) {
    const auto picture = SlotPicture(*image_, model_, slot);
    if (!picture) return Refusal{tr("Picture not saved"), MessageText(Describe(picture.error()))};
    return std::vector<std::uint8_t>(picture->begin(), picture->end());
  }
  Result<FileContent> read = ReadFileUpTo(FilePath(ShownPath(chosen)), kPictureFileLimit);
  if (!read) return Refusal{tr("Picture not saved"), MessageText(read.error().message)};
  if (read->size > kPictureFileLimit) {
    return Refusal{tr("Picture not saved"),
                   tr("%1 is larger than any picture").arg(ShownPath(chosen))};
  }
  return std::vector<std::uint8_t>(read->bytes.begin(), read->bytes.end());
}

void ImageSlotPage::cmd_saveBPEG_Click() {
  const int slot = ShownSlot();
  if (slot < 1 || slot > layout::kSlotCount || !image_) return;
  const Answer<std::vector<std::uint8_t>> bytes = PictureOf(slot);
  if (!bytes) {
    platform_.ShowRefusal(bytes.error());
    return;
  }
  const std::string& chosen = model_.slot_file(slot);

  SaveFileRequest dialog;
  dialog.title = tr("Save the picture of %1").arg(QString::fromStdString(model_.slot(slot).label));
  dialog.mask = QStringLiteral("*.bpeg");
  dialog.description = QStringLiteral("BPEG picture");
  dialog.default_suffix = QStringLiteral("bpeg");
  dialog.file_name = QDir::current().filePath(QString::fromStdString(SlotFileName(slot)));
  const QString target = platform_.SaveFile(dialog);
  if (!NamesFile(target)) return;
  // Never over the loaded ROM or the picture being copied.
  std::vector<InputFile> inputs = {{FilePath(loaded_rom_()), "the loaded ROM"}};
  if (!chosen.empty()) inputs.push_back({FilePath(ShownPath(chosen)), "the chosen picture"});
  if (const Status written = WriteOutput(FilePath(target), *bytes, inputs); !written) {
    platform_.ShowRefusal({tr("Picture not saved"), MessageText(written.error().message)});
  }
}

}  // namespace rinkedit
