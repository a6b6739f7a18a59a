#pragma once

#include <optional>

#include "platform/display/display_object.h"

namespace platform {

/// A container of display objects, which are drawn in order, the last on top.
class Sprite : public DisplayObject {
public:
    /// When set, the children are drawn and touched only inside it, and it is the sprite's bounds.
    std::optional<Rect> clipRect;

    ~Sprite() override;

    /// Makes a child and puts it on top.
    template <class Child, class... Args>
    std::shared_ptr<Child> add(Args&&... args) {
        auto child = std::make_shared<Child>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }

    /// Puts `child` on top, taking it from the parent that it has, which may be this one.
    void addChild(DisplayObjectPtr child);
    void addChildAt(DisplayObjectPtr child, std::size_t index);
    /// Does nothing when `child` is not a child of this sprite.
    void removeChild(DisplayObject& child);
    void disposeChildren();

    const std::vector<DisplayObjectPtr>& children() const { return mChildren; }
    /// Whether `object` is this sprite or lies anywhere below it.
    bool contains(const DisplayObject& object) const;

    void dispose() override;
    /// Around all the children, the invisible ones too.
    Rect localBounds() const override;
    DisplayObject* hitTest(Point local) override;
    void draw(Painter& painter) override;

private:
    void announce(bool onStage) override;
    void detach(DisplayObject& child);

    std::vector<DisplayObjectPtr> mChildren;
};

}  // namespace platform
