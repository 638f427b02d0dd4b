#pragma once

#include "host/component/ZUVMetaClass.h"

/// A component whose type is chosen at run time. To answer the interfaces of its C++ class as well, the late type must
/// derive from the type that the class is registered as.
class ZUVObject : public virtual ZUVBaseUnknown {
public:
    explicit ZUVObject(const ZUVMetaClass& lateType) { SetMetaObject(lateType); }
    explicit ZUVObject(std::string_view lateType) : ZUVObject(ZUVDictionary::TypeNamed(lateType)) {}
    /// Also defines the late type, when it has no super type yet.
    ZUVObject(const ZUVMetaClass& lateType, std::string_view superType) : ZUVObject(lateType) {
        if (!lateType.GetSuperClass()) DefType(lateType.IsA(), superType);
    }
    ZUVObject(std::string_view lateType, std::string_view superType)
        : ZUVObject(ZUVDictionary::TypeNamed(lateType), superType) {}

    /// Defines a late type; E_INVALIDARG when it would derive from itself.
    static HRESULT DefType(std::string_view lateType, std::string_view superType) {
        return ZUVDictionary::DefineType(lateType, superType);
    }
};
