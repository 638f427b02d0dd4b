#include "feature/QORBmOsmSecured.h"

#include "diagnostics/QORBmFailure.h"
#include "host/base/ZUVSystem.h"
#include "host/feature/catalog/ZUVISpecAttrKey.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/feature/link/ZUVOmbLinkServices.h"
#include "shared/QORBmeInvariant.h"

namespace {

const bool kAssertWithoutCatalogName = static_cast<bool>(ZUVGetEnv("AssertIfProxyInstantiatedWithoutCatalogName"));

/// The position from 1 that a paste asks for; 0 for the end.
HRESULT GetPastePosition(PasteMode mode, const ZUVISpecObject_var& target, int& position) {
    position = mode == PasteMode::First ? 1 : 0;
    if (mode != PasteMode::Before && mode != PasteMode::After) return S_OK;

    QOR_EXPECT(target);
    const ZUVISpecAttrKey* key = nullptr;
    QOR_TRY(ZUVSpecObjServices::GetOwningAttribute(target, key, position));
    if (mode == PasteMode::After) ++position;
    return S_OK;
}

HRESULT SetAndSynchronize(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey& key, const auto& link) {
    QOR_TRY(owner->SetExternalLink(&key, link));
    QOR_TRY(ZUVOsmExternalServices::Synchronize(owner, &key));
    return S_OK;
}

}  // namespace

HRESULT QORBmOsmSecured::InsertAtPastePosition(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey* key,
                                               const ZUVISpecObject_var& object, PasteMode mode,
                                               const ZUVBaseUnknown_var& target) {
    QOR_EXPECT(owner && key && object);
    int position = 0;
    RETURN_IF_FAILED(GetPastePosition(mode, target, position));
    if (key->IsSingleFeature()) {
        QOR_ASSERT_AS("Index == 0", position == 0);
    } else {
        QOR_ASSERT_AS("0", key->IsFeatureList());
        if (position > owner->GetListSize(key) + 1) return QORFailedIdFct(Diagnostic::OutOfRange);
    }
    QOR_REPORT(position == 0 ? SetSpecObject(owner, key, object, 0) : InsertAtPosition(owner, key, object, position));
    return S_OK;
}

HRESULT QORBmOsmSecured::InsertAtPosition(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey* key,
                                          const ZUVISpecObject_var& object, int position) {
    return IsInterDocLink(owner, object) ? E_ACCESSDENIED : owner->InsertSpecObject(key, object, position);
}

HRESULT QORBmOsmSecured::SetSpecObject(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey* key,
                                       const ZUVISpecObject_var& object, int index) {
    return IsInterDocLink(owner, object) ? E_ACCESSDENIED : owner->SetSpecObject(key, object, index);
}

HRESULT QORBmOsmSecured::SetAndSynchronizeExternalLink(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey& key,
                                                       const ZUVILinkableObject_var& link) {
    return SetAndSynchronize(owner, key, link);
}

HRESULT QORBmOsmSecured::SetAndSynchronizeExternalLink(const ZUVISpecAttrAccess_var& owner, const ZUVISpecAttrKey& key,
                                                       const ZUVIOmbUniversalLink& link) {
    return SetAndSynchronize(owner, key, link);
}

bool QORBmOsmSecured::IsInterDocLink(const ZUVBaseUnknown_var& first, const ZUVBaseUnknown_var& second) {
    const auto documentOf = [](const ZUVILinkableObject_var& object) {
        return object ? object->GetDocument() : nullptr;
    };
    const ZUVDocument_var firstDocument = documentOf(first);
    const ZUVDocument_var secondDocument = documentOf(second);
    return firstDocument && secondDocument && firstDocument != secondDocument;
}

ZUVISpecObject_var QORBmOsmSecured::RetrieveStartupUsingFormerAPI(const ZUVUnicodeString&, const ZUVIContainer_var&) {
    QOR_ASSERT_AS("PROXY_INTANTIATED_WITHOUT_CATALOG_NAME", !kAssertWithoutCatalogName);
    return nullptr;
}
