/*
 * Lays pages out in slots as wide as the view, so that page positions are multiples of the view's
 * length. Both the wheel and scrollToPageIndex turn a page number into a position through the
 * motion, which keeps it within the content.
 */
#include "platform/controls/scroll_container.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double WHEEL_SECONDS = 0.4;

}  // namespace

ScrollContainer::ScrollContainer(double pageWidth) : Scroller(Axis::Horizontal), mPageWidth(pageWidth) {
    motion().snapsToPages = true;
}

void ScrollContainer::addPage(DisplayObjectPtr page) {
    content().addChild(std::move(page));
    invalidate(Invalidation::Data);
}

int ScrollContainer::pageIndex() const {
    // Until the draw pass takes up a request, the motion still knows only the old destination.
    const int page = scrollRequested() ? mRequestedPage : motion().pageAt(motion().destination());
    return std::max(std::min(page, pageCount() - 1), 0);
}

void ScrollContainer::scrollToPageIndex(int index, double seconds) {
    mRequestedPage = index;
    scrollTo([this] { return motion().positionOfPage(mRequestedPage); }, seconds);
}

double ScrollContainer::layOutContent() {
    const double viewWidth = localBounds().width;
    double left = 0;
    for (const auto& page : content().children()) {
        // In a view of 400, pages of 300 start at 50 and 450.
        page->x = left + (viewWidth - mPageWidth) / 2;
        left += viewWidth;
    }
    return left;
}

void ScrollContainer::showContent(double start, double end) {
    for (const auto& page : content().children())
        page->visible = page->x < end && page->x + mPageWidth > start;
}

void ScrollContainer::turnWheel(Point steps) {
    // A touchpad sends a stream of small steps, which together should turn one page.
    const double turn = std::abs(steps.x) > std::abs(steps.y) ? steps.x : steps.y;
    // Steps that arrive during a page turn are dropped.
    if (scrolling() || turn == 0) return;
    motion().glideTo(motion().positionOfPage(pageIndex() + (turn > 0 ? 1 : -1)), WHEEL_SECONDS);
}

}  // namespace platform
