/*
 * Asks the user through modal Qt dialogs and turns the way each one closed into the platform's own
 * answer types. A cancelled file dialog gives an empty path, a cancelled colour or bulk change
 * dialog gives nothing, and a message box closed without a button gives its dismiss answer.
 * Dialogs open over parent_, which SaveFile swaps for its own dialog while it shows a refusal. The
 * constructor redirects Qt's settings, so it has to run before the first dialog does.
 */
#include "ui/platform/qt_platform.h"

#include <QColorDialog>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSettings>
#include <QSpinBox>
#include <QVBoxLayout>
#include <functional>
#include <utility>

#include "edit/bulk_values.h"
#include "ui/platform/choice_dialog.h"

namespace rinkedit {
namespace {

QString WithNewLines(QString text) {
  return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QMessageBox::Icon IconOf(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Error:
      return QMessageBox::Critical;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Information:
      return QMessageBox::Information;
    case MessageIcon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

// A save dialog that asks `refuse` about the file chosen before it closes: a
// refused one is shown as such, over the dialog, which stays open.
class CheckedSaveDialog final : public QFileDialog {
 public:
  CheckedSaveDialog(QWidget* parent, const QString& title,
                    std::function<bool(QFileDialog& dialog, const QString& path)> refused)
      : QFileDialog(parent, title), refused_(std::move(refused)) {}

  // Runs when the user confirms, ahead of the base class's accept and so ahead of its overwrite
  // question. Returning without calling the base leaves exec() running, which is what keeps the
  // dialog open after a refusal.
  void accept() override {
    const QStringList chosen = selectedFiles();
    // A folder typed or chosen is opened by the dialog, not taken.
    if (refused_ && !chosen.isEmpty() && !QFileInfo(chosen.constFirst()).isDir() &&
        refused_(*this, chosen.constFirst())) {
      return;
    }
    QFileDialog::accept();
  }

 private:
  std::function<bool(QFileDialog& dialog, const QString& path)> refused_;
};

}  // namespace

QtPlatform::QtPlatform() {
  // QSettings cannot make a folder inside /dev/null, so it reads nothing and
  // writes nothing; the dialogs still remember what they need for the run.
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    // setPath affects only QSettings objects created afterwards, hence the call in the
    // constructor, and it works on one format at a time, hence the loop.
    QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
  }
}

QString QtPlatform::NameFilter(const QString& description, const QString& mask) {
  // "Text file" with "*.txt;*.csv;" gives "Text file (*.txt *.csv)": the empty piece after the
  // last ';' is dropped. Without a description the patterns stand alone, with no brackets.
  const QString patterns = mask.split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
  return description.isEmpty() ? patterns : description + QStringLiteral(" (") + patterns + ')';
}

QString QtPlatform::OpenFile(const OpenFileRequest& request) {
  QFileDialog dialog(parent_, request.title, request.folder,
                     NameFilter(request.description, request.mask));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  // The check for an empty list guards constFirst() below, which must not be called on one.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

QString QtPlatform::SaveFile(const SaveFileRequest& request) {
  // names is built in the order of filters, so an index into one is valid in the other. Both
  // outlive exec(), as the lambdas below hold them by reference.
  const std::vector<FileFilter> filters = request.filters();
  QStringList names;
  for (const FileFilter& filter : filters) names << NameFilter(filter.description, filter.mask);
  CheckedSaveDialog dialog(parent_, request.title, [&](QFileDialog& shown, const QString& path) {
    if (!request.refuse) return false;
    const std::optional<Refusal> refusal = request.refuse(path);
    if (!refusal) return false;
    // ShowRefusal ends in ShowMessageBox, which opens over parent_. Pointing parent_ at the save
    // dialog for that time puts the box over it; the rollback restores the window on return.
    const QScopedValueRollback<QPointer<QWidget>> over(parent_, &shown);
    ShowRefusal(*refusal);
    return true;
  });
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // Qt's option is the negative one, so the request's flag is inverted.
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirm_overwrite);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setNameFilters(names);
  // Covers the first file type, on which the dialog starts; the handler below only runs once a
  // type is selected.
  dialog.setDefaultSuffix(request.default_suffix);
  if (!request.file_name.isEmpty()) dialog.selectFile(request.file_name);
  // A name typed without a suffix takes that of the file type chosen.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& chosen) {
    // The signal carries the filter's whole text, so it is looked up among names. A text not found
    // gives -1 and leaves the suffix as it was; of two identical entries the first one's suffix is
    // used.
    const qsizetype index = names.indexOf(chosen);
    if (index >= 0)
      dialog.setDefaultSuffix(filters[static_cast<std::size_t>(index)].default_suffix);
  });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

MessageAnswer QtPlatform::ShowMessageBox(const MessageRequest& request) {
  QMessageBox box(IconOf(request.icon), request.title, WithNewLines(request.prompt),
                  QMessageBox::NoButton, parent_);
  // Without this Qt guesses the format, and a name containing markup could be rendered instead of
  // shown as it is written.
  box.setTextFormat(Qt::PlainText);
  // Setting a detailed text makes Qt add a button that unfolds it, so a box without detail skips
  // the call.
  if (!request.detail.isEmpty()) box.setDetailedText(WithNewLines(request.detail));
  switch (request.buttons) {
    case MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      // The escape button is what Esc or closing the window counts as. In each case here it
      // matches DismissAnswer for the same buttons.
      box.setEscapeButton(QMessageBox::Ok);
      break;
    case MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setEscapeButton(QMessageBox::No);
      break;
    case MessageButtons::RetryCancel:
      box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MessageButtons::SaveDiscardCancel:
      box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      // Qt words this button differently from platform to platform; the fixed text keeps it
      // "Discard".
      box.button(QMessageBox::Discard)->setText(QStringLiteral("Discard"));
      box.setDefaultButton(QMessageBox::Save);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case MessageButtons::SaveAnywayCancel:
      // "Save anyway" stands in the place of the Save button and answers Save.
      box.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
      box.button(QMessageBox::Save)->setText(QStringLiteral("Save anyway"));
      // Enter cancels here, while in the Save/Discard/Cancel box it saves.
      box.setDefaultButton(QMessageBox::Cancel);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    case QMessageBox::Retry:
      return MessageAnswer::Retry;
    case QMessageBox::Cancel:
      return MessageAnswer::Cancel;
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    case QMessageBox::Save:
      return MessageAnswer::Save;
    case QMessageBox::Discard:
      return MessageAnswer::Discard;
    default:
      break;
  }
  // Reached only when exec() returns none of the buttons above.
  return DismissAnswer(request.buttons);
}

std::optional<QColor> QtPlatform::PickColour(const QColor& initial, const CustomColours& custom,
                                             const QString& title) {
  // The custom colours are static in QColorDialog, shared by every instance, so they are filled in
  // before the dialog is made. Each call overwrites all sixteen.
  for (int i = 0; i < static_cast<int>(custom.size()); ++i) {
    QColorDialog::setCustomColor(i, custom[static_cast<std::size_t>(i)]);
  }
  QColorDialog dialog(initial, parent_);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowTitle(title);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.selectedColor();
}

std::optional<std::vector<int>> QtPlatform::ChooseItems(const ChoiceRequest& request) {
  return RunChoiceDialog(request, parent_);
}

// Set to, Add or Scale by, an amount, and a line that says how many of the
// selected values the change alters, kept up to date as the user sets it.
std::optional<BulkChange> QtPlatform::AskBulkChange(const BulkChangeRequest& request) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(request.title);
  // The widgets made with new belong to the dialog as their parent and are deleted with it when
  // this method returns.
  auto* set = new QRadioButton(QObject::tr("&Set to"), &dialog);
  set->setObjectName(QStringLiteral("opt_bulkset"));
  auto* add = new QRadioButton(QObject::tr("&Add (negative: subtract)"), &dialog);
  add->setObjectName(QStringLiteral("opt_bulkadd"));
  auto* scale = new QRadioButton(QObject::tr("S&cale by percent"), &dialog);
  scale->setObjectName(QStringLiteral("opt_bulkscale"));
  set->setChecked(true);
  auto* amount = new QSpinBox(&dialog);
  amount->setObjectName(QStringLiteral("ed_bulkamount"));
  amount->setRange(-1000, 1000);
  amount->setAccessibleName(QObject::tr("Amount"));
  auto* amount_label = new QLabel(QObject::tr("A&mount:"), &dialog);
  amount_label->setBuddy(amount);
  auto* note = new QLabel(request.note, &dialog);
  note->setObjectName(QStringLiteral("lbl_bulknote"));
  note->setWordWrap(true);
  note->setVisible(!request.note.isEmpty());
  auto* preview = new QLabel(&dialog);
  preview->setObjectName(QStringLiteral("lbl_bulkpreview"));
  preview->setWordWrap(true);
  // Reads the widgets at the moment of the call. The preview and the final result both come from
  // here, so the change returned is the one last previewed.
  const auto chosen = [&] {
    BulkChange change;
    change.operation = add->isChecked()     ? BulkOperation::kAdd
                       : scale->isChecked() ? BulkOperation::kScale
                                            : BulkOperation::kSet;
    change.amount = amount->value();
    return change;
  };
  const auto update = [&] {
    // Without a preview function the line describes a change that alters nothing.
    const BulkPreview change = request.preview ? request.preview(chosen()) : BulkPreview{};
    preview->setText(QString::fromStdString(
        DescribeBulkPreview(change.altered, request.cells, change.first.toStdString())));
  };
  // Switching options toggles two buttons, the one left and the one taken, so update runs twice;
  // it only rewrites the label, which makes the repeat harmless.
  for (QRadioButton* option : {set, add, scale}) {
    QObject::connect(option, &QRadioButton::toggled, &dialog, update);
  }
  QObject::connect(amount, &QSpinBox::valueChanged, &dialog, update);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(set);
  layout->addWidget(add);
  layout->addWidget(scale);
  auto* amount_row = new QHBoxLayout;
  amount_row->addWidget(amount_label);
  amount_row->addWidget(amount, 1);
  layout->addLayout(amount_row);
  layout->addWidget(note);
  layout->addWidget(preview);
  layout->addWidget(buttons);
  // Room for the note and a preview line of a value before and after.
  dialog.setMinimumWidth(dialog.fontMetrics().averageCharWidth() * 60);
  // The signals report changes only, so the opening state, Set to 0, has to be previewed by hand.
  update();
  amount->setFocus();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // The dialog is closed by now but still in scope, so its widgets can still be read.
  return chosen();
}

}  // namespace rinkedit
