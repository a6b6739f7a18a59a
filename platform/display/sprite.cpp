/*
 * Keeps an ordered list of children in step with each child's pointer to its parent, and passes
 * drawing, touches and stage changes down the tree. addChildAt() and detach() change both sides of
 * that link together. Listeners may rearrange the tree while they run, so the code looks at a
 * child's parent again after calling them.
 */
#include "platform/display/sprite.h"

#include <algorithm>
#include <stdexcept>

#include "platform/runtime/runtime.h"

namespace platform {

Sprite::~Sprite() {
    // Children are shared and may outlive the sprite, so their pointers to it must not dangle.
    for (const auto& child : mChildren) child->mParent = nullptr;
}

void Sprite::addChild(DisplayObjectPtr child) {
    addChildAt(std::move(child), mChildren.size());
}

void Sprite::addChildAt(DisplayObjectPtr child, std::size_t index) {
    if (!child || !child->alive()) throw std::logic_error("A missing or disposed object cannot be a child");
    // Begins at this sprite itself, so adding a sprite to itself is refused too.
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->mParent) {
        if (ancestor == child.get()) throw std::logic_error("An object cannot be its own descendant");
    }

    if (child->mParent == this) {
        detach(*child);
    } else {
        child->removeFromParent();
    }
    // The index counts the list after the child was taken out: moving A to 1 in A, B, C gives B,
    // A, C. A larger index means the end.
    mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(std::min(index, mChildren.size())),
                     child);
    child->mParent = this;

    // A disposed sprite still takes the child, but disposes it at once.
    if (!alive()) {
        child->dispose();
    } else if (stage()) {
        child->announce(true);
    }
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.mParent != this) return;
    eventLoop().holdUntilTurnEnds(child.shared());
    child.announce(false);
    // A listener may already have moved the child elsewhere, and then its new link must stay.
    if (child.mParent == this) detach(child);
}

void Sprite::disposeChildren() {
    // Takes the last child afresh each time, because disposing one may change the list.
    while (!mChildren.empty()) {
        const DisplayObjectPtr child = mChildren.back();
        child->dispose();
        removeChild(*child);
    }
}

bool Sprite::contains(const DisplayObject& object) const {
    const DisplayObject* ancestor = &object;
    while (ancestor && ancestor != this) ancestor = ancestor->mParent;
    return ancestor == this;
}

void Sprite::dispose() {
    DisplayObject::dispose();
    disposeChildren();
}

Rect Sprite::localBounds() const {
    if (clipRect) return *clipRect;
    std::optional<Rect> box;
    for (const auto& child : mChildren) box = box ? box->united(child->bounds()) : child->bounds();
    return box.value_or(Rect{});
}

DisplayObject* Sprite::hitTest(Point local) {
    if (!visible || !touchable || (clipRect && !clipRect->contains(local))) return nullptr;
    // Goes from the top down, so the child drawn last gets the touch. The sprite itself is never
    // the answer.
    for (auto child = mChildren.rbegin(); child != mChildren.rend(); ++child) {
        if (DisplayObject* hit = (*child)->hitTest((*child)->transform().inverted().map(local))) return hit;
    }
    return nullptr;
}

void Sprite::draw(Painter& painter) {
    if (clipRect) painter.clipTo(*clipRect);
    for (const auto& child : mChildren) painter.paint(*child);
}

void Sprite::announce(bool onStage) {
    DisplayObject::announce(onStage);
    // The listeners may rearrange the tree, so each child's place is checked again before it is told.
    for (const auto& child : std::vector(mChildren)) {
        if (child->mParent == this && (!onStage || stage())) child->announce(onStage);
    }
}

void Sprite::detach(DisplayObject& child) {
    child.mParent = nullptr;
    // From the top, where children are most often taken from.
    const auto place = std::find_if(mChildren.rbegin(), mChildren.rend(),
                                    [&](const DisplayObjectPtr& entry) { return entry.get() == &child; });
    // A reverse iterator's base lies one element further on, hence the step before converting. The
    // child must be in the list.
    mChildren.erase(std::next(place).base());
}

}  // namespace platform
