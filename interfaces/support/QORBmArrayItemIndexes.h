#pragma once

#include "host/base/ZUVUnicodeString.h"

/// Where an item stands in its array: one index for each dimension.
class QORBmArrayItemIndexes {
public:
    virtual int get_indexes_size() const = 0;
    /// The indexes, each counted from its dimension's base.
    virtual const int* get_indexes() const = 0;
    /// The indexes as an expression writes them: "[0,2]".
    virtual const ZUVUnicodeString& GetIndexesAsString() const = 0;
    virtual const QORBmArrayItemIndexes& GetSelf() const = 0;
    virtual ~QORBmArrayItemIndexes() = default;
    /// The same item with every dimension counted from 1: "[1,2]".
    virtual const ZUVUnicodeString& GetOneBasedIndexesAsString() const = 0;
};
