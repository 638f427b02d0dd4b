#pragma once

#include "core/entity/QORIBmeCoreScoping.h"
#include "host/base/ZUVOmxCollections.h"
#include "shared/QORBmeStamp.h"

/// Data entities by name, in insertion order. Of two entities with one name the first stays.
class QORBmeVisibleMap {
public:
    void Insert(const ZUVUnicodeString& name, const ZUVBaseUnknown_var& entity);
    void InsertAll(const QORBmeVisibleMap& other);
    void RemoveAll() { _entities.RemoveAll(); }
    /// Null when the name is absent.
    ZUVBaseUnknown* Find(const ZUVUnicodeString& name) const;
    /// Appends the entities that pass the filter, or all of them without one.
    void ListEntities(ZUVListValZUVBaseUnknown_var& entities, const QORBmDataEntityFilter* filter) const;

private:
    ZUVOmxBaseMap<ZUVUnicodeString, ZUVBaseUnknown_var> _entities;
};

/// The scope of a behaviour, a procedure or a for-loop: its own names first, then those of the scopes above it.
class QORBmeScope : public virtual QORIBmeCoreScoping {
public:
    HRESULT FindDataEntity(const ZUVUnicodeString& name, QORIBmDataEntity_var& entity) override;
    HRESULT ListDataEntities(QORBmeVisibleMap& visible) override;
    HRESULT ListFilteredDataEntities(ZUVListValZUVBaseUnknown_var& entities,
                                     const QORBmDataEntityFilter* filter) override;

protected:
    /// Inserts the data entities that this scope itself declares. The answer is kept until the workspace changes.
    virtual HRESULT ListOwnDataEntities(QORBmeVisibleMap& own) = 0;
    /// For `ChangeComponentState`.
    void DropOwnDataEntities() { _kept.Clear(); }
    /// Whether the scope lies inside another by nature, so that finding none around it is a failure rather than the
    /// end of the chain: true for a for-loop, which may still be asked while it is cut out of its sequence.
    virtual bool NeedsEnclosingScope() const { return false; }

private:
    /// What a scope keeps until the workspace changes: its own names, and the scope around it.
    struct Kept {
        QORBmeVisibleMap own;
        ZUVHandle<QORIBmeCoreScoping> enclosingHandle;
        QORBmeScope* enclosing = nullptr;
    };

    HRESULT Refresh();
    /// The scope around this one, as of the last `Refresh`.
    QORBmeScope* EnclosingScope() const { return _kept->enclosing; }

    QORBmeStampedCache<Kept> _kept;
};
