#include <gtest/gtest.h>

#include <algorithm>

#include "game/config/language.h"
#include "game/ui/play_message.h"
#include "game/ui/theme.h"
#include "platform/display/text_field.h"
#include "tests/support/tour/tour.h"

namespace test {
namespace {

/// A label that has to shrink further than this stands out from the labels beside it.
constexpr double SMALLEST_SHRINK = 0.7;
/// Of a stage unit, for rounding.
constexpr double SLACK = 0.5;
/// How far the middles of a round's message and of its score may lie apart, in points.
constexpr double MESSAGE_SLACK = 1;

/// What is seen of a round's message lies centred over its score.
void expectCentredOverTheScore(const PlayMessage& message, const std::string& screen) {
    std::vector<std::shared_ptr<TextField>> texts;
    for (const DisplayObjectPtr& child : message.children()) {
        const auto text = std::dynamic_pointer_cast<TextField>(child);
        if (text && text->visible && !text->text().empty()) texts.push_back(text);
    }
    if (texts.size() < 2) return;
    const TextField& banner = *texts.front();
    const TextField& score = *texts.back();
    EXPECT_NEAR(banner.localToGlobal(banner.inkBounds().center()).x,
                score.localToGlobal(score.localBounds().center()).x, points(MESSAGE_SLACK))
        << screen << ": " << banner.text();
}

class TextsFit : public testing::TestWithParam<LanguageRow> {};

TEST_P(TextsFit, OnEveryScreenWithoutShrinkingMuch) {
    const auto visit = [](TestGame& game, const std::string& screen) {
        for (const auto& field : game.findAll<TextField>()) {
            if (field->text().empty()) continue;
            const TextLayout& layout = field->layout();
            EXPECT_LE(layout.bounds.width, field->localBounds().width + SLACK)
                << screen << ": " << field->text();
            if (field->autoScale) {
                EXPECT_GE(layout.fontSize, field->fontSize * SMALLEST_SHRINK)
                    << screen << ": " << field->text();
            }
        }
        for (const auto& message : game.findAll<PlayMessage>()) expectCentredOverTheScore(*message, screen);
    };
    Tour({.language = GetParam().language, .visit = visit}).run();
}

INSTANTIATE_TEST_SUITE_P(Languages, TextsFit, testing::ValuesIn(Language::SUPPORT_LANGUAGE),
                         [](const testing::TestParamInfo<LanguageRow>& row) {
                             std::string name = row.param.language;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
}  // namespace test
