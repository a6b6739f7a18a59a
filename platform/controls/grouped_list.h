#pragma once

#include "platform/controls/item_renderer.h"
#include "platform/controls/list_base.h"
#include "platform/controls/list_header.h"

namespace platform {

template <class Item>
struct ListGroup {
    std::string header;
    std::vector<std::shared_ptr<Item>> children;
};

/// A list of groups, each under a header, whose items are drawn by rows of the class `Renderer`, a
/// `GroupedListItemRenderer`. `refreshRow` takes a row's `layoutIndex`.
template <class Renderer>
class GroupedList : public ListBase {
public:
    using Item = typename Renderer::Item;
    using Groups = std::vector<ListGroup<Item>>;

    explicit GroupedList(const ListHeader::Style& headerStyle = {}) : mHeaderStyle(headerStyle) {}

    const Groups& dataProvider() const { return mGroups; }

    void setDataProvider(Groups groups) {
        mGroups = std::move(groups);
        mPlaces.clear();
        for (int group = 0; group < std::ssize(mGroups); ++group) {
            for (int item = HEADER; item < std::ssize(mGroups[group].children); ++item) {
                mPlaces.push_back({group, item});
            }
        }
        reload();
    }

    /// Jumps to the first item of the group, with its header above it.
    void scrollToGroup(int group) {
        for (int index = 0; index < rowCount(); ++index) {
            if (mPlaces[index].group == group) return scrollToRow(index);
        }
    }

    /// The row whose child sent `event`; null when it came from anything else.
    static Renderer* rowOf(const EventBase& event) { return dynamic_cast<Renderer*>(parentOfTarget(event)); }

private:
    static constexpr int HEADER = -1;

    struct Place {
        int group;
        int item;
    };

    int rowCount() const override { return static_cast<int>(mPlaces.size()); }

    RowKind kindOfRow(int index) const override {
        return mPlaces[index].item == HEADER ? RowKind::Header : RowKind::Item;
    }

    std::shared_ptr<Control> makeRow(RowKind kind) override {
        if (kind == RowKind::Header) return std::make_shared<ListHeader>(mHeaderStyle);
        return std::make_shared<Renderer>();
    }

    void fillRow(Control& row, int index) override {
        const auto [group, item] = mPlaces[index];
        if (item == HEADER) return static_cast<ListHeader&>(row).setText(mGroups[group].header);

        auto& renderer = static_cast<GroupedListItemRenderer<Item>&>(row);
        renderer.groupIndex = group;
        renderer.itemIndex = item;
        renderer.layoutIndex = index;
        renderer.setOwner(this);
        renderer.setData(mGroups[group].children[item]);
    }

    ListHeader::Style mHeaderStyle;
    Groups mGroups;
    std::vector<Place> mPlaces;
};

}  // namespace platform
