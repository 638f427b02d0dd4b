#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "interfaces/support/QORBmPosition.h"

/// The value of a data entity of any type: one item, or the items of an array in row order.
class QORBmValue_any {
public:
    QORBmValue_any() = default;
    /// `Item` is `bool`, `int`, `double`, `ZUVUnicodeString` or `QORBmPosition`.
    template <class Item>
    explicit QORBmValue_any(std::vector<Item> items) : _items(std::move(items)) {}

    /// The number of items.
    unsigned GetSize() const {
        return std::visit([](const auto& items) { return static_cast<unsigned>(items.size()); }, _items);
    }
    /// Null when the items are no positions.
    const std::vector<QORBmPosition>* GetPositions() const { return std::get_if<std::vector<QORBmPosition>>(&_items); }

private:
    std::variant<std::vector<bool>, std::vector<int>, std::vector<double>, std::vector<ZUVUnicodeString>,
                 std::vector<QORBmPosition>>
        _items;
};
