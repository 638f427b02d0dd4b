// External blocks and their records: trees whose leaves are IOs and variables of the behaviour.

#include "core/data/QORIBmeCoreExternalBlock.h"
#include "core/data/QORIBmeCoreExternalBlockIO.h"
#include "host/component/ZUVRegistration.h"
#include "interfaces/behavior/QORIBmBehavior.h"
#include "interfaces/data/QORIBmIO.h"
#include "interfaces/entity/QORIBmEntity.h"
#include "shared/QORBmeAttributes.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/QORBmeOwnedEntities.h"
#include "shared/QOREBmeCoreEntityLifeCycle.h"
#include "shared/QORExtIBmeCoreNamingServer.h"
#include "shared/public/QORBmeExternalBlockRootIO.h"

namespace {

/// Keeps the public root of a block's tree.
class QOREBmeCoreExternalBlock final : public virtual QORIBmeCoreExternalBlock {
public:
    HRESULT GetBlockIO(QORIBmExternalBlockIO_var& root) override {
        if (!_root && GetComponentState() != ComponentState::Deleted) _root = QORBmeExternalBlockRootIO::Create(this);
        root = _root;
        QOR_EXPECT(root);
        return S_OK;
    }

    HRESULT ChangeComponentState(ComponentState from, ComponentState to) override {
        if (_root) _root->ChangeComponentState(from, to);
        return ZUVBaseUnknown::ChangeComponentState(from, to);
    }

private:
    QORIBmExternalBlockIO_var _root;
};

/// A block or a record. One list refers to its members in order; another owns those of them that are its records.
class QORExtIBmeCoreExternalBlockIO : public FeatureExtension,
                                      public QORExtIBmeCoreNaming,
                                      public virtual QORIBmeCoreExternalBlockIO {
public:
    HRESULT AttachIO(const QORIBmIO_var& io) override { return AttachEntity(io); }
    HRESULT AttachBlockIO(const QORIBmExternalBlockIO_var& node) override { return AttachEntity(node); }

    HRESULT CreateIO(const ZUVUnicodeString& name, QORIBmExternalBlockIO_var& record,
                     const ZUVString* proposedLateType) override {
        const QORBmeEntityKind kind{BmeCoreKey::KEYS.QORBmeCoreRecord, BmeKey::KEYS.QORBmeExternalBlockRecordIO,
                                    BmeKey::KEYS.Record};
        return InCreationScope(record, [&](QORBmeCreatedObjects& created) {
            RETURN_IF_FAILED(
                CreateOwnedEntity({this, GetRecordsKey()}, kind, {proposedLateType, name}, record, created));
            return AttachEntity(record);
        });
    }

    HRESULT RemoveIO(const QORIBmExternalBlockIO_var& node) override {
        QOR_TRY(node ? S_OK : E_INVALIDARG);
        const ZUVISpecObject_var member = CoreOf(node);
        QOR_EXPECT(member);
        const int position = PositionOf(member);
        if (position == 0) return S_FALSE;
        QOR_TRY(Attributes()->RemoveAt(Attributes().KeyOf(GetIOsKey()), position));
        if (member->IsAKindOf(BmeCoreKey::KEYS.QORBmeCoreRecord)) RemoveObject(member);
        return S_OK;
    }

    /// E_FAIL at the place of a member that was removed from the behaviour.
    HRESULT ListIOs(ZUVListValZUVBaseUnknown_var& members) override {
        for (const ZUVISpecObject_var& member : Attributes()->ListSpecObjects(Attributes().KeyOf(GetIOsKey()))) {
            ZUVBaseUnknown* const front = FrontOf(member);
            if (!front) return E_FAIL;
            members.Append(front);
        }
        return S_OK;
    }

    HRESULT AttachEntity(const ZUVBaseUnknown_var& front) override {
        QOR_TRY(front ? S_OK : E_INVALIDARG);
        const QORIBmEntity_var entity = front;
        QOR_EXPECT(entity);
        QORIBmBehavior_var theirs, ours;
        QOR_TRY(entity->GetOwningBehavior(theirs));
        QOR_TRY(QORIBmeCoreEntity_var(this)->GetOwningBehavior(ours));
        QOR_EXPECT(theirs && ours);
        if (theirs != ours) return E_INVALIDARG;

        const ZUVISpecObject_var member = CoreOf(front);
        QOR_EXPECT(member);
        if (PositionOf(member) != 0) return S_FALSE;
        QOR_REPORT(Attributes().SetFeature(GetIOsKey(), member));
        return S_OK;
    }

private:
    virtual ZUVSpecAttrKeyDescriptor& GetIOsKey() const = 0;
    virtual ZUVSpecAttrKeyDescriptor& GetRecordsKey() const = 0;

    /// From 1; 0 for a feature that is no member.
    int PositionOf(const ZUVISpecObject_var& feature) const {
        return Attributes()->Locate(Attributes().KeyOf(GetIOsKey()), feature);
    }
};

class QOREBmeCoreExternalBlock_BlockIO final : public QORExtIBmeCoreExternalBlockIO {
    ZUVSpecAttrKeyDescriptor& GetIOsKey() const override { return Key::ExternalBlockIOs; }
    ZUVSpecAttrKeyDescriptor& GetRecordsKey() const override { return Key::ExternalBlockRecords; }
};

class QOREBmeCoreRecord_BlockIO final : public QORExtIBmeCoreExternalBlockIO {
    ZUVSpecAttrKeyDescriptor& GetIOsKey() const override { return Key::RecordIOs; }
    ZUVSpecAttrKeyDescriptor& GetRecordsKey() const override { return Key::RecordRecords; }
};

/// Keeps apart the names of the records of one block or record.
class QOREBmeCoreRecordNamingServer final : public QORExtIBmeCoreNamingServer {};

/// The members of an FMI block exist for its sake and go with it; those of any other block stay in the behaviour.
class QOREBmeCoreExternalBlockLifeCycle final : public QOREBmeCoreEntityLifeCycle {
    void RemoveDependants() override { RemoveMembersOfFmiBlock(); }

    HRESULT RemoveMembersOfFmiBlock() {
        const ZUVBaseUnknown* const front = FrontOf(this);
        QOR_EXPECT(front);
        if (!front->IsAKindOf(BmeKey::KEYS.QORBmeFMIExtBlock)) return S_FALSE;

        ZUVListValZUVBaseUnknown_var members;
        QOR_TRY(QORIBmeCoreExternalBlockIO_var(this)->ListIOs(members));
        for (const LifeCycleObject_var member : members) {
            QOR_EXPECT(member);
            member->remove();
        }
        return S_OK;
    }
};

}  // namespace

ZUV_EXTENSION(QOREBmeCoreExternalBlock, "QORBmeCoreExternalBlock", BOA(QORIBmeCoreExternalBlock));
ZUV_EXTENSION(QOREBmeCoreExternalBlock_BlockIO, "QORBmeCoreExternalBlock", BOA(QORIBmeCoreExternalBlockIO),
              TIE(QORIBmeCoreNaming));
ZUV_EXTENSION(QOREBmeCoreRecord_BlockIO, "QORBmeCoreRecord", BOA(QORIBmeCoreExternalBlockIO), TIE(QORIBmeCoreNaming));
ZUV_EXTENSION(QOREBmeCoreRecordNamingServer, ZUVLateTypes("QORBmeCoreExternalBlock", "QORBmeCoreRecord"),
              BOA(QORIBmeCoreNamingServer));
ZUV_EXTENSION(QOREBmeCoreExternalBlockLifeCycle, "QORBmeCoreExternalBlock", BOA(LifeCycleObject));
