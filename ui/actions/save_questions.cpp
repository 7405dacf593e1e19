#include "ui/actions/save_questions.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

#include "rom/league_check.h"
#include "rom/picture_source.h"
#include "rom/roster_gaps.h"

namespace rinkedit {
namespace {

QString Tr(const char* text) {
  return QCoreApplication::translate("SaveQuestions", text);
}

}  // namespace

bool ConfirmRosterGaps(const EditorModel& model, Platform& platform) {
  const std::vector<RosterGap> gaps = FindRosterGaps(model);
  if (gaps.empty()) return true;
  QStringList lines;
  for (const RosterGap& gap : gaps) {
    lines << QString::fromStdString(DescribeRosterGap(model, gap));
  }
  MessageRequest box;
  box.title = Tr("Players left out");
  box.prompt = Tr("A roster ends at its first player without a name, so this save leaves out "
                  "named players:\r%1\r\rSave anyway?")
                   .arg(lines.join(QStringLiteral("\r")));
  box.buttons = MessageButtons::SaveAnywayCancel;
  box.icon = MessageIcon::Question;
  return platform.ShowMessage(box) == MessageAnswer::Save;
}

bool ConfirmProblems(const EditorState& state, Platform& platform) {
  QStringList lines;
  for (const Finding& finding :
       CheckLeague(state.model, LeagueLimits{}, FilePictureSource{}, state.load_warnings)) {
    switch (finding.kind) {
      // What a save would write all the same: the user decides.
      case FindingKind::kGoalkeeperBlock:
      case FindingKind::kUnlistedValue:
      case FindingKind::kLoadWarning:
        lines << QString::fromLatin1(DescribeFinding(finding));
        break;
      // Roster gaps were asked about just before; the writer refuses the
      // rest itself, with the reason (a full area, stat 1 of 255, a picture
      // it cannot read). Rules and notes never stop a save.
      default:
        break;
    }
  }
  if (lines.isEmpty()) return true;
  constexpr int kShown = 10;
  if (lines.size() > kShown) {
    const auto more = lines.size() - kShown;
    lines.resize(kShown);
    lines << Tr("and %1 more (View > Check lists them all)").arg(more);
  }
  MessageRequest box;
  box.title = Tr("Problems in the league");
  box.prompt = Tr("The check finds problems in this league:\r%1\r\rSave anyway?")
                   .arg(lines.join(QStringLiteral("\r")));
  box.buttons = MessageButtons::SaveAnywayCancel;
  box.icon = MessageIcon::Question;
  return platform.ShowMessage(box) == MessageAnswer::Save;
}

}  // namespace rinkedit
