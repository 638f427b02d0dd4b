// The public side of the IOs of behaviours and of behaviour instances, and of their array items.

#include "core/behavior/QORIBmeCoreIOMapping.h"
#include "core/behavior/QORIBmeExternalIOMappingAccess.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "core/data/QORIBmeCoreIO.h"
#include "host/component/ZUVRegistration.h"
#include "host/feature/model/LifeCycleObject.h"
#include "interfaces/behavior/QORIBmExternalIOMapping.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "mapping/QORBmeMappingRules.h"
#include "shared/QORBmeCreatedObjects.h"
#include "shared/public/QORBmeExtIBmDataEntity.h"

namespace {

constexpr std::string_view kInterlockStrategy = "InterlockStrategy";

/// All of `QORIBmExternalIO` but the connection rules, which depend on the side.
class QORBmeExtIBmExternalIO : public QORBmeExtIBmIO, public virtual QORIBmExternalIO {
    using CoreIO = QORIBmeCoreIO;

public:
    HRESULT GetShape(Shape& shape) override { return Forward(&CoreIO::GetShape, shape); }
    HRESULT CreateMappingTo(const QORIBmExternalIO_var& target) override;
    HRESULT RemoveAllMappings(const ZUVListValZUVBaseUnknown_var* otherEnds) override;
    HRESULT ListMappedIOs(ZUVListValZUVBaseUnknown_var& ios) override;
    HRESULT GetOwnerBehaviorInterface(QORIBmBehaviorInterface_var& owner) override {
        return Forward(&CoreIO::GetOwnerBehaviorInterface, owner);
    }
    HRESULT GetExternalIO(QORIBmExternalIO_var& definition) override {
        return Forward(&CoreIO::GetExternalIO, definition);
    }
    bool IsDefinitionSide() override { return ForwardFlag(&CoreIO::IsDefinitionSide); }
    HRESULT ListAllMappings(ZUVListValZUVBaseUnknown_var& mappings) override { return ListMappings(mappings, nullptr); }
    HRESULT SetInterlockStrategy(const ZUVUnicodeString& strategy) override {
        if (!strategy.empty() && strategy != "or" && strategy != "and") return E_INVALIDARG;
        return Forward(&QORIBmeCoreEntity::SetSystemValue, kInterlockStrategy, strategy);
    }
    HRESULT GetInterlockStrategy(ZUVUnicodeString& strategy) override {
        return Forward(&QORIBmeCoreEntity::GetSystemValue, kInterlockStrategy, strategy);
    }
    bool IsArrayItem() override { return ForwardFlag(&CoreIO::IsArrayItem); }
    HRESULT GetParentArrayIO(QORIBmExternalIO_var& array) override { return Forward(&CoreIO::GetParentArrayIO, array); }
    HRESULT VisitGroupItems(ZUVListValZUVBaseUnknown_var& items) override {
        return Forward(&CoreIO::VisitGroupItems, items);
    }
    HRESULT GetItemByIndexes(const int* indexes, int count, QORIBmExternalIO_var& item) override {
        return Forward(&CoreIO::GetItemByIndexes, indexes, count, item);
    }
    HRESULT GetItemByPosition(int position, QORIBmExternalIO_var& item) override {
        return Forward(&CoreIO::GetItemByPosition, position, item);
    }
    HRESULT GetItemPosition(int& position) override { return Forward(&CoreIO::GetItemPosition, position); }
    const QORBmArrayItemIndexes* GetItemIndexes() override { return Forward(&CoreIO::GetItemIndexes); }

private:
    HRESULT ListMappings(ZUVListValZUVBaseUnknown_var& mappings, const ZUVListValZUVBaseUnknown_var* otherEnds);
};

HRESULT QORBmeExtIBmExternalIO::CreateMappingTo(const QORIBmExternalIO_var& target) {
    QOR_EXPECT(target);
    bool canBeMapped = false;
    QOR_TRY(CanBeMappedTo(target, canBeMapped, nullptr));
    if (!canBeMapped) return E_INVALIDARG;

    QORIBmeCoreDataSet_var dataSet;
    RETURN_IF_FAILED(GetMappingDataSet(this, dataSet));
    return InCreationScope([&](QORBmeCreatedObjects& created) {
        QORIBmExternalIOMapping_var front;
        QOR_TRY(dataSet->CreateMapping(front));
        created.Add(CoreOf(front));
        const QORIBmeCoreIOMapping_var mapping = CoreOf(front);
        QOR_EXPECT(mapping);
        QOR_TRY(mapping->SetEnds(this, target));
        return S_OK;
    });
}

HRESULT QORBmeExtIBmExternalIO::RemoveAllMappings(const ZUVListValZUVBaseUnknown_var* otherEnds) {
    ZUVListValZUVBaseUnknown_var mappings;
    RETURN_IF_FAILED(ListMappings(mappings, otherEnds));
    for (const LifeCycleObject_var mapping : mappings) {
        QOR_EXPECT(mapping);
        mapping->remove();
    }
    return S_OK;
}

HRESULT QORBmeExtIBmExternalIO::ListMappedIOs(ZUVListValZUVBaseUnknown_var& ios) {
    const QORIBmeExternalIOMappingAccess_var access = this;
    QOR_EXPECT(access);
    QOR_TRY(access->ListMappedIOs(ios));
    return S_OK;
}

HRESULT QORBmeExtIBmExternalIO::ListMappings(ZUVListValZUVBaseUnknown_var& mappings,
                                             const ZUVListValZUVBaseUnknown_var* otherEnds) {
    const QORIBmeExternalIOMappingAccess_var access = this;
    QOR_EXPECT(access);
    QOR_TRY(access->ListMappingsWith(mappings, otherEnds));
    return S_OK;
}

class QOREBmeExternalIO final : public QORBmeExtIBmExternalIO, public virtual QORIBmDataEntityFilter {
public:
    HRESULT CanBeMappedTo(const QORIBmExternalIO_var& target, bool& canBeMapped, ZUVUnicodeString* message) override {
        return QORBmeMappingRules(canBeMapped, message).JudgeDefinitionIO(this, target);
    }
    bool MatchesFilter(const QORBmDataEntityFilter& filter) override {
        return MatchesDirection(*this, filter, QORBmDataEntityFilter::ExternalInput,
                                QORBmDataEntityFilter::ExternalOutput);
    }
};

class QOREBmeExternalIOInst final : public QORBmeExtIBmExternalIO {
public:
    HRESULT CanBeMappedTo(const QORIBmExternalIO_var& target, bool& canBeMapped, ZUVUnicodeString* message) override {
        return QORBmeMappingRules(canBeMapped, message).JudgeInstanceIO(this, target);
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeExternalIO, "QORBmeExternalIO", TIE(QORIBmExternalIO), TIE(QORIBmDataEntityFilter));
ZUV_EXTENSION(QOREBmeExternalIOInst, "QORBmeExternalIOInst", TIE(QORIBmExternalIO));
