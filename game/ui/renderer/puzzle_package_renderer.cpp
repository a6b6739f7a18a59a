/*
 * Fills one row layout with either a puzzle package or a power-up offer. `initialize` makes the
 * children for both kinds, and each commit first sets which of them are visible, so a row can
 * change from one kind to the other. That has to precede the placing of the texts, because
 * `placeTexts` looks at the rating's visibility to find the room for the name. The button is
 * filled last through the virtual `commitButton`, which is the step the subclasses replace.
 */
#include "game/ui/renderer/puzzle_package_renderer.h"

#include "framework/utils/string_util.h"
#include "game/config/config.h"
#include "game/config/language.h"
#include "game/ui/power_up_button.h"
#include "game/ui/renderer/row_parts.h"
#include "platform/data/utf8.h"

namespace ol {
namespace {

constexpr double PADDING = 4;
constexpr double NAME_TOP = 8;
constexpr double NAME_HEIGHT = 24;
constexpr double NAME_SIZE = 16;
constexpr double LONG_NAME_SIZE = 10;
constexpr std::size_t LONG_NAME_LENGTH = 14;
constexpr double DESCRIPTION_TOP = NAME_TOP + NAME_HEIGHT;
constexpr double DESCRIPTION_HEIGHT = 18;
constexpr double DESCRIPTION_SIZE = 11;
constexpr double BUTTON_LABEL_SIZE = 13;
constexpr double STAR_SIZE = 20;
constexpr double ICON_SIZE = 45;
constexpr double FEATURE_SIZE = 10;
constexpr double FEATURE_PITCH = FEATURE_SIZE + 3;

constexpr int RINGS_PER_LEVEL = 5;

}  // namespace

void PuzzlePackageRenderer::initialize() {
    setUpRow(*this);

    mName = addLabel(*this, 0, points(NAME_HEIGHT), "", NAME_SIZE);
    mName->y = points(NAME_TOP);
    mDescription = addLabel(*this, 0, points(DESCRIPTION_HEIGHT), "", DESCRIPTION_SIZE, Palette::GREY);
    mDescription->y = points(DESCRIPTION_TOP);
    for (const auto& text : {mName, mDescription}) {
        text->hAlign = HAlign::Left;
        text->wordWrap = false;
    }

    mButton = add<CustomButton>("", "small-blue");
    mButton->label().fontSize = points(BUTTON_LABEL_SIZE);
    mButton->moveTo(Config::CELL_WIDTH - mButton->width(), (Config::CELL_HEIGHT - mButton->height()) / 2);

    mRating = add<Rating>(points(STAR_SIZE));
    // Keeps room for all the stars and a gap to the left of the button, and centres them on the
    // name's line: 8 + (24 - 20) / 2 = 10 points from the top.
    mRating->moveTo(mButton->x - points(Rating::STAR_COUNT * STAR_SIZE + PADDING),
                    points(NAME_TOP + (NAME_HEIGHT - STAR_SIZE) / 2));

    mIcon = add<Image>(commonTexture("icon-powerup-double"));
    mIcon->setSize(points(ICON_SIZE), points(ICON_SIZE));
    mIcon->y = (Config::CELL_HEIGHT - mIcon->height()) / 2;
    mBadge = addBadge(*this);
    // The badge sticks out 4 points past the icon's right and upper edges.
    mBadge->moveTo(mIcon->right() + points(PADDING) - mBadge->width(), mIcon->y - points(PADDING));

    for (std::size_t slot = 0; slot < mFeatures.size(); ++slot) {
        const auto icon = mFeatures[slot] = add<Image>(commonTexture("package-icon-block"));
        icon->setSize(points(FEATURE_SIZE), points(FEATURE_SIZE));
        // The slots start at 4, 17 and 30 points, on the line of the description.
        icon->moveTo(points(PADDING + slot * FEATURE_PITCH),
                     points(DESCRIPTION_TOP + (DESCRIPTION_HEIGHT - FEATURE_SIZE) / 2));
    }
}

void PuzzlePackageRenderer::commitData() {
    // A row with neither a package nor an offer is left as it was.
    if (!_data || (!_data->package() && !_data->powerUp())) return;

    const bool isOffer = _data->powerUp().has_value();
    mIcon->visible = mBadge->visible = isOffer;
    mRating->visible = !isOffer;
    // `showFeatures` turns on just the icons a package needs, so those of the previous fill must
    // go first; an offer shows none.
    for (const auto& icon : mFeatures) icon->visible = false;

    if (isOffer) {
        commitPowerUp(*_data->powerUp());
    } else {
        commitPackage(*_data->package());
    }
    commitButton(*_data);
}

void PuzzlePackageRenderer::commitButton(const StoreRow& item) {
    // A locked package shows its price instead of a play button. An offer has no package, so it
    // goes on to the label for buying.
    if (item.package() && item.package()->lock) return showPrice(item);
    mButton->setType("small-blue");
    mButton->setText(item.package() ? Language::PLAY : Language::STORE_BUTTON_BUY);
}

void PuzzlePackageRenderer::showPrice(const StoreRow& item) {
    mButton->setType("small-buy");
    // An item without a cost gets an empty label, which keeps it apart from a cost of 0.
    mButton->setText(item.cost() ? std::to_string(*item.cost()) : "");
}

void PuzzlePackageRenderer::commitPowerUp(const PowerUpRow& offer) {
    mName->setText(offer.id == PowerUp::DOUBLE_SCORE ? Language::STORE_POWERUP_1_TITLE
                                                     : Language::STORE_POWERUP_2_TITLE);
    mName->fontSize = points(NAME_SIZE);
    mDescription->setText(Language::STORE_POWERUP_DESC);
    mIcon->setTexture(commonTexture(offer.icon));
    mBadge->setText(std::to_string(Config::ownedCount(offer.id)));

    // Both texts start at 45 + 3 * 4 = 57 points, clear of the icon and of the badge that juts out
    // beside it.
    constexpr double LEFT = ICON_SIZE + 3 * PADDING;
    placeTexts(LEFT, LEFT);
}

void PuzzlePackageRenderer::commitPackage(const Package& pack) {
    mName->setText(Language::getTitleName(pack.title));
    // Counts characters and not bytes: seven Chinese characters take 21 bytes in UTF-8 but still
    // get the large size. From 14 characters on, the name is set at 10 points instead of 16.
    const bool isLong = decodeUtf8(mName->text()).size() >= LONG_NAME_LENGTH;
    mName->fontSize = points(isLong ? LONG_NAME_SIZE : NAME_SIZE);
    mDescription->setText(pack.desc);
    mRating->setValue(pack.level.value_or(-1));
    // With two features the description starts at 4 + 2 * 13 = 30 points, just after the second
    // icon; with none it starts at the padding, below the name.
    placeTexts(PADDING, PADDING + showFeatures(pack) * FEATURE_PITCH);
}

int PuzzlePackageRenderer::showFeatures(const Package& pack) {
    const std::pair<int, const char*> features[] = {{pack.block, "package-icon-block"},
                                                    {pack.bridge, "package-icon-bridge"},
                                                    {pack.branch, "package-icon-branch"}};
    int shown = 0;
    for (const auto& [count, texture] : features) {
        if (count <= 0) continue;
        // Slots fill from the left without gaps: a package with bridges and branches but no blocks
        // uses slots 0 and 1. `features` must not grow longer than `mFeatures`, which has one slot
        // for each entry.
        Image& icon = *mFeatures[shown++];
        icon.setTexture(commonTexture(texture));
        icon.visible = true;
    }
    return shown;
}

void PuzzlePackageRenderer::placeTexts(double nameLeft, double descriptionLeft) {
    const double right = mButton->x - points(PADDING);
    mName->x = points(nameLeft);
    // The name stops before the stars when they are visible, while the description may run on
    // below them up to the button.
    mName->setWidth((mRating->visible ? mRating->x - points(PADDING) : right) - mName->x);
    mDescription->x = points(descriptionLeft);
    mDescription->setWidth(right - mDescription->x);
}

void MultiPuzzlePackageRenderer::commitButton(const StoreRow& item) {
    PuzzlePackageRenderer::commitButton(item);
    const double level = item.package() ? item.package()->level.value_or(0) : 0;
    mButton->setType("item-play");
    // A package of level 2 shows (2 + 1) * 5 = 15. One without a level counts as level 0 and shows
    // 5.
    mButton->setTitleText(
        StringUtil::substitute(Language::MULTI_MAIN_EARN_BUTTON, (level + 1) * RINGS_PER_LEVEL));
}

}  // namespace ol
