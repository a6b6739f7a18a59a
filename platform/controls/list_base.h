#pragma once

#include "platform/controls/scroller.h"

namespace platform {

/// A column of rows, of which only those in view exist. It has no background and selects nothing.
class ListBase : public Scroller {
public:
    /// The room between two rows.
    void setGap(double gap);

    /// Fills the rows in view again from their items, which have changed in place.
    void refreshRows();
    void refreshRow(int index);

protected:
    enum class RowKind { Item, Header };

    ListBase() : Scroller(Axis::Vertical) {}

    virtual int rowCount() const = 0;
    virtual RowKind kindOfRow(int /*index*/) const { return RowKind::Item; }
    virtual std::shared_ptr<Control> makeRow(RowKind kind) = 0;
    /// `row` was made for the kind of row that `index` is.
    virtual void fillRow(Control& row, int index) = 0;

    /// The items have been replaced. The list keeps its position as far as it can.
    void reload();
    void scrollToRow(int index);

    /// The control that holds the target of `event` as a child; null for any other target.
    static Control* parentOfTarget(const EventBase& event);

private:
    static constexpr int SPARE = -1;

    struct Row {
        std::shared_ptr<Control> control;
        RowKind kind;
        int index;
    };

    double layOutContent() override;
    void showContent(double start, double end) override;
    void turnWheel(Point steps) override;

    /// A row of the same kind tells the height; the first of each kind is made for that.
    double heightOfRow(int index);
    Control& showRow(int index);
    static void putAside(Row& row);

    double mGap = 0;
    /// The upper edge of every row.
    std::vector<double> mTops;
    std::vector<Row> mRows;
};

}  // namespace platform
