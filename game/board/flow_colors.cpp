/*
 * Deals the puzzle's flows their colours from a shuffled palette and keeps a tint for each colour.
 * Tints are keyed by colour, not by position, so they stay valid however often assign shuffles.
 */
#include "game/board/flow_colors.h"

#include "framework/utils/color_util.h"
#include "platform/runtime/runtime.h"

namespace ol {

std::array<Color, Table::MAX_FLOWS> FlowColors::COLORS{
    0x8300F5, 0xF5A300, 0x75DB00, 0x1A00C2, 0xC2001A, 0xA85A00, 0x008F13, 0x00A3F5, 0xE83E00, 0xDBCD00,
    0xB500C2, 0x00B579, 0x8F2600, 0x8F7200, 0x00F583, 0x005DE8, 0x00CDDB, 0xC20067, 0x0091B5, 0x004C8F,
};
std::map<int, Color> FlowColors::COLORS_INDEX;

namespace {

const ResetAfterRun RESET{FlowColors::COLORS, FlowColors::COLORS_INDEX};

constexpr double TINT_PERCENT = 70;

std::map<Color, Color> mixTints() {
    // The special colour needs a tint too, or tintOf would throw for NO_GROUP.
    std::map<Color, Color> tints{{FlowColors::SPECIAL_COLOR, 0}};
    for (const Color color : FlowColors::COLORS) tints.emplace(color, 0);
    for (auto& [color, tint] : tints) tint = ColorUtil::brightenColor(color, TINT_PERCENT);
    return tints;
}

}  // namespace

const std::map<Color, Color> FlowColors::SAT_COLORS = mixTints();

void FlowColors::assign(const Table& table) {
    rng().shuffle(COLORS);
    COLORS_INDEX.clear();
    for (Flow* flow : table.flows()) {
        if (flow->isBlocker) continue;
        // The map's size before the insertion serves as the next number, so blockers leave no
        // gaps.
        flow->index = static_cast<int>(COLORS_INDEX.size());
        COLORS_INDEX[flow->group] = COLORS.at(flow->index);
    }
}

}  // namespace ol
