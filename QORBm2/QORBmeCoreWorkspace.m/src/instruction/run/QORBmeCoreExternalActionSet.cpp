// The actions that other components declare on a run. Their texts stay with the declarer; the objects here give them
// the checks, the typing and the renaming of instructions.

#include "shared/instruction/QORBmeCoreExternalActionSet.h"

#include <algorithm>

#include "core/entity/QORIBmeCoreErrors.h"
#include "core/instruction/QORIBmeCoreAction.h"
#include "core/instruction/QORIBmeCoreParallelRunAction.h"
#include "core/procedure/QORIBmeCoreActivity.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/run/QORBmeArgumentOwner.h"
#include "instruction/run/QORBmeCoreExpressionAdapterForArgument.h"
#include "instruction/run/QORBmeCoreParallelRunServices.h"
#include "instruction/run/QORBmeLazySet.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/expression/QORBmeCoreCompositeExpression.h"

namespace {

using ActionDeclarer = QORIBmEntityExternalActions;
using ParallelJob = QORBmeCoreParallelRunServices::Job;

constexpr std::string_view kActionSetMementoFactory = "QORBmeCoreActionSetMementoFactory";

/// One action of a run feature, and the way to its texts.
struct ActionDeclaration {
    ZUVBaseUnknown_var run;
    ZUVString name;
    unsigned firstProperty;
    QORBmScopingMode scopingMode;

    /// Calls an operation of the declarer for this action; any success is S_OK.
    HRESULT Ask(auto operation, auto&&... arguments) const {
        const ZUVHandle<ActionDeclarer> declarer = FrontOf(run);
        QOR_EXPECT(declarer);
        QOR_TRY((declarer.Get()->*operation)(name, arguments...));
        return S_OK;
    }

    /// The same for a text write. The set may have built other expressions by the time that it is undone or redone.
    HRESULT Write(auto operation, const auto&... arguments) const {
        RETURN_IF_FAILED(Ask(operation, arguments...));
        QORIBmeCoreActionSet_var actions;
        QOR_TRY(QORIBmeCoreEntity_var(run)->GetExternalActionSet(actions));
        RETURN_IF_FAILED(RecordMemento(run, kActionSetMementoFactory, [actions](QORBmeReplay) {
            if (actions) actions->ClearCache();
            return S_OK;
        }));
        return S_OK;
    }
};

/// The variable and the value of an assign action.
class QORBmeCoreAssignExternalExpression final : public QORBmeCoreCompositeExpressionAdapterForAssignment {
public:
    explicit QORBmeCoreAssignExternalExpression(const ActionDeclaration& action)
        : QORBmeCoreCompositeExpressionAdapterForAssignment(action.run), _action(action) {
        SetMode(action.scopingMode);
    }

private:
    HRESULT GetText(ZUVUnicodeString& text) override {
        return _action.Ask(&ActionDeclarer::GetAssignVariableText, text);
    }
    HRESULT SetText(const ZUVUnicodeString& text) override {
        return _action.Write(&ActionDeclarer::SetAssignVariableText, text);
    }
    HRESULT GetValueText(ZUVUnicodeString& text) override {
        return _action.Ask(&ActionDeclarer::GetAssignValueText, text);
    }
    HRESULT SetValueText(const ZUVUnicodeString& text) override {
        return _action.Write(&ActionDeclarer::SetAssignValueText, text);
    }

    ActionDeclaration _action;
};

/// One argument of a parallel-run action.
class QORBmeCoreArgumentExternalExpression final : public QORBmeCoreExpressionAdapterForArgument {
public:
    QORBmeCoreArgumentExternalExpression(const ActionDeclaration& action, int index, QORIBmProcedure_var target)
        : QORBmeCoreExpressionAdapterForArgument(action.run),
          _action(action),
          _index(index),
          _target(std::move(target)) {
        SetMode(action.scopingMode);
    }

private:
    HRESULT GetArgumentText(ZUVUnicodeString& text) override {
        return _action.Ask(&ActionDeclarer::GetRunArgumentText, _index, text);
    }
    HRESULT SetArgumentText(const ZUVUnicodeString& text) override {
        return _action.Write(&ActionDeclarer::SetRunArgumentText, _index, text);
    }
    HRESULT GetParameter(QORIBmIO_var& parameter) override {
        const QORIBmeCoreActivity_var activity = CoreOf(_target);
        QOR_EXPECT(activity);
        return activity->GetIO(_index, parameter);
    }

    ActionDeclaration _action;
    int _index;
    QORIBmProcedure_var _target;
};

/// What both kinds of action answer. Their problems are errors, never warnings.
class QORBmeCoreExternalAction : public virtual QORIBmeCoreAction, public virtual QORIBmeCoreErrors {
public:
    const ZUVString& GetName() override { return _declaration.name; }
    unsigned GetFirstProperty() override { return _declaration.firstProperty; }
    QORBmScopingMode GetSecondProperty() override { return _declaration.scopingMode; }

    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override {
        return Includes(mask, Severity::Error) ? CheckKind(severity, message) : S_FALSE;
    }

protected:
    explicit QORBmeCoreExternalAction(const ActionDeclaration& declaration) : _declaration(declaration) {}

    virtual HRESULT CheckKind(Severity* severity, ZUVUnicodeString* message) = 0;
    const ZUVBaseUnknown_var& Run() const { return _declaration.run; }

private:
    ActionDeclaration _declaration;
};

/// Gives a variable the value of an expression.
class QORBmeCoreAssignExternalAction final : public QORBmeCoreExternalAction,
                                             public virtual QORIBmeCoreExpressions,
                                             public virtual QORIBmeCoreTypingConstraints {
public:
    explicit QORBmeCoreAssignExternalAction(const ActionDeclaration& declaration)
        : QORBmeCoreExternalAction(declaration),
          _assignment(ZUVMake<QORBmeCoreAssignExternalExpression>(declaration)) {}

    ActionDeclarer::Kind GetKind() override { return ActionDeclarer::Kind::Assign; }

    int GetExpressionCount() override { return 1; }
    HRESULT GetExpression(int index, QORIBmeCoreExpression_var& expression) override {
        QOR_EXPECT(index == 1);
        expression = _assignment;
        return S_OK;
    }

    bool IsTypingConstrained() override { return true; }
    int GetTypingConstraintCount() override { return GetExpressionCount(); }
    HRESULT GetTypingConstraint(int index, QORIBmeCoreExpression_var& expression) override {
        return GetExpression(index, expression);
    }

private:
    HRESULT CheckKind(Severity* severity, ZUVUnicodeString* message) override {
        const HRESULT checked = _assignment->CheckTyping(severity, message);
        return checked > S_OK ? S_FALSE : checked;
    }

    QORIBmeCoreExpression_var _assignment;
};

/// Starts a procedure as a job.
class QORBmeCoreParallelRunExternalAction final : public QORBmeCoreExternalAction,
                                                  public QORBmeArgumentOwner,
                                                  public virtual QORIBmeCoreParallelRunAction {
public:
    QORBmeCoreParallelRunExternalAction(const ActionDeclaration& declaration, ParallelJob job, int argumentCount)
        : QORBmeCoreExternalAction(declaration), _job(std::move(job)) {
        for (int index = 1; index <= argumentCount; ++index) {
            _arguments.Append(ZUVMake<QORBmeCoreArgumentExternalExpression>(declaration, index, _job.procedure));
        }
    }

    ActionDeclarer::Kind GetKind() override { return ActionDeclarer::Kind::ParallelRun; }

    HRESULT GetProcedure(QORIBmProcedure_var& procedure) override {
        procedure = _job.HasProcedure() ? _job.procedure : nullptr;
        return OkIf(procedure != nullptr);
    }
    HRESULT GetLabel(ZUVUnicodeString& label) override {
        label = _job.identifier;
        return S_OK;
    }
    bool IsSustained() override { return _job.sustained; }

    int GetExpressionCount() override { return _arguments.Size(); }
    HRESULT GetExpression(int index, QORIBmeCoreExpression_var& expression) override {
        QOR_EXPECT(index >= 1 && index <= _arguments.Size());
        expression = _arguments[index];
        return S_OK;
    }

    int GetParameterCount() override {
        if (!_job.HasProcedure()) return 0;
        if (const QORIBmeCoreActivity_var activity = CoreOf(_job.procedure)) return activity->GetIOCount();
        ZUV_SOFT_ASSERTION();
        return -1;
    }

private:
    HRESULT CheckKind(Severity* severity, ZUVUnicodeString* message) override {
        QOR_CHECK(QORBmeCoreParallelRunServices::CheckJob(Run(), _job, /*checkReach=*/true, severity, message));
        return CheckArgumentCount(severity, message);
    }

    ParallelJob _job;
    ZUVList<QORIBmeCoreExpression_var> _arguments;
};

/// The actions of one run, in the order of their declaration.
class QORBmeCoreExternalActionSet final : public QORBmeLazySet<QORIBmeCoreActionSet>, public virtual QORIBmeCoreErrors {
public:
    explicit QORBmeCoreExternalActionSet(const ZUVBaseUnknown_var& run)
        : QORBmeLazySet(run, kActionSetMementoFactory) {}

    ZUVBaseUnknown* GetAction(int index) override {
        ZUVBaseUnknown_var action;
        GetMember(index, action);
        return action.Get();
    }

    HRESULT CheckErrors(Severity mask, Severity* severity, ZUVUnicodeString* message) override {
        RETURN_IF_FAILED(ComputeOnce());
        for (const QORIBmeCoreErrors_var action : Members()) {
            const HRESULT checked = action->CheckErrors(mask, severity, message);
            QOR_TRY(checked);
            if (checked == S_OK) return S_OK;
        }
        return S_FALSE;
    }

    ErrorCacheScope GetErrorCacheScope() override {
        if (FAILED(ComputeOnce())) return ErrorCacheScope::Never;
        ErrorCacheScope widest = ErrorCacheScope::Workspace;
        for (const QORIBmeCoreErrors_var action : Members()) widest = std::max(widest, action->GetErrorCacheScope());
        return widest;
    }

private:
    HRESULT BuildMembers(ZUVListValZUVBaseUnknown_var& actions) override {
        const ZUVHandle<ActionDeclarer> declarer = FrontOf(Owner());
        QOR_EXPECT(declarer);
        ZUVListValZUVUnicodeString names;
        QOR_TRY(declarer->ListActionNames(names));
        for (const ZUVString& name : names) RETURN_IF_FAILED(AppendAction(*declarer, name, actions));
        return S_OK;
    }

    HRESULT AppendAction(ActionDeclarer& declarer, const ZUVString& name, ZUVListValZUVBaseUnknown_var& actions) const {
        const ActionDeclaration declaration{Owner(), name, declarer.GetFirstProperty(name),
                                            declarer.GetSecondProperty(name)};
        const ActionDeclarer::Kind kind = declarer.GetActionKind(name);
        if (kind == ActionDeclarer::Kind::Assign) {
            actions.Append(ZUVMake<QORBmeCoreAssignExternalAction>(declaration));
        } else if (kind == ActionDeclarer::Kind::ParallelRun) {
            ParallelJob job;
            int argumentCount = 0;
            QOR_TRY(declarer.GetParallelRunDetails(name, job.identifier, job.procedure, job.sustained, argumentCount));
            actions.Append(ZUVMake<QORBmeCoreParallelRunExternalAction>(declaration, std::move(job), argumentCount));
        } else {
            ZUV_SOFT_ASSERTION();
        }
        return S_OK;
    }
};

}  // namespace

QORIBmeCoreActionSet_var MakeExternalActionSet(const ZUVBaseUnknown_var& run) {
    return ZUVMake<QORBmeCoreExternalActionSet>(run);
}

ZUV_COMPONENT(QORBmeCoreAssignExternalExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_COMPONENT(QORBmeCoreArgumentExternalExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_COMPONENT(QORBmeCoreAssignExternalAction, "ZUVBaseUnknown", QORIBmeCoreAction, QORIBmeCoreExpressions,
              QORIBmeCoreTypingConstraints, QORIBmeCoreErrors);
ZUV_COMPONENT(QORBmeCoreParallelRunExternalAction, "ZUVBaseUnknown", QORIBmeCoreAction, QORIBmeCoreExpressions,
              QORIBmeCoreTypingConstraints, QORIBmeCoreErrors, QORIBmeCoreParallelRunAction);
ZUV_COMPONENT(QORBmeCoreExternalActionSet, "ZUVBaseUnknown", QORIBmeCoreActionSet, QORIBmeCoreErrors);
