#pragma once

// The two ways from an identifier to its component: among what is loaded, and in the database.

#include <vector>

#include "host/base/ZUVExport.h"
#include "host/plm/ZUVIPLMComponent.h"

/// The components that are loaded.
class ZUV_HOST_EXPORT ZUVPLMSpaceServices {
public:
    /// Loads nothing; empty when the component is not in the session.
    static ZUVIPLMComponent_var FindLoadedComponent(const ZUVPLMID& id);
};

/// Reads attributes of a component without loading it. The database of this host is the product structure, which also
/// knows the representations that are not loaded.
class ZUV_HOST_EXPORT ZUVPLMQuery {
public:
    /// The values of the selected attributes, in their order; empty for one that the component lacks.
    using Row = ZUVListValZUVUnicodeString;

    /// E_INVALIDARG unless the identifier designates exactly one component.
    HRESULT SetInput(const ZUVPLMID& id);
    /// One row for each component found.
    std::vector<Row> Select(const ZUVListValZUVUnicodeString& attributes) const;

private:
    ZUVPLMID _input;
};
