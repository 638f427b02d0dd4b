#pragma once

#include <vector>

#include "host/base/ZUVExport.h"
#include "host/base/ZUVList.h"

enum class ZUVIncidentSeverity { Information = 1, Warning = 2, Error = 3 };

/// Something that the user should learn about a load.
struct ZUVIncident {
    ZUVString key;
    ZUVString catalog;
    ZUVIncidentSeverity severity = ZUVIncidentSeverity::Error;
    ZUVUnicodeString defaultText;
    ZUVListValZUVUnicodeString requestParameters;
    ZUVListValZUVUnicodeString diagnosticParameters;
    ZUVListValZUVUnicodeString adviceParameters;
};

/// Collects the incidents that are reported while it is the newest collector alive.
class ZUV_HOST_EXPORT ZUVOmyIncidentCollector {
public:
    ZUVOmyIncidentCollector();
    ZUVOmyIncidentCollector(const ZUVOmyIncidentCollector&) = delete;
    ZUVOmyIncidentCollector& operator=(const ZUVOmyIncidentCollector&) = delete;
    ~ZUVOmyIncidentCollector();

    void Report(ZUVIncident incident) { _incidents.push_back(std::move(incident)); }
    const std::vector<ZUVIncident>& GetIncidents() const { return _incidents; }

private:
    std::vector<ZUVIncident> _incidents;
};

/// Where to report.
class ZUV_HOST_EXPORT ZUVOmyIncidentCollectorFactory {
public:
    /// Null when nobody collects.
    static ZUVOmyIncidentCollector* FindIncidentCollector();
};
