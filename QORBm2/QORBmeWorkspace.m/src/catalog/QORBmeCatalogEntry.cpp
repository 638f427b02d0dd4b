#include "catalog/QORBmeCatalogEntry.h"

#include "catalog/QORBmeCatalogErrors.h"
#include "host/component/ZUVObject.h"

const ZUVUnicodeString& QORBmeCatalogEntry::GetCatalogPath() const {
    ZUV_ASSERT(_CatalogFile);
    return _CatalogFile->path;
}

const ZUVMetaClass& QORBmeCatalogEntry::GetLateType() const {
    if (!_lateType) _lateType = &ZUVDictionary::TypeNamed(_name);
    return *_lateType;
}

bool QORBmeCatalogEntry::IsAKindOf(const QORBmeCatalogEntry* other) const {
    for (const QORBmeCatalogEntry* entry = this; entry; entry = entry->_super) {
        if (entry == other) return true;
    }
    return false;
}

const QORBmeCatalogEntry* QORBmeCatalogEntry::GetBaseType() const {
    for (const QORBmeCatalogEntry* entry = this; entry && entry->IsRegistrationDone(); entry = entry->_super) {
        if (entry->IsBase() && entry->_CatalogFile->isMaster) return entry;
    }
    ZUV_SOFT_ASSERTION();
    return nullptr;
}

void QORBmeCatalogEntry::RegisterRootEntry(File file) {
    _CatalogFile = std::move(file);
    _isRoot = true;
}

HRESULT QORBmeCatalogEntry::RegisterEntry(File file, QORBmeCatalogEntry& super, Facets facets) {
    if (IsRegistrationDone()) {
        return ReportLateTypeError(Diagnostic::CatalogInconsistency, "BMCatalog_LateTypeMultiDefinition_ERR_003",
                                   {_name, GetCatalogPath(), file->path});
    }
    _CatalogFile = std::move(file);
    _facets = facets;
    // The link that would close a cycle is not made: every chain of super types ends, even after a failed load, and
    // the consistency check finds the cycle as a branch without root.
    if (!super.IsAKindOf(this)) {
        _super = &super;
        super._children.push_back(this);
    }
    return S_OK;
}

std::vector<QORBmeCatalogEntry*> QORBmeCatalogEntry::ListBranch() {
    std::vector<QORBmeCatalogEntry*> branch;
    for (std::vector pending{this}; !pending.empty();) {
        QORBmeCatalogEntry* const entry = branch.emplace_back(pending.back());
        pending.pop_back();
        pending.insert(pending.end(), entry->_children.begin(), entry->_children.end());
    }
    return branch;
}

HRESULT QORBmeCatalogEntry::CatalogCheck() {
    if (_inError) return S_FALSE;
    if (!_super) {
        if (!_isRoot) IsolateBranches();
        return S_OK;
    }
    if (_super->IsRegistrationDone() && _super->IsLocal() && _super->_CatalogFile != _CatalogFile) {
        return ReportLateTypeError(Diagnostic::CatalogInconsistency,
                                   "BMCatalog_LocalLateTypeCannotBeExtendedOutside_ERR_002",
                                   {_name, GetCatalogPath(), _super->_name, _super->GetCatalogPath()});
    }
    return S_OK;
}

void QORBmeCatalogEntry::IsolateBranches() {
    ZUVUnicodeString names;
    for (QORBmeCatalogEntry* const entry : ListBranch()) {
        entry->_inError = true;
        if (entry != this) names += ", ";
        names += entry->_name;
    }
    ZUV_ASSERT(!_children.empty());
    const QORBmeCatalogEntry& newestChild = *_children.back();
    ReportLateTypeError(Diagnostic::CatalogInconsistency, "BMCatalog_InvalidSuperType_ERR_001",
                        {newestChild._name, newestChild.GetCatalogPath(), _name, names});
}

HRESULT QORBmeCatalogEntry::ObjectModelerRegistration() const {
    return _super ? ZUVObject::DefType(_name, _super->_name) : S_FALSE;
}

HRESULT QORBmeCatalogEntry::ObjectModelerRegistrationRec() {
    for (const QORBmeCatalogEntry* const entry : ListBranch()) QOR_TRY(entry->ObjectModelerRegistration());
    return S_OK;
}
