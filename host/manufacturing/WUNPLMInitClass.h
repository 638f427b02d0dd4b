#pragma once

// Init classes: the late types that say how the workspace of a kind of product is set up.

#include "host/component/ZUVBaseUnknown.h"

ZUV_DECLARE_INTERFACE(WUNIPLMRepInitClass);
/// Answered by representations and simulation managers.
class WUNIPLMRepInitClass : public virtual ZUVBaseUnknown {
public:
    /// The init class that a workspace made now would get.
    virtual HRESULT GetClass(ZUVString& initClass) const = 0;
};

ZUV_DECLARE_INTERFACE(WUNIPLMGetInitClass);
/// Names the init class of a resource type. The host makes it by the name "WUNPLMGetInitClass_" and that of the type.
class WUNIPLMGetInitClass : public virtual ZUVBaseUnknown {
public:
    virtual HRESULT GetInitClass(const ZUVUnicodeString& discipline, const ZUVUnicodeString& usage,
                                 ZUVString& initClass) = 0;
};

ZUV_DECLARE_INTERFACE(WUNIPLMBmInitClass);
/// An init class as the older behaviour model sees it.
class WUNIPLMBmInitClass : public virtual ZUVBaseUnknown {
public:
    /// Whether the workspace holds a behaviour.
    virtual bool HasBehavior() = 0;
    virtual HRESULT MigrateData(const ZUVBaseUnknown_var& workspace) = 0;
    /// Appends the feature catalogs of the physical activities.
    virtual HRESULT GetPhysicalActivityCatalogs(ZUVListValZUVUnicodeString& catalogs) = 0;
    /// May replace the late type of an object about to be made.
    virtual HRESULT SubstituteLateType(ZUVUnicodeString& lateType) = 0;
    virtual HRESULT GetNavigProvider(ZUVUnicodeString& provider) = 0;
    virtual HRESULT GetVisuProvider(ZUVUnicodeString& provider) = 0;
    virtual HRESULT MigrateVersionedData(const ZUVBaseUnknown_var& workspace) = 0;
    /// Appends the objects to show; S_FALSE when the class has no opinion.
    virtual HRESULT GetVisualizableElements(const ZUVBaseUnknown_var& object, const IID& iid,
                                            ZUVListValZUVBaseUnknown_var& elements) = 0;
};

/// The base of the older model's init classes: it adds, replaces and migrates nothing.
class WUNPLMBmWorkspace : public virtual WUNIPLMBmInitClass {
public:
    bool HasBehavior() override { return false; }
    HRESULT MigrateData(const ZUVBaseUnknown_var&) override { return S_OK; }
    HRESULT GetPhysicalActivityCatalogs(ZUVListValZUVUnicodeString&) override { return S_OK; }
    HRESULT SubstituteLateType(ZUVUnicodeString&) override { return S_OK; }
    HRESULT GetNavigProvider(ZUVUnicodeString&) override { return S_OK; }
    HRESULT GetVisuProvider(ZUVUnicodeString&) override { return S_OK; }
    HRESULT MigrateVersionedData(const ZUVBaseUnknown_var&) override { return S_OK; }
    HRESULT GetVisualizableElements(const ZUVBaseUnknown_var&, const IID&, ZUVListValZUVBaseUnknown_var&) override {
        return S_FALSE;
    }
};
