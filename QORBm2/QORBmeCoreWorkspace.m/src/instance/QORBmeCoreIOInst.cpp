/*
 * Shows an IO of a behaviour within one behaviour instance, along with the items of an array IO.
 * The array view takes its definition and owner from the base class, and its items reach both
 * through the array. Changes of state and the removal of data go to the items as well as to the
 * array.
 */
#include "instance/QORBmeCoreIOInst.h"

#include "core/data/QORIBmeCoreDataSet.h"
#include "diagnostics/QORBmFailure.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/ZUVISpecObject.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeCoreOsmServices.h"

namespace {

/// An item of an array IO in a behaviour instance, which also keeps the item's data.
class QORBmeCoreIOItemInst final : public QORBmeCoreIOItem {
public:
    QORBmeCoreIOItemInst(int position, QORBmeCoreIOInst& array) : QORBmeCoreIOItem(position, &array) {}

    bool IsDefinitionSide() override { return false; }

    HRESULT GetExternalIO(QORIBmExternalIO_var& definition) override {
        // Emptied first, so that the caller holds no old definition if one of the steps below
        // fails.
        definition = nullptr;
        QORIBmExternalIO_var array;
        QOR_TRY(Ask(&IO::GetExternalIO, array));
        // The item has no link to its own definition. It asks the array for the array's definition
        // and takes the item at the same position there, so item 3 of the view answers with item 3
        // of the behaviour's IO.
        QOR_TRY(array->GetItemByPosition(Position(), definition));
        return S_OK;
    }

private:
    /// Null once the item is deleted.
    const QORBmeCoreIOInst* Array() const { return ZUVCast<QORBmeCoreIOInst>(Owner().GetImpl()); }

    ZUVISpecObject_var GetDataHolder() const override { return Array() ? Array()->GetBehaviorInstanceImpl() : nullptr; }

    HRESULT CreateData(QORIBmeCoreWorkspace& workspace, const ZUVISpecObject_var&, QORIBmeCoreEntity_var& data,
                       QORBmeCreatedObjects& created) override {
        // The position keeps the item's data apart from that of the array, which is created at
        // position 0.
        return Array()->CreateDataAt(Position(), workspace, data, created);
    }

    std::string_view GetMementoFactoryName() const override {
        return "QORBmeCoreIOItemInstConcretizationMementoFactory";
    }
};

}  // namespace

ZUV_COMPONENT(QORBmeCoreIOInst, "ZUVBaseUnknown", QORIBmeCoreEntity, QORIBmeCoreIO, QORIBmeCoreErrors,
              QORIBmeCoreTransientEntity, QORIBmeCoreArrayItems);
ZUV_COMPONENT(QORBmeCoreIOItemInst, "ZUVBaseUnknown", QORIBmeCoreEntity, QORIBmeCoreIO, QORIBmeCoreErrors,
              QORIBmeCoreTransientEntity);

HRESULT QORBmeCoreIOInst::ChangeComponentState(ComponentState from, ComponentState to) {
    // The items are told first, while the array still has its owner and definition; on deletion
    // the base class call drops both.
    ForwardComponentState(from, to);
    return QORBmeCoreEntityInstance::ChangeComponentState(from, to);
}

HRESULT QORBmeCoreIOInst::GetOwnerBehaviorInterface(QORIBmBehaviorInterface_var& owner) {
    return GetFrontOfBehaviorInstance(owner);
}

HRESULT QORBmeCoreIOInst::GetExternalIO(QORIBmExternalIO_var& definition) {
    definition = GetFrontOfDefinition();
    QOR_EXPECT(definition);
    return S_OK;
}

QORIBmeCoreDataSet_var QORBmeCoreIOInst::GetDataSet() {
    // The search starts from the behaviour instance, not from this transient view. When it finds
    // no data set, null is still returned after the assertion, so callers have to test for it.
    auto dataSet = QORBmeCoreOsmServices::QueryInterfaceOnParents<QORIBmeCoreDataSet>(Owner());
    if (!dataSet) ZUV_SOFT_ASSERTION();
    return dataSet;
}

HRESULT QORBmeCoreIOInst::ResetArrayItems() {
    ResizeItems();
    return S_OK;
}

void QORBmeCoreIOInst::RemoveItemData() {
    // Takes the array's own data along with that of the items, since RemoveData also ends up here.
    RemoveDataFeature();
    RemoveDataOfItems();
}

const ZUVString& QORBmeCoreIOInst::GetLateTypeName() const { return BmeKey::KEYS.QORBmeExternalIOInst; }

QORBmeCoreIOItem_var QORBmeCoreIOInst::MakeItem(int position) { return ZUVMake<QORBmeCoreIOItemInst>(position, *this); }
