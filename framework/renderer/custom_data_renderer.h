#pragma once

#include "framework/kelvane.h"
#include "platform/controls/item_renderer.h"

namespace kelvane {

/// What the rows of both kinds of list share. A row builds its children once, in `initialize`; it is used
/// again for other items, so `commitData` sets every one of them.
template <class Row>
class DataRenderer : public Row {
public:
    using ItemPtr = typename Row::ItemPtr;

    /// Setting the item that the row holds already does nothing, even when the item has changed.
    const ItemPtr& data() const override { return _data; }
    void setData(ItemPtr data) override { change(_data, std::move(data), Invalidation::Data); }

    ListBase* owner() const override { return _owner; }
    void setOwner(ListBase* owner) override { change(_owner, owner, Invalidation::Data); }

    bool isSelected() const { return _isSelected; }
    void setIsSelected(bool selected) {
        if (change(_isSelected, selected, Invalidation::Selected)) this->dispatchEvent(CHANGE);
    }

    using Row::draw;

protected:
    void draw() override {
        const bool dataChanged = this->isInvalid(Invalidation::Data);
        if (dataChanged) commitData();
        const bool sizeChanged = autoSizeIfNeeded() || this->isInvalid(Invalidation::Size);
        if (dataChanged || sizeChanged) layout();
    }

    /// A row never measures itself; its size comes from the list or from the subclass.
    virtual bool autoSizeIfNeeded() { return false; }
    virtual void commitData() {}
    virtual void layout() {}

    /// Tells whether the value is new, and then raises `flag`.
    template <class T>
    bool change(T& field, T value, Invalidation flag) {
        if (field == value) return false;
        field = std::move(value);
        this->invalidate(flag);
        return true;
    }

    ListBase* _owner = nullptr;
    ItemPtr _data;
    bool _isSelected = false;
};

/// A row of a plain list, which is filled again when it moves to another index.
template <class Item>
class CustomDataRenderer : public DataRenderer<ListItemRenderer<Item>> {
public:
    int index() const override { return _index; }
    void setIndex(int index) override { this->change(_index, index, Invalidation::Data); }

protected:
    int _index = -1;
};

/// A row of a grouped list, for which a change of place alone means nothing.
template <class Item>
class CustomGroupedListDataRenderer : public DataRenderer<GroupedListItemRenderer<Item>> {};

}  // namespace kelvane
