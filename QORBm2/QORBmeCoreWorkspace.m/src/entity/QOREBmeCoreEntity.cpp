#include "catalog/QORBmeCatalog.h"
#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/entity/QORIBmeCoreCCPConsistency.h"
#include "core/procedure/QORIBmeCoreScenario.h"
#include "core/workspace/QORIBmeWorkspace.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/link/ZUVILinkableObject.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/entity/QORIBmEntityExternalActions.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "interfaces/procedure/QORIBmScenario.h"
#include "interfaces/workspace/QORIBmLibrary.h"
#include "interfaces/workspace/QORIBmLibraryWorkspace.h"
#include "service/QORBmFrameUtils.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeEntity.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeHelper.h"
#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeOwnedEntities.h"
#include "shared/QORBmeValueSets.h"
#include "shared/instruction/QORBmeCoreExternalActionSet.h"

namespace {

/// The data of an instance's view or of an array item, which has neither late type nor front entity.
bool IsDataFeature(const ZUVBaseUnknown& feature) {
    return feature.IsAKindOf(BmeCoreKey::KEYS.QORBmeCoreEntityInstanceData) ||
           feature.IsAKindOf(BmeCoreKey::KEYS.QORBmeCoreEntityReferenceData);
}

/// Tells the user that an entity is shown as its base type, until they no longer want to be told.
void PromptPartialRuntimeView(const ZUVUnicodeString& custoType, const ZUVUnicodeString& baseType) {
    static bool isWanted = true;
    QORIBmFrameUtils* const frame = isWanted ? QORBmFrameUtils::Get() : nullptr;
    if (!frame) return;
    isWanted = frame->PromptMessage("QORBmeCatalog", "BMCatalog_PartialRuntimeViewTitle",
                                    "BMCatalog_PartialRuntimeView", std::array{custoType, baseType});
}

/// Where a feature stands in its father.
struct Placement {
    const ZUVISpecAttrKey* key = nullptr;
    int position = 0;

    HRESULT Read(const ZUVISpecObject_var& feature) {
        const HRESULT result = ZUVSpecObjServices::GetOwningAttribute(feature, key, position);
        if (FAILED(result)) QORFailedIdFct(Diagnostic::FailedCall);
        return result;
    }
};

/// What every stored entity is: an identity, a front entity, a workspace and a place in the feature tree.
class QOREBmeCoreEntity final : public FeatureExtension, public virtual QORIBmeCoreEntity {
public:
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        const HRESULT frontResult = _front ? _front->ChangeComponentState(from, to) : S_OK;
        if (to == ComponentState::Deleted) {
            if (_actionSet) _actionSet->ClearCache();
            _actionSet = nullptr;
            _front = nullptr;
            _workspace = nullptr;
        } else if (from == ComponentState::Removed && to == ComponentState::Alive) {
            // A redone creation gets its identifier back only later; its container then finds it by listing.
            const ZUVILinkableObject_var linkable = _front.Get();
            if (linkable && Attributes().Has(Key::EntityRoid)) {
                ZUVLinkableObjectImplementation::RegisterRegisterObject(linkable);
            }
        }
        QOR_REPORT(ZUVBaseUnknown::ChangeComponentState(from, to));
        QOR_REPORT(frontResult);
        return S_OK;
    }

    std::uint32_t GetTag() override { return ZUVSpecObjServices::GetTag(this); }
    bool IsLinkable() override { return true; }
    bool IsRemovable() override { return true; }
    bool IsCCPable() override { return true; }

    // The front entity and its late types

    ZUVBaseUnknown* GetLateTypedEntity() override {
        if (!_front && ResolveWorkspace() && !_workspace->IsInactive()) MakeFront();
        return _front.Get();
    }

    HRESULT SetCustoAndBaseTypes(const ZUVUnicodeString& baseType, const ZUVUnicodeString& custoType) override {
        if (baseType.empty() && custoType.empty() && IsDataFeature(*this)) return S_FALSE;
        const QORBmeCatalog& catalog = QORBmeCatalog::GetBmeCatalog();
        const QORBmeCatalogEntry* const base = catalog.GetCatalogEntry(baseType);
        // Mostly an entity is of its base type itself.
        const QORBmeCatalogEntry* const custo = custoType == baseType ? base : catalog.GetCatalogEntry(custoType);
        QOR_EXPECT(base && base->IsBase());
        QOR_EXPECT(custo && custo->IsAKindOf(base));
        const QORBmeAttributes attributes = Attributes();
        QOR_TRY(attributes.SetText(Key::EntityCustoType, custoType));
        QOR_TRY(attributes.SetText(Key::EntityBaseType, baseType));
        return S_OK;
    }

    HRESULT GetCustoType(ZUVUnicodeString& custoType) override {
        custoType = Attributes().Text(Key::EntityCustoType);
        return S_OK;
    }

    HRESULT GetBaseType(ZUVUnicodeString& baseType) override {
        if (Attributes().GetText(Key::EntityBaseType, baseType) == S_OK) return S_OK;
        const auto* const custo =
            QORBmeCatalog::GetBmeCatalog().GetCatalogEntry(Attributes().Text(Key::EntityCustoType));
        const auto* const base = custo ? custo->GetBaseType() : nullptr;
        QOR_EXPECT(base);
        baseType = base->GetName();
        return S_OK;
    }

    // The workspace

    ZUVBaseUnknown* GetWorkspace() override { return ResolveWorkspace(); }

    ZUVBaseUnknown* ResolveWorkspace() override {
        // Finding none is not remembered: a detached entity gets its workspace back with an undo.
        if (!_workspace && !IsNull()) {
            _workspace = QORBmeCoreOsmServices::QueryInterfaceUp<QORIBmeWorkspace>(this).Get();
        }
        return _workspace ? _workspace->GetImpl() : nullptr;
    }

    HRESULT SetWorkspace(const ZUVBaseUnknown_var& workspace) override {
        _workspace = QORIBmeWorkspace_var(workspace).Get();
        QOR_EXPECT(_workspace);
        return S_OK;
    }

    ZUVIContainer_var GetStorageContainer() override {
        return HasWorkspace() ? _workspace->GetStorageContainer() : nullptr;
    }
    std::uint32_t GetWorkspaceCounterVersion() override {
        return HasWorkspace() ? _workspace->GetCounterVersion() : kNoValue;
    }
    std::uint32_t GetGlobalCounterVersion() override {
        return HasWorkspace() ? _workspace->GetGlobalCounterVersion() : kNoValue;
    }

    HRESULT OnModify() override {
        if (!HasWorkspace()) return E_UNEXPECTED;
        _workspace->IncrementCounterVersionWithUndo();
        if (!_actionSet) return S_FALSE;
        _actionSet->Invalidate();
        return S_OK;
    }

    HRESULT ForceDirtyState() override {
        const QORBmeAttributes attributes = Attributes();
        const ZUVISpecAttrKey* const dirty = attributes->AddDynamicAttribute("dirty", ZUVAttrKind::Text);
        QOR_EXPECT(dirty);
        return attributes->SetString(dirty, "true");
    }

    // Identity

    HRESULT GetRoid(ZUVUnicodeString& roid) override {
        roid = Attributes().Text(Key::EntityRoid);
        return S_OK;
    }

    HRESULT GetRoidString(ZUVString& roid) override { return GetRoid(roid); }

    HRESULT GetRoidIdentifier(std::vector<std::uint8_t>& identifier) override {
        QOR_TRY(CheckRoid());
        const std::string& bytes = Attributes().Text(Key::EntityRoid).Bytes();
        identifier.assign(bytes.begin(), bytes.end());
        return S_OK;
    }

    HRESULT GenerateRoid() override { return TakeRoid(QORBmeHelper::GenerateUUID()); }

    HRESULT SetRoid(const ZUVUnicodeString& roid) override { return TakeRoid(roid); }

    HRESULT SetID(const ZUVUnicodeString& name) override { return Attributes().SetText(Key::EntityID, name); }
    ZUVUnicodeString GetID() override { return Attributes().Text(Key::EntityID); }

    HRESULT SetAlias(const ZUVUnicodeString& alias) override {
        const HRESULT result =
            alias.empty() ? Attributes().Unset(Key::EntityAlias) : Attributes().SetText(Key::EntityAlias, alias);
        return SUCCEEDED(result) ? S_OK : E_FAIL;
    }

    HRESULT GetAlias(ZUVUnicodeString& alias) override {
        const HRESULT result =
            _alias.Refresh(GetGlobalCounterVersion(), [this](ZUVUnicodeString& text) { return BuildAlias(text); });
        alias = *_alias;
        return result;
    }

    // Value sets

    HRESULT GetValueSet(ValueSetKind kind, bool create, QORIBmeCoreValueSet_var& valueSet) override {
        const bool isSystem = kind == ValueSetKind::System;
        QOR_ASSERT_AS("0", isSystem || kind == ValueSetKind::Applicative);
        ZUVBaseUnknown_var feature;
        const HRESULT result =
            GetPlainFeature(this, isSystem ? Key::EntitySysSet : Key::EntityAppSet, BmeCoreKey::KEYS.QORBmeCoreValueSet,
                            isSystem ? "SystemSet" : "ApplicativeSet", create, feature);
        valueSet = feature;
        QOR_EXPECT(valueSet == feature);
        return result;
    }

    HRESULT SetApplicativeValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) override {
        return SetValue(ValueSetKind::Applicative, key, value);
    }

    HRESULT GetApplicativeValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) override {
        return AskValueSet(*this, ValueSetKind::Applicative, /*create=*/false, &QORIBmeCoreValueSet::GetStringValue,
                           key, value);
    }

    HRESULT ListOfApplicativeData(ZUVListValZUVUnicodeString& keys) override {
        keys.RemoveAll();
        return AskValueSet(*this, ValueSetKind::Applicative, /*create=*/false, &QORIBmeCoreValueSet::ListDataKeys, keys,
                           nullptr);
    }

    HRESULT SetSystemValue(const ZUVUnicodeString& key, const ZUVUnicodeString& value) override {
        return SetValue(ValueSetKind::System, key, value);
    }

    HRESULT GetSystemValue(const ZUVUnicodeString& key, ZUVUnicodeString& value) override {
        return AskValueSet(*this, ValueSetKind::System, /*create=*/false, &QORIBmeCoreValueSet::GetStringValue, key,
                           value);
    }

    // Owners

    HRESULT GetOwningWorkspace(QORIBmWorkspace_var& workspace) override {
        workspace = ResolveWorkspace();
        return workspace ? S_OK : E_FAIL;
    }

    HRESULT GetOwningBehavior(QORIBmBehavior_var& behavior) override { return GetOwner<QORIBmeCoreBehavior>(behavior); }
    HRESULT GetOwningScenario(QORIBmScenario_var& scenario) override { return GetOwner<QORIBmeCoreScenario>(scenario); }

    HRESULT GetOwningLibrary(QORIBmLibrary_var& library) override {
        library = nullptr;
        if (!QORIBmLibraryWorkspace_var(ResolveWorkspace())) return E_FAIL;
        ZUVBaseUnknown_var representation;
        ZUVBaseUnknown_var owner;
        _workspace->GetPLMComponent(representation);
        if (const WUNIPLMRepServices_var services = representation) services->GetAssociatedObject(owner);
        library = owner;
        return library ? S_OK : E_FAIL;
    }

    HRESULT QueryInterfaceOnParents(const IID& iid, void** answer) override {
        if (!answer) return E_INVALIDARG;
        *answer = nullptr;
        for (ZUVBaseUnknown* ancestor : QORBmeCoreOsmServices::Ancestors(this)) {
            const ZUVBaseUnknown* asked = FrontOf(ancestor);
            if (!asked && ancestor->Answers(IID_QORIBmeCoreWorkspace)) asked = ancestor;
            if (asked && SUCCEEDED(asked->QueryInterface(iid, answer))) return S_OK;
        }
        return S_FALSE;
    }

    HRESULT QueryInterfaceOnSelfOrParents(const IID& iid, void** answer) override {
        if (!answer) return E_INVALIDARG;
        *answer = nullptr;
        QOR_EXPECT(GetLateTypedEntity());
        return SUCCEEDED(_front->QueryInterface(iid, answer)) ? S_OK : QueryInterfaceOnParents(iid, answer);
    }

    // Moves

    HRESULT Move(QORBmMoveDirection direction) override {
        Placement own;
        RETURN_IF_FAILED(own.Read(this));
        if (!own.key->IsFeatureList()) return QORAccessDeniedIdFct(Diagnostic::InvalidUsage);

        const ZUVISpecObject_var father = QORBmeCoreOsmServices::GetParent(this);
        const int last = father->GetListSize(own.key);
        int target = 0;
        switch (direction) {
            case QORBmFirst: target = 1; break;
            case QORBmLast: target = last; break;
            case QORBmForward: target = own.position - 1; break;
            case QORBmBackward: target = own.position + 1; break;
        }
        if (target < 1 || target > last) return E_INVALIDARG;
        if (target != own.position) QOR_REPORT(father->MoveSpecObject(own.key, this, target));
        return S_OK;
    }

    HRESULT MoveRelativeTo(QORBmMoveDirection direction, const ZUVBaseUnknown_var& relative) override {
        const ZUVISpecObject_var sibling = LiveCoreOf(relative);
        if (!sibling || (direction != QORBmForward && direction != QORBmBackward)) return E_INVALIDARG;
        if (IsEqual(sibling.GetImpl())) return S_FALSE;
        const ZUVISpecObject_var father = QORBmeCoreOsmServices::GetParent(this);
        if (!father || father != sibling->GetFather()) return E_INVALIDARG;

        Placement other;
        Placement own;
        RETURN_IF_FAILED(other.Read(sibling));
        RETURN_IF_FAILED(own.Read(this));
        if (own.key != other.key) return E_INVALIDARG;
        const int siblingOnceMovedOut = own.position < other.position ? other.position - 1 : other.position;
        QOR_REPORT(father->MoveSpecObject(own.key, this,
                                          direction == QORBmForward ? siblingOnceMovedOut : siblingOnceMovedOut + 1));
        return S_OK;
    }

    // The tree below

    HRESULT RegenerateRoidsInTree() override {
        return ForEachEntityInTree([](QORIBmeCoreEntity& entity) {
            entity.GenerateRoid();
            QOR_EXPECT(entity.GetLateTypedEntity());
            return S_OK;
        });
    }

    HRESULT ListTreeItems(ZUVListValZUVBaseUnknown_var& proxies) override {
        return ForEachEntityInTree([&](QORIBmeCoreEntity& entity) {
            const QORIBmeEntity_var front = entity.GetLateTypedEntity();
            QOR_EXPECT(front);
            ZUVListValZUVBaseUnknown_var attached;
            QOR_TRY(front->GetLcmProxy(attached));
            proxies.AppendAll(attached);
            return S_OK;
        });
    }

    HRESULT ListTreeObjectsImplementing(ZUVListValZUVBaseUnknown_var& objects, const IID& iid) override {
        return ForEachEntityInTree([&](QORIBmeCoreEntity& entity) {
            QOR_EXPECT(entity.GetLateTypedEntity());
            QORBmeCoreOsmServices::AppendLateTypedEntityIfImplements(&entity, iid, objects);
            return S_OK;
        });
    }

    HRESULT CheckCCPConsistencyInTree() override {
        return ForEachEntityInTree([](QORIBmeCoreEntity& entity) {
            QOR_EXPECT(entity.GetLateTypedEntity());
            if (const QORIBmeCoreCCPConsistency_var pasted = &entity) QOR_TRY(pasted->RestoreCCPConsistency());
            return S_OK;
        });
    }

    HRESULT GetExternalActionSet(QORIBmeCoreActionSet_var& actionSet) override {
        if (!std::exchange(_actionSetResolved, true)) {
            const QORIBmEntityExternalActions_var actions = GetLateTypedEntity();
            if (actions && actions->HasExternalActions()) {
                QOR_ASSERT_AS(
                    "hActions->GetImpl()->IsAKindOf(Bme(QORBmeActivityRun)) || "
                    "hActions->GetImpl()->IsAKindOf(Bme(QORBmeLocalActivityRun))",
                    actions->IsAKindOf(BmeKey::KEYS.QORBmeActivityRun) ||
                        actions->IsAKindOf(BmeKey::KEYS.QORBmeLocalActivityRun));
                _actionSet = MakeExternalActionSet(this).Get();
            }
        }
        actionSet = _actionSet.Get();
        return OkIf(actionSet != nullptr);
    }

private:
    HRESULT TakeRoid(ZUVUnicodeString roid) {
        // Links may point at the front entity under the identifier that it has.
        QOR_EXPECT(!roid.empty() && !_front);
        QOR_TRY(Attributes().SetText(Key::EntityRoid, std::move(roid)));
        return S_OK;
    }

    /// Having none raises the soft assertion.
    bool HasWorkspace() {
        if (!ResolveWorkspace()) ZUV_SOFT_ASSERTION();
        return static_cast<bool>(_workspace);
    }

    void MakeFront() {
        // Making a front entity leaves the feature as it is, so the texts are read in place.
        const QORBmeAttributes attributes = Attributes();
        const ZUVUnicodeString& custoType = attributes.Text(Key::EntityCustoType);
        if (custoType.empty()) return;
        _front = QORBmeEntity::Make(custoType, this).Get();
        if (!_front) {
            // The runtime view lacks the catalog that declares the type.
            const ZUVUnicodeString& baseType = attributes.Text(Key::EntityBaseType);
            _front = QORBmeEntity::Make(baseType, this).Get();
            if (!_front) return ZUV_SOFT_ASSERTION();
            PromptPartialRuntimeView(custoType, baseType);
        }
        // Reading the identifier only reports it missing; a present one need not be copied.
        if (attributes.Text(Key::EntityRoid).empty()) {
            std::vector<std::uint8_t> identifier;
            if (FAILED(GetRoidIdentifier(identifier))) ZUV_SOFT_ASSERTION();
        }
    }

    HRESULT CheckRoid() const {
        return Attributes().Text(Key::EntityRoid).empty() ? QORFailedIdFct(Diagnostic::FailedCall) : S_OK;
    }

    HRESULT BuildAlias(ZUVUnicodeString& alias) {
        if (Attributes().Has(Key::EntityAlias)) {
            alias = Attributes().Text(Key::EntityAlias);
        } else if (const QORIBmInstruction_var instruction = GetLateTypedEntity()) {
            QOR_REPORT(instruction->GetDescription(alias));
        } else {
            alias = GetID();
        }
        return S_OK;
    }

    HRESULT SetValue(ValueSetKind kind, const ZUVUnicodeString& key, const ZUVUnicodeString& value) {
        return AskValueSet(*this, kind, /*create=*/true, &QORIBmeCoreValueSet::SetValue, key, value,
                           /*clearOnEmpty=*/true, /*replace=*/false);
    }

    template <class CoreKind, class Public>
    HRESULT GetOwner(ZUVHandle<Public>& owner) {
        owner = FrontOf(QORBmeCoreOsmServices::QueryInterfaceUp<CoreKind>(this));
        return owner ? S_OK : E_FAIL;
    }

    /// Ends with the first failure of `action(QORIBmeCoreEntity&)`.
    HRESULT ForEachEntityInTree(auto&& action) {
        HRESULT result = S_OK;
        ZUVBaseUnknown_var failed;
        QORBmeCoreOsmServices::VisitTree(this, [&](const ZUVBaseUnknown_var& feature) {
            const QORIBmeCoreEntity_var entity = feature;
            if (!entity) return TreeWalk::SkipChildren;
            if (!IsDataFeature(*entity)) result = action(*entity);
            if (SUCCEEDED(result)) return TreeWalk::Continue;
            failed = feature;
            return TreeWalk::Stop;
        });
        // Each entity on the way down reports the failure of the one below it.
        for (ZUVBaseUnknown_var at = failed; at && !IsEqual(at.GetImpl()); at = QORBmeCoreOsmServices::GetParent(at)) {
            ZUV_SOFT_ASSERTION();
        }
        return result;
    }

    // One pointer each: every stored entity has these.
    ZUVCountedPtr<QORIBmeWorkspace> _workspace;
    ZUVCountedPtr<QORBmeEntity> _front;
    ZUVCountedPtr<QORIBmeCoreActionSet> _actionSet;
    QORBmeStampedCache<ZUVUnicodeString> _alias;
    bool _actionSetResolved = false;
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreEntity, "QORBmeCoreEntity", BOA(QORIBmeCoreEntity));
