/*
 * Declares the array item used for stored IOs, filling in the hooks of the transient item class it
 * derives from: where the data is held, how it is created and which memento factory serves it.
 */
#pragma once

#include "transient/QORBmeCoreIOItem.h"

/// One item of a stored array IO, which also holds the item's data feature.
class QORBmeCoreIOItemRef final : public QORBmeCoreIOItem {
public:
    QORBmeCoreIOItemRef(int position, const ZUVBaseUnknown_var& array) : QORBmeCoreIOItem(position, array) {}

    HRESULT GetRoidString(ZUVString& roid) override;
    HRESULT GetExternalIO(QORIBmExternalIO_var& definition) override;
    bool IsDefinitionSide() override { return true; }
    ErrorCacheScope GetErrorCacheScope() override { return ErrorCacheScope::Workspace; }

private:
    // These overrides are private, so they are reached through the base class, not called on this
    // type.
    ZUVISpecObject_var GetDataHolder() const override;
    HRESULT CreateData(QORIBmeCoreWorkspace& workspace, const ZUVISpecObject_var& holder, QORIBmeCoreEntity_var& data,
                       QORBmeCreatedObjects& created) override;
    std::string_view GetMementoFactoryName() const override {
        return "QORBmeCoreIOItemRefConcretizationMementoFactory";
    }
};
