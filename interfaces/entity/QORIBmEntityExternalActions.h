#pragma once

#include "host/component/ZUVBaseUnknown.h"
#include "interfaces/entity/QORBmScopingMode.h"

ZUV_FORWARD(QORIBmProcedure);

/// Implemented by other components on the front object of a run, to declare actions that the engine then checks, types
/// and renames like instructions. Each action is addressed by its name.
ZUV_DECLARE_INTERFACE(QORIBmEntityExternalActions);
class QORIBmEntityExternalActions : public virtual ZUVBaseUnknown {
public:
    /// What an action does.
    enum class Kind { Assign = 1, ParallelRun = 2 };

    /// Asked once for each entity; when false, nothing else is asked.
    virtual bool HasExternalActions() = 0;
    /// The names of the actions, in the order in which they are checked.
    virtual HRESULT ListActionNames(ZUVListValZUVUnicodeString& names) = 0;
    /// Decides which of the operations below apply to the action.
    virtual Kind GetActionKind(const ZUVString& action) = 0;
    /// A value of the declarer's own, which the engine only carries.
    virtual unsigned GetFirstProperty(const ZUVString& action) = 0;
    /// The scope in which the names in the action's expressions are looked up.
    virtual QORBmScopingMode GetSecondProperty(const ZUVString& action) = 0;
    /// The variable of an assign action.
    virtual HRESULT GetAssignVariableText(const ZUVString& action, ZUVUnicodeString& text) = 0;
    /// Called when a rename rewrites the variable.
    virtual HRESULT SetAssignVariableText(const ZUVString& action, const ZUVUnicodeString& text) = 0;
    /// The value of an assign action.
    virtual HRESULT GetAssignValueText(const ZUVString& action, ZUVUnicodeString& text) = 0;
    /// Called when a rename rewrites the value.
    virtual HRESULT SetAssignValueText(const ZUVString& action, const ZUVUnicodeString& text) = 0;
    /// What a parallel-run action starts; the label is its job identifier.
    virtual HRESULT GetParallelRunDetails(const ZUVString& action, ZUVUnicodeString& label,
                                          QORIBmProcedure_var& procedure, bool& sustain, int& argumentCount) = 0;
    /// An argument of a parallel-run action; the index is 1-based.
    virtual HRESULT GetRunArgumentText(const ZUVString& action, int index, ZUVUnicodeString& text) = 0;
    /// Called when a rename rewrites the argument; the index is 1-based.
    virtual HRESULT SetRunArgumentText(const ZUVString& action, int index, const ZUVUnicodeString& text) = 0;
};
