#pragma once

#include "framework/vo/match.h"
#include "game/ol.h"
#include "platform/runtime/owner.h"

/// What the logged-in player does with opponents, from whichever screen.
namespace ol {

/// Has the server choose an opponent, and answers a new match against them. When there is none, it answers
/// null and tells the player so.
void findBestMatch(const Owner& owner, std::function<void(MatchPtr)> callback);

/// Reminds the opponent of their turn. The match waits from now on, whatever the server answers.
void nudgeOpponent(VO_Match& match);

}  // namespace ol
