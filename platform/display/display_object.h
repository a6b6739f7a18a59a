#pragma once

#include <string>

#include "platform/display/painter.h"
#include "platform/runtime/events.h"

namespace platform {

class Sprite;
class Stage;

/// Sent to an object, and then to its children, when it comes to lie on a stage.
inline constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
/// Sent in the same way just before it leaves the stage.
inline constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};

/// A node of the display tree. Make it with `std::make_shared` or `Sprite::add`: a parent owns its
/// children, and a child only points up.
class DisplayObject : public EventDispatcher {
public:
    /// Where the pivot lies in the parent.
    double x = 0;
    double y = 0;
    /// The point of the object, in its own coordinates, about which it scales and turns.
    double pivotX = 0;
    double pivotY = 0;
    double scaleX = 1;
    double scaleY = 1;
    /// In radians, clockwise.
    double rotation = 0;
    double alpha = 1;
    bool visible = true;
    /// Whether this object and its children take touches. Opacity has no say in that.
    bool touchable = true;
    BlendMode blendMode = BlendMode::Inherit;

    /// Ends the object: it leaves its parent, its children are disposed of, and no listener, timer or
    /// tween bound to it runs again. Its memory lasts until the end of the turn, so a handler may go on.
    virtual void dispose();

    Sprite* parent() const { return mParent; }
    /// Null while the object is not on a stage.
    Stage* stage() const;
    void removeFromParent(bool andDispose = false);

    void moveTo(double newX, double newY);
    /// Moves the object so that the middle of its bounds lies at the point.
    void centerAt(double centerX, double centerY);
    /// Puts the pivot in the middle of the object.
    void centerPivot();

    /// The box around the content, in the object's own coordinates.
    virtual Rect localBounds() const = 0;
    /// The same box in the parent's coordinates, which the size and the edges below are read from.
    Rect bounds() const;
    Rect stageBounds() const;
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }
    double right() const { return bounds().right(); }
    double bottom() const { return bounds().bottom(); }

    /// Scales the object to the size; an object that lays itself out overrides this to resize instead.
    virtual void setSize(double newWidth, double newHeight);
    void setWidth(double newWidth);
    void setHeight(double newHeight);

    /// From the object's own coordinates to its parent's.
    Matrix transform() const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// The topmost visible and touchable object at a point in this one's own coordinates.
    virtual DisplayObject* hitTest(Point local);

    /// Draws the content in the object's own coordinates. It must not change the tree.
    virtual void draw(Painter& painter) = 0;

    /// Called once a frame while the object is on the animation clock.
    virtual void advanceTime(double /*seconds*/) {}

    std::shared_ptr<DisplayObject> shared();

protected:
    EventDispatcher* eventParent() const override;

private:
    friend class Sprite;
    friend class Stage;

    /// Tells this object and all below it that they have entered or are leaving the stage.
    virtual void announce(bool onStage);
    Matrix globalTransform() const;

    Sprite* mParent = nullptr;
    bool mIsStage = false;
    bool mAnnouncedOnStage = false;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
