#pragma once

#include "framework/gpu/scene.h"
#include "game/ui/renderer/facebook_item_renderer.h"
#include "platform/controls/grouped_list.h"

namespace ol {

/// Each under its letter, and in the order of the letters.
using FriendGroups = std::vector<ListGroup<VO_Friend>>;

/// The panel in which a friend is challenged or nudged, or a match with one is taken up. It covers the scene
/// that holds it.
class FriendsPicker : public Scene {
public:
    /// The back button has hidden the picker; it does not bubble.
    static constexpr EventType<> CLOSE{"close"};

    using PickCallback = std::function<void(const MatchPtr& match, const PlayerPtr& player)>;

    explicit FriendsPicker(PickCallback callback) : mCallback(std::move(callback)) {}

    /// Replaces the friends and the letters that jump to them.
    void load(FriendGroups groups);

protected:
    void createChildren() override;

private:
    void showLetters(const FriendGroups& groups);
    void handleRowPress(const FacebookItemRenderer* row);

    PickCallback mCallback;
    std::shared_ptr<GroupedList<FacebookItemRenderer>> mList;
    std::shared_ptr<Sprite> mLetters;
};

}  // namespace ol
