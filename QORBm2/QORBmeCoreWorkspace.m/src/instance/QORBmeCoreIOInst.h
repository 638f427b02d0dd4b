#pragma once

#include "instance/QORBmeCoreEntityInstance.h"
#include "transient/QORBmeCoreDelegatingIO.h"
#include "transient/QORBmeCoreItemizedIO.h"

/// An IO as one behaviour instance shows it. Its values, items and mappings are its own; all the rest is read from,
/// and written to, the IO of the behaviour.
class QORBmeCoreIOInst final : public QORBmeCoreEntityInstance,
                               public QORBmeCoreDelegatingIO,
                               public QORBmeCoreItemizedIO {
public:
    using QORBmeCoreEntityInstance::QORBmeCoreEntityInstance;

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

    HRESULT GetOwnerBehaviorInterface(QORIBmBehaviorInterface_var& owner) override;
    HRESULT GetExternalIO(QORIBmExternalIO_var& definition) override;
    bool IsDefinitionSide() override { return false; }
    QORIBmeCoreDataSet_var GetDataSet() override;
    HRESULT ResetArrayItems() override;
    void RemoveItemData() override;
    void RemoveData() override { RemoveItemData(); }

private:
    const ZUVString& GetLateTypeName() const override;
    QORIBmeCoreIO_var GetDelegate() const override { return GetReferencedEntity(); }
    QORBmeCoreIOItem_var MakeItem(int position) override;
};
