#pragma once

#include "core/data/QORIBmeCoreDataEntity.h"
#include "shared/QORBmeAttributes.h"

/// What every stored data entity has, the index of a for-loop included: a name by which expressions refer to it.
class QORBmeCoreNamedDataEntity : public FeatureExtension, public virtual QORIBmeCoreDataEntity {
public:
    HRESULT GetName(ZUVUnicodeString& name) override;
    HRESULT GetExpressionName(ZUVUnicodeString& name) override;
    /// E_INVALIDARG, and nothing changes, when expressions would have to follow to a name that none can hold.
    HRESULT SetName(const ZUVUnicodeString& name, bool reroute) override;
    HRESULT GetPublicEntity(QORIBmEntity_var& owner) override;
    HRESULT ListReferencingEntities(ZUVListValZUVBaseUnknown_var& entities) override;

protected:
    /// Follows the writing of a new name, before any expression is rewritten. By default the name stays as written.
    virtual HRESULT MakeNameUnique() { return S_OK; }

private:
    /// Shows a finder every feature below the scope that declares the entity.
    template <class Finder, class Results>
    HRESULT FindUses(const ZUVUnicodeString& name, Results& results);
};
