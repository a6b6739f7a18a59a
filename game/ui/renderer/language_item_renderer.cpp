/*
 * Builds one centred button a single time and refills it from each language row. Type and
 * touchability are set for both outcomes, so a reused row drops the mark of the language it showed
 * before.
 */
#include "game/ui/renderer/language_item_renderer.h"

#include "framework/core/core_application.h"
#include "game/config/config.h"
#include "game/ui/theme.h"

namespace ol {
namespace {

constexpr double LABEL_SIZE = 15;

}  // namespace

void LanguageItemRenderer::initialize() {
    setSize(Config::CELL_WIDTH, Config::CELL_HEIGHT);
    mButton = add<GeneralButton>();
    mButton->label().fontSize = points(LABEL_SIZE);
    mButton->centerAt(Config::CELL_WIDTH / 2, Config::CELL_HEIGHT / 2);
}

void LanguageItemRenderer::commitData() {
    if (!_data) return;
    const bool isCurrent = _data->language == CoreApplication::language;
    mButton->setText(_data->name);
    mButton->setType(isCurrent ? "red" : "default");
    mButton->touchable = !isCurrent;
}

}  // namespace ol
