/*
 * Resolves the part of an expression that follows a variable's dot: a name, with indexes or
 * bracketed parameters, that the grammar catalogue defines as an item or as a function. The
 * setters attach the optional parts, Constrain feeds type inference, and CheckAccess works out the
 * type of the access from the type of its owner. Both rest on the one cached definition; inference
 * tolerates an unknown name, which the check then reports. The node has no check of its own, since
 * its type depends on the owner.
 */
#include "language/QORBmeAstNodeAccessor.h"

#include "ast/QORBmeAstNodeSupport.h"
#include "language/QORBmeAstListNodes.h"
#include "language/QORBmeGrammarCatalog.h"
#include "language/QORBmeMcaConverter.h"

void QORBmeAstNodeAccessor::SetIndexes(QORBmeAstNodeIndexes& indexes) {
    _indexes = &indexes;
    AddChild(indexes);
}

// Parameters go through RiseAbove, not AddChild as the indexes do, and DumpedChildren names them
// explicitly.
void QORBmeAstNodeAccessor::SetParameters(QORBmeAstNodeParameters& parameters) {
    _parameters = &parameters;
    RiseAbove(parameters);
}

ZUVUnicodeString QORBmeAstNodeAccessor::GenerateModelicaIdentifier() const {
    return QORBmeMcaConverter::FromUserToMcaIdentifier(_name);
}

const QORBmeAccessorDefinition* QORBmeAstNodeAccessor::GetAccessorDefinition() const {
    // The holder wraps the pointer, so a null result for an unknown name is remembered too and the
    // catalogue is asked once per node.
    if (!_definition) _definition = QORBmeGrammarCatalog::GetCatalog().GetAccessorDefinition(_name);
    return *_definition;
}

const QORBmeAccessorItemDefinition* QORBmeAstNodeAccessor::GetItemDefinition() const {
    return GetAccessorDefinition() ? GetAccessorDefinition()->IsItemAccessor() : nullptr;
}

const QORBmeAccessorFunctionDefinition* QORBmeAstNodeAccessor::GetFunctionDefinition() const {
    return GetAccessorDefinition() ? GetAccessorDefinition()->IsFunctionAccessor() : nullptr;
}

// Needs a known accessor: with no definition both lookups are null and the function branch would
// dereference null. Callers test GetAccessorDefinition first.
unsigned QORBmeAstNodeAccessor::OwnerTypes() const {
    const QORBmeAccessorItemDefinition* const item = GetItemDefinition();
    return item ? item->GetItemCompatibleBaseTypes() : GetFunctionDefinition()->GetFunctionCompatibleBaseTypes();
}

void QORBmeAstNodeAccessor::WriteSource(QORBmeSourceWriter<QORBmeAstNode>& out) const {
    out.WriteIdentifier(*this, "." + _name);
    if (_parameters) out << "(" << *_parameters << ")";
    if (_indexes) out << *_indexes;
}

// With parameters the span covers that one pointer member, so it is valid only as long as this
// node.
std::span<QORBmeAstNode* const> QORBmeAstNodeAccessor::DumpedChildren() const {
    return _parameters ? std::span(&_parameters, 1) : Children();
}

void QORBmeAstNodeAccessor::Constrain(QORBmeAstTypingConstraint& parent, QORBmeAstTypingConstraintSet& set) {
    // Only a variable that takes the accessor gives it an owner; the parser never leaves one without.
    if (!_owner) return ZUV_SOFT_ASSERTION();
    // An unknown name restricts nothing here, yet its indexes are still visited below.
    if (GetAccessorDefinition()) {
        const QORBmeAccessorItemDefinition* const item = GetItemDefinition();
        parent.RestrictCompatibleTypes(item ? item->GetItemExpressionBaseType()
                                            : GetFunctionDefinition()->GetFunctionReturnedBaseType());
        // The owner gets a constraint of its own because its type differs from that of the access:
        // the parent is bound by what the accessor yields, the owner by what the accessor can be
        // applied to.
        QORBmeAstTypingConstraint& ofOwner = set.CreateConstraint();
        ofOwner.RestrictCompatibleTypes(OwnerTypes());
        ofOwner.AddNode(*_owner);
    }
    if (_indexes) set.Constrain(*_indexes, parent);
}

QORBmeMcaFragment QORBmeAstNodeAccessor::Generate(QORBmeMcaGenerator&) const { return {"<Accessor>"}; }

HRESULT QORBmeAstNodeAccessor::ValidateSemantic(const QORBmeExpressionSemanticParameters&, unsigned&,
                                                QORBmeExpressionTypeExtra**, QORBmeExpressionParsingError_var&) const {
    return E_NOTIMPL;
}

QORBmeCheckedType QORBmeAstNodeAccessor::CheckAccess(QORBmeAstChecker& checker, const QORBmeAstType& owner) const {
    // Must come first, as OwnerTypes and the dispatch at the end both rely on a definition.
    if (!GetAccessorDefinition()) {
        return Fail(checker, "SemanticError_Accessor_UnknownAccessor",
                    {".x .y .z .w .p .r .reframe .config .t1 .t2 .t3 .t4 .t5 .t6 .t7 .t8 .t9 .t10 .redundant .size "
                     ".j[index]",
                     ".quaternion", ".abs() .inv()"});
    }
    // An owner that carries an extra is refused even when its base type fits.
    if (!owner.LiesWithin(OwnerTypes()) || owner.extra) {
        return Fail(checker, "SemanticError_Accessor_IncompatibleBaseType",
                    {owner.Text(), QORBmeAstType{OwnerTypes()}.Text()});
    }
    const QORBmeAccessorItemDefinition* const item = GetItemDefinition();
    return item ? CheckItem(checker, *item) : CheckFunction(checker, *GetFunctionDefinition());
}

QORBmeCheckedType QORBmeAstNodeAccessor::CheckItem(QORBmeAstChecker& checker,
                                                   const QORBmeAccessorItemDefinition& item) const {
    if (_parameters) return Fail(checker, "SemanticError_Accessor_ItemAccessorWithUnexpectedBrackets");

    // Absent indexes count as 0, so an item that expects one index fails here with "0" and "1" as
    // details when it is written without any.
    const int count = _indexes ? _indexes->GetItemCount() : 0;
    const int expected = item.GetItemExpressionExpectedIndexCount();
    if (expected != QORBmeAccessorItemDefinition::kAnyIndexCount && count != expected) {
        return Fail(checker, "SemanticError_Accessor_IncompatibleIndexesCount",
                    {std::to_string(count), std::to_string(expected)});
    }
    const QORBmeAstType declared{item.GetItemExpressionBaseType(), item.GetItemExpressionTypeExtra()};
    if (_indexes && !declared.IsArray()) {
        // Built by hand because the shared Fail keeps the expression that AtName supplies, while
        // this error shows the bare name.
        QORBmeErrorSite site = QORBmeErrorSite::AtName(*this, _name);
        site.expression = _name;
        return checker.Fail(site, "SemanticError_Accessor_UnexpectedArrayOperatorUsageError", {_name});
    }
    // Fewer indexes than degrees are accepted: one index on an item of two degrees passes, three
    // are refused.
    if (_indexes && count > std::ssize(declared.extra->GetDegrees())) {
        return Fail(checker, "SemanticError_Accessor_UnexpectedNumberOfDegreesError",
                    {JoinIntegers(declared.extra->GetDegrees())});
    }
    return declared.Indexed(count);
}

QORBmeCheckedType QORBmeAstNodeAccessor::CheckFunction(QORBmeAstChecker& checker,
                                                       const QORBmeAccessorFunctionDefinition& function) const {
    if (_indexes) return Fail(checker, "SemanticError_Accessor_FunctionAccessorWithUnexpectedIndexes");
    // Brackets are required even where the function takes no argument, so ".abs" is refused and
    // ".abs()" goes on to the count.
    if (!_parameters) return Fail(checker, "SemanticError_Accessor_FunctionAccessorWithExpectedBrackets");

    const int count = static_cast<int>(_parameters->Children().size());
    if (!function.IsValidArgNumber(count)) {
        // Calls the checker directly, since this key takes the two counts as its details without
        // the accessor's text in front.
        return checker.Fail(QORBmeErrorSite::AtName(*this, _name), "SemanticError_Function_UnexpectedArgNumber",
                            {std::to_string(count), function.GetExpectedArgNumbers()});
    }
    return QORBmeAstType{function.GetFunctionReturnedBaseType(), function.GetFunctionReturnedTypeExtra()};
}

// Puts the accessor's expression ahead of the given details, so callers pass only what follows it.
// The nullopt converts to an empty QORBmeCheckedType, which lets a check return the call directly.
std::nullopt_t QORBmeAstNodeAccessor::Fail(QORBmeAstChecker& checker, std::string_view key,
                                           std::vector<ZUVUnicodeString> details) const {
    const auto site = QORBmeErrorSite::AtName(*this, _name);
    details.insert(details.begin(), site.expression);
    return checker.Fail(site, key, std::move(details));
}
