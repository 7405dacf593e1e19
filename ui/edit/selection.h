// The team and the player the pages show. The team is the position of the
// team page's scroll bar scl1 (team x 10) and the player the value of the
// player page's spinner udn_player: those pages keep them in their controls
// and tell the selection of every move the user makes; the other pages read
// them here and hear of each move, so that no page reaches into another.
//
// The player page is stored into the team shown before the team changes
// (leavingTeam), and the player number stays when it does. A step that is
// undone or redone first brings its team and player into view.
#pragma once

#include <QObject>

#include "edit/model_change.h"

namespace rinkedit {

class ModelEditor;

class Selection : public QObject {
  Q_OBJECT

 public:
  // Team 1, player 1. The selection hears of `editor`'s changes before any
  // page that connects to it later, so that a step's team is shown before its
  // value is.
  explicit Selection(ModelEditor& editor, QObject* parent = nullptr);

  int team() const { return team_; }
  int player() const { return player_; }

  // The user is about to choose another team: the player page stores itself.
  void LeaveTeam();
  // Shows team `team` (1..28), the same player number: teamChanged, even when
  // the team is the one shown, so that every page shows it anew.
  void SetTeam(int team);
  // Shows player `player` (1..32) of the team shown: playerChanged when it is
  // another one.
  void SetPlayer(int player);
  // Both at once: one teamChanged when the team changes, else as SetPlayer.
  void Show(int team, int player);

 signals:
  void leavingTeam();
  void teamChanged(int team);  // the player may have changed with it
  void playerChanged(int player);

 private:
  void OnModelChanged(const ModelChange& change, ChangeOrigin origin);

  int team_ = 1;
  int player_ = 1;
};

}  // namespace rinkedit
