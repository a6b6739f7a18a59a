#pragma once

#include "game/board/board_layout.h"
#include "game/board/flow_drawing.h"
#include "platform/display/image.h"
#include "platform/display/sprite.h"
#include "platform/display/text_field.h"

namespace ol {

/// The layers that the pieces of all cells lie in, from the bottom up. Keeping like with like lets a whole
/// board be drawn in a few batches, and keeps a pipe that overhangs its cell under its neighbour's bridge.
struct GridLayers {
    std::shared_ptr<Sprite> backdrops;
    std::shared_ptr<Sprite> cells;
    std::shared_ptr<Sprite> pipes;
    std::shared_ptr<Sprite> bridges;
    std::shared_ptr<Sprite> pipesOnBridges;
    std::shared_ptr<Sprite> dots;
    std::shared_ptr<Sprite> labels;
};

/// What the cells of one puzzle share.
struct GridStyle {
    explicit GridStyle(const BoardLayout& layout);

    BoardLayout layout;
    std::vector<TexturePtr> outlines;
    std::vector<TexturePtr> pipes;
    TexturePtr backdrop;
    Smoothing pipeSmoothing = Smoothing::Bilinear;
    Smoothing backdropSmoothing = Smoothing::Bilinear;
};

/// The display of one cell. The sprite itself is the outline, with the blocker; its other pieces lie in the
/// board's layers and are disposed of with it.
class Grid : public Sprite {
public:
    Grid(const Block& block, const GridStyle& style, const GridLayers& layers);

    std::shared_ptr<Image> backdrop;
    std::shared_ptr<FrameClip> flow;
    /// Only where two paths can meet: at a bridge or a branch point.
    std::shared_ptr<FrameClip> flow2;
    /// Only at a bridge.
    std::shared_ptr<Image> bridge;
    /// The dot with the branch ring, hidden until `fadeIn`, and the label. Only at an end point.
    std::shared_ptr<Sprite> container;
    std::shared_ptr<TextField> text;

    void show(const CellLook& look);
    /// Lets an end point's dot appear, after a short delay chosen by chance.
    void fadeIn();

    void dispose() override;

private:
    void addEndPoint(const Block& block, const Rect& box, const GridLayers& layers);

    CellLook mLook;
};

}  // namespace ol
