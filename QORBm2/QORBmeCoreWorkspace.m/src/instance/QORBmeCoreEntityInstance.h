#pragma once

#include "transient/QORBmeCoreTransientEntity.h"

ZUV_FORWARD(QORIBmBehaviorInterface);

/// The view that a behaviour instance, its `Owner`, gives of an IO or a service of the instantiated behaviour. It
/// follows the state of both, and lets go of them as soon as either is deleted.
class QORBmeCoreEntityInstance : public QORBmeCoreTransientEntity, public QORBmeRegisteredInstance {
public:
    /// The entity is the front object of the IO or service. A view that is given its data starts concretized.
    QORBmeCoreEntityInstance(const ZUVBaseUnknown_var& behaviorInstance, const ZUVBaseUnknown_var& definition,
                             const QORIBmeCoreEntity_var& data);
    ~QORBmeCoreEntityInstance() override;

    bool IsNull() const override;
    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override;

    /// The core object of the IO or service; null once the view is deleted.
    ZUVBaseUnknown* GetReferencedEntity() const { return _coreDefinition.GetImpl(); }
    ZUVBaseUnknown* GetEntityReference() override { return GetReferencedEntity(); }
    /// Null once the view is deleted.
    ZUVBaseUnknown* GetBehaviorInstanceImpl() const { return Owner().GetImpl(); }

    // The alias is the definition's.
    HRESULT SetAlias(const ZUVUnicodeString& alias) override;
    HRESULT GetAlias(ZUVUnicodeString& alias) override;

    void RemoveData() override { RemoveDataFeature(); }

    /// Appends a data feature to the behaviour instance: for the view itself at position 0, else for an item of it.
    HRESULT CreateDataAt(int position, QORIBmeCoreWorkspace& workspace, QORIBmeCoreEntity_var& data,
                         QORBmeCreatedObjects& created) const;

protected:
    /// The late type of the view's front object.
    virtual const ZUVString& GetLateTypeName() const = 0;

    /// The front object of the behaviour instance.
    HRESULT GetFrontOfBehaviorInstance(QORIBmBehaviorInterface_var& instance) const;
    /// The front object of the IO or service; null once the view is deleted.
    ZUVBaseUnknown* GetFrontOfDefinition() const;

private:
    QORBmeEntity_var MakeFront() override;
    ZUVISpecObject_var GetDataHolder() const override;
    HRESULT CreateData(QORIBmeCoreWorkspace& workspace, const ZUVISpecObject_var& holder, QORIBmeCoreEntity_var& data,
                       QORBmeCreatedObjects& created) override;
    std::string_view GetMementoFactoryName() const override;

    void LeaveDefinition();

    QORBmeEntity_var _definition;
    QORIBmeCoreEntityReference_var _coreDefinition;
};
