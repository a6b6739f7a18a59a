/*
 * Keeps a column of rows whose controls are reused as they leave the view. layOutContent measures
 * the rows and records their upper edges in mTops; showContent searches those edges for the rows
 * in view, puts the others aside and has showRow fill spare controls. The edges are only as fresh
 * as the last layout, so a new gap or new items must invalidate the list.
 */
#include "platform/controls/list_base.h"

#include <algorithm>

namespace platform {

namespace {

/// One notch of the wheel moves the rows by this fraction of the list's height.
constexpr double WHEEL_STEP = 0.2;
constexpr double WHEEL_SECONDS = 0.2;

}  // namespace

void ListBase::setGap(double gap) {
    mGap = gap;
    invalidate(Invalidation::Size);
}

void ListBase::refreshRows() {
    for (const Row& row : mRows) {
        if (row.index != SPARE) row.control->invalidate();
    }
}

void ListBase::refreshRow(int index) {
    for (const Row& row : mRows) {
        if (row.index == index) row.control->invalidate();
    }
}

void ListBase::reload() {
    cancelPress();  // The button under the finger is about to stand for another item.
    invalidate(Invalidation::Data);
}

void ListBase::scrollToRow(int index) {
    // The edge is looked up after the next layout, so this may directly follow reload; an index
    // past the end leaves the list where it is.
    scrollTo([this, index] { return index < std::ssize(mTops) ? mTops[index] : scrollPosition(); }, 0);
}

Control* ListBase::parentOfTarget(const EventBase& event) {
    const auto* target = dynamic_cast<const DisplayObject*>(event.target);
    return target ? dynamic_cast<Control*>(target->parent()) : nullptr;
}

double ListBase::layOutContent() {
    mTops.assign(rowCount(), 0);
    double top = 0;
    for (int index = 0; index < rowCount(); ++index) {
        // Set before heightOfRow, which may call showRow, and that reads this entry.
        mTops[index] = top;
        top += heightOfRow(index) + mGap;
    }
    for (Row& row : mRows) putAside(row);
    // No gap follows the last row: three rows of 40 with a gap of 10 end at 140. The limit keeps
    // an empty list from ending at -10.
    return std::max(top - mGap, 0.0);
}

void ListBase::showContent(double start, double end) {
    const auto rowsAbove = [this](double edge) {
        return static_cast<int>(std::lower_bound(mTops.begin(), mTops.end(), edge) - mTops.begin());
    };
    // With edges at 0, 50 and 100, a view from 60 to 100 counts 2 rows above either end, so only
    // row 1 is shown.
    const int first = std::max(rowsAbove(start) - 1, 0);
    const int last = rowsAbove(end) - 1;

    // This comes first so that rows leaving the view are spare when showRow looks for one.
    for (Row& row : mRows) {
        if (row.index < first || row.index > last) putAside(row);
    }
    for (int index = first; index <= last; ++index) {
        const auto showsIt = [index](const Row& row) { return row.index == index; };
        if (std::none_of(mRows.begin(), mRows.end(), showsIt)) showRow(index);
    }
}

void ListBase::turnWheel(Point steps) {
    // Adding to the destination lets quick notches sum up, even while the first is still gliding.
    motion().glideTo(motion().destination() + steps.y * WHEEL_STEP * localBounds().height, WHEEL_SECONDS);
}

double ListBase::heightOfRow(int index) {
    const RowKind kind = kindOfRow(index);
    const auto sample =
        std::find_if(mRows.begin(), mRows.end(), [kind](const Row& row) { return row.kind == kind; });
    return sample != mRows.end() ? sample->control->height() : showRow(index).height();
}

Control& ListBase::showRow(int index) {
    const RowKind kind = kindOfRow(index);
    auto row = std::find_if(mRows.begin(), mRows.end(),
                            [kind](const Row& other) { return other.kind == kind && other.index == SPARE; });
    if (row == mRows.end()) {
        row = mRows.insert(row, {makeRow(kind), kind, SPARE});
        content().addChild(row->control);
    }

    row->index = index;
    Control& control = *row->control;
    control.visible = true;
    control.y = mTops[index];
    if (kind == RowKind::Header) control.setWidth(localBounds().width);
    fillRow(control, index);
    control.invalidate();  // The item may be the one that it held before, changed in place since.
    control.validate();
    return control;
}

void ListBase::putAside(Row& row) {
    row.index = SPARE;
    row.control->visible = false;
}

}  // namespace platform
