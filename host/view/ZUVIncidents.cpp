/*
 * Keeps the living incident collectors in order of creation, so that when the newest is destroyed,
 * reports go to the one before it.
 */
#include "host/view/ZUVIncidents.h"

namespace {

constinit std::vector<ZUVOmyIncidentCollector*> gIncidentCollectors;

}  // namespace

ZUVOmyIncidentCollector::ZUVOmyIncidentCollector() { gIncidentCollectors.push_back(this); }

ZUVOmyIncidentCollector::~ZUVOmyIncidentCollector() { std::erase(gIncidentCollectors, this); }

ZUVOmyIncidentCollector* ZUVOmyIncidentCollectorFactory::FindIncidentCollector() {
    return gIncidentCollectors.empty() ? nullptr : gIncidentCollectors.back();
}
