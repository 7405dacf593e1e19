/*
 * Asks up to two questions before a save, from what QuestionsBeforeSaving finds in the current
 * model, the loaded one and the steps done. An empty list asks nothing, and Cancel at the first
 * question ends the save before the second is shown.
 */
#include "ui/actions/save_questions.h"

#include <QCoreApplication>
#include <QStringList>
#include <string>
#include <vector>

#include "edit/save_questions.h"

namespace rinkedit {
namespace {

QString Tr(const char* text) {
  // The functions here are no members of a QObject and have no tr() of their own, so the
  // translation context is named explicitly.
  return QCoreApplication::translate("SaveQuestions", text);
}

// The first ten lines, then how many more there are.
QString Listed(const std::vector<std::string>& sentences) {
  constexpr std::size_t kShown = 10;
  QStringList lines;
  for (std::size_t i = 0; i < sentences.size() && i < kShown; ++i) {
    lines << MessageText(sentences[i]);
  }
  if (sentences.size() > kShown) {
    // With 13 sentences, ten are listed and this line says 3 more.
    lines << Tr("and %1 more (View > Check lists them all)").arg(sentences.size() - kShown);
  }
  return lines.join(QStringLiteral("\r"));
}

bool Ask(Platform& platform, const QString& title, const QString& prompt) {
  MessageRequest box;
  box.title = title;
  box.prompt = prompt;
  box.buttons = MessageButtons::SaveAnywayCancel;
  box.icon = MessageIcon::Question;
  // An answer other than Save counts as a no.
  return platform.ShowMessage(box) == MessageAnswer::Save;
}

}  // namespace

bool ConfirmSave(const EditorState& state, const ModelEditor& editor, Platform& platform) {
  const SaveQuestions questions =
      QuestionsBeforeSaving(state.model, state.loaded_model, editor.DoneSteps());
  if (!questions.roster_gaps.empty() &&
      !Ask(platform, Tr("Players left out"),
           Tr("A roster ends at its first player without a name, so this save leaves out "
              "named players:\r%1\r\rSave anyway?")
               .arg(Listed(questions.roster_gaps)))) {
    return false;
  }
  return questions.problems.empty() ||
         Ask(platform, Tr("Edits the save writes as they stand"),
             Tr("Since the ROM was loaded, edits brought in values that a save writes as they "
                "stand:\r%1\r\rSave anyway?")
                 .arg(Listed(questions.problems)));
}

}  // namespace rinkedit
