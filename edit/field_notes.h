// What the store rules made of a text typed into a field of the Team page or
// the player page, in the rules' words (rom/store_rules.h, edit/typed_text.h),
// for every front end's status line: "team name cut to 12 characters and
// upper-cased: FROSTBITE HA", "stat 1 clamped to 254". Each is empty when
// the text was stored as typed. Texts are the model's bytes; a typed number
// is UTF-8, as edit/typed_text.h reads it.
#pragma once

#include <string>
#include <string_view>

#include "rom/editor_model.h"

namespace rinkedit {

std::string TeamNameNote(std::string_view typed);
std::string FranchiseNote(std::string_view typed);
std::string CommentNote(int comment, std::string_view typed);
std::string PlayerNameNote(std::string_view typed);

// A number typed into the field of stat `stat` of `player` (as stored), stored
// as `stored`; for a skater's stat 3 or 4, also stat 5 where the sum of the
// two is more than it holds.
std::string StatFieldNote(const Player& player, int stat, std::string_view typed, int stored);

}  // namespace rinkedit
