#pragma once

#include "shared/QORBmeInvariant.h"
#include "shared/QORBmeMemento.h"

/// What expression sets and action sets share: members that are built from a feature on first use, and dropped when
/// it changes. The set holds its owner, which must therefore let go of it when it is deleted.
template <class Interface>
class QORBmeLazySet : public virtual Interface {
public:
    int GetSize() override { return SUCCEEDED(ComputeOnce()) ? _members.Size() : 0; }

    void Invalidate() override {
        DoNowAndOnReplay(_owner, _mementoFactoryName, [set = ZUVHandle<Interface>(this)] { set->ClearCache(); });
    }

    void ClearCache() override {
        _computed = false;
        _members.RemoveAll();
    }

    /// Starts again from nothing; a failure keeps the members built before it.
    HRESULT Compute() override {
        _members.RemoveAll();
        return BuildMembers(_members);
    }

    HRESULT ComputeOnce() override {
        if (_computed) return S_FALSE;
        QOR_TRY(Compute());
        _computed = true;
        return S_OK;
    }

protected:
    QORBmeLazySet(const ZUVBaseUnknown_var& owner, std::string_view mementoFactoryName)
        : _owner(owner), _mementoFactoryName(mementoFactoryName) {
        const ZUVISpecAttrAccess_var access = owner;
        QOR_ASSERT_AS("_hAttrAccess != NULL_var", access != NULL_var);
    }

    virtual HRESULT BuildMembers(ZUVListValZUVBaseUnknown_var& members) = 0;

    const ZUVBaseUnknown_var& Owner() const { return _owner; }
    /// Empty until they are computed.
    const ZUVListValZUVBaseUnknown_var& Members() const { return _members; }

    /// The member at an index from 1; E_UNEXPECTED, with nothing written, outside the range.
    template <class Member>
    HRESULT GetMember(int index, ZUVHandle<Member>& member) {
        RETURN_IF_FAILED(ComputeOnce());
        QOR_EXPECT(index >= 1 && index <= _members.Size());
        member = _members[index];
        return S_OK;
    }

private:
    ZUVBaseUnknown_var _owner;
    std::string_view _mementoFactoryName;
    ZUVListValZUVBaseUnknown_var _members;
    bool _computed = false;
};
