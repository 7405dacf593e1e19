#include "ui/image_slot_page.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "data/slot_table.h"
#include "rom/picture_check.h"
#include "ui/core_message.h"
#include "ui/field_watch.h"
#include "ui/file_paths.h"
#include "ui/model_editor.h"
#include "ui/platform.h"
#include "ui/widget_making.h"

namespace rinkedit {
namespace {

// The most bytes a picture may have in the slot: its size, but 43,080 for slot
// 43, whose last four bytes hold the start of slot 44's picture. Shown in the
// caption and the dialog title, so that the number told is the one tested.
QString Bytes(int slot) {
  return QString::number(SlotCapacity(slot));
}

}  // namespace

ImageSlotPage::ImageSlotPage(const PageContext& context, QWidget* parent) : Page(context, parent) {
  QWidget* frame = AddFrame("fr4", tr("Pictures"));
  slot_list_ = Make<QComboBox>(frame, "cb_BPEG");
  FixWidth(slot_list_, 36);
  capacity_label_ = Make<QLabel>(frame, "lbl_bpegbytes");
  file_label_ = PathLabel(frame, "lbl_BPEGfile");
  choose_button_ = Make<QPushButton>(frame, "cmd_selectBPEG");
  choose_button_->setText(tr("Choose picture..."));

  auto* grid = new QGridLayout(frame);
  grid->addWidget(Caption(frame, "lbl31", tr("Image slot")), 0, 0);
  grid->addWidget(slot_list_, 0, 1, 1, 2);
  grid->addWidget(capacity_label_, 1, 1);
  grid->addWidget(Caption(frame, "lbl32", tr("Picture")), 2, 0);
  grid->addWidget(file_label_, 2, 1);
  grid->addWidget(choose_button_, 2, 2);
  grid->setColumnStretch(1, 1);

  connect(slot_list_, &QComboBox::activated, this, [this] { cb_BPEG_Click(); });
  connect(choose_button_, &QPushButton::clicked, this, [this] { cmd_selectBPEG_Click(); });
  fields_.GuardWheel(slot_list_);
  connect(&editor_, &ModelEditor::changed, this, &ImageSlotPage::OnModelChanged);
}

std::vector<QWidget*> ImageSlotPage::TabOrder() const {
  return {slot_list_, choose_button_};
}

int ImageSlotPage::ShownSlot() const {
  return slot_list_->currentIndex() + 1;
}

void ImageSlotPage::cb_BPEG_Click() {
  ShowSlot(ShownSlot());
}

void ImageSlotPage::ShowSlot(int slot) {
  if (slot < 1 || slot > layout::kSlotCount) return;
  file_label_->setText(ShownPath(model_.slot_file(slot)));
  file_label_->setToolTip(file_label_->text());
  // Team logos are repacked by the writer: no size limit to show.
  capacity_label_->setText(layout::IsLogoSlot(slot) ? QString()
                                                    : Bytes(slot) + QStringLiteral(" bytes"));
}

void ImageSlotPage::OnModelChanged(const ModelChange& change, ChangeOrigin origin) {
  if (change.what == ModelChange::What::kModel) {
    // The list's texts are the labels of the first model loaded.
    if (slot_list_->count() == 0) {
      for (int slot = 1; slot <= layout::kSlotCount; ++slot) {
        slot_list_->addItem(QString::fromStdString(model_.slot(slot).label));
      }
      slot_list_->setCurrentIndex(0);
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
    platform_.ShowMessage(PictureRefusalBox(*refusal));
    return;
  }
  editor_.SetSlotFile(slot, ModelPath(chosen));
}

}  // namespace rinkedit
