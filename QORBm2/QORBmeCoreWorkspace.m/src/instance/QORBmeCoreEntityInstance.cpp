/*
 * Ties a transient view to two objects, the behaviour instance that owns it and the definition
 * that it shows. The constructor takes hold of both and registers the view with the core
 * definition; deletion or destruction withdraws it. The alias is read and written through the
 * definition, whereas the view's data is created under the behaviour instance.
 */
#include "instance/QORBmeCoreEntityInstance.h"

#include "catalog/QORBmeCatalog.h"
#include "core/workspace/QORIBmeCoreWorkspace.h"
#include "diagnostics/QORBmFailure.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/behavior/QORIBmBehaviorInterface.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeEntity.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeSchema.h"

QORBmeCoreEntityInstance::QORBmeCoreEntityInstance(const ZUVBaseUnknown_var& behaviorInstance,
                                                   const ZUVBaseUnknown_var& definition,
                                                   const QORIBmeCoreEntity_var& data)
    : QORBmeCoreTransientEntity(behaviorInstance), _definition(definition), _coreDefinition(CoreOf(definition)) {
    QOR_ASSERT_AS("pCoreBehaviorInstance", behaviorInstance);
    QOR_ASSERT_AS("_hCoreBehaviorInstance != NULL_var", Owner());
    QOR_ASSERT_AS("ihEntity != NULL_var", definition != NULL_var);
    QOR_ASSERT_AS("_pEntityReference", _definition);
    QOR_ASSERT_AS("_hCoreEntityReference != NULL_var", _coreDefinition != NULL_var);
    BindData(data);
    // Comes last, when the members are set, for from here on the definition can reach this view.
    _coreDefinition->RegisterInstance(this);
}

QORBmeCoreEntityInstance::~QORBmeCoreEntityInstance() { LeaveDefinition(); }

void QORBmeCoreEntityInstance::LeaveDefinition() {
    // Has to run before the handle is cleared, as the call goes through it. The null test makes a
    // second call harmless: the destructor calls this again after a deletion has already done so.
    if (_coreDefinition) _coreDefinition->UnregisterInstance(this);
    _coreDefinition = nullptr;
    _definition = nullptr;
}

// The owner is tested first and stands for both links. Deletion drops owner and definition
// together, so a view that still has its owner also has a definition to ask.
bool QORBmeCoreEntityInstance::IsNull() const { return !Owner() || Owner()->IsNull() || _definition->IsNull(); }

HRESULT QORBmeCoreEntityInstance::ChangeComponentState(ComponentState from, ComponentState to) {
    // The behaviour instance goes on telling a view whose definition was deleted.
    if (GetComponentState() == ComponentState::Deleted) return S_OK;
    // Detaching and unregistering may give up the last outside reference to this view, and members
    // are still used after that.
    const ZUVBaseUnknown_var keptAlive = this;
    // The base class handles the change while owner and definition can still be reached; only then
    // are they let go.
    const HRESULT result = QORBmeCoreTransientEntity::ChangeComponentState(from, to);
    if (to == ComponentState::Deleted) {
        Detach();
        LeaveDefinition();
    }
    return result;
}

HRESULT QORBmeCoreEntityInstance::SetAlias(const ZUVUnicodeString& alias) {
    const QORIBmeCoreEntity_var definition = GetReferencedEntity();
    // Written to the shared definition, so other views of it read the new alias too.
    return definition ? definition->SetAlias(alias) : E_UNEXPECTED;
}

HRESULT QORBmeCoreEntityInstance::GetAlias(ZUVUnicodeString& alias) {
    const QORIBmeCoreEntity_var definition = GetReferencedEntity();
    return definition ? definition->GetAlias(alias) : E_UNEXPECTED;
}

HRESULT QORBmeCoreEntityInstance::GetFrontOfBehaviorInstance(QORIBmBehaviorInterface_var& instance) const {
    instance = FrontOf(Owner());
    // Tested after the assignment, since the typed handle is also null when the front object lacks
    // the interface.
    QOR_EXPECT(instance);
    return S_OK;
}

ZUVBaseUnknown* QORBmeCoreEntityInstance::GetFrontOfDefinition() const { return _definition.GetImpl(); }

QORBmeEntity_var QORBmeCoreEntityInstance::MakeFront() {
    // The late type needs a catalog entry, and that entry a super entry, before a front object can
    // be made from it.
    const QORBmeCatalogEntry* const entry = QORBmeCatalog::GetBmeCatalog().GetCatalogEntry(GetLateTypeName());
    QOR_ASSERT_AS("EntityCustoEntry", entry);
    QOR_ASSERT_AS("EntityCustoSuperEntry", entry->GetSuperEntry());
    return QORBmeEntity::Make(GetLateTypeName(), this);
}

ZUVISpecObject_var QORBmeCoreEntityInstance::GetDataHolder() const { return Owner(); }

HRESULT QORBmeCoreEntityInstance::CreateData(QORIBmeCoreWorkspace& workspace, const ZUVISpecObject_var&,
                                             QORIBmeCoreEntity_var& data, QORBmeCreatedObjects& created) {
    // The holder passed in is not used, because GetDataHolder returns the owner and CreateDataAt
    // takes the owner directly.
    return CreateDataAt(0, workspace, data, created);
}

HRESULT QORBmeCoreEntityInstance::CreateDataAt(int position, QORIBmeCoreWorkspace& workspace,
                                               QORIBmeCoreEntity_var& data, QORBmeCreatedObjects& created) const {
    return workspace.CreateEntityInstanceData(GetReferencedEntity(), position,
                                              {Owner(), Key::BehaviorInstanceEntityInstanceData},
                                              BmeCoreKey::KEYS.QORBmeCoreEntityInstanceData, data, created);
}

std::string_view QORBmeCoreEntityInstance::GetMementoFactoryName() const {
    return "QORBmeCoreEntityInstanceConcretizationMementoFactory";
}
