/*
 * Leads from stored objects to their representation and from there to the product structure. A
 * representation answers with its owner or, when contextual, with the occurrence it describes.
 * Resource types are read and written on the reference that GetProductReference reaches from a
 * product, instance or occurrence. The extensions hold no data of their own and look up their
 * target on each call.
 */
#include "host/manufacturing/WUNPLMRepServices.h"

#include "host/component/ZUVRegistration.h"
#include "host/manufacturing/WUNIPLMRMResourceAttributes.h"
#include "host/plm/ZUVProductStructure.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "interfaces/workspace/QORIBmWorkspace.h"

// Resource codes and WUNResourceType are cast into each other without a translation table, so both
// must number the types alike. This checks one value at compile time; the others must be kept in
// step by hand.
static_assert(static_cast<int>(WUNResourceType::ManufacturedProduct) == ZUVPLMReference::kManufacturedProductCode);

namespace {

class WUNEPLMAssociatedRep final : public WUNIPLMAssociatedRep {
public:
    ZUVBaseUnknown_var GetRepresentation() const override {
        const QORIBmEntity_var entity = this;
        // An entity is traced through the workspace that owns it, while containers and other
        // features are looked up directly.
        if (!entity) return ZUVPLMRepReference::Of(this);
        QORIBmWorkspace_var workspace;
        entity->GetOwningWorkspace(workspace);
        return ZUVPLMRepReference::Of(workspace);
    }

    HRESULT GetAssociatedObject(ZUVBaseUnknown_var& object) const override {
        object = nullptr;
        const WUNIPLMRepServices_var services = GetRepresentation();
        return services ? services->GetAssociatedObject(object) : E_FAIL;
    }
};

class WUNEPLMRepServices final : public WUNIPLMRepServices {
public:
    HRESULT GetAssociatedObject(ZUVBaseUnknown_var& object) const override {
        if (!Representation().IsContextual()) return GetOwningProduct(object);
        // The occurrence is searched for on each call, so a removed one shows up as S_FALSE. That
        // code is no failure, so callers must test the handle as well.
        object = Representation().FindContextOccurrence();
        return OkIf(bool(object));
    }

    HRESULT GetOwningProduct(ZUVBaseUnknown_var& product) const override {
        product = Representation().GetOwner();
        return S_OK;
    }

    HRESULT IsContextual(bool& contextual) const override {
        contextual = Representation().IsContextual();
        return S_OK;
    }

private:
    // The result is dereferenced without a test, which relies on this extension being registered
    // for representations alone.
    const ZUVPLMRepReference& Representation() const { return *ZUVCast<ZUVPLMRepReference>(this); }
};

class WUNEPLMRefReps final : public WUNIPLMRefReps {};

class WUNEPLMRMResourceAttributes final : public WUNIPLMRMResourceAttributes {
public:
    HRESULT GetResourceType(WUNResourceType& type) const override {
        const ZUVPLMReference_var product = Product();
        if (!product) return E_FAIL;
        // The stored number is not checked against the enumerators, so callers must be ready for a
        // value that they do not list.
        type = static_cast<WUNResourceType>(product->GetResourceCode());
        return S_OK;
    }

    // The type is stored on the reference. Setting it through one instance or occurrence therefore
    // changes it for all that share that reference.
    HRESULT SetResourceType(WUNResourceType type) override {
        const ZUVPLMReference_var product = Product();
        if (!product) return E_FAIL;
        product->SetResourceCode(static_cast<int>(type));
        return S_OK;
    }

private:
    ZUVPLMReference_var Product() const {
        ZUVIPLMNavReference_var product;
        WUNPLMRepRestrictedServices::GetProductReference(this, product);
        // A missing reference and a null one are treated alike, so both accessors need just one
        // test before they return E_FAIL.
        return product && !product->IsNull() ? product : nullptr;
    }
};

}  // namespace

ZUV_EXTENSION(WUNEPLMAssociatedRep, ZUVLateTypes("ZUVContainer", "ZUVFeature", "QORBmeEntity"),
              BOA(WUNIPLMAssociatedRep));
ZUV_EXTENSION(WUNEPLMRepServices, "ZUVPLMRepReference", BOA(WUNIPLMRepServices));
ZUV_EXTENSION(WUNEPLMRefReps, ZUVLateTypes("ZUVPLMReference", "ZUVPLMRepReference"), BOA(WUNIPLMRefReps));
ZUV_EXTENSION(WUNEPLMRMResourceAttributes,
              ZUVLateTypes(ZUVPLMLateType::kProduct, ZUVPLMLateType::kInstance, ZUVPLMLateType::kOccurrence),
              BOA(WUNIPLMRMResourceAttributes));

HRESULT WUNPLMPrdRepServices::CreateReferenceRepresentation(const ZUVUnicodeString& discipline,
                                                            const ZUVUnicodeString& usage, const ZUVUnicodeString& name,
                                                            const ZUVBaseUnknown_var& context,
                                                            ZUVBaseUnknown_var& representation) {
    ZUVProductStructure& structure = ZUVProductStructure::Get();
    // Only an absent context creates a library. A context that is no reference converts to an
    // empty owner and does not fall back to a new library. The default "Library" names the new
    // reference only; the representation is given the name as it was passed, even when empty.
    const ZUVPLMReference_var owner =
        context ? ZUVPLMReference_var(context)
                : structure.CreateReference(name.empty() ? "Library" : name, ZUVPLMReference::Kind::Library);
    representation = structure.CreateRepresentation(owner, {discipline, usage}, name);
    return representation ? S_OK : E_INVALIDARG;
}

HRESULT WUNPLMRepRestrictedServices::GetProductReference(const ZUVBaseUnknown_var& object,
                                                         ZUVIPLMNavReference_var& reference) {
    if (const ZUVIPLMNavOccurrence_var occurrence = object) {
        reference = occurrence->GetReference();
    } else if (const ZUVIPLMNavInstance_var instance = object) {
        reference = instance->GetReference();
    } else {
        // The conversion leaves the handle empty for an object that is no reference, and the last
        // line turns that into E_INVALIDARG.
        reference = object;
    }
    return reference ? S_OK : E_INVALIDARG;
}

HRESULT WUNPLMRepRestrictedServices::GetUsingContextsFromInst(const ZUVIPLMNavInstance_var& instance,
                                                              ZUVListValZUVBaseUnknown_var& directFathers,
                                                              ZUVListValZUVBaseUnknown_var& usedInstances) {
    if (!instance || instance->IsNull()) return E_INVALIDARG;
    // Each success adds one entry to both lists and a rejected instance adds none. Lists that
    // start out equally long thus stay paired by index.
    directFathers.Append(instance->GetFather());
    usedInstances.Append(instance);
    return S_OK;
}
