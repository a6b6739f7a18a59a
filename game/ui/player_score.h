#pragma once

#include "framework/gpu/basic_sprite.h"
#include "framework/gpu/ui/animated_text_field.h"
#include "game/ui/fb_loader_image.h"

namespace ol {

/// Of the two players of a match, the own one is always shown on the left.
enum class PlayerSide { Own, Opponent };

/// A player's picture in a top corner of the stage, with a title and a score beside it.
class PlayerScore : public BasicSprite {
public:
    /// `pictureSize` is in points.
    PlayerScore(PlayerSide side, double pictureSize) : mSide(side), mPictureSize(pictureSize) {}

    /// The own player is titled "Me", and the opponent by name. Null keeps the placeholder picture.
    void setPlayer(const PlayerPtr& player);
    /// It reads "0" at first.
    AnimatedTextField& score() const { return *mScore; }

protected:
    void init() override;

private:
    PlayerSide mSide;
    double mPictureSize;
    std::shared_ptr<FBLoaderImage> mImage;
    std::shared_ptr<TextField> mTitle;
    std::shared_ptr<AnimatedTextField> mScore;
};

/// Puts `object` at `inset` points from the edge of the stage that belongs to `side`.
void placeFromEdge(DisplayObject& object, PlayerSide side, double inset);
/// Towards the edge that belongs to `side`.
HAlign outward(PlayerSide side);

}  // namespace ol
