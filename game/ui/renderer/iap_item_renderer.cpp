#include "game/ui/renderer/iap_item_renderer.h"

#include "game/config/config.h"
#include "game/config/language.h"
#include "game/ui/renderer/row_parts.h"

namespace ol {
namespace {

constexpr double ICON_LEFT = 10;
constexpr double ICON_SIZE = 45;
constexpr double TITLE_MARGIN = 6;
constexpr double TITLE_SIZE = 14;
constexpr double BUTTON_LEFT = 210;
constexpr double BUTTON_LABEL_SIZE = 11;

}  // namespace

void IAPItemRenderer::initialize() {
    setUpRow(*this);

    mIcon = add<Image>(commonTexture("icon-store-free"));
    mIcon->touchable = false;
    mIcon->setSize(points(ICON_SIZE), points(ICON_SIZE));
    mIcon->moveTo(points(ICON_LEFT), (Config::CELL_HEIGHT - mIcon->height()) / 2);

    const double titleLeft = mIcon->right() + points(TITLE_MARGIN);
    mTitle = addLabel(*this, points(BUTTON_LEFT - TITLE_MARGIN) - titleLeft, mIcon->height(), "", TITLE_SIZE,
                      Palette::GREY, HAlign::Left);
    mTitle->wordWrap = false;
    mTitle->moveTo(titleLeft, mIcon->y);

    mButton = add<GeneralButton>("", "item-play");
    mButton->label().fontSize = points(BUTTON_LABEL_SIZE);
    mButton->moveTo(points(BUTTON_LEFT), (Config::CELL_HEIGHT - mButton->height()) / 2);
}

void IAPItemRenderer::commitData() {
    if (!_data) return;
    mTitle->setText(Language::IAP_TITLE.at(_data->id));
    mIcon->setTexture(commonTexture(_data->icon));
    mButton->setText(_data->id == FreeCoinRow::VIDEO ? Language::IAP_WATCH_BUTTON
                                                     : Language::IAP_OFFERS_BUTTON);
}

}  // namespace ol
