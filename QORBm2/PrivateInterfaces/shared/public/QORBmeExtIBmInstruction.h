#pragma once

#include "core/instruction/QORIBmeCoreInstruction.h"
#include "interfaces/instruction/QORIBmInstruction.h"
#include "shared/public/QORBmeForwarder.h"

/// `QORIBmInstruction` for every kind of instruction. A kind adds its description.
class QORBmeExtIBmInstruction : public Forwarder<QORIBmInstruction, QORIBmeCoreInstruction> {
public:
    HRESULT GetProcedure(QORIBmProcedure_var& procedure) override;
    HRESULT GetPosition(int& position) override;
    HRESULT GetFatherInstruction(QORIBmInstruction_var& father) override;
    HRESULT FindDataEntity(const ZUVUnicodeString& name, QORIBmDataEntity_var& entity) override;
    HRESULT ListFilteredDataEntities(ZUVListValZUVBaseUnknown_var& entities,
                                     const QORBmDataEntityFilter* filter) override;
    HRESULT MoveTo(const ZUVBaseUnknown_var& target, int position) override;
    HRESULT MoveInSequence(QORBmMoveDirection direction) override;
    HRESULT GetLabel(ZUVUnicodeString& label) override;
    HRESULT RenameLabel(const ZUVUnicodeString& label, bool retargetGotos) override;
    HRESULT UnsetLabel() override;
    HRESULT ListGotosTo(ZUVListValZUVBaseUnknown_var& gotos) override;
    HRESULT SetDisplayName(const ZUVUnicodeString& name) override;
    HRESULT GetDescription(ZUVUnicodeString& description) override;
    HRESULT SetCommentStatus(bool commented) override;
    HRESULT GetCommentStatus(bool& commented) override;
    HRESULT GetOutermostCommentedInstruction(ZUVBaseUnknown_var& instruction) override;

protected:
    /// Stands in a description for what cannot be read.
    static constexpr std::string_view kUnknown = "?";

    /// Builds the description of an instruction that has no display name; its answer, usually S_FALSE, is passed on.
    virtual HRESULT Describe(ZUVUnicodeString& description) = 0;

    /// Makes a text the description, and answers S_FALSE.
    static HRESULT Described(ZUVUnicodeString& description, ZUVUnicodeString text) {
        description = std::move(text);
        return S_FALSE;
    }

    /// What a getter gives with S_OK; else `kUnknown`.
    template <class Interface>
    static ZUVUnicodeString TextOf(Interface& self, HRESULT (Interface::*getter)(ZUVUnicodeString&)) {
        ZUVUnicodeString text;
        return (self.*getter)(text) == S_OK ? text : ZUVUnicodeString(kUnknown);
    }
};

/// The description of a kind whose display text says it all; S_FALSE.
template <class Interface>
class QORBmeDisplayTextInstruction : public QORBmeExtIBmInstruction {
protected:
    HRESULT Describe(ZUVUnicodeString& description) override {
        const ZUVHandle<Interface> self = this;
        QOR_EXPECT(self);
        self->GetDisplayText(description);
        return S_FALSE;
    }
};
