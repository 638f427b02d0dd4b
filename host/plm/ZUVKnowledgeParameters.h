#pragma once

// Knowledge parameters: named reals that have a magnitude. A parameter is a feature, so it is saved and undone as one.

#include <string_view>

#include "host/base/ZUVExport.h"
#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(ZUVIVbrType);
/// What a parameter measures.
class ZUVIVbrType : public virtual ZUVBaseUnknown {
public:
    virtual ZUVUnicodeString Name() const = 0;
};

ZUV_DECLARE_INTERFACE(ZUVIVbrInst);
/// The value of a parameter.
class ZUVIVbrInst : public virtual ZUVBaseUnknown {
public:
    /// In the storage unit of the magnitude.
    virtual double AsReal() const = 0;
};

ZUV_DECLARE_INTERFACE(ZUVIVbrParm);
/// A parameter.
class ZUVIVbrParm : public virtual ZUVBaseUnknown {
public:
    virtual ZUVIVbrType_var Type() const = 0;
    /// Empty until the parameter is valuated.
    virtual ZUVIVbrInst_var Value() const = 0;
    /// E_ACCESSDENIED for a removed parameter.
    virtual HRESULT Valuate(double value) = 0;
};

ZUV_DECLARE_INTERFACE(ZUVIVbrParmFactory);
/// Answered by feature containers.
class ZUVIVbrParmFactory : public virtual ZUVBaseUnknown {
public:
    /// A parameter without value or father; empty without a type, and when the container is closed.
    virtual ZUVIVbrParm_var CreateParameter(const ZUVIVbrType_var& type, const ZUVUnicodeString& name) = 0;
};

/// The magnitudes that the host knows.
class ZUV_HOST_EXPORT ZUVParmDictionary {
public:
    /// The magnitude of durations, which are stored in seconds.
    static constexpr std::string_view kTime = "TIME";

    /// Empty for an unknown name.
    static ZUVIVbrType_var FindMagnitude(std::string_view name);
};
