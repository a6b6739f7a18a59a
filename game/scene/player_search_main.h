#pragma once

#include "game/scene/friends_picker.h"
#include "game/scene/player_search.h"

namespace ol {

/// The ways to an opponent: the server's choice, a friend, an e-mail address or a user name.
class PlayerSearchMain : public SceneWithAds {
public:
    using SceneWithAds::SceneWithAds;

    void layout(bool animated = false) override;
    void show() override;
    void hide() override;

protected:
    /// In stage units.
    virtual double backButtonMargin() const = 0;
    void createChildren() override;

private:
    std::shared_ptr<CustomButton> addOption(std::string_view type, Callback action);
    /// From the top of the column down.
    std::vector<std::shared_ptr<CustomButton>> visibleOptions() const;
    void enableOptions(bool enabled);
    /// A press during the fly-in calls this early, since only a scene that is shown may switch.
    void completeShow();

    void startBestMatch();
    void chooseFriend();
    void openFriendPicker();
    void openSearch(SearchType type);

    std::shared_ptr<CustomButton> mBackButton;
    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<Image> mLogoImage;
    std::shared_ptr<CustomButton> mBestButton;
    std::shared_ptr<CustomButton> mFacebookButton;
    std::shared_ptr<CustomButton> mEmailButton;
    std::shared_ptr<CustomButton> mUsernameButton;
    std::shared_ptr<FriendsPicker> mFriendsPicker;
    bool mFlyingIn = false;
};

}  // namespace ol
