#pragma once

#include "framework/vo/replies.h"
#include "tools/server/services/call.h"

/// The statistics, the weekly tournament and the daily bonus. Days and weeks are those of UTC, and a week
/// begins on Monday.
namespace server::standings {

void open(const Call& call, Id player);

/// Counts a finished round, unless the player has had his quota of the week; `outcome` is the `result` of
/// the player's record.
void recordRound(const Call& call, Id player, std::string_view outcome, double score);

/// Pays the daily bonus when it is due, and answers a match list that holds the news and no matches yet.
/// The one answer that announces a week's end holds that week's figures.
MatchListReply visit(const Call& call, Id player);

}  // namespace server::standings
