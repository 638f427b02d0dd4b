#include <array>

#include "core/behavior/QORIBmeCoreIOMapping.h"
#include "core/data/QORIBmeCoreDataSet.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/behavior/QORIBmExternalIOMapping.h"
#include "interfaces/data/QORIBmDataEntity.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeOwnedEntities.h"
#include "shared/QORBmeScope.h"
#include "shared/QORExtIBmeCoreNamingServer.h"

namespace {

/// The lists that share one name space, in the order in which they are read.
constexpr std::array kDataEntityLists{&Key::DataSetIOs, &Key::DataSetVars, &Key::DataSetConsts, &Key::DataSetTimers,
                                      &Key::DataSetGroupIOs};

class QOREBmeCoreDataSet final : public FeatureExtension, public virtual QORIBmeCoreDataSet {
public:
    HRESULT CreateMapping(QORIBmExternalIOMapping_var& mapping) override {
        const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreIOMapping, BmeKey::KEYS.QORBmeExternalIOMapping,
                                    BmeKey::KEYS.ExternalIOMapping};
        return InCreationScope(mapping, [&](QORBmeCreatedObjects& created) {
            return CreateOwnedEntity({this, Key::DataSetMappings}, kind, {}, mapping, created);
        });
    }

    HRESULT ListMappings(ZUVListValZUVBaseUnknown_var& mappings) override {
        for (const QORIBmeCoreEntity_var mapping :
             Attributes(QORBmeAttributes::kAggrAttrAccess).Features(Key::DataSetMappings)) {
            QOR_EXPECT(mapping);
            RETURN_IF_FAILED(AppendFrontOf(mapping, mappings));
        }
        return S_OK;
    }

    HRESULT ComputeMappings() override {
        if (_mappingsComputed) return S_FALSE;
        for (const QORIBmeCoreIOMapping_var mapping :
             Attributes(QORBmeAttributes::kAggrAttrAccess).Features(Key::DataSetMappings)) {
            QOR_EXPECT(mapping);
            QOR_TRY(mapping->ResolveEnds());
        }
        _mappingsComputed = true;
        return S_OK;
    }

    void InvalidateMappings() override { _mappingsComputed = false; }

    HRESULT ListDataEntities(QORBmeVisibleMap& visible) override {
        // A faulty member only shortens its own list.
        for (ZUVSpecAttrKeyDescriptor* list : kDataEntityLists) InsertMembers(*list, visible);
        return S_OK;
    }

private:
    HRESULT InsertMembers(ZUVSpecAttrKeyDescriptor& list, QORBmeVisibleMap& visible) const {
        for (const ZUVISpecObject_var& member : Attributes(QORBmeAttributes::kAggrAttrAccess).Features(list)) {
            ZUVBaseUnknown* const front = FrontOf(member);
            if (!front) continue;
            const QORIBmDataEntity_var entity = front;
            QOR_EXPECT(entity);
            ZUVUnicodeString name;
            QOR_TRY(entity->GetName(name));
            visible.Insert(name, entity);
        }
        return S_OK;
    }

    bool _mappingsComputed = true;
};

class QOREBmeCoreDataSetNamingServer final : public QORExtIBmeCoreNamingServer {
public:
    HRESULT VisitSiblingNames(const QORIBmeCoreNaming_var& entity, NameOrder order, const NameVisitor& visit) override {
        QOR_EXPECT(entity);
        const QORBmeAttributes attributes(this, QORBmeAttributes::kAggrAttrAccess);
        for (ZUVSpecAttrKeyDescriptor* list : kDataEntityLists)
            VisitMemberNames(attributes, *list, entity, order, visit);
        return S_OK;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreDataSet, "QORBmeCoreDataSet", BOA(QORIBmeCoreDataSet));
ZUV_EXTENSION(QOREBmeCoreDataSetNamingServer, "QORBmeCoreDataSet", BOA(QORIBmeCoreNamingServer));
