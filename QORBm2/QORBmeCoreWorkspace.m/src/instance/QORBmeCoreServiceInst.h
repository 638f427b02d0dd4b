#pragma once

#include "core/procedure/QORIBmeCoreService.h"
#include "instance/QORBmeCoreEntityInstance.h"

/// A service as one behaviour instance offers it. Only its values are its own.
class QORBmeCoreServiceInst final : public QORBmeCoreEntityInstance, public virtual QORIBmeCoreService {
public:
    using QORBmeCoreEntityInstance::QORBmeCoreEntityInstance;

    HRESULT SetName(const ZUVUnicodeString&) override { return E_NOTIMPL; }
    HRESULT GetName(ZUVUnicodeString& name) override;
    HRESULT GetMainProcedure(QORIBmMainProcedure_var& procedure) override;
    HRESULT GetServiceType(QORBmServiceType& type) override;
    HRESULT SetServiceType(QORBmServiceType type) override;
    HRESULT GetBehaviorInterface(QORIBmBehaviorInterface_var& owner) override;
    HRESULT GetPublicService(QORIBmService_var& service) override;
    HRESULT ListServiceInstances() override { return S_FALSE; }

private:
    const ZUVString& GetLateTypeName() const override;
    /// Calls an operation of the service; E_UNEXPECTED once the view is deleted. Out handles are emptied first.
    template <class... Parameters>
    HRESULT AskDefinition(HRESULT (QORIBmeCoreService::*operation)(Parameters...),
                          std::type_identity_t<Parameters>... arguments) const {
        (EmptyIfOutHandle<Parameters>(arguments), ...);
        const QORIBmeCoreService_var definition = GetReferencedEntity();
        return definition ? (definition.Get()->*operation)(arguments...) : E_UNEXPECTED;
    }
};
