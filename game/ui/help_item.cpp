/*
 * Builds the page in `init`, picture first, because the caption hangs from its bottom edge.
 */
#include "game/ui/help_item.h"

#include "framework/assets/assets_manager.h"
#include "game/config/asset_names.h"
#include "game/config/language.h"
#include "game/ui/theme.h"

namespace ol {

void HelpItem::init() {
    mImage = add<Image>(AssetsManager::getTexture(mData.picture, HELP_ATLAS));
    // A picture 200 points wide starts at 50; one wider than the page would get a negative x.
    mImage->x = (points(WIDTH) - mImage->width()) / 2;
    mText = addLabel(*this, points(WIDTH), points(CAPTION_HEIGHT), Language::TUTORIAL_TEXT.at(mData.index),
                     CAPTION_SIZE);
    mText->y = mImage->bottom();
}

}  // namespace ol
