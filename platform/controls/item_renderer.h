#pragma once

#include "platform/controls/control.h"

namespace platform {

class ListBase;

/// What every row offers to its list. A list makes only as many rows as it can show and hands them other
/// items as it scrolls; all its rows are as high as the first one makes itself.
template <class ItemType>
class ItemRenderer : public Control {
public:
    using Item = ItemType;
    using ItemPtr = std::shared_ptr<Item>;

    virtual const ItemPtr& data() const = 0;
    virtual void setData(ItemPtr data) = 0;

    virtual ListBase* owner() const = 0;
    virtual void setOwner(ListBase* owner) = 0;
};

/// A row of a `List`.
template <class Item>
class ListItemRenderer : public ItemRenderer<Item> {
public:
    virtual int index() const = 0;
    virtual void setIndex(int index) = 0;
};

/// A row of a `GroupedList`.
template <class Item>
class GroupedListItemRenderer : public ItemRenderer<Item> {
public:
    int groupIndex = -1;
    /// Within the group.
    int itemIndex = -1;
    /// Among all the rows of the list, the headers included.
    int layoutIndex = -1;
};

}  // namespace platform
