#include "entity/QORExtIBmActivity.h"
#include "host/component/ZUVRegistration.h"

/// A local activity has nothing beyond what every activity answers.
class QOREBmeLocalActivity final : public QORExtIBmActivity {};

ZUV_EXTENSION(QOREBmeLocalActivity, "QORBmeLocalActivity", BOA(QORIBmActivity));
