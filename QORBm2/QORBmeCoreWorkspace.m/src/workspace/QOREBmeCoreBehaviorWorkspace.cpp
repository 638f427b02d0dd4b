/*
 * Runs the workspace that carries one behaviour, and its hidden form that has none yet. One stored
 * attribute decides between the two forms and so which public interface the object offers.
 * Creation makes the behaviour and links it with its neighbours, a load rebuilds the links that
 * are not stored, and conversion turns a hidden workspace into a full one by clearing the
 * attribute and then taking the creation path. The init class ties this together, as it selects
 * the customisation, which can in turn replace the type of the behaviour.
 */
#include "core/behavior/QORIBmeCoreBehavior.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "core/data/QORIBmeCoreIO.h"
#include "host/base/ZUVScopeGuard.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVIAlias.h"
#include "host/manufacturing/WUNPLMInitClass.h"
#include "host/manufacturing/WUNPLMRepServices.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/behavior/QORIBmBehaviorInterface.h"
#include "interfaces/support/QORBmActivation.h"
#include "interfaces/workspace/QORIBmBehaviorWorkspace.h"
#include "interfaces/workspace/QORIBmMutableWorkspace.h"
#include "linkage/QORBmPLMModelerEventListener.h"
#include "migration/QORBm2MigrationTransaction.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeOwnedEntities.h"
#include "workspace/QORBmeInitClassNames.h"
#include "workspace/QORBmeWorkspaceCusto.h"
#include "workspace/QORBmeWorkspacePredicates.h"
#include "workspace/QORExtIBmeCoreWorkspace.h"
#include "workspace/QORIBmeWorkspaceCusto.h"

// Only a stored value of 1 hides the behaviour. An object without attribute access, or whose type
// lacks the key, counts as a behaviour workspace. This predicate and the next are the conditions
// for two interfaces in the registration below, so they must stay exact opposites.
bool IsBmeBehaviorWorkspace(ZUVBaseUnknown* object) {
    const auto* const attributes = ZUVCast<ZUVISpecAttrAccess>(object);
    const ZUVISpecAttrKey* const hidden = attributes ? ResolveKey(Key::BehaviorWorkspaceHidden, attributes) : nullptr;
    return !hidden || attributes->GetInteger(hidden) != 1;
}

bool IsBmeMutableWorkspace(ZUVBaseUnknown* object) { return !IsBmeBehaviorWorkspace(object); }

namespace {

HRESULT GetRepresentationClass(const WUNIPLMRepInitClass_var& representation, ZUVString& initClass) {
    return representation ? representation->GetClass(initClass) : E_NOINTERFACE;
}

// The IOs are listed as front objects, while the item references are built by their core objects,
// hence the step through CoreOf.
HRESULT BuildItemReferencesOf(const QORIBmBehaviorInterface_var& behavior) {
    QOR_EXPECT(behavior);
    ZUVListValZUVBaseUnknown_var ios;
    QOR_TRY(behavior->ListIOs(ios, false));
    for (const ZUVBaseUnknown_var& front : ios) {
        const QORIBmeCoreIO_var io = CoreOf(front);
        QOR_EXPECT(io);
        QOR_TRY(io->BuildItemReferences());
    }
    return S_OK;
}

/// The workspace of a resource or a product. It has one behaviour, or none for as long as it is hidden.
class QOREBmeCoreBehaviorWorkspace final : public QORExtIBmeCoreWorkspace,
                                           public virtual QORIBmBehaviorWorkspace,
                                           public virtual QORIBmMutableWorkspace {
public:
    HRESULT GetWorkspaceType(QORBmWorkspaceType& type) override {
        type = IsBehaviorWorkspace() ? QORBmWorkspaceType::Behavior : QORBmWorkspaceType::Hidden;
        return S_OK;
    }

    HRESULT GetBehavior(QORIBmBehavior_var& behavior) override {
        if (IsInactive()) return E_ACCESSDENIED;
        const ZUVISpecObject_var feature = BehaviorFeature();
        behavior = FrontOf(feature);
        // A workspace without a behaviour gives E_FAIL, while a stored behaviour that has no front
        // object goes through QOR_EXPECT.
        if (!feature) return E_FAIL;
        QOR_EXPECT(behavior);
        return S_OK;
    }

    void ListRootEntities(ZUVListValZUVBaseUnknown_var& entities) override {
        QORIBmBehavior_var behavior;
        if (SUCCEEDED(GetBehavior(behavior))) entities.Append(behavior);
    }

    // While CreateBehavior runs, the flag holds the customisation back, so that it is not asked
    // for the objects of a workspace whose behaviour is only half made.
    HRESULT ListCustoObjects(ZUVListValZUVBaseUnknown_var& objects) override {
        return IsInactive() || _creatingBehavior ? S_FALSE : QORExtIBmeCoreWorkspace::ListCustoObjects(objects);
    }

    // Can be called again: an existing behaviour is left as it is. A hidden workspace gets S_FALSE
    // and no content, so the hidden attribute has to go before this call.
    HRESULT CreateDefaultContent() override {
        if (!IsBehaviorWorkspace()) return S_FALSE;
        return BehaviorFeature() ? S_OK : CreateBehavior();
    }

    // The listeners are set up for a hidden workspace too, since the test for the kind comes after
    // them. The behaviour must already exist for the other two steps, as both begin with
    // GetBehavior and fail without one.
    HRESULT InitWorkspaceKind(WorkspaceInitMode mode) override {
        QOR_TRY(QORBmPLMModelerEventListener::InitListener());
        QOR_TRY(QORBmPLMModelerEventListenerAsync::InitListener());
        if (!IsBehaviorWorkspace()) return S_OK;
        if (mode == WorkspaceInitMode::AfterCreation) QOR_TRY(RefreshBehaviorLinkage());
        return mode == WorkspaceInitMode::AfterLoad ? RestoreTransientLinks() : S_OK;
    }

    // GetCusto passes the stored name and binds whatever name comes back. For example, a stored
    // class that CheckCusto finds incompatible is replaced by the default for the binding alone,
    // and the attribute still holds the first name. Only the default class can lead to a change of
    // the attribute, through AdoptRepresentationClass.
    HRESULT BindInitClass(ZUVString& initClass) override {
        if (!QORBmeActivation::IsPartialRuntimeSupported()) return S_FALSE;
        if (initClass == kDefaultInitClass) return AdoptRepresentationClass(initClass);

        // The stored name stays, so that the workspace finds its init class again wherever that is installed.
        bool exists = false;
        bool compatible = false;
        QOR_TRY(QORBmeWorkspaceCusto::CheckCusto(initClass, exists, compatible));
        if (!compatible) initClass = kDefaultInitClass;
        return S_OK;
    }

    HRESULT ConvertToBehaviorWorkspace() override {
        ZUVBaseUnknown_var component;
        QOR_TRY(GetPLMComponent(component));
        ZUVString initClass;
        QOR_TRY(GetRepresentationClass(component, initClass));
        // The class of the representation is already the stored one, so there is nothing to
        // convert and the hidden attribute is not touched.
        if (initClass == Attributes().Text(Key::WorkspaceInitClass)) return S_FALSE;

        // The order matters. The customisation is bound first, so that the behaviour is created
        // under the new one. The hidden attribute is cleared next, because CreateDefaultContent
        // would otherwise create nothing, and the linkage comes last because it needs the
        // behaviour.
        QOR_TRY(SetInitClass(initClass));
        QOR_TRY(Attributes().Unset(Key::BehaviorWorkspaceHidden));
        QOR_TRY(CreateDefaultContent());
        QOR_TRY(RefreshBehaviorLinkage());
        return S_OK;
    }

private:
    bool IsBehaviorWorkspace() { return IsBmeBehaviorWorkspace(GetImpl()); }
    ZUVISpecObject_var BehaviorFeature() const { return Attributes().Feature(Key::BehaviorWorkspaceBehavior); }

    HRESULT CreateBehavior() {
        const auto creating = ZUVScopedValue(_creatingBehavior, true);
        QORBmeCreationOptions options;
        // During a migration the behaviour gets no preferred name, and the product is not looked
        // up at all.
        if (!QORBm2MigrationTransaction::IsRunning()) RETURN_IF_FAILED(NameAfterProduct(options.preferredName));

        const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreBehavior, BmeKey::KEYS.QORBmeBehavior,
                                    BmeKey::KEYS.Behavior};
        return InCreationScope([&](QORBmeCreatedObjects& created) {
            QORIBmBehavior_var behavior;
            return CreateOwnedEntity({this, Key::BehaviorWorkspaceBehavior}, kind, options, behavior, created);
        });
    }

    // The product is reached through the workspace's representation. A product with the alias
    // "Arm1" gives "Behavior_Arm1".
    HRESULT NameAfterProduct(ZUVUnicodeString& name) {
        const WUNIPLMAssociatedRep_var associated = this;
        QOR_EXPECT(associated);
        const WUNIPLMRepServices_var representation = associated->GetRepresentation();
        QOR_EXPECT(representation);
        ZUVBaseUnknown_var product;
        QOR_TRY(representation->GetAssociatedObject(product));
        const ZUVIAlias_var alias = product;
        QOR_EXPECT(alias);
        name = "Behavior_" + alias->GetAlias().Bytes();
        return S_OK;
    }

    /// Links a new behaviour with the behaviours of the resources above and below its own.
    HRESULT RefreshBehaviorLinkage() {
        QORIBmBehavior_var behavior;
        QOR_TRY(GetBehavior(behavior));
        const QORIBmeCoreBehavior_var core = CoreOf(behavior);
        QOR_EXPECT(core);
        QOR_TRY(core->InstantiateInUsingBehaviors());
        QOR_TRY(core->CheckChildBehaviorLinkage(QORIBmeCoreBehavior::LinkageMode::Link, Severity::ErrorOrWarning,
                                                nullptr, nullptr));
        return S_OK;
    }

    /// Rebuilds what is not stored: the items of array IOs, the views of instances and the ends of mappings.
    HRESULT RestoreTransientLinks() {
        QORIBmBehavior_var behavior;
        QOR_TRY(GetBehavior(behavior));
        // This works on the behaviour's own IOs and comes before the refresh of the linked
        // instances, so a failure here leaves those instances and the mappings as they were.
        RETURN_IF_FAILED(BuildItemReferencesOf(behavior));
        QOR_TRY(RefreshLinkedBehaviorInstances());

        const QORIBmeCoreBehavior_var core = CoreOf(behavior);
        QOR_EXPECT(core);
        QORIBmeCoreDataSet_var dataSet;
        QOR_TRY(core->GetDataSet(dataSet, false));
        // A behaviour may have no data set, and then it has no mappings to invalidate.
        if (dataSet) dataSet->InvalidateMappings();
        return S_OK;
    }

    /// Moves a workspace that was created under the default init class to the one that its representation has now.
    HRESULT AdoptRepresentationClass(ZUVString& initClass) {
        ZUVBaseUnknown_var component;
        QOR_TRY(GetPLMComponent(component));
        ZUVString ownClass;
        // A representation that has no class to give is no error: the workspace stays on the
        // default class, as it does for the class of the older model.
        if (FAILED(GetRepresentationClass(component, ownClass))) return S_OK;
        if (ownClass == initClass || ownClass == kOlderModelInitClass) return S_OK;

        QORIBmeWorkspaceCusto_var custo;
        // Bound directly and not through GetCusto, which is the caller further up: its cached
        // handle is still empty at this point, so asking it again would come back here without
        // end.
        QOR_TRY(QORBmeWorkspaceCusto::BindCusto(ownClass, custo));
        const ZUVUnicodeString& baseType = BmeKey::KEYS.QORBmeBehavior;
        ZUVUnicodeString behaviorType = baseType;
        QOR_TRY(custo->SubstituteBmeType(this, this, behaviorType));

        // Nothing is stored until the binding and the choice of type have succeeded, so a failure
        // before this point leaves the workspace on its old class.
        initClass = ownClass;
        QOR_TRY(Attributes().SetText(Key::WorkspaceInitClass, initClass));
        const QORIBmeCoreEntity_var behavior = BehaviorFeature();
        // A behaviour that was made under the default class keeps its base type and takes the
        // customised one. It is left alone when the customisation keeps the base type.
        if (behavior && behaviorType != baseType) QOR_TRY(behavior->SetCustoAndBaseTypes(baseType, behaviorType));
        return S_OK;
    }

    // True only while CreateBehavior runs. ListCustoObjects reads it.
    bool _creatingBehavior = false;
};

}  // namespace

QOR_WORKSPACE_EXTENSION(QOREBmeCoreBehaviorWorkspace, "QORBmeCoreBehaviorWorkspace",
                        TIE_IF(QORIBmBehaviorWorkspace, IsBmeBehaviorWorkspace),
                        TIE_IF(QORIBmMutableWorkspace, IsBmeMutableWorkspace));
