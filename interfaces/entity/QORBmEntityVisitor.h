#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// Is shown the entities that a search finds, one by one.
class QORBmEntityVisitor {
public:
    /// Takes a front object; answers whether the search goes on.
    virtual bool Visit(const ZUVBaseUnknown_var& entity) = 0;

protected:
    ~QORBmEntityVisitor() = default;
};
