#pragma once

#include "interfaces/data/QORIBmDataEntity.h"

ZUV_DECLARE_INTERFACE(QORIBmTimer);

/// A data entity that measures time. Its type is always Double.
class QORIBmTimer : public ZUVExtends<QORIBmDataEntity> {};
