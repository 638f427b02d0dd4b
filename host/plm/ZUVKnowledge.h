#pragma once

// The attributes and types of PLM components, as the knowledge services show them.

#include <optional>
#include <string_view>

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(ZUVIInstance);
/// An object with named attributes. PLM components have "PLM_ExternalID" and "V_Name", references also "revision".
class ZUVIInstance : public virtual ZUVBaseUnknown {
public:
    /// Nothing when the object has no such attribute.
    virtual std::optional<ZUVUnicodeString> GetValue(std::string_view attribute) const = 0;
};

ZUV_DECLARE_INTERFACE(ZUVIVbrObject);
/// An object that has a knowledge type.
class ZUVIVbrObject : public ZUVExtends<ZUVIInstance> {
public:
    /// The names of the attributes that identify the object to a user.
    virtual ZUVListValZUVUnicodeString ListIdentifyingAttributes() const = 0;
    /// Whether the object is of a knowledge type, such as "Resource".
    virtual bool SupportsType(std::string_view knowledgeType) const = 0;
};

ZUV_DECLARE_INTERFACE(ZUVIParmRestore);
/// Marks a feature whose knowledge relations must be restored after a load.
class ZUVIParmRestore : public virtual ZUVBaseUnknown {};

ZUV_DECLARE_INTERFACE(ZUVIKweInternalFactory);
/// Answered by the containers of an application that keeps knowledge relations.
class ZUVIKweInternalFactory : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT RestoreRelations(const ZUVListValZUVBaseUnknown_var& members) = 0;
};
