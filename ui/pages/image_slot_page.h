// The image slot page, frame fr4: a replacement picture for each of the 90
// image slots. cb_BPEG chooses the slot (its entries show the loaded ROM's
// labels, dimensions and quality); lbl_bpegbytes shows how many bytes its
// picture may have (nothing for a team logo, which the writer repacks) and
// lbl_BPEGfile the picture chosen.
//
// Handlers, for the user's own actions only: cb_BPEG_Click shows the slot
// chosen; cmd_selectBPEG_Click asks for a picture file, tests its header and
// length (rom/picture_check.h) and stores its path through the edit layer; a
// refused file is named in a message and changes nothing. The writer reads
// the file again when it writes the ROM. cmd_clearBPEG_Click (also Delete on
// the slot list or the picture) takes the chosen picture out of the slot;
// cmd_saveBPEG_Click writes the slot's current picture (the file chosen, else
// the loaded ROM's) to a file, its name proposed from the slot's label.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "edit/model_change.h"
#include "rom/rom_image.h"
#include "ui/pages/page.h"
#include "ui/platform/refusal.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace rinkedit {

class ImageSlotPage : public Page {
  Q_OBJECT

 public:
  // `image` is the loaded ROM, whose pictures cmd_saveBPEG writes; it outlives
  // the page. `loaded_rom` answers the loaded ROM file's path, which a saved
  // picture never replaces.
  ImageSlotPage(const PageContext& context, const std::optional<RomImage>& image,
                std::function<QString()> loaded_rom, QWidget* parent = nullptr);

  std::vector<QWidget*> TabOrder() const override;

  void cb_BPEG_Click();
  void cmd_selectBPEG_Click();
  void cmd_clearBPEG_Click();
  void cmd_saveBPEG_Click();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int ShownSlot() const;  // 1..90, or 0 before the list is filled
  // The picture a save of slot `slot` writes: the file chosen, else the loaded ROM's.
  Answer<std::vector<std::uint8_t>> PictureOf(int slot) const;
  void ShowSlot(int slot);
  void OnModelChanged(const ModelChange& change, ChangeOrigin origin);

  const std::optional<RomImage>& image_;
  std::function<QString()> loaded_rom_;
  QComboBox* slot_list_ = nullptr;        // cb_BPEG
  QLabel* capacity_label_ = nullptr;      // lbl_bpegbytes
  QLabel* file_label_ = nullptr;          // lbl_BPEGfile
  QPushButton* choose_button_ = nullptr;  // cmd_selectBPEG
  QPushButton* clear_button_ = nullptr;   // cmd_clearBPEG
  QPushButton* save_button_ = nullptr;    // cmd_saveBPEG
};

}  // namespace rinkedit
