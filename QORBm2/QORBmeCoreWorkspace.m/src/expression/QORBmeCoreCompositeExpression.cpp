/*
 * Parses, renames and type-checks an assignment that is stored as two texts, a variable and a
 * value. Both are parsed together on first demand, and the getters hand out plain pointers into
 * the kept trees, valid only until Invalidate. For a check, the assignment adapter binds the two
 * trees into one typed node, declares the names in it, validates it and then asks whether the
 * target may be written at all. Across these checks S_FALSE means that nothing is wrong, while
 * S_OK ends the check at a problem.
 */
#include "shared/expression/QORBmeCoreCompositeExpression.h"

#include "core/instruction/QORIBmeCoreInstruction.h"
#include "interfaces/data/QORIBmGroupIO.h"
#include "interfaces/data/QORIBmIO.h"
#include "language/QORBmeExpressionSemanticParameters.h"
#include "language/QORBmeExpressionType.h"
#include "schema/BmeKeys.h"
#include "shared/QORBmeErrorMessages.h"

HRESULT QORBmeCoreCompositeExpression::Parse() {
    // S_FALSE still passes SUCCEEDED, so the getters work the same whether the trees are new or
    // kept.
    if (_parsed) return S_FALSE;
    ZUVUnicodeString variable;
    ZUVUnicodeString value;
    QOR_TRY(GetText(variable));
    QOR_TRY(GetValueText(value));
    // Stored only once both texts have been read: a failed read keeps nothing, and the next getter
    // tries again.
    _parsed =
        std::make_unique<Parts>(Parts{QORBmeParsedText::OfExpression(variable), QORBmeParsedText::OfExpression(value)});
    return S_OK;
}

QORBmeAstNode* QORBmeCoreCompositeExpression::GetVariablePart() {
    return SUCCEEDED(Parse()) ? _parsed->variable.Root() : nullptr;
}

QORBmeAstNode* QORBmeCoreCompositeExpression::GetValuePart() {
    return SUCCEEDED(Parse()) ? _parsed->value.Root() : nullptr;
}

QORBmeExpressionParsingError* QORBmeCoreCompositeExpression::GetParsingError() {
    if (FAILED(Parse())) return nullptr;
    // One error at a time: when both sides are faulty, the value's error shows only after the
    // variable's is mended.
    return _parsed->variable.Error() ? _parsed->variable.Error() : _parsed->value.Error();
}

HRESULT QORBmeCoreCompositeExpression::RenameIdentifiers(const QORBmeRenameMap& newNames) {
    // Writing one part drops the trees of both.
    const std::optional<ZUVUnicodeString> variable = RegenerateRenamed(GetVariablePart(), newNames);
    // Both new texts must exist before the first write, since the nodes they are made from do not
    // survive it.
    const std::optional<ZUVUnicodeString> value = RegenerateRenamed(GetValuePart(), newNames);
    if (!variable && !value) return S_FALSE;
    if (variable) QOR_TRY(SetText(*variable));
    if (value) QOR_TRY(SetValueText(*value));
    InvalidateWithUndo();
    return S_OK;
}

void QORBmeCoreCompositeExpression::Invalidate() {
    // The typed node is bound over the parsed trees, so it goes before them. The resolved names
    // are kept by node address, which a later tree could take over, so they must go as well.
    _typedNode.Drop();
    _parsed.reset();
    ForgetResolvedNames();
}

HRESULT QORBmeCoreCompositeExpressionAdapterForAssignment::CheckTyping(Severity* severity, ZUVUnicodeString* message) {
    QOR_CHECK(CheckAssignmentTyping(severity, message));

    ZUVUnicodeString name;
    // The target is looked up by name, so the left side has to be a plain variable by now.
    QOR_EXPECT(GetVariablePart() && GetVariablePart()->IsAVariable(&name));
    const QORIBmeCoreInstruction_var instruction = Owner();
    QOR_EXPECT(instruction);
    QORIBmDataEntity_var target;
    QOR_TRY(instruction->FindDataEntity(name, target));
    QOR_EXPECT(target);
    const char* refusal = nullptr;
    QOR_TRY(RefuseTarget(target, refusal));
    return refusal ? ReportError(severity, message, refusal) : S_FALSE;
}

HRESULT QORBmeCoreCompositeExpressionAdapterForAssignment::CheckAssignmentTyping(Severity* severity,
                                                                                 ZUVUnicodeString* message) {
    // A parsing error comes first, ahead of the messages for a missing side.
    if (const auto* const error = GetParsingError()) return ReportLanguageError(*error, severity, message);
    QORBmeAstNode* const node = CheckDefinition(severity, message);
    if (!node) return S_OK;
    QORBmeExpressionSemanticParameters params(nullptr, node);
    RETURN_IF_FAILED(DeclareIdentifiers(node, params));
    return Validate(*node, params, severity, message);
}

QORBmeAstNode* QORBmeCoreCompositeExpressionAdapterForAssignment::CheckDefinition(Severity* severity,
                                                                                  ZUVUnicodeString* message) {
    // A node bound earlier is reused until Invalidate drops it; otherwise the parts are bound now.
    return TypedNode().Get() ? TypedNode().Get() : BindParts(severity, message);
}

QORBmeAstNode* QORBmeCoreCompositeExpressionAdapterForAssignment::BindParts(Severity* severity,
                                                                            ZUVUnicodeString* message) {
    return BindAssignment(ExpressionType::kAny, severity, message);
}

QORBmeAstNode* QORBmeCoreCompositeExpressionAdapterForAssignment::BindAssignment(unsigned allowedTypes,
                                                                                 Severity* severity,
                                                                                 ZUVUnicodeString* message) {
    QORBmeAstNode* const variable = GetVariablePart();
    QORBmeAstNode* const value = GetValuePart();
    if (!variable || !value) {
        // The variable is judged first: with both sides missing, `variable` is null and its
        // message is the one reported.
        ReportError(severity, message,
                    variable ? "BMError_UndefinedValueExpression" : "BMError_UndefinedVariableExpression");
        return nullptr;
    }
    return TypedNode().Bind(severity, message, [&](auto& error) {
        return variable->BindAssignmentTransientNodeOrSemanticError(allowedTypes, value, error);
    });
}

// The verdict is in `refusal`, null for a target that may be written; the result only tells
// whether the question could be answered. Inputs and outputs are judged by direction, constants
// and loop indexes are refused outright, and anything else is accepted.
HRESULT QORBmeCoreCompositeExpressionAdapterForAssignment::RefuseTarget(const QORIBmDataEntity_var& target,
                                                                        const char*& refusal) const {
    const BmeKey& types = BmeKey::KEYS;
    if (target->IsAKindOf(types.QORBmeIO) || target->IsAKindOf(types.QORBmeGroupIO)) {
        return RefuseUnlessOutput(target, "BMError_AssignedEntityWithInvalidDirection", refusal);
    }
    const bool isReadOnly = target->IsAKindOf(types.QORBmeConst) || target->IsAKindOf(types.QORBmeForIndex);
    refusal = isReadOnly ? "BMError_AssignedEntityIsIncompatible" : nullptr;
    return S_OK;
}

HRESULT QORBmeCoreCompositeExpressionAdapterForAssignment::RefuseUnlessOutput(const QORIBmDataEntity_var& io,
                                                                              const char* key, const char*& refusal) {
    // Stays false unless the direction read is exactly Out, so an unknown direction is refused
    // too.
    bool output = false;
    if (const QORIBmGroupIO_var group = io) {
        auto direction = QORBmGroupIODirection::DirUnknown;
        QOR_TRY(group->GetDirection(direction));
        output = direction == QORBmGroupIODirection::Out;
    } else {
        const QORIBmIO_var single = io;
        QOR_EXPECT(single);
        auto direction = QORBmIODirection::DirUnknown;
        QOR_TRY(single->GetDirection(direction));
        output = direction == QORBmIODirection::Out;
    }
    refusal = output ? nullptr : key;
    return S_OK;
}
