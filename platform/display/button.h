#pragma once

#include <optional>

#include "platform/display/image.h"
#include "platform/display/input.h"
#include "platform/display/sprite.h"
#include "platform/display/text_field.h"

namespace platform {

/// A button was pressed and released; it bubbles from the button.
inline constexpr EventType<> TRIGGERED{"triggered"};

/// A picture with a label. It shrinks a little under the finger, with whatever else has been added to it.
class Button : public Sprite {
public:
    /// A disabled button is drawn faint, and swallows its touches.
    bool enabled = true;
    double alphaWhenDisabled = 0.5;

    explicit Button(TexturePtr face, std::string text = {});

    /// The picture, which starts at its texture's size.
    Image& face() const { return *mFace; }
    /// Shows another texture at that texture's size.
    void setFace(TexturePtr face);

    /// The font, its size and its colour are set here.
    TextField& label() const { return *mLabel; }
    const std::string& text() const { return mLabel->text(); }
    void setText(std::string text) { mLabel->setText(std::move(text)); }
    /// Where the label lies; the whole face until it is set.
    Rect textBounds() const { return mTextBounds; }
    void setTextBounds(const Rect& area);
    /// The room that the letters leave free at the two sides of those bounds.
    void setTextPadding(double left, double right);

    /// Stretches the face and gives the label the whole of it; the letters keep their size.
    void setSize(double newWidth, double newHeight) override;
    Rect localBounds() const override { return mFace->bounds(); }
    DisplayObject* hitTest(Point local) override;
    void draw(Painter& painter) override;

private:
    void handleTouch(const Touch& touch);

    std::shared_ptr<Image> mFace;
    std::shared_ptr<TextField> mLabel;
    Rect mTextBounds;
    double mPaddingLeft = 0;
    double mPaddingRight = 0;
    /// The finger that came down on the button, and whether it is still near enough to press it.
    std::optional<int> mFinger;
    bool mDown = false;
};

}  // namespace platform
