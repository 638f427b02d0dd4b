#include "core/instruction/QORIBmeCoreFor.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/instruction/QORIBmFor.h"
#include "shared/QORBmeInvariant.h"
#include "shared/public/QORBmeExtIBmInstruction.h"

namespace {

class QOREBmeFor final : public Forwarder<QORIBmFor, QORIBmeCoreFor> {
    HRESULT GetForType(QORBmForType& type) override { return Forward(&Core::GetForType, type); }
    HRESULT SetForType(QORBmForType type) override { return Forward(&Core::SetForType, type); }
    HRESULT GetIndex(QORIBmDataEntity_var& index) override { return Forward(&Core::GetIndex, index); }
    HRESULT GetIndexName(ZUVUnicodeString& name) override { return Forward(&Core::GetIndexName, name); }
    HRESULT SetIndexName(const ZUVUnicodeString& name) override { return Forward(&Core::SetIndexName, name); }
    HRESULT GetFrom(ZUVUnicodeString& text) override { return Forward(&Core::GetFrom, text); }
    HRESULT SetFrom(const ZUVUnicodeString& text) override { return Forward(&Core::SetFrom, text); }
    HRESULT GetTo(ZUVUnicodeString& text) override { return Forward(&Core::GetTo, text); }
    HRESULT SetTo(const ZUVUnicodeString& text) override { return Forward(&Core::SetTo, text); }
};

class QOREBmeForInstruction final : public QORBmeExtIBmInstruction {
    HRESULT Describe(ZUVUnicodeString& description) override {
        const QORIBmFor_var loop = this;
        QOR_ASSERT_AS("hMeFor != NULL_var", loop != NULL_var);
        description = "for( " + TextOf(*loop, &QORIBmFor::GetIndexName);
        description += " from " + TextOf(*loop, &QORIBmFor::GetFrom);
        description += " to " + TextOf(*loop, &QORIBmFor::GetTo) + " )";
        return S_FALSE;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeFor, "QORBmeFor", BOA(QORIBmFor));
ZUV_EXTENSION(QOREBmeForInstruction, "QORBmeFor", BOA(QORIBmInstruction));
