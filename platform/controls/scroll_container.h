#pragma once

#include "platform/controls/scroller.h"

namespace platform {

/// Pages side by side, one to a view. A swipe, a drag or a notch of the wheel always ends on a whole page.
class ScrollContainer : public Scroller {
public:
    /// Each page is taken to be `pageWidth` wide, and is centred in the view.
    explicit ScrollContainer(double pageWidth);

    void addPage(DisplayObjectPtr page);
    int pageCount() const { return static_cast<int>(content().children().size()); }

    /// The page in view; during a glide, the one that it will end on.
    int pageIndex() const;
    /// An index beyond the pages stands for the nearest one.
    void scrollToPageIndex(int index, double seconds = 0);

private:
    double layOutContent() override;
    void showContent(double start, double end) override;
    void turnWheel(Point steps) override;

    double mPageWidth;
    int mRequestedPage = 0;
};

}  // namespace platform
