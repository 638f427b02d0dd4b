/*
 * Finds components by comparing whole identifiers, all four fields of them, in a linear walk.
 * FindLoadedComponent walks only what counts as loaded, while Select walks every live component of
 * the structure.
 */
#include "host/plm/ZUVPLMQuery.h"

#include "host/plm/ZUVProductStructure.h"

ZUVIPLMComponent_var ZUVPLMSpaceServices::FindLoadedComponent(const ZUVPLMID& id) {
    for (const ZUVIPLMComponent_var& component : ZUVPLMComponentInterfacesServices::GetPLMComponentsInSession()) {
        if (component->GetPLMID() == id) return component;
    }
    return nullptr;
}

HRESULT ZUVPLMQuery::SetInput(const ZUVPLMID& id) {
    if (!id.IsSimple()) return E_INVALIDARG;
    _input = id;
    return S_OK;
}

std::vector<ZUVPLMQuery::Row> ZUVPLMQuery::Select(const ZUVListValZUVUnicodeString& attributes) const {
    std::vector<Row> rows;
    for (const ZUVPLMComponent_var& component : ZUVProductStructure::Get().List<ZUVPLMComponent>()) {
        if (component->GetPLMID() != _input) continue;
        Row& row = rows.emplace_back();
        // A missing attribute still adds an empty value, so column n stays the n-th selected
        // attribute.
        for (const ZUVUnicodeString& attribute : attributes) row.Append(component->GetValue(attribute).value_or(""));
    }
    return rows;
}
