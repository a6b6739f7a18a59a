/*
 * Lays out an icon, a title and a button in `initialize`, and fills them from the row's data in
 * `commitData`. The id chooses the title and the button's words, while the icon's name comes with
 * the data. Presses are not handled here.
 */
#include "game/ui/renderer/iap_item_renderer.h"

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/ui/renderer/row_parts.h"

namespace ol {
namespace {

constexpr double ICON_LEFT = 10;
constexpr double ICON_SIZE = 45;
constexpr double TITLE_LEFT = 50;
constexpr double TITLE_TOP = 5;
constexpr double TITLE_WIDTH = 160;
/// The box reaches under the icon and up to the button, so its letters keep this far from its sides.
constexpr double TITLE_PADDING = 6;
constexpr double TITLE_SIZE = 14;
constexpr double BUTTON_LEFT = 210;
constexpr double BUTTON_LABEL_SIZE = 11;

}  // namespace

void IAPItemRenderer::initialize() {
    setUpRow(*this);

    mIcon = add<Image>(commonTexture("icon-store-free"));
    mIcon->touchable = false;
    mIcon->setSize(points(ICON_SIZE), points(ICON_SIZE));
    // The cell height is already in stage units, unlike the constants above, which go through
    // `points`.
    mIcon->moveTo(points(ICON_LEFT), (Config::CELL_HEIGHT - mIcon->height()) / 2);

    mTitle = addLabel(*this, points(TITLE_WIDTH), Config::CELL_HEIGHT, "", TITLE_SIZE, Palette::GREY);
    mTitle->wordWrap = false;
    // The icon ends at 55 and the box starts at 50, so the padding moves the letters to 56; on the
    // right they stop at 204, before the button at 210.
    mTitle->padding = points(TITLE_PADDING);
    mTitle->moveTo(points(TITLE_LEFT), points(TITLE_TOP));

    mButton = add<GeneralButton>("", "item-play");
    // Replaces the larger size that `GeneralButton` sets in its constructor.
    mButton->label().fontSize = points(BUTTON_LABEL_SIZE);
    mButton->moveTo(points(BUTTON_LEFT), (Config::CELL_HEIGHT - mButton->height()) / 2);
}

void IAPItemRenderer::commitData() {
    if (!_data) return;
    // Each id needs an entry in this table, as there is no fallback title.
    mTitle->setText(Language::IAP_TITLE.at(_data->id));
    mIcon->setTexture(commonTexture(_data->icon));
    // Only the video has words of its own; any other id gets those of the offers.
    mButton->setText(_data->id == FreeCoinRow::VIDEO ? Language::IAP_WATCH_BUTTON
                                                     : Language::IAP_OFFERS_BUTTON);
}

}  // namespace ol
