#pragma once

#include "framework/renderer/custom_data_renderer.h"
#include "framework/vo/match.h"
#include "game/ui/custom_button.h"
#include "game/ui/fb_loader_image.h"

namespace ol {

/// A row of the match list: one match, or the head row with its button for a new one. The row handles no
/// press: the scene hears its buttons on the list.
class MatchItemRenderer : public CustomDataRenderer<VO_Match> {
protected:
    void initialize() override;
    void commitData() override;

private:
    /// The lengths are in points.
    std::shared_ptr<TextField> addLine(double top, double height, double fontSize, Color color);
    void commitMatch(const VO_Match& match);
    void commitStanding(const VO_Match& match, std::optional<MatchStatus> status);

    std::shared_ptr<FBLoaderImage> mImage;
    std::shared_ptr<Image> mFacebookImage;
    std::shared_ptr<TextField> mNameText;
    std::shared_ptr<TextField> mDescText;
    /// The opponent's count of wins, and the player's own.
    std::shared_ptr<TextField> mDescAText;
    std::shared_ptr<TextField> mDescBText;
    std::shared_ptr<TextField> mLastWinnerText;
    std::shared_ptr<TextField> mLastPlay;
    std::shared_ptr<GeneralButton> mButton;
    std::shared_ptr<CustomButton> mCreateButton;
};

}  // namespace ol
