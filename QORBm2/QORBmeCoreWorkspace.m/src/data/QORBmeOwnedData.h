#pragma once

#include "core/data/QORIBmeCoreDataSet.h"
#include "core/data/QORIBmeCoreIO.h"
#include "shared/QORBmeOwnedEntities.h"
#include "shared/QORBmeSchema.h"

ZUV_FORWARD(QORIBmConst);
ZUV_FORWARD(QORIBmGroupIO);
ZUV_FORWARD(QORIBmLocalVar);
ZUV_FORWARD(QORIBmTimer);
ZUV_FORWARD(QORIBmeCoreInstantiator);

/// The data entities of a behaviour or an activity. They lie in a data set that is made when the first one arrives.
struct QORBmeOwnedData {
    ZUVBaseUnknown_var owner;
    ZUVSpecAttrKeyDescriptor& dataSetKey;
    /// A behaviour raises the soft assertion when its workspace fails to create an entity; a procedure does not.
    bool assertsFailedCreation = false;

    /// Empty when there is none yet.
    QORIBmeCoreDataSet_var FindDataSet() const;
    /// Makes the data set when it is missing, as one step of the caller's creation.
    HRESULT EnsureDataSet(QORIBmeCoreDataSet_var& dataSet, QORBmeCreatedObjects& created) const;
    /// S_FALSE when there is no data set and `create` is false.
    HRESULT GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) const;

    /// Appends an entity to one of the data set's lists, as one step of the caller's creation.
    template <class Public>
    HRESULT Create(ZUVSpecAttrKeyDescriptor& list, const QORBmeEntityKind& kind, const QORBmeCreationOptions& options,
                   ZUVHandle<Public>& entity, QORBmeCreatedObjects& created) const {
        QORIBmeCoreDataSet_var dataSet;
        QOR_TRY(EnsureDataSet(dataSet, created));
        const HRESULT made = CreateOwnedEntity({dataSet, list}, kind, options, entity, created);
        if (FAILED(made) && assertsFailedCreation) ZUV_SOFT_ASSERTION();
        return made;
    }
    HRESULT CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                      const ZUVString* lateType) const;
    HRESULT CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                        QORIBmConst_var& constant, const ZUVString* lateType) const;
    HRESULT CreateTimer(const ZUVUnicodeString& name, QORIBmTimer_var& timer, const ZUVString* lateType) const;
    HRESULT CreateGroupIO(const ZUVUnicodeString& name, QORBmGroupIODirection direction, QORIBmGroupIO_var& group,
                          const ZUVString* lateType) const;
    /// Creates an IO of a behaviour, and its view in each of the behaviour's instances.
    HRESULT CreateExternalIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                             QORIBmExternalIO_var& io, const ZUVString* lateType) const;

    /// Inserts the data entities by name.
    HRESULT ListDataEntities(QORBmeVisibleMap& visible) const;
    /// Replaces the content of `entities` with the front objects of one of the data set's lists.
    HRESULT List(ZUVSpecAttrKeyDescriptor& list, ZUVListValZUVBaseUnknown_var& entities) const;
    HRESULT Paste(ZUVSpecAttrKeyDescriptor& list, const ZUVBaseUnknown_var& pasted, PasteMode mode,
                  const ZUVBaseUnknown_var& reference) const;

    /// Gives a pasted IO feature the type of its new owner's IOs, and drops the values that editors left on it.
    static HRESULT AdoptIO(const ZUVBaseUnknown_var& io, QORIBmeCoreIO::IOType type);
};

/// The paste operations that every owner of data entities answers, each into its list of the owner's data set.
/// `Interface` declares them; `Owner` derives from this, befriends it and gives its data through `Data()`.
template <class Owner, class Interface>
class QORBmeDataPasting : public virtual Interface {
public:
    HRESULT PasteVar(const ZUVBaseUnknown_var& pasted, PasteMode mode, const ZUVBaseUnknown_var& reference) override {
        return PasteInto(Key::DataSetVars, pasted, mode, reference);
    }
    HRESULT PasteConst(const ZUVBaseUnknown_var& pasted, PasteMode mode, const ZUVBaseUnknown_var& reference) override {
        return PasteInto(Key::DataSetConsts, pasted, mode, reference);
    }
    HRESULT PasteIO(const ZUVBaseUnknown_var& pasted, PasteMode mode, const ZUVBaseUnknown_var& reference) override {
        return PasteInto(Key::DataSetIOs, pasted, mode, reference);
    }

protected:
    HRESULT PasteInto(ZUVSpecAttrKeyDescriptor& list, const ZUVBaseUnknown_var& pasted, PasteMode mode,
                      const ZUVBaseUnknown_var& reference) const {
        return static_cast<const Owner&>(*this).Data().Paste(list, pasted, mode, reference);
    }
};
