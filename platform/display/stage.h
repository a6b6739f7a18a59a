#pragma once

#include "platform/display/input.h"
#include "platform/display/sprite.h"

namespace platform {

/// The root of a display tree, which hands the fingers to the objects under them.
class Stage : public Sprite {
public:
    double stageWidth = 0;
    double stageHeight = 0;
    /// The device pixels that the stage is stretched over.
    Rect viewport;

    Stage();

    /// From stage coordinates to device pixels.
    Matrix toDevice() const;

    /// Takes a finger from the objects below `captor`, which hear it cancelled; from now on its reports
    /// start at `captor`. This is how a list turns a press on a row's button into a scroll.
    void captureTouch(int id, DisplayObject& captor);

    /// These two take device pixels, and tell whether the input was meant for something on this stage.
    bool handleTouch(int id, TouchPhase phase, Point device);
    bool handleWheel(Point device, Point steps);
    void cancelTouches();

private:
    struct Finger {
        int id;
        Point position;
        /// From the touched object up, so that the finger stays with its ancestors when it is removed.
        std::vector<std::weak_ptr<DisplayObject>> chain;
    };

    DisplayObject* objectAt(Point device);
    Finger* findFinger(int id);
    DisplayObjectPtr targetOf(const Finger& finger) const;

    std::vector<Finger> mFingers;
};

}  // namespace platform
