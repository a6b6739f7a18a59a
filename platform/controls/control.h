#pragma once

#include "platform/display/sprite.h"

namespace platform {

/// The state of a control has changed; it does not bubble.
inline constexpr EventType<> CHANGE{"change"};

/// What a control has to bring up to date.
enum class Invalidation : unsigned { Data = 1, Selected = 2, Size = 4, Scroll = 8, All = 15 };

/// A sprite with a size of its own that puts its work off: its setters only raise flags, and one draw pass
/// deals with all of them before the next frame is painted.
class Control : public Sprite {
public:
    /// A disabled control swallows its touches.
    bool enabled = true;

    Control();

    void invalidate(Invalidation flag = Invalidation::All);
    /// Runs the draw pass now if a flag is raised. It does nothing until the control has been on a stage.
    void validate();

    void setSize(double newWidth, double newHeight) override;
    Rect localBounds() const override { return mArea; }
    DisplayObject* hitTest(Point local) override;
    using Sprite::draw;

protected:
    /// Builds the children; it runs once, when the control is first on a stage.
    virtual void initialize() {}
    /// The draw pass. A flag raised during it asks for another.
    virtual void draw() {}

    /// Whether the draw pass that is running has to deal with `flag`.
    bool isInvalid(Invalidation flag) const { return (mFlagsOfPass & static_cast<unsigned>(flag)) != 0; }

private:
    Rect mArea;
    bool mInitialized = false;
    unsigned mFlags = 0;
    unsigned mFlagsOfPass = 0;
};

}  // namespace platform
