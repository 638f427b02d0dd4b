#pragma once

#include <string_view>
#include "host/manufacturing/ZUVManufacturingExport.h"

/// Lets a host program play a partial installation. While one exists, the engine ignores the catalog files and init
/// classes that it declares unavailable.
class ZUV_MANUFACTURING_EXPORT WUNPLMBmUxrRuntimeController {
public:
    /// The newest controller; null when there is none.
    static WUNPLMBmUxrRuntimeController* Get();

    WUNPLMBmUxrRuntimeController(const WUNPLMBmUxrRuntimeController&) = delete;
    WUNPLMBmUxrRuntimeController& operator=(const WUNPLMBmUxrRuntimeController&) = delete;
    virtual ~WUNPLMBmUxrRuntimeController();

    virtual bool IsCatalogAvailable(std::string_view /*fileName*/) const { return true; }
    virtual bool IsInitClassAvailable(std::string_view /*lateType*/) const { return true; }

protected:
    WUNPLMBmUxrRuntimeController();
};
