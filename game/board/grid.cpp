/*
 * Builds the pictures of one cell and updates them when its look changes. GridStyle chooses the
 * textures and smoothing for the whole puzzle; the Grid constructor then spreads a cell's pieces
 * over the board's layers, with the pipes, backdrop and dot hidden. After that, show sets the
 * pipes and backdrop from a CellLook, and fadeIn reveals the dot. FlowColors::assign must have run
 * before end points are built, because their colours and labels come from it.
 */
#include "game/board/grid.h"

#include <algorithm>

#include "framework/assets/assets_manager.h"
#include "framework/core/core_application.h"
#include "game/board/flow_colors.h"
#include "game/config/asset_names.h"
#include "platform/display/texture_atlas.h"
#include "platform/runtime/runtime.h"
#include "platform/tween/tween.h"

namespace ol {
namespace {

/// Cells up to these sizes take the pipes that are drawn for small cells.
constexpr double SMALL_CELL_IOS = 30;
constexpr double SMALL_CELL = 70;

constexpr double BACKDROP_BLEED = 1;
/// The dot of a small cell grows toward this size, but only so far that it does not touch the next one.
constexpr double SMALLEST_DOT = 40;
constexpr double MOST_DOT_GROWTH = 1.1;
constexpr double LABEL_SIZE = 0.25;

constexpr double FADE_SECONDS = 0.5;
constexpr double LONGEST_FADE_DELAY = 0.5;
constexpr double RING_TURN_SECONDS = 2;

/// Frames of the outline sequence: the top, middle and bottom rows of the left, middle and right columns.
using OutlineFrames = std::size_t[3][3];
// Indexed by row and then column: the top right cell of a square board takes frame 6.
constexpr OutlineFrames SQUARE_OUTLINES = {{5, 1, 6}, {4, 0, 2}, {8, 3, 7}};
constexpr OutlineFrames EVEN_COLUMN_OUTLINES = {{14, 10, 15}, {13, 9, 11}, {17, 19, 21}};
constexpr OutlineFrames ODD_COLUMN_OUTLINES = {{14, 18, 20}, {13, 9, 11}, {17, 12, 16}};

/// By the side on which the upper flow enters, and the same for the opposite side.
constexpr std::array HEX_BRIDGES{"grid-bridge-hex-1", "grid-bridge-hex-3", "grid-bridge-hex-2"};

TexturePtr picture(std::string_view name) {
    return AssetsManager::getTexture(name, GAME_ATLAS);
}

std::vector<TexturePtr> sequence(std::string_view prefix) {
    return AssetsManager::getTextureAtlas(GAME_ATLAS)->getTextures(prefix);
}

// The outline depends on whether the cell lies on the board's edge, and on a hexagonal board also
// on whether its column is even, as those columns sit lower.
std::size_t outlineFrame(const Geometry& geometry, Coord cell) {
    const auto third = [](int position, int count) {
        // Position 0 is tested first, so a board of a single row or column uses the first frames
        // and not the last.
        return position == 0 ? 0 : position < count - 1 ? 1 : 2;
    };
    const OutlineFrames& hexFrames = cell.x % 2 == 0 ? EVEN_COLUMN_OUTLINES : ODD_COLUMN_OUTLINES;
    const OutlineFrames& frames = geometry.isHex() ? hexFrames : SQUARE_OUTLINES;
    return frames[third(cell.y, geometry.height)][third(cell.x, geometry.width)];
}

TexturePtr bridgePicture(const Geometry& geometry, const Block& block) {
    if (!geometry.isHex()) return picture("grid-bridge-square");
    // Opposite sides are three apart, so sides 1 and 4 share a picture. A hexagonal bridge must
    // have a head, and that head must be a neighbour, as neither is checked here.
    return picture(HEX_BRIDGES[*geometry.sideTowards(block, *block.head) % HEX_BRIDGES.size()]);
}

/// Adds a square picture that turns about its centre.
template <class Picture = Image, class Source>
std::shared_ptr<Picture> addPicture(Sprite& parent, Source source, Point center, double size) {
    auto image = parent.add<Picture>(std::move(source));
    image->centerPivot();
    image->setSize(size, size);
    image->moveTo(center.x, center.y);
    return image;
}

std::shared_ptr<FrameClip> addPipe(Sprite& layer, const GridStyle& style, Point center) {
    auto pipe = addPicture<FrameClip>(layer, style.pipes, center, style.layout.pipeSize());
    pipe->smoothing = style.pipeSmoothing;
    pipe->visible = false;
    return pipe;
}

// A hidden piece passes through here as well; its NO_GROUP has a colour, so the lookup holds.
void showPipe(FrameClip& piece, const Pipe& pipe) {
    piece.visible = pipe.frame != PipeFrame::None;
    piece.setCurrentFrame(static_cast<std::size_t>(pipe.frame));
    piece.rotation = degreesToRadians(pipe.degrees);
    piece.color = FlowColors::colorOf(pipe.group);
}

std::string labelOf(const Block& block) {
    return std::to_string(block.flow->index + 1);
}

}  // namespace

GridStyle::GridStyle(const BoardLayout& layout) : layout(layout), outlines(sequence("grid-bg")) {
    const bool isIos = CoreApplication::system == System::IOS;
    // Uses the cell size after the layout's adjustments. A cell of exactly 70, or 30 on iOS, still
    // counts as small.
    pipes = sequence(layout.cellSize() <= (isIos ? SMALL_CELL_IOS : SMALL_CELL) ? "flowb-" : "flow-");
    backdrop = picture(layout.geometry().isHex() ? "grid-mask-hex" : "grid-mask-square");
    // Hexagonal boards keep bilinear smoothing for both backdrops and pipes.
    if (layout.geometry().isHex()) return;
    backdropSmoothing = Smoothing::None;
    if (isIos) pipeSmoothing = Smoothing::None;
}

Grid::Grid(const Block& block, const GridStyle& style, const GridLayers& layers) {
    const Geometry& geometry = style.layout.geometry();
    const Rect box = style.layout.cellBox(block);
    const Point center = box.center();
    const double size = box.width;

    // The sprite's origin is the cell's centre, so its own pictures go at the zero point, while
    // pieces in the layers are placed in board coordinates.
    moveTo(center.x, center.y);
    addPicture(*this, style.outlines.at(outlineFrame(geometry, block)), {}, size);
    if (block.isBlocker) addPicture(*this, picture("grid-blocker"), {}, size);
    touchable = !block.isBlocker;

    backdrop = addPicture(*layers.backdrops, style.backdrop, center, size + 2 * BACKDROP_BLEED);
    backdrop->smoothing = style.backdropSmoothing;
    backdrop->visible = false;

    flow = addPipe(*layers.pipes, style, center);
    // A branch point's second pipe shares the layer of the first, whereas a bridge's must go in
    // the layer above the bridge picture.
    if (block.isBranch) flow2 = addPipe(*layers.pipes, style, center);
    if (block.isBridge) {
        bridge = addPicture(*layers.bridges, bridgePicture(geometry, block), center, size);
        flow2 = addPipe(*layers.pipesOnBridges, style, center);
    }
    if (block.isEnd() && !block.isBlocker) addEndPoint(block, box, layers);
}

void Grid::addEndPoint(const Block& block, const Rect& box, const GridLayers& layers) {
    const double size = box.width;
    // A cell of 30 gets a dot of 33, held back by the growth limit; one of 38 gets 40; one of 80
    // gets 80, as a dot is never smaller than its cell.
    const double dotSize = std::clamp(SMALLEST_DOT, size, size * MOST_DOT_GROWTH);
    std::string label = labelOf(block);

    container = layers.dots->add<Sprite>();
    container->visible = false;
    const auto dot = addPicture(*container, sequence("grid-top").at(0), box.center(), dotSize);
    dot->color = FlowColors::colorOf(block.group);

    // The dot has the colour of the block's own flow and the ring that of the connected one. The
    // label names both, such as 3|7.
    if (block.isBranch && block.connect) {
        const auto ring = addPicture(*container, picture("grid-branch"), box.center(), dotSize);
        ring->color = FlowColors::colorOf(block.connect->group);
        tween(*ring, RING_TURN_SECONDS)
            .to(&Image::rotation, 2 * PI)
            .ease(ease::linear)
            .repeat(Tween::FOREVER);
        label += "|" + labelOf(*block.connect);
    }

    text = layers.labels->add<TextField>(size, size, label, FONT_GAME, size * LABEL_SIZE, WHITE);
    text->moveTo(box.x, box.y);
}

void Grid::show(const CellLook& look) {
    // A new grid's pieces are hidden just as an empty look asks, so skipping is right from the
    // first call. Colours are looked up only past this point: an unchanged look does not pick up
    // newly dealt colours.
    if (look == mLook) return;
    mLook = look;
    showPipe(*flow, look.flow);
    if (flow2) showPipe(*flow2, look.flow2);
    backdrop->visible = look.tint.has_value();
    if (look.tint) backdrop->color = FlowColors::tintOf(*look.tint);
}

void Grid::fadeIn() {
    if (!container) return;
    // A repeated call starts over, without an earlier fade still changing the same alpha.
    killTweensOf(*container);
    container->visible = true;
    container->alpha = 0;
    tween(*container, FADE_SECONDS)
        .to(&Sprite::alpha, 1)
        .ease(ease::bounceOut)
        .delay(LONGEST_FADE_DELAY * rng().uniform());
}

void Grid::dispose() {
    // These lie in the shared layers and are not children of this sprite, so they have to be
    // disposed of one by one. Those that the cell never needed are null.
    const DisplayObjectPtr pieces[] = {text, container, bridge, flow2, flow, backdrop};
    for (const DisplayObjectPtr& piece : pieces) {
        if (piece) piece->dispose();
    }
    Sprite::dispose();
}

}  // namespace ol
