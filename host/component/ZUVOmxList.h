#pragma once

#include "host/component/ZUVBaseUnknown.h"

/// A list that keeps its components alive. Positions count from 1.
template <class T>
using ZUVOmxList = ZUVList<ZUVHandle<T>>;
