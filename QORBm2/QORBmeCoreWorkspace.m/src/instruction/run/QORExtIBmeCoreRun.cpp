/*
 * Keeps the arguments of an instruction that hands control to an activity, and its link to that
 * activity. The argument texts are one list of strings in the attributes; expression objects are
 * laid over it on demand, and each finds its text by position whenever it is read or written.
 * Writing one argument through its expression keeps the set of expressions, while replacing the
 * whole list invalidates it. Questions about parameters are passed on to the target activity. The
 * run and its set hold each other, so the run lets go of the set when it is deleted.
 */
#include "instruction/run/QORExtIBmeCoreRun.h"

#include "core/procedure/QORIBmeCoreActivity.h"
#include "core/procedure/QORIBmeCoreProcedure.h"
#include "host/component/ZUVRegistration.h"
#include "instruction/run/QORBmeCoreExpressionAdapterForArgument.h"
#include "instruction/run/QORBmeLazySet.h"
#include "interfaces/procedure/QORIBmActivity.h"
#include "shared/QORBmeFrontAndCore.h"

namespace {

constexpr std::string_view kSetMementoFactory = "QORBmeCoreExpressionSetMementoFactory";

/// One argument of a run. It stands for its position, whatever text the run later has there.
class QORBmeCoreArgumentNativeExpression final : public QORBmeCoreExpressionAdapterForArgument {
public:
    // The index counts from 1, as BuildMembers hands it out, so the accessors take 1 off to reach
    // the stored list.
    QORBmeCoreArgumentNativeExpression(const ZUVBaseUnknown_var& run, int index, QORIBmeCoreExpressionSet_var set)
        : QORBmeCoreExpressionAdapterForArgument(run), _index(index), _set(std::move(set)) {}

private:
    // An index past the end reads as an empty text with S_OK, because an expression may still be
    // held after the list has shrunk. With two texts stored, index 2 reads texts[1] and index 3
    // gives an empty text.
    HRESULT GetArgumentText(ZUVUnicodeString& text) override {
        const QORBmeAttributes attributes(Owner());
        const auto texts = attributes->GetStrings(attributes.KeyOf(Key::RunArguments));
        text = _index <= std::ssize(texts) ? texts[_index - 1] : ZUVUnicodeString();
        return S_OK;
    }

    // The set keeps its expressions, but is reset at the undo and the redo: it may have built others by then.
    HRESULT SetArgumentText(const ZUVUnicodeString& text) override {
        const QORBmeAttributes attributes(Owner());
        const ZUVISpecAttrKey* const key = attributes.KeyOf(Key::RunArguments);
        const auto stored = attributes->GetStrings(key);
        std::vector<ZUVUnicodeString> texts(stored.begin(), stored.end());
        // A write past the end is refused, unlike a read, and before anything is stored: with two
        // texts, index 3 gives E_INVALIDARG and the list keeps its length.
        QOR_TRY(_index <= std::ssize(texts) ? S_OK : E_INVALIDARG);
        texts[_index - 1] = text;
        QOR_TRY(attributes->SetStrings(key, std::move(texts)));
        // Recorded only once the texts are stored, so a failed write leaves no memento. The lambda
        // has its own handle to the set and does not need this expression at replay; the handle is
        // empty for an expression made by a deleted run.
        RETURN_IF_FAILED(RecordMemento(Owner(), kSetMementoFactory, [set = _set](QORBmeReplay) {
            if (set) set->ResetCache();
            return S_OK;
        }));
        return S_OK;
    }

    HRESULT GetParameter(QORIBmIO_var& parameter) override { return Run()->GetParameter(_index, parameter); }

    QORIBmeCoreRun_var Run() const { return Owner(); }

    int _index;
    /// Which holds this expression only until it is reset; none once the run is deleted.
    QORIBmeCoreExpressionSet_var _set;
};

/// One expression for each argument text of a run.
class QORBmeCoreArgumentExpressionSet final : public QORBmeLazySet<QORIBmeCoreExpressionSet> {
public:
    explicit QORBmeCoreArgumentExpressionSet(const ZUVBaseUnknown_var& run) : QORBmeLazySet(run, kSetMementoFactory) {}

    HRESULT GetExpression(int index, QORIBmeCoreExpression_var& expression) override {
        return GetMember(index, expression);
    }
    bool IsComputable() override { return true; }
    void ResetCache() override { ClearCache(); }

private:
    HRESULT BuildMembers(ZUVListValZUVBaseUnknown_var& expressions) override {
        // A deleted run makes a set for each request and drops it; a member that held the set would keep both.
        const QORIBmeCoreExpressionSet_var set =
            Owner()->GetComponentState() == ComponentState::Deleted ? nullptr : this;
        // Members cover the texts stored at this moment: three texts give the indexes 1, 2 and 3.
        // A change in the length of the list therefore calls for a new build.
        const int count = QORBmeAttributes(Owner()).Count(Key::RunArguments);
        for (int index = 1; index <= count; ++index) {
            expressions.Append(ZUVMake<QORBmeCoreArgumentNativeExpression>(Owner(), index, set));
        }
        return S_OK;
    }
};

}  // namespace

ZUV_COMPONENT(QORBmeCoreArgumentNativeExpression, "ZUVBaseUnknown", QORIBmeCoreExpression);
ZUV_COMPONENT(QORBmeCoreArgumentExpressionSet, "ZUVBaseUnknown", QORIBmeCoreExpressionSet);

HRESULT QORExtIBmeCoreRun::GetArguments(ZUVListValZUVUnicodeString& arguments) {
    // The caller's list is emptied first, so a run without arguments gives an empty list and not
    // the old content.
    arguments.RemoveAll();
    const QORBmeAttributes attributes = Attributes();
    for (const ZUVUnicodeString& text : attributes->GetStrings(attributes.KeyOf(Key::RunArguments))) {
        arguments.Append(text);
    }
    return S_OK;
}

HRESULT QORExtIBmeCoreRun::SetArguments(const ZUVListValZUVUnicodeString& arguments) {
    const QORBmeAttributes attributes = Attributes();
    QOR_TRY(attributes->SetStrings(attributes.KeyOf(Key::RunArguments), {arguments.begin(), arguments.end()}));
    // Needed because the new list may be longer or shorter than the one the members were built
    // for. It comes after the store, so a refused list leaves the expressions alone.
    GetArgumentExpressionSet()->Invalidate();
    return S_OK;
}

HRESULT QORExtIBmeCoreRun::GetArgumentExpression(int index, QORIBmeCoreExpression_var& expression) {
    return GetArgumentExpressionSet()->GetExpression(index, expression);
}

// Tells two cases apart: 0 for a run without a target, -1 when the lookup of the target failed.
int QORExtIBmeCoreRun::GetParameterCount() {
    QORIBmeCoreActivity_var target;
    if (SUCCEEDED(GetTargetActivity(target))) return target ? target->GetIOCount() : 0;
    ZUV_SOFT_ASSERTION();
    return -1;
}

HRESULT QORExtIBmeCoreRun::GetParameter(int index, QORIBmIO_var& parameter) {
    QORIBmeCoreActivity_var target;
    QOR_TRY(GetTargetActivity(target));
    // A missing target is an error here, although GetParameterCount answers 0 for it: there is no
    // parameter to hand out.
    return target ? target->GetIO(index, parameter) : E_UNEXPECTED;
}

HRESULT QORExtIBmeCoreRun::RestoreCCPConsistency() {
    Attributes().CutInterDocLink(Key::RunRunReference);
    return S_OK;
}

HRESULT QORExtIBmeCoreRun::ChangeComponentState(ComponentState from, ComponentState to) {
    // The member is emptied first, while the temporary handle keeps the set alive until ClearCache
    // returns. Both steps are needed: the set holds the run, and its members hold the set.
    if (to == ComponentState::Deleted && _arguments) std::exchange(_arguments, nullptr)->ClearCache();
    return ZUVBaseUnknown::ChangeComponentState(from, to);
}

HRESULT QORExtIBmeCoreRun::GetRunReference(QORIBmActivity_var& activity) {
    if (activity) return E_INVALIDARG;
    const ZUVISpecObject_var target = Attributes().Feature(Key::RunRunReference);
    // S_FALSE has two sources: no link at all, or a target for which FrontOf gives nothing.
    if (!target) return S_FALSE;
    QOR_EXPECT(target->Answers(IID_QORIBmeCoreEntity));
    activity = FrontOf(target);
    return OkIf(activity != nullptr);
}

QORIBmActivity_var QORExtIBmeCoreRun::RunReference() {
    QORIBmActivity_var activity;
    // The handle starts empty, as GetRunReference demands. Its result is not looked at, so a
    // failure reads like a missing target.
    GetRunReference(activity);
    return activity;
}

HRESULT QORExtIBmeCoreRun::SetRunReference(const ZUVBaseUnknown_var& activity) {
    // The link is stored to the core object; GetRunReference makes the way back to the front one.
    const ZUVISpecObject_var target = CoreOf(activity);
    QOR_EXPECT(target);
    QOR_REPORT(Attributes().SetFeature(Key::RunRunReference, target));
    return S_OK;
}

// GetParameterCount, GetParameter and EnterTarget all come through here, so an override redirects
// the three together.
HRESULT QORExtIBmeCoreRun::GetTargetActivity(QORIBmeCoreActivity_var& activity) {
    activity = Attributes().Feature(Key::RunRunReference);
    return OkIf(activity != nullptr);
}

HRESULT QORExtIBmeCoreRun::EnterTarget(WalkPlan& plan) {
    QORIBmeCoreActivity_var target;
    QOR_TRY(GetTargetActivity(target));
    if (QORIBmeCoreProcedure_var(target)) plan.EnterProcedure(target);
    return S_OK;
}

QORIBmeCoreExpressionSet_var QORExtIBmeCoreRun::GetArgumentExpressionSet() {
    if (_arguments) return _arguments;
    const QORIBmeCoreExpressionSet_var made = ZUVMake<QORBmeCoreArgumentExpressionSet>(this);
    // The set holds the run, and nothing would break that cycle once the run is deleted.
    if (GetComponentState() != ComponentState::Deleted) _arguments = made;
    return made;
}
