// The image slot page, frame fr4: a replacement picture for each of the 90
// image slots. cb_BPEG chooses the slot; lbl_bpegbytes shows how many bytes
// its picture may have (nothing for a team logo, which the writer repacks) and
// lbl_BPEGfile the picture chosen.
//
// Handlers, for the user's own actions only: cb_BPEG_Click shows the slot
// chosen; cmd_selectBPEG_Click asks for a picture file, tests its header and
// length (rom/picture_check.h) and stores its path through the edit layer; a
// refused file is named in a message and changes nothing. The writer reads
// the file again when it writes the ROM. The slot list is filled from the
// first model loaded.
#pragma once

#include <vector>

#include "ui/model_change.h"
#include "ui/page.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace rinkedit {

class ImageSlotPage : public Page {
  Q_OBJECT

 public:
  explicit ImageSlotPage(const PageContext& context, QWidget* parent = nullptr);

  std::vector<QWidget*> TabOrder() const override;

  void cb_BPEG_Click();
  void cmd_selectBPEG_Click();

 private:
  int ShownSlot() const;  // 1..90, or 0 before the list is filled
  void ShowSlot(int slot);
  void OnModelChanged(const ModelChange& change, ChangeOrigin origin);

  QComboBox* slot_list_ = nullptr;        // cb_BPEG
  QLabel* capacity_label_ = nullptr;      // lbl_bpegbytes
  QLabel* file_label_ = nullptr;          // lbl_BPEGfile
  QPushButton* choose_button_ = nullptr;  // cmd_selectBPEG
};

}  // namespace rinkedit
