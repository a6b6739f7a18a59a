#pragma once

#include "framework/vo/player.h"
#include "game/scene/scene_with_background.h"
#include "game/ui/custom_button.h"
#include "platform/controls/text_input.h"

namespace ol {

enum class SearchType { Username, Email };

struct PlayerSearchData : SceneData {
    SearchType type = SearchType::Username;
    /// What the input starts with in a search by address.
    std::string email;
};

/// Finds an opponent by user name or by e-mail address.
class PlayerSearch : public SceneWithBackground {
public:
    using SceneWithBackground::SceneWithBackground;

    void layout(bool animated = false) override;
    void show() override;

protected:
    /// From the top of the stage, in its units.
    struct Tops {
        double title;
        double input;
        double button;
    };

    virtual Tops tops() const = 0;
    void createChildren() override;

private:
    bool byEmail() { return dataAs<PlayerSearchData>().type == SearchType::Email; }
    void findPlayer();
    void handleMatchPlayer(const PlayerPtr& found);
    void checkPlayer(const PlayerPtr& opponent);

    std::shared_ptr<TextField> mTitleText;
    std::shared_ptr<TextInput> mInput;
    std::shared_ptr<CustomButton> mSearchButton;
};

}  // namespace ol
