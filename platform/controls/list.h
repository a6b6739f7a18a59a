#pragma once

#include "platform/controls/item_renderer.h"
#include "platform/controls/list_base.h"

namespace platform {

/// A list whose items are drawn by rows of the class `Renderer`, a `ListItemRenderer`.
///
///     mList = add<List<PackageRow>>();
///     mList->setDataProvider(packages);
///     listen(*mList, TRIGGERED, [this](const Event<>& press) { open(mList->rowOf(press)->data()); });
template <class Renderer>
class List : public ListBase {
public:
    using Item = typename Renderer::Item;
    using Items = std::vector<std::shared_ptr<Item>>;

    const Items& dataProvider() const { return mItems; }

    void setDataProvider(Items items) {
        mItems = std::move(items);
        reload();
    }

    /// Shows copies of plain values.
    template <class Values>
    void setValues(const Values& values) {
        Items items;
        for (const auto& value : values) items.push_back(std::make_shared<Item>(value));
        setDataProvider(std::move(items));
    }

    /// The row whose child sent `event`; null when it came from anything else.
    static Renderer* rowOf(const EventBase& event) { return dynamic_cast<Renderer*>(parentOfTarget(event)); }

private:
    int rowCount() const override { return static_cast<int>(mItems.size()); }
    std::shared_ptr<Control> makeRow(RowKind /*kind*/) override { return std::make_shared<Renderer>(); }

    void fillRow(Control& row, int index) override {
        auto& renderer = static_cast<ListItemRenderer<Item>&>(row);
        renderer.setOwner(this);
        renderer.setIndex(index);
        renderer.setData(mItems[index]);
    }

    Items mItems;
};

}  // namespace platform
