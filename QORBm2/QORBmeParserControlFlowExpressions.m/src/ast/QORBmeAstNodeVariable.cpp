/*
 * Implements a variable reference with its optional indexes and optional accessor: how it is
 * printed, checked, typed and read in Modelica. The check first settles whether such a use is
 * allowed, then checks the indexes, then looks up the declaration; an accessor finally works on
 * the type that the indexed variable has. Each failure goes through one of two helpers that report
 * at the variable's name and return nullopt, which ends the check at once.
 */
#include "language/QORBmeAstNodeVariable.h"

#include "ast/QORBmeAstNodeSupport.h"
#include "language/QORBmeAstListNodes.h"
#include "language/QORBmeAstNodeAccessor.h"
#include "language/QORBmeMcaConverter.h"
#include "language/QORBmeNamingServices.h"
#include "modelica/QORBmeMcaDataAccess.h"

using namespace ExpressionType;

void QORBmeAstNodeNamed::FillMapFromVARToNODES(const ZUVBaseUnknown_var& entity, QORBmeEntityNodesMap& uses) {
    if (!entity) return ZUV_SOFT_ASSERTION();
    uses[entity.GetImpl()].Insert(this);
}

// Finds the entity by this node's name and records the use under it. An unknown name returns
// early, so the base class call is skipped as well.
void QORBmeAstNodeNamed::FillMapFromVARToNODES(const QORBmeIdentifierMap& entities, QORBmeEntityNodesMap& uses) {
    ZUVBaseUnknown* const* const entity = entities.Find(_name);
    if (!entity) return ZUV_SOFT_ASSERTION();
    FillMapFromVARToNODES(*entity, uses);
    QORBmeAstNode::FillMapFromVARToNODES(entities, uses);
}

// The indexes are kept twice: in _indexes for direct access and as a child, which is how
// WriteSource reaches them.
void QORBmeAstNodeVariable::SetIndexes(QORBmeAstNodeIndexes& indexes) {
    _indexes = &indexes;
    AddChild(indexes);
}

// The accessor gets a link back to this variable, because it has no meaning without the value it
// is applied to.
void QORBmeAstNodeVariable::SetAccessor(QORBmeAstNodeAccessor& accessor) {
    _accessor = &accessor;
    accessor.SetOwner(*this);
    AddChild(accessor);
}

// Gives the node a definition of its own, which it owns, with only the type filled in. A second
// call replaces the first definition.
HRESULT QORBmeAstNodeVariable::SetFakeVariableDefinition(unsigned type) {
    _fakeDefinition = std::make_unique<QORBmeVariableDefinition>(QORBmeVariableDefinition{.type = type});
    return S_OK;
}

int QORBmeAstNodeVariable::CountIndexes() const { return _indexes ? _indexes->GetItemCount() : 0; }

// Each output is optional, and null skips it. Missing parts are reported as null pointers, and the
// accessor's indexes are null too when there is no accessor.
bool QORBmeAstNodeVariable::IsAVariable(ZUVUnicodeString* name, QORBmeAstNode** indexes,
                                        QORBmeAstNodeAccessor** accessor, QORBmeAstNode** accessorIndexes) const {
    if (name) *name = GetName();
    if (indexes) *indexes = _indexes;
    if (accessor) *accessor = _accessor;
    if (accessorIndexes) *accessorIndexes = _accessor ? _accessor->GetIndexes() : nullptr;
    return true;
}

// The name is written only when the answer is true, as the tests for indexes and accessor come
// first.
bool QORBmeAstNodeVariable::IsASimpleVariable(ZUVUnicodeString* name) const {
    return !_indexes && !_accessor && IsAVariable(name, nullptr, nullptr, nullptr);
}

ZUVUnicodeString QORBmeAstNodeVariable::RegenerateIdentifier() const {
    // A name that reads as the self prefix is quoted even if it was not spelled so, to keep it
    // distinct from the prefix added below.
    const bool quoted = _spelling.quoted || ReadsAsSelfPrefix(GetName());
    const ZUVUnicodeString name = quoted ? QORBmeNamingServices::Quote(GetName()) : GetName();
    return _spelling.selfPrefixed ? "self." + name : name;
}

void QORBmeAstNodeVariable::WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const {
    out.WriteIdentifier(*this, RegenerateIdentifier());
    for (const QORBmeAstNode* part : Children()) out << *part;
}

// Semantic check

QORBmeCheckedType QORBmeAstNodeVariable::Check(QORBmeAstChecker& checker) const {
    // Under the rules for default values only transient nodes get past this point.
    if (checker.Params().IsDefaultValueExpressionRulesActivated() && !IsTransient()) {
        return FailOnText(checker, "SemanticError_DefaultValue_IdentifierUsageNotAuthorized");
    }
    if (_indexes) {
        if (!QORBmActivation::IsArrayVarOrFullScopeActivated()) {
            return FailOnIdentifier(checker, "SemanticError_Variable_ArraysNotSupportedError");
        }
        if (!checker.Check(*_indexes)) return std::nullopt;
    }
    if (!_accessor) return CheckDeclaration(checker);

    if (!QORBmActivation::IsPositionVariables()) {
        return FailOnText(checker, "SemanticError_Variable_AccessorUsageNotSupported");
    }
    // The accessor's own indexes are checked before the declaration is looked up, so an error in
    // them is the one reported.
    if (_accessor->GetIndexes() && !checker.Check(*_accessor->GetIndexes())) return std::nullopt;
    const QORBmeCheckedType owner = CheckDeclaration(checker);
    return owner ? _accessor->CheckAccess(checker, *owner) : std::nullopt;
}

// The order matters: an undefined or clashing type is reported before any complaint about indexes,
// and the degrees are read only once the type is known to be an array.
QORBmeCheckedType QORBmeAstNodeVariable::CheckDeclaration(QORBmeAstChecker& checker) const {
    const QORBmeVariableDefinition* const definition = checker.Params().GetVariableNodeDefinition(*this);
    if (!definition) return FailOnText(checker, "SemanticError_Variable_ScopeError");

    const QORBmeAstType declared{definition->type, definition->extra};
    if (declared.mask == kNone) return FailOnIdentifier(checker, "SemanticError_Variable_UndefType");
    // kClash is a flag beside the conflicting types. It is masked out of the message, so that only
    // those types are listed.
    if (declared.mask & kClash) {
        return FailOnIdentifier(checker,
                                IsPulsedWithInvertMode(checker.Params())
                                    ? "SemanticError_Variable_TypeInferenceErrorWithInvertMode"
                                    : "SemanticError_Variable_TypeInferenceError",
                                ConvertExpressionTypeToString(declared.mask & ~kClash));
    }
    if (_indexes && !declared.IsArray()) {
        return FailOnIdentifier(checker, "SemanticError_Variable_UnexpectedArrayOperatorUsageError");
    }
    // Fewer indexes than degrees are accepted: with two degrees, one index passes and three fail.
    if (_indexes && CountIndexes() > std::ssize(declared.extra->GetDegrees())) {
        return FailOnIdentifier(checker, "SemanticError_Variable_UnexpectedNumberOfDegreesError",
                                JoinIntegers(declared.extra->GetDegrees()));
    }
    return declared.Indexed(CountIndexes());
}

// True only if this very node, compared by address, is the target of the assignment at the
// transient root and the assigned value is an invert node. The value is read only after
// ReadAssignmentTransientNodes has succeeded.
bool QORBmeAstNodeVariable::IsPulsedWithInvertMode(const QORBmeExpressionSemanticParameters& params) const {
    const QORBmeAstNode* const root = params.GetRootTransientNode();
    QORBmeAstNode* target = nullptr;
    QORBmeAstNode* value = nullptr;
    return root && SUCCEEDED(root->ReadAssignmentTransientNodes(target, value)) && target == this &&
           value->IsInvertNode();
}

std::nullopt_t QORBmeAstNodeVariable::FailOnText(QORBmeAstChecker& checker, std::string_view key) const {
    const auto site = QORBmeErrorSite::AtName(*this, GetName());
    return checker.Fail(site, key, {site.expression});
}

// Unlike FailOnText, the message starts with the regenerated identifier, including quotes and self
// prefix, and can carry one more detail.
std::nullopt_t QORBmeAstNodeVariable::FailOnIdentifier(QORBmeAstChecker& checker, std::string_view key,
                                                       std::optional<std::string_view> detail) const {
    std::vector<ZUVUnicodeString> arguments{RegenerateIdentifier()};
    if (detail) arguments.emplace_back(*detail);
    return checker.Fail(QORBmeErrorSite::AtName(*this, GetName()), key, std::move(arguments));
}

// Type inference and generation

void QORBmeAstNodeVariable::Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) {
    // With an accessor, the surrounding expression constrains what the accessor yields, not the
    // variable, so the variable itself is not added to the parent.
    if (_accessor) {
        set.Constrain(*_accessor, parent);
    } else {
        parent.AddNode(*this);
    }
    if (_indexes) set.Constrain(*_indexes, parent);
}

ZUVUnicodeString QORBmeAstNodeVariable::GenerateModelicaIdentifier() const {
    return QORBmeMcaConverter::FromUserToMcaIdentifier(GetName());
}

QORBmeMcaFragment QORBmeAstNodeVariable::Generate(QORBmeMcaGenerator& generator) const {
    return QORBmeMcaDataAccess(*this, generator).Read();
}
