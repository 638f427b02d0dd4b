#pragma once

#include "core/data/QORIBmeCoreIO.h"
#include "core/workspace/QORIBmeCoreWorkspace.h"

class QORBmeVisibleMap;
ZUV_FORWARD(QORIBmConst);
ZUV_FORWARD(QORIBmGroupIO);
ZUV_FORWARD(QORIBmIO);
ZUV_FORWARD(QORIBmLocalVar);
ZUV_FORWARD(QORIBmTimer);
ZUV_FORWARD(QORIBmeCoreInstantiator);

/// The data set of a behaviour, a procedure or an activity, which exists only once something is put into it.
///
///     return QORBmeOwnedDataSet(this, Key::BehaviorDataSet).List(Key::DataSetVars, variables);
///
/// A creation that fails leaves nothing behind, not even the data set that it made.
class QORBmeOwnedDataSet {
public:
    QORBmeOwnedDataSet(ZUVBaseUnknown_var owner, ZUVSpecAttrKeyDescriptor& key) : _owner(std::move(owner)), _key(key) {}

    /// S_FALSE when there is none and `create` is false.
    HRESULT Get(QORIBmeCoreDataSet_var& dataSet, bool create) const;
    /// The data set's instantiator, in the same way.
    HRESULT GetInstantiator(QORIBmeCoreInstantiator_var& instantiator, bool create) const;
    /// Replaces the list's content by the front objects in one of the data set's lists.
    HRESULT List(ZUVSpecAttrKeyDescriptor& list, ZUVListValZUVBaseUnknown_var& entities) const;
    /// Inserts the data entities by name.
    HRESULT ListDataEntities(QORBmeVisibleMap& visible) const;
    /// Inserts a pasted feature into one of the lists; the target is the front object that it goes before or after.
    HRESULT Paste(ZUVSpecAttrKeyDescriptor& list, const ZUVBaseUnknown_var& feature, PasteMode mode,
                  const ZUVBaseUnknown_var& target) const;

    HRESULT CreateVar(const ZUVUnicodeString& name, QORBmDataType type, QORIBmLocalVar_var& variable,
                      const ZUVString* proposedLateType) const;
    HRESULT CreateConst(const ZUVUnicodeString& name, QORBmDataType type, const ZUVUnicodeString& value,
                        QORIBmConst_var& constant, const ZUVString* proposedLateType) const;
    HRESULT CreateTimer(const ZUVUnicodeString& name, QORIBmTimer_var& timer, const ZUVString* proposedLateType) const;
    HRESULT CreateGroupIO(const ZUVUnicodeString& name, QORBmGroupIODirection direction, QORIBmGroupIO_var& group,
                          const ZUVString* proposedLateType) const;
    /// Creates a parameter of a procedure or an activity.
    HRESULT CreateIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction, QORIBmIO_var& io,
                     const ZUVString* proposedLateType) const;
    /// Creates an IO of a behaviour, and its view in each of the behaviour's instances.
    HRESULT CreateExternalIO(const ZUVUnicodeString& name, QORBmDataType type, QORBmIODirection direction,
                             QORIBmExternalIO_var& io, const ZUVString* proposedLateType) const;

private:
    struct Declaration;

    template <class Public, class SetUp>
    HRESULT Create(const Declaration& declaration, ZUVHandle<Public>& entity, SetUp setUp) const;

    ZUVBaseUnknown_var _owner;
    ZUVSpecAttrKeyDescriptor& _key;
};
