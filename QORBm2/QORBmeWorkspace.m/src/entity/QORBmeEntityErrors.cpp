// The error state of a front entity. Each entity caches only its own problem; what lies below it is searched anew at
// every request, and answers from its own caches.

#include <algorithm>
#include <ranges>

#include "core/behavior/QORIBmeCoreBehaviorInterface.h"
#include "core/data/QORIBmeCoreArrayItems.h"
#include "diagnostics/QORBmFailure.h"
#include "interfaces/behavior/QORIBmBehaviorInstance.h"
#include "interfaces/data/QORIBmExternalIO.h"
#include "interfaces/entity/QORIBmEntityExternalErrors.h"
#include "interfaces/procedure/QORIBmProcedure.h"
#include "interfaces/support/QORBmActivation.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeCoreOsmServices.h"
#include "shared/QORBmeEntity.h"
#include "shared/QORBmeErrorMessages.h"
#include "shared/QORBmeFrontAndCore.h"
#include "shared/instruction/QORBmeInstructionErrors.h"

namespace {

using ErrorChildren = std::vector<QORBmeEntity::ErrorChild>;

void AppendFront(const ZUVBaseUnknown_var& front, ErrorChildren& entities) {
    if (auto* const entity = ZUVCast<QORBmeEntity>(front.Get())) entities.push_back({entity, nullptr});
}

/// Whether a feature is a core entity, that is of the type that the core entity's extension attaches to. Telling it by
/// its type reads no more of the feature than its handle does.
bool IsCoreEntity(const ZUVBaseUnknown& feature) { return feature.IsAKindOf("QORBmeCoreEntity"); }

/// The front entity of a core entity; null when it has none.
QORBmeEntity* FrontEntityOf(const ZUVBaseUnknown_var& core) {
    auto* const entity = ZUVCast<QORIBmeCoreEntity>(core.Get());
    return entity ? ZUVCast<QORBmeEntity>(entity->GetLateTypedEntity()) : nullptr;
}

/// The items of an array IO that can have a problem. To the engine that takes a mapping, so the items that nothing has
/// asked for need not be made; but a client's own check may single out any of them.
HRESULT AppendItems(const QORIBmExternalIO_var& array, ErrorChildren& entities) {
    ZUVListValZUVBaseUnknown_var items;
    if (array->Answers(IID_QORIBmEntityExternalErrors)) {
        QOR_TRY(array->VisitGroupItems(items));
    } else {
        const QORIBmeCoreArrayItems_var core = CoreOf(array);
        QOR_EXPECT(core);
        QOR_TRY(core->ListItemsInUse(items));
    }
    for (const ZUVBaseUnknown_var& item : items) AppendFront(item, entities);
    return S_OK;
}

/// The IOs of a behaviour instance, each array replaced by its items.
HRESULT AppendInstanceIOs(const QORIBmeCoreBehaviorInterface_var& instance, ErrorChildren& entities) {
    ZUVListValZUVBaseUnknown_var ios;
    QOR_TRY(instance->ListIOs(ios, /*expandArrays=*/false));
    for (const ZUVBaseUnknown_var& front : ios) {
        if (const QORIBmExternalIO_var io = front; io && io->IsArray()) {
            RETURN_IF_FAILED(AppendItems(io, entities));
        } else {
            AppendFront(front, entities);
        }
    }
    return S_OK;
}

/// The entities of a data set, each array IO followed by its items.
HRESULT AppendMembers(const ZUVBaseUnknown_var& plainFeature, ErrorChildren& entities) {
    for (const ZUVBaseUnknown_var& member : QORBmeCoreOsmServices::ListChildren(plainFeature)) {
        ZUVBaseUnknown* const front = FrontOf(member);
        AppendFront(front, entities);
        if (const QORIBmExternalIO_var io = front) RETURN_IF_FAILED(AppendItems(io, entities));
    }
    return S_OK;
}

ZUVUnicodeString NamingMessage(std::string_view key, const ZUVIAlias_var& named) {
    if (named) return QORBmeErrorMessages::BuildMessage1(key, named->GetAlias());
    ZUV_SOFT_ASSERTION();
    return {};
}

/// What a container says of a problem in one of its children; `inError` is that child or the one of its own children
/// that leads to the problem.
ZUVUnicodeString BuildErrorMessage(QORBmeEntity& child, QORBmeEntity& inError) {
    const BmeKey& types = BmeKey::KEYS;
    const auto plain = QORBmeErrorMessages::BuildMessage;

    if (child.IsAKindOf(types.QORBmeExternalIOMapping)) return plain("BMError_WrongMapping");
    if (child.IsAKindOf(types.QORBmeBehaviorInstance)) {
        if (inError.IsAKindOf(types.QORBmeExternalIOInst)) return plain("BMError_WrongMapping");
        ZUVIPLMNavOccurrence_var occurrence;
        QORIBmBehaviorInstance_var(&child)->ResolveBehaviorLink(occurrence);
        return NamingMessage("BMError_ChildInError", occurrence);
    }
    if (child.IsAKindOf(types.QORBmeScenarioProcedure)) {
        return inError.Answers(IID_QORIBmProcedure) ? NamingMessage("BMError_TaskChildInError", &inError)
                                                    : plain("BMError_InstructionInSequence");
    }
    if (child.IsAKindOf(types.QORBmeSequence)) return plain("BMError_InstructionInSequence");
    if (const QORIBmExternalIO_var io = &child; io && child.IsAKindOf(types.QORBmeIO) && io->IsArrayItem()) {
        return plain("BMError_WrongMapping");
    }

    const std::pair<const ZUVUnicodeString&, std::string_view> keysByKind[] = {
        {types.QORBmeIO, "BMError_IOChildInError"},       {types.QORBmeLocalVar, "BMError_VarChildInError"},
        {types.QORBmeConst, "BMError_ConstChildInError"}, {types.QORBmeGroupIO, "BMError_GroupIOChildInError"},
        {types.QORBmeTimer, "BMError_TimerChildInError"}, {types.QORBmeProcedure, "BMError_TaskChildInError"},
    };
    for (const auto& [kind, key] : keysByKind) {
        if (child.IsAKindOf(kind)) return NamingMessage(key, &child);
    }
    return NamingMessage("BMError_ChildInError", &child);
}

}  // namespace

HRESULT QORBmeEntity::IsInError(bool& inError) { return HasProblem(Severity::AnyError, inError); }

HRESULT QORBmeEntity::IsInErrorOrWarning(bool& inErrorOrWarning) {
    return HasProblem(Severity::ErrorOrWarning, inErrorOrWarning);
}

HRESULT QORBmeEntity::HasProblem(Severity mask, bool& found, ZUVUnicodeString* message) {
    QORBmeEntity_var inError;
    const HRESULT state = GetErrorState(mask, inError, nullptr, message);
    found = state == S_OK;
    QOR_TRY(state);
    return S_OK;
}

HRESULT QORBmeEntity::GetErrorStatus(QORBmErrorLevel& level, ZUVUnicodeString& message) {
    level = QORBmErrorLevel::None;
    QORBmeEntity_var inError;
    Severity severity = Severity::None;
    const HRESULT state = GetErrorState(Severity::ErrorOrWarning, inError, &severity, &message);
    QOR_TRY(state);
    if (state == S_OK) level = ErrorLevelOf(severity);
    return state;
}

HRESULT QORBmeEntity::GetErrorState(Severity mask, QORBmeEntity_var& inError, Severity* severity,
                                    ZUVUnicodeString* message) {
    inError = nullptr;
    if (IsCommented()) return S_FALSE;
    const HRESULT own = HasOwnProblem(mask);
    RETURN_IF_FAILED(own);
    if (own == S_FALSE) {
        const HRESULT below = CheckChildErrors(mask, inError, severity, message);
        QOR_TRY(below);
        return below;
    }

    // An error below matters more than a warning here.
    if ((severity || message) && !Includes(_errorSeverity, Severity::AnyError)) {
        const HRESULT below = CheckChildErrors(Severity::AnyError, inError, severity, message);
        QOR_TRY(below);
        if (below == S_OK) return S_OK;
    }
    inError = this;
    return ReportProblem(_errorSeverity, severity, message, [this] { return GetErrorCacheMessage(); });
}

HRESULT QORBmeEntity::CheckChildErrors(Severity mask, QORBmeEntity_var& inError, Severity* severity,
                                       ZUVUnicodeString* message) {
    ErrorPath path;
    const HRESULT found = SearchBelow(mask, path);
    if (found != S_OK) return found;
    if (severity && !Includes(path.back()->_errorSeverity, Severity::AnyError)) {
        RETURN_IF_FAILED(path.back()->SearchBelow(Severity::AnyError, path));
    }

    inError = path.front();
    return ReportProblem(path.back()->_errorSeverity, severity, message,
                         [&] { return BuildErrorMessage(*path.front(), *path[path.size() > 1 ? 1 : 0]); });
}

HRESULT QORBmeEntity::SearchBelow(Severity mask, ErrorPath& path) {
    struct Pending {
        ErrorChild child;
        std::size_t depth;
    };
    std::vector<Pending> pending;
    std::vector<ErrorChild> children;
    const auto pushChildren = [&](QORBmeEntity& entity) {
        children.clear();
        if (!entity.IsLeaf()) RETURN_IF_FAILED(entity.ListChildren(children));
        for (ErrorChild& child : std::views::reverse(children)) pending.push_back({std::move(child), path.size()});
        return S_OK;
    };

    const std::size_t start = path.size();
    RETURN_IF_FAILED(pushChildren(*this));
    while (!pending.empty()) {
        auto [child, depth] = std::move(pending.back());
        pending.pop_back();
        // A commented instruction is passed over as soon as its feature says so.
        if (IsCommentedInstruction(child.core)) continue;
        const QORBmeEntity_var entity = child.front ? std::move(child.front) : FrontEntityOf(child.core);
        if (!entity || (!child.core && entity->IsCommented())) continue;
        path.resize(depth);
        path.push_back(entity);
        // An entity whose check or listing fails is not in error, nor is what lies below it: the search goes on.
        const HRESULT own = entity->HasOwnProblem(mask);
        if (own == S_OK) return S_OK;
        if (SUCCEEDED(own)) static_cast<void>(pushChildren(*entity));
    }
    path.resize(start);
    return S_FALSE;
}

HRESULT QORBmeEntity::ListChildren(std::vector<ErrorChild>& children) {
    if (!_core) return S_OK;
    if (_core->IsAKindOf(BmeCoreKey::KEYS.QORBmeCoreBehaviorInstance)) {
        return AppendInstanceIOs(_core, children);
    }
    for (ZUVBaseUnknown_var& child : QORBmeCoreOsmServices::ListChildren(_core)) {
        if (IsCoreEntity(*child)) {
            children.push_back({nullptr, std::move(child)});
        } else {
            RETURN_IF_FAILED(AppendMembers(child, children));
        }
    }
    return S_OK;
}

/// Read from the feature: the public comment status of a removed or deleted instruction is refused with a banner.
bool QORBmeEntity::IsCommented() { return IsCommentedInstruction(_core); }

bool QORBmeEntity::IsLeaf() const { return _coreErrors && _coreErrors->IsChildCheckSkipped(); }

HRESULT QORBmeEntity::HasOwnProblem(Severity mask) {
    if (!_providersResolved) ResolveErrorProviders();
    if (!_coreErrors && !_actionSetErrors && !_externalErrors) return S_FALSE;
    RETURN_IF_FAILED(RefreshErrorCache());
    return OkIf(Includes(mask, _errorSeverity));
}

void QORBmeEntity::ResolveErrorProviders() {
    QORIBmeCoreActionSet_var actions;
    if (!_core || FAILED(_core->GetExternalActionSet(actions))) return ZUV_SOFT_ASSERTION();
    _coreErrors = ZUVCast<QORIBmeCoreErrors>(_core.GetImpl());
    _actionSetErrors = ZUVCast<QORIBmeCoreErrors>(actions.GetImpl());
    _externalErrors = ZUVCast<QORIBmEntityExternalErrors>(this);
    _providersResolved = true;
}

HRESULT QORBmeEntity::RefreshErrorCache() {
    const auto scopeOf = [](auto* provider) {
        return provider ? provider->GetErrorCacheScope() : ErrorCacheScope::Workspace;
    };
    const ErrorCacheScope scope = std::max({scopeOf(_coreErrors), scopeOf(_actionSetErrors), scopeOf(_externalErrors)});
    std::uint32_t counter = kNoValue;
    if (scope == ErrorCacheScope::Workspace) counter = _core->GetWorkspaceCounterVersion();
    if (scope == ErrorCacheScope::Global) counter = _core->GetGlobalCounterVersion();
    if (_errorStamp.Matches(counter) && !QORBmeActivation::IsErrorCacheDeactivated()) return S_OK;

    // A failed check leaves the stamp of the last one.
    ZUVUnicodeString found;
    const HRESULT checked = CheckOwnErrors(Severity::ErrorOrWarning, _errorSeverity, found);
    KeepErrorMessage(std::move(found));
    QOR_TRY(checked);
    if (Includes(_errorSeverity, Severity::Warning)) {
        // A check stops at its first finding, so a warning may hide an error.
        Severity severity = Severity::None;
        ZUVUnicodeString message;
        QOR_TRY(CheckOwnErrors(Severity::AnyError, severity, message));
        if (severity != Severity::None) {
            _errorSeverity = severity;
            KeepErrorMessage(std::move(message));
        }
    }
    _errorStamp.Set(counter);
    return S_OK;
}

void QORBmeEntity::KeepErrorMessage(ZUVUnicodeString&& message) {
    if (message.empty()) {
        _errorMessage.reset();
    } else if (_errorMessage) {
        *_errorMessage = std::move(message);
    } else {
        _errorMessage = std::make_unique<ZUVUnicodeString>(std::move(message));
    }
}

HRESULT QORBmeEntity::CheckOwnErrors(Severity mask, Severity& severity, ZUVUnicodeString& message) {
    const auto ask = [&](auto* provider) {
        return provider ? provider->CheckErrors(mask, &severity, &message) : S_FALSE;
    };
    severity = Severity::None;
    message.clear();
    HRESULT result = ask(_coreErrors);
    if (result == S_FALSE) result = ask(_actionSetErrors);
    if (result == S_FALSE) result = ask(_externalErrors);
    if (result != S_OK) severity = Severity::None;
    QOR_TRY(result);
    return result;
}
