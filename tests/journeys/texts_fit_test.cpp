#include <gtest/gtest.h>

#include <algorithm>

#include "game/config/language.h"
#include "platform/display/text_field.h"
#include "tests/support/tour/tour.h"

namespace test {
namespace {

/// A label that has to shrink further than this stands out from the labels beside it.
constexpr double SMALLEST_SHRINK = 0.7;
/// Of a stage unit, for rounding.
constexpr double SLACK = 0.5;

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
